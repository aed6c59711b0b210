/*
 * Shows a coin reward, lets the player collect it or double it for a video, and then counts the
 * wallets up. Open stores the settings that the later steps read, and ShowLogic sets the wallet to
 * a total that leaves out the pending coins. Doubling runs from RequestDouble through the ad's
 * callbacks to GrantDouble and PlayDouble, whose last animation closes the window through
 * CloseAfter. Collect closes it directly. HideLogic starts the wallet count and reports what was
 * granted.
 */
#include "screens/win/double_coins/DoubleCoinsVc.h"

#include "core/container/ProjectContext.h"
#include "game_data/inventory/UserInventoryManager.h"
#include "game_services/Constants.h"
#include "game_services/analytics/CurrencyAnalyticsController.h"
#include "screens/store/currency/CurrencyCounterAnimation.h"
#include "screens/store/rewarded/RewardedFacade.h"
#include "screens/win/double_coins/DoubleCoinsVcX2Animation.h"
#include "screens/win/effects/RayFan.h"
#include "ui/kit/Kit.h"

namespace veltrix::screens {

using core::ProjectContext;
using game_data::StoreFrontCurrencies;
using game_data::UserInventoryManager;

namespace {

constexpr char kCoinsType[] = "game_finish_bonus";
constexpr float kCountDuration = 0.65f;

/// As the wallets show them: an event's coins wait for their popup.
int32_t InventoryCoins() {
    return ProjectContext::Require<UserInventoryManager>().GetShownCount(StoreFrontCurrencies::Coins);
}

}  // namespace

DoubleCoinsVc::DoubleCoinsVc() {
    _isOneOff = true;
    _statusBarStyle = core::StatusBarStyle::Light;
}

ui::Element DoubleCoinsVc::Template() {
    return ui::View<DoubleCoinsVc>(&DoubleCoinsVc::Compose);
}

ui::Element DoubleCoinsVc::Compose() {
    // Added before anything is composed, because the Into calls below and in ComposeButtons write
    // into its parts.
    _animation = GetNode()->AddComponent<DoubleCoinsVcAnimation>();
    DoubleCoinsVcAnimation::Parts& parts = _animation->parts;
    // The rays and the coin sit in two separate safe areas and line up because they use the same
    // anchor. The "x2" hangs on it too, 130 units off.
    const Vec2 stage{0.5f, 0.54f};

    // The wallet's first figure comes from ShowLogic, which leaves out the pending coins.
    ui::Element wallet = CoinsWalletController::Template({.updateValueOnStart = false, .opensStore = false});
    ui::Element rays = ui::Element("Rays").With<RayFan>(14, 0.3f).Tint(palette::kGold).IgnoreInput();
    ui::Element page = ui::Box(
        ui::Fill(palette::kInk).Name("Background"),
        ui::InSafeArea(rays.Anchor(stage).Size(320),
                       ui::Row(wallet.Into(parts.coinsWalletController)).Right(20).Top().Height(44), ComposeButtons()));
    // Outside the page's fade, so that it is seen to leave the chest.
    ui::Element coin = ui::Element("CoinPlace").Add(CurrencyItem::Template().Into(parts.currencyItem));
    return ui::Box(
        page.Name("Page").Into(parts.canvasGroup),
        ui::InSafeArea(coin.Anchor(stage).Size(0).Into(parts.currencyFinalPos),
                       DoubleCoinsVcX2Animation::Template().Anchor(stage).Offset(0, 130).Into(_x2Animation)));
}

ui::Element DoubleCoinsVc::ComposeButtons() {
    const auto afterClick = [this](void (DoubleCoinsVc::*choice)()) {
        return Action(this, [this, choice] { kit::PlayClick({this, choice}); });
    };
    return ui::Column({.spacing = 8},
                      kit::Button(ui::Localized("um_boost", 2), kit::Green, {.icon = "ondemand_video"})
                          .Name("BoostX2")
                          .OnTap(afterClick(&DoubleCoinsVc::RequestDouble)),
                      kit::Button("common_collect", kit::PlainWhite)
                          .Name("Collect")
                          .OnTap(afterClick(&DoubleCoinsVc::Collect)))
        .Name("Buttons")
        .Left(20)
        .Right(20)
        .MaxWidth(295)
        .Bottom(32)
        .Into(_animation->parts.buttonsCanvasGroup);
}

void DoubleCoinsVc::Open(DoubleCoinsVcSettings settings) {
    _settings = settings;
    // Has to start at 0: RequestDouble refuses to run above that, and HideLogic would report the
    // amount.
    _coinsGet = 0;
    _coinsType = kCoinsType;
    // The animation keeps its own copy of the settings and reads it in PlayShow, so this must come
    // before the show animation.
    _animation->Initialize(settings);
    _animation->parts.currencyItem->Init(StoreFrontCurrencies::Coins, settings.StartAmount());
    _animation->parts.buttonsCanvasGroup->GetNode()->SetActive(!settings.animationOnly);
    // Held from here until ShowLogic releases it, so the buttons cannot be used before the window
    // is shown.
    _inputLock = kit::InputLocker::Lock(ScreenId());
}

void DoubleCoinsVc::ShowLogic(Action onComplete) {
    // With 500 coins in the inventory and 40 of them pending, the wallet starts at 460. The floor
    // of 0 covers an inventory that has dropped below the pending amount.
    _animation->parts.coinsWalletController->Show(std::max(InventoryCoins() - _settings.PendingAmount(), 0));
    AbstractWindowViewController::ShowLogic(std::move(onComplete));
    _inputLock.Unlock();
    // There are no buttons in this mode, so the window has to close itself once the count has run.
    if (_settings.animationOnly)
        CloseAfter(_animation->parts.currencyItem->PlayIncrease(_settings.fromAmount, _settings.toAmount));
}

void DoubleCoinsVc::HideLogic(Action onComplete) {
    const int32_t to = InventoryCoins();
    // Not below 0 in either mode, as the wallet was shown: coins spent meanwhile would count up from a negative total.
    const int32_t from = std::max(to - _settings.PendingAmount(), 0);
    for (CoinsWalletController* wallet : {_animation->parts.coinsWalletController, _settings.winScreenCoinsWallet}) {
        CurrencyCounterAnimation(wallet).Play(from, to, kCountDuration);
    }
    if (_settings.coinsWidget) _settings.coinsWidget->PlayResetAnimation();
    // Reports just the extra coins granted for the video. After a plain collect _coinsGet is still
    // 0 and nothing is sent.
    if (_coinsGet > 0) {
        ProjectContext::Require<game_services::CurrencyAnalyticsController>().SendGotGameCurrency(_coinsType,
                                                                                                  _coinsGet);
    }
    AbstractWindowViewController::HideLogic(std::move(onComplete));
}

// A choice is made when its click has sounded, and by then the other button may have been tapped too.

void DoubleCoinsVc::RequestDouble() {
    // A grant already made blocks another request, so one window cannot double the reward twice.
    if (!IsSubscribed() || _coinsGet > 0) return;
    const auto onFinished = [this](const RewardRequestCompletionData& result) {
        if (result.adCompleted) PlayDouble();
    };
    // The grant and the animation hang on separate callbacks: the reward callback adds the coins,
    // while the completion callback starts the animation if the ad was completed. After an ad that
    // was not completed the buttons stay, and the player can still choose.
    ProjectContext::Require<RewardedFacade>().GetReward(
        game_services::constants::ads_placements::kInAppWinCoins,
        {this, [this](int32_t, RewardedAdditionalData) { GrantDouble(); }}, {this, onFinished});
}

void DoubleCoinsVc::Collect() {
    // A running request still has callbacks into this window, so Collect does nothing until it has
    // ended.
    if (IsSubscribed() && !ProjectContext::Require<RewardedFacade>().IsProcessingRequest()) _manager->Back();
}

// The original amount is already in the inventory, so doubling adds the same amount once more: a
// reward of 40 becomes 80 in all, and _coinsGet is 40.
void DoubleCoinsVc::GrantDouble() {
    // Unannounced, so that the wallets do not jump ahead of the flying coin.
    ProjectContext::Require<UserInventoryManager>().AddItem(StoreFrontCurrencies::Coins, _settings.amount, false);
    _coinsGet = _settings.amount;
}

void DoubleCoinsVc::PlayDouble() {
    // With the buttons gone, no other choice can be tapped while the animations run.
    _animation->parts.buttonsCanvasGroup->GetNode()->SetActive(false);
    const auto countUp = [this] {
        // The window may have been closed during the "x2" burst, and then there is nothing left to
        // count or close. Otherwise a reward of 40 counts from 40 to 80.
        if (IsShown()) CloseAfter(_animation->parts.currencyItem->PlayIncrease(_settings.amount, 2 * _settings.amount));
    };
    _x2Animation->Play().OnComplete({this, countUp});
}

void DoubleCoinsVc::CloseAfter(const Tween& animation) {
    // A completion callback cannot wait over several frames, so the closing is left to a routine.
    animation.OnComplete({this, [this] { engine::StartRoutine(this, CloseWhenOnTop()); }});
}

// The back key may have closed it meanwhile, and a second step back would take the win screen too.
Routine DoubleCoinsVc::CloseWhenOnTop() {
    while (!IsSubscribed()) co_await NextFrame();
    _manager->Back();
}

}  // namespace veltrix::screens
