/*
 * Composes the popup shown after a lost level and carries out the player's choice. Begin sets up
 * an opening, ShowLogic fills in the price and loads the offer, and a frame after showing the
 * contents are scaled to the screen. Coins, video and offer all meet in GrantAndClose, which
 * grants once and then waits until the popup is on top before stepping back. Closing instead hides
 * the popup and asks about a restart, from where the player can return. The _hasGranted flag and
 * the window's subscription decide whether a press counts.
 */
#include "screens/game/popups/failure/FailurePopupController.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/container/ProjectContext.h"
#include "core/screen/ScreenUtils.h"
#include "game_data/config/ConfigGroups.h"
#include "game_data/inventory/UserInventoryManager.h"
#include "game_services/Constants.h"
#include "game_services/analytics/CurrencyAnalyticsController.h"
#include "game_services/analytics/ScreenAction.h"
#include "game_services/features/IRewardedFacade.h"
#include "screens/game/popups/PopupHelper.h"
#include "screens/game/popups/failure/FailurePopupFit.h"
#include "screens/game/popups/failure/SecondChancePopupAnimation.h"
#include "screens/store/StoreFrontController.h"
#include "screens/store/purchases/ConfirmGrant.h"
#include "screens/win/effects/RayFan.h"
#include "ui/kit/popups/PopupFrame.h"
#include "ui/kit/popups/text/QuilPopupController.h"
#include "ui/kit/utils/RoutineUtils.h"

namespace veltrix::screens {
namespace {

namespace constants = game_services::constants;
namespace sizes = constants::second_chance_popup;
using constants::get_booster_popup::kGlowOffsetMultiplier;
using core::ProjectContext;
using game_services::ScreenAction;

constexpr char kActionClose[] = "close";
// Names this popup as the origin both when the store is opened and when a purchase is confirmed.
constexpr char kStorePlacement[] = "get_more_lives_popup";

void SendScreenAction(const char* screen, const char* action) {
    ScreenAction::Send(screen, action, {}, constants::screen_id::kGameScreen);
}

constexpr float kGlowSize = 200;
constexpr float kRaysSize = 230;
constexpr int kRayCount = 14;
constexpr float kRayStrength = 0.07f;

void OutsideLayout(Node& node) {
    node.GetOrAddComponent<LayoutElement>()->SetIgnoreLayout(true);
}

/// The icon, on faint rays that share its middle and make no room for themselves.
ui::Element IconWithRays(const ui::Element& icon, Color accent) {
    const ui::Element rays = ui::Element("Rays")
                                 .Size(kRaysSize)
                                 .With<RayFan>(kRayCount, kRayStrength)
                                 .Tint(accent)
                                 .IgnoreInput()
                                 .Apply(&OutsideLayout);
    return ui::Box(rays, icon);
}

// Keeps a margin on both sides, and stops growing at the maximum width on wide screens.
ui::Element Framed(ui::Element element, float height) {
    return element.Left(kit::kPopupScreenMargin)
        .Right(kit::kPopupScreenMargin)
        .MaxWidth(sizes::kMaxWidth)
        .Height(height);
}

}  // namespace

// Looks

ui::Element FailurePopupController::ComposePopup(const Look& look) {
    // A reference and not a copy, so that the Into calls below fill the component's own parts.
    auto& animation = GetNode()->AddComponent<SecondChancePopupAnimation>()->parts;
    // The animation scales these roots, and the fitting what is in them.
    const ui::Element popupRoot = ui::Box(Framed(Card(look), sizes::kDefaultPopupHeight).Into(_popup))
                                      .Name("PopupRoot")
                                      .Height(sizes::kDefaultPopupHeight)
                                      .Into(_popupRoot)
                                      .Into(animation.scaledContent);
    const ui::Element offer = ui::Box(SecondChanceOfferController::Template().Into(_offerController));
    const ui::Element offerRoot = ui::Box(Framed(offer, sizes::kDefaultOfferHeight).Into(_offer))
                                      .Name("OfferRoot")
                                      .Height(sizes::kDefaultOfferHeight)
                                      .Into(_offerRoot)
                                      .Into(animation.scaledContent)
                                      .Into(_disabledObjects);
    // The dimmer stands beside the safe area and not in it, so the safe area's insets do not cut
    // it.
    return ui::Box(
        kit::PopupDimmer().Into(animation.background),
        ui::InSafeArea(ui::Column(popupRoot, offerRoot).Into(_contentLayoutGroup).Into(animation.canvasGroup)));
}

ui::Element FailurePopupController::Card(const Look& look) {
    using Self = FailurePopupController;
    // Collects the text component of each button that it wraps, so that FitToScreen can apply them
    // together.
    const auto flexible = [this](ui::Element button) {
        return button.With<SecondChancePopupButtonText>().Into(_flexibleTexts);
    };
    // The price stays empty here, as ShowLogic writes it at each showing. Being among the disabled
    // objects, the button goes away without the in-app features.
    const ui::Element coinsButton =
        flexible(
            kit::Button(look.coinsButton, kit::Primary, {.price = ui::Shaped(""), .pictureAfter = kit::art::kCoin}))
            .Name("BuyForCoins")
            .OnTap(kit::WithClick(Press(ScreenAction::kActionGetForCoins, &Self::BuyForCoins)))
            .Into(_buyForCoinsButton)
            .Into(_disabledObjects);
    // Has no WithClick, because GetForRewarded plays the click itself, under a lock. It is not
    // among the disabled objects, so the video remains on offer without the in-app features.
    const ui::Element videoButton = flexible(kit::Button(look.videoButton, kit::Secondary, {.icon = "ondemand_video"}))
                                        .Name("GetForRewarded")
                                        .OnTap(Press(ScreenAction::kActionGetForRewarded, &Self::GetForRewarded))
                                        .Into(_getForRewardedButton);
    const ui::Element restartButton =
        kit::Button(constants::localization_keys::kMainScreenButtonRestartGame, kit::PlainGrey)
            .Name("Restart")
            .Height(44)
            .OnTap(kit::WithClick(Press(ScreenAction::kActionRestart, &Self::Restart)));
    // Starts at zero height; ApplyLayoutConfig gives each spacer its distance.
    const auto spacing = [](Ref<Node>& node) { return ui::Element("Spacing").Height(0).Into(node); };

    // Behind the rest of the card, and placed from its top once the card has its size.
    const ui::Element glow = ui::Panel({.color = look.accent.WithAlpha(0.08f), .radius = ui::kRound, .softness = 44})
                                 .Name("Glow")
                                 .Size(kGlowSize)
                                 .Anchor({0.5f, 1})
                                 .Pivot(Vec2(0.5f))
                                 .IgnoreInput()
                                 .Apply(&OutsideLayout)
                                 .Into(_glow);

    return ui::Column(glow, kit::PopupTitle(look.title), spacing(_titleSpacing),
                      IconWithRays(look.icon, look.accent).Flex(), kit::PopupText(look.text),
                      spacing(_buttonsRootSpacing), ui::Column({.spacing = 10}, coinsButton, videoButton),
                      spacing(_restartButtonSpacing), restartButton,
                      kit::CloseCross().OnTap(kit::WithClick(Press(kActionClose, &Self::HideAndAskToRestart))))
        .Name("Card")
        .Background(kit::PopupCardLook())
        .Into(_cardLayoutGroup);
}

// Only the top padding is rounded: 32.5 becomes 32 and 33.5 becomes 34. The spacers take their
// heights as given.
void FailurePopupController::ApplyLayoutConfig(const LayoutConfig& config) {
    // A layout group's padding is whole units; halves go to the even neighbour.
    _cardLayoutGroup->SetPadding({kit::kPopupSideInset, std::nearbyint(config.paddingTop), kit::kPopupSideInset, 12});
    _titleSpacing->SetHeight(config.titleSpacing);
    _buttonsRootSpacing->SetHeight(config.buttonsRootSpacing);
    _restartButtonSpacing->SetHeight(config.restartButtonSpacing);
}

// Needs settled heights, since the fit is computed from the window's and the content's. AfterShow
// therefore calls it a frame late.
void FailurePopupController::FitToScreen() {
    const auto fit = FailurePopupFit::Compute(core::ScreenUtils::IsTablet(), GetNode()->Height(),
                                              _contentLayoutGroup->GetNode()->Height(), _isInAppFeaturesActive);
    _contentLayoutGroup->SetSpacing(fit.spacing);
    // The roots take the scaled height, while the parts inside keep their full height and are
    // scaled as a whole. At a scale of 0.5 the root takes up half the default height and the card
    // in it is drawn at half size, so the two match.
    _popupRoot->SetHeight(sizes::kDefaultPopupHeight * fit.scale);
    _offerRoot->SetHeight(sizes::kDefaultOfferHeight * fit.scale);
    _popup->SetLocalScale(fit.scale);
    _offer->SetLocalScale(fit.scale);
    // The glow is anchored to the card's top, so the negative offset moves its centre down by a
    // share of the popup's unscaled height.
    _glow->SetAnchoredPosition({_glow->AnchoredPosition().x, -kGlowOffsetMultiplier * _popup->Height()});
    // Comes last, once the new heights and scales are in place.
    for (const auto& text : _flexibleTexts) text->Apply();
}

// Life

void FailurePopupController::OnInit() {
    // Sets the default distances of LayoutConfig; a derived popup can call this again with its
    // own.
    ApplyLayoutConfig({});
    _offerController->TitleShown.Subscribe(this, &FailurePopupController::DescribeOffer);
    // A purchase may complete under another window, so this does not wait for the popup to have input.
    _offerController->OnSecondChancePurchased.Subscribe(this, &FailurePopupController::BuyFromOffer);
}

// Has to run before each showing, because ShowLogic reads the in-app flag. Resetting _hasGranted
// matters when a popup is opened again: left true, it would make Press ignore everything.
void FailurePopupController::Begin(Action onRestart, bool isInAppFeaturesActive) {
    _onRestart = std::move(onRestart);
    _isInAppFeaturesActive = isInAppFeaturesActive;
    _hasGranted = false;
}

game_data::BoosterBalanceItem FailurePopupController::GetHeartsBalanceItem() {
    const auto* groups = ProjectContext::GetInstance<game_data::ConfigGroups>();
    const auto* item = groups ? groups->InApps().GetBoosterBalanceItem("Hearts") : nullptr;
    // Covers both a missing configuration and a configuration without this item.
    return item ? *item : game_data::BoosterBalanceItem{};
}

void FailurePopupController::ShowLogic(Action onComplete) {
    localization::ShowText(_buyForCoinsButton->Price(), std::to_string(std::max(GetHeartsBalanceItem().buyPrice, 0)));
    // Sets the state both ways, so that a popup opened again gets back what an earlier opening had
    // hidden.
    for (const Ref<Node>& node : _disabledObjects) node->SetActive(_isInAppFeaturesActive);
    AbstractWindowViewController::ShowLogic(std::move(onComplete));
    // The offer is neither loaded nor given an analytics screen without these features, and Press
    // leaves it out of its reports for the same reason.
    if (!_isInAppFeaturesActive) return;
    _offerController->SetAnalyticsScreen(_names.analyticsScreen);
    _offerController->LoadOffer();
}

void FailurePopupController::AfterShow() {
    kit::RoutineUtils::DoAfterFrame(this, {this, &FailurePopupController::FitToScreen});
}

// Does the same as the card's cross, but without the click sound.
void FailurePopupController::OnSubscribe() {
    // Left to itself, the back key would uncover a level that cannot be played.
    _manager->SetOnEscape(Press(kActionClose, &FailurePopupController::HideAndAskToRestart));
}

void FailurePopupController::AfterHide() {
    // The purchase is confirmed only after the popup has gone. If it is shown again by then, the
    // item is kept for a later hide. The exchange empties the field before ConfirmGrant runs, so
    // one purchase is not confirmed twice.
    if (_boughtItem && !IsShown()) ConfirmGrant(*std::exchange(_boughtItem, {}), kStorePlacement);
}

// Choices

Action FailurePopupController::Press(const char* action, void (FailurePopupController::*handler)()) {
    const auto press = [this, action, handler] {
        // Tested when the press happens and not when the button is built. A press that is dropped
        // here is not reported either.
        if (_hasGranted || !IsSubscribed()) return;
        SendScreenAction(_names.analyticsScreen, action);
        if (_isInAppFeaturesActive) _offerController->SendAction(action);
        (this->*handler)();
    };
    return {this, press};
}

void FailurePopupController::HideAndAskToRestart() {
    // Comes before the hide, so that presses made while the popup is leaving are dropped by Press.
    Unsubscribe();
    Hide(false, true, {this, &FailurePopupController::AskToRestart});
}

// Runs as the completion of the hide, so the question opens once this popup has left.
void FailurePopupController::AskToRestart() {
    const auto restart = [this] {
        SendScreenAction(_names.confirmationAnalyticsScreen, ScreenAction::kActionRestart);
        kit::PlayClick();
        // Called directly and not through Press, which would drop it: this popup gave up its
        // subscription before hiding. The report above goes out under the confirmation's own
        // screen name.
        Restart();
    };
    const auto goBack = [this] {
        SendScreenAction(_names.confirmationAnalyticsScreen, kActionClose);
        // Goes back to this popup and not to the level. The key is taken from the object, since
        // this class is only a base.
        _manager->BackToSelectWindow(TypeKey::OfObject(*this), {});
    };
    // The yes action plays its own click and goBack plays none, so only the no button is wrapped
    // in WithClick, and the back key stays silent.
    _manager->Open<kit::QuilPopupController>(
        PopupHelper::CreateAreYouSurePopupData({this, restart}, kit::WithClick({this, goBack}), {this, goBack},
                                               _names.confirmationScreenId),
        true);
}

void FailurePopupController::BuyForCoins() {
    using game_data::StoreFrontCurrencies;
    const int price = GetHeartsBalanceItem().buyPrice;
    auto& inventory = ProjectContext::Require<game_data::UserInventoryManager>();
    // With a price of 100, a player with 99 coins is sent to the store and one with exactly 100
    // buys at once. The store path grants nothing and leaves _hasGranted false, so the player can
    // press again after buying coins.
    if (inventory.GetItemCount(StoreFrontCurrencies::Coins) < price) {
        ProjectContext::Require<StoreFrontController>().OpenStoreWindow(*_manager, kStorePlacement, {}, &ConfirmGrant);
        return;
    }
    // Press has already checked _hasGranted, so a press after a grant does not get as far as
    // spending coins.
    inventory.SpendItem(StoreFrontCurrencies::Coins, price);
    ProjectContext::Require<game_services::CurrencyAnalyticsController>().SendSpentGameCurrency(_names.spendType,
                                                                                                price);
    GrantAndClose(GrantSource::Coins);
}

void FailurePopupController::GetForRewarded() {
    // The request waits for the click to complete, under a lock named after this popup's screen.
    kit::PlayClickWithLock(ScreenId(), {this, &FailurePopupController::RequestReward});
}

// Granted as soon as it is earned, while the video may still be on screen: a kill before it closes keeps the reward.
void FailurePopupController::RequestReward() {
    const auto onEarned = [this](game_services::RewardOutcome outcome) {
        // The count reaches Grant as videoRewards; for coins and the offer that argument stays 0.
        GrantAndClose(GrantSource::Video, outcome.rewardsCount);
    };
    ProjectContext::Require<game_services::IRewardedFacade>().RequestReward(RewardedPlacement(), {this, onEarned}, {});
}

void FailurePopupController::BuyFromOffer(const StoreFrontItemSettings& item) {
    // Stored before the closing starts, because AfterHide looks for it once the popup has hidden.
    _boughtItem = item;
    GrantAndClose(GrantSource::Offer);
}

void FailurePopupController::GrantAndClose(GrantSource source, int videoRewards) {
    // The flag is set before Grant runs, so a second source that arrives meanwhile, such as an
    // offer bought while a video is playing, returns here.
    if (std::exchange(_hasGranted, true)) return;
    // The derived popup passes the grant on at once, without waiting for the window to close, so a
    // delay in closing does not hold it back.
    Grant(source, videoRewards);
    engine::StartRoutine(this, CloseWhenOnTop());
}

// A grant can arrive while the video's own popup is still leaving. A step back would then be refused, or would close
// the wrong window.
Routine FailurePopupController::CloseWhenOnTop() {
    while (!IsSubscribed() || _manager->GetTop() != this) co_await NextFrame();
    // If the popup is already subscribed and on top at the first check, this runs without waiting
    // a frame.
    _manager->Back();
}

}  // namespace veltrix::screens
