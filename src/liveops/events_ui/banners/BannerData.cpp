/*
 * Formats a banner's three ids as one labelled text, in system, subsystem, item order.
 */
#include "liveops/events_ui/banners/BannerData.h"

#include <fmt/format.h>

namespace veltrix::liveops {

std::string QuilBannerId::ToString() const {
    return fmt::format("System: {}, Subsystem: {}, Item: {}", systemId, subsystemId, itemId);
}

}  // namespace veltrix::liveops
