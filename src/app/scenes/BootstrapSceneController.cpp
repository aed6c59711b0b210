#include "app/scenes/BootstrapSceneController.h"

#include <fmt/format.h>

#include "app/context/FeatureListener.h"
#include "app/context/VeltrixContext.h"
#include "engine/scene/Node.h"
#include "game_data/CoreGameData.h"
#include "game_data/profiles/GameProfileManager.h"
#include "game_services/Constants.h"
#include "game_services/ads/CrossPromoManager.h"
#include "game_services/deeplinks/DeeplinkHandler.h"
#include "game_services/level_supply/CoreLevelsWrapper.h"
#include "game_services/modes/GameModeController.h"
#include "game_services/scenes/SceneHelper.h"
#include "platform/analytics/ErrorAnalytics.h"
#include "screens/menu/splash/SplashWindowController.h"
#include "storage/LocalStorage.h"
#include "ui/framework/windows/WindowsManager.h"

namespace veltrix::app {

using namespace game_services;
using core::ProjectContext;
using game_data::GameMode;

namespace {

constexpr int kFirstLevelAttempts = 3;
constexpr double kFirstLevelRetryDelay = 1;

}  // namespace

void BootstrapSceneController::Start() {
    StartRoutine(BindRootContext());
}

// The one frame's wait comes before the binding, not after: the first frame shows only the clear colour, and binding
// the root context within it puts some 10 ms of binding before it. Measured in the release build ("first frame, game"):
// 40 to 42 ms that way against an aim of 35 to 36 (1.1 times a bare window's), 31 to 32 ms with the frame first.
Routine BootstrapSceneController::BindRootContext() {
    co_await NextFrame();
    Node::Create("VeltrixContext")->AddComponent<VeltrixContext>();
    ProjectContext::AddCallback<FeatureListener>({this, &BootstrapSceneController::OnAllFeaturesInitialized});
}

void BootstrapSceneController::OnAllFeaturesInitialized(FeatureListener&) {
    _stage.InitializeWindows();
    _stage.cameraSetter.Apply();
    _stage.windows->Open<screens::SplashWindowController>(Action(this, &BootstrapSceneController::OnSplashPerformed));
}

void BootstrapSceneController::OnSplashPerformed() {
    const bool hasWon =
        ProjectContext::Require<game_data::GameProfileManager>().GetLevelsCompleted(GameMode::Default) > 0;
    // A player whose saves the device would not give is no new one: the menu comes, and with it the notice of why,
    // before a level is played that will not be kept.
    if (hasWon || ProjectContext::Require<storage::LocalStorage>().IO().IsAnyHeld()) {
        return SceneHelper::LoadScene(ProjectScenes::Menu, HandleColdStart);
    }
    // Nothing before the splash waits for the level supply, so it may still be on its way; a load of it that gives
    // no levels is waited out too, since the attempts would find nothing and leave the player here.
    ProjectContext::AddCallback<CoreLevelsWrapper>({this, [this](CoreLevelsWrapper& levels) {
                                                        levels.CallWhenReady(
                                                            {this, [this, &levels] { LoadFirstLevel(levels); }});
                                                    }});
}

void BootstrapSceneController::LoadFirstLevel(CoreLevelsWrapper& levels) {
    StartRoutine(LoadFirstLevelWithRetry(levels));
}

// The supply is bound in the root context, so it outlives this scene and the routine with it.
Routine BootstrapSceneController::LoadFirstLevelWithRetry(CoreLevelsWrapper& levels) {
    for (int attempt = 1; attempt <= kFirstLevelAttempts; ++attempt) {
        if (auto level = levels.LoadNextLevel()) {
            ProjectContext::Require<GameModeController>().RequestGameStart(
                std::make_shared<game_data::CoreGameData>(std::move(level), GameMode::Default), false,
                constants::ads_placements::kGameStartInterstitial);
            co_return;
        }
        if (attempt < kFirstLevelAttempts) co_await WaitRealSeconds(kFirstLevelRetryDelay);
    }
    platform::ErrorAnalytics::SendHandledException(
        "BootstrapSceneController", platform::HandledExceptionReason::no_file, "LoadFirstLevel",
        fmt::format("Failed to load first level after {} attempts", kFirstLevelAttempts));
}

void BootstrapSceneController::HandleColdStart() {
    auto* deeplinks = ProjectContext::GetInstance<DeeplinkHandler>();
    if (!deeplinks || !deeplinks->IsInitialized() || !deeplinks->TryOpenScreenFromNativeDeeplink(false)) {
        return ProjectContext::Require<GameModeController>().OpenMainScreen();
    }
    if (auto* crossPromo = ProjectContext::GetInstance<CrossPromoManager>()) crossPromo->DoNotShowInThisSession();
}

}  // namespace veltrix::app
