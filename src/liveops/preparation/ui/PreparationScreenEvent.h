#pragma once

#include <vector>

#include "liveops/preparation/PreparationEvent.h"
#include "liveops/preparation/screen/IPreparationScreenEvent.h"

namespace veltrix::preparation {

/// One live event as the event screen sees it: its state, record and segment balance, read through at each call so
/// that the screen follows the event while it is open.
class PreparationScreenEvent final : public Object, public IPreparationScreenEvent {
public:
    explicit PreparationScreenEvent(PreparationEvent& event);
    ~PreparationScreenEvent() override;

    uint32_t EventId() const override { return _event->EventId(); }
    PreparationScreenEventState State() const override;
    PreparationScreenLevelsMode LevelsMode() const override;
    int64_t FinishTime() const override { return _event->EventData().Fields().finishTime; }
    bool FinishIsUtc() const override { return _event->DatesClock().IsUtc(); }

    int32_t EventProgress() const override { return _event->EventProgress(); }
    int32_t LastAwardedEventProgress() const override { return _event->EventData().GetLastAwardedEventProgress(); }
    void SetLastAwardedEventProgress(int32_t progress) override;
    bool IsWin() const override { return _event->EventData().IsWin(); }
    bool NeedSkipFinishPopup() const override { return _event->EventData().Fields().needSkipFinishPopup; }
    void SetNeedSkipFinishPopup() override;
    bool IsParallelAnimation() const override;

    const std::vector<uint32_t>& StartItemIds() const override { return _startItemIds; }
    const std::vector<PreparationScreenRewardStep>& RewardSteps() const override { return _steps; }
    uint32_t CurrencyStartValue() const override;
    int32_t CurrentBalance() const override { return static_cast<int32_t>(_event->Currency().CurrentBalance()); }

    void OnEventScreenOpened() override;
    void RequestLevel(Node* playButton) override;

    Event<PreparationScreenEventState>& StateChanged() override { return _stateChanged; }

private:
    void OnStateChanged(PreparationEventState state);

    Ref<PreparationEvent> _event;
    // The balance stays as it is while the screen is open: a new one drops the screen with the event's packages.
    std::vector<uint32_t> _startItemIds;
    std::vector<PreparationScreenRewardStep> _steps;
    Event<PreparationScreenEventState> _stateChanged;
};

/// The module record's marks of the tutorial popup and of the first press of Play.
class PreparationScreenModuleData final : public IPreparationScreenModuleData {
public:
    explicit PreparationScreenModuleData(EventsDataController& module) : _module(module) {}

    bool IsPlayButtonPressed() const override { return _module.IsPlayButtonPressed(); }
    void SetPlayButtonPressed() override;
    bool IsTutorialPopUpShown() const override { return _module.IsTutorialPopUpShown(); }
    void SetTutorialPopUpShown() override;

private:
    EventsDataController& _module;
};

}  // namespace veltrix::preparation
