#pragma once

#include <string>
#include <string_view>

#include "engine/base/Bytes.h"

namespace veltrix::net {

/// The layout of the asset service's folder: each resource under its id, with a meta file beside it.
class CachePaths {
public:
    static constexpr std::string_view kCachedFolderPath = "/kgas_cache/";
    static constexpr std::string_view kTolvaneMetaFormat = ".kvm";
    static constexpr std::string_view kCoordCacheFileName = "coord";

    /// The persistent folder, as it is now, followed by `kCachedFolderPath`.
    CachePaths();

    const std::string& PathToCacheFolder() const { return _folder; }
    /// Throws for a name that would leave the folder, where a report and no path might be expected: every id is
    /// passed through `ValidateResourceId` first, which refuses such a name with its own report, so that only a
    /// caller's own fault reaches the throw, and it is not mistaken for a path.
    std::string GetPathToCachedFile(std::string_view fileName) const;

    static std::string GetMetaPath(const std::string& resourcePath) {
        return resourcePath + std::string(kTolvaneMetaFormat);
    }
    static std::string GetResourceIdByMetaPath(std::string_view metaPath);

    /// Reports an id that may not name a cached file.
    static bool ValidateResourceId(const std::string& id);

    /// Replaces a file of the cache in one step, so that whoever holds its path never reads half of it.
    static void Replace(const std::string& path, ByteView bytes);

private:
    std::string _folder;
};

}  // namespace veltrix::net
