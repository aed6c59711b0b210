#pragma once

#include <optional>

#include "game_services/Constants.h"
#include "screens/game/popups/get_booster/GetBoosterPopupConfig.h"
#include "screens/game/popups/get_booster/GetBoosterPopupSettings.h"
#include "ui/framework/Windows.h"
#include "ui/kit/Kit.h"

namespace veltrix::screens {

struct StoreFrontItemSettings;

/// Offers more of a booster that has run out: a pack for coins, or a video. Without the coins it opens the store.
/// After a video the booster is used at once, but for the eraser, which the player aims.
class GetBoosterPopupController final : public ui::AbstractWindowViewController,
                                        public ui::IOpen<GetBoosterPopupSettings> {
public:
    static constexpr float kMaxWidth = game_services::constants::get_booster_popup::kMaxWidth;
    static constexpr float kGlowOffsetMultiplier = game_services::constants::get_booster_popup::kGlowOffsetMultiplier;
    static constexpr const char* kDefaultScreenId = "get_booster_popup";

    static ui::Element Template() { return ui::View<GetBoosterPopupController>(&GetBoosterPopupController::Compose); }

    /// The analytics screen, analytics type and rewarded placement of a booster. Only the four boosters have a
    /// placement.
    struct BoosterNames {
        std::string screenId;
        std::string analyticsType;
        std::string rewardedPlacement;
    };
    static BoosterNames NamesOf(game_data::BoosterType type);
    /// Throws `std::out_of_range` for a booster without one.
    static std::string RewardedPlacementOf(game_data::BoosterType type);
    /// The back count of the coin-add screen after a store purchase.
    static int CoinsAddBackCount(int price, int coins) { return price < coins ? 2 : 1; }

    std::string ScreenId() const override { return _screenId; }
    void Open(GetBoosterPopupSettings settings) override;
    const GetBoosterPopupSettings& Settings() const { return _settings; }

private:
    ui::Element Compose();
    ui::Element Wallet();

    void OnInit() override;
    void ShowLogic(Action onComplete) override;
    void AfterShow() override;
    void AfterHide() override;
    void OnSubscribe() override;
    void OnUnsubscribe() override;
    void FitToScreen();
    void PlaceWallet(float rightInset);
    void ShowBalance(int coins);

    /// Runs a button's handler after reporting it, while the popup takes input.
    Action Press(const char* action, void (GetBoosterPopupController::*handler)());
    void Close();
    void CloseClicked();
    void BuyForCoins();
    void OnStorePurchaseComplete(const StoreFrontItemSettings& item, const std::string& placement);
    void GetForRewarded();
    void CloseOnceOnTop();
    Routine CloseWhenOnTop();

    GetBoosterPopupSettings _settings;
    const BoosterConfigItem* _currentConfigItem = nullptr;
    std::string _screenId = kDefaultScreenId;
    std::string _rewardedPlacement;
    int _price = 0;
    int _amount = 0;
    bool _spendBoosterAfterHide = false;
    bool _isPurchased = false;
    bool _isClosing = false;
    RoutineHandle _closeRoutine;

    Ref<Node> _rootRectTransform;
    Ref<Label> _titleText;
    Ref<Label> _descriptionText;
    Ref<Image> _boosterImage;
    Ref<Node> _glow;
    Ref<Node> _rays;
    Ref<kit::QuilAnimatedButton> _buyForCoinsButton;
    Ref<kit::QuilAnimatedButton> _adButton;
    Ref<Label> _balanceText;
    Ref<Node> _wallet;
};

}  // namespace veltrix::screens
