#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Event.h"
#include "engine/base/Math.h"
#include "liveops/preparation/PreparationRecords.h"

namespace veltrix::engine {
class Node;
}  // namespace veltrix::engine

namespace veltrix::preparation {

/// The states of a preparation event, as the screen follows them.
enum class PreparationScreenEventState : int32_t {
    New = 0,
    Wait = 1,
    Active = 2,
    Completed = 3,
    Finished = 4,
    FullyFinished = 5,
    DisappearedFromConfig = 6,
};

enum class PreparationScreenLevelsMode : int32_t { Default = 0, AnyLevel = 1, ScorePoints = 2, Currency = 3 };

/// One reward step of the player's segment balance: its progress range and the item ids it hides, shows and hides
/// at the end of its animation.
using PreparationScreenRewardStep = RewardInfo;

/// What the event screen reads of an event and does to it. The event type's controller implements it over its event,
/// its record and its segment balance; the screen sees nothing else of them.
class IPreparationScreenEvent {
public:
    virtual ~IPreparationScreenEvent() = default;

    virtual uint32_t EventId() const = 0;
    virtual PreparationScreenEventState State() const = 0;
    virtual PreparationScreenLevelsMode LevelsMode() const = 0;
    bool IsCurrencyMode() const { return LevelsMode() == PreparationScreenLevelsMode::Currency; }
    /// Unix seconds, of UTC when `FinishIsUtc` and of the local clock otherwise.
    virtual int64_t FinishTime() const = 0;
    virtual bool FinishIsUtc() const { return false; }

    virtual int32_t EventProgress() const = 0;
    /// −1 while nothing was shown yet.
    virtual int32_t LastAwardedEventProgress() const = 0;
    /// Stores the progress shown as awarded and saves the record.
    virtual void SetLastAwardedEventProgress(int32_t progress) = 0;
    virtual bool IsWin() const = 0;
    /// The finish popup was opened once.
    virtual bool NeedSkipFinishPopup() const = 0;
    virtual void SetNeedSkipFinishPopup() = 0;
    /// The balance shows several new steps as one animation.
    virtual bool IsParallelAnimation() const = 0;

    /// The segment balance, in step order.
    virtual const std::vector<uint32_t>& StartItemIds() const = 0;
    virtual const std::vector<PreparationScreenRewardStep>& RewardSteps() const = 0;
    virtual uint32_t CurrencyStartValue() const = 0;
    /// The event currency held in currency mode.
    virtual int32_t CurrentBalance() const = 0;

    /// The screen opened: the onboarding advances, the record marks the screen seen and the widget's badge gone.
    virtual void OnEventScreenOpened() = 0;
    /// Asks for the event's next level, started from the play button.
    virtual void RequestLevel(Node* playButton) = 0;

    /// Raised with the new state.
    virtual Event<PreparationScreenEventState>& StateChanged() = 0;
};

/// The module-wide marks that the event screen reads and sets; each setter saves.
class IPreparationScreenModuleData {
public:
    virtual ~IPreparationScreenModuleData() = default;
    virtual bool IsPlayButtonPressed() const = 0;
    virtual void SetPlayButtonPressed() = 0;
    virtual bool IsTutorialPopUpShown() const = 0;
    virtual void SetTutorialPopUpShown() = 0;
};

}  // namespace veltrix::preparation
