#pragma once

#include "core/text/ILocalizationListener.h"
#include "ui/framework/windows/IWindowsManager.h"

namespace veltrix::ui {

/// What both kinds of controller keep: their manager, their two flags, and their hold on input and the language.
class WindowControllerState : public IWindowController {
public:
    bool IsSubscribed() const override { return _isSubscribed; }
    bool IsShown() const override { return _isShown; }
    TransitionPtr DefaultOpenTransaction() const override { return _defaultOpenTransaction; }
    void SetDefaultOpenTransaction(TransitionPtr transition) override { _defaultOpenTransaction = transition; }
    TransitionPtr DefaultCloseTransaction() const override { return _defaultCloseTransaction; }
    void SetDefaultCloseTransaction(TransitionPtr transition) override { _defaultCloseTransaction = transition; }

    void Subscribe() override;
    void Unsubscribe() override;
    void Hide(bool beforePopup, bool playAnimation, Action onComplete = {}) override;
    void Unload() override;

    IWindowsManager* Manager() const { return _manager; }
    /// The orientation that the window last adapted to.
    QuilScreenOrientation ActualWindowOrientation() const { return _orientation; }

protected:
    /// Once, when the window has been built.
    virtual void OnInit() {}
    /// The window has got, or has lost, the input.
    virtual void OnSubscribe() {}
    virtual void OnUnsubscribe() {}
    /// These two also run when a popup closes over it, and opens over it.
    virtual void AfterShow() {}
    virtual void AfterHide() {}
    virtual void OnUnload() {}
    /// At each show, and at each change of language until the hide. It mirrors the window for Arabic.
    virtual void ApplyLocalization(const std::string& languageCode);

    void Attach(IWindowsManager& manager, core::ILocalizationListener* localization);
    /// Marks the window as shown, following the language and the orientation. If it was already, this completes the
    /// show and gives false.
    bool BeginShow(const Action& onComplete);
    /// Adapts to a rotation that came while the window was hidden.
    void CatchUpWithOrientation();
    std::string LanguageCode() const;

    Ref<IWindowsManager> _manager;
    Ref<core::ILocalizationListener> _localization;

private:
    virtual void SwitchInput(bool on) = 0;
    virtual void HideWindow(bool playAnimation, Action onComplete) = 0;
    virtual void AdaptTo(QuilScreenOrientation orientation) = 0;
    virtual void DestroyWindow() = 0;

    void OnManagerRotated(QuilScreenOrientation orientation);

    QuilScreenOrientation _orientation = QuilScreenOrientation::Nothing;
    bool _isSubscribed = false;
    bool _isShown = false;
    bool _wasMultiTouch = false;
    bool _unloaded = false;
    TransitionPtr _defaultOpenTransaction;
    TransitionPtr _defaultCloseTransaction;
};

}  // namespace veltrix::ui
