#pragma once

#include "platform/app/IQuilAppController.h"

namespace veltrix::game_services {

/// A setting that holds in one consent region.
template <class T>
struct RegionSpecificValue {
    platform::QuilRegion region = platform::QuilRegion::Other;
    T value{};
};

}  // namespace veltrix::game_services
