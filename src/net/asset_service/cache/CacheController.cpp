#include "net/asset_service/cache/CacheController.h"

#include "core/files/Directory.h"
#include "core/files/File.h"
#include "engine/base/Workers.h"
#include "engine/scene/Routine.h"
#include "net/asset_service/KgasAnalytics.h"
#include "net/asset_service/KgasLog.h"
#include "net/asset_service/cache/CacheFiles.h"
#include "net/asset_service/cache/Migration.h"
#include "storage/Serializer.h"

namespace veltrix::net {

using core::File;
using enum KgasAnalytics::Reason;

CacheController::CacheController(const core::IJsonProvider& jsonProvider) : _files(std::make_shared<CacheFiles>()) {
    Migration(_files->Paths(), jsonProvider).MigrateToBinary();
    Workers::Run([files = _files, now = DateTime::UtcNow()] { files->ClearUnusedFiles(now); });
    KGASLog::Write(KGASLog::CacheController::Initialized);
}

std::optional<std::string> CacheController::ProvideResourcePath(const std::string& id) const {
    if (!CachePaths::ValidateResourceId(id)) return std::nullopt;
    // A first download is not handed out before its write reports back: the caller may yet reject its bytes
    // (`ClearCachedResource` during the write), and a path given meanwhile would name a file about to be deleted.
    const auto pending = _cachingResources.find(id);
    if (pending != _cachingResources.end() && !pending->second.wasCached) return std::nullopt;
    std::string path = _files->Paths().GetPathToCachedFile(id);
    return File::Exists(path) ? std::optional(std::move(path)) : std::nullopt;
}

std::optional<CachedResourceMetaV2> CacheController::GetCachedResourceMeta(const std::string& id) const {
    // No ETag while a write is under way: its meta may be of bytes that the caller then rejects and the cache deletes,
    // and the server, told that they are current, would not send them again.
    if (!CachePaths::ValidateResourceId(id) || IsCachingResource(id)) return std::nullopt;
    return _files->PeekMeta(id);
}

void CacheController::ProvideResourceAsBytesArray(const std::string& id, int timeOutSeconds,
                                                  Callback<std::optional<Bytes>> onRead) {
    if (!IsResourceCached(id)) return onRead(std::nullopt);

    // The reader and the watchdog race for the one outcome. The watchdog counts real seconds, as a sleeping thread
    // would, and is this cache's own, so it does not run on the client's helper.
    const auto waiting = std::make_shared<decltype(onRead)>(std::move(onRead));
    const auto give = [waiting](std::optional<Bytes> bytes) { std::exchange(*waiting, {})(std::move(bytes)); };
    RoutineHandle watchdog;
    if (timeOutSeconds > 0) watchdog = CallAfterRealSeconds(timeOutSeconds, {this, [give] { give(std::nullopt); }});
    Workers::Compute<std::optional<Bytes>>([files = _files, id] { return files->Read(id); },
                                           {this, [give, watchdog](std::optional<Bytes> bytes) {
                                                watchdog.Stop();
                                                give(std::move(bytes));
                                            }});
}

void CacheController::ProvideResourcesAsDictionary(const ResourceIds& ids, int timeOutSeconds,
                                                   Callback<ResourceBytesMap> onComplete) {
    // Every read reports on the main thread, so counting them down says what polling the count once a frame would,
    // without a routine on the client's helper: it completes as the last one reports, within the call when all fail
    // at once.
    if (ids.empty()) return onComplete({});
    const auto results = std::make_shared<ResourceBytesMap>();
    const auto remaining = std::make_shared<size_t>(ids.size());
    for (const std::string& id : ids) {
        ProvideResourceAsBytesArray(id, timeOutSeconds, {this, [=](std::optional<Bytes> bytes) {
                                                             if (bytes) results->emplace(id, std::move(*bytes));
                                                             if (--*remaining == 0) onComplete(std::move(*results));
                                                         }});
    }
}

void CacheController::CacheResource(const std::string& id, Bytes bytes, CachedResourceMetaV2 meta,
                                    Callback<bool> completion) {
    if (!CachePaths::ValidateResourceId(id) || !ValidateFilePathToWriteResource(id)) return completion(false);
    const bool wasCached = IsResourceCached(id);
    PendingWrites& pending = _cachingResources[id];
    pending = {pending.count + 1, wasCached};
    Workers::Compute<bool>(
        [files = _files, id, bytes = std::move(bytes), meta] { return files->Write(id, bytes, meta); },
        {this, [this, id, completion](bool isWritten) {
             OnWriteEnded(id);
             completion(isWritten);
         }});
}

void CacheController::UpdateResourceExpirationSeconds(const std::string& id, int32_t seconds) {
    if (CachePaths::ValidateResourceId(id)) _files->SetExpirationSeconds(id, seconds);
}

void CacheController::ClearCachedResource(const std::string& id) {
    if (!CachePaths::ValidateResourceId(id)) return;
    if (const auto pending = _cachingResources.find(id); pending != _cachingResources.end()) {
        pending->second.wasCached = false;
        pending->second.isInvalidated = true;
    }
    _files->Delete(id);
    KgasAnalytics::SendResourceStateChanged(id, KgasAnalytics::ResourceState::invalidated);
}

std::optional<Bytes> CacheController::GetCoordsContent() const {
    const std::string path = CoordPath();
    std::optional<Bytes> bytes;
    if (File::Exists(path)) KgasAnalytics::DoSafely(no_file, path, [&] { bytes = File::ReadAllBytes(path); });
    return bytes;
}

void CacheController::CacheCoord(const CoordContentResponseModelV2& list) {
    ValidateFilePathToWriteResource(std::string(CachePaths::kCoordCacheFileName));
    const std::string path = CoordPath();
    KgasAnalytics::DoSafely(write_exception, path,
                            [&] { CachePaths::Replace(path, storage::SerializeContainer(list)); });
}

void CacheController::ClearCoordsContent() {
    const std::string path = CoordPath();
    KgasAnalytics::DoSafely(delete_exception, path, [&] { File::Delete(path); });
}

void CacheController::OnWriteEnded(const std::string& id) {
    PendingWrites& pending = _cachingResources.at(id);
    if (--pending.count > 0) return;
    if (pending.isInvalidated) _files->Delete(id);
    _cachingResources.erase(id);
}

bool CacheController::ValidateFilePathToWriteResource(const std::string& id) const {
    return KgasAnalytics::DoSafely(write_exception, id,
                                   [&] { core::Directory::CreateParentOf(_files->Paths().GetPathToCachedFile(id)); });
}

std::string CacheController::CoordPath() const {
    return _files->Paths().GetPathToCachedFile(CachePaths::kCoordCacheFileName);
}

}  // namespace veltrix::net
