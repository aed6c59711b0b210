#include "net/client/KNetworkHeaders.h"

#include "engine/scene/Application.h"
#include "net/client/KNetworkAnalytics.h"
#include "platform/app/IQuilAppController.h"

namespace veltrix::net {

std::string KNetworkHeaders::UserAgent(std::string_view kaid) {
    return std::string(kaid) + "/" + Application::Version();
}

std::optional<HttpHeaders> KNetworkHeaders::AssignHeaders(const KNetworkRequestModel& model,
                                                          const platform::IQuilAppController& appController) {
    HttpHeaders headers;
    const auto trySet = [&](std::string_view key, const std::string& value, std::string_view complaint) {
        if (!HttpHeaders::IsSendable(key, value)) {
            KNetworkAnalytics::InvalidHeader(model.url, key, value, complaint);
            return false;
        }
        headers.Set(key, value);
        return true;
    };

    for (const auto& [key, value] : model.headers) {
        if (trySet(key, value, "invalid header (client)") || key.empty()) continue;
        if (!model.headerStrategy || model.headerStrategy->IsNeedAbortRequest(key)) return std::nullopt;
    }
    const std::string kaid = appController.Kaid();
    const HttpHeaders identity = {
        {"user-agent", UserAgent(kaid)}, {"X-QUIL-KAID", kaid}, {"X-QUIL-KUID", appController.Kuid()}};
    for (const auto& [key, value] : identity) trySet(key, value, "invalid header (auto)");

    if (!headers.Contains("connection")) headers.Set("connection", "keep-alive");
    if (headers.Get("connection") == "keep-alive") headers.Set("keep-alive", kKeepAlive);
    return headers;
}

}  // namespace veltrix::net
