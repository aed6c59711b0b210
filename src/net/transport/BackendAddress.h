#pragma once

#include <string>
#include <string_view>

namespace veltrix::net {

/// The one name by which the game knows its back end. Addresses are cached between runs and the local back end's
/// port is not stable, so the transport maps this name to wherever the back end listens now.
constexpr std::string_view kBackendHost = "backend.veltrix.localhost";

/// The address of a path, which begins with "/", on the back end.
inline std::string BackendUrl(std::string_view path) {
    return "http://" + std::string(kBackendHost) + std::string(path);
}

}  // namespace veltrix::net
