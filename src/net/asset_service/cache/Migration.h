#pragma once

#include "net/asset_service/cache/CachePaths.h"

namespace veltrix::net {

/// Converts the JSON metas and CDN list of an older cache to containers, once per installation.
class Migration {
public:
    explicit Migration(CachePaths paths) : _paths(std::move(paths)) {}

    void MigrateToBinary() const;

private:
    void MigrateMetaFiles() const;
    void MigrateMeta(const std::string& metaPath) const;
    void MigrateCoord() const;

    CachePaths _paths;
};

}  // namespace veltrix::net
