#pragma once

#include <optional>
#include <vector>

#include "game_data/config/BoosterBalanceItem.h"
#include "screens/game/popups/failure/FailurePopupTexts.h"
#include "screens/store/offers/SecondChanceOfferController.h"
#include "ui/framework/Windows.h"
#include "ui/kit/Kit.h"

namespace veltrix::screens {

/// Base of the popups that follow a lost level: go on for coins, a video or the store's offer, or restart. They never
/// touch the level; they only tell their settings' callbacks.
class FailurePopupController : public ui::AbstractWindowViewController {
protected:
    enum class GrantSource { Coins, Video, Offer };

    /// What analytics and the windows call its parts.
    struct Names {
        const char* analyticsScreen;
        const char* confirmationScreenId;
        const char* confirmationAnalyticsScreen;
        /// What the coins are spent on.
        const char* spendType;
    };

    struct Look {
        kit::Words title;
        kit::Words text;
        ui::Element icon;
        /// Of the glow and the rays behind the icon.
        Color accent;
        kit::Words coinsButton;
        kit::Words videoButton;
    };

    /// The card's vertical distances.
    struct LayoutConfig {
        float paddingTop = 32;
        float titleSpacing = 8;
        float buttonsRootSpacing = 20;
        float restartButtonSpacing = 6;
    };

    explicit FailurePopupController(Names names) : _names(names) {}

    ui::Element ComposePopup(const Look& look);
    /// For each opening. Without the in-app features there are neither coins nor an offer.
    void Begin(Action onRestart, bool isInAppFeaturesActive);
    void ApplyLayoutConfig(const LayoutConfig& config);
    /// 0 for both when the configuration has none.
    static game_data::BoosterBalanceItem GetHeartsBalanceItem();

    virtual std::string RewardedPlacement() const = 0;
    /// Makes the offer's title say what it adds to the level.
    virtual void DescribeOffer(Label& title) = 0;
    /// `videoRewards` is what the video's placement is worth.
    virtual void Grant(GrantSource source, int videoRewards) = 0;

    void ShowLogic(Action onComplete) override;

    Ref<kit::QuilAnimatedButton> _buyForCoinsButton;
    Ref<kit::QuilAnimatedButton> _getForRewardedButton;
    Ref<SecondChanceOfferController> _offerController;
    bool _isInAppFeaturesActive = true;

private:
    ui::Element Card(const Look& look);
    void OnInit() override;
    void OnSubscribe() override;
    void AfterShow() override;
    void AfterHide() override;
    void FitToScreen();

    /// Runs the handler of a press, after reporting it. Once the popup has granted, presses do nothing.
    Action Press(const char* action, void (FailurePopupController::*handler)());
    void Restart() { _onRestart(); }
    void HideAndAskToRestart();
    void AskToRestart();
    void BuyForCoins();
    void GetForRewarded();
    void RequestReward();
    void BuyFromOffer(const StoreFrontItemSettings& item);
    void GrantAndClose(GrantSource source, int videoRewards = 0);
    Routine CloseWhenOnTop();

    Names _names;
    Action _onRestart;
    bool _hasGranted = false;
    /// From the offer's purchase until the popup has hidden.
    std::optional<StoreFrontItemSettings> _boughtItem;

    Ref<VerticalLayoutGroup> _contentLayoutGroup;
    Ref<VerticalLayoutGroup> _cardLayoutGroup;
    Ref<Node> _popupRoot;
    Ref<Node> _popup;
    Ref<Node> _offerRoot;
    Ref<Node> _offer;
    Ref<Node> _glow;
    Ref<Node> _titleSpacing;
    Ref<Node> _buttonsRootSpacing;
    Ref<Node> _restartButtonSpacing;
    std::vector<Ref<SecondChancePopupButtonText>> _flexibleTexts;
    /// Shown only with the in-app features.
    std::vector<Ref<Node>> _disabledObjects;
};

}  // namespace veltrix::screens
