/*
 * Keeps the state that window controllers share: who holds the input, whether the window is shown,
 * and the orientation it last adapted to. Attach has to come first, since it supplies the manager
 * and the language source that BeginShow starts to follow and Hide lets go of. The switching of
 * input, the hiding, the layout and the destruction are left to derived classes, which are called
 * from here at fixed points.
 */
#include "ui/framework/windows/WindowControllerState.h"

#include "engine/ui/input/EventSystem.h"

namespace veltrix::ui {

void WindowControllerState::Attach(IWindowsManager& manager, core::ILocalizationListener* localization) {
    _manager = &manager;
    _localization = localization;
    _orientation = manager.Orientation();
}

void WindowControllerState::Subscribe() {
    if (_isSubscribed) return;
    SwitchInput(true);
    _isSubscribed = true;
    EventSystem& events = EventSystem::Current();
    // Read before the window's own preference is applied, so that Unsubscribe can put back what
    // was in force.
    _wasMultiTouch = events.IsMultiTouchEnabled();
    if (MultiTouch() != QuilUiMultiTouch::Ignore)
        events.SetMultiTouchEnabled(MultiTouch() == QuilUiMultiTouch::Enabled);
    OnSubscribe();
}

void WindowControllerState::Unsubscribe() {
    if (!_isSubscribed) return;
    SwitchInput(false);
    _isSubscribed = false;
    if (MultiTouch() != QuilUiMultiTouch::Ignore) EventSystem::Current().SetMultiTouchEnabled(_wasMultiTouch);
    OnUnsubscribe();
}

bool WindowControllerState::BeginShow(const Action& onComplete) {
    if (_isShown) {
        onComplete();
        AfterShow();
        return false;
    }
    _isShown = true;
    if (_localization) _localization->LocalizationChanged().Subscribe(this, &WindowControllerState::ApplyLocalization);
    if (_manager) _manager->OrientationChanged().Subscribe(this, &WindowControllerState::OnManagerRotated);
    return true;
}

void WindowControllerState::Hide(bool beforePopup, bool playAnimation, Action onComplete) {
    const Action finish(this, [this, onComplete] {
        AfterHide();
        onComplete();
    });
    // A popup opening over the window takes this path with _isShown still true, so language and
    // rotation stay followed, and the next BeginShow completes at once.
    if (beforePopup || !_isShown) {
        finish();
        return;
    }
    _isShown = false;
    if (_localization)
        _localization->LocalizationChanged().Unsubscribe(this, &WindowControllerState::ApplyLocalization);
    if (_manager) _manager->OrientationChanged().Unsubscribe(this, &WindowControllerState::OnManagerRotated);
    HideWindow(playAnimation, finish);
}

void WindowControllerState::Unload() {
    // The flag is set before OnUnload runs, so a second call made from inside it returns here.
    if (std::exchange(_unloaded, true)) return;
    OnUnload();
    DestroyWindow();
}

void WindowControllerState::ApplyLocalization(const std::string&) {
    Node* root = GetView();
    if (root && _localization) root->SetLocalScale({_localization->IsArabic() ? -1 : 1, 1});
}

std::string WindowControllerState::LanguageCode() const {
    return _localization ? _localization->GetLanguageCode() : std::string();
}

void WindowControllerState::CatchUpWithOrientation() {
    if (_manager && _orientation != _manager->Orientation()) OnManagerRotated(_manager->Orientation());
}

void WindowControllerState::OnManagerRotated(QuilScreenOrientation orientation) {
    _orientation = orientation;
    AdaptTo(orientation);
}

}  // namespace veltrix::ui
