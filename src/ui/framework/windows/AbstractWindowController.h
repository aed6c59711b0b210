#pragma once

#include "ui/framework/windows/AbstractWindowView.h"
#include "ui/framework/windows/WindowControllerState.h"

namespace veltrix::ui {

/// The part of `AbstractWindowController` that does not depend on the view's type. The controller ends with its view:
/// after `OnFinalize` its callbacks and references are dead.
class PlainWindowController : public Object, public WindowControllerState {
public:
    QuilUiMultiTouch MultiTouch() const override { return _baseView->MultiTouch(); }
    bool IsStatusBar() const override { return _baseView && _baseView->IsStatusBar(); }
    core::StatusBarStyle StatusBar() const override { return _baseView->StatusBar(); }
    bool IsOneOff() const override { return _baseView->IsOneOff(); }
    SafeAreaBase* SafeArea() const override { return _baseView->SafeArea(); }
    /// The view's mask.
    QuilScreenOrientation Orientation() const { return _baseView->Orientation(); }

    Node* GetView() const override { return _baseView ? _baseView->GetNode() : nullptr; }
    void Init(IWindowsManager& manager, IWindowView* view, core::ILocalizationListener* localization) override;
    void Show(bool playAnimation = true, Action onComplete = {}) override;

protected:
    /// These show and hide the view.
    virtual void OnShow(bool playAnimation, Action onComplete);
    virtual void OnHide(bool playAnimation, Action onComplete);
    /// Before each show too.
    virtual void OnLanguageChanged(const std::string& /*languageCode*/) {}
    /// Before the view is swapped or told.
    virtual void OnOrientationChanged(QuilScreenOrientation) {}
    /// The view is being destroyed.
    virtual void OnFinalize() {}
    void ApplyLocalization(const std::string& languageCode) override;

private:
    /// Gives null for a view of another type.
    virtual AbstractWindowView* TakeView(IWindowView* view) = 0;
    virtual AbstractWindowView* ViewForOrientation() = 0;
    virtual void AnnounceViewChange(AbstractWindowView& newView) = 0;

    void SwitchInput(bool on) final;
    void HideWindow(bool playAnimation, Action onComplete) final { OnHide(playAnimation, std::move(onComplete)); }
    void AdaptTo(QuilScreenOrientation orientation) final;
    void DestroyWindow() final;

    void SetView(IWindowView* view);
    void SwapView(AbstractWindowView& newView);
    void Finalize();

    Ref<AbstractWindowView> _baseView;
    /// The completion of the show under way, which a view that is swapped in takes over.
    std::shared_ptr<std::optional<Action>> _pendingShow;
};

/// Base of a controller that is a plain object, made without arguments, over a separate view. The hooks are those of
/// `WindowControllerState` and `PlainWindowController`.
template <class TView>
class AbstractWindowController : public PlainWindowController {
public:
    using ViewClass = TView;

    TypeKey ViewType() const override { return TypeKey::Of<TView>(); }
    TView* WindowView() const { return _view; }

protected:
    /// A rotation is about to put another view in place of the present one.
    virtual void OnViewChange(TView& /*oldView*/, TView& /*newView*/) {}

    Ref<TView> _view;

private:
    AbstractWindowView* TakeView(IWindowView* view) final {
        _view = dynamic_cast<TView*>(view);
        return _view.Get();
    }
    AbstractWindowView* ViewForOrientation() final { return _manager->template GetView<TView>(); }
    void AnnounceViewChange(AbstractWindowView& newView) final { OnViewChange(*_view, dynamic_cast<TView&>(newView)); }
};

}  // namespace veltrix::ui
