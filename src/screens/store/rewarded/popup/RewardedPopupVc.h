#pragma once

#include "screens/store/rewarded/popup/RewardedUiConfigurator.h"
#include "ui/framework/Windows.h"

namespace veltrix::screens {

class RewardedMask;
class RewardedPopupAnimation;

/// Offers a reward for a video, or says that there is no video and tries again. After enough failed tries it gives the
/// reward anyway.
class RewardedPopupVc final : public ui::AbstractWindowViewController, public ui::IOpen<RewardedPopupVcSettings> {
public:
    static ui::Element Template();

    RewardedPopupVc() { _isOneOff = true; }

    std::string ScreenId() const override { return "rewarded_popup"; }
    void Open(RewardedPopupVcSettings settings) override;
    void Show(bool playAnimation, Action onComplete) override;

private:
    ui::Element Compose();
    void ConfigureUi();
    void RefreshMask();
    void ApplyMask();

    void ShowLogic(Action onComplete) override;
    void OnSubscribe() override;
    void OnUnsubscribe() override;
    void OnOrientationChanged(ui::QuilScreenOrientation orientation) override;
    void HideLogic(Action onComplete) override;
    void OnDestroy() override;

    void OnAdClicked();
    void OnTryUsed();
    void OnAdStateChanged(platform::AdState state);
    void OnSpecialAccepted();
    void OnSpecialRequest(SpecialButtonStateRequest request);
    void OnCancel();
    void OnAborted();
    void LockOtherButtons(bool locked);
    /// Tells whether the request was still its own.
    bool LeaveRequest();

    Ref<RewardedMask> _mask;
    Ref<CanvasGroup> _background;
    Ref<Button> _backgroundCloseButton;
    Ref<RewardedPopupAnimation> _animation;
    Ref<RewardedUiConfigurator> _card;
    RoutineHandle _maskRefresh;

    Ref<RewardedManager> _rewardedManager;
    RewardedPopupVcSettings _settings;
    int32_t _triesUsed = 0;
    bool _forceAttempt = false;
    bool _isNoAd = false;
    bool _isCompleted = false;
    /// Until it hides or is aborted. After that the manager may be busy with the next request.
    bool _hasRequest = false;
};

}  // namespace veltrix::screens
