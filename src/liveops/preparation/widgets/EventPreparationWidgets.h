#pragma once

#include <memory>

#include "engine/base/Format.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Ui.h"
#include "liveops/events_ui/common/CommonEventsThemed.h"
#include "liveops/preparation/PreparationEvent.h"
#include "ui/widgets/framework/QuilBaseWidgetController.h"
#include "ui/widgets/promo/QuilPromoWidgetContentData.h"
#include "ui/widgets/promo/QuilPromoWidgetLockedStateContent.h"

namespace veltrix::preparation {

/// The small bar of both holiday widgets: a fill from the left edge to points ÷ target of the track.
class EventPreparationWidgetProgressBar final : public Component {
public:
    static ui::Element Template(float height = 12);

    /// A target of 0 has nothing to fill, so the bar stays empty.
    static float Ratio(int32_t points, int32_t target);

    void Configure(int32_t points, int32_t target);
    /// Grows the fill from where it is to points ÷ the stored target.
    Sequence GetProgressSequence(int32_t points, float duration);

    float FillRatio() const;
    int32_t Target() const { return _target; }
    CanvasGroup* Group() const { return _group; }

    Ref<CanvasGroup> _group;
    Ref<Node> _fill;

private:
    void SetRatio(float ratio);

    int32_t _target = 0;
};

/// Turns its node about the depth axis without end while it is enabled, and holds still while it is not.
class EventPreparationRotatingObject final : public Component {
public:
    float _degreePerSecond = 20;

    bool IsRotating() const { return _rotation && _rotation.IsPlaying(); }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    Tween _rotation;
};

/// The event's own text for the key, with the game's behind it when `generalFallback` is set; unshaped, and empty when
/// none has it.
std::string PreparationEventText(std::string_view key, uint32_t eventId, bool generalFallback = true);

/// The text's digits as the language writes them: Eastern Arabic in Arabic with the game's Hindu-digits setting on,
/// as they stand otherwise. Rich-text tags keep theirs. A label's own shaping never changes digits, so a count meant
/// for a label goes through this first.
std::string PreparationDigits(std::string text);

/// What the holiday widgets read and mark of their event.
class IPreparationWidgetEvent {
public:
    virtual ~IPreparationWidgetEvent() = default;

    virtual uint32_t EventId() const = 0;
    /// Gone from the module, or ended by its time.
    virtual bool IsTerminated() = 0;
    virtual LevelsMode GetLevelsMode() = 0;
    virtual EventPreparationWinScreenWidgetState WidgetState() = 0;
    virtual std::vector<RewardInfo> Steps() = 0;
    virtual int32_t EventProgress() = 0;
    virtual uint32_t Stage() = 0;
    virtual bool IsWin() = 0;
    /// Of `EventFlags`.
    virtual bool HasFlag(uint64_t flag) = 0;
    virtual void SetFlag(uint64_t flag) = 0;
    virtual bool NeedWidgetAnimation() = 0;
    virtual void SetNeedWidgetAnimation(bool value) = 0;
    virtual int32_t LastAwardedOnWidget() = 0;
    virtual void SetLastAwardedOnWidget(int32_t progress) = 0;
    virtual void Save() = 0;
    virtual engine::Event<PreparationEventState>& StateChanged() = 0;
    /// "lo_widget" of the game screen's points widget.
    virtual void SendDynamicProgressShown() {}
    /// The event's texts and colours of its Resources package, registered; false when they cannot be.
    virtual bool TryAddSettings() { return true; }
    /// The event currency's picture, or null.
    virtual SpritePtr WidgetIcon() { return nullptr; }
    /// As `PreparationEventText`.
    virtual std::string Text(std::string_view key, bool generalFallback) {
        return PreparationEventText(key, EventId(), generalFallback);
    }
};

/// A live event as its widgets see it.
class PreparationWidgetEvent final : public IPreparationWidgetEvent {
public:
    explicit PreparationWidgetEvent(PreparationEvent& event) : _event(event), _eventId(event.EventId()) {}

    uint32_t EventId() const override { return _eventId; }
    bool IsTerminated() override { return !_event || _event->IsRemoved() || _event->IsFinishedByTime(); }
    LevelsMode GetLevelsMode() override { return _event ? _event->EventData().GetLevelsMode() : LevelsMode::Default; }
    EventPreparationWinScreenWidgetState WidgetState() override {
        return _event ? _event->GetWidgetState() : EventPreparationWinScreenWidgetState::Completed;
    }
    std::vector<RewardInfo> Steps() override;
    int32_t EventProgress() override { return _event ? _event->EventProgress() : 0; }
    uint32_t Stage() override { return _event ? _event->Stage() : 0; }
    bool IsWin() override { return _event && _event->EventData().IsWin(); }
    bool HasFlag(uint64_t flag) override { return _event && _event->EventData().HasFlag(flag); }
    void SetFlag(uint64_t flag) override {
        if (_event) _event->EventData().SetFlag(flag);
    }
    bool NeedWidgetAnimation() override { return _event && _event->EventData().NeedWidgetAnimation(); }
    void SetNeedWidgetAnimation(bool value) override {
        if (_event) _event->EventData().SetNeedWidgetAnimation(value);
    }
    int32_t LastAwardedOnWidget() override {
        return _event ? _event->EventData().Fields().lastAwardedOnWidgetEventProgress : -1;
    }
    void SetLastAwardedOnWidget(int32_t progress) override {
        if (_event) _event->EventData().Fields().lastAwardedOnWidgetEventProgress = progress;
    }
    void Save() override {
        if (_event) _event->EventData().Save();
    }
    engine::Event<PreparationEventState>& StateChanged() override { return _event ? _event->StateChanged : _gone; }
    void SendDynamicProgressShown() override;
    bool TryAddSettings() override;
    SpritePtr WidgetIcon() override;

private:
    Ref<PreparationEvent> _event;
    uint32_t _eventId;
    engine::Event<PreparationEventState> _gone;
};

/// What the widget kit hands the holiday widget's content: the event and, from the base widget, its button.
struct EventPreparationWidgetContentData final : widgets::QuilAbstractWidgetContentData {
    EventPreparationWidgetContentData(widgets::QuilWidgetId id, std::shared_ptr<IPreparationWidgetEvent> event)
        : QuilAbstractWidgetContentData(id), Ev(std::move(event)) {}

    static widgets::QuilWidgetId ToWidgetId(const core::QuilId& id) { return {id.systemId, id.subsystemId, id.itemId}; }

    std::shared_ptr<IPreparationWidgetEvent> Ev;
    Ref<Node> ButtonRect;
    Ref<CanvasGroup> ButtonGroup;
    Ref<Node> ButtonBadge;
    Ref<Node> AnimationTarget;
    /// Only for a locked or unlocking widget.
    std::shared_ptr<widgets::QuilPromoWidgetContentData> PromoData;
};

/// The progress inside the reward step that a won level moved, before and after it.
struct EventPreparationWidgetProgress {
    int32_t itemProgress = 0;
    int32_t itemProgressNext = 0;
    int32_t itemTarget = 0;
    int32_t itemTargetNext = 0;
    int32_t itemsCount = 0;
    bool isNewAwards = false;
    /// Every step is done: the showing ends on the completed look rather than on a next step.
    bool won = false;

    /// The step of progress p: the first that ends at p or later, else the last; null without steps.
    static const RewardInfo* StepFor(const std::vector<RewardInfo>& steps, int32_t progress);
    static int32_t Size(const RewardInfo& step) { return step.eventProgressTo - step.eventProgressFrom + 1; }
    /// At rest, with nothing to animate.
    static EventPreparationWidgetProgress AtRest(const std::vector<RewardInfo>& steps, int32_t progress, bool won);
    /// What the last level added since `lastAwarded`.
    static EventPreparationWidgetProgress ForAnimation(const std::vector<RewardInfo>& steps, int32_t progress,
                                                       int32_t lastAwarded, bool won);
};

/// The holiday widget of the win screen: the current step's bar, filled by what the level added, and a gift that
/// flies into the button when a step completes; a completed look once the event is won.
class EventPreparationWidgetContent final : public widgets::QuilAbstractWidgetContent {
public:
    static constexpr std::string_view _Tag = "[EventPreparationWidgetContent]";
    static constexpr float kHeight = 66;

    static ui::Element Template();

    float GetContentHeight() const override;
    bool OnInit(widgets::WidgetContentDataPtr data) override;
    void ShowLogic() override;
    void HideLogic() override { Stop(); }
    void OnUnload() override { Stop(); }
    void LaunchAnimation(Action onComplete) override;

    const EventPreparationWidgetProgress& Progress() const { return _progress; }
    EventPreparationWidgetProgressBar* Bar() const { return _bar; }
    /// The gift in flight on a completed step, while it flies.
    Node* GiftClone() const { return _clone; }
    /// The widget's own look: its gift, heading and bar.
    Node* ActiveState() const { return _active; }
    /// The kit's locked view while the widget is locked or unlocking.
    widgets::QuilPromoWidgetLockedStateContent* LockedContent() const { return _locked; }
    bool IsCompletedShown() const { return _completed && _completed->IsActiveSelf(); }
    std::string CompletedText() const;
    std::string ProgressText() const;
    std::string HeadingText() const;

private:
    ui::Element Compose();
    void UpdateState();
    void ShowProgressText(int32_t points, int32_t target);
    void ShowItemsText(int32_t count, int32_t target);
    /// The event's text with its numbers; an empty label for a missing or malformed one.
    void ShowEventText(Label* label, std::string_view key, bool generalFallback, std::vector<FormatArg> arguments);
    /// Points events count their points in the title and their steps beside the bar; the others the other way round.
    Label* ProgressLabel() const { return _levelsMode == LevelsMode::ScorePoints ? _title.Get() : _text.Get(); }
    Label* HeadingLabel() const { return _levelsMode == LevelsMode::ScorePoints ? _text.Get() : _title.Get(); }
    void ShowCompleted();
    void ShowProgress();
    void LaunchLockedAnimation();
    void LaunchActiveAnimation(IPreparationWidgetEvent& event);
    /// Puts every part where the animation leaves it, also when it is killed midway.
    void FinishActiveAnimation();
    void OnLockedHeightChanged();
    void RestoreCard();
    void Stop();
    void Complete();
    void OnStateChanged(PreparationEventState state);

    std::shared_ptr<EventPreparationWidgetContentData> _data;
    LevelsMode _levelsMode = LevelsMode::Default;
    EventPreparationWinScreenWidgetState _state = EventPreparationWinScreenWidgetState::Active;
    EventPreparationWidgetProgress _progress;
    bool _isWidgetCompleted = false;
    bool _isSubscribed = false;
    bool _isTerminated = false;
    Sequence _sequence;
    Action _pendingAnimationComplete;

    Ref<Label> _title;
    Ref<Label> _text;
    Ref<Node> _giftBox;
    Ref<Node> _active;
    Ref<Node> _completed;
    Ref<Label> _completedLabel;
    Ref<events_ui::CommonEventsThemedColorList> _themedColors;
    Ref<Node> _checkbox;
    Ref<Node> _clone;
    Ref<EventPreparationWidgetProgressBar> _bar;
    Ref<widgets::QuilPromoWidgetLockedStateContent> _locked;
    float _animatedAdditionalHeight = 0;
    float _unlockExtraHeight = 0;
};

/// The base widget of the holiday event: it hands its button and the gift's target to the content first.
class EventPreparationBaseWidgetController final : public widgets::QuilBaseWidgetController {
public:
    static ui::Element Template();
    void Initialize(widgets::WidgetDataPtr data) override;
    Node* ButtonBadge() const { return _buttonBadge; }
    /// Where the gift flies on a completed step; the widget's button when none is set.
    Node* AnimationTarget() const { return _animationTarget; }
    void SetAnimationTarget(Node* target) { _animationTarget = target; }

private:
    Ref<Node> _buttonBadge;
    Ref<Node> _animationTarget;
};

/// The widget's builders for the event's packages.
void RegisterPreparationWidgetTemplates();

}  // namespace veltrix::preparation
