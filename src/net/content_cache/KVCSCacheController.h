#pragma once

#include "engine/assets/Bundle.h"
#include "engine/base/Object.h"
#include "net/content_cache/CachedContentProvider.h"

namespace veltrix::net {

/// Loads, writes and deletes cached bundles by content path. Failures are reported, never thrown. Main thread only.
class KVCSCacheController final : public Object {
public:
    explicit KVCSCacheController(std::unique_ptr<ICachedContentProvider> cachedContentProvider);

    /// Empty for a path that would leave the store.
    std::string GetContentAbsolutePath(const std::string& contentPath) const;
    /// Listed, and its file is still there.
    bool ContentCached(const std::string& contentPath) const;
    /// Null when it is not cached. A file that does not load is invalidated.
    BundlePtr GetContent(const std::string& contentPath);

    /// Lists the path if its file exists.
    void MarkContentCached(const std::string& contentPath);
    void RemoveCachedContentPath(const std::string& contentPath);

    /// Writes the file on a worker, and lists it if it reads back with that CRC; 0 is not compared.
    void CacheContent(const std::string& contentPath, Bytes bytes, uint32_t expectedCrc);
    /// Deletes the file, and the folders that this empties, before it returns: a retry may be about to write there.
    void InvalidateCachedFile(const std::string& contentPath);

    /// A test that fails for another reason than absence is reported, and reads as absent.
    bool FileExists(const std::string& absolutePath) const;

private:
    std::unique_ptr<ICachedContentProvider> _cachedContentProvider;
};

}  // namespace veltrix::net
