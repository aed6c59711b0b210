/*
 * Draws the states of push and toggle boosters by tinting overlays on face and badge, and rolls
 * the amount on the badge. A state change looks up its colours, cached per state, and either
 * applies them at once or runs tints whose kill handler applies the final colours. Amount changes
 * run in sequences of their own, which also settle when killed, so an interrupted animation still
 * ends in a definite look. The counted toggle adds its own amount, plus sign and lasting pressed
 * look, and sets itself up on the first layout if nobody has done so before.
 */
#include "screens/game/boosters/BoosterButtons.h"

#include <stdexcept>

#include "themes/Palette.h"
#include "ui/kit/settings/Constants.h"
#include "ui/kit/utils/TweenExtensions.h"

namespace veltrix::screens {
namespace {

using kit::Constants;

// Counts the bytes that are not UTF-8 continuation bytes (binary 10xxxxxx), so a two-byte
// character such as "é" counts once. The text must be valid UTF-8.
size_t CodePoints(const std::string& text) {
    return static_cast<size_t>(std::ranges::count_if(text, [](char c) { return (c & 0xC0) != 0x80; }));
}

/// Lies over the face or the badge, clear until a state tints it.
ui::Element Overlay(const char* name, Ref<Image>& into) {
    return ui::Pill(Color::Clear()).Name(name).Inset().IgnoreInput().Into(into);
}

/// Covers the badge of an empty in-app booster.
ui::Element PlusSignElement(Ref<Node>& into) {
    return ui::Box(ui::Pill(palette::kGreen).Inset(), ui::Icon("add", 16, Color::White()).At(Align::Center))
        .Name("PlusSign")
        .Inset()
        .IgnoreInput()
        .Hidden()
        .Into(into);
}

// Null entries are skipped, so a list may hold references whose nodes are gone.
void SetActiveExceptDisabled(const std::vector<Ref<Node>>& objects, kit::BadgedButtonState state) {
    for (const Ref<Node>& object : objects) {
        if (object) object->SetActive(state != kit::BadgedButtonState::Disabled);
    }
}

void SetColor(Graphic* graphic, Color color) {
    if (graphic) graphic->SetColor(color);
}

// A null graphic adds nothing to the sequence, so buttons composed without some part can share the
// same tint calls.
void TintOver(const Sequence& sequence, Graphic* graphic, Color color, float duration) {
    if (graphic) sequence.Join(tween::Tint(graphic, color, duration).SetEase(Constants::DefaultCurve()));
}

}  // namespace

// Going from "99" to "100" has 2 < 3 code points, so the badge gets the larger of both widths;
// from "100" to "99" it gets the width of "99". Lengths are compared in code points because a
// multi-byte character would otherwise pass for a longer text.
float RolledBadgeTextWidth(const Label& oldText, const Label& newText) {
    const float oldWidth = oldText.PreferredWidth();
    const float newWidth = newText.PreferredWidth();
    return CodePoints(oldText.Text()) < CodePoints(newText.Text()) ? std::max(oldWidth, newWidth) : newWidth;
}

// The push button

ui::Element QuilBoosterButtonStandard::Compose(const std::string& icon, bool withPlusSign) {
    std::vector<ui::Element> onBadge{Overlay("BadgePressedOverlay", badgePressedOverlay),
                                     Overlay("BadgeDisabledOverlay", badgeDisabledOverlay)};
    // Without the sign `_plusSign` stays null, which `SetPlusSign` accepts.
    if (withPlusSign) onBadge.push_back(PlusSignElement(_plusSign));
    return QuilBoosterButton::Compose(
        icon, {}, {Overlay("PressedOverlay", pressedOverlay), Overlay("DisabledOverlay", disabledOverlay)},
        std::move(onBadge));
}

void QuilBoosterButtonStandard::UpdateStyle(ButtonState state) {
    QuilBoosterButton::UpdateStyle(state);
    SetActiveExceptDisabled(disabledObjects, state);
}

// The cast is unchecked: `colors` must be a `QuilBoosterButtonColoredColors`, as `GetButtonColors`
// supplies. An override of that method has to keep to this type or one derived from it.
void QuilBoosterButtonStandard::UpdateStyle(const kit::QuilBoosterButtonColors& base) {
    const auto& colors = static_cast<const QuilBoosterButtonColoredColors&>(base);
    SetColor(pressedOverlay, colors.pressedOverlayColor);
    SetColor(disabledOverlay, colors.disabledOverlayColor);
    SetColor(badgePressedOverlay, colors.badgePressedOverlayColor);
    SetColor(badgeDisabledOverlay, colors.badgeDisabledOverlayColor);
    SetColor(badgeText, colors.badgeTextColor);
    SetColor(badgeTextAnimation, colors.badgeTextColor);
}

// A state's colours are fetched once and then kept, so a provider set later affects just the
// states not yet looked up. A missing provider is not cached: null is returned, and the next call
// tries again.
QuilBoosterButtonStandard::ColorsPtr QuilBoosterButtonStandard::GetButtonColors(ButtonState state) {
    if (const auto cached = _colors.find(state); cached != _colors.end()) return cached->second;
    if (!colorsProvider) return nullptr;
    return _colors[state] = std::make_shared<QuilBoosterButtonColoredColors>(colorsProvider->GetColors(state));
}

Sequence QuilBoosterButtonStandard::UpdateColors(ButtonState state, float duration, bool instant) {
    const ColorsPtr found = GetButtonColors(state);
    if (!found) return {};
    UpdateStyle(*found);
    if (instant) return {};

    const auto& colors = static_cast<const QuilBoosterButtonColoredColors&>(*found);
    const Sequence sequence = kit::SequenceOf(*this);
    TintOver(sequence, pressedOverlay, colors.pressedOverlayColor, duration);
    TintOver(sequence, disabledOverlay, colors.disabledOverlayColor, duration);
    TintOver(sequence, badgePressedOverlay, colors.badgePressedOverlayColor, duration);
    TintOver(sequence, badgeDisabledOverlay, colors.badgeDisabledOverlayColor, duration);
    TintOver(sequence, badgeText, colors.badgeTextColor, duration);
    // The handler holds `found` by shared pointer, so the colours outlive the call. It also sets
    // `badgeTextAnimation`, which has no tint of its own above.
    sequence.OnKill({this, [this, found] { UpdateStyle(*found); }});
    return sequence;
}

float QuilBoosterButtonStandard::RolledTextWidth() const {
    return RolledBadgeTextWidth(*badgeText, *badgeTextAnimation);
}

// The in-app push button

std::string QuilBoosterButtonInApps::GetAmountLocalizedValue(int amount) {
    const kit::QuilBoosterButtonData& data = _data.value();
    if (data.buttonLayout != ButtonLayout::Normal) throw std::out_of_range("buttonLayout");
    // Zero is written as a number unless `showAdOnZero` is set. If it is, the text is empty where
    // the plus sign stands in, and `kAd` where that sign is turned off.
    if (amount != 0 || !data.showAdOnZero) return data.formatter->GetAmountLocalized(amount, false);
    return usePlusSign ? std::string() : Constants::kAd;
}

void QuilBoosterButtonInApps::UpdateLayout() {
    QuilBoosterButtonStandard::UpdateLayout();
    // Before any data has arrived the sign is left as it is. The direction passed here has no
    // effect, since nothing is animated.
    if (_data) SetPlusSign(_data->amount == 0 && usePlusSign, false, true);
}

Sequence QuilBoosterButtonInApps::UpdateAmount(int amount, bool moveUp) {
    const Sequence roll = QuilBoosterButtonStandard::UpdateAmount(amount, moveUp);
    // The sign moves in a sequence of its own that is not part of `roll`, so killing the returned
    // roll does not stop it.
    SetPlusSign(amount == 0 && usePlusSign, true, moveUp);
    return roll;
}

void QuilBoosterButtonInApps::SetPlusSign(bool isVisible, bool animated, bool moveUp) {
    Node* plus = _plusSign;
    if (!plus) return;
    // The earlier move has to end before anything else is read or set: its `settle` changes the
    // sign's position and activity, and would otherwise undo the new ones.
    kit::SafeKill(std::exchange(_sequencePlusSign, {}));
    // Jumps straight to the end state when no animation is wanted, when the sign is already as it
    // should be, or when the button is not active in the scene.
    if (!animated || isVisible == plus->IsActiveSelf() || !GetNode()->IsActiveInHierarchy()) {
        plus->SetAnchoredPosition({plus->AnchoredPosition().x, 0});
        plus->SetActive(isVisible);
        return;
    }

    // Half of both heights is how far two centred boxes must part to stop overlapping. With badge
    // and sign both 24 high and `moveUp` set, `distance` is -24: an appearing sign goes from -24
    // to 0, a leaving one from 0 to 24.
    const float distance = (parts.badgeRect->Height() + plus->Height()) / 2 * (moveUp ? -1.f : 1.f);
    plus->SetActive(true);
    plus->SetAnchoredPosition({plus->AnchoredPosition().x, isVisible ? distance : 0});
    // Visibility is worked out afresh from the data instead of captured, so a move cut short by
    // another change ends with the sign that suits the amount of that moment.
    const auto settle = [this] {
        Node* sign = _plusSign;
        sign->SetAnchoredPosition({sign->AnchoredPosition().x, 0});
        sign->SetActive(_data && _data->amount == 0 && usePlusSign);
    };
    _sequencePlusSign = kit::SequenceOf(*this);
    _sequencePlusSign
        .Join(tween::AnchorPosY(plus, isVisible ? 0 : -distance, animation.pressUpDuration)
                  .SetEase(Constants::DefaultCurve()))
        .OnKill({this, settle});
}

// The coloured toggle

ui::Element QuilToggleButtonColored::Compose(const std::string& icon) {
    return ComposeColored(icon, {});
}

ui::Element QuilToggleButtonColored::ComposeColored(const std::string& icon, std::vector<ui::Element> onBadge) {
    return QuilToggleButton::Compose(
        icon, {}, {Overlay("PressedOverlay", pressedOverlay), Overlay("DisabledOverlay", disabledOverlay)},
        std::move(onBadge));
}

void QuilToggleButtonColored::UpdateStyle(ButtonLayout layout) {
    QuilToggleButton::UpdateStyle(layout);
    SetActiveExceptDisabled(disabledObjects, layout);
}

// The on-off flag is ignored here, as the overlays depend on the layout alone. It is passed along
// for overrides.
void QuilToggleButtonColored::UpdateStyle(const kit::QuilToggleButtonColors& base, bool) {
    const auto& colors = static_cast<const QuilToggleButtonColoredColors&>(base);
    SetColor(pressedOverlay, colors.pressedOverlayColor);
    SetColor(disabledOverlay, colors.disabledOverlayColor);
}

QuilToggleButtonColored::ColorsPtr QuilToggleButtonColored::GetButtonColors(ButtonLayout layout) {
    if (const auto cached = _colors.find(layout); cached != _colors.end()) return cached->second;
    if (!colorsProvider) return nullptr;
    // `ResolveColors` is virtual, so the cache holds whichever colour type the subclass casts to
    // in its `UpdateStyle`. It is reached with a provider present, which it relies on.
    return _colors[layout] = ResolveColors(layout);
}

std::shared_ptr<const QuilToggleButtonColoredColors> QuilToggleButtonColored::ResolveColors(ButtonLayout layout) const {
    return std::make_shared<QuilToggleButtonColoredColors>(colorsProvider->GetToggleColors(layout));
}

Sequence QuilToggleButtonColored::UpdateColors(ButtonLayout layout, float duration, bool instant) {
    const ColorsPtr found = GetButtonColors(layout);
    if (!found) return {};
    if (instant) {
        UpdateStyle(*found, _state);
        return {};
    }
    const auto& colors = static_cast<const QuilToggleButtonColoredColors&>(*found);
    const Sequence sequence = kit::SequenceOf(*this);
    TintOver(sequence, pressedOverlay, colors.pressedOverlayColor, duration);
    TintOver(sequence, disabledOverlay, colors.disabledOverlayColor, duration);
    // `UpdateStyle` is virtual and `_state` is read when the sequence is killed. The counted
    // toggle's badge colours, which have no tint here, are set at that moment.
    sequence.OnKill({this, [this, found] { UpdateStyle(*found, _state); }});
    return sequence;
}

// The counter toggle

ui::Element QuilToggleButtonCounterColored::Compose(const std::string& icon) {
    return ComposeColored(
        icon, {Overlay("BadgePressedOverlay", pressedBadgeOverlay),
               Overlay("BadgeDisabledOverlay", disabledBadgeOverlay), BadgeLabel().Name("Amount").Into(badgeText),
               BadgeLabel().Name("NextAmount").Into(badgeTextAnimation), PlusSignElement(_plusSign)});
}

void QuilToggleButtonCounterColored::OnPointerExit(PointerEvent& event) {
    // While the booster is on, the toggle's own exit handling is bypassed and the plain button's
    // is called directly, so that leaving the button does not release the pressed look.
    if (KeepsSelectedLook()) {
        engine::Button::OnPointerExit(event);
        return;
    }
    QuilToggleButtonColored::OnPointerExit(event);
}

void QuilToggleButtonCounterColored::Initialize(bool isOn) {
    // The flag is raised before the work starts because `UpdateLayout` below calls `Initialize`
    // again, and that inner call must return at once. Later calls ignore `isOn`; the state is then
    // changed through `UpdateState`.
    if (std::exchange(_isInitialized, true)) return;
    _formatter = std::make_unique<kit::AmountFormatter>();
    // The amount takes the place of the kit's on and off marks.
    badgeTextOn->GetNode()->SetActive(false);
    badgeTextOff->GetNode()->SetActive(false);
    badgeTextAnimation->SetAlpha(0);
    InternalSubscribe();
    UpdateLayout();
    UpdateStyle(ButtonLayout::Normal);
    UpdateState(isOn, true);
}

// The unchecked cast needs the in-app colour type, which this class's `ResolveColors` creates.
void QuilToggleButtonCounterColored::UpdateStyle(const kit::QuilToggleButtonColors& base, bool isOn) {
    QuilToggleButtonColored::UpdateStyle(base, isOn);
    const auto& colors = static_cast<const QuilToggleButtonColoredColorsInApps&>(base);
    SetColor(disabledBadgeOverlay, colors.disabledBadgeOverlayColor);
    SetColor(pressedBadgeOverlay, colors.pressedBadgeOverlayColor);
    SetColor(badgeText, colors.text);
    SetColor(badgeTextAnimation, colors.text);
}

std::shared_ptr<const QuilToggleButtonColoredColors> QuilToggleButtonCounterColored::ResolveColors(
    ButtonLayout layout) const {
    return std::make_shared<QuilToggleButtonColoredColorsInApps>(colorsProvider->GetInAppsColors(layout));
}

void QuilToggleButtonCounterColored::UpdateLayout() {
    // Lets a layout pass come before explicit initialization; afterwards this does nothing.
    Initialize(_state);
    badgeText->SetText(GetAmountLocalizedValue(_amount));
    const float width = badgeText->PreferredWidth();
    badgeText->GetNode()->SetWidth(width);
    parts.badgeRect->SetWidth(BadgeWidthFor(width));
}

Sequence QuilToggleButtonCounterColored::TransitionToNormal(bool instant) {
    // A booster that is on keeps its pressed look, so the release is dropped and the caller gets
    // an empty sequence.
    if (KeepsSelectedLook()) return {};
    if (!ignoreStateInTransitionToNormal) return QuilToggleButtonColored::TransitionToNormal(instant);

    KillPressAnimations();
    Node& target = *parts.animationRect;
    // Keeps the sign of the horizontal scale so that a mirrored button stays mirrored: -0.9 goes
    // to -1, and 0.9 to 1.
    const Vec2 scale{target.LocalScale().x < 0 ? -1.f : 1.f, 1};
    SetPressState(ButtonLayout::Normal);
    if (instant) {
        UpdateColors(ButtonLayout::Normal, 0, true);
        target.SetLocalScale(scale);
        return {};
    }
    const float duration = animation.pressUpDuration;
    _sequencePress = kit::SequenceOf(*this);
    _sequencePress.Join(tween::Scale(&target, scale, duration).SetEase(Constants::DefaultCurve()))
        .Join(UpdateColors(ButtonLayout::Normal, duration, false))
        .OnKill({this, [this, scale] { parts.animationRect->SetLocalScale(scale); }});
    return _sequencePress;
}

Sequence QuilToggleButtonCounterColored::UpdateState(bool isOn, bool instant) {
    KillUpdateBadgeAnimations();
    // Must be set before the check below, since `KeepsSelectedLook` reads it.
    _state = isOn;
    // The badge's present width is handed over, so `UpdateStateInstant` leaves it unchanged: the
    // width follows the amount, not the on-off state.
    if (instant) UpdateStateInstant(isOn, parts.badgeRect->Width());
    // The press has been released by the time that the owner switches the booster on; the look comes back here.
    if (KeepsSelectedLook() && PressState() != ButtonLayout::Pressed) {
        SetPressState(ButtonLayout::Pressed);
        // The press runs on its own; the sequence returned below is empty, so a caller cannot wait
        // for it.
        PlayPress(ButtonLayout::Pressed, instant);
    }
    return {};
}

void QuilToggleButtonCounterColored::UpdateStateInstant(bool, float textWidth) {
    parts.badgeRect->SetWidth(textWidth);
    backgroundOutline->SetAlpha(0);
    UpdateColors(Layout(), 0, true);
}

Sequence QuilToggleButtonCounterColored::UpdateAmount(int amount, bool moveUp) {
    if (!badgeText || !badgeTextAnimation || !parts.badgeRect) return {};
    // Ends a running roll first, because its `finish` writes that roll's text and width and would
    // overwrite the new ones if it came later.
    KillUpdateBadgeAnimations();
    const std::string text = GetAmountLocalizedValue(amount);
    _amount = amount;
    badgeTextAnimation->SetText(text);

    const float width = RolledBadgeTextWidth(*badgeText, *badgeTextAnimation);
    const float distance = RollDistance(*badgeTextAnimation);
    const float start = moveUp ? -distance : distance;
    // Text, width and start are captured by value, so a roll that is cut short still settles on
    // the amount it was meant to show.
    const auto finish = [this, text, width, start] { SettleRoll(*badgeText, *badgeTextAnimation, text, width, start); };
    const Sequence roll = PlayRoll(*badgeTextAnimation, *badgeText, start, width);
    roll.OnKill({this, finish});
    return roll;
}

std::string QuilToggleButtonCounterColored::GetAmountLocalizedValue(int amount) {
    if (Node* plus = _plusSign) plus->SetActive(amount == 0 && usePlusSign);
    // The formatter may be needed before `Initialize` has run, for instance when an amount is set
    // early.
    if (!_formatter) _formatter = std::make_unique<kit::AmountFormatter>();
    if (amount != 0) return _formatter->GetAmountLocalized(amount, false);
    return usePlusSign ? std::string() : Constants::kAd;
}

void QuilToggleButtonCounterColored::SetAmount(int amount) {
    // Stored here as well because `UpdateAmount` returns early while the badge's parts are
    // missing; the next `UpdateLayout` then shows the stored amount.
    _amount = amount;
    UpdateAmount(amount, false);
}

}  // namespace veltrix::screens
