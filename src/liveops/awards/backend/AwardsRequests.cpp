#include "liveops/awards/backend/AwardsRequests.h"

#include "engine/scene/Application.h"
#include "liveops/awards/AwardsConstants.h"
#include "platform/app/IQuilAppController.h"

namespace veltrix::awards {

AwardsRequests::AwardsRequests(std::string serverUrl, const platform::IQuilAppController& appController)
    : _serverUrl(std::move(serverUrl)), _appController(appController) {}

net::HttpHeaders AwardsRequests::GetHeaders(const std::string& entityTag) const {
    net::HttpHeaders headers = {{"Content-Type", "application/octet-stream"}};
    const std::string kaid = _appController.Kaid();
    headers.Set(constants::kKaidHeader, kaid);
    headers.Set(constants::kKuidHeader, _appController.Kuid());
    headers.Set(constants::kUserAgentHeader, kaid + "/" + Application::Version());
    if (!entityTag.empty()) headers.Set(constants::kIfNoneMatchHeader, entityTag);
    return headers;
}

}  // namespace veltrix::awards
