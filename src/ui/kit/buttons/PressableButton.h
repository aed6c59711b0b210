#pragma once

#include "engine/ui/controls/Button.h"
#include "ui/kit/buttons/QuilButtonStyle.h"

namespace veltrix::kit {

/// The press handling that the kit's buttons share: it turns pointers and the engine's five states into three, and
/// leaves showing them to the subclass.
class PressableButton : public engine::Button {
public:
    void OnPointerDown(PointerEvent& event) override;
    void OnPointerExit(PointerEvent& event) override;

    /// Sets the sizes inside the button; happens by itself when its width changes.
    virtual void UpdateLayout() = 0;

protected:
    explicit PressableButton(QuilButtonState initialState) : _pressState(initialState) {}

    virtual void EnsureInitialized() = 0;
    virtual bool AnimatesPresses() const = 0;
    /// `_pressState` is still the state being left.
    virtual void TransitionTo(QuilButtonState state, bool instant) = 0;
    virtual void OnThemeChanged() = 0;

    /// Follows the theme; once, however often it is called.
    virtual void InternalSubscribe();
    virtual void InternalUnsubscribe();

    void DoStateTransition(SelectionState state, bool instant) override;
    void OnRectSizeChanged() override;

    QuilButtonState _pressState;

private:
    void Enter(QuilButtonState state, bool instant);

    float _width = 0;
    bool _isInternalSubscribed = false;
};

}  // namespace veltrix::kit
