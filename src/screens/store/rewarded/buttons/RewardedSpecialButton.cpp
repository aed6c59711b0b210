/*
 * Stores what a special button is shown with and gives a plain example that names its price and
 * accepts on a tap.
 */
#include "screens/store/rewarded/buttons/RewardedSpecialButton.h"

#include "screens/store/rewarded/popup/RewardedPopupLook.h"
#include "ui/kit/Kit.h"

namespace veltrix::screens {

void RewardedSpecialButtonBase::Show(bool isNoAd, const RewardedItem& item, RewardedManager& manager) {
    _isNoAd = isNoAd;
    _item = item;
    _rewardedManager = manager;
    // Last, because the sample's `OnShow` fills the caption from the item stored above.
    OnShow();
}

ui::Element RewardedSpecialButtonSample::Template() {
    return ui::View<RewardedSpecialButtonSample>([](RewardedSpecialButtonSample& self) {
        return kit::Button("", kit::Secondary).Height(RewardedPopupLook::kButtonSize).Into(self._button);
    });
}

void RewardedSpecialButtonSample::ConfigureUi() {
    localization::ShowLocalized(_button->Text(), "rewarded_special_price", _item.specialPrice,
                                _item.specialCountReward);
}

void RewardedSpecialButtonSample::OnClick() {
    _rewardedManager->SendAnalyticsPopupAction(RewardedManager::AnalyticsAction::custom_button);
    // No price is charged here: the button only announces the acceptance, and whoever listens to
    // the event acts on it.
    RewardedAccepted.Raise();
}

}  // namespace veltrix::screens
