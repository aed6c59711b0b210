#include "net/client/KNetworkAnalytics.h"

#include <fmt/format.h>

#include "net/transport/HttpTransfer.h"
#include "platform/analytics/TolvaneAnalytics.h"

namespace veltrix::net {

namespace {

constexpr std::string_view kVersion = "2.2.0";

}  // namespace

void KNetworkAnalytics::RequestError(const HttpTransfer& transfer) {
    const HttpResult& result = transfer.Result();
    // A handler's own failure, a file that it could not write, is the transfer's error, so it is the reason too.
    const std::string error = result.error.empty() ? "null" : result.error;
    platform::TolvaneAnalytics::SendEvent("knetwork_request_error", {{"url", transfer.Request().url},
                                                                     {"result", result.outcome},
                                                                     {"message", error},
                                                                     {"object", transfer.Handler()->TypeName()},
                                                                     {"reason", error},
                                                                     {"module_ver", kVersion}});
}

void KNetworkAnalytics::InvalidHeader(std::string_view url, std::string_view key, std::string_view value,
                                      std::string_view message) {
    platform::TolvaneAnalytics::SendEvent("game_handled_exception", {{"module", "knetwork"},
                                                                     {"version", kVersion},
                                                                     {"source", url},
                                                                     {"reason", "invalid_value"},
                                                                     {"object", fmt::format("'{}':'{}'", key, value)},
                                                                     {"message", message}});
}

}  // namespace veltrix::net
