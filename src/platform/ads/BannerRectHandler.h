#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace veltrix::platform {

class IAdsImplementation;

/// The banner's area for a rectangle of the user interface, in fractions of the screen from its top left.
Rect GetNativeAdPos(const Node& area);

/// Marks its node as the room that a screen keeps for the banner.
class BannerRectHandler : public Component {
public:
    void Apply(IAdsImplementation& adsManager) const;
};

}  // namespace veltrix::platform
