/*
 * Offers one booster for coins or for a rewarded video. Open comes first, since it picks the
 * booster, its texts and the screen id that later steps read; ShowLogic then resets the state of
 * the last opening and fills in price and amounts. A purchase with coins closes the popup
 * directly, while a video closes it through a routine that waits until the popup is on top. Once
 * it is hidden, AfterHide uses the booster at once if the video flow asked for that.
 */
#include "screens/game/popups/get_booster/GetBoosterPopupController.h"

#include <stdexcept>

#include <fmt/format.h>

#include "core/container/ProjectContext.h"
#include "engine/base/Enum.h"
#include "engine/base/Strings.h"
#include "game_data/config/ConfigGroups.h"
#include "game_data/inventory/BoostersComposition.h"
#include "game_data/inventory/UserInventoryManager.h"
#include "game_services/Constants.h"
#include "game_services/analytics/CurrencyAnalyticsController.h"
#include "game_services/analytics/ScreenAction.h"
#include "game_services/analytics/ScreenTracker.h"
#include "localization/Localized.h"
#include "localization/controller/ILocalizationController.h"
#include "screens/game/window/GameScreenLayoutController.h"
#include "screens/store/StoreFrontController.h"
#include "screens/store/StoreFrontItemSettings.h"
#include "screens/store/currency/CurrencyAddScreenHelper.h"
#include "screens/store/rewarded/RewardedFacade.h"
#include "screens/win/effects/RayFan.h"
#include "themes/Palette.h"
#include "ui/framework/windows/layout/SafeAreaContent.h"
#include "ui/kit/builders/Art.h"
#include "ui/kit/popups/PopupFrame.h"
#include "ui/kit/utils/RoutineUtils.h"

namespace veltrix::screens {
namespace {

namespace constants = game_services::constants;
using core::ProjectContext;
using game_data::BoosterType;
using game_data::StoreFrontCurrencies;

constexpr char kActionClose[] = "close";
constexpr char kActionGetForCoins[] = "get_for_coins";
constexpr char kActionGetForRewarded[] = "get_for_rewarded";
constexpr char kSourceCoins[] = "coins";
constexpr char kSourceRewarded[] = "rewarded";
// The card is built with this height and PlaceWallet calculates from it, so the two stay in step.
constexpr float kCardHeight = 420;
constexpr float kWalletGap = 12;
constexpr float kPictureSize = 112;
constexpr float kGlowSize = 220;
constexpr float kRaysSize = 300;

// The balance is looked up by the name of the enum value, so renaming a booster type would break
// the link to its entry. Without an entry the amount and the price are both 0.
game_data::BoosterBalanceItem BalanceOf(BoosterType type) {
    const auto* item =
        ProjectContext::Require<game_data::ConfigGroups>().InApps().GetBoosterBalanceItem(EnumName(type));
    return item ? *item : game_data::BoosterBalanceItem{.buyAmount = 0, .buyPrice = 0};
}

}  // namespace

// Keeps the names that differ by booster in one place: the screen id, the type sent to analytics
// and the ad placement. The default case gives no placement, which RewardedPlacementOf treats as
// an error.
GetBoosterPopupController::BoosterNames GetBoosterPopupController::NamesOf(BoosterType type) {
    namespace placements = constants::ads_placements;
    switch (type) {
        case BoosterType::Hint: return {"hint_popup", "hint", placements::kInAppGameHint};
        case BoosterType::Eraser: return {"eraser_popup", "eraser", placements::kInAppGameEraser};
        case BoosterType::MagicStick: return {"magic_stick_popup", "magic_stick", placements::kInAppGameMagicWand};
        case BoosterType::Grid: return {"grid_popup", "grid", placements::kInAppGameGrid};
        default: return {kDefaultScreenId, ToLower(EnumName(type)), {}};
    }
}

// ShowLogic calls this, so a booster without a placement fails when the popup is shown and not
// later, when the video button is tapped.
std::string GetBoosterPopupController::RewardedPlacementOf(BoosterType type) {
    std::string placement = NamesOf(type).rewardedPlacement;
    if (placement.empty()) {
        throw std::out_of_range(fmt::format("thers is no ads placement for boosterType = {}", EnumName(type)));
    }
    return placement;
}

// Looks

ui::Element GetBoosterPopupController::Compose() {
    // The kit's popup entrance and exit, with the wallet fading beside the card.
    const Ref<kit::QuilPopupAnimation> animation = GetNode()->AddComponent<kit::QuilPopupAnimation>();
    const ui::Element picture =
        ui::Box(ui::Picture().Size(kPictureSize).At(Align::Center).Into(_boosterImage)).Height(kPictureSize + 16);
    // The texts and the price set here are replaced in ShowLogic, once the booster and its balance
    // are known.
    const ui::Element coins =
        kit::Button(ui::Shaped(""), kit::Primary, {.price = ui::Shaped(""), .pictureAfter = kit::art::kCoin})
            .Name("BuyForCoins")
            .OnTap(Press(kActionGetForCoins, &GetBoosterPopupController::BuyForCoins))
            .Into(_buyForCoinsButton);
    const ui::Element video = kit::Button(ui::Shaped(""), kit::Secondary, {.icon = "ondemand_video"})
                                  .Name("GetForRewarded")
                                  .OnTap(Press(kActionGetForRewarded, &GetBoosterPopupController::GetForRewarded))
                                  .Into(_adButton);
    const ui::Element card =
        ui::Column({.spacing = 12, .padding = {kit::kPopupSideInset, 32, kit::kPopupSideInset, 24}},
                   kit::PopupTitle().Into(_titleText), picture, kit::PopupText().Into(_descriptionText), ui::Gap(4),
                   ui::Column({.spacing = 10}, coins, video))
            .Name("Content")
            .Inset();
    // The glow and the rays lie behind the picture, and are placed when the card has its size.
    const ui::Element glow = ui::Panel({.color = palette::kBlue.WithAlpha(0.16f), .radius = ui::kRound, .softness = 48})
                                 .Name("Glow")
                                 .Size(kGlowSize)
                                 .Anchor({0.5f, 1})
                                 .Pivot(Vec2(0.5f))
                                 .IgnoreInput()
                                 .Into(_glow);
    // Anchored to the card's top edge like the glow, but FitToScreen later moves it to the
    // picture's height.
    const ui::Element rays = ui::Element("Rays")
                                 .Size(kRaysSize)
                                 .Anchor({0.5f, 1})
                                 .Pivot(Vec2(0.5f))
                                 .With<RayFan>(14, 0.22f)
                                 .Tint(palette::kBlue)
                                 .IgnoreInput()
                                 .Into(_rays);
    // Stretched between the side margins and centred vertically. FitToScreen narrows it on wide
    // screens, and PlaceWallet relies on the vertical centring.
    const ui::Element root =
        ui::Box(glow, rays, card,
                kit::CloseCross().OnTap(Press(kActionClose, &GetBoosterPopupController::CloseClicked)))
            .Name("Root")
            .Anchors({0, 0.5f}, {1, 0.5f})
            .Left(kit::kPopupScreenMargin)
            .Right(kit::kPopupScreenMargin)
            .Height(kCardHeight)
            .Background(kit::PopupCardLook())
            .Clip()
            .Into(_rootRectTransform);
    // The first child is the dimmer, which the animation takes as its background, so it must stay
    // first in this box. The wallet is a companion because it lies outside the card and would not
    // fade with it.
    return ui::Box(kit::PopupDimmer(), ui::InSafeArea({}, root, Wallet())).Finish([this, animation](Node& popup) {
        animation->SetParts(popup.Child(0), _rootRectTransform->GetOrAddComponent<CanvasGroup>());
        animation->SetCompanion(_wallet->GetOrAddComponent<CanvasGroup>());
    });
}

ui::Element GetBoosterPopupController::Wallet() {
    // Starts with its lower right corner 420 / 2 + 12 = 222 above the middle, which is 12 over the
    // card. PlaceWallet corrects this once the real sizes are known.
    return ui::Row({.spacing = 6, .padding = {10, 0, 14, 0}}, ui::Picture(kit::art::kCoin).Size(24),
                   ui::Text(ui::Shaped(""), {.size = 16, .weight = FontWeight::Bold, .wrap = false})
                       .HugWidth()
                       .Into(_balanceText))
        .Name("Wallet")
        .Height(36)
        .HugWidth()
        .At(Align::Right, {-kit::kPopupScreenMargin, kCardHeight / 2 + kWalletGap})
        .Pivot({1, 0})
        .Into(_wallet)
        .Background({.color = Color::White(), .radius = ui::kRound, .shadow = ui::kSoftShadow});
}

// Life

void GetBoosterPopupController::Open(GetBoosterPopupSettings settings) {
    _settings = std::move(settings);
    const auto* config = ProjectContext::GetInstance<GetBoosterPopupConfig>();
    // Null both when no config is registered and when the config lacks this booster; ShowLogic
    // checks for it before reading any key.
    _currentConfigItem = config ? config->GetBoosterConfigItem(_settings.boosterType) : nullptr;
    _screenId = NamesOf(_settings.boosterType).screenId;
}

void GetBoosterPopupController::OnInit() {
    // Keeps the wallet current while the popup is up, for example after coins are spent here or
    // bought in the store. Changes to other items are ignored.
    ProjectContext::Require<game_data::UserInventoryManager>().ItemChanged.Subscribe(
        this, [this](StoreFrontCurrencies currency, int32_t count) {
            if (currency == StoreFrontCurrencies::Coins) ShowBalance(count);
        });
}

void GetBoosterPopupController::ShowLogic(Action onComplete) {
    if (auto* tracker = ProjectContext::GetInstance<game_services::ScreenTracker>()) {
        tracker->TrackBoosterPopupOpen(_settings.boosterType);
    }
    // The flags may still hold values from an earlier opening. A leftover _isClosing would make
    // Press ignore every tap and Close return at once.
    _spendBoosterAfterHide = false;
    _isPurchased = false;
    _isClosing = false;
    _closeRoutine.Stop();
    _rewardedPlacement = RewardedPlacementOf(_settings.boosterType);
    if (_currentConfigItem) _boosterImage->SetSprite(ui::Art(_currentConfigItem->icon).Load());

    const game_data::BoosterBalanceItem balance = BalanceOf(_settings.boosterType);
    // Price and amount are kept for the whole opening, so BuyForCoins charges and grants exactly
    // what the button shows.
    _price = balance.buyPrice;
    _amount = balance.buyAmount;
    // Used only for the button's text, and stays 0 if the placement has no settings. The amount
    // really granted arrives with the video's callback.
    int rewards = 0;
    if (auto* facade = ProjectContext::GetInstance<RewardedFacade>()) {
        if (const auto* item = facade->Settings()->GetItemByKey(_rewardedPlacement)) rewards = item->countRewards;
    }

    localization::ShowText(_buyForCoinsButton->Price(), std::to_string(_price));
    // A booster the popup config lacks has no keys: shown as without localisation rather than read through null.
    if (_currentConfigItem && ProjectContext::GetInstance<localization::ILocalizationController>()) {
        localization::ShowLocalized(_titleText, _currentConfigItem->titleTextLocKey);
        localization::ShowLocalized(_descriptionText, _currentConfigItem->descriptionLocKey);
        localization::ShowLocalized(_buyForCoinsButton->Text(), _currentConfigItem->getXLocKey, _amount);
        localization::ShowLocalized(_adButton->Text(), _currentConfigItem->getXLocKey, rewards);
    } else {
        localization::ShowText(_titleText, "Missing localization");
        localization::ShowText(_buyForCoinsButton->Text(), fmt::format("Get x{}", _amount));
        localization::ShowText(_adButton->Text(), fmt::format("Get x{}", rewards));
    }
    ShowBalance(ProjectContext::Require<game_data::UserInventoryManager>().GetShownCount(StoreFrontCurrencies::Coins));
    AbstractWindowViewController::ShowLogic(std::move(onComplete));
}

void GetBoosterPopupController::ShowBalance(int coins) {
    localization::ShowText(_balanceText, localization::FormatNumber(coins));
}

void GetBoosterPopupController::AfterShow() {
    // Waits a frame so that the layout has given the card and the picture their final sizes and
    // positions.
    kit::RoutineUtils::DoAfterFrame(this, {this, &GetBoosterPopupController::FitToScreen});
}

void GetBoosterPopupController::FitToScreen() {
    Node& root = *_rootRectTransform;
    if (root.Width() > kMaxWidth) {
        // Splits the width left over evenly: with a popup 1000 wide and a maximum of 400, each
        // side would get 300. Only the horizontal offsets change, so the card keeps its height.
        const float inset = (GetNode()->Width() - kMaxWidth) / 2;
        root.SetOffsetMin({inset, root.OffsetMin().y});
        root.SetOffsetMax({-inset, root.OffsetMax().y});
    }
    // The right offset is negative when it points inwards, so negating it gives the card's
    // distance from the edge, whether that is the margin or the wider inset.
    PlaceWallet(-root.OffsetMax().x);
    // The glow hangs from the card's top edge, so a negative offset moves it down by a share of
    // the card's height.
    _glow->SetAnchoredPosition({_glow->AnchoredPosition().x, -kGlowOffsetMultiplier * root.Height()});
    // The rays centre on the picture, wherever the column has put it.
    const Vec2 icon = _boosterImage->GetNode()->Position();
    _rays->SetPosition({_rays->Position().x, icon.y});
}

// Over the card's right corner, clear of the game window's header; where the screen is too short for that, under it.
void GetBoosterPopupController::PlaceWallet(float rightInset) {
    Node& wallet = *_wallet;
    // The card is centred, so half of the remaining height lies above it: a parent 800 high leaves
    // (800 - 420) / 2 = 190.
    const float roomAbove = (wallet.Parent()->Height() - kCardHeight) / 2;
    const bool fitsAbove =
        roomAbove >= GameScreenLayoutController::kDefaultNavBarHeight + 2 * kWalletGap + wallet.Height();
    const float y = kCardHeight / 2 + kWalletGap;
    // The pivot turns with the side. Above, the wallet's bottom edge sits at 222; below, its top
    // edge sits at -222, so the gap to the card is 12 either way.
    wallet.SetPivot({1, fitsAbove ? 0.f : 1.f});
    wallet.SetAnchoredPosition({-rightInset, fitsAbove ? y : -y});
}

void GetBoosterPopupController::OnSubscribe() {
    // The back key goes through Press like the cross does, so it has the same guards and sends the
    // same analytics action.
    _manager->SetOnEscape(Press(kActionClose, &GetBoosterPopupController::CloseClicked));
}

void GetBoosterPopupController::OnUnsubscribe() {
    // The manager may already be gone at this point. Clearing the handler keeps the back key from
    // reaching this popup after it has left.
    if (_manager) _manager->SetOnEscape({});
}

void GetBoosterPopupController::AfterHide() {
    // Reads and clears the request in one step, so one video leads to one use of the booster and a
    // plain close to none.
    if (!std::exchange(_spendBoosterAfterHide, false)) return;
    if (IGameWindowBoosterController* controller = _settings.controller) controller->ActivateAndSpendBooster();
}

// Choices

Action GetBoosterPopupController::Press(const char* action, void (GetBoosterPopupController::*handler)()) {
    // The handlers are bound once in Compose, but the screen id is read at the moment of the
    // press, so analytics names the booster on show. Presses are dropped, without being reported,
    // while the popup is unsubscribed or closing.
    const auto press = [this, action, handler] {
        if (!IsSubscribed() || _isClosing) return;
        game_services::ScreenAction::Send(_screenId, action, {}, constants::screen_id::kGameScreen);
        (this->*handler)();
    };
    return {this, press};
}

void GetBoosterPopupController::Close() {
    // Several paths can end here, and only the first call in an opening goes on; later ones would
    // step back a second time.
    if (std::exchange(_isClosing, true)) return;
    // Leaving without the booster is reported with an amount of 0. The coin and video paths send
    // their own report and set the flag first.
    if (!_isPurchased) {
        ProjectContext::Require<game_services::CurrencyAnalyticsController>().SendHintNeeded(
            NamesOf(_settings.boosterType).analyticsType, 0, "");
    }
    // The video's popup may have opened over this one while the click played: a step back would close that one
    // instead, and leave this one up for good, deaf to its buttons and the back key.
    _manager->BackFrom(*this);
}

void GetBoosterPopupController::CloseClicked() {
    kit::PlayClick({this, &GetBoosterPopupController::Close});
}

void GetBoosterPopupController::BuyForCoins() {
    kit::PlayClick({this, [this] {
                        auto& inventory = ProjectContext::Require<game_data::UserInventoryManager>();
                        // Having exactly the price is enough: at a price of 100, 99 coins lead to
                        // the store and 100 to the purchase. The popup stays open behind the
                        // store, so the player can come back and buy.
                        if (inventory.GetItemCount(StoreFrontCurrencies::Coins) < _price) {
                            ProjectContext::Require<StoreFrontController>().OpenStoreWindow(
                                *_manager, _screenId, {}, {this, &GetBoosterPopupController::OnStorePurchaseComplete});
                            return;
                        }
                        // Set before Close, which would otherwise also report that the player left
                        // without the booster.
                        _isPurchased = true;
                        const std::string type = NamesOf(_settings.boosterType).analyticsType;
                        auto& analytics = ProjectContext::Require<game_services::CurrencyAnalyticsController>();
                        inventory.SpendItem(StoreFrontCurrencies::Coins, _price);
                        analytics.SendSpentGameCurrency(type, _price);
                        inventory.AddItem(game_data::ToStoreFrontCurrency(_settings.boosterType), _amount);
                        analytics.SendHintAdd(type, _amount, kSourceCoins);
                        analytics.SendHintNeeded(type, _amount, kSourceCoins);
                        Close();
                    }});
}

// Reacts only to store items that contain coins. It does not buy the booster: the player has to
// press the button again.
void GetBoosterPopupController::OnStorePurchaseComplete(const StoreFrontItemSettings& item, const std::string&) {
    const auto& content = item.itemData.content;
    const bool hasCoins = std::ranges::any_of(
        content, [](const game_data::StoreItemContent& part) { return part.id == StoreFrontCurrencies::Coins; });
    if (!hasCoins) return;
    // Read after the store purchase, so the count passed on with the price is the player's current
    // one.
    const int coins =
        ProjectContext::Require<game_data::UserInventoryManager>().GetItemCount(StoreFrontCurrencies::Coins);
    if (auto* helper = ProjectContext::GetInstance<CurrencyAddScreenHelper>()) {
        helper->TryOpenCurrencyAddScreen(*_manager, item, CoinsAddBackCount(_price, coins));
    }
}

void GetBoosterPopupController::GetForRewarded() {
    kit::PlayClick({this, [this] {
                        auto* facade = ProjectContext::GetInstance<RewardedFacade>();
                        if (!facade) return;
                        // Grants the count that the callback delivers, not the number on the
                        // button. It leaves closing to the two callbacks below.
                        const auto onAdCompleted = [this](int32_t count, const auto&) {
                            _isPurchased = true;
                            const std::string type = NamesOf(_settings.boosterType).analyticsType;
                            ProjectContext::Require<game_data::UserInventoryManager>().AddItem(
                                game_data::ToStoreFrontCurrency(_settings.boosterType), count);
                            auto& analytics = ProjectContext::Require<game_services::CurrencyAnalyticsController>();
                            analytics.SendHintAdd(type, count, kSourceRewarded);
                            analytics.SendHintNeeded(type, count, kSourceRewarded);
                        };
                        // Goes on if the video was completed or the result counts as free. Every
                        // booster except the eraser is then marked for use as soon as the popup
                        // has hidden.
                        const auto onRequestCompleted = [this](const RewardRequestCompletionData& result) {
                            if (!result.adCompleted && !result.IsFreeAfter()) return;
                            _spendBoosterAfterHide = _settings.boosterType != BoosterType::Eraser;
                            CloseOnceOnTop();
                        };
                        // Covers the case where the video's popup closes after a completed video.
                        // A result that is not free must also have ended in ClosedPopup, or this
                        // popup stays open.
                        const auto onPopupClosed = [this](const RewardRequestCompletionData& result) {
                            if (!result.adCompleted) return;
                            if (!result.IsFreeAfter() && result.finishState != RewardedState::ClosedPopup) return;
                            CloseOnceOnTop();
                        };
                        facade->GetReward(_rewardedPlacement, {this, onAdCompleted}, {this, onRequestCompleted},
                                          {this, onPopupClosed});
                    }});
}

// The video's own popup may still be leaving when the reward arrives; a step back would then be refused, or close
// the wrong window. Closing waits for this popup to be on top, and happens once: both of the video's callbacks may
// ask for it, and a wait left behind would close the popup the next time that it opens.
void GetBoosterPopupController::CloseOnceOnTop() {
    // A wait that is already running is left alone, so two requests cannot start two routines.
    if (_isClosing || _closeRoutine.IsRunning()) return;
    _closeRoutine = engine::StartRoutine(this, CloseWhenOnTop());
}

// Checks once a frame, and closes without any delay if the popup is already subscribed and on top.
Routine GetBoosterPopupController::CloseWhenOnTop() {
    while (!IsSubscribed() || _manager->GetTop() != this) co_await NextFrame();
    Close();
}

}  // namespace veltrix::screens
