#pragma once

#include <optional>

#include "net/asset_service/Records.h"
#include "net/asset_service/RequestResourceModel.h"

namespace veltrix::net {

class CacheFiles;

/// The asset service's disk cache as the main thread sees it. Resources are read and written on workers, and a
/// write shows here only once it has reported back.
class CacheController final : public Object {
public:
    /// Migrates an older cache, then starts the sweep of expired resources. It takes no JSON provider: the migration's
    /// legacy files are parsed by the engine's JSON reader, the one that every provider uses.
    CacheController();

    bool IsResourceCached(const std::string& id) const { return ProvideResourcePath(id).has_value(); }
    bool IsCachingResource(const std::string& id) const { return _cachingResources.contains(id); }
    /// Only the file's existence is tested.
    std::optional<std::string> ProvideResourcePath(const std::string& id) const;
    std::optional<CachedResourceMetaV2> GetCachedResourceMeta(const std::string& id) const;

    /// Gives none for a resource that is missing, broken or too slow to read; at once when it is missing.
    void ProvideResourceAsBytesArray(const std::string& id, int timeOutSeconds, Callback<std::optional<Bytes>> onRead);
    /// Reads them side by side and gives those that could be read.
    void ProvideResourcesAsDictionary(const ResourceIds& ids, int timeOutSeconds,
                                      Callback<ResourceBytesMap> onComplete);

    /// `completion` learns whether the file was written; at once when its folder cannot be made.
    void CacheResource(const std::string& id, Bytes bytes, CachedResourceMetaV2 meta, Callback<bool> completion);
    void UpdateResourceExpirationSeconds(const std::string& id, int32_t seconds);
    void ClearCachedResource(const std::string& id);

    /// The last good CDN list, as it was stored.
    std::optional<Bytes> GetCoordsContent() const;
    void CacheCoord(const CoordContentResponseModelV2& list);
    void ClearCoordsContent();

private:
    struct PendingWrites {
        int count = 0;
        bool wasCached = false;
        /// The caller found the bytes bad before they had reached the disk.
        bool isInvalidated = false;
    };

    /// Makes the folder of the resource's file, so that a write that cannot succeed is refused at once.
    bool ValidateFilePathToWriteResource(const std::string& id) const;
    void OnWriteEnded(const std::string& id);
    std::string CoordPath() const;

    /// Shared with the workers, which may outlive this.
    std::shared_ptr<CacheFiles> _files;
    std::map<std::string, PendingWrites> _cachingResources;
};

}  // namespace veltrix::net
