#include "screens/store/rewarded/buttons/RewardedSpecialButton.h"

#include "screens/store/rewarded/popup/RewardedPopupLook.h"
#include "ui/kit/Kit.h"

namespace veltrix::screens {

void RewardedSpecialButtonBase::Show(bool isNoAd, RewardedManager& manager) {
    _isNoAd = isNoAd;
    _rewardedManager = manager;
    OnShow();
}

ui::Element RewardedSpecialButtonSample::Template() {
    return ui::View<RewardedSpecialButtonSample>([](RewardedSpecialButtonSample& self) {
        return kit::Button("", kit::Secondary).Height(RewardedPopupLook::kButtonSize).Into(self._button);
    });
}

void RewardedSpecialButtonSample::ConfigureUi() {
    const RewardedItem& item = _rewardedManager->Item();
    localization::ShowLocalized(_button->Text(), "rewarded_special_price", item.specialPrice, item.specialCountReward);
}

void RewardedSpecialButtonSample::OnClick() {
    _rewardedManager->SendAnalyticsPopupAction(RewardedManager::AnalyticsAction::custom_button);
    RewardedAccepted.Raise();
}

}  // namespace veltrix::screens
