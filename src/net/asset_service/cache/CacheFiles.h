#pragma once

#include <functional>
#include <optional>
#include <shared_mutex>

#include "engine/base/DateTime.h"
#include "net/asset_service/Records.h"
#include "net/asset_service/cache/CachePaths.h"

namespace veltrix::net {

/// The disk work of the asset cache, for any thread. Ids must be valid; failures are reported, never thrown.
class CacheFiles {
public:
    const CachePaths& Paths() const { return _paths; }

    std::optional<CachedResourceMetaV2> ReadMeta(const std::string& id);
    /// `ReadMeta` without waiting for the writes of other resources, for the main thread: a meta is replaced in one
    /// step, and this resource has no write under way.
    std::optional<CachedResourceMetaV2> PeekMeta(const std::string& id) { return LoadMeta(id); }
    void SetExpirationSeconds(const std::string& id, int32_t seconds);

    /// Counts as an access. A resource without a meta, or with another CRC than its meta's, is deleted.
    std::optional<Bytes> Read(const std::string& id);
    /// Sets the last access to now; a resource without a meta gets a new one, empty but for that time.
    void UpdateLastAccessTime(const std::string& id);
    /// The file's folder must exist. A failure leaves neither the file nor its meta.
    bool Write(const std::string& id, ByteView bytes, const CachedResourceMetaV2& meta);
    void Delete(const std::string& id);

    /// Deletes the expired resources that lie directly in the folder.
    void ClearUnusedFiles(DateTime utcNow);

    /// The form of `CachedResourceMetaV2::lastAccessTimeUtc`.
    static std::string FormatAccessTime(DateTime utc);

private:
    std::optional<CachedResourceMetaV2> LoadMeta(const std::string& id);
    void SaveMeta(const std::string& id, const CachedResourceMetaV2& meta);
    void EditMeta(const std::string& id, const std::function<void(CachedResourceMetaV2&)>& edit);
    std::optional<Bytes> ReadChecked(const std::string& id);
    void DeleteBothFiles(const std::string& id);
    void DeleteResourceIfExpired(const std::string& id, DateTime utcNow);

    const CachePaths _paths;
    /// A file and its meta change together: whoever saw one old and one new would take them for broken.
    std::shared_mutex _mutex;
};

}  // namespace veltrix::net
