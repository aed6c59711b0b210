/*
 * Formats a banner's three id parts as one labelled line of text.
 */
#include "liveops/banners/BannerData.h"

#include <fmt/format.h>

namespace veltrix::banners {

std::string QuilBannerId::ToString() const {
    return fmt::format("System: {}, Subsystem: {}, Item: {}", systemId, subsystemId, itemId);
}

}  // namespace veltrix::banners
