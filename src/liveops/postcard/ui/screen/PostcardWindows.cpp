/*
 * Connects the postcard's screen and popup to the shared windows manager. Bind registers the
 * builders and the screen's type, then hands the controller an instance whose methods open, query
 * and close the two windows. The instance keeps no window state of its own; each call asks the
 * manager again.
 */
#include "liveops/postcard/ui/screen/PostcardWindows.h"

#include "liveops/events_ui/core/SubControllerUi.h"
#include "liveops/postcard/PostcardController.h"
#include "liveops/postcard/packages/PostcardEventPackages.h"
#include "liveops/postcard/parts/PostcardParts.h"
#include "liveops/postcard/ui/PostcardContentBuilders.h"
#include "liveops/postcard/ui/banner/PostcardEventUiBanner.h"
#include "liveops/postcard/ui/popups/PostcardPopups.h"
#include "liveops/postcard/ui/screen/PostcardEventScreenVc.h"
#include "liveops/postcard/ui/widgets/PostcardWinScreenWidget.h"
#include "ui/framework/windows/IWindowsManager.h"

namespace veltrix::postcard {

namespace {

// Looked up on each call and not cached. The methods below check it for null and then return
// false, so a missing manager reads as "not opened" or "not closed".
ui::IWindowsManager* Windows() {
    return events_ui::SubControllerUi::Instance().GetWindowsManager();
}

}  // namespace

// Builders and the view type are registered before the controller receives the windows, so a
// window opened through them finds its template's builders in place.
void PostcardWindows::Bind(PostcardController& controller) {
    PostcardEventScreenVc::RegisterBuilder();
    PostcardPopupTemplates::RegisterBuilders();
    PostcardEventUiBanner::RegisterBuilder();
    // Before the package's other builders: the widget's halves read their parameters.
    PostcardWinScreenWidgetContent::RegisterBuilders();
    PostcardContentBuilders::Register();
    // The package's scene settings name the screen by this type; its template then makes the screen.
    PostcardUiSceneSettingsScriptable::RegisterViewType("PostcardEventScreen", TypeKey::Of<PostcardEventScreenVc>());
    PostcardParts::SetWindows(controller, std::make_shared<PostcardWindows>());
    // Passes the function itself, to be called when the content is needed; nothing is made here.
    PostcardParts::SetProgressWidgetContent(controller, &PostcardWinScreenWidgetContentData::Make);
}

bool PostcardWindows::OpenEventScreen(PostcardEventScreenSettings settings) {
    ui::IWindowsManager* windows = Windows();
    // Settings are moved into the window, and success means that the manager returned a non-null
    // one.
    return windows && windows->Open<PostcardEventScreenVc>(std::move(settings)) != nullptr;
}

bool PostcardWindows::IsEventScreenOpened() const {
    const ui::IWindowsManager* windows = Windows();
    return windows && windows->IsOpened<PostcardEventScreenVc>();
}

bool PostcardWindows::CloseEventScreen() {
    ui::IWindowsManager* windows = Windows();
    // The screen closes with a fixed true, in the place where CloseGetMorePopup lets its caller
    // choose through `openPrevious`.
    return windows && windows->Close<PostcardEventScreenVc>(true);
}

bool PostcardWindows::OpenGetMorePopup(PostcardGetMorePopupSettings settings) {
    ui::IWindowsManager* windows = Windows();
    return windows && windows->Open<PostcardGetMorePopupVc>(std::move(settings), true) != nullptr;
}

bool PostcardWindows::IsGetMorePopupOpened() const {
    const ui::IWindowsManager* windows = Windows();
    return windows && windows->IsOpened<PostcardGetMorePopupVc>();
}

bool PostcardWindows::CloseGetMorePopup(bool openPrevious) {
    ui::IWindowsManager* windows = Windows();
    return windows && windows->Close<PostcardGetMorePopupVc>(openPrevious);
}

}  // namespace veltrix::postcard
