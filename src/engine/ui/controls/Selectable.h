#pragma once

#include "engine/base/Color.h"
#include "engine/scene/Component.h"
#include "engine/ui/input/PointerEvent.h"

namespace veltrix::engine {

class Graphic;

/// Where several apply: disabled, pressed, highlighted (a pointer is over it), selected, normal.
enum class SelectionState { Normal = 0, Highlighted = 1, Pressed = 2, Selected = 3, Disabled = 4 };

/// How a control shows its state.
enum class ControlTransition {
    None,
    /// Cross-fades the target graphic to the state's colour.
    ColorTint,
    /// Everything in the control turns translucent while pressed, and more so while its own switch is off.
    Fade,
};

/// The tint of each state.
struct StateColors {
    Color normal = Color::White();
    Color highlighted = Color::White();
    Color pressed = Color::Hex(0xC8C8C8);
    Color selected = Color::White();
    Color disabled = Color::Hex(0xC8C8C8, 0.5f);
    float colorMultiplier = 1;
    float fadeDuration = 0.1f;

    Color& operator[](SelectionState state);
};

/// Base of controls: follows pointers through the five states.
class Selectable : public Component, public IPressHandler, public IHoverHandler, public ISelectHandler {
public:
    /// Its own switch, and no canvas group against it.
    bool IsInteractable() const;
    bool IsInteractableSelf() const { return _interactable; }
    void SetInteractable(bool interactable);

    SelectionState CurrentState() const;

    ControlTransition Transition() const { return _transition; }
    void SetTransition(ControlTransition transition);
    /// The graphic on its own node, until one is set.
    Graphic* TargetGraphic() const;
    void SetTargetGraphic(Graphic* graphic);
    const StateColors& Colors() const { return _colors; }
    void SetColors(const StateColors& colors);
    /// What `ControlTransition::Fade` makes of it now.
    float Opacity() const;

    /// Runs the transition if the state is no longer the one shown.
    void RefreshState();

    void OnPointerDown(PointerEvent& event) override;
    void OnPointerUp(PointerEvent& event) override;
    void OnPointerEnter(PointerEvent& event) override;
    void OnPointerExit(PointerEvent& event) override;
    void OnSelect() override;
    void OnDeselect() override;

protected:
    /// Shows the state: at each change, and instantly when the control is enabled.
    virtual void DoStateTransition(SelectionState state, bool instant);

    void OnEnable() override;
    void OnDisable() override;
    void OnParentChanged() override { RefreshState(); }

private:
    void ApplyTint(SelectionState state, bool instant);

    StateColors _colors;
    Ref<Graphic> _targetGraphic;
    ControlTransition _transition = ControlTransition::ColorTint;
    SelectionState _shownState = SelectionState::Normal;
    bool _interactable = true;
    bool _isPointerDown = false;
    bool _isPointerInside = false;
    bool _isSelected = false;
};

}  // namespace veltrix::engine
