#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "server/ContentFolder.h"

namespace veltrix::server {

/// A package of a live-ops module as its route publishes it.
struct LiveOpsPackage {
    /// "sample_event.bundle": the name that the module's manifest gave, and its kind's extension.
    std::string file;
    /// Its content id, "liveops/<module>/<file>".
    std::string id;
    /// The id as a path, which follows any CDN base of `Backend::Cdns()`.
    std::string url;
    uint64_t sizeBytes = 0;
    uint32_t crc = 0;
};

/// Every package that the build packed for the module (docs/content.md, "Live-ops content"), and any published under
/// its folder since, by file name.
std::vector<LiveOpsPackage> LiveOpsPackages(const ContentFolder& content, std::string_view module);

}  // namespace veltrix::server
