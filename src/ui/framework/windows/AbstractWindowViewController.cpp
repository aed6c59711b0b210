/*
 * Runs a window that is its own view, so showing, hiding and safe area act directly on its node.
 * `Show` passes `RunShow` two callbacks, one for the moment of becoming visible and one for the
 * end.
 */
#include "ui/framework/windows/AbstractWindowViewController.h"

#include "ui/framework/windows/layout/SafeAreaBase.h"

namespace veltrix::ui {

// The view argument is ignored, as the component itself is the view. `OnInit` comes last, after
// the manager and root are set up.
void AbstractWindowViewController::Init(IWindowsManager& manager, IWindowView*,
                                        core::ILocalizationListener* localization) {
    Attach(manager, localization);
    InitRoot();
    OnInit();
}

void AbstractWindowViewController::Show(bool playAnimation, Action onComplete) {
    if (!BeginShow(onComplete)) return;
    ApplySafeArea();
    const auto afterLogic = [this] {
        // Texts are set before `AfterShow`, so that hook sees them in the current language.
        ApplyLocalization(LanguageCode());
        AfterShow();
    };
    RunShow(playAnimation, {this, afterLogic}, std::move(onComplete));
    CatchUpWithOrientation();
}

void AbstractWindowViewController::OnOrientationChanged(QuilScreenOrientation orientation) {
    if (SafeAreaBase* safeArea = SafeArea()) safeArea->OnRotate(orientation);
}

void AbstractWindowViewController::ShowLogic(Action onComplete) {
    GetNode()->SetActive(true);
    GetNode()->SetAsLastSibling();
    onComplete();
}

void AbstractWindowViewController::HideLogic(Action onComplete) {
    GetNode()->SetActive(false);
    onComplete();
}

}  // namespace veltrix::ui
