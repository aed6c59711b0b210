#pragma once

#include "engine/tween/Tween.h"
#include "engine/ui/Ui.h"
#include "localization/components/LocalizedRichComponent.h"
#include "ui/kit/builders/Words.h"
#include "ui/kit/buttons/PressableButton.h"

namespace veltrix::kit {

/// The press states of booster and toggle buttons: the booster's `ButtonState` and the toggle's `ButtonLayout`, one
/// type since they are the same three states. The animated button's `QuilButtonState` drives the presses, and its
/// `None` is never entered here.
enum class BadgedButtonState { Normal = 0, Pressed = 1, Disabled = 2 };

/// What booster and toggle buttons share: a round face with an icon, a caption, a badge whose text rolls, and a press
/// that shrinks it.
class BadgedButton : public PressableButton {
public:
    static constexpr float kFaceSize = 60;
    static constexpr float kBadgeSize = 22;

    struct AnimationParams {
        float pressDownDuration = 0.1f;
        float pressUpDuration = 0.3f;
        float pressedScale = 0.9f;
        float badgeSizeChangeDuration = 0.05f;
    };

    /// Filled in by the template.
    struct Parts {
        Ref<Node> animationRect;
        Ref<Image> background;
        Ref<Image> icon;
        Ref<Node> badgeRect;
        Ref<Image> badgeBackground;
        Ref<Label> text;
        /// The caption's, once it has shown a text.
        Ref<localization::LocalizedRichComponent> localizedText;
    } parts;

    AnimationParams animation;
    bool enableScaleAnimations = true;
    float badgePadding = 3.5f;

    virtual Sequence TransitionToPressed(bool instant);
    virtual Sequence TransitionToNormal(bool instant);
    virtual Sequence TransitionToDisabled(bool instant);
    virtual Sequence UpdateColors(BadgedButtonState state, float duration, bool instant) = 0;

    /// These two complete what they stop.
    virtual void KillPressAnimations();
    virtual void KillUpdateBadgeAnimations();
    virtual void KillAllAnimations();

    /// A label for the badge, to be sized and moved by code.
    static ui::Element BadgeLabel(const ui::Wording& text = {});

protected:
    BadgedButton() : PressableButton(QuilButtonState::Normal) {}

    /// `onFace` lies over the icon and `onBadge` inside the badge, which clips it.
    ui::Element ComposeFace(const std::string& icon, const Words& caption, const std::vector<ui::Element>& onFace,
                            const std::vector<ui::Element>& onBadge);

    bool AnimatesPresses() const override { return enableScaleAnimations; }
    void TransitionTo(QuilButtonState state, bool instant) override;
    /// Scales and recolours for the state, whatever the present one is.
    Sequence PlayPress(BadgedButtonState state, bool instant);

    BadgedButtonState PressState() const;
    void SetPressState(BadgedButtonState state);

    /// Never less than the badge's height.
    float BadgeWidthFor(float textWidth) const;
    /// Starts the language components of the caption and of these, so that they measure in their own fonts.
    void StartLocalization(std::initializer_list<localization::LocalizedRichComponent*> others);
    /// Sizes the badge for this text, and the caption for its own.
    void FitBadgeAndCaption(Label& badgeText);
    /// How far from the middle a text is just outside the badge.
    float RollDistance(const Label& text) const;
    /// A new badge sequence that resizes the badge and both texts, and rolls one text in from `incomingY` and the
    /// other out the opposite way.
    Sequence PlayRoll(Label& incoming, Label& outgoing, float incomingY, Vec2 textSize);
    /// The texts keep the outgoing one's height.
    Sequence PlayRoll(Label& incoming, Label& outgoing, float incomingY, float textWidth) {
        return PlayRoll(incoming, outgoing, incomingY, {textWidth, outgoing.GetNode()->Height()});
    }
    static void PlaceBadgeText(Label& text, float y, float alpha);
    /// Where a roll ends, also when it is cut short: `shown` reads `text` in place, `hidden` waits at `hiddenY`.
    void SettleRoll(Label& shown, Label& hidden, const std::string& text, float textWidth, float hiddenY);
    /// The colour, but not its alpha.
    static void TintKeepingAlpha(Graphic* graphic, Color color);
    /// The same over time, leaving the alpha to whatever else drives it.
    static Tween TintKeepingAlpha(Graphic* graphic, Color color, float duration);

    Sequence _sequencePress;
    Sequence _sequenceUpdateBadge;
    bool _isInitialized = false;
};

}  // namespace veltrix::kit
