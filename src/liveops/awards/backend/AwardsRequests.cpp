#include "liveops/awards/backend/AwardsRequests.h"

#include "engine/scene/Application.h"
#include "liveops/awards/AwardsConstants.h"
#include "platform/app/IQuilAppController.h"

namespace veltrix::awards {

AwardsRequests::AwardsRequests(std::string serverUrl, const platform::IQuilAppController& appController)
    : _serverUrl(std::move(serverUrl)), _appController(appController) {}

namespace {
// Shared by every endpoint; each request starts from a copy.
const net::HttpHeaders kDefaultHeaders = {{"Content-Type", "application/octet-stream"}};
}  // namespace

std::pair<std::string, std::string> AwardsRequests::GetIds() const {
    return {_appController.Kaid(), _appController.Kuid()};
}

net::HttpHeaders AwardsRequests::GetHeaders(const std::string& entityTag) const {
    net::HttpHeaders headers = kDefaultHeaders;
    const auto [kaid, kuid] = GetIds();
    headers.Set(constants::kKaidHeader, kaid);
    headers.Set(constants::kKuidHeader, kuid);
    headers.Set(constants::kUserAgentHeader, kaid + "/" + Application::Version());
    if (!entityTag.empty()) headers.Set(constants::kIfNoneMatchHeader, entityTag);
    return headers;
}

}  // namespace veltrix::awards
