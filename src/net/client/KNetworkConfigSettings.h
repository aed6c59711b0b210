#pragma once

#include <cstdint>

namespace veltrix::net {

/// The flags of the remote value "knetwork_settings".
struct KNetworkConfigSettings {
    static constexpr uint32_t kUseRetryOnDataProcessingError = 1;
    static constexpr uint32_t kUseAnalyticsOnDataProcessingError = 2;
    static constexpr uint32_t kDefaultValue = 3;

    uint32_t flags = kDefaultValue;

    bool Has(uint32_t flag) const { return (flags & flag) != 0; }
};

}  // namespace veltrix::net
