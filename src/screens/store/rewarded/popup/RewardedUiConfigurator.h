#pragma once

#include "screens/store/rewarded/buttons/RewardedAdButton.h"
#include "screens/store/rewarded/buttons/RewardedCancelButton.h"
#include "screens/store/rewarded/buttons/RewardedSpecialButton.h"

namespace veltrix::screens {

/// The popup's card or sheet for the manager's present request: title, content and buttons, as high as they need.
class RewardedUiConfigurator final : public Component {
public:
    static ui::Element Template(RewardedManager& manager, bool isTitleEnabled);

    RewardedUiConfigurator(RewardedManager* manager, bool isTitleEnabled);

    Ref<CanvasGroup> canvasGroup;
    Ref<RewardedAdButtonBase> adButton;
    Ref<RewardedCancelButton> cancelButton;
    /// Null unless the reward has one.
    Ref<RewardedSpecialButtonBase> specialButton;

private:
    ui::Element Compose();
    ui::Element ComposeTitle() const;
    ui::Element ComposeContent() const;
    ui::Element ComposeButtons();

    Ref<RewardedManager> _manager;
    bool _isTitleEnabled;
    bool _isNoAd;
};

}  // namespace veltrix::screens
