/*
 * Holds back a button's look until its event is known, then colours it through the event's style.
 * `EventInitialize` binds the style, initializes the button and paints its normal state; a button
 * marked to initialize on start does without that call. The icon variant paints its background
 * alone and brings a matching animation, which tints that same background.
 */
#include "liveops/events_ui/common/CommonEventsAnimatedButton.h"

#include "engine/tween/Tweens.h"
#include "liveops/events_ui/common/CommonEventsButtonStyle.h"
#include "themes/ThemeManager.h"
#include "ui/kit/utils/TweenExtensions.h"

namespace veltrix::events_ui {

void CommonEventsAnimatedButton::EventInitialize(uint32_t eventType, uint32_t eventId) {
    // The style is bound before the button is initialized and painted, because the colours are
    // read through it. A style of another kind is left as it is and the button is still
    // initialized.
    if (auto* style = dynamic_cast<CommonEventsButtonStyle*>(styleSettings.get()))
        style->Initialize(eventType, eventId);
    Initialize();
    UpdateLayout();
    UpdateStyle(kit::QuilButtonState::Normal);
    _isEventInitialized = true;
}

void CommonEventsAnimatedButton::Start() {
    // Without the mark even the kit's own start is skipped, and the button waits for
    // `EventInitialize`.
    if (!isInitializeOnStart) return;
    QuilAnimatedButton::Start();
    _isEventInitialized = true;
}

void CommonEventsAnimatedButton::EnsureInitialized() {
    if (_isEventInitialized) Initialize();
}

// Before the kit's builder can give it the general press animation.
CommonEventsIconButton::CommonEventsIconButton() {
    animation = std::make_shared<CommonEventsIconButtonAnimation>();
}

void CommonEventsIconButton::Initialize() {
    // Makes the icon animation again if it was cleared since construction, but only where
    // animations are enabled.
    if (!animation && enableAnimations) animation = std::make_shared<CommonEventsIconButtonAnimation>();
    CommonEventsAnimatedButton::Initialize();
}

void CommonEventsIconButton::UpdateStyle(kit::QuilButtonState state) {
    Initialize();
    // The text and shadow colours of the state are not applied to an icon.
    if (!enableStyleUpdate || !styleSettings || !parts.background) return;
    parts.background->SetColor(GetButtonColors(state).background);
}

// The pressed defaults are these at the kit's pressed alpha of 0.8, capped rather than set: set, an icon whose
// background the template left clear would show a pale disc under a finger.
void CommonEventsIconButton::CacheDefaultColors() {
    const Color color = parts.background ? parts.background->GetColor() : Color::White();
    _defaultColors = kit::QuilButtonColors{.background = color, .shadow = Color::Clear(), .text = color};
}

Sequence CommonEventsIconButtonAnimation::UpdateColors(kit::QuilAnimatedButton& button, kit::QuilButtonState state,
                                                       float duration, bool instant) {
    Image* background = button.parts.background;
    if (!background) return {};
    const Color color = button.GetButtonColors(state).background;
    // An instant change sets the colour directly and returns an empty sequence, as there is
    // nothing to wait for.
    if (instant) {
        background->SetColor(color);
        return {};
    }
    const Sequence sequence =
        kit::SequenceOf(button).Join(tween::Tint(background, color, duration).SetEase(_settings.defaultCurve));
    // A tint killed halfway would leave a blend of two states, so the kill puts the target colour
    // in.
    sequence.OnKill({background, [background, color] { background->SetColor(color); }});
    return sequence;
}

}  // namespace veltrix::events_ui
