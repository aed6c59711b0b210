#pragma once

#include <optional>

#include "net/client/KNetworkRequestModel.h"

namespace veltrix::platform {
class IQuilAppController;
}

namespace veltrix::net {

/// The headers that all of the game's requests share.
struct KNetworkHeaders {
    static constexpr const char* kKeepAlive = "timeout=600, max=1000";

    static std::string UserAgent(std::string_view kaid);

    /// The model's headers followed by the common ones; none when a bad header is to end the request.
    static std::optional<HttpHeaders> AssignHeaders(const KNetworkRequestModel& model,
                                                    const platform::IQuilAppController& appController);
};

}  // namespace veltrix::net
