/*
 * Counts events and tournaments once they are over, and keeps the hashes of those already counted.
 * A launched event is recorded with its finish date, and is counted when its finish is announced
 * or when a later start finds the date passed. A date of 0 means not known yet; a routine then
 * asks for the event list every ten seconds. Tournaments skip the launch record and go straight to
 * the count.
 */
#include "screens/win/achievements/kinds/EventParticipateAchievement.h"

#include <algorithm>

#include "core/runtime/RoutineManager.h"
#include "screens/win/achievements/kinds/AwardAchievements.h"
#include "storage/LocalStorage.h"

namespace veltrix::screens {

namespace {

constexpr double kRecheckSeconds = 10;

}  // namespace

EventParticipateAchievement::EventParticipateAchievement(AchievementIdList achievementIds, const Sources& sources,
                                                         storage::LocalStorage& storage)
    : KAchievementBase(std::move(achievementIds)),
      _dataWrapper(storage.CreateDataWrapper<storage::LazyDataWrapper<EventParticipateData>>(AchievementsDirectory(),
                                                                                             "participate_data")),
      _events(sources.events) {
    // Someone with awards but no record took part at least that often.
    const auto& counted = _dataWrapper->Data().sortedParticipatedIdHashes;
    SetValue(counted.empty() ? CountEventRewards(sources.awards) : std::ssize(counted));

    if (_events) {
        _events->EventLaunched.Subscribe(this, &EventParticipateAchievement::OnEventLaunched);
        _events->EventFinished.Subscribe(this, &EventParticipateAchievement::OnEventFinished);
    }
    // Runs before anyone listens to this kind. With 3 on record and one event ended since, the
    // value becomes 4 here, and `QuilAchievements` then finds it above the saved 3 and stores it.
    CheckEndedEvents();
    if (sources.tournaments) {
        _nonEventsTournamentsInitialized = true;
        sources.tournaments->OnTournamentFinished.Subscribe(
            this, [this](const std::string& id) { EventFinished(AchievementIdHash(id)); });
    }
}

void EventParticipateAchievement::CheckEndedEvents() {
    const int64_t now = DateTime::Now().ToUnixSeconds();
    // A copy, because `OnEventFinished` erases from the stored map while this loop runs.
    const auto launched = _dataWrapper->Data().finishDateUnixSecByLaunchedEventId;
    for (const auto& [eventId, finish] : launched) {
        // Has to be tested first: any time is past 0, so the event would count as finished at
        // once.
        if (finish == 0) {
            _failedEventInfos.insert(eventId);
        } else if (now >= finish) {
            OnEventFinished(eventId);
        }
    }
    StartRecheck();
}

void EventParticipateAchievement::OnEventLaunched(uint32_t eventId) {
    const auto infos = _events->GetEventPlayInfos();
    if (!infos) return;
    const auto info = std::ranges::find(*infos, eventId, &PlayInfo::eventId);
    if (info != infos->end()) return StoreFinishDate(eventId, info->finishDateUnixSec);

    // Even without a date the entry is needed, since `OnEventFinished` counts only recorded
    // launches. The insertion must follow, as `StoreFinishDate` takes the id out of the set.
    StoreFinishDate(eventId, 0);
    _failedEventInfos.insert(eventId);
    StartRecheck();
}

void EventParticipateAchievement::StoreFinishDate(uint32_t eventId, uint32_t finishDateUnixSec) {
    _dataWrapper->Data().finishDateUnixSecByLaunchedEventId[eventId] = finishDateUnixSec;
    _dataWrapper->Write();
    _failedEventInfos.erase(eventId);
}

void EventParticipateAchievement::OnEventFinished(uint32_t eventId) {
    // Erasing doubles as the test: an event without a recorded launch, or one announced twice,
    // goes no further.
    if (_dataWrapper->Data().finishDateUnixSecByLaunchedEventId.erase(eventId) > 0) {
        EventFinished(static_cast<int32_t>(eventId));
    }
}

void EventParticipateAchievement::EventFinished(int32_t hash) {
    std::vector<int32_t>& counted = _dataWrapper->Data().sortedParticipatedIdHashes;
    // The search relies on sorted hashes, hence the sort after each addition.
    if (std::ranges::binary_search(counted, hash)) return;
    counted.push_back(hash);
    std::ranges::sort(counted);
    // The record is written before listeners hear of the new value.
    _dataWrapper->Write();
    IncrementValue(1);
}

void EventParticipateAchievement::StartRecheck() {
    // One routine serves all waiting events; an id added while it runs is picked up on its next
    // pass.
    if (_failedEventInfos.empty() || _recheckRoutine) return;
    _recheckRoutine = core::RoutineManager::StartCor(CoRecheckEventInfos());
}

Routine EventParticipateAchievement::CoRecheckEventInfos() {
    while (!_failedEventInfos.empty()) {
        co_await WaitRealSeconds(kRecheckSeconds);
        const auto infos = _events ? _events->GetEventPlayInfos() : std::nullopt;
        if (!infos) co_return;
        // An event that the list still lacks stays in the set and keeps the loop going.
        for (const PlayInfo& info : *infos) {
            if (_failedEventInfos.contains(info.eventId)) StoreFinishDate(info.eventId, info.finishDateUnixSec);
        }
    }
    // Lets a later launch without a date start a new routine.
    _recheckRoutine.reset();
}

}  // namespace veltrix::screens
