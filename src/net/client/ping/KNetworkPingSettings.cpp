/*
 * Validates ping settings, cuts an address down to its host and formats the settings for the log.
 */
#include "net/client/ping/KNetworkPingSettings.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/base/Strings.h"
#include "net/client/ping/PlatformPing.h"

namespace veltrix::net {

bool KNetworkPingSettings::IsValid() const {
    // Given addresses take precedence: a single one that is not numeric makes the settings
    // invalid, even if `hostOrUrl` is set.
    const bool hasTargets = ips.empty() ? !hostOrUrl.empty() : std::ranges::all_of(ips, PlatformPing::IsIpAddress);
    return hasTargets && responseWaitLimit >= 2 && responseCheckRate > 0;
}

std::string KNetworkPingSettings::Host() const {
    const std::string host = ReplaceAll(ReplaceAll(hostOrUrl, "https://", ""), "http://", "");
    return host.starts_with('/') ? host : host.substr(0, host.find('/'));
}

std::string KNetworkPingSettings::GetLogString() const {
    return fmt::format(
        "Ips:{};HostOrUrl:{};MaxConnectionAttempts:{};ConnectionAttemptsInterval:{};"
        "ResponseWaitLimit:{};ResponseCheckRate:{};",
        ips.empty() ? "null" : Join(ips, ","), hostOrUrl, maxConnectionAttempts, connectionAttemptsInterval,
        responseWaitLimit, responseCheckRate);
}

}  // namespace veltrix::net
