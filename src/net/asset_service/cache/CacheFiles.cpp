#include "net/asset_service/cache/CacheFiles.h"

#include <mutex>

#include <fmt/format.h>

#include "core/files/Directory.h"
#include "core/files/File.h"
#include "core/files/Path.h"
#include "core/hashing/CrcCalculator.h"
#include "net/asset_service/KGASFacade.h"
#include "net/asset_service/KgasAnalytics.h"
#include "storage/Serializer.h"

namespace veltrix::net {

using core::File;
using enum KgasAnalytics::Reason;
using enum KgasAnalytics::ResourceState;

namespace {

constexpr auto DoSafely = KgasAnalytics::DoSafely;
constexpr std::string_view kAccessTimePattern = "MM/dd/yyyy HH:mm:ss";

std::optional<DateTime> ParseAccessTime(std::string_view text) {
    if (text.size() != kAccessTimePattern.size()) return std::nullopt;
    return DateTime::Parse(
        fmt::format("{}-{}-{}{}", text.substr(6, 4), text.substr(0, 2), text.substr(3, 2), text.substr(10)));
}

}  // namespace

std::string CacheFiles::FormatAccessTime(DateTime utc) {
    return utc.ToString(kAccessTimePattern);
}

std::optional<CachedResourceMetaV2> CacheFiles::ReadMeta(const std::string& id) {
    const std::shared_lock lock(_mutex);
    return LoadMeta(id);
}

void CacheFiles::SetExpirationSeconds(const std::string& id, int32_t seconds) {
    EditMeta(id, [seconds](CachedResourceMetaV2& meta) { meta.expirationSeconds = seconds; });
}

std::optional<Bytes> CacheFiles::Read(const std::string& id) {
    std::optional<Bytes> bytes;
    DoSafely(write_exception, id, [&] { bytes = ReadChecked(id); });
    if (bytes) {
        EditMeta(id, [](CachedResourceMetaV2& meta) { meta.lastAccessTimeUtc = FormatAccessTime(DateTime::UtcNow()); });
    }
    return bytes;
}

bool CacheFiles::Write(const std::string& id, ByteView bytes, const CachedResourceMetaV2& meta) {
    const std::unique_lock lock(_mutex);
    const std::string path = _paths.GetPathToCachedFile(id);
    if (!DoSafely(write_exception, id, [&] { core::Directory::CreateParentOf(path); })) return false;

    const bool wasCached = File::Exists(path);
    if (!DoSafely(write_exception, id, [&] { CachePaths::Replace(path, bytes); })) {
        DeleteBothFiles(id);
        KgasAnalytics::SendResourceStateChanged(id, deleted_cache_failed);
        return false;
    }
    SaveMeta(id, meta);
    KgasAnalytics::SendResourceStateChanged(id, wasCached ? updated : downloaded);
    return true;
}

void CacheFiles::Delete(const std::string& id) {
    const std::unique_lock lock(_mutex);
    DeleteBothFiles(id);
}

void CacheFiles::ClearUnusedFiles(DateTime utcNow) {
    const std::string& folder = _paths.PathToCacheFolder();
    if (!core::Directory::Exists(folder)) return;
    DoSafely(delete_exception, folder, [&] {
        for (const std::string& path : core::Directory::GetFiles(folder)) {
            if (path.ends_with(CachePaths::kCoordCacheFileName) || path.ends_with(CachePaths::kMetaSuffix)) continue;
            DoSafely(delete_exception, path, [&] { DeleteResourceIfExpired(core::Path::GetFileName(path), utcNow); });
        }
    });
}

std::optional<CachedResourceMetaV2> CacheFiles::LoadMeta(const std::string& id) {
    const std::string path = _paths.GetPathToCachedFile(id);
    const std::string metaPath = CachePaths::GetMetaPath(path);
    if (!File::Exists(metaPath)) return std::nullopt;

    std::optional<CachedResourceMetaV2> meta;
    const auto read = [&] { meta = KGASFacade::TryDeserialize<CachedResourceMetaV2>(File::ReadAllBytes(metaPath)); };
    if (!File::Exists(path) || !DoSafely(parse_error, id, read)) {
        DoSafely(read_exception, id, [&] { File::Delete(metaPath); });
    }
    return meta;
}

void CacheFiles::SaveMeta(const std::string& id, const CachedResourceMetaV2& meta) {
    const std::string metaPath = CachePaths::GetMetaPath(_paths.GetPathToCachedFile(id));
    DoSafely(write_exception, core::Path::GetFileName(metaPath),
             [&] { CachePaths::Replace(metaPath, storage::SerializeContainer(meta)); });
}

void CacheFiles::EditMeta(const std::string& id, const std::function<void(CachedResourceMetaV2&)>& edit) {
    const std::unique_lock lock(_mutex);
    std::optional<CachedResourceMetaV2> meta = LoadMeta(id);
    if (!meta) return;
    edit(*meta);
    SaveMeta(id, *meta);
}

std::optional<Bytes> CacheFiles::ReadChecked(const std::string& id) {
    const std::shared_lock lock(_mutex);
    const std::string path = _paths.GetPathToCachedFile(id);
    // The sweep may have been quicker.
    if (!File::Exists(path)) return std::nullopt;

    Bytes bytes = File::ReadAllBytes(path);
    const std::optional<CachedResourceMetaV2> meta = LoadMeta(id);
    if (meta && (meta->crc == 0 || meta->crc == core::CrcCalculator::GetCrc(bytes))) return bytes;
    DeleteBothFiles(id);
    return std::nullopt;
}

void CacheFiles::DeleteBothFiles(const std::string& id) {
    const std::string path = _paths.GetPathToCachedFile(id);
    DoSafely(delete_exception, CachePaths::GetMetaPath(id), [&] { File::Delete(CachePaths::GetMetaPath(path)); });
    DoSafely(delete_exception, id, [&] { File::Delete(path); });
}

void CacheFiles::DeleteResourceIfExpired(const std::string& id, DateTime utcNow) {
    const std::unique_lock lock(_mutex);
    const std::optional<CachedResourceMetaV2> meta = LoadMeta(id);
    if (!meta || meta->expirationSeconds <= 0) return;
    const std::optional<DateTime> lastAccess = ParseAccessTime(meta->lastAccessTimeUtc);
    if (!lastAccess || (utcNow - *lastAccess).TotalSeconds() < meta->expirationSeconds) return;

    const std::string path = _paths.GetPathToCachedFile(id);
    File::Delete(path);
    File::Delete(CachePaths::GetMetaPath(path));
    KgasAnalytics::SendResourceStateChanged(id, deleted_expired);
}

}  // namespace veltrix::net
