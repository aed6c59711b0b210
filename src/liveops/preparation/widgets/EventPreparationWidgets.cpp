/*
 * Draws an event's reward progress on the win screen: a bar and texts for the current step, a
 * completed look, a locked look, and the animations between them. ShowProgress turns the event's
 * steps and progress into one EventPreparationWidgetProgress, which the labels, the bar and the
 * animations then read. LaunchAnimation keeps the running animation in _sequence and the caller's
 * callback in _pendingAnimationComplete, which Complete hands back once. The base widget lends its
 * button and badge to the content through the shared content data before it passes that data on.
 */
#include "liveops/preparation/widgets/EventPreparationWidgets.h"

#include <algorithm>

#include "engine/assets/BundleTemplate.h"
#include "engine/tween/Tweens.h"
#include "liveops/events/EventsController.h"
#include "liveops/preparation/EventPreparationController.h"
#include "liveops/preparation/popups/PreparationPopups.h"
#include "liveops/preparation/screen/Constants.h"
#include "liveops/preparation/screen/PreparationEventAnimationUtils.h"
#include "liveops/preparation/ui/PreparationScreens.h"
#include "liveops/preparation/widgets/PreparationWidgetAnalytics.h"
#include "localization/Localize.h"
#include "localization/Localized.h"
#include "localization/controller/LocalizationControllerBase.h"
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
constexpr float kBadge = 14;

/// Soft light that turns slowly behind the widget's gift.
ui::Element Rays() {
    constexpr float kSpan = kGift * 1.3f;
    ui::Element rays = ui::Box(ui::Circle(kGift, Color::White().WithAlpha(0.1f))).Size(kSpan).IgnoreInput();
    // Each pill runs through the centre and so shows as two opposite rays: six of them, turned by
    // 0, 30 and so on up to 150 degrees, look like twelve.
    for (int i = 0; i < 6; ++i) {
        rays.Add(ui::Pill(Color::White().WithAlpha(0.12f)).Size(kSpan, 4).Rotation(30.f * static_cast<float>(i)));
    }
    return rays.With<EventPreparationRotatingObject>();
}

/// The new gift's growth: an under-damped spring that settles over two seconds.
const Easing& GiftSpring() {
    // Built on the first call and shared by every later one. Its last argument is the two seconds
    // the curve lasts, and the tween that uses it in LaunchActiveAnimation runs for the same 2
    // seconds; change both together.
    static const Easing spring(PreparationEventAnimationUtils::CreateSpringCurve(381.47f, 20.17f, 120, 2));
    return spring;
}

}  // namespace

// The bar.

ui::Element EventPreparationWidgetProgressBar::Template(float height) {
    // The fill is inset in a clipped track, so its visible length is set by its anchors alone. The
    // track is bound to _group, which lets the animations fade the track and its fill as one.
    return ui::View<EventPreparationWidgetProgressBar>([height](EventPreparationWidgetProgressBar& bar) {
               return ui::Pill(kTrack)
                   .Height(height)
                   .Clip()
                   .Add(ui::Pill(kFill).Inset().Into(bar._fill))
                   .Into(bar._group);
           })
        .Height(height);
}

// Gives the filled share of the bar from 0 to 1: 3 of 12 is 0.25, and 15 of 12 is held at 1. A
// target of zero or less gives an empty bar instead of a division by zero.
float EventPreparationWidgetProgressBar::Ratio(int32_t points, int32_t target) {
    if (target <= 0) return 0;
    // Points past the target would draw the fill out beyond its track.
    return std::clamp(static_cast<float>(points) / static_cast<float>(target), 0.f, 1.f);
}

// Stretches the fill by anchors, not by width, so it keeps its share when the layout resizes the
// track: a ratio of 0.4 spans the first 40 percent. The size delta must be zero, or it would be
// added on top of the anchored span.
void EventPreparationWidgetProgressBar::SetRatio(float ratio) {
    if (!_fill) return;
    _fill->SetAnchors({0, 0}, {ratio, 1});
    _fill->SetSizeDelta({0, 0});
}

// Reads the ratio back from the node's right anchor rather than from a stored copy, so a tween
// that starts here begins at what is drawn now, even in the middle of an earlier fill.
float EventPreparationWidgetProgressBar::FillRatio() const {
    return _fill ? _fill->AnchorMax().x : 0;
}

void EventPreparationWidgetProgressBar::Configure(int32_t points, int32_t target) {
    // The target is kept because GetProgressSequence takes points alone and measures them against
    // it. Configure therefore has to run before a progress sequence is built.
    _target = target;
    SetRatio(Ratio(points, target));
}

Sequence EventPreparationWidgetProgressBar::GetProgressSequence(int32_t points, float duration) {
    // The end ratio is worked out now, from the target of the last Configure; a later Configure
    // does not move it. Two easings apply: the tween's own sine inside, and the default curve over
    // the whole sequence.
    Sequence sequence = Sequence::Create(this);
    sequence.Append(tween::ToFloat(
                        this, [this] { return FillRatio(); }, [this](float ratio) { SetRatio(ratio); },
                        Ratio(points, _target), duration)
                        .SetEase(Ease::InOutSine, 0));
    sequence.SetEase(A::DefaultCurve());
    return sequence;
}

// The rotating decoration.

void EventPreparationRotatingObject::OnEnable() {
    // The rotation is made once and then resumed, so a widget that is hidden and shown again goes
    // on from the angle it had instead of gaining a second tween that would double its speed.
    if (_rotation) {
        _rotation.Play();
        return;
    }
    // One second's turn at a time, each picking up where the last ended.
    _rotation = tween::Rotate(GetNode(), _degreePerSecond, 1)
                    .SetRelative()
                    .SetEase(Ease::Linear, 0)
                    .SetLoops(-1, LoopType::Incremental)
                    .SetLink(GetNode(), LinkBehaviour::PauseWhileDisabled);
}

void EventPreparationRotatingObject::OnDisable() {
    if (_rotation) _rotation.Pause();
}

void EventPreparationRotatingObject::OnDestroy() {
    // The rotation loops without end, so it never finishes by itself and has to be killed with its
    // owner.
    if (_rotation) _rotation.Kill();
}

// The progress of the current step.

const RewardInfo* EventPreparationWidgetProgress::StepFor(const std::vector<RewardInfo>& steps, int32_t progress) {
    // Finds the first step whose end is not below the progress, which relies on the steps being in
    // ascending order. With steps that end at 10 and 25, progress 10 gives the first, 11 the
    // second, and 30, past them all, still the last. The pointer leads into the caller's vector
    // and lives no longer than it does.
    if (steps.empty()) return nullptr;
    const auto found =
        std::ranges::find_if(steps, [progress](const RewardInfo& s) { return s.eventProgressTo >= progress; });
    return found == steps.end() ? &steps.back() : &*found;
}

EventPreparationWidgetProgress EventPreparationWidgetProgress::AtRest(const std::vector<RewardInfo>& steps,
                                                                      int32_t progress, bool won) {
    // The look with nothing to play: the current and next progress are equal, so a bar tween
    // between them would not move. With no steps the default-made result is returned as it is.
    EventPreparationWidgetProgress result;
    const RewardInfo* step = StepFor(steps, progress);
    if (!step) return result;
    result.itemTarget = Size(*step);
    result.won = won;
    // A won event shows its step full and counts all the steps. Otherwise the progress is made
    // relative to the step's start: a step from 10 at progress 14 shows 4.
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
    // Looks one point back so that the step just finished is found, not the one after it. With
    // steps that end at 10 and 25, progress 11 looks up 10 and gets the first step, whose bar can
    // then be seen to fill; AtRest at the same progress would give the second.
    const RewardInfo* step = StepFor(steps, progress - 1);
    if (!step) return result;
    const int32_t from = step->eventProgressFrom;
    // The bar starts at what the widget last showed, but never before this step. For a step from
    // 10, a last shown progress of 13 starts at 3, and one of 4, which belongs to an earlier step,
    // starts at 0.
    result.itemProgress = std::max(lastAwarded, from) - from;
    result.itemTarget = Size(*step);
    result.itemsCount = step->index;
    result.won = won;
    if (won) {
        result.isNewAwards = true;
        result.itemProgressNext = result.itemTarget;
    } else {
        result.itemProgressNext = progress - from;
        // A step is finished when the progress stands exactly one past its end: 11 for a step that
        // ends at 10. At 12 the lookup above already gives the next step, so no award is reported
        // for the first.
        result.isNewAwards = progress == step->eventProgressTo + 1;
        if (result.isNewAwards) {
            // The next step's size is what the emptied bar is set to once the gift has flown off.
            const RewardInfo* next = StepFor(steps, step->eventProgressTo + 1);
            result.itemTargetNext = next ? Size(*next) : 0;
        }
    }
    return result;
}

// The event.

std::vector<RewardInfo> PreparationWidgetEvent::Steps() {
    // Returns a copy, and an empty list when there is no event or no balance for its segment;
    // StepFor, AtRest and ForAnimation accept an empty list.
    const SegmentBalance* segment = _event ? _event->GetSegmentBalance() : nullptr;
    return segment ? segment->rewardsInfo : std::vector<RewardInfo>();
}

void PreparationWidgetEvent::SendDynamicProgressShown() {
    if (_event) PreparationWidgetAnalytics::WidgetShow(*_event, PreparationWidgetType::dynamic_progress, 0, -1, false);
}

bool PreparationWidgetEvent::TryAddSettings() {
    return _event && PreparationPopups::TryAddThemesAndLocalization(*_event);
}

SpritePtr PreparationWidgetEvent::WidgetIcon() {
    EventPreparationController* controller = EventPreparationController::Instance();
    return _event && controller ? controller->Screens().GetWidgetIcon(*_event) : nullptr;
}

// The content.

ui::Element EventPreparationWidgetContent::Template() {
    return ui::View<EventPreparationWidgetContent>(&EventPreparationWidgetContent::Compose);
}

ui::Element EventPreparationWidgetContent::Compose() {
    const ui::TextOptions title{
        .size = 15, .weight = FontWeight::Bold, .color = Color::White(), .align = TextAlignment::Left, .wrap = false};
    const ui::TextOptions text{.size = 14, .weight = FontWeight::Bold, .color = Color::White()};
    // Both looks are built together in one box and switched by SetActive, so the win animation can
    // fade from one to the other. The completed look starts hidden, and the labels stay empty
    // until OnInit and ShowProgress fill them.
    return ui::Box(
               ui::Row(
                   {.spacing = 12, .padding = {16, 0}},
                   ui::Box(Rays(), ui::Picture(kit::art::kGift).Size(kGift).NeverMirrored().Into(_giftBox)).Size(kGift),
                   ui::Column({.spacing = 6}, ui::Text("", title).Into(_title),
                              ui::Row({.spacing = 8}, EventPreparationWidgetProgressBar::Template().Flex().Into(_bar),
                                      ui::Text("", text).HugWidth().Into(_text)))
                       .Flex())
                   .Into(_active),
               ui::Row({.spacing = 10, .padding = {16, 0}},
                       ui::Circle(kGift, palette::kGreen)
                           .Add(ui::Icon("check", 32, Color::White()).NeverMirrored())
                           .Into(_checkbox),
                       ui::Text("", title).Flex().Into(_completedLabel))
                   .Hidden()
                   .Into(_completed))
        .Height(kHeight);
}

bool EventPreparationWidgetContent::OnInit(widgets::WidgetContentDataPtr data) {
    // Data of another type leaves a null here and is treated like a missing event: the method
    // returns false and no animation is announced.
    _data = std::dynamic_pointer_cast<EventPreparationWidgetContentData>(data);
    IPreparationWidgetEvent* event = _data ? _data->Ev.get() : nullptr;
    // A finished event's widget would stand empty on the win screen: the kit hides it as it does a missing event's.
    if (!event || event->IsTerminated()) {
        _hasAnimation = _isNeedFocusForAnimation = false;
        return false;
    }
    _levelsMode = event->GetLevelsMode();
    // The scene's own colours and its text for the completed look; a colour no theme names keeps the template's.
    std::vector<themes::ThemedColorData> colors;
    using Keys = Constants::Themes::Widget;
    // Collects just the parts that exist, since a null graphic in the list could not be coloured.
    // The completed label shares the text key with the title and the text.
    if (_bar && _bar->_fill) {
        if (auto* fill = _bar->_fill->GetComponent<Graphic>())
            colors.push_back({fill, std::string(Keys::ProgressFill)});
    }
    for (Label* label : {_title.Get(), _text.Get(), _completedLabel.Get()}) {
        if (label) colors.push_back({label, std::string(Keys::Text)});
    }
    _themedColors = GetNode()->AddComponent<events_ui::CommonEventsThemedColorList>(std::move(colors));
    _themedColors->Initialize(kEventTypeId, event->EventId());
    _themedColors->SetEnabled(true);
    // The completed text is set once here, as it carries no numbers; ShowProgress later refreshes
    // the other two labels.
    ShowEventText(_completedLabel, "um_holiday_widget_completed", true, {});
    UpdateState();
    _isInitialized = true;
    return true;
}

std::string EventPreparationWidgetContent::CompletedText() const {
    return _completedLabel ? _completedLabel->Text() : std::string();
}

// Reads the event's state into _state and sets up the parts that depend on it. It expects OnInit
// to have checked the event, as it uses _data->Ev without a test.
void EventPreparationWidgetContent::UpdateState() {
    IPreparationWidgetEvent& event = *_data->Ev;
    _state = event.WidgetState();
    if (_data->ButtonGroup) _data->ButtonGroup->SetAlpha(1);
    if (_active) {
        if (auto* group = _active->GetComponent<CanvasGroup>()) group->SetAlpha(1);
        _active->SetActive(_state == WidgetState::Active);
    }
    const bool active = _state == WidgetState::Active || _state == WidgetState::Completed;
    // The button is for an event that can still be played: it is hidden while locked or unlocking,
    // and also when the event is active but already won.
    if (_data->ButtonRect) _data->ButtonRect->SetActive(_state == WidgetState::Active && !event.IsWin());
    _hasAnimation = _isNeedFocusForAnimation = active && event.NeedWidgetAnimation();
    const bool locked = _state == WidgetState::Locked || _state == WidgetState::Unlocking;
    // Built once at most: the test on _locked keeps a second call from laying another locked view
    // over the first. Without promo data there is no locked view, and the widget's own look simply
    // stays inactive.
    if (locked && _data->PromoData && !_locked) {
        // The kit's locked view, over the widget until the launch lets the event through.
        _locked = ui::Build<widgets::QuilPromoWidgetLockedStateContent>(
            GetNode(), widgets::QuilPromoWidgetLockedStateContent::Template());
        _locked->widgetController = widgetController;
        // Its height is this content's: a title that wraps must grow the card, not run into the count below it.
        _data->PromoData->contentHeightUpdate = {this, &EventPreparationWidgetContent::OnLockedHeightChanged};
        // The height callback is set just before this call, so that a height change which the
        // locked view reports while it is set up already reaches this content.
        _locked->OnInit(_data->PromoData);
        _hasAnimation = _isNeedFocusForAnimation = true;
    }
}

void EventPreparationWidgetContent::ShowEventText(Label* label, std::string_view key, bool generalFallback,
                                                  std::vector<FormatArg> arguments) {
    // Takes the event's own string for the key, fills in the arguments and shows it with the
    // digits the language wants. No event, no string or a bad placeholder all end in an empty
    // text, which clears what the label showed before.
    IPreparationWidgetEvent* event = _data ? _data->Ev.get() : nullptr;
    const std::string format = event ? event->Text(key, generalFallback) : std::string();
    std::string text;
    try {
        if (!format.empty()) text = FormatList(format, arguments);
    } catch (const std::invalid_argument&) {
        // A served text with a broken placeholder shows nothing rather than breaking the win screen.
        text.clear();
    }
    localization::ShowText(label, PreparationDigits(std::move(text)));
}

void EventPreparationWidgetContent::ShowProgressText(int32_t points, int32_t target) {
    // Score points and currency have wordings of their own, and any other mode takes the general
    // description. The three formats get the same arguments in the same order: points, then
    // target.
    const char* key = _levelsMode == LevelsMode::ScorePoints ? "um_holiday_widget_subtitle_score_points"
                      : _levelsMode == LevelsMode::Currency  ? "um_holiday_widget_currency_description"
                                                             : "um_holiday_widget_description";
    ShowEventText(ProgressLabel(), key, true, {points, target});
}

void EventPreparationWidgetContent::ShowItemsText(int32_t count, int32_t target) {
    ShowEventText(HeadingLabel(), "um_holiday_widget_description_score_points", true, {count, target});
}

std::string EventPreparationWidgetContent::ProgressText() const {
    const Label* label = ProgressLabel();
    return label ? label->Text() : std::string();
}

std::string EventPreparationWidgetContent::HeadingText() const {
    const Label* label = HeadingLabel();
    return label ? label->Text() : std::string();
}

void EventPreparationWidgetContent::ShowLogic() {
    IPreparationWidgetEvent* event = _data ? _data->Ev.get() : nullptr;
    if (!event) return;
    // Once the event has ended, the widget stays hidden for good: the flag is set here or in
    // OnStateChanged, whichever comes first, and HideLogic is not run again for it.
    if (_isTerminated) return;
    if (event->IsTerminated()) {
        _isTerminated = true;
        HideLogic();
        return;
    }
    IPreparationWidgetEvent& record = *event;
    record.SetFlag(EventFlags::IsWidgetShown);
    // Repeated shows subscribe just once, so one state change gives one call. Stop removes the
    // subscription and clears the flag, after which a new show subscribes again.
    if (!_isSubscribed) {
        _isSubscribed = true;
        event->StateChanged().Subscribe({this, &EventPreparationWidgetContent::OnStateChanged});
    }
    ShowProgress();
}

// Works out what the widget should show now, saves what has been shown, and fills the labels and
// the bar. It is called on each show and again in the middle of an unlock, when _state has just
// become Active.
void EventPreparationWidgetContent::ShowProgress() {
    IPreparationWidgetEvent* event = _data ? _data->Ev.get() : nullptr;
    if (!event) return;
    IPreparationWidgetEvent& record = *event;
    const std::vector<RewardInfo> steps = event->Steps();
    const int32_t progress = event->EventProgress();
    // Progress past the last step is a win even before the event is marked won: the last step completes the scene,
    // it does not start a next one.
    const bool won = record.IsWin() || (!steps.empty() && progress > steps.back().eventProgressTo);
    // The locked view stands over the widget until the unlock: the step's look is filled in under it, unseen.
    const bool held = _locked && _state != WidgetState::Active;
    if (record.NeedWidgetAnimation()) {
        // The request is used up and the shown progress recorded before anything plays, and Save
        // below stores both. An animation cut short is therefore not repeated on the next show,
        // and the next one starts from this progress.
        record.SetNeedWidgetAnimation(false);
        // The last shown progress has to be read before the next line overwrites it; in the other
        // order the bar would start where it ends and the gain would not be seen.
        _progress = EventPreparationWidgetProgress::ForAnimation(steps, progress, record.LastAwardedOnWidget(), won);
        record.SetLastAwardedOnWidget(progress);
        _isWidgetCompleted = false;
        _hasAnimation = true;
    } else {
        _progress = EventPreparationWidgetProgress::AtRest(steps, progress, won);
        _isWidgetCompleted = record.HasFlag(EventFlags::IsWidgetCompleted);
        // A won event whose final look never played plays it at once; under the locked view it would play unseen
        // and still mark itself shown.
        if (won && !_isWidgetCompleted && !held) {
            _progress.isNewAwards = _hasAnimation = true;
            LaunchAnimation({});
        }
    }
    // The badge follows the flag as it stood before this show, and a new award raises the flag
    // only on the next line. The dot thus tells of earlier awards here, while the animation brings
    // in its own.
    if (_data->ButtonBadge) _data->ButtonBadge->SetActive(record.HasFlag(EventFlags::NeedBadgeOnWidget));
    if (_progress.isNewAwards) record.SetFlag(EventFlags::NeedBadgeOnWidget);
    record.Save();

    if (_isWidgetCompleted) {
        _hasAnimation = _isNeedFocusForAnimation = false;
        if (!held) ShowCompleted();
    } else {
        // While the locked view is held over the widget its look is still filled in, but kept
        // inactive, so the unlock only has to switch it on.
        if (_completed) _completed->SetActive(false);
        if (_active) _active->SetActive(!held);
        const auto count = static_cast<int32_t>(steps.size());
        // The heading is the scene's own: without its text it stays empty.
        if (_levelsMode == LevelsMode::Currency) {
            ShowEventText(_title, "um_holiday_widget_currency_title", false,
                          {static_cast<int32_t>(event->Stage()), count});
        } else if (_levelsMode == LevelsMode::ScorePoints) {
            ShowItemsText(_progress.itemsCount, count);
        } else {
            ShowEventText(_title, "um_holiday_widget_subtitle", false, {});
        }
        // The bar and text start from itemProgress, the value before the gain;
        // LaunchActiveAnimation then carries them to itemProgressNext.
        if (_bar) _bar->Configure(_progress.itemProgress, _progress.itemTarget);
        ShowProgressText(_progress.itemProgress, _progress.itemTarget);
    }
}

void EventPreparationWidgetContent::OnStateChanged(PreparationEventState state) {
    if (state != PreparationEventState::FullyFinished && state != PreparationEventState::DisappearedFromConfig) return;
    // The exchange lets the first ending state through and drops the second, so an event that
    // finishes and then leaves the config hides the widget once.
    if (std::exchange(_isTerminated, true)) return;
    HideLogic();
}

void EventPreparationWidgetContent::ShowCompleted() {
    if (_active) _active->SetActive(false);
    if (_completed) _completed->SetActive(true);
}

void EventPreparationWidgetContent::Stop() {
    if (_isSubscribed) {
        // Unsubscribed before the animation is ended, so that a state change caused by a
        // completion callback no longer comes back to this widget.
        if (_data && _data->Ev) _data->Ev->StateChanged().UnsubscribeAll(this);
        _isSubscribed = false;
    }
    // A killed animation still ends what it promised, once.
    if (_sequence) _sequence.Kill(true);
    // Covers a callback that the killed sequence did not reach. If the sequence already called it,
    // the pending action is empty by now.
    Complete();
}

void EventPreparationWidgetContent::Complete() {
    // The action is taken out before it runs. A callback that starts another animation can then
    // store its own completion without having it overwritten, and a second Complete does not
    // repeat the first.
    const Action done = std::exchange(_pendingAnimationComplete, Action());
    done();
}

void EventPreparationWidgetContent::LaunchAnimation(Action onComplete) {
    IPreparationWidgetEvent* event = _data ? _data->Ev.get() : nullptr;
    // With nothing to play the callback runs at once, so a caller that waits for it can go on in
    // every case.
    if (!event || !_hasAnimation || _isWidgetCompleted) {
        onComplete();
        return;
    }
    // Lowered before playing, so a second launch for the same progress goes straight to its
    // callback until ShowProgress or UpdateState raises it again.
    _hasAnimation = false;
    // The unlock takes over a running sequence where it stands; the others finish it first. Either way a completion
    // still pending is called, so that its caller is not left waiting.
    const bool unlocking = _locked && _data->PromoData && _state != WidgetState::Locked;
    if (_sequence) _sequence.Kill(!unlocking);
    Complete();
    _pendingAnimationComplete = std::move(onComplete);
    // An existing locked view takes the launch whether the event is still locked or being let
    // through; LaunchLockedAnimation tells the two apart by _state.
    if (_locked && _data->PromoData) {
        LaunchLockedAnimation();
        return;
    }

    LaunchActiveAnimation(*event);
}

// Lays the whole animation out on one timeline up front. The bar fills from 0; at flight the gift
// leaves for the button; at settle the button's pulse has peaked; then either the completed look
// comes in or the bar resets for the next step. Every later time is a sum of earlier ones, so a
// longer fill moves all that follows.
void EventPreparationWidgetContent::LaunchActiveAnimation(IPreparationWidgetEvent& event) {
    // A copy, because callbacks further on need these values when _progress may already hold those
    // of a newer show.
    const EventPreparationWidgetProgress progress = _progress;
    const bool won = progress.won;
    Sequence sequence = Sequence::Create(this);
    _sequence = sequence;
    if (_bar)
        sequence.Insert(0, _bar->GetProgressSequence(progress.itemProgressNext, A::WidgetProgressBarFillingDuration));
    sequence.Insert(
        0, tween::Float(this, static_cast<float>(progress.itemProgress), static_cast<float>(progress.itemProgressNext),
                        A::WidgetProgressBarFillingDuration, [this, target = progress.itemTarget](float value) {
                            ShowProgressText(static_cast<int32_t>(value), target);
                        }));
    // Without a finished step the fill is all there is, and the completion is appended right after
    // it.
    if (!progress.isNewAwards) {
        sequence.AppendCallback({this, [this] {
                                     _sequence = nullptr;
                                     Complete();
                                 }});
        return;
    }

    // A copy flies to the button while the widget's own gift waits to come back.
    Node* gift = _giftBox;
    Node* clone = nullptr;
    if (gift) {
        clone = ui::Picture(kit::art::kGift).Size(kGift).NeverMirrored().Build(gift->Parent());
        clone->AddComponent<CanvasGroup>();
        // Left out of the layout, so the copy neither pushes its siblings aside nor is put back in
        // the row while it flies.
        clone->GetOrAddComponent<LayoutElement>()->SetIgnoreLayout(true);
        clone->SetPosition(gift->Position());
        SetPivot(*clone, {0.5f, 0.5f});
        // Hidden by alpha and scale, not by SetActive, so the gift keeps its place in the row and
        // the texts beside it do not shift.
        gift->GetOrAddComponent<CanvasGroup>()->SetAlpha(0);
        gift->SetLocalScale({0, 0});
    }
    _clone = clone;
    Node* target = _data->AnimationTarget ? _data->AnimationTarget.Get() : _data->ButtonRect.Get();
    const float flight = A::WidgetProgressBarFillingDuration + A::WidgetGiftMovingDelay;
    if (clone && target) {
        const Vec2 start = clone->Position();
        const Vec2 end = target->Position();
        float radius = glm::distance(start, end) * A::WidgetGiftFlightCircleRadiusFactor;
        Vec2 centre;
        std::vector<Vec2> points;
        // When no arc can be made between the two places, all points of the path lie on its start
        // and its end, so the gift flies in a straight line.
        if (!BezierCurveHelper::TryGetBezierPointsForCurveOnCircle(start, end, radius, false, centre, points))
            points = {end, start, end};
        sequence.Insert(flight,
                        tween::Path(clone, points, A::WidgetGiftMovingDuration, tween::PathType::CubicBezier, 10)
                            .SetEase(A::DefaultCurve()));
        sequence.Insert(
            flight, tween::Scale(clone, A::WidgetGiftEndScale, A::WidgetGiftMovingDuration).SetEase(A::DefaultCurve()));
        sequence.Insert(flight + A::WidgetGiftFadeDelay,
                        tween::Fade(clone->GetOrAddComponent<CanvasGroup>(), 0, A::WidgetGiftFadeDuration));
    }
    // The moment the button is at its largest: the copy has set off, the delay has passed and the
    // first half of the pulse is over. The badge, the win look and the reset are all timed from
    // here.
    const float settle = flight + A::WidgetScaleButtonDelay + A::WidgetScaleButtonDuration;
    if (Node* button = _data->ButtonRect.Get()) {
        // It pulses about its centre, then gets its own pivot back. The pulse scales the button's own facing: the
        // layout mirrors a right-to-left screen, so a fixed (-1, 1) base would draw the button's words backwards.
        const Vec2 scale = button->LocalScale();
        const Vec2 pivot = button->Pivot();
        SetPivot(*button, {0.5f, 0.5f});
        sequence.Insert(flight + A::WidgetScaleButtonDelay,
                        tween::Scale(button, scale * A::WidgetButtonScale, A::WidgetScaleButtonDuration)
                            .SetEase(A::DefaultCurve()));
        sequence.Insert(settle, tween::Scale(button, scale, A::WidgetScaleButtonDuration).SetEase(A::DefaultCurve()));
        sequence.InsertCallback(settle + A::WidgetScaleButtonDuration,
                                {this, [button, pivot] { SetPivot(*button, pivot); }});
    }
    if (Node* badge = _data->ButtonBadge.Get()) {
        auto* group = badge->GetOrAddComponent<CanvasGroup>();
        // Made transparent before it is switched on, or the dot would show in full for the whole
        // flight and then fade in over itself.
        group->SetAlpha(0);
        badge->SetActive(true);
        sequence.Insert(settle, tween::Fade(group, 1, A::WidgetBadgeButtonFadeDuration));
    }

    CanvasGroup* bar = _bar ? _bar->Group() : nullptr;
    float end = 0;
    if (won) {
        // Marked first, so that a kill before the end never plays the final look twice.
        event.SetFlag(EventFlags::IsWidgetCompleted);
        event.Save();
        const float hidden = settle + A::WidgetHideProgressDuration;
        // The completed look is prepared at this point, not earlier: it is switched on with no
        // alpha, its check mark shrunk to nothing, and it stays unseen until the progress has
        // faded out at hidden.
        sequence.InsertCallback(settle, {this, [this] {
                                             if (_completed) {
                                                 _completed->SetActive(true);
                                                 _completed->GetOrAddComponent<CanvasGroup>()->SetAlpha(0);
                                             }
                                             if (_checkbox) {
                                                 _checkbox->GetOrAddComponent<CanvasGroup>()->SetAlpha(0);
                                                 _checkbox->SetLocalScale({0, 0});
                                             }
                                         }});
        if (bar)
            sequence.Insert(settle,
                            tween::Fade(bar, 0, A::WidgetHideProgressDuration).SetEase(Ease::OutBack, 1.70158f));
        // The step's words go with its bar: the completed look takes their place, not a place beside them.
        for (Label* label : {_title.Get(), _text.Get()}) {
            if (label) sequence.Insert(settle, tween::Fade(label, 0, A::WidgetHideProgressDuration));
        }
        sequence.InsertCallback(hidden, {this, [this] {
                                             if (_active) _active->SetActive(false);
                                         }});
        if (_completed)
            sequence.Insert(hidden,
                            tween::Fade(_completed->GetOrAddComponent<CanvasGroup>(), 1, A::WidgetShowCompletedDuration)
                                .SetEase(Ease::OutBack, 1.70158f));
        if (_checkbox) {
            sequence.Insert(
                hidden,
                tween::Scale(_checkbox.Get(), 1.f, A::WidgetShowCompletedDuration).SetEase(Ease::OutBack, 1.70158f));
            sequence.Insert(hidden,
                            tween::Fade(_checkbox->GetOrAddComponent<CanvasGroup>(), 1, A::WidgetShowCompletedDuration)
                                .SetEase(Ease::OutBack, 1.70158f));
        }
        end = hidden + A::WidgetShowCompletedDuration;
        sequence.InsertCallback(end, {this, [this] { ShowCompleted(); }});
    } else {
        const float reset = settle + A::WidgetResetDelay;
        const float next = reset + A::WidgetHideStageDuration;
        // Fades the bar and both texts together. It captures by reference, which holds because it
        // is called only while this method builds the sequence, never from a callback.
        const auto fadeTexts = [&](float at, float alpha, float duration) {
            if (bar) sequence.Insert(at, tween::Fade(bar, alpha, duration).SetEase(A::DefaultCurve()));
            if (_title) sequence.Insert(at, tween::Fade(_title.Get(), alpha, duration).SetEase(A::DefaultCurve()));
            if (_text) sequence.Insert(at, tween::Fade(_text.Get(), alpha, duration).SetEase(A::DefaultCurve()));
        };
        fadeTexts(reset, 0, A::WidgetHideStageDuration);
        // The bar and texts are swapped to the next step at the moment they are fully faded, so
        // the jump from full to empty is not seen.
        sequence.InsertCallback(next, {this, [this, progress] {
                                           if (_bar) _bar->Configure(0, progress.itemTargetNext);
                                           ShowProgressText(0, progress.itemTargetNext);
                                           // The step just finished becomes one more in the count:
                                           // with itemsCount 2 of 5 steps, the heading comes back
                                           // as 3 of 5.
                                           if (_levelsMode == LevelsMode::ScorePoints && _data && _data->Ev) {
                                               ShowItemsText(progress.itemsCount + 1,
                                                             static_cast<int32_t>(_data->Ev->Steps().size()));
                                           }
                                       }});
        fadeTexts(next, 1, A::WidgetResetItemDuration);
        if (gift) {
            // The gift's spring runs on past the sequence's end: it belongs to the gift, not to the sequence.
            sequence.InsertCallback(next, {this, [gift] { tween::Scale(gift, 1.f, 2.f).SetEase(GiftSpring()); }});
            sequence.Insert(next, tween::Fade(gift->GetOrAddComponent<CanvasGroup>(), 1, A::WidgetResetItemDuration)
                                      .SetEase(Ease::OutBack, 1.70158f));
        }
        end = next + A::WidgetResetItemDuration;
    }
    sequence.InsertCallback(end, {this, [this] {
                                      FinishActiveAnimation();
                                      // The handle is cleared before Complete, as the callback may
                                      // launch a new animation and store its sequence here;
                                      // clearing afterwards would lose track of that one.
                                      _sequence = nullptr;
                                      Complete();
                                  }});
}

// Puts back the alpha and scale that the sequence changed, on both looks, because the same nodes
// are used for the next show. A gift left at scale zero or a label at alpha zero would otherwise
// stay unseen. The flying copy is destroyed here.
void EventPreparationWidgetContent::FinishActiveAnimation() {
    if (_giftBox) {
        _giftBox->GetOrAddComponent<CanvasGroup>()->SetAlpha(1);
        _giftBox->SetLocalScale({1, 1});
    }
    if (_bar && _bar->Group()) _bar->Group()->SetAlpha(1);
    if (_title) _title->SetAlpha(1);
    if (_text) _text->SetAlpha(1);
    if (_completed) _completed->GetOrAddComponent<CanvasGroup>()->SetAlpha(1);
    if (_checkbox) {
        _checkbox->GetOrAddComponent<CanvasGroup>()->SetAlpha(1);
        _checkbox->SetLocalScale({1, 1});
    }
    if (_clone) Destroy(_clone.Get());
    _clone = nullptr;
}

void EventPreparationWidgetContent::LaunchLockedAnimation() {
    const widgets::QuilPromoWidgetLockedStateContentData& locked = _data->PromoData->lockedStateData;
    // Still locked: the slider alone moves, and the locked view stays up afterwards.
    if (_state == WidgetState::Locked) {
        _sequence = _locked->AnimateSlider(locked, {this, [this] {
                                                        _sequence = nullptr;
                                                        Complete();
                                                    }});
        return;
    }
    // Unlocking: the slider fills and the locked view fades while the widget's own look comes in under it; then the
    // widget shrinks to its own height.
    Sequence sequence = Sequence::Create(this);
    _sequence = sequence;
    sequence.Insert(0, _locked->AnimateChangeState(locked));
    // Measured before the state changes and before the view is pinned to the top edge with a fixed
    // height. Pinned like this, it keeps its size while the content under it shrinks.
    const float lockedHeight = _locked->GetContentHeight();
    Node* lockedNode = _locked->GetNode();
    lockedNode->SetAnchors({0, 1}, {1, 1});
    lockedNode->SetPivot({0.5f, 1});
    lockedNode->SetAnchoredPosition({0, 0});
    lockedNode->SetHeight(lockedHeight);
    // Has to come before ShowProgress, which would otherwise take the widget as held and leave its
    // look inactive. From here GetContentHeight also counts the widget's own height plus the
    // extra.
    _state = WidgetState::Active;
    // The extra height makes up the difference, so the card does not jump when the count changes
    // over. A locked view 30 taller than kHeight starts with 30 extra and is at 15 when the share
    // is half; a lower one starts with none.
    _unlockExtraHeight = _animatedAdditionalHeight = std::max(0.f, lockedHeight - kHeight);
    ShowProgress();

    if (_active) {
        CanvasGroup* active = _active->GetOrAddComponent<CanvasGroup>();
        // ShowProgress has just switched the look on, so it is made transparent here and faded in
        // after the delay.
        active->SetAlpha(0);
        _active->SetActive(true);
        sequence.Insert(A::WidgetStateChangePromoStateStartShowDelay,
                        tween::Fade(active, 1, A::WidgetStateChangeHideAnimationDuration).SetEase(A::DefaultCurve()));
    }
    Node* content = GetNode();
    content->SetLocalScale({A::WidgetStateChangePromoStateStartScale, A::WidgetStateChangePromoStateStartScale});
    const std::pair<float, float> pulse[] = {{0.96f, 0.2f}, {1.04f, 0.3f}, {1.f, 0.1f}, {0.99f, 0.07f}, {1.f, 0.07f}};
    const Easing eases[] = {A::QuilOutCurve(), A::DefaultCurve(), A::QuilInCurve(), A::QuilInCurve(),
                            A::QuilOutCurve()};
    // The five steps follow on from one another, each starting where the last ended: at 0, 0.2,
    // 0.5, 0.6 and 0.67 seconds, with the last over at 0.74 and the scale back at 1.
    float at = 0;
    for (size_t i = 0; i < std::size(pulse); ++i) {
        sequence.Insert(at, tween::Scale(content, pulse[i].first, pulse[i].second).SetEase(eases[i]));
        at += pulse[i].second;
    }

    // The kit's change-state animation fades the locked view out from here; its mask goes white as it does, so that
    // the card lights up on its way to the widget's own look.
    if (Ref<Image> mask = _locked->MaskImage()) {
        sequence.InsertCallback(A::WidgetStateChangeLockedStateAlphaDelay, {this, [mask] {
                                                                                if (mask)
                                                                                    mask->SetColor(Color::White());
                                                                            }});
    }

    const float show = A::WidgetStateChangePromoStateStartShowDelay;
    const float duration = A::WidgetStateChangeHideAnimationDuration;
    // Made transparent before RestoreCard switches the button on again, so it does not flash up
    // ahead of its own fade.
    if (Node* button = _data->ButtonRect.Get()) button->GetOrAddComponent<CanvasGroup>()->SetAlpha(0);
    // The card's backing comes back from white at no alpha to its own.
    widgets::QuilBaseWidgetController* widget = widgetController.Get();
    if (Graphic* backing = widget && widget->Backing() ? widget->Backing()->GetComponent<Graphic>() : nullptr) {
        // The card's alpha is read first, since the next line sets it to zero and the tween needs
        // the old value as its goal.
        const float alpha = backing->GetColor().a;
        backing->SetColor(Color::White().WithAlpha(0));
        sequence.Insert(show, tween::Fade(backing, alpha, duration).SetEase(A::DefaultCurve()));
    }
    RestoreCard();
    if (Node* button = _data->ButtonRect.Get()) {
        CanvasGroup* group = button->GetOrAddComponent<CanvasGroup>();
        // Centred on the middle of its resting place at the right edge, where it pulses.
        SetPivot(*button, {0.5f, 0.5f});
        // With the pivot now in the middle, half the width to the left of the right edge puts the
        // button flush against it: a button 100 wide goes to -50.
        button->SetAnchoredPosition({-0.5f * button->Width(), button->AnchoredPosition().y});
        button->SetLocalScale({0.75f, 0.75f});
        sequence.Insert(show, tween::Fade(group, 1, duration).SetEase(A::DefaultCurve()));
        sequence.Insert(show, tween::Scale(button, 1.1f, duration).SetEase(A::DefaultCurve()));
        // These three settling steps stand at fixed times and end at 1.59 seconds. They do not
        // follow show or duration, so a change to those constants has to be matched here by hand.
        sequence.Insert(1.35f, tween::Scale(button, 1.f, 0.1f).SetEase(A::QuilInCurve()));
        sequence.Insert(1.45f, tween::Scale(button, 0.97f, 0.07f).SetEase(A::QuilInCurve()));
        sequence.Insert(1.52f, tween::Scale(button, 1.f, 0.07f).SetEase(A::QuilOutCurve()));
    }
    // Reported at once, so the parent lays out with the starting height before the shrink begins.
    if (_data->contentHeightUpdate) _data->contentHeightUpdate();
    sequence.Insert(A::WidgetStateChangeLayoutDelay,
                    tween::Float(this, 1, 0, A::WidgetStateChangeLayoutDuration, [this](float share) {
                        _animatedAdditionalHeight = _unlockExtraHeight * share;
                        if (_data->contentHeightUpdate) _data->contentHeightUpdate();
                    }).SetEase(A::DefaultCurve()));
    // The unlock's end: the extra height goes to exactly zero, the widget's look fills the content
    // again and the locked view is destroyed. The height is reported after _locked is cleared, so
    // the parent gets plain kHeight.
    sequence.InsertCallback(A::WidgetStateChangeLayoutDelay + A::WidgetStateChangeLayoutDuration,
                            {this, [this] {
                                 _animatedAdditionalHeight = 0;
                                 if (_active) {
                                     _active->SetAnchors({0, 0}, {1, 1});
                                     _active->SetPivot({0.5f, 0.5f});
                                     _active->SetSizeDelta({0, 0});
                                 }
                                 if (_locked) Destroy(_locked->GetNode());
                                 _locked = nullptr;
                                 GetNode()->SetLocalScale({1, 1});
                                 if (_data->contentHeightUpdate) _data->contentHeightUpdate();
                                 _sequence = nullptr;
                                 Complete();
                             }});
}

void EventPreparationWidgetContent::RestoreCard() {
    // The locked view took the card's backing and button for its own look; the widget's look has them back.
    widgets::QuilBaseWidgetController* widget = widgetController.Get();
    // Content that stands without a controller has no card to restore.
    if (!widget) return;
    if (Node* backing = widget->Card() ? widget->Card()->Find("Backing") : nullptr) backing->SetActive(true);
    if (widgets::QuilWidgetButton* button = widget->Button()) {
        button->GetNode()->SetActive(true);
        button->UpdateText();
    }
}

void EventPreparationWidgetContent::OnLockedHeightChanged() {
    // The content takes the new height itself first and then tells its parent, which can read the
    // new value from GetContentHeight.
    GetNode()->SetHeight(GetContentHeight());
    if (_data && _data->contentHeightUpdate) _data->contentHeightUpdate();
}

float EventPreparationWidgetContent::GetContentHeight() const {
    // While the unlock plays, the locked view is on its way out and the widget's own height is what counts.
    const bool locked = _locked && _state != WidgetState::Active;
    return locked ? _locked->GetContentHeight() : kHeight + _animatedAdditionalHeight;
}

// The base widget.

ui::Element EventPreparationBaseWidgetController::Template() {
    return ui::View<EventPreparationBaseWidgetController>(
        [](EventPreparationBaseWidgetController& widget) { return widget.Compose(); });
}

// Fills the content's data with this widget's own button, its canvas group and the badge, then
// lets the base class go on. The data is shared, so the content finds them there; data of another
// type is passed on unchanged.
void EventPreparationBaseWidgetController::Initialize(widgets::WidgetDataPtr data) {
    if (auto base = std::dynamic_pointer_cast<widgets::QuilBaseWidgetData>(data)) {
        if (auto content = std::dynamic_pointer_cast<EventPreparationWidgetContentData>(base->contentData.data)) {
            if (widgets::QuilWidgetButton* button = Button()) {
                content->ButtonRect = button->GetNode();
                content->ButtonGroup = button->GetNode()->GetOrAddComponent<CanvasGroup>();
                // The gift flies to the button itself unless a separate target has been set.
                content->AnimationTarget = _animationTarget ? _animationTarget.Get() : button->GetNode();
                // A dot on the button tells of a reward step that the event's screen has still to show.
                if (!_buttonBadge) {
                    _buttonBadge = ui::Circle(kBadge, palette::kRed)
                                       .At(Align::TopRight, {kBadge / 3, kBadge / 3})
                                       .IgnoreInput()
                                       .Hidden()
                                       .Build(button->GetNode());
                }
                content->ButtonBadge = _buttonBadge;
            }
        }
    }
    QuilBaseWidgetController::Initialize(std::move(data));
}

// Looks up the text for one event and gives an empty string when there is no translation. The
// callers treat that as a text not to be shown.
std::string PreparationEventText(std::string_view key, uint32_t eventId, bool generalFallback) {
    events::EventsController* events = events::EventsController::Instance();
    // Without the events framework there are no event strings to prefer, and the game's stand in.
    if (!events) return localization::Localize(std::string(key));
    return events->Localization().GetTranslation(key, kEventTypeId, eventId, false, generalFallback).value_or("");
}

std::string PreparationDigits(std::string text) {
    const localization::LocalizationControllerBase* localization = localization::LocalizationControllerBase::Instance();
    // Other languages, and Arabic set to use Western digits, get the text back unchanged.
    if (!localization || !localization->IsArabic() || !localization->UseHindu()) return text;
    // U+0660 ARABIC-INDIC DIGIT ZERO, the nine after it in order; each two bytes in UTF-8.
    std::string result;
    // A digit grows from one byte to two and nothing else grows, so twice the length is enough for
    // any text.
    result.reserve(text.size() * 2);
    bool inTag = false;
    for (const char c : text) {
        // Digits inside a rich text tag are part of its markup and must stay ASCII: in
        // "<size=14>7" the 14 is kept and the 7 converted. The tag opens before the digit test and
        // closes after it. A "<" with no ">" after it leaves the rest of the text as it was.
        if (c == '<') inTag = true;
        if (!inTag && c >= '0' && c <= '9') {
            // Encodes the digit as two bytes of UTF-8 by hand. For 7 the code is 0x0667: its upper
            // bits give 0xD9 and its lower six give 0xA7. Bytes of other multi-byte characters are
            // above 0x7F, so they match neither the digits nor the tag marks and are copied as
            // they are.
            const int code = 0x0660 + (c - '0');
            result += static_cast<char>(0xC0 | (code >> 6));
            result += static_cast<char>(0x80 | (code & 0x3F));
        } else {
            result += c;
        }
        if (c == '>') inTag = false;
    }
    return result;
}

void RegisterPreparationWidgetTemplates() {
    // The first name stands for the whole group: the builders are registered together, so finding
    // it means that a repeated call has nothing to add.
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
