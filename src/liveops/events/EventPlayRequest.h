#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/Node.h"

namespace veltrix::events {

enum class EventLevelMode : int32_t { Self, Any, Universal, ScorePoints };

/// An event's request to play a level. The game hands it back with the level's results.
struct EventPlayRequest {
    uint32_t eventType = 0;
    uint32_t eventId = 0;
    std::string eventAnalyticsId;
    uint32_t segment = 0;
    EventLevelMode levelMode = EventLevelMode::Self;
    uint32_t levelNum = 0;
    std::string levelId;
    uint32_t difficulty = 0;
    float progress = 0;
    /// The button that was pressed, if one was.
    Ref<Node> playButton;
};

}  // namespace veltrix::events
