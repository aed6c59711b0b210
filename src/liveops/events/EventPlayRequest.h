#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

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

    bool UseAnyLevel() const { return levelMode == EventLevelMode::Any; }
    void SetUseAnyLevel(bool any) { levelMode = any ? EventLevelMode::Any : EventLevelMode::Self; }
};

/// What the game may show of one running event.
struct EventPlayInfo {
    uint32_t eventTypeId = 0;
    uint32_t eventId = 0;
    uint32_t finishDateUnixSec = 0;
    std::vector<uint32_t> availableLevels;
    EventLevelMode levelsMode = EventLevelMode::Self;

    bool IsAnyLevels() const { return levelsMode == EventLevelMode::Any; }
    void SetIsAnyLevels(bool any) { levelsMode = any ? EventLevelMode::Any : EventLevelMode::Self; }
};

/// Where a screen was opened from; sent by name.
enum class OpenPlacement : int32_t {
    ge_banner_coming_soon,
    g_startscreen,
    g_event_banner_active,
    g_event_reminder,
    g_event_winscreen,
    g_event_gamescreen,
    ge_screen,
    g_event_no_connection,
    g_event_smth_wrong,
    g_event_full_storage
};

std::string_view ToString(OpenPlacement placement);

}  // namespace veltrix::events
