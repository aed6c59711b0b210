/*
 * Leads both the back button and the escape action to one handler, and runs the closing action
 * when the screen hides.
 */
#include "ui/kit/loading/LoadingScreen.h"

namespace veltrix::kit {

ui::Element LoadingScreen::Template() {
    return ui::View<LoadingScreen>([](LoadingScreen& screen) { return LoadingPage(screen._backButton); });
}

void LoadingScreen::OnSubscribe() {
    _backButton->Clicked.Subscribe(this, &LoadingScreen::OnBack);
    _manager->SetOnEscape({this, &LoadingScreen::OnBack});
}

void LoadingScreen::HideLogic(Action onComplete) {
    // The member is emptied before the action runs, so an action that opens the screen again can
    // store a new one without losing it.
    std::exchange(_screenClosed, {})();
    AbstractWindowViewController::HideLogic(std::move(onComplete));
}

}  // namespace veltrix::kit
