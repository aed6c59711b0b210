#pragma once

#include "ui/framework/windows/WindowComponent.h"

namespace veltrix::engine {
class CanvasGroup;
}

namespace veltrix::ui {

/// Base of the view of an `AbstractWindowController`. With a `CanvasGroup` on its root it hides by fading out and
/// stays active; without one it is deactivated.
class AbstractWindowView : public WindowComponent, public IWindowView {
public:
    QuilScreenOrientation Orientation() const override { return _orientation; }
    void SetOrientation(QuilScreenOrientation mask) override { _orientation = mask; }

    void Init() override;
    void Show(bool playAnimation, Action onComplete = {}) override;
    void Hide(bool playAnimation, Action onComplete = {}) override;
    void Subscribe() override;
    void Unsubscribe() override;
    void SetFinalizeCallback(Action callback) override { _finalizeCallback = std::move(callback); }
    void Unload() override;

    /// Tells the safe area.
    virtual void OnOrientationChanged(QuilScreenOrientation orientation);

protected:
    virtual void OnUnsubscribe() {}
    virtual void OnUnload() {}
    void ShowLogic(Action onComplete) override;
    void HideLogic(Action onComplete) override;
    /// An override must call this one.
    void OnDestroy() override;

    Ref<CanvasGroup> _canvasGroup;

private:
    void SetGroupVisible(bool visible);

    QuilScreenOrientation _orientation = QuilScreenOrientation::Everything;
    /// Where `Init` found it: each show brings it back there, on top.
    Ref<Node> _parent;
    Action _finalizeCallback;
};

}  // namespace veltrix::ui
