#include "liveops/preparation/widgets/EventPreparationWidgets.h"

#include <algorithm>

#include "engine/assets/BundleTemplate.h"
#include "engine/tween/Tweens.h"
#include "liveops/preparation/EventPreparationController.h"
#include "liveops/preparation/screen/Constants.h"
#include "liveops/preparation/widgets/PreparationWidgetAnalytics.h"
#include "localization/Localize.h"
#include "localization/Localized.h"
#include "themes/Palette.h"
#include "ui/kit/Kit.h"
#include "ui/widgets/promo/QuilPromoWidgetLockedStateContent.h"

namespace veltrix::preparation {
namespace {

using A = Constants::Animation;
using WidgetState = EventPreparationWinScreenWidgetState;

constexpr Color kTrack = Color::White().WithAlpha(0.22f);
constexpr Color kFill = Color::Hex(0xFFC83D);
constexpr float kGift = 48;

/// Shaped for the language, and following its changes.
void Show(Label* label, const char* key, int32_t a, int32_t b) {
    localization::ShowLocalized(label, key, a, b);
}

}  // namespace

// The bar.

ui::Element EventPreparationWidgetProgressBar::Template(float height) {
    return ui::View<EventPreparationWidgetProgressBar>([height](EventPreparationWidgetProgressBar& bar) {
               return ui::Pill(kTrack)
                   .Height(height)
                   .Clip()
                   .Add(ui::Pill(kFill).Inset().Into(bar._fill))
                   .Into(bar._group);
           })
        .Height(height);
}

float EventPreparationWidgetProgressBar::Ratio(int32_t points, int32_t target) {
    if (target <= 0) return 0;
    return std::clamp(static_cast<float>(points) / static_cast<float>(target), 0.f, 1.f);
}

void EventPreparationWidgetProgressBar::SetRatio(float ratio) {
    if (!_fill) return;
    _fill->SetAnchors({0, 0}, {ratio, 1});
    _fill->SetSizeDelta({0, 0});
}

float EventPreparationWidgetProgressBar::FillRatio() const {
    return _fill ? _fill->AnchorMax().x : 0;
}

void EventPreparationWidgetProgressBar::Configure(int32_t points, int32_t target) {
    _target = target;
    SetRatio(Ratio(points, target));
}

Sequence EventPreparationWidgetProgressBar::GetProgressSequence(int32_t points, float duration) {
    Sequence sequence = Sequence::Create(this);
    sequence.Append(tween::ToFloat(
                        this, [this] { return FillRatio(); }, [this](float ratio) { SetRatio(ratio); },
                        Ratio(points, _target), duration)
                        .SetEase(Ease::InOutSine, 0));
    sequence.SetEase(A::DefaultCurve());
    return sequence;
}

// The progress of the current step.

const RewardInfo* EventPreparationWidgetProgress::StepFor(const std::vector<RewardInfo>& steps, int32_t progress) {
    if (steps.empty()) return nullptr;
    const auto found =
        std::ranges::find_if(steps, [progress](const RewardInfo& s) { return s.eventProgressTo >= progress; });
    return found == steps.end() ? &steps.back() : &*found;
}

EventPreparationWidgetProgress EventPreparationWidgetProgress::AtRest(const std::vector<RewardInfo>& steps,
                                                                      int32_t progress, bool won) {
    EventPreparationWidgetProgress result;
    const RewardInfo* step = StepFor(steps, progress);
    if (!step) return result;
    result.itemTarget = Size(*step);
    if (won) {
        result.itemProgress = result.itemProgressNext = result.itemTarget;
        result.itemsCount = static_cast<int32_t>(steps.size());
    } else {
        result.itemsCount = step->index;
        result.itemProgress = result.itemProgressNext = progress - step->eventProgressFrom;
    }
    return result;
}

EventPreparationWidgetProgress EventPreparationWidgetProgress::ForAnimation(const std::vector<RewardInfo>& steps,
                                                                            int32_t progress, int32_t lastAwarded,
                                                                            bool won) {
    EventPreparationWidgetProgress result;
    const RewardInfo* step = StepFor(steps, progress - 1);
    if (!step) return result;
    const int32_t from = step->eventProgressFrom;
    result.itemProgress = std::max(lastAwarded, from) - from;
    result.itemTarget = Size(*step);
    result.itemsCount = step->index;
    if (won) {
        result.isNewAwards = true;
        result.itemProgressNext = result.itemTarget;
    } else {
        result.itemProgressNext = progress - from;
        result.isNewAwards = progress == step->eventProgressTo + 1;
        if (result.isNewAwards) {
            const RewardInfo* next = StepFor(steps, step->eventProgressTo + 1);
            result.itemTargetNext = next ? Size(*next) : 0;
        }
    }
    return result;
}

// The event.

std::vector<RewardInfo> PreparationWidgetEvent::Steps() {
    const SegmentBalance* segment = _event ? _event->GetSegmentBalance() : nullptr;
    return segment ? segment->rewardsInfo : std::vector<RewardInfo>();
}

void PreparationWidgetEvent::SendDynamicProgressShown() {
    if (_event) PreparationWidgetAnalytics::WidgetShow(*_event, PreparationWidgetType::dynamic_progress, 0, -1, false);
}

// The content.

ui::Element EventPreparationWidgetContent::Template() {
    return ui::View<EventPreparationWidgetContent>(&EventPreparationWidgetContent::Compose);
}

ui::Element EventPreparationWidgetContent::Compose() {
    const ui::TextOptions title{
        .size = 15, .weight = FontWeight::Bold, .color = Color::White(), .align = TextAlignment::Left, .wrap = false};
    const ui::TextOptions text{.size = 14, .weight = FontWeight::Bold, .color = Color::White()};
    return ui::Box(
               ui::Row(
                   {.spacing = 12, .padding = {16, 0}},
                   ui::Picture(kit::art::kGift).Size(kGift).NeverMirrored().Into(_giftBox),
                   ui::Column({.spacing = 6}, ui::Text("", title).Into(_title),
                              ui::Row({.spacing = 8}, EventPreparationWidgetProgressBar::Template().Flex().Into(_bar),
                                      ui::Text("", text).HugWidth().Into(_text)))
                       .Flex())
                   .Into(_active),
               ui::Row({.spacing = 10, .padding = {16, 0}},
                       ui::Circle(kGift, palette::kGreen).Add(ui::Icon("check", 32, Color::White()).NeverMirrored()),
                       ui::Text(ui::Localized("um_holiday_widget_completed"), title).Flex())
                   .Hidden()
                   .Into(_completed))
        .Height(kHeight);
}

bool EventPreparationWidgetContent::OnInit(widgets::WidgetContentDataPtr data) {
    _data = std::dynamic_pointer_cast<EventPreparationWidgetContentData>(data);
    IPreparationWidgetEvent* event = _data ? _data->Ev.get() : nullptr;
    if (!event || event->IsTerminated()) {
        _hasAnimation = _isNeedFocusForAnimation = false;
        return false;
    }
    _levelsMode = event->GetLevelsMode();
    UpdateState();
    _isInitialized = true;
    return true;
}

void EventPreparationWidgetContent::UpdateState() {
    IPreparationWidgetEvent& event = *_data->Ev;
    _state = event.WidgetState();
    if (_data->ButtonGroup) _data->ButtonGroup->SetAlpha(1);
    const bool active = _state == WidgetState::Active || _state == WidgetState::Completed;
    if (_active) _active->SetActive(active);
    if (_data->ButtonRect) _data->ButtonRect->SetActive(_state == WidgetState::Active && !event.IsWin());
    _hasAnimation = _isNeedFocusForAnimation = active && event.NeedWidgetAnimation();
    const bool locked = _state == WidgetState::Locked || _state == WidgetState::Unlocking;
    if (locked && _data->PromoData && !_locked) {
        // The kit's locked view, over the widget until the launch lets the event through.
        _locked = ui::Build<widgets::QuilPromoWidgetLockedStateContent>(
            GetNode(), widgets::QuilPromoWidgetLockedStateContent::Template());
        _locked->widgetController = widgetController;
        // Its height is this content's: a title that wraps must grow the card, not run into the count below it.
        _data->PromoData->contentHeightUpdate = {this, &EventPreparationWidgetContent::OnLockedHeightChanged};
        _locked->OnInit(_data->PromoData);
        _hasAnimation = _isNeedFocusForAnimation = true;
    }
}

void EventPreparationWidgetContent::ShowProgressText(int32_t points, int32_t target) {
    const char* key = _levelsMode == LevelsMode::ScorePoints ? "um_holiday_widget_subtitle_score_points"
                      : _levelsMode == LevelsMode::Currency  ? "um_holiday_widget_currency_description"
                                                             : "um_holiday_widget_description";
    Show(_text, key, points, target);
}

std::string EventPreparationWidgetContent::ProgressText() const {
    return _text ? _text->Text() : std::string();
}

void EventPreparationWidgetContent::ShowLogic() {
    IPreparationWidgetEvent* event = _data ? _data->Ev.get() : nullptr;
    if (!event) return;
    if (event->IsTerminated()) {
        HideLogic();
        return;
    }
    IPreparationWidgetEvent& record = *event;
    record.SetFlag(EventFlags::IsWidgetShown);
    if (!_isSubscribed) {
        _isSubscribed = true;
        event->StateChanged().Subscribe({this, &EventPreparationWidgetContent::OnStateChanged});
    }
    if (_locked) {
        // The locked view shows the launch's progress; the step's bar waits for the unlock.
        record.Save();
        return;
    }
    ShowProgress();
}

void EventPreparationWidgetContent::ShowProgress() {
    IPreparationWidgetEvent* event = _data ? _data->Ev.get() : nullptr;
    if (!event) return;
    IPreparationWidgetEvent& record = *event;
    const std::vector<RewardInfo> steps = event->Steps();
    const int32_t progress = event->EventProgress();
    if (record.NeedWidgetAnimation()) {
        record.SetNeedWidgetAnimation(false);
        _progress =
            EventPreparationWidgetProgress::ForAnimation(steps, progress, record.LastAwardedOnWidget(), record.IsWin());
        record.SetLastAwardedOnWidget(progress);
        _isWidgetCompleted = false;
        _hasAnimation = true;
    } else {
        _progress = EventPreparationWidgetProgress::AtRest(steps, progress, record.IsWin());
        _isWidgetCompleted = record.HasFlag(EventFlags::IsWidgetCompleted);
        // A won event whose final look never played plays it at once.
        if (record.IsWin() && !_isWidgetCompleted) {
            _progress.isNewAwards = _hasAnimation = true;
            LaunchAnimation({});
        }
    }
    if (_progress.isNewAwards) record.SetFlag(EventFlags::NeedBadgeOnWidget);
    record.Save();

    if (_isWidgetCompleted) {
        _hasAnimation = _isNeedFocusForAnimation = false;
        ShowCompleted();
    } else {
        if (_completed) _completed->SetActive(false);
        if (_active) _active->SetActive(true);
        const auto count = static_cast<int32_t>(steps.size());
        if (_levelsMode == LevelsMode::Currency) {
            Show(_title, "um_holiday_widget_currency_title", static_cast<int32_t>(event->Stage()), count);
        } else if (_levelsMode == LevelsMode::ScorePoints) {
            Show(_title, "um_holiday_widget_description_score_points", _progress.itemsCount, count);
        } else {
            localization::ShowLocalized(_title, "um_holiday_widget_subtitle");
        }
        if (_bar) _bar->Configure(_progress.itemProgress, _progress.itemTarget);
        ShowProgressText(_progress.itemProgress, _progress.itemTarget);
    }
}

void EventPreparationWidgetContent::OnStateChanged(PreparationEventState state) {
    if (state != PreparationEventState::FullyFinished && state != PreparationEventState::DisappearedFromConfig) return;
    HideLogic();
}

void EventPreparationWidgetContent::ShowCompleted() {
    if (_active) _active->SetActive(false);
    if (_completed) _completed->SetActive(true);
}

void EventPreparationWidgetContent::Stop() {
    if (_isSubscribed) {
        if (_data && _data->Ev) _data->Ev->StateChanged().UnsubscribeAll(this);
        _isSubscribed = false;
    }
    // A killed animation still ends what it promised, once.
    if (_sequence) _sequence.Kill(true);
    Complete();
}

void EventPreparationWidgetContent::Complete() {
    const Action done = std::exchange(_pendingAnimationComplete, Action());
    done();
}

void EventPreparationWidgetContent::LaunchAnimation(Action onComplete) {
    IPreparationWidgetEvent* event = _data ? _data->Ev.get() : nullptr;
    if (!event || !_hasAnimation || _isWidgetCompleted) {
        onComplete();
        return;
    }
    _hasAnimation = false;
    if (_sequence) _sequence.Kill(true);
    Complete();
    _pendingAnimationComplete = std::move(onComplete);
    if (_locked && _data->PromoData) {
        LaunchLockedAnimation();
        return;
    }

    const EventPreparationWidgetProgress progress = _progress;
    const bool won = event->IsWin();
    Sequence sequence = Sequence::Create(this);
    if (_bar)
        sequence.Append(_bar->GetProgressSequence(progress.itemProgressNext, A::WidgetProgressBarFillingDuration));
    sequence.Join(tween::Float(
        this, static_cast<float>(progress.itemProgress), static_cast<float>(progress.itemProgressNext),
        A::WidgetProgressBarFillingDuration,
        [this, target = progress.itemTarget](float value) { ShowProgressText(static_cast<int32_t>(value), target); }));
    if (progress.isNewAwards) {
        Node* gift = _giftBox;
        Node* target = _data->AnimationTarget ? _data->AnimationTarget.Get() : _data->ButtonRect.Get();
        if (gift) {
            // A copy flies to the button while the widget's own gift waits to come back.
            Node* clone = ui::Picture(kit::art::kGift).Size(kGift).NeverMirrored().Build(gift->Parent());
            clone->SetPosition(gift->Position());
            gift->SetLocalScale({0, 0});
            const Vec2 end = target ? target->Position() : clone->Position() + Vec2{0, 80};
            const float at = A::WidgetProgressBarFillingDuration + A::WidgetGiftMovingDelay;
            sequence.Insert(at, tween::Move(clone, end, A::WidgetGiftMovingDuration).SetEase(A::DefaultCurve()));
            sequence.Insert(at, tween::Scale(clone, A::WidgetGiftEndScale, A::WidgetGiftMovingDuration));
            sequence.InsertCallback(at + A::WidgetGiftMovingDuration, {this, [clone] { Destroy(clone); }});
            if (target) {
                const float pulse = at + A::WidgetScaleButtonDelay;
                const Vec2 scale = target->LocalScale();
                sequence.Insert(pulse,
                                tween::Scale(target, scale * A::WidgetButtonScale, A::WidgetScaleButtonDuration));
                sequence.Insert(pulse + A::WidgetScaleButtonDuration,
                                tween::Scale(target, scale, A::WidgetScaleButtonDuration));
            }
        }
        if (won) {
            // Marked first, so that a kill before the end never plays the final look twice.
            event->SetFlag(EventFlags::IsWidgetCompleted);
            event->Save();
            sequence.InsertCallback(1.25f, {this, [this] { ShowCompleted(); }});
        } else {
            sequence.InsertCallback(1.45f, {this, [this, progress] {
                                                if (_bar) _bar->Configure(0, progress.itemTargetNext);
                                                ShowProgressText(0, progress.itemTargetNext);
                                            }});
            if (gift) sequence.Insert(1.45f, tween::Scale(gift, 1.f, 0.3f).SetEase(Ease::OutBack, 1.70158f));
        }
    }
    sequence.AppendCallback({this, [this, gift = Ref<Node>(_giftBox)] {
                                 if (gift) gift->SetLocalScale({1, 1});
                                 _sequence = nullptr;
                                 Complete();
                             }});
    _sequence = sequence;
}

void EventPreparationWidgetContent::LaunchLockedAnimation() {
    const widgets::QuilPromoWidgetLockedStateContentData& locked = _data->PromoData->lockedStateData;
    if (_state == WidgetState::Locked) {
        _sequence = _locked->AnimateSlider(locked, {this, [this] {
                                                        _sequence = nullptr;
                                                        Complete();
                                                    }});
        return;
    }
    // Unlocking: the slider fills and the locked view fades, then the widget shrinks to its own look.
    Sequence sequence = Sequence::Create(this);
    sequence.Append(_locked->AnimateChangeState(locked));
    sequence.AppendCallback({this, [this] {
                                 const float lockedHeight = _locked ? _locked->GetContentHeight() : kHeight;
                                 if (_locked) Destroy(_locked->GetNode());
                                 _locked = nullptr;
                                 _unlockExtraHeight = _animatedAdditionalHeight = std::max(0.f, lockedHeight - kHeight);
                                 _state = WidgetState::Active;
                                 ShowProgress();
                                 RestoreCard();
                             }});
    sequence.Append(tween::Float(this, 1, 0, A::WidgetStateChangeLayoutDuration, [this](float share) {
                        _animatedAdditionalHeight = _unlockExtraHeight * share;
                        if (_data->contentHeightUpdate) _data->contentHeightUpdate();
                    }).SetEase(A::DefaultCurve()));
    sequence.AppendCallback({this, [this] {
                                 _animatedAdditionalHeight = 0;
                                 if (_data->contentHeightUpdate) _data->contentHeightUpdate();
                                 _sequence = nullptr;
                                 Complete();
                             }});
    _sequence = sequence;
}

void EventPreparationWidgetContent::RestoreCard() {
    // The locked view took the card's backing and button for its own look; the widget's look has them back.
    widgets::QuilBaseWidgetController* widget = widgetController.Get();
    if (!widget) return;
    if (Node* backing = widget->Card() ? widget->Card()->Find("Backing") : nullptr) backing->SetActive(true);
    if (widgets::QuilWidgetButton* button = widget->Button()) {
        button->GetNode()->SetActive(true);
        button->UpdateText();
    }
}

void EventPreparationWidgetContent::OnLockedHeightChanged() {
    GetNode()->SetHeight(GetContentHeight());
    if (_data && _data->contentHeightUpdate) _data->contentHeightUpdate();
}

float EventPreparationWidgetContent::GetContentHeight() const {
    return _locked ? _locked->GetContentHeight() : kHeight + _animatedAdditionalHeight;
}

// The base widget.

ui::Element EventPreparationBaseWidgetController::Template() {
    return ui::View<EventPreparationBaseWidgetController>(
        [](EventPreparationBaseWidgetController& widget) { return widget.Compose(); });
}

void EventPreparationBaseWidgetController::Initialize(widgets::WidgetDataPtr data) {
    if (auto base = std::dynamic_pointer_cast<widgets::QuilBaseWidgetData>(data)) {
        if (auto content = std::dynamic_pointer_cast<EventPreparationWidgetContentData>(base->contentData.data)) {
            if (widgets::QuilWidgetButton* button = Button()) {
                content->ButtonRect = button->GetNode();
                content->ButtonGroup = button->GetNode()->GetOrAddComponent<CanvasGroup>();
                content->AnimationTarget = button->GetNode();
            }
        }
    }
    QuilBaseWidgetController::Initialize(std::move(data));
}

void RegisterPreparationWidgetTemplates() {
    if (BundleTemplate::HasBuilder("EventPreparationBaseWidgetController")) return;
    // Both names serve the base widget: packages use either.
    for (const char* name : {"EventPreparationBaseWidgetController", "EventPreparationBaseWidget"}) {
        BundleTemplate::RegisterBuilder(name, [](const BundleTemplate&, Node* parent) {
            return EventPreparationBaseWidgetController::Template().Build(parent);
        });
    }
    BundleTemplate::RegisterBuilder("EventPreparationWidgetContent", [](const BundleTemplate&, Node* parent) {
        return EventPreparationWidgetContent::Template().Build(parent);
    });
}

}  // namespace veltrix::preparation
