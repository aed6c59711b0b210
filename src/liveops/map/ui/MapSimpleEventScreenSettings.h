#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "liveops/map/common/MapLayout.h"

namespace veltrix::map {

class MapSimpleEvent;

/// What the Resources package's screen settings make of the map: its layout settings, drawn in code by the look
/// they name, and the bridge offset of the scroll.
struct MapSimpleEventScreenCreateSettings {
    std::shared_ptr<const MapBuilderPooledSettings> builderSettings;
    float bridgeVerticalOffset = 30;
};

/// What the screen shows of an event's progress, read once as it shows.
struct MapSimpleScreenProgress {
    std::vector<uint32_t> levelsByStage;
    std::vector<uint32_t> medalsByLevels;
    /// Where the map opens: the current level, or the one before an unwatched step.
    uint32_t stage = 0;
    uint32_t local = 0;
    uint32_t global = 0;
    float currentLevelProgress = 0;
    bool isComplete = false;
    bool isUnwatchedStageChange = false;
    bool isUnwatchedAward = false;
    bool isUnwatchedReward = false;
};

/// The open settings of the map screen.
struct MapSimpleEventScreenSettings {
    MapSimpleEvent* Ev = nullptr;
    MapSimpleEventScreenCreateSettings Scriptable;
    std::string Placement;
    bool WithFade = true;
    /// Back returns to the win screen instead of the start screen.
    bool IsFromWinScreen = false;
    /// A developer's preview: the map of this progress, with this title, and no event behind it.
    std::optional<MapSimpleScreenProgress> Preview;
    std::string PreviewTitle;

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
