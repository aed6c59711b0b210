/*
 * Builds one step of a progress track as a tree of nodes and keeps its picture in line with the
 * data given to it. `Configure` just stores data; `UpdateView` then draws it at once, while
 * `UpdateViewWithAnimation` plays a special transition or a general cross-fade towards it. Two
 * fields tie these paths together: `_lastData` is what was last drawn, and `_sequence` is the
 * running animation, which holds `UpdateView` back until it is cleared. Nothing is drawn before
 * the first `OnEnable`, which also prepares the ring. The ring, the tick and the special
 * transitions are components of their own, attached while the tree is composed.
 */
#include "liveops/preparation/screen/steps/EventPreparationStepItem.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Node.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "liveops/events_ui/core/SubControllerUi.h"
#include "liveops/preparation/screen/Constants.h"
#include "liveops/preparation/screen/animations/EventPreparationGiftBoxAnimation.h"
#include "liveops/preparation/settings/EventPreparationWalletAnimationSettings.h"

namespace veltrix::preparation {
namespace {

using A = Constants::Animation;
using enum EventPreparationStepState;

constexpr Color kRingBack = Color::Hex(0xE3E8F4);
constexpr Color kRingFront = Color::Hex(0xFF8A34);
constexpr Color kCurrentBackground = Color::Hex(0xFFFFFF);
constexpr Color kLockedBackground = Color::Hex(0xC9D2E6);
constexpr Color kDoneBackground = Color::Hex(0x41C47B);
constexpr Color kLockedGift = Color::Hex(0x8C99B8);
constexpr Color kText = Color::Hex(0x2B3452);
// The discs inside the ring are `kDiameter - 2 * kRing` wide, here 92 - 14 = 78, so they end where
// the ring's stroke begins; change the two values together.
constexpr float kDiameter = 92;
constexpr float kRing = 7;
constexpr float kTickWidth = 7;
/// Where the tick's two strokes meet, from the centre of its disc.
constexpr Vec2 kTickCorner{-5, -13};

// `std::nearbyint` follows the current rounding mode, which by default sends halves to the even
// neighbour: 2.5 gives 2 and 3.5 gives 4.
int RoundHalfToEven(float value) {
    return static_cast<int>(std::nearbyint(value));
}

}  // namespace

// Must run before `SetProgress`, whose dot angle is measured from `_startAngle`. The direction and
// origin come from the bar's own fill settings, so the dots follow the arc if those settings
// change.
void EventPreparationRadialProgressBar::Setup() {
    if (_loadingBar) {
        const ImageFill& fill = _loadingBar->Fill();
        _isClockwise = fill.clockwise;
        _origin = static_cast<int>(fill.origin);
    }
    // Each origin step is a quarter turn. An origin numbered 2 gives 2 * 90 + 180 = 360, a whole
    // turn, so the dot's node stands upright with its dot at the top.
    _startAngle = static_cast<float>(_origin) * 90 + 180;
    for (const Ref<Node>& dot : {_staticDot, _dynamicDot}) {
        if (!dot) continue;
        dot->SetLocalRotation(_startAngle);
        dot->SetActive(_showDotWithoutProgress);
    }
}

// A nearly full ring is held at `kVisualProgressMax`, so it can't be mistaken for a finished one;
// just a value within 0.0001 of 1 gets past the cap. NaN fails both comparisons and is caught by
// the finite check below.
void EventPreparationRadialProgressBar::SetProgress(float value) {
    if (std::abs(value - 1) > 0.0001f && value > kVisualProgressMax) value = kVisualProgressMax;
    // A progress of 0/0 is NaN: it draws an empty ring rather than an undefined fill.
    if (!std::isfinite(value)) value = 0;
    if (_loadingBar) _loadingBar->SetFillAmount(value);
    if (_dynamicDot) _dynamicDot->SetLocalRotation(GetAngle(value));
    // The dots are hidden at or below `kVisualProgressMin`, so an empty ring doesn't show a lone
    // dot at its start.
    SetActiveDots(value > kVisualProgressMin);
}

float EventPreparationRadialProgressBar::Progress() const {
    return _loadingBar ? _loadingBar->FillAmount() : 0;
}

// Positive angles turn counterclockwise, so a clockwise fill subtracts. From a start of 360, an
// amount of 0.25 gives 270 clockwise and 450 the other way.
float EventPreparationRadialProgressBar::GetAngle(float amount) const {
    return _isClockwise ? _startAngle - 360 * amount : _startAngle + 360 * amount;
}

// The front colour covers the arc and both dots, because the dots form the arc's rounded ends and
// would stand out in another colour. The back colour touches the background ring alone.
void EventPreparationRadialProgressBar::SetColor(Color color, bool isFront) {
    if (!isFront) {
        if (_background) _background->SetColor(color);
        return;
    }
    if (_loadingBar) _loadingBar->SetColor(color);
    for (const Ref<Node>& dot : {_staticDot, _dynamicDot}) {
        if (!dot) continue;
        for (Graphic* graphic : dot->GetComponentsInChildren<Graphic>(true)) graphic->SetColor(color);
    }
}

void EventPreparationRadialProgressBar::SetActive(bool active) {
    GetNode()->SetActive(active);
}

void EventPreparationRadialProgressBar::SetActiveDots(bool active) {
    for (const Ref<Node>& dot : {_staticDot, _dynamicDot}) {
        if (dot) dot->SetActive(active);
    }
}

void EventPreparationCheckmarkAnimation::Awake() {
    // A mirrored window would turn the tick backwards; it reads the same way in every language.
    if (GetNode()->LossyScale().x < 0) GetNode()->SetLocalScale({-1, 1});
    // The full heights are stored before an animation sets the strokes to zero; `GetShowSequence`
    // grows the strokes back to these values.
    if (_stroke1) _partHeight1 = _stroke1->GetNode()->Height();
    if (_stroke2) _partHeight2 = _stroke2->GetNode()->Height();
}

// No tween is left changing the strokes once the node is switched off.
void EventPreparationCheckmarkAnimation::OnDisable() {
    _sequence.Kill(true);
}

// The previous run is ended first, or two sequences would write the same stroke heights.
void EventPreparationCheckmarkAnimation::ShowAnimation() {
    _sequence.Kill(true);
    _sequence = GetShowSequence();
}

// The second stroke starts at 0.1 s while the first runs until 0.12 s, so they overlap by 0.02 s
// and the tick reads as one movement, done at 0.22 s. If a stroke is missing, the result is a
// sequence with no steps.
Sequence EventPreparationCheckmarkAnimation::GetShowSequence() {
    Sequence sequence = Sequence::Create(this);
    if (!_stroke1 || !_stroke2) return sequence;
    Node* first = _stroke1->GetNode();
    Node* second = _stroke2->GetNode();
    const auto grow = [](Node* stroke, float height) {
        return tween::ToFloat(
                   stroke, [stroke] { return stroke->Height(); }, [stroke](float value) { stroke->SetHeight(value); },
                   height, 0.12f)
            .SetEase(A::DefaultCurve());
    };
    sequence
        .AppendCallback({this,
                         [this, first, second] {
                             // The tick's parts belong to the completed states and are hidden
                             // while the step is current, so they have to be switched on and made
                             // opaque here.
                             for (Image* image : {_backing.Get(), _stroke1.Get(), _stroke2.Get()}) {
                                 if (!image) continue;
                                 image->GetNode()->SetActive(true);
                                 image->SetAlpha(1);
                             }
                             // Zeroing happens inside the sequence, not while it is being built,
                             // so the strokes keep their height until the animation really starts.
                             first->SetHeight(0);
                             second->SetHeight(0);
                         }})
        .Append(grow(first, _partHeight1))
        .Insert(0.1f, grow(second, _partHeight2))
        .OnComplete({this, [this, first, second] {
                         first->SetHeight(_partHeight1);
                         second->SetHeight(_partHeight2);
                     }});
    return sequence;
}

EventPreparationStepItemTransition::EventPreparationStepItemTransition(Parts parts, Vec2 scaleUp, Vec2 scaleDown)
    : _bigBackground(parts.bigBackground),
      _smallBackground(parts.smallBackground),
      _giftBox(parts.giftBox),
      _text(parts.text),
      _lockedGiftBox(parts.lockedGiftBox),
      _progress(parts.progress),
      _scaleUp(scaleUp),
      _scaleDown(scaleDown) {}

// Covers two changes, Locked to CurrentEmpty and CurrentEmpty to Current. For the rest it returns
// a null sequence and calls neither callback, which tells the caller to cross-fade instead.
// `updateView` runs at once, during this call, while `onComplete` waits for the end of the
// sequence.
Sequence EventPreparationStepItemTransition::GetSequence(EventPreparationStepState lastState,
                                                         EventPreparationStepState state, Action updateView,
                                                         Action onComplete) {
    if (!_bigBackground || !_smallBackground || !_giftBox || !_text) return nullptr;
    // The full size is read before the disc is shrunk below, since it is the target of the tween.
    // With the composed sizes the disc starts at the small one's 60 and grows to 78.
    const Vec2 size = _bigBackground->Size();
    if (lastState == Locked && state == CurrentEmpty) {
        _bigBackground->SetActive(true);
        _smallBackground->SetActive(false);
        _bigBackground->SetSize(_smallBackground->Size());
        Sequence sequence = Sequence::Create(this);
        sequence.Append(tween::ToVec2(
            _bigBackground.Get(), [node = _bigBackground.Get()] { return node->Size(); },
            [node = _bigBackground.Get()](Vec2 value) { node->SetSize(value); }, size, kDurationDefault));
        if (_lockedGiftBox) sequence.Join(tween::Fade(_lockedGiftBox, 0, kDurationDefault));
        sequence.OnComplete({this, [this, size, onComplete] {
                                 _bigBackground->SetSize(size);
                                 if (_lockedGiftBox) {
                                     // The fade left the icon at zero alpha; its colour is reset
                                     // before it is hidden, so the next use doesn't start from an
                                     // invisible icon.
                                     _lockedGiftBox->SetColor(Color::White());
                                     _lockedGiftBox->GetNode()->SetActive(false);
                                 }
                                 onComplete();
                             }});
        return sequence;
    }
    if (state != Current) return nullptr;
    // The gift box is switched on for every change to Current, including those that return null on
    // the next line and leave the rest to the cross-fade.
    _giftBox->SetActive(true);
    if (lastState != CurrentEmpty) return nullptr;
    // The full Current state is drawn first and the zero scales and alpha follow. The other way
    // round, the redraw, which resets the gift's animation, could undo the starting pose.
    updateView();
    _text->SetLocalScale(0);
    _giftBox->SetLocalScale(0);
    if (_progress) _progress->SetAlpha(0);
    // One beat of the pop: the text's tween opens the beat or joins the current one, and the
    // gift's tween always joins it, so the two scale together.
    const auto both = [this](Sequence& sequence, Vec2 scale, float duration, bool append) {
        Tween text = tween::Scale(_text.Get(), scale, duration);
        append ? sequence.Append(text) : sequence.Join(text);
        sequence.Join(tween::Scale(_giftBox.Get(), scale, duration));
    };
    Sequence sequence = Sequence::Create(this);
    both(sequence, {1, 1}, kDuration12, true);
    // Has to stay right after the first beat. `Join` attaches to the latest appended step, so
    // further down the ring would fade in during a later beat.
    if (_progress) sequence.Join(tween::Fade(_progress, 1, kDuration12));
    both(sequence, _scaleUp, kDuration6, true);
    both(sequence, _scaleDown, kDuration5, true);
    both(sequence, {1, 1}, kDuration5, true);
    // Writes the exact resting values, then lets the owner release its handle on the sequence.
    sequence.OnComplete({this, [this, onComplete] {
                             _text->SetLocalScale(1);
                             _giftBox->SetLocalScale(1);
                             if (_progress) _progress->SetAlpha(1);
                             onComplete();
                         }});
    return sequence;
}

ui::Element EventPreparationStepItem::Template() {
    return ui::View<EventPreparationStepItem>(&EventPreparationStepItem::Compose);
}

// The `Into` calls fill the fields as the nodes are built, and the `Finish` callbacks read them
// afterwards. Code that needs a finished node therefore belongs in a `Finish`, not in the body of
// this method.
ui::Element EventPreparationStepItem::Compose() {
    // The dot is 7 * 1.8 = 12.6 wide and raised by 7 * 0.4 = 2.8, which puts its centre 6.3 - 2.8
    // = 3.5 below the top edge, in the middle of the 7-wide ring.
    const auto dot = [](const char* name) {
        // A node as large as the ring that turns about its centre, with the dot on its top edge.
        return ui::Element(name).Inset().Add(ui::Circle(kRing * 1.8f, kRingFront).At(Align::Top, {0, kRing * 0.4f}));
    };
    // The pivot is a fraction of the height. An arm of 17 gives a pill 24 high and a pivot at 3.5
    // / 24, about 0.146, which is half a stroke width above its lower end.
    const auto stroke = [](float arm, float angle) {
        // Both strokes turn about the centre of their lower cap, which lies on the tick's corner, so they meet in one
        // round joint; each grows from there.
        return ui::Pill(Color::White())
            .Size(kTickWidth, arm + kTickWidth)
            .Pivot({0.5f, kTickWidth / 2 / (arm + kTickWidth)})
            .Offset(kTickCorner.x, kTickCorner.y)
            .Rotation(angle);
    };
    const ui::Element ring =
        ui::Box(ui::Panel({.color = kRingBack, .radius = ui::kRound, .stroke = kRing}).Into(_ringBack),
                ui::Panel({.color = kRingFront, .radius = ui::kRound, .stroke = kRing})
                    .Set<Image>([](Image& image) {
                        // The ring starts empty at the top. `Setup` reads this origin later to
                        // place the dots, so the starting point is defined here alone.
                        image.SetFill({.method = FillMethod::Radial, .amount = 0, .origin = FillOrigin::Top});
                    })
                    .Into(_ring),
                dot("DotStatic").Into(_staticDot), dot("DotDynamic").Into(_dynamicDot))
            .Name("Ring")
            .Size(kDiameter)
            .IgnoreInput()
            .Finish([this](Node& node) {
                _progressBar =
                    node.AddComponent<EventPreparationRadialProgressBar>(_ringBack, _ring, _staticDot, _dynamicDot);
            });
    // The box and its picture are separate on purpose: scaling acts on the box, while the state
    // table shows and fades the picture.
    const ui::Element gift = ui::Box(ui::Picture("gift").Into(_giftPicture))
                                 .Name("Gift")
                                 .Size(50)
                                 .Offset(0, 10)
                                 .IgnoreInput()
                                 .Into(_giftBox)
                                 .Finish([this](Node& node) {
                                     _giftBoxAnimation = node.AddComponent<EventPreparationGiftBoxAnimation>(
                                         std::vector<Graphic*>{_giftPicture.Get()});
                                 });
    // The tick draws while the step is still current, over its white face: it brings its own disc to read on.
    const ui::Element check =
        ui::Box(ui::Circle(kDiameter - 2 * kRing, kDoneBackground).Into(_checkBacking), stroke(17, 45).Into(_stroke1),
                stroke(34, -40).Into(_stroke2))
            .Name("Check")
            .Size(60)
            .Finish([this](Node& node) {
                _checkmark = node.AddComponent<EventPreparationCheckmarkAnimation>(_stroke1, _stroke2, _checkBacking);
            });
    // Later children draw over earlier ones, so the tick comes last and its disc covers the face,
    // the ring and the gift.
    return ui::Box(ui::Circle(kDiameter - 2 * kRing, kCurrentBackground).Into(_bigBackground),
                   ui::Circle(60, kLockedBackground).Into(_smallBackground),
                   ui::Circle(kDiameter - 2 * kRing, kDoneBackground).Into(_doneBackground),
                   ui::Box(ring, ui::Text("", {.size = 17, .weight = FontWeight::Heavy, .color = kText})
                                     .Size(80, 24)
                                     .Offset(0, -22)
                                     .Into(_text))
                       .Name("Progress")
                       .Size(kDiameter)
                       .Into(_progressGroup),
                   gift, ui::Picture("gift", kLockedGift).Size(34).Into(_lockedGiftBox), check)
        .Name("StepItem")
        .Size(kWidth, kWidth)
        .Finish([this](Node& node) {
            // The arc and both dots share one theme key, so they change colour together.
            std::vector<themes::ThemedColorData> progressColors{
                {Ref<Graphic>(_ring.Get()), Constants::Themes::StepItemEnabledColor}};
            for (const Ref<Node>& dot : {_staticDot, _dynamicDot}) {
                progressColors.push_back({Ref<Graphic>(dot->GetComponentInChildren<Graphic>(true)),
                                          Constants::Themes::StepItemEnabledColor});
            }
            _themedColors = node.AddComponent<events_ui::CommonEventsThemedColorList>(std::move(progressColors));
            _additionalTransition = node.AddComponent<EventPreparationStepItemTransition>(
                EventPreparationStepItemTransition::Parts{_bigBackground->GetNode(), _smallBackground->GetNode(),
                                                          _giftBox, _text->GetNode(), _lockedGiftBox, _progressGroup});
            const auto graphic = [](Graphic* graphic, float alpha = 1) {
                return EventPreparationStepItemGraphicData{graphic, alpha};
            };
            // Lists which graphics each state shows and at what alpha. The two completed states
            // share the same four graphics, so code that walks the table must expect repeats.
            // CurrentEmpty has no row: showing it through `ShowStateGraphics` hides everything
            // listed here.
            _statesData = {
                {Completed, {graphic(_doneBackground), graphic(_checkBacking), graphic(_stroke1), graphic(_stroke2)}},
                {CompletedLast,
                 {graphic(_doneBackground), graphic(_checkBacking), graphic(_stroke1), graphic(_stroke2)}},
                {Current,
                 {graphic(_bigBackground), graphic(_ringBack), graphic(_ring), graphic(_text), graphic(_giftPicture),
                  graphic(_staticDot->GetComponentInChildren<Graphic>(true)),
                  graphic(_dynamicDot->GetComponentInChildren<Graphic>(true))}},
                {Locked, {graphic(_smallBackground), graphic(_lockedGiftBox)}},
            };
        });
}

void EventPreparationStepItem::Awake() {
    Initialize();
}

// The flag makes repeated calls harmless. `Subscribe` does nothing until this has run, because the
// button is created here.
void EventPreparationStepItem::Initialize() {
    if (_isInitialized) return;
    _isInitialized = true;
    // The whole item area is tappable.
    auto* area = GetNode()->GetOrAddComponent<EmptyGraphic>();
    _button = GetNode()->GetOrAddComponent<Button>();
    _button->SetTargetGraphic(area);
}

// Just the first enabling does any work. The flag is set before `UpdateView`, which refuses to
// draw without it, and `Setup` comes before the first progress value because the dot angles depend
// on it.
void EventPreparationStepItem::OnEnable() {
    if (_isStarted) return;
    _isStarted = true;
    if (_progressBar) _progressBar->Setup();
    UpdateView();
}

void EventPreparationStepItem::OnDestroy() {
    _sequence.Kill();
}

// Stores the data without drawing it; follow with `UpdateView` or `UpdateViewWithAnimation`.
void EventPreparationStepItem::Configure(uint32_t eventId, std::optional<EventPreparationStepData> data) {
    // Compared before `_data` is overwritten, or old and new would always match. A filled icon
    // also asks for a recolour, so that it can return to the locked tint even when the data is
    // unchanged.
    _isNeedToUpdateColor = !data || data != _data || _isIconFilled;
    _data = std::move(data);
    _eventId = eventId;
    InitializeByEventId(eventId);
}

// Themes and labels are set up for the first event id alone, so `Configure` can call this on each
// update.
void EventPreparationStepItem::InitializeByEventId(uint32_t eventId) {
    if (_isInitializedByEventId) return;
    _isInitializedByEventId = true;
    _eventId = eventId;
    if (_themedColors) {
        _themedColors->Initialize(Constants::Common::EventTypeId, eventId);
        _themedColors->SetEnabled(true);
    }
    for (const Ref<events_ui::CommonEventsLocalizedRichText>& label : _localizedLabels) {
        if (label) label->Initialize(Constants::Common::EventTypeId, eventId);
    }
}

// Each call adds another handler. The item passes itself along, so one callback can serve many
// steps.
void EventPreparationStepItem::Subscribe(Callback<EventPreparationStepItem*> onClick) {
    if (!_button) return;
    _button->Clicked.Subscribe({this, [this, onClick] { onClick(this); }});
}

// Looks the colour up for `_eventId`, so `Configure` has to come first. The result may be empty,
// and callers then leave the icon's colour as it is or use a fallback.
std::optional<Color> EventPreparationStepItem::ThemeColor(std::string_view key) const {
    return events_ui::SubControllerUi::Instance().Themes().GetColor(Constants::Common::EventTypeId, _eventId,
                                                                    std::string(key));
}

void EventPreparationStepItem::ShowStateGraphics(EventPreparationStepState state) {
    for (const EventPreparationStepItemStateData& entry : _statesData) {
        if (entry.State == state) continue;
        for (const auto& graphic : entry.GraphicsData) {
            if (graphic.Graphic) graphic.Graphic->GetNode()->SetActive(false);
        }
    }
    // Showing is a second pass because states share graphics. In a single pass for Completed, the
    // CompletedLast row would come later and hide the tick that had just been shown.
    for (const EventPreparationStepItemStateData& entry : _statesData) {
        if (entry.State != state) continue;
        for (const auto& graphic : entry.GraphicsData) {
            if (!graphic.Graphic) continue;
            graphic.Graphic->GetNode()->SetActive(true);
            graphic.Graphic->SetAlpha(graphic.Alpha);
        }
    }
}

void EventPreparationStepItem::SetRing(float progress) {
    if (_progressBar) _progressBar->SetProgress(progress);
}

void EventPreparationStepItem::UpdateView() {
    // A locked step doesn't wait for an animation: clearing the handle here lets the check below
    // pass, so the locked look is drawn at once.
    if (_data && _data->State == Locked) {
        _sequence.Kill();
        _sequence = nullptr;
    }
    // Held while a sequence is set, even one that has ended: a finished count keeps its text until `StopAnimation`.
    if (_isStarted && _data && _data != _lastData && _sequence == Sequence()) UpdateViewForce();
}

// Skips the checks of `UpdateView` for unchanged data and a running sequence. It also serves as
// the `updateView` callback of the CurrentEmpty to Current transition.
void EventPreparationStepItem::UpdateViewForce() {
    if (!_isStarted || !_data) return;
    _lastData = _data;
    if (_text) _text->SetText(_data->Text);
    ShowStateGraphics(_data->State);
    if (_isNeedToUpdateColor) {
        // Without a theme colour the icon keeps its tint and its filled flag. Clearing the flag
        // allows `SetFillIcon` to tint the icon again later.
        if (const auto locked = ThemeColor(Constants::Themes::StepItemDisabledColor); locked && _lockedGiftBox) {
            _lockedGiftBox->SetColor(*locked);
            _isIconFilled = false;
        }
    }
    if (_data->State == Current) {
        SetRing(_data->Progress);
        if (_giftBoxAnimation && _giftBox) _giftBoxAnimation->Reset(_giftBox);
    }
}

// Unlike `UpdateView`, this doesn't wait for a running sequence but ends it and starts from there.
// Data equal to what was last drawn plays nothing.
void EventPreparationStepItem::UpdateViewWithAnimation() {
    if (!_isStarted || !_data || _data == _lastData) return;
    if (_text) _text->SetText(_data->Text);
    // Ended before the new sequence is stored, since the end callback of a transition or
    // cross-fade clears `_sequence` and would otherwise drop the new handle.
    _sequence.Kill(true);
    _sequence = nullptr;
    // A step that was never drawn counts as CurrentEmpty, so a first change to Current plays the
    // pop-in.
    const EventPreparationStepState last = _lastData ? _lastData->State : CurrentEmpty;
    const EventPreparationStepState next = _data->State;
    Sequence transition;
    if (_additionalTransition) {
        transition = _additionalTransition->GetSequence(last, next, {this, &EventPreparationStepItem::UpdateViewForce},
                                                        {this, [this] { _sequence = nullptr; }});
    }
    _sequence = transition;
    // Recorded before the animation has finished, so that a later `UpdateView` with the same data
    // sees nothing new to draw.
    _lastData = _data;
    if (transition.IsActive()) return;

    std::vector<EventPreparationStepItemGraphicData> show;
    std::vector<Graphic*> hide;
    for (const auto& entry : _statesData) {
        if (entry.State != next) continue;
        for (const auto& graphic : entry.GraphicsData) {
            if (graphic.Graphic) show.push_back(graphic);
        }
    }
    for (const auto& entry : _statesData) {
        if (entry.State == next) continue;
        for (const auto& graphic : entry.GraphicsData) {
            Graphic* target = graphic.Graphic;
            // A graphic that the new state needs must not be faded out as well, and one listed by
            // two other states is collected once. Going to Current, the done disc appears in both
            // completed rows but enters `hide` a single time.
            const bool shown = std::ranges::any_of(show, [target](const auto& s) { return s.Graphic.Get() == target; });
            if (target && !shown && std::ranges::find(hide, target) == hide.end()) hide.push_back(target);
        }
    }
    Sequence sequence = Sequence::Create(this);
    for (const auto& graphic : show) {
        Graphic* target = graphic.Graphic;
        // A graphic that already looks right is left alone, or it would blink from zero. From
        // Completed to CompletedLast, visible opaque graphics get no tween at all.
        const bool settled = std::abs(target->Alpha() - graphic.Alpha) < 1e-6f && target->GetNode()->IsActiveSelf();
        if (settled) continue;
        // The alpha drops to zero before the node is switched on, so it can't appear at full
        // strength before its fade.
        target->SetAlpha(0);
        target->GetNode()->SetActive(true);
        sequence.Join(tween::Fade(target, graphic.Alpha, A::UpdateStepItemDuration));
    }
    for (Graphic* target : hide) {
        if (target->GetNode()->IsActiveSelf()) sequence.Join(tween::Fade(target, 0, 0.2f));
    }
    // The lists are captured by value because the locals are gone when this runs. Final values are
    // written outright, and faded graphics are switched off as well as made transparent.
    sequence.OnComplete({this, [this, show, hide] {
                             for (const auto& graphic : show) {
                                 if (!graphic.Graphic) continue;
                                 graphic.Graphic->SetAlpha(graphic.Alpha);
                                 graphic.Graphic->GetNode()->SetActive(true);
                             }
                             for (Graphic* target : hide) {
                                 target->SetAlpha(0);
                                 target->GetNode()->SetActive(false);
                             }
                             // Releasing the handle lets `UpdateView` draw again.
                             _sequence = nullptr;
                         }});
    _sequence = sequence;
}

void EventPreparationStepItem::UpdateProgress() {
    if (_data) SetRing(_data->Progress);
}

void EventPreparationStepItem::UpdateGiftScale(float scale) {
    if (_giftBox) _giftBox->SetLocalScale(scale);
}

// Starts from the fill now on screen, for instance from 0.25 to 0.6, so the ring doesn't jump. The
// tween goes to the caller and isn't kept in `_sequence`, so it doesn't hold `UpdateView` back. A
// progress of 0.01 or less gives no tween.
Tween EventPreparationStepItem::GetChangeProgressSequence() {
    if (!_data || _data->Progress <= 0.01f || !_progressBar) return nullptr;
    const float target = _data->Progress;
    EventPreparationRadialProgressBar* bar = _progressBar;
    return tween::Float(this, bar->Progress(), target, A::ShowLevelProgressDuration,
                        [bar](float value) { bar->SetProgress(value); })
        .OnComplete({this, [bar, target] { bar->SetProgress(target); }});
}

// Grows from the current scale, so a smaller one has to be set first, as `UpdateGiftScale` can do.
// `OutBack` overshoots 1 before settling.
Tween EventPreparationStepItem::GetShowGiftSequence() {
    if (!_giftBox) return nullptr;
    Node* gift = _giftBox;
    return tween::Scale(gift, Vec2(1, 1), A::ShowGiftDuration)
        .SetEase(Ease::OutBack)
        .OnComplete({gift, [gift] { gift->SetLocalScale(1); }});
}

void EventPreparationStepItem::Count(float value, int target) {
    // A step without size shows an empty ring rather than a division by zero.
    SetRing(target > 0 ? value / static_cast<float>(target) : 0);
    if (_text) _text->SetText(EventPreparationScreenHelper::GetProgressText(RoundHalfToEven(value), target));
}

// Shows the starting count without an animation, so the picture already matches `from` when
// `DoAnimationWithTextCounter` begins.
void EventPreparationStepItem::PrepareAnimation(int value, int target) {
    Count(static_cast<float>(value), target);
}

void EventPreparationStepItem::DoAnimationWithTextCounter(float from, float to, int target, float duration,
                                                          Action onComplete) {
    // The sequence it replaces is stopped: left running, a cross-fade's end would clear the new count's handle and
    // let `UpdateView` redraw over the count.
    _sequence.Kill();
    _sequence = Sequence::Create(this);
    _sequence
        .Append(tween::Float(this, from, to, duration, [this, target](float value) { Count(value, target); })
                    .SetEase(Ease::Linear))
        .OnComplete({this, [this, to, target, onComplete] {
                         // Ends on the exact count. Unlike the cross-fade, this ending leaves
                         // `_sequence` set, so `UpdateView` stays held until the handle is
                         // cleared, for example by `StopAnimation`.
                         Count(to, target);
                         onComplete();
                     }});
}

// A copy of the icon in the enabled colour fills up over the original, and then the icon tilts
// through four angles. The copy is a child of the icon, so it turns along with it. The sequence
// isn't stored in `_sequence` and doesn't hold `UpdateView` back.
void EventPreparationStepItem::AnimateFillIcon(const EventPreparationWalletAnimationSettings& settings) {
    if (!_lockedGiftBox) return;
    const std::optional<Color> color = ThemeColor(Constants::Themes::StepItemEnabledColor);
    Node* copyNode = Node::Create("Fill", _lockedGiftBox->GetNode());
    copyNode->Stretch();
    Image* copy = copyNode->AddComponent<Image>();
    copy->SetSprite(_lockedGiftBox->GetSprite());
    copy->SetFill({.method = FillMethod::Vertical, .amount = 0});
    // The copy falls back to the ring's front colour when the theme has none; the icon itself is
    // recoloured at the end only if the theme supplies a colour.
    copy->SetColor(color.value_or(kRingFront));
    Node* icon = _lockedGiftBox->GetNode();
    Sequence sequence = Sequence::Create(this);
    sequence.Append(tween::ToFloat(
                        copyNode, [copy] { return copy->FillAmount(); },
                        [copy](float amount) { copy->SetFillAmount(amount); }, 1, settings.StepFillIconDuration)
                        .SetEase(A::DefaultCurve()));
    // Each turn takes the short way round: an angle of 350 is a tilt of 10 the other way, not nearly a full turn.
    float heading = icon->LocalRotation();
    for (const float angle : {settings.StepIconRotationAngle1, settings.StepIconRotationAngle2,
                              settings.StepIconRotationAngle3, settings.StepIconRotationAngle4}) {
        // `heading` accumulates and may leave the 0 to 360 range. From 0, an angle of 350 adds -10
        // and gives -10; a following angle of 10 adds 20 and gives 10.
        heading += std::remainder(angle - heading, 360.0f);
        sequence.Append(tween::Rotate(icon, heading, settings.StepIconRotationDuration).SetEase(A::DefaultCurve()));
    }
    sequence.OnComplete({this, [this, color, copyNode] {
                             if (color) _lockedGiftBox->SetColor(*color);
                             Destroy(copyNode);
                             _isIconFilled = true;
                         }});
}

// Gives the end result of `AnimateFillIcon` without the animation. The flag is set only if a theme
// colour was found, so a later call can try again.
void EventPreparationStepItem::SetFillIcon() {
    if (_isIconFilled || !_lockedGiftBox) return;
    if (const auto color = ThemeColor(Constants::Themes::StepItemEnabledColor)) {
        _lockedGiftBox->SetColor(*color);
        _isIconFilled = true;
    }
}

// Clearing the handle is what allows `UpdateView` to redraw after a finished count.
void EventPreparationStepItem::StopAnimation() {
    _sequence.Kill(true);
    _sequence = nullptr;
}

}  // namespace veltrix::preparation
