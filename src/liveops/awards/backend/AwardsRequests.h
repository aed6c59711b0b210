#pragma once

#include <string>
#include <utility>

#include "net/transport/HttpHeaders.h"

namespace veltrix::platform {
class IQuilAppController;
}

namespace veltrix::awards {

/// One awards endpoint: its address and the headers that all its requests carry.
class AwardsRequests {
public:
    AwardsRequests(std::string serverUrl, const platform::IQuilAppController& appController);

    const std::string& ServerUrl() const { return _serverUrl; }
    /// "If-None-Match" only with a tag. A KUID not yet known is left empty, which fails the request.
    net::HttpHeaders GetHeaders(const std::string& entityTag = {}) const;
    /// The KAID and the KUID, as the app controller has them now.
    std::pair<std::string, std::string> GetIds() const;

private:
    std::string _serverUrl;
    const platform::IQuilAppController& _appController;
};

}  // namespace veltrix::awards
