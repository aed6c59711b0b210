/*
 * Dresses a button from the kit's settings and plays its changes of state. Initialize fetches the
 * animation, style and layout once, and the layout and style updates call it first, so their order
 * does not matter. The colours for a state come from the style if there is one, otherwise from a
 * saved normal look, and ForEachColored pairs them with the graphics for both immediate and
 * tweened changes. The base class decides when a state is entered; TransitionTo passes it to the
 * animation and holds the sequence so that it can be killed later.
 */
#include "ui/kit/buttons/QuilAnimatedButton.h"

#include "localization/Localized.h"
#include "themes/ThemeManager.h"
#include "ui/kit/settings/UiElementsController.h"

namespace veltrix::kit {
namespace {

constexpr float kDefaultPressedAlpha = 0.8f;

}  // namespace

void QuilAnimatedButton::SetText(std::string text) {
    localization::ShowText(parts.text, std::move(text));
}

// The new colours are stored before the kill, because a press animation that ends may ask
// GetButtonColors for its final look and must find these. Clearing the style makes that lookup use
// them, and the override flag stops a later initialisation from fetching the style again.
void QuilAnimatedButton::SetColors(const QuilButtonColors& colors) {
    overrideStyle = true;
    styleSettings = nullptr;
    _defaultColors = colors;
    KillPressAnimation();
    ApplyColors(GetButtonColors(State()));
}

void QuilAnimatedButton::Initialize() {
    // The flag goes up before any work, so a nested call from UpdateLayout or UpdateStyle returns
    // at once.
    if (std::exchange(_isInitialized, true)) return;
    _controller = UiElementsController::Find();
    InternalSubscribe();
    // The three updates below dereference the controller. Without one, whatever settings the owner
    // assigned stay in force.
    if (!_controller) return;

    UpdatedAnimationSettings();
    UpdateStyleSettings();
    UpdateLayoutSettings();
    if (!styleSettings) CacheDefaultColors();
}

void QuilAnimatedButton::UpdateLayout() {
    Initialize();
    if (!enableLayoutUpdate || !layoutSettings) return;
    const QuilButtonLayout& layout = *layoutSettings;

    if (parts.localizedText) parts.localizedText->SetFontStyle(layout.fontStyle);
    Root()->SetHeight(layout.height);
    if (!parts.textBox && parts.text) parts.textBox = parts.text->GetNode();
    // The padding is taken from both sides: a root 300 wide with a padding of 20 leaves 260 for
    // the text.
    if (parts.textBox) parts.textBox->SetSize({Root()->Width() - 2 * layout.textPadding, layout.textHeight});
    parts.background->SetPixelsPerUnitMultiplier(layout.backgroundPixelPerUnitMultiplier);
    if (parts.shadow) parts.shadow->SetPixelsPerUnitMultiplier(layout.shadowPixelPerUnitMultiplier);
    UpdateButtonSprite();
}

void QuilAnimatedButton::UpdateStyle() {
    UpdateStyle(State());
    UpdateButtonSprite();
}

void QuilAnimatedButton::UpdateStyle(QuilButtonState state) {
    Initialize();
    // Without a style nothing is repainted, so fixed colours from SetColors survive a change of
    // theme.
    if (!enableStyleUpdate || !styleSettings) return;
    ApplyColors(styleSettings->GetButtonColors(state, themes::ThemeManager::ThemeStatic()));
}

QuilButtonColors QuilAnimatedButton::GetButtonColors(QuilButtonState state) {
    if (styleSettings) return styleSettings->GetButtonColors(state, themes::ThemeManager::ThemeStatic());
    if (!_defaultColors) CacheDefaultColors();

    QuilButtonColors colors = _defaultColors.value_or(QuilButtonColors{});
    if (state == QuilButtonState::Pressed) {
        // Capped rather than set, so that a face the template left clear stays clear while pressed.
        for (Color* color : {&colors.background, &colors.shadow, &colors.text}) {
            // With the cap at 0.8, an alpha of 1 drops to 0.8, while 0.5 and 0 stay as they are.
            color->a = std::min(color->a, kDefaultPressedAlpha);
        }
    }
    return colors;
}

void QuilAnimatedButton::ApplyColors(const QuilButtonColors& colors) {
    ForEachColored(colors, [](Graphic& graphic, Color color) { graphic.SetColor(color); });
}

void QuilAnimatedButton::ForEachColored(const QuilButtonColors& colors,
                                        const std::function<void(Graphic&, Color)>& visit) {
    if (parts.background) visit(*parts.background, colors.background);
    if (parts.text) visit(*parts.text, colors.text);
    if (parts.shadow) visit(*parts.shadow, colors.shadow);
    for (const Ref<Graphic>& follower : parts.textFollowers) {
        if (follower) visit(*follower, colors.text);
    }
}

void QuilAnimatedButton::CacheDefaultColors() {
    const auto colorOf = [](const Graphic* graphic) { return graphic ? graphic->GetColor() : Color::Clear(); };
    // The label's colour wins over the icon's. With neither, the text colour is clear.
    const Graphic* content = parts.text ? static_cast<Graphic*>(parts.text.Get()) : parts.icon.Get();
    _defaultColors = {colorOf(parts.background), colorOf(parts.shadow), colorOf(content)};
}

void QuilAnimatedButton::UpdatedAnimationSettings() {
    // An animation set by the owner is kept. With animations off and none set, this stays null and
    // AnimatesPresses answers false.
    if (!animation && enableAnimations) animation = _controller->ButtonAnimation();
}

void QuilAnimatedButton::UpdateStyleSettings() {
    if (!overrideStyle && enableStyleUpdate) styleSettings = _controller->Settings()->GetButtonStyle(style);
}

void QuilAnimatedButton::UpdateLayoutSettings() {
    if (!overrideLayout && enableLayoutUpdate) layoutSettings = _controller->Settings()->GetButtonLayouts(layoutType);
}

void QuilAnimatedButton::UpdateButtonSprite() {
    if (!enableSpriteUpdate || !layoutSettings || !layoutSettings->buttonSpriteSettings) return;
    layoutSettings->buttonSpriteSettings->ApplyButtonSprite(parts.background);
}

void QuilAnimatedButton::Start() {
    UpdateLayout();
    // Not the normal colours regardless: the button may have been disabled before its first frame.
    UpdateStyle();
}

void QuilAnimatedButton::TransitionTo(QuilButtonState state, bool instant) {
    // The animation is not null here, since the base class asks AnimatesPresses before it calls
    // this. Any state other than pressed or disabled is played as normal.
    const Sequence started = state == QuilButtonState::Pressed    ? animation->TransitionToPressed(*this, instant)
                             : state == QuilButtonState::Disabled ? animation->TransitionToDisabled(*this, instant)
                                                                  : animation->TransitionToNormal(*this, instant);
    // An empty result must not replace the stored sequence: entering the same state again starts
    // nothing, and the one still running has to remain killable.
    if (started) _pressAnimation = started;
}

}  // namespace veltrix::kit
