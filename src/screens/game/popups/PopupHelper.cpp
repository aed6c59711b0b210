/*
 * Fills in the data of the game's standard popups and supplies the actions behind their buttons.
 * Plain notices share one builder, whose button and back key both end in ClosePopup, while the
 * restart question takes its actions from the caller. Nothing is stored here: the sound manager,
 * the window manager and the help desk are looked up at each call, and a missing one leaves out
 * only its own part.
 */
#include "screens/game/popups/PopupHelper.h"

#include "core/container/ProjectContext.h"
#include "game_services/Constants.h"
#include "game_services/feedback/SoundManager.h"
#include "platform/helpdesk/IQuilZendesk.h"
#include "ui/framework/windows/WindowsManager.h"
#include "ui/kit/input/Click.h"

namespace veltrix::screens {
namespace {

namespace keys = game_services::constants::localization_keys;
namespace screen_id = game_services::constants::screen_id;

constexpr int kHelpCenterTheme = 0;

// Asked before each click is played, since the sound manager may not be in the container.
bool HasSounds() {
    return core::ProjectContext::GetInstance<game_services::SoundManager>() != nullptr;
}

// One OK button that does the same as the back key, so the player can leave either way.
kit::QuilPopupData Notice(const char* titleKey, const char* textKey, const char* screenId) {
    return {.titleKey = titleKey,
            .textKey = textKey,
            .screenId = screenId,
            .button1Data = {keys::kAlertOkButtonKey, &PopupHelper::ClosePopup},
            .backButtonClick = Action(&PopupHelper::ClosePopup)};
}

}  // namespace

kit::QuilPopupData PopupHelper::CreateNoInternetPopupData() {
    return Notice(keys::kAlertNoInternetTitleKey, keys::kAlertNoInternetKey, screen_id::kNoInternet);
}

kit::QuilPopupData PopupHelper::CreateRestoreNoInternetPopupData() {
    // Shows the same words as CreateNoInternetPopupData and differs only in its screen id.
    return Notice(keys::kAlertNoInternetTitleKey, keys::kAlertNoInternetKey, screen_id::kRestoreFailedOffline);
}

kit::QuilPopupData PopupHelper::CreateSmthWrongPopupData() {
    kit::QuilPopupData data = Notice(keys::kSomethingWrongTitle, keys::kSomethingWrongBody, screen_id::kSomethingWrong);
    // The second button leads through HelpCenterClick to the help centre. Its handler does not
    // call ClosePopup, unlike the OK button's.
    data.button2Data = kit::QuilPopupButtonData{keys::kSomethingWrongContact, &PopupHelper::HelpCenterClick};
    return data;
}

kit::QuilPopupData PopupHelper::CreateSaveFailedPopupData() {
    return Notice(keys::kSaveFailedTitle, keys::kSaveFailedBody, screen_id::kSaveFailed);
}

kit::QuilPopupData PopupHelper::CreateSaveUnreadablePopupData() {
    return Notice(keys::kSaveUnreadableTitle, keys::kSaveUnreadableBody, screen_id::kSaveUnreadable);
}

kit::QuilPopupData PopupHelper::CreateAreYouSurePopupData(Action onYes, Action onNo, Action onBack,
                                                          std::string screenId) {
    // The caller's actions go in as they are, with no click sound and no closing added, so the
    // caller has to supply both.
    return {.titleKey = keys::kRestartPopupTitle,
            .textKey = keys::kRestartPopupBody,
            .screenId = std::move(screenId),
            .button1Data = {keys::kMainScreenButtonRestartGame, std::move(onYes)},
            .button2Data = kit::QuilPopupButtonData{keys::kNoAdsCancelButton, std::move(onNo)},
            .backButtonClick = std::move(onBack)};
}

kit::QuilPopupData PopupHelper::CreateStorePurchaseFailedPopupData() {
    return Notice(keys::kStorePurchaseFailedPopupTitleKey, keys::kStorePurchaseFailedPopupBodyKey,
                  screen_id::kStorePurchaseFailed);
}

void PopupHelper::ClosePopup() {
    if (HasSounds()) kit::PlayClick();
    ui::WindowsManager* windows = ui::WindowsManager::Current();
    // Steps back only if some window is on top. It closes whichever one that is, not a particular
    // popup.
    if (windows && windows->GetTop()) windows->Back();
}

void PopupHelper::HelpCenterClick() {
    // The help centre opens from the click's completion, under a lock named after the popup's
    // screen.
    PlayClickWithLock(&PopupHelper::ShowHelpCenter, screen_id::kSomethingWrong);
}

// Without sounds there is no click to wait for, nor anything for a lock to hold back.
void PopupHelper::PlayClickWithLock(Action onComplete, std::string lockName) {
    if (!HasSounds()) return onComplete();
    kit::PlayClickWithLock(std::move(lockName), std::move(onComplete));
}

void PopupHelper::PlayClickSound(Action onComplete) {
    if (!HasSounds()) return onComplete();
    kit::PlayClick(std::move(onComplete));
}

void PopupHelper::ShowHelpCenter() {
    // Without a help desk in the container the press has no further effect.
    if (auto* helpDesk = core::ProjectContext::GetInstance<platform::IQuilZendesk>()) {
        helpDesk->ShowHelpCenter(kHelpCenterTheme);
    }
}

}  // namespace veltrix::screens
