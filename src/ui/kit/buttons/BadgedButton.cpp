/*
 * Builds the face, caption and badge of booster and toggle buttons and animates their presses and
 * badge texts. A press arrives at `TransitionTo`, goes through the overridable transition for its
 * state and ends in `PlayPress`, which joins the subclass's colours with the scaling. Badge
 * changes run separately: `PlayRoll` animates two labels past each other, and `SettleRoll` sets
 * their resting places directly. The two kinds of animation have a sequence field each, so one can
 * be stopped without the other.
 */
#include "ui/kit/buttons/BadgedButton.h"

#include "ui/kit/buttons/QuilButtonAnimations.h"
#include "ui/kit/utils/TweenExtensions.h"

namespace veltrix::kit {
namespace {

constexpr float kIconSize = 30;
constexpr float kCaptionHeight = 20;
/// From the face's corner to the middle of the badge.
constexpr float kBadgeInset = 8;

}  // namespace

// `None` reads as normal through the default case.
BadgedButtonState BadgedButton::PressState() const {
    switch (_pressState) {
        case QuilButtonState::Pressed: return BadgedButtonState::Pressed;
        case QuilButtonState::Disabled: return BadgedButtonState::Disabled;
        default: return BadgedButtonState::Normal;
    }
}

// Only records the state; it plays no transition.
void BadgedButton::SetPressState(BadgedButtonState state) {
    switch (state) {
        case BadgedButtonState::Pressed: _pressState = QuilButtonState::Pressed; break;
        case BadgedButtonState::Disabled: _pressState = QuilButtonState::Disabled; break;
        default: _pressState = QuilButtonState::Normal; break;
    }
}

// Plays even when already pressed, unlike the two transitions below, which return an empty
// sequence for a state already held. They compare with the recorded state, so recording the new
// one first would skip the animation.
Sequence BadgedButton::TransitionToPressed(bool instant) {
    return PlayPress(BadgedButtonState::Pressed, instant);
}

Sequence BadgedButton::TransitionToNormal(bool instant) {
    return PressState() == BadgedButtonState::Normal ? Sequence() : PlayPress(BadgedButtonState::Normal, instant);
}

Sequence BadgedButton::TransitionToDisabled(bool instant) {
    return PressState() == BadgedButtonState::Disabled ? Sequence() : PlayPress(BadgedButtonState::Disabled, instant);
}

void BadgedButton::KillPressAnimations() {
    // The field is emptied before the sequence is completed, so a callback run by that completion
    // can store a new sequence without it being wiped.
    SafeKill(std::exchange(_sequencePress, {}), true);
}

void BadgedButton::KillUpdateBadgeAnimations() {
    SafeKill(std::exchange(_sequenceUpdateBadge, {}), true);
}

void BadgedButton::KillAllAnimations() {
    // Stops tweens by their target node and leaves both sequence fields as they are.
    tween::Kill(GetNode());
}

ui::Element BadgedButton::BadgeLabel(const ui::Wording& text) {
    return ui::Text(text, {.size = 13, .weight = FontWeight::Bold, .color = Color::White(), .wrap = false, .shrink = 1})
        .Size(kBadgeSize);
}

ui::Element BadgedButton::ComposeFace(const std::string& icon, const Words& caption,
                                      const std::vector<ui::Element>& onFace, const std::vector<ui::Element>& onBadge) {
    const ui::PanelOptions shadow{
        .color = ui::kSoftShadow.color, .radius = ui::kRound, .softness = ui::kSoftShadow.blur};
    // With its pivot in the middle, the badge grows to both sides. At its first width of 22,
    // centred 8 in from the corner, it sticks out of the face by 3.
    ui::Element badge = ui::Pill(ui::kDefaultAccentColor).Name("Badge").Size(kBadgeSize).Pivot(Vec2(0.5f)).Clip();
    badge.At(Align::TopRight, Vec2(-kBadgeInset)).Add(onBadge).Into(parts.badgeRect).Into(parts.badgeBackground);

    // The central pivot makes a press shrink the face towards its middle. The caption is not a
    // child of it and keeps its size.
    ui::Element face = ui::Element("Face").Size(kFaceSize).Top().Pivot(Vec2(0.5f)).Into(parts.animationRect);
    face.Add(ui::Panel(shadow).Name("Shadow").Offset(0, ui::kSoftShadow.offset.y).IgnoreInput(),
             ui::Pill({}).Name("Background").Into(parts.background),
             ui::Icon(icon, kIconSize, ui::kDefaultAccentColor).NeverMirrored().Into(parts.icon), onFace, badge);

    const ui::TextOptions captionStyle{.size = 12, .weight = FontWeight::SemiBold, .wrap = false, .shrink = 1};
    // The height is 60, or 80 with a caption. Without one the label is still made, only hidden, so
    // `parts.text` is filled either way.
    return ui::Element("Button")
        .Size(kFaceSize, kFaceSize + (caption.IsEmpty() ? 0 : kCaptionHeight))
        .BlockInput()
        .Add(face, ui::Text(caption, captionStyle)
                       .Name("Caption")
                       .Size(kFaceSize, kCaptionHeight)
                       .Bottom(-2)
                       .Hidden(caption.IsEmpty())
                       .Into(parts.text));
}

void BadgedButton::TransitionTo(QuilButtonState state, bool instant) {
    if (state == QuilButtonState::Pressed) {
        TransitionToPressed(instant);
    } else if (state == QuilButtonState::Disabled) {
        TransitionToDisabled(instant);
    } else {
        TransitionToNormal(instant);
    }
}

Sequence BadgedButton::PlayPress(BadgedButtonState state, bool instant) {
    // Completes a running press first, so the new one does not compete with it for the scale.
    KillPressAnimations();
    Node& target = *parts.animationRect;
    const float scale = state == BadgedButtonState::Pressed ? animation.pressedScale : 1;
    // By default the way back to normal takes 0.3, while pressing and disabling take 0.1.
    const float duration = state == BadgedButtonState::Normal ? animation.pressUpDuration : animation.pressDownDuration;
    const Sequence colors = UpdateColors(state, duration, instant);
    // `UpdateColors` has already been told to be instant, so only the scale is left to set and
    // there is no sequence to return.
    if (instant) {
        target.SetLocalScale(ScaleKeepingMirror(target, scale));
        return {};
    }
    return _sequencePress = PlayPressScale(*this, target, scale, duration, Constants::DefaultCurve(), colors);
}

float BadgedButton::BadgeWidthFor(float textWidth) const {
    // With a padding of 3.5 and a height of 22, a text 10 wide would give 17 and gets 22, a
    // circle; one 30 wide gets 37.
    return std::max(textWidth + 2 * badgePadding, parts.badgeRect->Height());
}

void BadgedButton::StartLocalization(std::initializer_list<localization::LocalizedRichComponent*> others) {
    // The caption's component is looked up until found and then kept. Null entries in `others` are
    // skipped.
    if (!parts.localizedText && parts.text) {
        parts.localizedText = parts.text->GetNode()->GetComponent<localization::LocalizedRichComponent>();
    }
    if (parts.localizedText) parts.localizedText->Start();
    for (localization::LocalizedRichComponent* other : others) {
        if (other) other->Start();
    }
}

void BadgedButton::FitBadgeAndCaption(Label& badgeText) {
    // Measures what the label shows now, so its text must be set and its localization started
    // beforehand.
    const float width = badgeText.PreferredWidth();
    badgeText.GetNode()->SetWidth(width);
    parts.badgeRect->SetWidth(BadgeWidthFor(width));
    if (parts.text) parts.text->GetNode()->SetWidth(parts.text->PreferredWidth());
}

float BadgedButton::RollDistance(const Label& text) const {
    // Half of each height: a text 18 high in a badge 22 high clears it at 20 from the middle.
    return (parts.badgeRect->Height() + text.GetNode()->Height()) / 2;
}

// Both labels must already hold their texts. With an `incomingY` of 20, one moves from 20 to 0
// while the other moves from 0 to -20, and they cross-fade. The sequence field is overwritten
// without stopping what it held, so call `KillUpdateBadgeAnimations` first.
Sequence BadgedButton::PlayRoll(Label& incoming, Label& outgoing, float incomingY, Vec2 textSize) {
    PlaceBadgeText(incoming, incomingY, 0);
    PlaceBadgeText(outgoing, 0, 1);

    const Vec2 badgeSize{BadgeWidthFor(textSize.x), parts.badgeRect->Height()};
    const float resize = animation.badgeSizeChangeDuration;
    const float roll = animation.pressUpDuration;

    _sequenceUpdateBadge = SequenceOf(*this);
    for (const Tween& part :
         {tween::SizeDelta(parts.badgeRect, badgeSize, resize), tween::SizeDelta(incoming.GetNode(), textSize, resize),
          tween::SizeDelta(outgoing.GetNode(), textSize, resize), tween::AnchorPosY(incoming.GetNode(), 0, roll),
          tween::AnchorPosY(outgoing.GetNode(), -incomingY, roll), tween::Fade(&incoming, 1, roll),
          tween::Fade(&outgoing, 0, roll)}) {
        // Joined parts run side by side, so by default the sizes are done after 0.05 while the
        // texts roll on until 0.3.
        _sequenceUpdateBadge.Join(part.SetEase(Constants::DefaultCurve()));
    }
    return _sequenceUpdateBadge;
}

void BadgedButton::PlaceBadgeText(Label& text, float y, float alpha) {
    text.GetNode()->SetAnchoredPosition({0, y});
    text.SetAlpha(alpha);
}

void BadgedButton::SettleRoll(Label& shown, Label& hidden, const std::string& text, float textWidth, float hiddenY) {
    // Sets everything outright instead of tweening, so the result is the same wherever the roll
    // had got to.
    shown.SetText(text);
    PlaceBadgeText(shown, 0, 1);
    PlaceBadgeText(hidden, hiddenY, 0);
    shown.GetNode()->SetWidth(textWidth);
    hidden.GetNode()->SetWidth(textWidth);
    parts.badgeRect->SetWidth(BadgeWidthFor(textWidth));
}

void BadgedButton::TintKeepingAlpha(Graphic* graphic, Color color) {
    if (graphic) graphic->SetColor(color.WithAlpha(graphic->Alpha()));
}

Tween BadgedButton::TintKeepingAlpha(Graphic* graphic, Color color, float duration) {
    if (!graphic) return {};
    const auto get = [graphic] { return graphic->GetColor(); };
    // The setter reads the present alpha at each step and discards the tweened one, so a fade on
    // the same graphic can run alongside.
    const auto set = [graphic](Color tint) { TintKeepingAlpha(graphic, tint); };
    return tween::ToColor(graphic, get, set, color, duration).SetTarget(graphic);
}

}  // namespace veltrix::kit
