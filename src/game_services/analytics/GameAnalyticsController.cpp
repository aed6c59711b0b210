/*
 * Reports the life of one level attempt, from its start or resumption through mistakes, opened
 * zones and tutorials to its end. Constructing the controller already sends the first event. Most
 * level events take a fresh snapshot of the attempt from the injected managers and pick from its
 * parameter groups, so they describe the state at the time of the call. The final loss is the
 * exception: it is static and works on data handed in by the caller.
 */
#include "game_services/analytics/GameAnalyticsController.h"

#include <fmt/format.h>

#include "core/container/ProjectContext.h"
#include "game_data/config/ConfigGroups.h"
#include "game_data/profiles/GameProfileManager.h"
#include "game_data/saves/GameSaveDataManager.h"
#include "game_data/saves/GameTimeDataManager.h"
#include "game_services/Constants.h"
#include "game_services/analytics/AnalyticsHelper.h"
#include "game_services/analytics/MetricsController.h"
#include "game_services/analytics/ScreenTracker.h"
#include "game_services/modes/GameModeController.h"
#include "platform/analytics/ErrorAnalytics.h"

namespace veltrix::game_services {

using namespace game_data;
using core::ProjectContext;
using platform::TolvaneAnalytics;

namespace {

// Shared by quit, finish, out of lives and final loss, so the four carry the same parameters and
// differ only in name. The moves are not added here because the statistics already end with them.
void SendResult(std::string_view eventId, const AttemptContext& attempt) {
    TolvaneAnalytics::Create(eventId)
        .AddParams(attempt.Common())
        .AddParams(attempt.Progress())
        .AddParams(attempt.Statistics())
        .Send();
}

}  // namespace

GameAnalyticsController::GameAnalyticsController(GameSaveDataManager& saveManager, ScreenTracker& screenTracker,
                                                 GameModeController& gameModeController,
                                                 GameProfileManager& gameProfileManager,
                                                 GameTimeDataManager& timeManager)
    : _saveManager(saveManager),
      _screenTracker(screenTracker),
      _gameModeController(gameModeController),
      _gameProfileManager(gameProfileManager),
      _timeManager(timeManager),
      _configGroups(ProjectContext::Require<ConfigGroups>()) {
    // Runs in the body, after the initialiser list, because both methods build a snapshot that
    // dereferences the references set above, the config included. The save must already be loaded,
    // as it decides which event is sent.
    if (saveManager.HasSavedGame()) {
        SendContinue();
    } else {
        SendStart();
    }
}

// Looks only for the screens listed, so other screens the tracker knows of are not reported as the
// placement. The result is empty when none is found.
std::optional<std::string> GameAnalyticsController::Placement() const {
    using namespace constants::screen_id;
    return _screenTracker->FindLast({kWinScreen, kMainScreen, kDailyScreen, kPfhScreen, kPostcardScreen});
}

// The snapshot owns nothing: it holds a raw pointer and references to objects kept elsewhere. Use
// it within the call that made it and do not store it, since the game data may be replaced when
// the mode changes.
AttemptContext GameAnalyticsController::Current() const {
    return {.gameData = _gameModeController->GameData().get(),
            .mode = _gameModeController->ActualGameMode(),
            .save = *_saveManager,
            .time = *_timeManager,
            .profile = *_gameProfileManager,
            .config = *_configGroups};
}

void GameAnalyticsController::SendStart() const {
    // Only a new start counts here; resuming a saved attempt goes through SendContinue, so one
    // level is not counted twice. The metrics service is optional, and without it the event is
    // still sent.
    if (auto* const metrics = ProjectContext::GetInstance<MetricsController>()) metrics->IncrementLevelStart();
    const AttemptContext attempt = Current();
    TolvaneAnalytics::Create("g_game_start")
        .AddParamIfNotNull("placement", Placement())
        .AddParams(attempt.Common())
        .AddParam("progress_total", attempt.ProgressTotal())
        .Send();
}

void GameAnalyticsController::SendContinue() const {
    // No placement is added, unlike at a start, and the whole progress group takes the place of
    // the bare total.
    const AttemptContext attempt = Current();
    TolvaneAnalytics::Create("g_game_continue").AddParams(attempt.Common()).AddParams(attempt.Progress()).Send();
}

void GameAnalyticsController::SendQuit() const {
    SendResult("g_game_quit", Current());
}

void GameAnalyticsController::SendFinish() const {
    SendResult("g_game_finish", Current());
}

void GameAnalyticsController::SendLose() const {
    SendResult("g_outoflives", Current());
}

void GameAnalyticsController::SendGameLose(const IGameData& gameData, const GameSaveDataManager& save,
                                           const GameTimeDataManager& time, const GameProfileManager& profile) {
    // The mode comes from the game data given, not from the mode controller, which may by now be
    // set to another game. The values are matched to the fields of AttemptContext by position, so
    // their order must follow that struct.
    SendResult("g_game_lose",
               {&gameData, gameData.GameMode(), save, time, profile, ProjectContext::Require<ConfigGroups>()});
}

void GameAnalyticsController::SendContentFinish() const {
    TolvaneAnalytics::Create("g_content_finish").Send();
}

// Adds identity, mode, lives and moves one by one instead of the common and statistics groups,
// which keeps the event to what concerns the mistake. Arrow type and mechanics are looked up by
// the index in the report.
void GameAnalyticsController::SendMatchFailed(const levels::ArrowMistakeReport& report) const {
    const AttemptContext attempt = Current();
    // The level as it was before any move, so that the arrow's index still refers to the original
    // list.
    const auto level = attempt.OriginalLevel();
    TolvaneAnalytics::Create("g_match_failed")
        .AddParams(attempt.Identity())
        .AddParam("mode", AnalyticsHelper::GetMode(attempt.mode))
        .AddParam("free_arrow_distance", report.freeArrowDistance)
        .AddParam("block_arrow_distance", report.blockDistance)
        .AddParam("type", AnalyticsHelper::GetArrowType(*level, report.arrowIndex))
        .AddParam("piece_id", report.arrowIndex)
        .AddParamIfNotNull("mechanics", AnalyticsHelper::GetArrowMechanicsParam(*level, report))
        .AddParam("lives", attempt.Lives())
        .AddParams(attempt.Moves())
        .AddParams(attempt.Progress())
        .Send();
}

void GameAnalyticsController::SendGroupFinished(int zoneIndex) const {
    const AttemptContext attempt = Current();
    const auto level = attempt.OriginalLevel();
    size_t keyCount = 0;
    if (zoneIndex >= 0 && zoneIndex < std::ssize(level->lockedZones)) {
        keyCount = level->lockedZones[zoneIndex].keyArrowIndices.size();
    } else {
        // A bad index is reported but does not stop the event, which then goes out with a
        // "progress_total" of 0 and the index as it was given.
        platform::ErrorAnalytics::SendHandledException(
            "GameAnalyticsController", platform::HandledExceptionReason::invalid_value, "g_group_finished",
            fmt::format("zone #{} not found in level data ({} zones)", zoneIndex, level->lockedZones.size()));
    }
    TolvaneAnalytics::Create("g_group_finished")
        .AddParams(attempt.Identity())
        .AddParam("progress_total", keyCount)
        .AddParam("level_id", zoneIndex)
        .AddParam("time_1s", attempt.time.Seconds())
        .Send();
}

void GameAnalyticsController::SendTutorialDisplay(std::string_view screen) const {
    TolvaneAnalytics::Create("g_tutorial_display").AddParam("screen", screen).Send();
}

void GameAnalyticsController::SendTutorialAction(std::string_view screen, std::string_view action) const {
    TolvaneAnalytics::Create("g_tutorial_action").AddParam("screen", screen).AddParam("action", action).Send();
}

void GameAnalyticsController::SendTutorialFinish() const {
    TolvaneAnalytics::Create("g_tutorial_finish").Send();
}

void GameAnalyticsController::SendEmojiShow(std::string_view contentId, std::string_view emoji) const {
    const AttemptContext attempt = Current();
    // The common group has a "content_id" too; the event carries both.
    TolvaneAnalytics::Create("g_game_message")
        .AddParams(attempt.Common())
        .AddParam("type", "emoji")
        .AddParam("content_id", contentId)
        .AddParam("value", emoji)
        .AddParam("time_1s", attempt.time.Seconds())
        .Send();
}

}  // namespace veltrix::game_services
