/*
 * Builds the analytics parameters of an attempt from its game data, save, profile, config and
 * time. Common extends Identity, and Statistics ends with Moves, while Progress stands by itself.
 * Parameters that do not apply, such as coins without in-app purchases, are left out instead of
 * being sent empty. The game data may be null, and the methods that use it check for that.
 */
#include "game_services/analytics/AttemptContext.h"

#include "core/container/ProjectContext.h"
#include "game_data/config/ConfigGroups.h"
#include "game_data/inventory/UserInventoryManager.h"
#include "game_data/profiles/GameProfileManager.h"
#include "game_data/saves/GameSaveDataManager.h"
#include "game_data/saves/GameTimeDataManager.h"
#include "game_services/analytics/AnalyticsHelper.h"

namespace veltrix::game_services {

using game_data::Booster2Type;
using platform::AnalyticsParams;

AnalyticsParams AttemptContext::Identity() const {
    AnalyticsParams params;
    if (gameData && !gameData->LevelName().empty()) params.emplace_back("content_id", gameData->LevelName());
    if (!profile.CurrentSequenceName().empty()) params.emplace_back("balance", profile.CurrentSequenceName());
    // The level being played is one past those completed: 12 completed gives 13. Once the profile
    // has counted a win, the same call gives the next number.
    if (mode == game_data::GameMode::Default) params.emplace_back("level_num", profile.GetLevelsCompleted(mode) + 1);
    return params;
}

AnalyticsParams AttemptContext::Common() const {
    AnalyticsParams params = Identity();
    params.emplace_back("mode", AnalyticsHelper::GetMode(mode));
    params.emplace_back("difficulty", DifficultyParam(gameData));
    if (config.InApps().IsInApp()) params.emplace_back("coins_volume", CoinsVolume());
    if (const auto level = gameData ? gameData->LevelData() : nullptr) {
        if (const auto mechanics = AnalyticsHelper::GetMechanicsParam(*level))
            params.emplace_back("mechanics", *mechanics);
    }
    return params;
}

// The total comes from the level's data and the solved count from the saved model. Both count a
// linked group as one, so they can be compared; without a model, the progress is 0.
AnalyticsParams AttemptContext::Progress() const {
    const auto model = save.Model();
    return {{"progress_total", ProgressTotal()},
            {"progress", model ? AnalyticsHelper::CountSolvedArrows(model->arrows) : 0}};
}

AnalyticsParams AttemptContext::Statistics() const {
    AnalyticsParams params = {
        {"hint", save.HintsUsed()}, {"grid", save.GridSwitches()},
        {"lives", Lives()},         {"second_chance", save.SecondChancesSeen()},
        {"zoom", save.ZoomCount()}, {"time_1s", time.Seconds()},
    };
    if (config.InApps().IsInApp()) {
        // This is the net change, held at 0 or above: from 100 coins to 70 gives 30, from 100 to
        // 150 gives 0. The subtraction is done in 64 bits so that it cannot overflow.
        params.emplace_back("coins_spend", std::max<int64_t>(int64_t{save.InitialCoins()} - CoinsVolume(), 0));
    }
    const Booster2Type composition = config.BoosterButtons().Booster2Type();
    if (composition == Booster2Type::Eraser) params.emplace_back("eraser", save.ErasersUsed());
    // An Eraser composition reports both counts, Magic only this one, and others neither.
    if (composition == Booster2Type::Magic || composition == Booster2Type::Eraser) {
        params.emplace_back("magic_stick", save.WandsUsed());
    }
    // Adds nothing outside a moves attempt, where Moves returns an empty list.
    std::ranges::move(Moves(), std::back_inserter(params));
    return params;
}

AnalyticsParams AttemptContext::Moves() const {
    if (!save.IsMovesAttempt()) return {};
    return {{"moves", save.MovesGrantedTotal()}, {"moves_total", save.MovesStart()}};
}

int AttemptContext::ProgressTotal() const {
    const auto level = gameData ? gameData->LevelData() : nullptr;
    return level ? AnalyticsHelper::CountArrows(level->arrows) : 0;
}

// One parameter carries two different counts, depending on the kind of attempt.
int AttemptContext::Lives() const {
    return save.IsMovesAttempt() ? save.MovesLivesTotal() : save.LivesLost();
}

// Prefers the original kept in the save, then the level of the game data, and ends with an empty
// level, so the result is never null.
std::shared_ptr<const levels::LevelData> AttemptContext::OriginalLevel() const {
    if (save.OriginalLevelData()) return save.OriginalLevelData();
    if (gameData && gameData->LevelData()) return gameData->LevelData();
    return std::make_shared<levels::LevelData>();
}

// Without an inventory manager the balance counts as 0.
int32_t CoinsVolume() {
    const auto* const inventory = core::ProjectContext::GetInstance<game_data::UserInventoryManager>();
    return inventory ? inventory->GetItemCount(game_data::StoreFrontCurrencies::Coins) : 0;
}

// Null game data counts as Basic, which is named "normal".
const char* DifficultyParam(const game_data::IGameData* gameData) {
    return AnalyticsHelper::GetDifficultyString(gameData ? gameData->Difficulty() : levels::LevelDifficulty::Basic);
}

}  // namespace veltrix::game_services
