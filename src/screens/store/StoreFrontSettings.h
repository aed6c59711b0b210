#pragma once

#include <string>

namespace veltrix::screens {

/// Where the catalogue comes from.
struct StoreFrontSettings {
    /// The catalogue that stands in for an answer that cannot be read, as JSON.
    std::string defaultConfig;
    std::string secondChanceOfferId;
    std::string requestConfigUrl = "https://";
    /// In seconds.
    int requestConfigTimeout = 60;
    /// Used in place of the server's when `useDebugConfig` is on.
    std::string debugConfig;
    bool useDebugConfig = false;
    /// In seconds. The editor sets it beside `requestConfigTimeout`, but the store reads only that one.
    int requestTimeout = 60;

    /// The game's own.
    static StoreFrontSettings BuiltIn();
};

}  // namespace veltrix::screens
