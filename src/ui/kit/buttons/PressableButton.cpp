#include "ui/kit/buttons/PressableButton.h"

#include "engine/scene/Node.h"
#include "themes/ThemeManager.h"

namespace veltrix::kit {

void PressableButton::OnPointerDown(PointerEvent& event) {
    if (!IsInteractable()) return;
    Enter(QuilButtonState::Pressed, false);
    engine::Button::OnPointerDown(event);
}

void PressableButton::OnPointerExit(PointerEvent& event) {
    // A disabled button keeps its disabled look when the pointer leaves it.
    if (IsInteractable()) Enter(QuilButtonState::Normal, false);
    engine::Button::OnPointerExit(event);
}

void PressableButton::InternalSubscribe() {
    if (std::exchange(_isInternalSubscribed, true)) return;
    themes::ThemeManager::OnThemeChanged().Subscribe(this, &PressableButton::OnThemeChanged);
}

void PressableButton::InternalUnsubscribe() {
    _isInternalSubscribed = false;
    themes::ThemeManager::OnThemeChanged().Unsubscribe(this, &PressableButton::OnThemeChanged);
}

void PressableButton::DoStateTransition(SelectionState state, bool instant) {
    EnsureInitialized();
    switch (state) {
        // A button that is switched on again comes back as selected if it was the last one tapped; ignoring that
        // state would leave an enabled button looking disabled.
        case SelectionState::Normal:
        case SelectionState::Selected:
            if (instant || _pressState == QuilButtonState::Disabled) Enter(QuilButtonState::Normal, instant);
            break;
        case SelectionState::Highlighted: Enter(QuilButtonState::Normal, instant); break;
        case SelectionState::Pressed:
            // Otherwise the pointer has already started the press.
            if (instant) Enter(QuilButtonState::Pressed, true);
            break;
        case SelectionState::Disabled: Enter(QuilButtonState::Disabled, instant); break;
    }
}

void PressableButton::OnRectSizeChanged() {
    if (Approximately(GetNode()->Width(), _width)) return;
    _width = GetNode()->Width();
    UpdateLayout();
}

void PressableButton::Enter(QuilButtonState state, bool instant) {
    if (!AnimatesPresses()) return;
    TransitionTo(state, instant);
    _pressState = state;
}

}  // namespace veltrix::kit
