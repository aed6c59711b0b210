#pragma once

#include "engine/ui/Ui.h"
#include "game_data/profiles/UserProfileManager.h"
#include "ui/kit/buttons/QuilButton.h"

namespace veltrix::screens {

/// How long the ads stay off, in the main menu's top bar.
class MainMenuNoAdsTimerController final : public Component {
public:
    static ui::Element Template();
    /// "1d 3h", "2h 5m" or "0m 59s".
    static std::string FormatTime(TimeSpan span);

    /// The timer keeps clear of the wallet.
    void Initialize(Node* coinsWallet);
    /// Hides it when there is no ad-free time.
    void Show();
    void Subscribe();
    void Unsubscribe() { _button->UnsubscribeAll(); }
    void OnUnload();

private:
    ui::Element Compose();
    void Update() override;
    void LateUpdate() override;
    void OpenTooltip();

    Ref<Label> _timerText;
    Ref<kit::QuilButton> _button;
    Ref<Node> _tooltipAnchor;
    Ref<Node> _coinsWalletTransform;
    Ref<game_data::UserProfileManager> _userProfileManager;
    /// Below zero while not counting.
    float _timerRemaining = -1;
};

}  // namespace veltrix::screens
