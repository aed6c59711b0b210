#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "net/asset_service/KgasConstants.h"
#include "net/transport/BackendAddress.h"

namespace veltrix::net {

/// The asset service's settings.
struct KGASServerLink {
    static constexpr std::string_view kModuleName = KgasConstants::ModuleName;
    static constexpr std::string_view kBackendPath = "/kgas/api/v2/";

    /// Ends with "/"; request paths are appended to it.
    std::string link = BackendUrl(kBackendPath);
    /// In seconds: of each request, of a stay in the wait list and of a cache read. 0 or less for none.
    int timeOut = 30;
    /// In seconds: the cool-downs of the coord request and the waits before background retries. Never empty.
    std::vector<int> requestDelays = {30, 60, 120, 240, 300};
};

}  // namespace veltrix::net
