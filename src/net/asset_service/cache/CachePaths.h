#pragma once

#include <string>
#include <string_view>

#include "engine/base/Bytes.h"

namespace veltrix::net {

/// The layout of the asset service's folder: each resource under its id, with a meta file beside it.
class CachePaths {
public:
    static constexpr std::string_view kMetaSuffix = ".kvm";
    static constexpr std::string_view kCoordCacheFileName = "coord";

    /// "kgas_cache" in the persistent folder.
    CachePaths();

    const std::string& PathToCacheFolder() const { return _folder; }
    /// Throws for a name that would leave the folder.
    std::string GetPathToCachedFile(std::string_view fileName) const;

    static std::string GetMetaPath(const std::string& resourcePath) { return resourcePath + std::string(kMetaSuffix); }
    static std::string GetResourceIdByMetaPath(std::string_view metaPath);

    /// Reports an id that may not name a cached file.
    static bool ValidateResourceId(const std::string& id);

    /// Replaces a file of the cache in one step, so that whoever holds its path never reads half of it.
    static void Replace(const std::string& path, ByteView bytes);

private:
    std::string _folder;
};

}  // namespace veltrix::net
