#pragma once

#include <string>
#include <vector>

namespace veltrix::net {

/// Which links may ask for the saves, and where they may be sent. An empty list accepts nothing.
struct CheckpointSettings {
    std::vector<std::string> allowedLinkSchemes;
    std::vector<std::string> allowedUploadHosts;
};

}  // namespace veltrix::net
