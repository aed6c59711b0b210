#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/base/DateTime.h"
#include "engine/base/Math.h"

namespace veltrix::engine {

/// The options that the game and the driver share.
struct HostOptions {
    /// Empty: `DataFolder::DefaultPath`.
    std::filesystem::path dataFolder;
    /// Of the simulated device, in points.
    Vec2Int size{390, 844};
    /// Pixels per point. Without one a window fits the display, and an unseen screen uses 1.
    std::optional<float> scale;
    /// Local time minus UTC, fixed for the run; without one, the system's zone (UTC on a virtual clock).
    std::optional<TimeSpan> zoneOffset;

    // The host only carries these; the application acts on them.

    /// Empty: the system's.
    std::string language;
    /// JSON to merge over the shipped remote configuration; may be empty.
    std::filesystem::path configFile;
    /// Empty: the local back end.
    std::string serverUrl;

    bool offline = false;
};

}  // namespace veltrix::engine
