/*
 * Implements the screen's event interface over public fields that a caller fills in directly. The
 * getters return those fields and the setters write them in memory only, so nothing is saved.
 * State changes reach followers through ChangeState, and level requests go out through a callback.
 */
#pragma once

#include "engine/base/Callback.h"
#include "liveops/preparation/screen/IPreparationScreenEvent.h"

namespace veltrix::preparation {

/// An event held as plain values, for screens shown without a live event: the driver's samples and the tests.
class PreparationScreenEventRecord final : public IPreparationScreenEvent {
public:
    uint32_t eventId = 1;
    // Writing this field directly raises nothing; ChangeState is the way to change it under an
    // open screen.
    PreparationScreenEventState state = PreparationScreenEventState::Active;
    PreparationScreenLevelsMode levelsMode = PreparationScreenLevelsMode::Default;
    // FinishIsUtc is not overridden here, so this counts by the local clock.
    int64_t finishTime = 0;
    int32_t eventProgress = 0;
    // Starts at the value for nothing shown yet, so steps already reached by `eventProgress` can
    // count as new.
    int32_t lastAwardedEventProgress = -1;
    bool isWin = false;
    bool needSkipFinishPopup = false;
    bool isParallelAnimation = false;
    std::vector<uint32_t> startItemIds;
    std::vector<PreparationScreenRewardStep> rewardSteps;
    uint32_t currencyStartValue = 0;
    int32_t currentBalance = 0;
    // Counts the calls of OnEventScreenOpened, the only trace that an opening leaves in this
    // record.
    int screenOpenings = 0;
    /// Called for every level request; none ignores them.
    Callback<Node*> levelRequested;

    uint32_t EventId() const override { return eventId; }
    PreparationScreenEventState State() const override { return state; }
    PreparationScreenLevelsMode LevelsMode() const override { return levelsMode; }
    int64_t FinishTime() const override { return finishTime; }
    int32_t EventProgress() const override { return eventProgress; }
    int32_t LastAwardedEventProgress() const override { return lastAwardedEventProgress; }
    void SetLastAwardedEventProgress(int32_t progress) override { lastAwardedEventProgress = progress; }
    bool IsWin() const override { return isWin; }
    bool NeedSkipFinishPopup() const override { return needSkipFinishPopup; }
    // One way through the interface; only a write to the field clears it again.
    void SetNeedSkipFinishPopup() override { needSkipFinishPopup = true; }
    bool IsParallelAnimation() const override { return isParallelAnimation; }
    const std::vector<uint32_t>& StartItemIds() const override { return startItemIds; }
    const std::vector<PreparationScreenRewardStep>& RewardSteps() const override { return rewardSteps; }
    uint32_t CurrencyStartValue() const override { return currencyStartValue; }
    int32_t CurrentBalance() const override { return currentBalance; }
    void OnEventScreenOpened() override { ++screenOpenings; }
    void RequestLevel(Node* playButton) override { levelRequested(playButton); }
    Event<PreparationScreenEventState>& StateChanged() override { return _stateChanged; }

    /// Moves to the state and tells the followers.
    void ChangeState(PreparationScreenEventState newState) {
        // Stored before the event is raised, so a follower that calls State() from its handler
        // reads the new state.
        state = newState;
        _stateChanged.Raise(newState);
    }

private:
    Event<PreparationScreenEventState> _stateChanged;
};

}  // namespace veltrix::preparation
