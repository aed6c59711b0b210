/*
 * Drives a window whose view is a separate object, and keeps the two in step through showing,
 * rotation and destruction. `Init` takes the view, `Show` runs it with a completion kept in a
 * shared slot, and `AdaptTo` may replace a shown view by the one for the new orientation. The
 * view's destruction comes back through its finalize callback and ends the controller.
 */
#include "ui/framework/windows/AbstractWindowController.h"

namespace veltrix::ui {

void PlainWindowController::Init(IWindowsManager& manager, IWindowView* view,
                                 core::ILocalizationListener* localization) {
    Attach(manager, localization);
    SetView(view);
    OnInit();
}

void PlainWindowController::Show(bool playAnimation, Action onComplete) {
    // The completion is moved away further down, so `BeginShow` still gets it whole.
    if (!BeginShow(onComplete)) return;
    if (_localization) ApplyLocalization(LanguageCode());
    _baseView->Unveil();

    // Each show has its own slot, and whoever empties it first owns the completion. If `SwapView`
    // takes it during an animation, the old view's late `finish` finds nothing and runs neither
    // `AfterShow` nor the completion.
    const auto pending = _pendingShow = std::make_shared<std::optional<Action>>(std::move(onComplete));
    const auto finish = [this, pending] {
        const std::optional<Action> completion = std::exchange(*pending, std::nullopt);
        if (!completion) return;
        AfterShow();
        (*completion)();
    };
    OnShow(playAnimation, {this, finish});
    CatchUpWithOrientation();
}

void PlainWindowController::OnShow(bool playAnimation, Action onComplete) {
    _baseView->Show(playAnimation, std::move(onComplete));
}

void PlainWindowController::OnHide(bool playAnimation, Action onComplete) {
    _baseView->Hide(playAnimation, std::move(onComplete));
}

void PlainWindowController::ApplyLocalization(const std::string& languageCode) {
    WindowControllerState::ApplyLocalization(languageCode);
    OnLanguageChanged(languageCode);
}

void PlainWindowController::SwitchInput(bool on) {
    if (on) {
        _baseView->Subscribe();
    } else {
        _baseView->Unsubscribe();
    }
}

// A hidden window keeps its present view. After a swap `_baseView` is already the new view, so
// that is the one told of the orientation.
void PlainWindowController::AdaptTo(QuilScreenOrientation orientation) {
    OnOrientationChanged(orientation);
    AbstractWindowView* view = ViewForOrientation();
    if (view && view != _baseView.Get() && IsShown()) SwapView(*view);
    if (_baseView) _baseView->OnOrientationChanged(orientation);
}

void PlainWindowController::SwapView(AbstractWindowView& newView) {
    AnnounceViewChange(newView);
    // Read before `Unsubscribe` changes it, so that input comes back on the new view only if it
    // was on.
    const bool wasSubscribed = IsSubscribed();
    // Gives the completion of a show still under way, or an empty action when that show had
    // finished.
    const Action unfinishedShow = std::exchange(*_pendingShow, std::nullopt).value_or(Action());
    Unsubscribe();
    Hide(false, false);

    // The new view takes the old one's place, not its own: a view made now was put last, over a popup open over this
    // window, and would cover that popup at its own place.
    const int place = GetView()->SiblingIndex();
    SetView(&newView);
    Show(false, unfinishedShow);
    GetView()->SetSiblingIndex(place);
    if (wasSubscribed) Subscribe();
}

void PlainWindowController::DestroyWindow() {
    // Nothing is finalized here: destroying the view's node leads to `OnDestroy`, whose callback
    // is `Finalize`.
    if (_baseView) _baseView->Unload();
}

// The old view loses its callback first, or its later destruction would end a controller that has
// moved on to another view. `TakeView` can give null, hence the second test.
void PlainWindowController::SetView(IWindowView* view) {
    if (_baseView) _baseView->SetFinalizeCallback({});
    _baseView = TakeView(view);
    if (_baseView) _baseView->SetFinalizeCallback({this, &PlainWindowController::Finalize});
}

void PlainWindowController::Finalize() {
    OnFinalize();
    Expire();
}

}  // namespace veltrix::ui
