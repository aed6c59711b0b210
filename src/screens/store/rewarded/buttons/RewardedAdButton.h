#pragma once

#include "screens/store/rewarded/RewardedManager.h"
#include "ui/kit/buttons/QuilAnimatedButton.h"

namespace veltrix::screens {

/// The popup's main button, as the popup drives it.
class RewardedAdButtonBase : public Component {
public:
    /// `isNoAd`: the popup opened because there was no video. `isForceAd`: it tries again without being asked.
    virtual void Show(bool isNoAd, bool isForceAd, const RewardedItem& item, RewardedManager& manager);
    /// `onClick` comes when the video can start, and `onTryUsed` when the wait for one has run out.
    virtual void Subscribe(Action onClick, Action onTryUsed) = 0;
    virtual void Unsubscribe() = 0;
    /// Stops waiting for a video or for the network.
    virtual void Abort() = 0;
    /// Without the sound and the analytics of a tap.
    virtual void AutomaticClick() = 0;
    /// It looks ready but takes no taps.
    virtual void LockAndSetStub() = 0;
    virtual void Lock() = 0;
    virtual void UnlockAndSetActual() = 0;

protected:
    virtual void ConfigureButton() = 0;

    Ref<RewardedManager> _rewardedManager;
    RewardedItem _rewardedItem;
    bool _isNoAd = false;
    bool _isForceAd = false;
    bool _isFree = false;
};

enum class RewardedButtonAdState { good, good_stub, no_wifi, loading, loading_no_ad };

/// Starts the video when there is one, counts down while it waits for one, and rests while the network is away.
class RewardedAdButton : public RewardedAdButtonBase {
public:
    static ui::Element Template();

    void Subscribe(Action onClick, Action onTryUsed) override;
    void Unsubscribe() override;
    void Abort() override { _waiting.Stop(); }
    void AutomaticClick() override;
    void LockAndSetStub() override;
    void Lock() override;
    void UnlockAndSetActual() override;

protected:
    void ConfigureButton() override;
    virtual void ChooseButtonText();
    virtual void UpdateSpinnerText();
    virtual void SetButtonState(RewardedButtonAdState state);

private:
    ui::Element Compose();
    void AddStateIcons();
    void OnClick();
    void StartLoading();
    void StartNetworkCheck();
    Routine Loading();
    Routine NetworkCheck();

    Ref<kit::QuilAnimatedButton> _button;
    Ref<Node> _noNetworkIcon;
    Ref<Node> _spinner;
    Ref<Label> _spinnerText;
    Action _onClickCallback;
    Action _onTryUsedCallback;
    RoutineHandle _waiting;
    int32_t _seconds = 0;
};

}  // namespace veltrix::screens
