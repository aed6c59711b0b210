/*
 * Fills the shared failure popup for a player who is out of lives. Open keeps the callback and
 * starts the base flow, and Grant later turns the player's choice into a number of lives for that
 * callback. Unlike the popup for moves, its button texts are fixed keys given in Compose.
 */
#include "screens/game/popups/failure/SecondChancePopupController.h"

#include <algorithm>

#include "game_services/Constants.h"
#include "game_services/analytics/ScreenAction.h"

namespace veltrix::screens {

namespace constants = game_services::constants;
using game_services::ScreenAction;

SecondChancePopupController::SecondChancePopupController()
    : FailurePopupController({.analyticsScreen = ScreenAction::kScreenGetMoreLivesPopup,
                              .confirmationScreenId = constants::screen_id::kAreYouSure,
                              .confirmationAnalyticsScreen = ScreenAction::kScreenGetMoreLivesAreYouSure,
                              .spendType = "lives"}) {}

ui::Element SecondChancePopupController::Compose() {
    const ui::Element heart =
        ui::Circle(128, palette::kRed.WithAlpha(0.1f)).Add(ui::Picture(kit::art::kHeart).Size(76));
    return ComposePopup({.title = "second_chance_title",
                         .text = "second_chance_text",
                         .icon = heart,
                         .accent = palette::kRed,
                         .coinsButton = "second_chance_continue",
                         .videoButton = "second_chance_watch"});
}

std::string SecondChancePopupController::ScreenId() const {
    return constants::screen_id::kSecondChancePopup;
}

void SecondChancePopupController::Open(game_services::SecondChancePopupSettings settings) {
    _onLivesAdded = std::move(settings.onLivesAdded);
    // In-app features are always on for this popup, so its settings carry no such flag into Begin.
    Begin(std::move(settings.onRestart), true);
}

std::string SecondChancePopupController::RewardedPlacement() const {
    return constants::ads_placements::kInAppSecondChance;
}

void SecondChancePopupController::DescribeOffer(Label& title) {
    // The label takes its number from the constant that Grant uses, so the promise and the reward
    // stay equal.
    localization::ShowLocalized(&title, "safety_net_offer_lives", kOfferLives);
}

// Each source has its own amount: coins follow the balance item, the offer is fixed, and a video
// gives its reward count with a floor of one, so 0 becomes 1 and 2 stays 2.
void SecondChancePopupController::Grant(GrantSource source, int videoRewards) {
    switch (source) {
        case GrantSource::Coins: _onLivesAdded(GetHeartsBalanceItem().buyAmount); break;
        // A video is worth a life even if its placement has no settings.
        case GrantSource::Video: _onLivesAdded(std::max(videoRewards, 1)); break;
        case GrantSource::Offer: _onLivesAdded(kOfferLives); break;
    }
}

}  // namespace veltrix::screens
