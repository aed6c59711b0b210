#pragma once

#include <optional>
#include <set>

#include "engine/scene/Routine.h"
#include "game_services/features/AchievementSources.h"
#include "screens/win/achievements/AchievementsData.h"
#include "screens/win/achievements/IKAchievement.h"
#include "storage/LazyDataWrapper.h"

namespace veltrix::storage {
class LocalStorage;
}

namespace veltrix::screens {

/// The events and tournaments that the player took part in. Each counts once, when it is over.
class EventParticipateAchievement final : public KAchievementBase {
public:
    /// Any may be null.
    struct Sources {
        game_services::IAchievementAwardsSource* awards = nullptr;
        game_services::IAchievementEventsSource* events = nullptr;
        game_services::IAchievementTournamentsSource* tournaments = nullptr;
    };

    EventParticipateAchievement(AchievementIdList achievementIds, const Sources& sources,
                                storage::LocalStorage& storage);

    std::string TypeId() const override { return "ach_events_participate"; }
    AchievementType Type() const override { return AchievementType::Common; }

private:
    using PlayInfo = game_services::IAchievementEventsSource::PlayInfo;

    void CheckEndedEvents();
    void OnEventLaunched(uint32_t eventId);
    void OnEventFinished(uint32_t eventId);
    void EventFinished(int32_t hash);
    void StoreFinishDate(uint32_t eventId, uint32_t finishDateUnixSec);
    void StartRecheck();
    Routine CoRecheckEventInfos();

    std::unique_ptr<storage::LazyDataWrapper<EventParticipateData>> _dataWrapper;
    Ref<game_services::IAchievementEventsSource> _events;
    /// Launched events whose finish is not known yet.
    std::set<uint32_t> _failedEventInfos;
    /// Kept after a pass that found no event list at all, so that no recheck starts again in this run; a launch
    /// after that waits for the next start's check.
    std::optional<RoutineHandle> _recheckRoutine;
    /// The kind follows tournaments as well.
    bool _nonEventsTournamentsInitialized = false;
};

}  // namespace veltrix::screens
