#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/base/OrderedMap.h"
#include "game_data/GameMode.h"
#include "levels/model/LevelDifficulty.h"
#include "liveops/events/EventPlayRequest.h"
#include "liveops/events/SubControllerPublicApi.h"

namespace veltrix::game_services {

using EventPlayRequestPtr = std::shared_ptr<events::EventPlayRequest>;
/// Counts in decimal, by name.
using BoostersUsed = OrderedMap<std::string, std::string>;

/// Tells the events framework how levels go, and starts the levels of its events.
class IEventsLevelReporter {
public:
    virtual ~IEventsLevelReporter() = default;

    // Of every level, in any game mode. A result may carry event types' own extra data, by type id; the game's
    // modes pass none.
    virtual void AnyLevelStarted(const std::optional<std::string>& levelId, game_data::GameMode mode,
                                 levels::LevelDifficulty difficulty) = 0;
    virtual void AnyLevelCompleted(const std::optional<std::string>& levelId, game_data::GameMode mode,
                                   levels::LevelDifficulty difficulty,
                                   const events::EventsAdditionalData* additionalData = nullptr) = 0;
    virtual void AnyLevelLose(const std::optional<std::string>& levelId, game_data::GameMode mode,
                              levels::LevelDifficulty difficulty,
                              const events::EventsAdditionalData* additionalData = nullptr) = 0;

    // Of an event's own level; the extra data goes to that event's type as it stands.
    virtual void EventLevelStarted(const events::EventPlayRequest& request) = 0;
    virtual void EventsLevelProgressChanged(const events::EventPlayRequest& request, float progress) = 0;
    virtual void EventLevelCompleted(const events::EventPlayRequest& request, int32_t seconds,
                                     const BoostersUsed& boosters, const std::any& additionalData = {}) = 0;
    virtual void EventLevelLose(const events::EventPlayRequest& request, int32_t seconds, const BoostersUsed& boosters,
                                const std::any& additionalData = {}) = 0;

    virtual void RequestLevelStart(EventPlayRequestPtr request, bool clearData, bool isRestart) = 0;
};

}  // namespace veltrix::game_services
