/*
 * Reads the board as JSON, plays correct moves on it, and starts a level from a description file.
 * Starting one goes through the game's own mode controller: the level is read first, then start-up
 * is awaited, tutorials are marked as seen and the profile's level count is changed for as long as
 * the opening takes. All three commands work on the live game objects, so `board` and `solve` need
 * a level that is already open.
 */
#include <climits>
#include <fstream>

#include <nlohmann/json.hpp>

#include "board/GameController.h"
#include "core/container/ProjectContext.h"
#include "driver/BoardPlay.h"
#include "driver/Command.h"
#include "engine/base/Enum.h"
#include "game_data/CoreGameData.h"
#include "game_data/profiles/GameProfileManager.h"
#include "game_data/tutorials/BoostersTutorialDataProvider.h"
#include "game_data/tutorials/MechanicTutorialDataProvider.h"
#include "game_services/modes/GameModeController.h"
#include "levels/description/JsonToSerializedBinaryConverter.h"
#include "levels/rules/BoardState.h"

namespace veltrix::driver {
namespace {

using core::ProjectContext;
using game_data::GameMode;
using game_data::GameProfileManager;

Json ToJson(auto point) {
    return {point.x, point.y};
}

void Board(Driver&, Arguments&, Json& answer) {
    const board::GameBoard& board = RequireBoard();
    const levels::BoardState& state = board.State();
    const auto& game = ProjectContext::Require<board::GameController>();
    const auto& model = game.CurrentLevelModel();
    answer["width"] = state.FieldSize().x;
    answer["height"] = state.FieldSize().y;
    answer["lives"] = game.LivesRemaining();
    answer["arrows"] = Json::array();
    for (int index = 0; index < state.TotalArrows(); ++index) {
        const std::vector<Vec2Int>& cells = state.Body(index).Cells();
        Json arrow;
        // The board state decides whether an arrow is solved, and the level model gives the state
        // of the others.
        arrow["state"] = EnumName(state.IsSolved(index) ? levels::ArrowState::Solved : model->arrows[index].state);
        arrow["cells"] = Json::array();
        for (const Vec2Int& cell : cells) arrow["cells"].push_back(ToJson(cell));
        // Cells run from tail to head, so the last one is the head. Unlike the grid coordinates in
        // `cells`, both ends are given as the points that PointOfCell returns, or as null for an
        // arrow with no cells.
        arrow["head"] = cells.empty() ? Json() : ToJson(PointOfCell(board, cells.back()));
        arrow["tail"] = cells.empty() ? Json() : ToJson(PointOfCell(board, cells.front()));
        answer["arrows"].push_back(std::move(arrow));
    }
}

void Solve(Driver& driver, Arguments& arguments, Json& answer) {
    // The count is rounded down, so 2.9 asks for 2 moves; without one, INT_MAX sets no practical
    // limit.
    const int count = arguments.HasMore() ? FloorToInt(arguments.Number("count")) : INT_MAX;
    answer["moves"] = MakeCorrectMoves(driver, count);
}

void MarkTutorialsSeen() {
    ProjectContext::Require<GameProfileManager>().SetIsZoomTutorialCompleted(true);

    auto& boosters = ProjectContext::Require<game_data::BoostersTutorialDataProvider>();
    for (const game_data::BoosterType booster : boosters.kBoostersWithTutorial) boosters.SetTutorialCompleted(booster);
    auto& mechanics = ProjectContext::Require<game_data::MechanicTutorialDataProvider>();
    for (const auto mechanic : EnumValues<levels::ArrowMechanic>()) mechanics.SetTutorialCompleted(mechanic);
}

void Level(Driver& driver, Arguments& arguments, Json&) {
    const std::string path = arguments.Rest("file");
    std::ifstream file(path);
    // Checked before start-up is awaited, so an unreadable file ends the command with the profile
    // untouched.
    if (!file) throw std::runtime_error("cannot read " + path);
    const std::string description(std::istreambuf_iterator<char>(file), {});
    const auto level =
        std::make_shared<levels::LevelData>(levels::JsonToSerializedBinaryConverter::ConvertToLevelData(description));

    WaitForStartUp(driver);
    MarkTutorialsSeen();
    auto& profile = ProjectContext::Require<GameProfileManager>();
    // Read before the count is changed below, because this value gives the level its id and is put
    // back at the end. With 0 levels completed the id is 1 and the count is 1 during the opening,
    // then 0 again; with 7 the id is 8 and the count stays 7.
    const uint32_t levelsCompleted = profile.GetLevelsCompleted(GameMode::Default);
    // It takes the save slot of the next core level, so that continuing that one resumes it.
    level->id = levelsCompleted + 1;
    level->name = std::to_string(level->id);

    const auto gameData = std::make_shared<game_data::CoreGameData>(level, GameMode::Default);
    auto& modes = ProjectContext::Require<game_services::GameModeController>();
    modes.TryUpdateGameMode(GameMode::Default);
    // The first lesson has no flag: only a won level keeps it away, so one is lent while the window opens.
    profile.SetLevelsCompleted(GameMode::Default, std::max(levelsCompleted, 1u));
    modes.RequestGameStart(gameData, true, "");
    const auto isPlaying = [&] {
        const auto* game = ProjectContext::GetInstance<board::GameController>();
        // Comparing with the level made here keeps a board that was already open from ending the
        // wait.
        return game && game->CurrentLevelModel() == level && IsBoardReady();
    };
    driver.WaitUntil(isPlaying, "the level to take input");
    profile.SetLevelsCompleted(GameMode::Default, levelsCompleted);
}

const Command kCommands[] = {{"board", Board}, {"solve", Solve}, {"level", Level}};

}  // namespace
}  // namespace veltrix::driver
