#pragma once

#include "ui/framework/windows/WindowComponent.h"
#include "ui/framework/windows/WindowControllerState.h"

namespace veltrix::ui {

/// Base of a window that is its own view: the component on the root of its template. The hooks are those of
/// `WindowControllerState` and the ones below.
class AbstractWindowViewController : public WindowComponent,
                                     public WindowControllerState,
                                     public IWindowViewController {
public:
    TypeKey ViewType() const override { return TypeKey::OfObject(*this); }
    Node* GetView() const override { return GetNode(); }
    void Init(IWindowsManager& manager, IWindowView* view, core::ILocalizationListener* localization) override;
    /// With an animation, `ApplyLocalization` and `AfterShow` run as the window becomes visible, not at its end.
    void Show(bool playAnimation = true, Action onComplete = {}) override;

protected:
    /// Tells the safe area.
    virtual void OnOrientationChanged(QuilScreenOrientation orientation);
    void ShowLogic(Action onComplete) override;
    void HideLogic(Action onComplete) override;

private:
    void SwitchInput(bool on) final { SetInputEnabled(on); }
    void HideWindow(bool playAnimation, Action onComplete) final { RunHide(playAnimation, std::move(onComplete)); }
    void AdaptTo(QuilScreenOrientation orientation) final { OnOrientationChanged(orientation); }
    void DestroyWindow() final { Destroy(GetNode()); }
};

}  // namespace veltrix::ui
