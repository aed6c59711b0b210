/*
 * Fills the shared failure popup for a level that has run out of moves. Open stores the callback
 * and starts the base flow, ShowLogic writes the number of moves on both buttons and picks the
 * layout, and Grant finally passes the moves to the callback. Whether in-app features are active
 * decides the spacing and how the card is placed.
 */
#include "screens/game/popups/failure/OutOfMovesPopupController.h"

#include "core/container/ProjectContext.h"
#include "game_data/config/ConfigGroups.h"
#include "game_data/saves/GameSaveDataManager.h"
#include "game_services/Constants.h"
#include "game_services/analytics/ScreenAction.h"
#include "game_services/modes/MovesSecondChance.h"

namespace veltrix::screens {
namespace {

namespace constants = game_services::constants;
using game_services::MovesSecondChance;
using game_services::ScreenAction;

const game_data::GameSaveDataManager* LevelSave() {
    return core::ProjectContext::GetInstance<game_data::GameSaveDataManager>();
}

// A single move has its own key, whose text takes no number; other amounts are passed to the
// format.
std::string GetMovesButtonText(int moves) {
    namespace keys = constants::localization_keys;
    if (moves == 1) return localization::Localize(keys::kOutOfMovesButtonOneKey);
    return localization::Localize(keys::kOutOfMovesButtonKey, moves);
}

}  // namespace

OutOfMovesPopupController::OutOfMovesPopupController()
    : FailurePopupController({.analyticsScreen = ScreenAction::kScreenOutOfMovesPopup,
                              .confirmationScreenId = constants::screen_id::kOutOfMovesAreYouSure,
                              .confirmationAnalyticsScreen = ScreenAction::kScreenOutOfMovesAreYouSure,
                              .spendType = "moves"}) {}

ui::Element OutOfMovesPopupController::Compose() {
    const ui::Element hand =
        ui::Circle(128, palette::kBlue.WithAlpha(0.1f)).Add(ui::Icon("touch_app", 76, palette::kBlue));
    // Both button texts depend on the current number of moves, so ShowLogic sets them each time
    // the popup is shown.
    return ComposePopup({.title = "out_of_moves_title",
                         .text = "out_of_moves_text",
                         .icon = hand,
                         .accent = palette::kBlue,
                         .coinsButton = ui::Shaped(""),
                         .videoButton = ui::Shaped("")});
}

std::string OutOfMovesPopupController::ScreenId() const {
    return constants::screen_id::kOutOfMovesPopup;
}

void OutOfMovesPopupController::Open(game_services::OutOfMovesPopupSettings settings) {
    // Stored before Begin, so the callback is in place by the time the base flow starts.
    _onMovesAdded = std::move(settings.onMovesAdded);
    Begin(std::move(settings.onRestart), settings.isInAppFeaturesActive);
}

void OutOfMovesPopupController::ShowLogic(Action onComplete) {
    const std::string text = GetMovesButtonText(MovesSecondChance::GetSecondChanceMoves(LevelSave()));
    _buyForCoinsButton->SetText(text);
    _getForRewardedButton->SetText(text);
    // Texts and layout are settled before the base class goes on with showing the popup.
    ApplyLayoutSettings();
    FailurePopupController::ShowLogic(std::move(onComplete));
}

void OutOfMovesPopupController::ApplyLayoutSettings() {
    constexpr LayoutConfig kInAppsOff{
        .paddingTop = 44, .titleSpacing = 12, .buttonsRootSpacing = 32, .restartButtonSpacing = 10};
    // A default LayoutConfig stands for the normal layout, so reopening with in-app features
    // active undoes the other spacing.
    ApplyLayoutConfig(_isInAppFeaturesActive ? LayoutConfig{} : kInAppsOff);

    // Alone, the card sits in the middle of the whole screen.
    _safeArea->SetEnabled(_isInAppFeaturesActive);
    if (_isInAppFeaturesActive) {
        // An earlier opening may have stretched this node over the whole screen, so the safe area
        // is applied again at once.
        _safeArea->ApplyForce();
    } else {
        _safeArea->GetNode()->Stretch();
    }
}

std::string OutOfMovesPopupController::RewardedPlacement() const {
    const bool isInApp = core::ProjectContext::Require<game_data::ConfigGroups>().InApps().IsInApp();
    return isInApp ? constants::ads_placements::kInAppSecondChance : constants::ads_placements::kGameOverRewarded;
}

void OutOfMovesPopupController::DescribeOffer(Label& title) {
    title.GetNode()->GetOrAddComponent<SafetyNetOfferMovesLabel>()->Refresh();
}

void OutOfMovesPopupController::Grant(GrantSource source, int) {
    // Coins and a video give the same number of moves, which is why the video's reward count is
    // ignored. Only the store's offer has its own amount.
    _onMovesAdded(source == GrantSource::Offer ? MovesSecondChance::GetSafetyNetOfferMoves(LevelSave())
                                               : MovesSecondChance::GetSecondChanceMoves(LevelSave()));
}

}  // namespace veltrix::screens
