/*
 * Feeds the common analytics parameters from three sources: the stored count of opened games, the
 * mode controller's change event, and callers that set a game id. All of them pass through one
 * static setter, which hands the value to the analytics library.
 */
#include "game_services/analytics/GlobalAnalyticsController.h"

#include "core/container/ProjectContext.h"
#include "game_services/Constants.h"
#include "game_services/analytics/AnalyticsHelper.h"
#include "game_services/modes/GameModeController.h"
#include "platform/analytics/TolvaneAnalytics.h"

namespace veltrix::game_services {

using namespace constants::global_analytics;

GlobalAnalyticsController::GlobalAnalyticsController(GlobalAnalyticsDataManager& dataManager)
    : _gameModeController(core::ProjectContext::Require<GameModeController>()), _dataManager(dataManager) {
    _gameModeController->ActualGameModeChanged.Subscribe(this, &GlobalAnalyticsController::OnGameModeChanged);
    // Publishes the stored count at once, so it is set before any game is opened in this run.
    PublishGamesOpened();
}

void GlobalAnalyticsController::OnGameStarted(bool isContinue, game_data::GameMode mode) {
    // The order matters: Increment changes the stored count, so it must not run for a continued
    // game. The parameter is published again only if the count has changed.
    if (!isContinue && _dataManager->Increment(mode)) PublishGamesOpened();
}

void GlobalAnalyticsController::SetGameId(std::string_view gameId) {
    SetCommonParam(kGameId, gameId);
}

void GlobalAnalyticsController::SetCommonParam(std::string_view name, std::string_view value) {
    platform::TolvaneAnalytics::SetCommonParam(name, value);
}

void GlobalAnalyticsController::Unload() {
    if (_gameModeController) _gameModeController->ActualGameModeChanged.UnsubscribeAll(this);
    _isUnloaded = true;
}

void GlobalAnalyticsController::OnGameModeChanged(game_data::GameMode mode) {
    SetCommonParam(kModeGlobal, AnalyticsHelper::GetMode(mode));
}

void GlobalAnalyticsController::PublishGamesOpened() const {
    SetCommonParam(kGameNumOpenGlobal, std::to_string(_dataManager->GameNumOpenGlobal()));
}

}  // namespace veltrix::game_services
