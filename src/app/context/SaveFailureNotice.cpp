#include "app/context/SaveFailureNotice.h"

#include <utility>

#include "game_services/Constants.h"
#include "game_services/scenes/SceneHelper.h"
#include "screens/game/popups/PopupHelper.h"
#include "storage/local/IO.h"
#include "ui/framework/windows/WindowsManager.h"
#include "ui/kit/popups/text/QuilPopupController.h"

namespace veltrix::app {
namespace {

using game_services::ProjectScenes;
using game_services::SceneHelper;

/// The menu's windows while the main screen stands on top: the notice neither breaks into a level nor comes between an
/// event screen and the popups that it opens over itself.
ui::WindowsManager* CalmWindows() {
    if (SceneHelper::CurrentScene() != ProjectScenes::Menu || SceneHelper::IsSceneLoading()) return nullptr;
    ui::WindowsManager* windows = ui::WindowsManager::Current();
    const ui::IWindowController* top = windows ? windows->GetTop() : nullptr;
    return top && top->ScreenId() == game_services::constants::screen_id::kMainScreen && top->IsShown() ? windows
                                                                                                        : nullptr;
}

}  // namespace

SaveFailureNotice::SaveFailureNotice(storage::IO& io) {
    io.WriteFailed.Subscribe(this, &SaveFailureNotice::OnWriteFailed);
    io.WriteSucceeded.Subscribe(this, &SaveFailureNotice::OnWriteSucceeded);
    io.RecordHeld.Subscribe(this, &SaveFailureNotice::OnRecordHeld);
}

void SaveFailureNotice::OnWriteFailed(const storage::WriteResult&) {
    if (std::exchange(_isNoticed, true) || _showing.IsRunning()) return;
    _showing = StartRoutine(this, ShowOnceSeen());
}

void SaveFailureNotice::OnWriteSucceeded() {
    // The device keeps the game again: the next outage is news, and what it loses is told as the first one's was.
    _isNoticed = false;
}

void SaveFailureNotice::OnRecordHeld(const std::string&) {
    // A held record stays so for the run, so once is enough whatever else is held later.
    if (std::exchange(_isHoldTold, true)) return;
    StartRoutine(this, ShowWhenCalm(true));
}

Routine SaveFailureNotice::ShowOnceSeen() {
    // Told on the way back from a level, whose result is what the player stands to lose: at the start the notice would
    // stand in the way of the link or the greeting that the player came for.
    co_await WaitUntil([] { return SceneHelper::CurrentScene() == ProjectScenes::Game; });
    co_await ShowWhenCalm(false);
}

Routine SaveFailureNotice::ShowWhenCalm(bool isUnreadable) {
    // After a second's calm, so that the greetings that the menu opens over itself come first.
    for (;;) {
        co_await WaitUntil([] { return CalmWindows() != nullptr; });
        const ui::IWindowController* top = CalmWindows()->GetTop();
        co_await WaitRealSeconds(1);
        if (ui::WindowsManager* windows = CalmWindows(); windows && windows->GetTop() == top) {
            windows->Open<kit::QuilPopupController>(isUnreadable ? screens::PopupHelper::CreateSaveUnreadablePopupData()
                                                                 : screens::PopupHelper::CreateSaveFailedPopupData(),
                                                    true);
            co_return;
        }
    }
}

}  // namespace veltrix::app
