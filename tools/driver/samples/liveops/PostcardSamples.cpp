#include <stdexcept>

#include "driver/Sample.h"
#include "driver/Windows.h"
#include "liveops/postcard/PostcardController.h"
#include "liveops/postcard/parts/PostcardParts.h"
#include "liveops/postcard/sounds/PostcardCommonSubControllerSounds.h"
#include "liveops/postcard/ui/popups/PostcardPopups.h"
#include "liveops/postcard/ui/screen/PostcardEventScreenVc.h"
#include "liveops/postcard/ui/screen/PostcardLevelPreview.h"
#include "liveops/postcard/ui_controller/SubControllerUi.h"

// The postcard's screens on the event that the local back end runs now: `--date` picks the run, which decides its
// mode (the schedule alternates the two each week).
namespace veltrix::driver {
namespace {

using namespace postcard;

PostcardEvent& LiveEvent() {
    PostcardController* controller = PostcardController::Instance();
    if (controller) {
        for (const auto& event : controller->LiveEvents()) {
            if (event && IsActive(event->GeneralState())) return *event;
        }
    }
    throw std::runtime_error("no running postcard event: pick a --date inside one");
}

void OpenScreen(Driver& driver) {
    PostcardEvent& event = LiveEvent();
    SubControllerUi* ui = PostcardParts::Ui(event.Controller());
    if (!ui || !ui->TryOpenEventScreenFromBanner(event)) throw std::runtime_error("the event screen did not open");
    WaitForScreen(driver, std::string(PostcardEventScreenVc::kScreenId), 30);
}

void OpenNeedMore(Driver& driver) {
    PostcardEvent& event = LiveEvent();
    SubControllerUi* ui = PostcardParts::Ui(event.Controller());
    const bool opened =
        ui && ui->TryOpenGetMorePopup(event, "ge_screen", {}, {}, Action(ui, [ui] { ui->CloseGetMorePopup(); }), {});
    if (!opened) throw std::runtime_error("the popup did not open");
    WaitForScreen(driver, std::string(PostcardGetMorePopupVc::kScreenId));
}

/// The developer panel over the event screen's corner; its buttons move the live event's progress.
void OpenDebugPanel(Driver& driver) {
    OpenScreen(driver);
    PostcardEvent& event = LiveEvent();
    auto* screen = dynamic_cast<PostcardEventScreenVc*>(Windows(driver).GetTop());
    if (!screen) throw std::runtime_error("no event screen");
    Node* root = Node::Create("PostcardDebug", screen->GetNode());
    root->SetAnchors({1, 1}, {1, 1});
    root->SetPivot({1, 1});
    root->SetAnchoredPosition({-8, -120});
    root->SetSize({60, 260});
    const uint32_t id = event.EventId();
    const auto live = [id] {
        PostcardController* controller = PostcardController::Instance();
        return controller ? controller->GetEvent(id) : nullptr;
    };
    static std::unique_ptr<PostcardEventScreenDebug> panel;
    panel = std::make_unique<PostcardEventScreenDebug>(
        root, id,
        Action(Owner::Forever(),
               [live] {
                   if (PostcardEvent* e = live()) e->Progress().Currency().AddCurrency(1, "debug", false, true);
               }),
        Action(Owner::Forever(),
               [live] {
                   PostcardEvent* e = live();
                   if (e && e->Progress().Currency().CurrentBalance() > 0) {
                       e->Progress().Currency().SetCurrency(e->Progress().Currency().CurrentBalance() - 1, true);
                   }
               }),
        Action(Owner::Forever(),
               [live] {
                   if (PostcardEvent* e = live()) e->Progress().Currency().AddCurrency(40, "debug", false, true);
               }),
        Action(Owner::Forever(), [live] {
            if (PostcardEvent* e = live()) e->Progress().Currency().AddCurrency(10, "debug", false, true);
        }));
    panel->Subscribe();
}

const Sample kScreen("postcard_screen", OpenScreen);
const Sample kNeedMore("postcard_need_more_currency", OpenNeedMore);
const Sample kDebug("postcard_debug_panel", OpenDebugPanel);

}  // namespace
}  // namespace veltrix::driver
