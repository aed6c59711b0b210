#pragma once

#include <memory>
#include <span>

#include "board_view/arrows/DistanceCallback.h"
#include "board_view/portals/PortalPass.h"

namespace veltrix::board_view {

class PortalsRendererView;

/// What the mouths do during one flight, by the distance flown.
class PortalFlightPlayback {
public:
    PortalFlightPlayback(const PortalsRendererView& view, std::span<const PortalPass> passes, float arrowLength);

    /// For the arrow's launch. They work without this object.
    const DistanceCallbacks& Callbacks() const { return _callbacks; }
    /// For a flight that ends early: lets go of the mouths that are still swollen or dimmed.
    void Finish();

private:
    struct HeldMouths;

    std::shared_ptr<HeldMouths> _held;
    DistanceCallbacks _callbacks;
};

using PortalFlightPlaybackPtr = std::shared_ptr<PortalFlightPlayback>;

}  // namespace veltrix::board_view
