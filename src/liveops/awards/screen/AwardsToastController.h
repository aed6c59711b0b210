#pragma once

#include <vector>

#include "engine/tween/Tween.h"
#include "liveops/awards/AwardTypes.h"
#include "ui/kit/toast/ToastController.h"

namespace veltrix::awards {

class AwardsManager;

/// Raises the network toast when a picture of the awards in view fails: once a showing, only once the screen takes
/// input, and hides it after 5 s or on a tap.
class AwardsToastController final : public Object {
public:
    static constexpr float kHideDelay = 5;

    AwardsToastController(AwardsManager& manager, kit::ToastController* toast);

    void OnShowScreen();
    void Subscribe();
    void Unsubscribe();
    void OnHideScreen(bool animated);
    /// The tab changed: its type alone counts.
    void SetAwardType(AwardType type);
    /// A tab came into view.
    void AddAwardType(AwardType type);
    void RemoveAwardType(AwardType type);
    void OnUnloadScreen();

    bool IsRequested() const { return _isRequested; }
    /// The automatic hide is still to come.
    bool IsHidePending() const { return _tween.IsActive(); }

private:
    void OnAwardLoadFail(AwardType type, uint32_t awardId);
    void ShowToast();
    void HideToast(bool animated);
    void OnToastClick();

    Ref<AwardsManager> _awardManager;
    Ref<kit::ToastController> _toastController;
    std::vector<AwardType> _awardTypes;
    Tween _tween;
    bool _isSubscribed = false;
    bool _isRequested = false;
    /// A second show without an unsubscribe would stack a second handler, and so a second toast.
    bool _isListening = false;
    kit::ToastControllerSettings _toastSettings;
};

}  // namespace veltrix::awards
