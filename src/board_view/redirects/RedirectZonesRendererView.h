#pragma once

#include "board_view/CellViewsRenderer.h"
#include "board_view/arrows/DistanceCallback.h"
#include "board_view/portals/ArrowFlight.h"
#include "board_view/redirects/RedirectZoneView.h"

namespace veltrix::board_view {

/// Shows a level's redirect zones. Add it to a node of its own.
class RedirectZonesRendererView : public CellViewsRenderer<RedirectZoneView> {
public:
    void SetRedirectZones(std::span<const levels::RedirectZoneData> zones, int fieldWidth, int fieldHeight);
    /// Has each zone play its burst as a flight or a bounce reaches it.
    void AppendPassCallbacks(DistanceCallbacks& callbacks, std::span<const RedirectPass> passes) const;
};

}  // namespace veltrix::board_view
