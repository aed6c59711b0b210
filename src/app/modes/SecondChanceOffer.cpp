/*
 * Gives a player who has just lost a way to go on. The offer takes one of three forms, picked by
 * the kind of level and the in-app state: a popup for moves, a popup for lives, or a rewarded
 * video. Each form enters what was gained in the level's save, then waits for a running video to
 * close before the game window continues. A refusal ends in the `restart` callback that was handed
 * in.
 */
#include "app/modes/SecondChanceOffer.h"

#include "core/container/ProjectContext.h"
#include "engine/scene/Routine.h"
#include "game_data/config/ConfigGroups.h"
#include "game_data/saves/GameSaveDataManager.h"
#include "game_services/Constants.h"
#include "game_services/analytics/ScreenAction.h"
#include "game_services/features/IRewardedFacade.h"
#include "game_services/feedback/SoundManager.h"
#include "game_services/modes/MovesSecondChance.h"
#include "game_services/windows/ISecondChancePopups.h"

namespace veltrix::app {

using namespace game_services;
using constants::screen_id::kSecondChancePopup;
using core::ProjectContext;
using game_data::GameSaveDataManager;

namespace {

GameSaveDataManager& LevelSave() {
    return ProjectContext::Require<GameSaveDataManager>();
}

// A video's reward comes while the video is still on screen. The board, its timer and the banner wait for it to close.
Routine ContinueAfterVideo(Ref<IRewardedFacade> rewarded, Ref<IGameWindow> gameWindow) {
    // Asked again each frame; with no rewarded service there is nothing to wait for and the loop
    // is skipped.
    const auto isVideoOn = [rewarded] { return rewarded && rewarded->IsProcessingRequest(); };
    while (isVideoOn()) co_await engine::NextFrame();
    if (gameWindow) gameWindow->ContinueGame();
}

void Continue(Ref<IRewardedFacade> rewarded, Ref<IGameWindow> gameWindow) {
    engine::StartRoutine(gameWindow.Get(), ContinueAfterVideo(rewarded, gameWindow));
}

void OpenSecondChancePopup(Ref<IRewardedFacade> rewarded, Ref<IGameWindow> gameWindow, Action restart) {
    const auto onLivesAdded = [rewarded, gameWindow](int lives) {
        ScreenAction::Send(kSecondChancePopup, ScreenAction::kActionGetMoreLives);
        // The lives are in the save before the board resumes.
        LevelSave().SecondChanceUsed(lives);
        Continue(rewarded, gameWindow);
    };
    ProjectContext::Require<ISecondChancePopups>().OpenSecondChance({{gameWindow, onLivesAdded}, restart});
}

void OpenOutOfMovesPopup(bool isInApp, Ref<IRewardedFacade> rewarded, Ref<IGameWindow> gameWindow, Action restart) {
    const auto onMovesAdded = [rewarded, gameWindow](int moves) {
        ScreenAction::Send(ScreenAction::kScreenOutOfMovesPopup, ScreenAction::kActionGetMoreMoves);
        LevelSave().SecondChanceMovesAdded(moves);
        Continue(rewarded, gameWindow);
    };
    ProjectContext::Require<ISecondChancePopups>().OpenOutOfMoves({isInApp, {gameWindow, onMovesAdded}, restart});
}

// The reward goes into the level's save as soon as it is earned, so that a kill before the video closes keeps it.
void RequestRewardedLives(Ref<IRewardedFacade> rewarded, const std::string& key, Ref<IGameWindow> gameWindow,
                          Action restart) {
    const auto onEarned = [](RewardOutcome outcome) {
        GameSaveDataManager& save = LevelSave();
        // On a moves level the amount comes from the moves rule and the outcome's count is
        // ignored; elsewhere a count of 2 adds 2 lives.
        if (save.IsMovesLevel()) {
            save.SecondChanceMovesAdded(MovesSecondChance::GetSecondChanceMoves(&save));
        } else {
            save.SecondChanceUsed(outcome.rewardsCount);
        }
    };
    const auto onCompleted = [rewarded, gameWindow, restart](RewardOutcome outcome) {
        // A video that was not completed counts as a refusal, so the level restarts. After a
        // completed one nothing is added here, since `onEarned` has the saving of the reward and a
        // second entry would count it twice.
        if (!outcome.adCompleted) {
            ScreenAction::Send(kSecondChancePopup, ScreenAction::kActionRestart);
            return restart();
        }
        ScreenAction::Send(kSecondChancePopup, ScreenAction::kActionGetMoreLives);
        Continue(rewarded, gameWindow);
    };
    rewarded->RequestReward(key, {gameWindow, onEarned}, {gameWindow, onCompleted});
}

}  // namespace

void OfferSecondChance(Ref<IRewardedFacade> rewarded, Ref<SoundManager> sounds, Ref<IGameWindow> gameWindow,
                       Action restart) {
    // A request still running from earlier is ended first, as ContinueAfterVideo would otherwise
    // wait for that one too.
    if (rewarded && rewarded->IsProcessingRequest()) rewarded->Abort();
    if (sounds) sounds->PlaySecondChance();

    const auto& config = ProjectContext::Require<game_data::ConfigGroups>();
    const bool isInApp = config.InApps().IsInAppFeaturesActive();
    // A moves level gets its popup in either in-app state, which is passed on as a flag; only a
    // lives level goes straight to the video when the in-app features are off.
    if (LevelSave().IsMovesLevel()) {
        OpenOutOfMovesPopup(isInApp, rewarded, gameWindow, restart);
    } else if (isInApp) {
        OpenSecondChancePopup(rewarded, gameWindow, restart);
    } else {
        RequestRewardedLives(rewarded, config.Ui().SecondChancePlacementId(), gameWindow, restart);
    }
}

}  // namespace veltrix::app
