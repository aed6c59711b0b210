#pragma once

#include "net/asset_service/cache/CachePaths.h"

namespace veltrix::core {
class IJsonProvider;
}

namespace veltrix::net {

/// Converts the JSON metas and CDN list of an older cache to containers, once per installation.
class Migration {
public:
    /// The older files are read with `jsonProvider`, which must outlive the migration.
    Migration(CachePaths paths, const core::IJsonProvider& jsonProvider)
        : _paths(std::move(paths)), _jsonProvider(jsonProvider) {}

    void MigrateToBinary() const;

private:
    void MigrateMetaFiles() const;
    void MigrateMeta(const std::string& metaPath) const;
    void MigrateCoord() const;

    CachePaths _paths;
    const core::IJsonProvider& _jsonProvider;
};

}  // namespace veltrix::net
