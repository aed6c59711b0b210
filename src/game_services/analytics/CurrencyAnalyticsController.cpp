/*
 * Builds and sends the events about boosters and coins. Each public method names an event and adds
 * its own parameters, while the private builder first puts in what they share: coin balance,
 * level, sequence, mode, difficulty and type. The shared values are read from the mode controller,
 * the profile and the config at the moment of the call, so an event shows the state after whatever
 * the caller has already changed.
 */
#include "game_services/analytics/CurrencyAnalyticsController.h"

#include "core/container/ProjectContext.h"
#include "game_data/config/ConfigGroups.h"
#include "game_data/profiles/GameProfileManager.h"
#include "game_services/analytics/AnalyticsHelper.h"
#include "game_services/analytics/AttemptContext.h"
#include "game_services/analytics/PurchasesAnalytics.h"
#include "game_services/modes/GameModeController.h"

namespace veltrix::game_services {

using game_data::GameMode;

CurrencyAnalyticsController::CurrencyAnalyticsController(GameModeController& gameModeController,
                                                         game_data::GameProfileManager& gameProfileManager)
    : _gameModeController(gameModeController),
      _gameProfileManager(gameProfileManager),
      _configGroups(core::ProjectContext::Require<game_data::ConfigGroups>()) {}

void CurrencyAnalyticsController::SendHintNeeded(std::string_view type, int32_t hintCount,
                                                 std::string_view source) const {
    // A count of 0 goes out as empty text and other counts as digits, so 3 becomes "3". The add
    // event differs: it passes the number itself, 0 included.
    CreateEvent("g_hint_needed", type)
        .AddParam("hint", hintCount == 0 ? "" : std::to_string(hintCount))
        .AddParam("source", source)
        .Send();
}

void CurrencyAnalyticsController::SendHintAdd(std::string_view type, int32_t hintCount, std::string_view source) const {
    CreateEvent("g_hint_add", type).AddParam("hint", hintCount).AddParam("source", source).Send();
}

void CurrencyAnalyticsController::SendHintUse(std::string_view type) const {
    CreateEvent("g_hint_use", type).Send();
}

void CurrencyAnalyticsController::SendGotGameCurrency(std::string_view type, int32_t coinsGot,
                                                      platform::OptionalText itemName) const {
    CreateEvent("g_got_game_currency", type)
        .AddParam("coins_get", coinsGot)
        .AddParamIfNotNull("item_name", ItemNameParam(itemName))
        .Send();
}

void CurrencyAnalyticsController::SendSpentGameCurrency(std::string_view type, int32_t coinsSpent) const {
    CreateEvent("g_spent_game_currency", type).AddParam("coins_spend", coinsSpent).Send();
}

// Returns an event that is filled but not sent; the caller adds its own parameters and must end
// the chain with Send().
platform::TolvaneAnalytics& CurrencyAnalyticsController::CreateEvent(std::string_view eventId,
                                                                     std::string_view type) const {
    const GameMode mode = _gameModeController->ActualGameMode();
    const GameDataPtr& gameData = _gameModeController->GameData();
    // Without game data the name stays empty, and the flag passed with "content_id" below is then
    // false.
    const std::string levelName = gameData ? gameData->LevelName() : "";
    const std::string sequenceName = _gameProfileManager->CurrentSequenceName();
    // The flag in the middle of each optional parameter is its condition, but the value is worked
    // out either way. The level number is that of the level being played: with 41 completed in the
    // default mode it is 42.
    return platform::TolvaneAnalytics::Create(eventId)
        .AddOptionalParam("coins_volume", _configGroups->InApps().IsInApp(), CoinsVolume())
        .AddOptionalParam("level_num", mode == GameMode::Default, _gameProfileManager->GetLevelsCompleted(mode) + 1)
        .AddOptionalParam("content_id", !levelName.empty(), levelName)
        .AddOptionalParam("balance", !sequenceName.empty(), sequenceName)
        .AddParam("mode", AnalyticsHelper::GetMode(mode))
        .AddParam("difficulty", DifficultyParam(gameData.get()))
        .AddParam("type", type);
}

}  // namespace veltrix::game_services
