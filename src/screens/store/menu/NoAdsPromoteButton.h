#pragma once

#include "engine/ui/Ui.h"
#include "game_data/profiles/UserProfileManager.h"
#include "ui/kit/buttons/QuilButton.h"

namespace veltrix::screens {

class StoreFrontController;

/// The game screen's button that buys the removal of ads. It hides itself while there are none.
class NoAdsPromoteButton final : public Component {
public:
    /// 44 by 44.
    static ui::Element Template();

    void Initialize();
    void Subscribe();
    void Unsubscribe();

private:
    void Update() override;
    void OnClick();

    Ref<kit::QuilButton> _button;
    Ref<game_data::UserProfileManager> _userProfileManager;
    Ref<StoreFrontController> _storeFrontController;
};

}  // namespace veltrix::screens
