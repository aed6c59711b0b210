#pragma once

#include <climits>
#include <functional>

#include "board/GameController.h"
#include "game_data/saves/GameSaveDataManager.h"
#include "levels/rules/BoardRules.h"
#include "support/board/BoardTaps.h"
#include "support/board/RecordingGameMode.h"
#include "support/engine/RenderTest.h"
#include "support/engine/UiTest.h"
#include "support/game_data/GameDataFixture.h"
#include "support/levels/TestLevels.h"
#include "support/sound/BuiltInSounds.h"
#include "support/themes/BuiltInTheme.h"
#include "ui/framework/windows/WindowsManager.h"

namespace veltrix::test {

/// The real board and game controller in a Game scene of their own, with a bare window and a `RecordingGameMode`.
/// Each level runs in a new run of the engine on the same data folder.
class BoardFixture : public GameDataFixture {
public:
    /// These two apply from the next level on.
    std::string config;
    std::optional<game_services::MovesLevelContext> movesContext;
    /// Runs each time the game counts a core action for the achievements.
    std::function<void()> onCoreAction;

    /// Starts the level anew, and returns as it begins to appear.
    void Open(levels::LevelData level);
    /// The same, and runs until it takes taps.
    void Play(levels::LevelData level);
    /// Ends the run, and plays the same level on from its save.
    void Resume();

    static board::GameController& Game() { return Service<board::GameController>(); }
    static board::GameBoard& Board() { return *Game().Board(); }
    static board::BoostersController& Boosters() { return Service<board::BoostersController>(); }
    static game_data::GameSaveDataManager& Save() { return Service<game_data::GameSaveDataManager>(); }
    static ui::WindowsManager& Windows() { return Service<ui::WindowsManager>(); }
    RecordingGameMode& Mode() { return *_mode; }

    void TapArrow(int index, levels::ArrowEnd end = levels::ArrowEnd::Head) {
        test::TapArrow(*this, Board(), index, end);
    }
    void TapCell(Vec2 cell) { Tap(*this, PixelOfCell(Board(), cell)); }
    void Solve(int moveCount = INT_MAX) { SolveBoard(*this, Board(), moveCount); }

    /// As the board shows it.
    static levels::ArrowState StateOf(int index) { return Board().GetArrowByIndex(index)->State(); }
    static std::vector<Vec2Int> CellsOf(int index) { return Board().State().Body(index).Cells(); }
    std::vector<std::string> TakeFailureMessages();
    Picture Screenshot();

private:
    /// What must not outlive its run of the engine.
    struct Surroundings {
        BuiltInTheme theme;
        BuiltInSounds sounds;
        std::optional<OffscreenGraphics> graphics;
    };

    void Start(bool clearSave);
    void BindProjectServices();
    void WaitForInput();

    levels::LevelData _level;
    std::shared_ptr<RecordingGameMode> _mode;
    std::optional<Surroundings> _surroundings;
};

}  // namespace veltrix::test
