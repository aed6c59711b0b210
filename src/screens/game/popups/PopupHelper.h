#pragma once

#include <string>

#include "ui/kit/popups/text/QuilPopupData.h"

namespace veltrix::screens {

/// The game's standard messages: `windows.Open<kit::QuilPopupController>(PopupHelper::CreateX(), true)`.
class PopupHelper {
public:
    static kit::QuilPopupData CreateNoInternetPopupData();
    static kit::QuilPopupData CreateRestoreNoInternetPopupData();
    static kit::QuilPopupData CreateSmthWrongPopupData();
    /// The device keeps nothing of the game any more.
    static kit::QuilPopupData CreateSaveFailedPopupData();
    /// The device would not give the game some of what it keeps, which it will not change until the next start.
    static kit::QuilPopupData CreateSaveUnreadablePopupData();
    /// Asks whether to restart the level.
    static kit::QuilPopupData CreateAreYouSurePopupData(Action onYes, Action onNo, Action onBack, std::string screenId);
    static kit::QuilPopupData CreateStorePurchaseFailedPopupData();

    static void ClosePopup();
    static void HelpCenterClick();
    /// Without a sound manager, `onComplete` runs at once and nothing is locked.
    static void PlayClickWithLock(Action onComplete, std::string lockName);
    static void PlayClickSound(Action onComplete = {});
    static void ShowHelpCenter();
};

}  // namespace veltrix::screens
