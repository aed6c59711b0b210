#include "screens/store/rewarded/RewardedUiAdapter.h"

#include "screens/store/rewarded/popup/RewardedPopupVc.h"
#include "ui/framework/windows/WindowsManager.h"

namespace veltrix::screens {

void RewardedUiAdapter::OpenPopup(RewardedPopupVcSettings settings) {
    Ref(ui::WindowsManager::Current())->Open<RewardedPopupVc>(std::move(settings), true);
}

void RewardedUiAdapter::PopupClose() {
    ui::IWindowsManager* windows = ui::WindowsManager::Current();
    if (!windows || windows->Close<RewardedPopupVc>(true)) return;
    // An abort can come while the popup is still opening, when only a counted step back is obeyed.
    if (dynamic_cast<RewardedPopupVc*>(windows->GetTop())) windows->Back(1);
}

}  // namespace veltrix::screens
