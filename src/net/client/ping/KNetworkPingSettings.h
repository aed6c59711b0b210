#pragma once

#include <string>
#include <vector>

namespace veltrix::net {

struct KNetworkPingSettings {
    std::vector<std::string> ips;
    /// Its addresses are the targets when `ips` is empty.
    std::string hostOrUrl;
    /// How often resolving the host is tried; 0 or less for no limit.
    int maxConnectionAttempts = -1;
    /// In seconds.
    int connectionAttemptsInterval = 5;
    /// In milliseconds.
    int responseWaitLimit = 5000;
    /// Seconds between two looks at a running ping.
    float responseCheckRate = 0.01f;

    /// Two public DNS resolvers.
    static KNetworkPingSettings GetDefaultSettings() { return {.ips = {"1.1.1.1", "9.9.9.9"}}; }

    bool IsValid() const;
    /// `hostOrUrl` without its scheme and path.
    std::string Host() const;
    std::string GetLogString() const;
};

}  // namespace veltrix::net
