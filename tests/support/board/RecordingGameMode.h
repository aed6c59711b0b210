/*
 * Stands in for a real game mode by storing what the board reports and opening or starting
 * nothing. Events arrive through the overridden methods and end up in public fields, which a test
 * reads afterwards. The moves context goes the other way: the test sets it and the game asks for
 * it. Questions about titles, buttons and widgets get empty or false answers.
 */
#pragma once

#include <string>
#include <tuple>
#include <vector>

#include "game_services/modes/IGameModeStrategy.h"

namespace veltrix::test {

/// A game mode that only notes what the board tells it.
struct RecordingGameMode final : game_services::IGameModeStrategy {
    using GameDataPtr = game_services::GameDataPtr;
    using IGameWindow = game_services::IGameWindow;

    // Handed out unchanged at each request, so it has to be set before the game asks. Left empty,
    // it tells the game that there is no moves context.
    std::optional<game_services::MovesLevelContext> movesContext;

    int completions = 0;
    int failures = 0;
    // Stays at -1 until the first report, which tells "never reported" from a reported 0. Later
    // reports overwrite it, so only the latest is kept.
    float progress = -1;
    /// Once the win screen has been asked for.
    std::optional<game_services::WinScreenImageAnimationData> miniature;

    std::optional<game_services::MovesLevelContext> TryGetMovesLevelContext(const GameDataPtr&) const override {
        return movesContext;
    }
    void OnProgressChanged(const GameDataPtr&, float value) override { progress = value; }
    void OnLevelCompleted(const GameDataPtr&, IGameWindow*) override { ++completions; }
    void OnLevelFailed(const GameDataPtr&, IGameWindow*) override { ++failures; }
    // Keeps just the miniature's data. A second request replaces the first.
    void OpenWinScreen(const game_services::WinScreenOpeningData& data) override {
        miniature = data.winScreenImageAnimationData;
    }

    /// Every start asked of the mode: its game mode, clear-data flag and interstitial placement.
    std::vector<std::tuple<game_data::GameMode, bool, std::string>> starts;
    // Starts nothing, so the board stays as it is and the calls pile up in order.
    void StartGame(game_data::GameMode mode, bool clearData, const std::string& placement) override {
        starts.emplace_back(mode, clearData, placement);
    }

    // What only screens ask.
    void OpenMainScreen() override {}
    std::string GetLevelTitle() const override { return {}; }
    std::string GetLevelSubtitleKey() const override { return {}; }
    void OnGameScreenBackClick(const GameDataPtr&) override {}
    void ReturnToWinScreen(ui::IWindowsManager*, ui::TransitionPtr) override {}
    game_services::WinScreenButtonsConfig GetWinScreenButtonsConfig(ui::IWindowController&) override { return {}; }
    game_services::WinScreenColorsConfig GetColorsConfig() override { return {}; }
    game_services::WidgetsConfig GetWidgetsConfig(game_data::GameMode) override { return {}; }
    void OnLevelStarted(const GameDataPtr&, IGameWindow*) override {}
    bool HasBoosterTutorial() const override { return false; }
    bool HasMechanicTutorials() const override { return false; }
    bool ShowProgressBar() const override { return false; }
};

}  // namespace veltrix::test
