#pragma once

#include "engine/ui/Ui.h"
#include "localization/components/LocalizedRichComponent.h"
#include "ui/kit/buttons/PressableButton.h"
#include "ui/kit/buttons/QuilButtonAnimations.h"
#include "ui/kit/buttons/QuilButtonLayout.h"

namespace veltrix::kit {

class UiElementsController;

/// The kit's general button, whose size, colours and press animation come from the kit's settings. `kit::Button` makes
/// one. Without the kit's services, or without a style, it keeps the look that its template gave it.
class QuilAnimatedButton : public PressableButton {
public:
    /// Filled in by the template; only the background is required.
    struct Parts {
        Ref<Node> animationRect;
        Ref<Image> shadow;
        Ref<Image> background;
        /// What the layout sizes; the text's own node unless set.
        Ref<Node> textBox;
        Ref<Label> text;
        Ref<localization::LocalizedRichComponent> localizedText;
        Ref<Label> subtitle;
        Ref<Label> price;
        Ref<Image> icon;
        /// Whatever else takes the text's colour.
        std::vector<Ref<Graphic>> textFollowers;
    } parts;

    /// Read when the button initialises, at the latest when it is first enabled.
    ButtonLayoutType layoutType = ButtonLayoutType::None;
    ButtonStyle style = ButtonStyle::None;
    bool enableLayoutUpdate = true;
    bool enableStyleUpdate = true;
    bool enableSpriteUpdate = true;
    bool enableAnimations = true;
    /// These keep `layoutSettings` and `styleSettings` from being replaced by the kit's.
    bool overrideLayout = false;
    bool overrideStyle = false;
    QuilButtonLayoutPtr layoutSettings;
    QuilButtonStylePtr styleSettings;
    /// The kit's shared one unless set.
    ButtonAnimationPtr animation;

    QuilAnimatedButton() : PressableButton(QuilButtonState::None) {}

    Node* Root() const { return GetNode(); }
    Label* Text() const { return parts.text; }
    Label* Subtitle() const { return parts.subtitle; }
    Label* Price() const { return parts.price; }
    QuilButtonState State() const { return _pressState; }

    /// Unshaped text. For a key, use `localization::ShowLocalized(button->Text(), key)`.
    void SetText(std::string text);
    /// Replaces the style with fixed colours.
    void SetColors(const QuilButtonColors& colors);

    virtual void Initialize();
    void UpdateLayout() override;
    /// For the present state, with the sprite.
    virtual void UpdateStyle();
    virtual void UpdateStyle(QuilButtonState state);
    virtual QuilButtonColors GetButtonColors(QuilButtonState state);

    // For animations.
    void ApplyColors(const QuilButtonColors& colors);
    void ForEachColored(const QuilButtonColors& colors, const std::function<void(Graphic&, Color)>& visit);
    /// Tweens that a screen runs on the button's node, such as its entrance, go on.
    void KillPressAnimation() { std::exchange(_pressAnimation, {}).Kill(); }

protected:
    virtual void CacheDefaultColors();
    virtual void UpdatedAnimationSettings();
    virtual void UpdateStyleSettings();
    virtual void UpdateLayoutSettings();
    virtual void UpdateButtonSprite();

    void Start() override;
    void OnThemeChanged() override { UpdateStyle(); }
    void EnsureInitialized() override { Initialize(); }
    bool AnimatesPresses() const override { return enableAnimations && animation; }
    void TransitionTo(QuilButtonState state, bool instant) override;

    Ref<UiElementsController> _controller;
    /// The normal look while there is no style.
    std::optional<QuilButtonColors> _defaultColors;
    bool _isInitialized = false;

private:
    Sequence _pressAnimation;
};

}  // namespace veltrix::kit
