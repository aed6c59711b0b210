#include "screens/store/rewarded/RewardedUiAdapter.h"

#include "screens/store/rewarded/popup/RewardedPopupVc.h"
#include "ui/framework/windows/WindowsManager.h"

namespace veltrix::screens {

void RewardedUiAdapter::OpenPopup(RewardedPopupVcSettings settings) {
    // Between scenes there is no window to open it over: the offer is dropped, as a tap that came too late would be.
    if (ui::WindowsManager* windows = ui::WindowsManager::Current()) {
        windows->Open<RewardedPopupVc>(std::move(settings), true);
    }
}

void RewardedUiAdapter::PopupClose() {
    ui::IWindowsManager* windows = ui::WindowsManager::Current();
    if (!windows || windows->Close<RewardedPopupVc>(true)) return;
    // An abort can come while the popup is still opening, when only a counted step back is obeyed.
    if (dynamic_cast<RewardedPopupVc*>(windows->GetTop())) windows->Back(1);
}

}  // namespace veltrix::screens
