#pragma once

#include "screens/store/rewarded/RewardedManager.h"
#include "ui/kit/buttons/QuilAnimatedButton.h"

namespace veltrix::screens {

/// Which of the popup's other buttons must rest while a special one is at work.
struct SpecialButtonStateRequest {
    bool needLockAdsButton = false;
    bool needLockCancelButton = false;
};

/// Offers the reward for something other than a video.
class RewardedSpecialButtonBase : public Component {
public:
    /// Keeps what it is shown with, then fills itself.
    virtual void Show(bool isNoAd, const RewardedItem& item, RewardedManager& manager);
    virtual void OnSubscribe() {}
    virtual void OnUnsubscribe() {}
    virtual void SetLockState(bool /*locked*/) {}
    /// The request was aborted.
    virtual void Cancel() {}

    Event<SpecialButtonStateRequest> RequestFromButton;
    Event<> RewardedAccepted;

protected:
    virtual void OnShow() {}

    Ref<RewardedManager> _rewardedManager;
    bool _isNoAd = false;
    RewardedItem _item;
};

/// The simplest special button: it names the price, and accepts at a tap.
class RewardedSpecialButtonSample : public RewardedSpecialButtonBase {
public:
    static ui::Element Template();

    void OnSubscribe() override { _button->Clicked.Subscribe(this, &RewardedSpecialButtonSample::OnClick); }
    void OnUnsubscribe() override { _button->Clicked.Unsubscribe(this, &RewardedSpecialButtonSample::OnClick); }
    void SetLockState(bool locked) override { _button->SetInteractable(!locked); }

protected:
    void OnShow() override { ConfigureUi(); }
    virtual void OnClick();
    virtual void ConfigureUi();

private:
    Ref<kit::QuilAnimatedButton> _button;
};

}  // namespace veltrix::screens
