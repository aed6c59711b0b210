/*
 * Keeps the player's place on the map and the step that was won but not yet watched. A balance
 * enters through ApplyBalance, which fits the stored place to its stages and may find the map
 * complete. LevelCompleted moves the place on, saves it, collects the step's rewards and medal,
 * claims them and then raises its events. The step stays pending until ApplyWatchedStep. The
 * global index counts levels won, so it equals the one-based number of the last level won, while
 * the stage and local indices start from zero.
 */
#include "liveops/map/MapSimpleEventProgressController.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "liveops/events/EventsAdapters.h"
#include "liveops/events/SubControllerPublicApi.h"
#include "liveops/map/MapSimpleAnalytics.h"
#include "liveops/map/MapSimpleController.h"
#include "liveops/map/MapSimpleEvent.h"

namespace veltrix::map {

// The baseline starts at the stored index, so medals up to that level count as handled when the
// first balance arrives.
MapSimpleEventProgressController::MapSimpleEventProgressController(MapSimpleEvent& event,
                                                                   MapSimpleEventDataProvider& provider)
    : _event(event), _provider(provider), _currentLevelIndexGlobalBeforeSync(Data().currentLevelGlobalIndex) {}

void MapSimpleEventProgressController::ApplyBalance(std::shared_ptr<const MapSimpleEventBalanceData> balance) {
    _balance = std::move(balance);
    FillCommonData();
}

void MapSimpleEventProgressController::FillCommonData() {
    if (!_balance) return;
    MapSimpleEventProgressData& data = Data();
    _medalsByLevels.clear();
    for (const MapSimpleEventBalanceAward& award : _balance->awards) {
        // Turns the one-based level into an index, 5 into 4. Zero stays zero, as subtracting from
        // it would wrap around.
        _medalsByLevels.push_back(award.level > 0 ? award.level - 1 : 0);
    }
    // A completed map is not fitted to the new balance and does not raise Complete again; only its
    // pending step is rebuilt.
    if (data.isCompleted) {
        FillUnwatchedParams();
        return;
    }

    const auto stages = static_cast<uint32_t>(_balance->stages.size());
    _levelsTotal = 0;
    // The stored stage no longer exists, so the place is counted again from the first one. With
    // stages of 3 and 5 levels and a global index of 6, local becomes at least 6 and the loop
    // below turns 6 into stage 1, local 3.
    if (data.currentStageIndex >= stages) {
        data.currentStageIndex = 0;
        data.currentLevelLocalIndex = std::max(data.currentLevelLocalIndex, data.currentLevelGlobalIndex);
    }
    // A balance that changed under a stored place: the local index carries over into the following stages.
    std::vector<uint32_t> levels;
    for (uint32_t i = 0; i < stages; ++i) {
        const auto count = static_cast<uint32_t>(_balance->stages[i].levels.size());
        levels.push_back(count);
        _levelsTotal += count;
        // One pass can carry over several stages, as the next turn tests the reduced index. With
        // stages of 3, 5 and 4 levels, stage 0 local 9 becomes stage 1 local 6, then stage 2 local
        // 1. The last stage carries nothing on, so an excess there reaches the check below.
        if (i == data.currentStageIndex && i + 1 < stages && data.currentLevelLocalIndex >= count) {
            ++data.currentStageIndex;
            data.currentLevelLocalIndex -= count;
        }
    }
    data.levelsByStages = levels;

    // A balance without stages ends here too, as a complete map of zero levels.
    if (data.currentStageIndex >= stages || data.currentLevelLocalIndex >= levels[data.currentStageIndex] ||
        data.currentLevelGlobalIndex >= _levelsTotal) {
        // Past the map's end: it is complete, on its last level, with every level counted as done, as a win of the
        // last level leaves it.
        data.currentStageIndex = stages > 0 ? stages - 1 : 0;
        const uint32_t last = stages > 0 ? levels[data.currentStageIndex] : 0;
        data.currentLevelLocalIndex = last > 0 ? last - 1 : 0;
        data.currentLevelGlobalIndex = _levelsTotal;
        data.isCompleted = true;
    }
    // Must run before the baseline moves on the next line, or there would be no gap left to claim.
    ClaimMedalsMissed();
    _currentLevelIndexGlobalBeforeSync = data.currentLevelGlobalIndex;
    FillUnwatchedParams();
    Save();
    if (data.isCompleted) Complete.Raise();
}

// Claims medals above the baseline and up to the current index; on a completed map the upper limit
// falls away. With a baseline of 3 and an index of 5, medals of levels 4 and 5 are claimed. Each
// claim is reported separately, without rewards.
void MapSimpleEventProgressController::ClaimMedalsMissed() {
    const MapSimpleEventProgressData& data = Data();
    for (const MapSimpleEventBalanceAward& award : _balance->awards) {
        if (award.level <= _currentLevelIndexGlobalBeforeSync) continue;
        if (award.level > data.currentLevelGlobalIndex && !data.isCompleted) continue;
        const uint32_t id = _event.EventAwardsController().TryClaimAward(award.awardValue);
        MapSimpleAnalytics::RewardsClaim(_event, id, {});
    }
}

// With stages of 3 and 5 levels, winning at stage 0, local 2, global 2 leads to stage 1, local 0,
// global 3. The final win, at stage 1, local 4, raises global to 8 and leaves the other two alone.
void MapSimpleEventProgressController::LevelCompleted(uint32_t timeSec) {
    MapSimpleEventProgressData& data = Data();
    if (data.isCompleted || data.currentStageIndex >= data.levelsByStages.size()) return;
    data.currentLevelProgress = 0;
    ++data.currentLevelGlobalIndex;
    const uint32_t count = data.levelsByStages[data.currentStageIndex];
    if (data.currentLevelLocalIndex + 1 >= count) {
        MapSimpleAnalytics::StageFinish(_event, data.currentStageIndex, timeSec);
        if (data.currentStageIndex + 1 >= data.levelsByStages.size()) {
            // The last medal's step is stored with the completion, so a kill before the screen plays it loses
            // nothing; stage and level stay on the last level.
            data.isCompleted = true;
            data.hasUnwatchedStep = true;
            Save();
            FillUnwatchedParams();
            ClaimUnwatched();
            _currentLevelIndexGlobalBeforeSync = data.currentLevelGlobalIndex;
            OnLevelCompleted.Raise();
            Complete.Raise();
            return;
        }
        data.currentLevelLocalIndex = 0;
        ++data.currentStageIndex;
    } else {
        ++data.currentLevelLocalIndex;
    }
    data.hasUnwatchedStep = true;
    Save();
    // Filling comes before claiming, because ClaimUnwatched works on the lists and the medal
    // selected here.
    FillUnwatchedParams();
    ClaimUnwatched();
    // What was just claimed is not claimed again by a later balance of this run.
    _currentLevelIndexGlobalBeforeSync = data.currentLevelGlobalIndex;
    OnLevelCompleted.Raise();
}

void MapSimpleEventProgressController::LevelProgressChanged(float value) {
    const float clamped = std::clamp(value, 0.0f, 1.0f);
    MapSimpleEventProgressData& data = Data();
    // No difference other than zero is below the smallest positive float, so only an unchanged
    // value skips the save.
    if (std::abs(clamped - data.currentLevelProgress) < std::numeric_limits<float>::denorm_min()) return;
    data.currentLevelProgress = clamped;
    Save();
}

void MapSimpleEventProgressController::ClearCurrentLevelProgress() {
    Data().currentLevelProgress = 0;
    Save();
}

std::optional<events::EventPlayRequest> MapSimpleEventProgressController::GetPlayRequest() const {
    const MapSimpleEventProgressData& data = Data();
    if (!_balance || data.currentStageIndex >= _balance->stages.size()) return std::nullopt;
    const std::vector<MapSimpleEventBalanceLevel>& levels = _balance->stages[data.currentStageIndex].levels;
    if (data.currentLevelLocalIndex >= levels.size()) return std::nullopt;
    const MapSimpleEventBalanceLevel& level = levels[data.currentLevelLocalIndex];
    events::EventPlayRequest request;
    request.levelMode = _balance->meta.LevelMode();
    // The global index counts wins, so the level to play is one further: after three wins this is
    // 4.
    request.levelNum = data.currentLevelGlobalIndex + 1;
    request.levelId = level.levelId;
    request.difficulty = level.difficulty;
    request.progress = data.currentLevelProgress;
    return request;
}

void MapSimpleEventProgressController::ClearUnwatched() {
    _unwatchedRewards.clear();
    _isUnwatchedStageChange = false;
    _isUnwatchedReward = false;
    _isUnwatchedAward = false;
    _unwatchedAward.reset();
}

void MapSimpleEventProgressController::FillUnwatchedParams() {
    const MapSimpleEventProgressData& data = Data();
    if (!data.hasUnwatchedStep) return;
    ClearUnwatched();
    // A completed map stays on its last level: its last step opens no new stage, even when that stage has one level.
    _isUnwatchedStageChange = !data.isCompleted && data.currentLevelLocalIndex == 0;
    if (!_balance) return;
    const uint32_t required = data.currentLevelGlobalIndex;
    // The index has already moved past the won level, so it matches the one-based reward levels
    // directly: the third win looks for level 3.
    for (const MapSimpleEventBalanceReward& reward : _balance->rewards) {
        if (reward.level == required) _unwatchedRewards.push_back(reward);
    }
    _isUnwatchedReward = !_unwatchedRewards.empty();
    const auto award = std::ranges::find(_balance->awards, required, &MapSimpleEventBalanceAward::level);
    if (award != _balance->awards.end()) {
        _unwatchedAward = _event.EventAwardsController().SelectValue(award->awardValue);
    }
    _isUnwatchedAward = _unwatchedAward.has_value();
}

void MapSimpleEventProgressController::ClaimUnwatched() {
    if (!Data().hasUnwatchedStep) return;
    // A level won again after its progress was lost, or never written, pays only what the wallet never kept.
    _unwatchedHold.Replace(
        _event.Controller().Rewards(),
        events::CreditStepRewards(_event.Controller().Rewards(), _event.PaidLevels(), _event.MetaData().startDate,
                                  Data().currentLevelGlobalIndex, _unwatchedRewards));
    // Read from the list again, since the credit call above was given that list.
    _isUnwatchedReward = !_unwatchedRewards.empty();
    std::optional<uint32_t> claimed;
    // Passes no value, unlike ClaimMedalsMissed: FillUnwatchedParams has already handed the
    // medal's value to SelectValue.
    if (_unwatchedAward) claimed = _event.EventAwardsController().TryClaimAward();
    MapSimpleAnalytics::RewardsClaim(_event, claimed, _unwatchedRewards);
}

// The cleared flag is saved first; from then on FillUnwatchedParams returns early and no longer
// brings the step back.
void MapSimpleEventProgressController::ApplyWatchedStep() {
    Data().hasUnwatchedStep = false;
    Save();
    ClearUnwatched();
    _unwatchedHold.End(_event.Controller().Rewards());
}

void MapSimpleEventProgressController::Save() {
    _provider.Save();
}

void MapSimpleEventProgressController::FillSyncData(MapSimpleCurrentEventSyncData& target) const {
    const MapSimpleEventProgressData& data = Data();
    target.onboarding = _provider.Record().onboarding;
    target.isCompleted = data.isCompleted;
    target.currentLevelLocalIndex = data.currentLevelLocalIndex;
    target.currentStageIndex = data.currentStageIndex;
    target.currentLevelGlobalIndex = data.currentLevelGlobalIndex;
    target.currentLevelProgress = data.currentLevelProgress;
    target.hasUnwatchedStep = data.hasUnwatchedStep;
}

// Gives the place from before the last win. With stages of 3 and 5 levels, stage 1, local 0,
// global 3 goes back to stage 0, local 2, global 2. On the completed map only global moves, from 8
// to 7.
MapSimpleEventProgressController::Position MapSimpleEventProgressController::PositionBeforeStep() const {
    Position position = Current();
    if (position.global > 0) --position.global;
    // The last win left stage and level on the last level already: stepped back as well, they would name the level
    // before it while the global index names the last.
    if (IsComplete()) return position;
    if (position.local > 0) {
        --position.local;
    } else if (position.stage > 0) {
        --position.stage;
        const std::vector<uint32_t>& levels = LevelsByStages();
        const uint32_t count = position.stage < levels.size() ? levels[position.stage] : 0;
        position.local = count > 0 ? count - 1 : 0;
    }
    return position;
}

}  // namespace veltrix::map
