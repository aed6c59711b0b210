/*
 * Tracks whether a pointer is inside or down and whether the control is selected, and boils these
 * down to one state to show. Each event sets its flag and calls RefreshState, which passes on a
 * transition only when the state differs from the shown one. The color tint is applied to the
 * target graphic here, while the fade is only reported through Opacity.
 */
#include "engine/ui/controls/Selectable.h"

#include "engine/scene/Node.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/graphics/Graphic.h"

namespace veltrix::engine {
namespace {

constexpr float kPressedOpacity = 0.7f;
constexpr float kDisabledOpacity = 0.55f;

}  // namespace

Color& StateColors::operator[](SelectionState state) {
    switch (state) {
        case SelectionState::Normal: return normal;
        case SelectionState::Highlighted: return highlighted;
        case SelectionState::Pressed: return pressed;
        case SelectionState::Selected: return selected;
        case SelectionState::Disabled: return disabled;
    }
    // Reached only by a value cast from outside the enumeration.
    throw std::out_of_range("Not a selection state");
}

bool Selectable::IsInteractable() const {
    return _interactable && CanvasGroup::AllowsInteraction(*GetNode());
}

void Selectable::SetInteractable(bool interactable) {
    if (std::exchange(_interactable, interactable) != interactable) RefreshState();
}

SelectionState Selectable::CurrentState() const {
    if (!IsInteractable()) return SelectionState::Disabled;
    // The pointer outranks selection. A press shows only while the pointer is inside: sliding off
    // ends the pressed look, and sliding back with the pointer still down restores it.
    if (_isPointerInside) return _isPointerDown ? SelectionState::Pressed : SelectionState::Highlighted;
    return _isSelected ? SelectionState::Selected : SelectionState::Normal;
}

void Selectable::SetTransition(ControlTransition transition) {
    // A tint stays on the graphic, so it is taken back to white before another transition takes
    // over.
    if (_transition == ControlTransition::ColorTint && GetNode() && TargetGraphic()) {
        TargetGraphic()->CrossFadeColor(Color::White(), 0);
    }
    _transition = transition;
    // Does nothing unless the new transition is ColorTint.
    ApplyTint(_shownState, true);
}

Graphic* Selectable::TargetGraphic() const {
    return _targetGraphic ? _targetGraphic.Get() : GetNode()->GetComponent<Graphic>();
}

void Selectable::SetTargetGraphic(Graphic* graphic) {
    _targetGraphic = graphic;
    ApplyTint(_shownState, true);
}

void Selectable::SetColors(const StateColors& colors) {
    _colors = colors;
    ApplyTint(_shownState, true);
}

float Selectable::Opacity() const {
    if (_transition != ControlTransition::Fade) return 1;
    // Groups switch whole windows off while they move, which should not dim their buttons.
    if (!_interactable) return kDisabledOpacity;
    return _shownState == SelectionState::Pressed ? kPressedOpacity : 1;
}

void Selectable::RefreshState() {
    // The flags still change on an inactive control, but its look waits for OnEnable.
    if (!IsActiveAndEnabled()) return;
    const SelectionState state = CurrentState();
    if (std::exchange(_shownState, state) == state) return;
    DoStateTransition(state, false);
}

void Selectable::OnPointerDown(PointerEvent&) {
    _isPointerDown = true;
    RefreshState();
}

void Selectable::OnPointerUp(PointerEvent&) {
    _isPointerDown = false;
    RefreshState();
}

void Selectable::OnPointerEnter(PointerEvent&) {
    _isPointerInside = true;
    RefreshState();
}

void Selectable::OnPointerExit(PointerEvent&) {
    _isPointerInside = false;
    RefreshState();
}

void Selectable::OnSelect() {
    _isSelected = true;
    RefreshState();
}

void Selectable::OnDeselect() {
    _isSelected = false;
    RefreshState();
}

void Selectable::DoStateTransition(SelectionState state, bool instant) {
    ApplyTint(state, instant);
}

void Selectable::OnEnable() {
    // Shows the state at once, without a fade from the one before.
    _shownState = CurrentState();
    DoStateTransition(_shownState, true);
}

void Selectable::OnDisable() {
    // Cleared so that the control does not come back pressed, highlighted or selected from before
    // it was disabled.
    _isPointerDown = false;
    _isPointerInside = false;
    _isSelected = false;
    _shownState = SelectionState::Normal;
    if (_transition == ControlTransition::ColorTint && TargetGraphic()) {
        // Goes straight to the graphic, because ApplyTint ignores a control that is not active and
        // enabled.
        TargetGraphic()->CrossFadeColor(Color::White(), 0);
    }
}

void Selectable::ApplyTint(SelectionState state, bool instant) {
    if (_transition != ControlTransition::ColorTint || !IsActiveAndEnabled()) return;
    if (Graphic* graphic = TargetGraphic()) {
        graphic->CrossFadeColor(_colors[state] * _colors.colorMultiplier, instant ? 0 : _colors.fadeDuration);
    }
}

}  // namespace veltrix::engine
