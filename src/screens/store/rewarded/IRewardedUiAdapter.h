#pragma once

#include "engine/scene/Node.h"
#include "ui/widgets/framework/Getter.h"

namespace veltrix::screens {

/// What the rewarded popup is opened with.
struct RewardedPopupVcSettings {
    Action closeAction;
    Action backAction;
    bool overrideSorting = false;
    int32_t sortingOrder = 0;
    bool isTitleEnabled = true;
    Action clickCrossAction;
    widgets::Getter<Node*> maskTargetGetter;
};

/// How the rewarded manager reaches the game's windows.
class IRewardedUiAdapter : public Object {
public:
    virtual void OpenPopup(RewardedPopupVcSettings settings) = 0;
    virtual void PopupClose() = 0;
    virtual void PopupBack() = 0;
    virtual void PopupCrossClick() = 0;
    /// What a bottom sheet leaves undimmed, or null.
    virtual Node* GetMaskTarget() = 0;
};

}  // namespace veltrix::screens
