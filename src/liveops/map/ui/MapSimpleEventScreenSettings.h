#pragma once

#include <memory>
#include <string>

#include "liveops/map/common/MapLayout.h"

namespace veltrix::map {

class MapSimpleEvent;

/// What the Resources package's screen settings make of the map: its layout settings, drawn in code by the look
/// they name, and the bridge offset of the scroll.
struct MapSimpleEventScreenCreateSettings {
    std::shared_ptr<const MapBuilderPooledSettings> builderSettings;
    float bridgeVerticalOffset = 30;
};

/// The open settings of the map screen.
struct MapSimpleEventScreenSettings {
    MapSimpleEvent* Ev = nullptr;
    MapSimpleEventScreenCreateSettings Scriptable;
    std::string Placement;
    bool WithFade = true;
    /// Back returns to the win screen instead of the start screen.
    bool IsFromWinScreen = false;

    MapSimpleEventScreenSettings() = default;
    MapSimpleEventScreenSettings(MapSimpleEvent* ev, MapSimpleEventScreenCreateSettings scriptable,
                                 std::string placement, bool withFade, bool isFromWinScreen)
        : Ev(ev),
          Scriptable(std::move(scriptable)),
          Placement(std::move(placement)),
          WithFade(withFade),
          IsFromWinScreen(isFromWinScreen) {}
};

}  // namespace veltrix::map
