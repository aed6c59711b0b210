#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/render/Shader.h"
#include "engine/tween/Tween.h"
#include "liveops/preparation/screen/EventPreparationScreenHelper.h"
#include "liveops/preparation/screen/EventPreparationScreenSettings.h"

namespace veltrix::preparation {

class EventPreparationScreenController;
class EventPreparationScreenView;
class EventPreparationScreenStrategyBase;
class EventPreparationScreenStrategyCurrency;
class EventPreparationGiftBoxAnimation;

/// The replay of the progress made since the screen last showed it, for one opening. The strategy drives it:
/// `OnShow` while the screen is configured, `OnSubscribe` when it becomes active, `OnHide` when it hides.
class EventPreparationScreenAnimationBase : public Object {
public:
    EventPreparationScreenAnimationBase(EventPreparationScreenController& controller, EventPreparationScreenView& view,
                                        const EventPreparationScreenSettings& settings,
                                        EventPreparationScreenStrategyBase& strategy, int levelsProgress, bool isWin);
    ~EventPreparationScreenAnimationBase() override;

    virtual void OnShow() = 0;
    virtual void OnSubscribe() = 0;
    virtual void OnHide() {}

protected:
    IPreparationScreenEvent& Ev() const { return *_settings->Event; }
    EventPreparationScreenView& View() const { return *_view; }
    void ConfigurePanel(bool needUpdateProgress);
    void LockControls();
    void UnlockControls();
    void StoreProgress();
    /// The step that holds the progress: its first value and its size.
    std::pair<int, int> StepRange(int progress) const;
    int LastAwarded() const;
    void OnLevelsPanelItemClick(class EventPreparationStepItem* item);

    EventPreparationScreenController* _controller;
    Ref<EventPreparationScreenView> _view;
    const EventPreparationScreenSettings* _settings;
    EventPreparationScreenStrategyBase* _strategy;
    std::vector<EventPreparationStepData> _levelsPanelData;
    int _levelsPanelIndex = 0;
};

/// A finished event: the panel hides and the finish popup may open.
class EventPreparationScreenAnimationCompleted final : public EventPreparationScreenAnimationBase {
public:
    EventPreparationScreenAnimationCompleted(EventPreparationScreenController& controller,
                                             EventPreparationScreenView& view,
                                             const EventPreparationScreenSettings& settings,
                                             EventPreparationScreenStrategyBase& strategy);
    void OnShow() override;
    void OnSubscribe() override;
};

/// Nothing new: the current step fills to where it stands and pops its gift.
class EventPreparationScreenAnimationNoNewItems : public EventPreparationScreenAnimationBase {
public:
    EventPreparationScreenAnimationNoNewItems(EventPreparationScreenController& controller,
                                              EventPreparationScreenView& view,
                                              const EventPreparationScreenSettings& settings,
                                              EventPreparationScreenStrategyBase& strategy);
    void OnShow() override;
    void OnSubscribe() override;

protected:
    virtual void OnStartAnimationCompleted();
};

/// Currency mode without a new step: the bought progress flies from the wallet into the current step.
class EventPreparationScreenAnimationNoNewItemsCurrency final : public EventPreparationScreenAnimationBase {
public:
    EventPreparationScreenAnimationNoNewItemsCurrency(EventPreparationScreenController& controller,
                                                      EventPreparationScreenView& view,
                                                      const EventPreparationScreenSettings& settings,
                                                      EventPreparationScreenStrategyCurrency& strategy);
    void OnShow() override;
    void OnSubscribe() override;

private:
    void OnStartAnimationCompleted();
    void OnSliderDone();

    EventPreparationScreenStrategyCurrency* _currency;
};

/// New steps: each gift bursts over the field and its items appear, one after another or all at once.
class EventPreparationScreenAnimationMultipleItems : public EventPreparationScreenAnimationBase {
public:
    static constexpr std::string_view kTag = "[animation_multiple_new_Items]";

    EventPreparationScreenAnimationMultipleItems(EventPreparationScreenController& controller,
                                                 EventPreparationScreenView& view,
                                                 const EventPreparationScreenSettings& settings,
                                                 EventPreparationScreenStrategyBase& strategy,
                                                 std::vector<EventPreparationAwardedLevelInfo> awarded);
    ~EventPreparationScreenAnimationMultipleItems() override;

    void OnShow() override;
    void OnHide() override;

    /// The net changes of all new steps: what shows and what hides.
    struct PreparedItems {
        std::vector<uint32_t> show;
        std::vector<uint32_t> hide;
        std::vector<uint32_t> finalHide;
    };
    static PreparedItems PrepareItems(const std::vector<EventPreparationAwardedLevelInfo>& awarded);
    const Sequence& Animation() const { return _animation; }

protected:
    bool InitGiftBox();
    /// Paints on the workers the box's pictures at the sizes of its flight, the burst's glow, and the new items at the
    /// size at which their effects read their silhouettes, so that the frames of the gifts wait for none of them. The
    /// screen is laid out by then, and the first gift is a delay away.
    void PaintAheadOfTheGifts();
    void AppendGiftAnimation(Sequence& sequence);
    virtual void AppendItemsAnimation(const std::vector<uint32_t>& hideItemIds,
                                      const std::vector<uint32_t>& showItemIds,
                                      const std::vector<uint32_t>& finalHideItemIds, Sequence& sequence);
    void AppendScrollOrHideAnimation(int levelIndex, bool isLastAward, Sequence& sequence);
    void AppendScrollAnimation(int levelIndex, bool isLastAward, bool isWin, Sequence& sequence);
    void AppendSequenceOfGiftAnimations(Sequence& sequence);
    void AppendParallelGiftAnimations(Sequence& sequence);
    virtual void OnAnimationComplete();
    /// Starts the replay's sequence of new steps, stores the progress and opens the finish popup at its end.
    void PlayGifts(bool parallel);
    void OnGiftsPlayed();
    void CountCurrentStep(Action then);

    std::vector<EventPreparationAwardedLevelInfo> _awardedLevelsInfoList;
    ShaderPtr _shader;
    Ref<EventPreparationGiftBoxAnimation> _giftBox;
    Sequence _animation;
    /// The replay has begun; it stores the progress as its gifts begin, or as it is hidden before.
    bool _isBegun = false;
    bool _isStored = false;
};

class EventPreparationScreenAnimationNewItems final : public EventPreparationScreenAnimationMultipleItems {
public:
    static constexpr std::string_view kTag = "[animation_new_Items]";
    using EventPreparationScreenAnimationMultipleItems::EventPreparationScreenAnimationMultipleItems;
    void OnShow() override;
    void OnSubscribe() override;

private:
    void OnStartAnimationCompleted();
};

class EventPreparationScreenAnimationNewItemsCurrency final : public EventPreparationScreenAnimationMultipleItems {
public:
    static constexpr std::string_view kTag = "[animation_new_Items]";
    EventPreparationScreenAnimationNewItemsCurrency(EventPreparationScreenController& controller,
                                                    EventPreparationScreenView& view,
                                                    const EventPreparationScreenSettings& settings,
                                                    EventPreparationScreenStrategyCurrency& strategy,
                                                    std::vector<EventPreparationAwardedLevelInfo> awarded);
    void OnShow() override;
    void OnSubscribe() override;

private:
    void OnStartAnimationCompleted();
    void OnSpent(bool parallel);
    void OnAnimationComplete() override;

    EventPreparationScreenStrategyCurrency* _currency;
};

}  // namespace veltrix::preparation
