/*
 * Adds a reward line and a video bonus to the win screen in the soft variant. The constructor
 * reads the variant and the bonus amount once, so the compose methods and Awake act on the same
 * values. Later the screen's ShowCompleted reveals the line, and a tap on the button runs
 * RequestBonus, whose callbacks lead to GrantBonus for the coins and ShowBonus for the animation.
 */
#include "screens/win/wallet/InAppAbSoftController.h"

#include "core/container/ProjectContext.h"
#include "engine/base/Log.h"
#include "engine/tween/Tweens.h"
#include "game_data/config/ConfigGroups.h"
#include "game_data/inventory/UserInventoryManager.h"
#include "game_services/Constants.h"
#include "game_services/analytics/CurrencyAnalyticsController.h"
#include "screens/store/rewarded/RewardedFacade.h"
#include "screens/win/WinScreenView.h"
#include "screens/win/double_coins/DoubleCoinsVc.h"
#include "screens/win/wallet/CoinsWalletController.h"
#include "ui/framework/windows/IWindowsManager.h"
#include "ui/kit/Kit.h"

namespace veltrix::screens {

using core::ProjectContext;

namespace {

constexpr float kRevealDuration = 0.2f;
constexpr float kRevealOffset = 20;

const game_data::InAppsConfigGroup& InApps() {
    return ProjectContext::Require<game_data::ConfigGroups>().InApps();
}

}  // namespace

InAppAbSoftController::InAppAbSoftController(WinScreenView* view)
    : _winScreenView(view), _isSoft(InApps().IsAbSoftEnable()), _coinsGet(InApps().AbSoftAdReward()) {}

ui::Element InAppAbSoftController::ComposeMessage() {
    if (!_isSoft) return {};
    ui::Element text = kit::Heading(ui::Localized(_messageLocalizationKey, InApps().WinReward()),
                                    {.color = Color::White(), .size = 18, .wrap = false});
    // Starts at alpha 0 inside a box of fixed height, so the line has its room in the layout
    // before RevealMessage fades it in.
    return ui::Box(text.Bottom().Left().Right().Height(26).Alpha(0).Into(_previewMessage)).Name("Reward").Height(42);
}

ui::Element InAppAbSoftController::ComposeButton() {
    if (!_isSoft) return {};
    // The label takes the same _coinsGet that GrantBonus adds and ShowBonus animates, so the
    // amount offered is the amount given.
    const kit::ButtonOptions options{
        .icon = "ondemand_video", .price = ui::Shaped(std::to_string(_coinsGet)), .pictureAfter = kit::art::kCoin};
    const auto onTap = [this] { kit::PlayClick({this, &InAppAbSoftController::RequestBonus}); };
    return kit::Button("win_screen_get_more_coins", kit::Green, options)
        .Name("GetMoreCoins")
        .MaxWidth(300)
        .OnTap({this, onTap})
        .Into(_getMoreCoinsButton);
}

void InAppAbSoftController::Awake() {
    // The regular variant's parts were left out or hidden as the template was composed; nothing else is left to do.
    if (!_isSoft) return Destroy(this);
    // A missing service costs the screen its bonus, not the screen: it goes on without the rest of the set-up.
    try {
        _inventory = ProjectContext::Require<game_data::UserInventoryManager>();
        _rewardedFacade = ProjectContext::Require<RewardedFacade>();
        _currencyAnalytics = ProjectContext::Require<game_services::CurrencyAnalyticsController>();
    } catch (const std::exception& error) {
        Log::Error(std::string("[WinScreen] Soft coins set-up failed: ") + error.what());
        return;
    }
    // Reached only when all three services were found; after a failure nothing reveals the reward
    // line, and it keeps its alpha of 0.
    _winScreenView->ShowCompleted.Subscribe(this, &InAppAbSoftController::RevealMessage);
}

void InAppAbSoftController::RevealMessage() {
    tween::Fade(_previewMessage, 1, kRevealDuration);
    // Slides from an offset of 20 to its place at 0 in the same 0.2 seconds as the fade.
    tween::AnchorPosY(_previewMessage->GetNode(), 0, kRevealDuration).From(kRevealOffset);
}

void InAppAbSoftController::RequestBonus() {
    // Only shows the bonus, and only for a completed ad; the coins themselves come from the reward
    // callback below.
    const auto onFinished = [this](const RewardRequestCompletionData& result) {
        if (result.adCompleted) ShowBonus();
    };
    // Awake may have ended before the facade was found; the tap then asks for nothing.
    if (!_rewardedFacade) return;
    _rewardedFacade->GetReward(game_services::constants::ads_placements::kInAppWinCoins,
                               {this, [this](int32_t, RewardedAdditionalData) { GrantBonus(); }}, {this, onFinished});
}

void InAppAbSoftController::GrantBonus() {
    // Unannounced, so that the wallet does not jump ahead of the flying coin.
    _inventory->AddItem(game_data::StoreFrontCurrencies::Coins, _coinsGet, false);
    // Reports the same amount that was just added, to keep the analytics in step with the
    // inventory.
    _currencyAnalytics->SendGotGameCurrency("game_finish_bonus", _coinsGet);
}

void InAppAbSoftController::ShowBonus() {
    CoinsWalletController* const wallet = _winScreenView->CoinsWallet();
    if (!wallet) return;
    const DoubleCoinsVcSettings settings{.winScreenCoinsWallet = wallet, .animationOnly = true, .toAmount = _coinsGet};
    ProjectContext::Require<ui::IWindowsManager>().Open<DoubleCoinsVc>(settings, true);
    // The button goes once the bonus is on show, and the screen's layout is marked because its
    // content has changed.
    _getMoreCoinsButton->SetActive(false);
    _winScreenView->MarkLayoutDirty();
}

}  // namespace veltrix::screens
