#include "net/asset_service/cache/Migration.h"

#include <nlohmann/json.hpp>

#include "core/files/Directory.h"
#include "core/files/File.h"
#include "core/json/JsonProvider.h"
#include "engine/base/Json.h"
#include "engine/base/Strings.h"
#include "net/asset_service/KgasAnalytics.h"
#include "net/asset_service/KgasLog.h"
#include "net/asset_service/Records.h"
#include "storage/Serializer.h"

namespace veltrix::net {

using core::File;

namespace {

constexpr const char* kMigrationFlagName = "migrated_to_binary";

bool TryStep(const std::string& object, const std::function<void()>& action) {
    return KgasAnalytics::DoSafely(KgasAnalytics::Reason::migration_exeption, object, action);
}

Json ParseUnlessBlank(const core::IJsonProvider& json, const std::string& text) {
    return IsBlank(text) ? Json() : json.Parse(text);
}

/// Older versions wrote null for what they did not have.
template <class T>
T FieldOf(const Json& record, const char* key) {
    const auto found = record.find(key);
    return found == record.end() || found->is_null() ? T{} : found->template get<T>();
}

CachedResourceMetaV2 ReadMetaV1(const core::IJsonProvider& json, const std::string& metaPath) {
    const std::string text = File::ReadAllText(metaPath);
    const Json record = ParseUnlessBlank(json, text);
    if (!record.is_object()) throw std::runtime_error("Incorrect meta: " + metaPath + ". Meta: " + text);
    return {FieldOf<std::string>(record, "ETag"), FieldOf<int32_t>(record, "ExpirationSeconds"),
            FieldOf<std::string>(record, "LastAccessTimeUtc")};
}

}  // namespace

void Migration::MigrateToBinary() const {
    const std::string flagPath = CachePaths::GetMetaPath(_paths.GetPathToCachedFile(kMigrationFlagName));
    if (File::Exists(flagPath)) return;
    if (TryStep(_paths.PathToCacheFolder(), [this] { MigrateMetaFiles(); })) {
        KGASLog::Write(KGASLog::CacheController::MigrationCompleted);
    }
    MigrateCoord();
    TryStep(kMigrationFlagName, [&] { File::WriteAllBytes(flagPath, {}); });
}

void Migration::MigrateMetaFiles() const {
    const std::string& folder = _paths.PathToCacheFolder();
    core::Directory::Create(folder);
    for (const std::string& path : core::Directory::GetFiles(folder, core::SearchOption::AllDirectories)) {
        if (path.ends_with(CachePaths::kTolvaneMetaFormat)) MigrateMeta(path);
    }
}

void Migration::MigrateMeta(const std::string& metaPath) const {
    const std::string id = CachePaths::GetResourceIdByMetaPath(metaPath);
    CachedResourceMetaV2 meta;
    if (TryStep(id, [&] { meta = ReadMetaV1(_jsonProvider, metaPath); })) {
        TryStep(id, [&] { CachePaths::Replace(metaPath, storage::SerializeContainer(meta)); });
    } else {
        KGASLog::Write(KGASLog::CacheController::DeleteCorrupted, [&] { return metaPath; });
        TryStep(metaPath, [&] { File::Delete(metaPath); });
    }
}

void Migration::MigrateCoord() const {
    const std::string path = _paths.GetPathToCachedFile(CachePaths::kCoordCacheFileName);
    if (!File::Exists(path)) return;
    TryStep(path, [&] {
        const CoordContentResponseModelV2 list{
            FieldOf<std::vector<std::string>>(ParseUnlessBlank(_jsonProvider, File::ReadAllText(path)), "cdn")};
        if (list.cdns.empty()) {
            KGASLog::Write(KGASLog::CoordController::DeleteCorrupted, [&] { return path; });
            KgasAnalytics::Report(KgasAnalytics::Reason::migration_exeption, "coord", "incorrect coord");
        } else {
            CachePaths::Replace(path, storage::SerializeContainer(list));
            KGASLog::Write(KGASLog::CoordController::MigrationCompleted);
        }
    });
}

}  // namespace veltrix::net
