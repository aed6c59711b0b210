#pragma once

#include "engine/scene/Node.h"
#include "ui/framework/windows/WindowContracts.h"

namespace veltrix::engine {
class Canvas;
class GraphicRaycaster;
}  // namespace veltrix::engine

namespace veltrix::ui {

/// What a view and a view-controller have in common: the settings, animations and input switch of a window's root.
class WindowComponent : public Component, public virtual IWindowProperties {
public:
    QuilUiMultiTouch MultiTouch() const override { return _multiTouch; }
    bool IsStatusBar() const override { return _isStatusBar; }
    core::StatusBarStyle StatusBar() const override { return _statusBarStyle; }
    bool IsOneOff() const override { return _isOneOff; }
    SafeAreaBase* SafeArea() const override { return _safeArea; }

    IShowAnimation* ShowAnimation() const { return _showAnimation; }
    IHideAnimation* HideAnimation() const { return _hideAnimation; }

    /// A new window is awake, so that it can be filled, but is not drawn until its first show calls this.
    void Unveil();

protected:
    /// Finds the animation components on the root.
    virtual void InitShowHideAnimations();
    /// Makes the window visible and puts it on top.
    virtual void ShowLogic(Action onComplete) = 0;
    virtual void HideLogic(Action onComplete) = 0;

    /// Finds what the root carries, and leaves the window veiled and without input.
    void InitRoot();
    void SetInputEnabled(bool enabled);
    void ApplySafeArea();
    /// Runs `ShowLogic`, then `afterLogic`; inside the show animation, if there is one to play.
    void RunShow(bool playAnimation, Action afterLogic, Action onComplete);
    void RunHide(bool playAnimation, Action onComplete);

    // For the constructor or the template to set.
    bool _isStatusBar = true;
    core::StatusBarStyle _statusBarStyle = core::StatusBarStyle::Default;
    bool _isOneOff = false;
    QuilUiMultiTouch _multiTouch = QuilUiMultiTouch::Ignore;
    /// Unless the template names one, the first in the window.
    Ref<SafeAreaBase> _safeArea;

    Ref<IShowAnimation> _showAnimation;
    Ref<IHideAnimation> _hideAnimation;

private:
    Ref<GraphicRaycaster> _raycaster;
    Ref<Canvas> _veil;
    bool _isMeantToShow = false;
};

}  // namespace veltrix::ui
