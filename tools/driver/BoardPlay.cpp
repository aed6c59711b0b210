/*
 * Plays the open level through the same touches that a player would make. `MakeCorrectMoves` takes
 * moves from the solver, and for each one waits for the camera, drags the cell into view, taps it
 * and waits for the board to settle. The waits run the game frame by frame through the driver, so
 * the board may change during them.
 */
#include "driver/BoardPlay.h"

#include <deque>
#include <utility>

#include <fmt/format.h>

#include "board/GameController.h"
#include "core/container/ProjectContext.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Screen.h"
#include "engine/ui/canvas/ScreenSpace.h"
#include "engine/ui/input/EventSystem.h"
#include "game_services/scenes/SceneHelper.h"
#include "levels/rules/Solver.h"
#include "ui/kit/input/InputLocker.h"

namespace veltrix::driver {
namespace {

using board::GameBoard;
using board::GameController;
using core::ProjectContext;

constexpr int kMaxDragsPerMove = 60;
/// At this pace the board glides on by a third of the stroke.
constexpr double kDragSeconds = 1;
// With the glide, a stroke covers the whole distance: for 200 points it is 150, and the board
// glides on by 50.
constexpr float kStrokeShare = 0.75f;
/// Shorter ones could pass for taps.
constexpr float kMinDragPoints = 40;

GameBoard* FindBoard() {
    const auto* game = ProjectContext::GetInstance<GameController>();
    return game ? game->Board() : nullptr;
}

bool CanTap(const GameBoard& board, Vec2 point) {
    const Vec2 pixel = Driver::ToPixels(point);
    // The ray must hit the board itself, so a cell beneath another control or window does not
    // count as tappable.
    if (!Rect::FromMinMax(Vec2(0), Screen::Size()).Contains(pixel)) return false;
    return EventSystem::Current().Raycast(pixel) == board.BoardRect();
}

void WaitForCamera(Driver& driver, const GameBoard& board) {
    const Ref<Node> camera = board.RenderCamera()->GetNode();
    std::optional<Vec2> previous;
    // The first look has nothing to compare with and fails, so the camera must hold the same
    // position across at least one frame.
    const auto isStill = [&] { return std::exchange(previous, camera->LocalPosition()) == camera->LocalPosition(); };
    driver.WaitUntil(isStill, "the camera to stop");
}

void DragIntoView(Driver& driver, const GameBoard& board, Vec2Int cell) {
    for (int drags = 0; !CanTap(board, PointOfCell(board, cell)); ++drags) {
        if (drags == kMaxDragsPerMove) throw std::runtime_error(fmt::format("cannot reach cell {},{}", cell.x, cell.y));
        const Rect view = ScreenRectOf(*board.BoardRect());
        const Vec2 center = Driver::ToPoints(view.Center());
        const Vec2 offset = center - PointOfCell(board, cell);
        // The stroke is centred on the view and at most half its shorter side long: in a view 400
        // points wide and 700 high, it reaches no more than 100 points either way from the centre.
        const float reach = std::min(view.width, view.height) / Screen::Scale() / 2;
        const Vec2 stroke = Normalized(offset) * Clamp(glm::length(offset) * kStrokeShare, kMinDragPoints, reach);
        driver.Drag(center - stroke / 2.0f, center + stroke / 2.0f, kDragSeconds);
        WaitForCamera(driver, board);
    }
}

/// Until nothing that is still to happen could change which moves are correct.
void WaitForRest(Driver& driver) {
    const auto isAtRest = [] {
        const GameBoard& board = RequireBoard();
        // A board without arrows counts as at rest whether or not it still takes input, so the
        // wait after the last move can end.
        if (board.RemainingArrows() == 0) return true;
        return IsBoardReady() && !board.HasArrowFlyingToStopPoint() && !board.HasZoneUnlockInProgress() &&
               !ProjectContext::Require<GameController>().IsAutoResolveInProgress();
    };
    driver.WaitUntil(isAtRest, "the board to take input");
}

}  // namespace

GameBoard& RequireBoard() {
    if (GameBoard* board = FindBoard()) return *board;
    throw std::runtime_error("no level is open");
}

bool IsBoardReady() {
    const GameBoard* board = FindBoard();
    return board && board->TakesInput();
}

void WaitForStartUp(Driver& driver) {
    const auto hasStarted = [] {
        return game_services::SceneHelper::CurrentScene() != game_services::ProjectScenes::Bootstrap &&
               !Scenes::IsLoading() && !kit::InputLocker::IsLocked();
    };
    driver.WaitUntil(hasStarted, "the game to start");
}

Vec2 PointOfCell(const GameBoard& board, Vec2Int cell) {
    return Driver::ToPoints(LocalToScreen(*board.BoardRect(), board.GridToRect(cell)));
}

int MakeCorrectMoves(Driver& driver, int count) {
    std::deque<levels::Move> plan;
    int plannedRemaining = 0;
    int made = 0;
    // The board must be at rest before its arrows are first counted; a count of zero still waits,
    // then returns 0.
    for (WaitForRest(driver); made < count && RequireBoard().RemainingArrows() > 0; ++made) {
        const GameBoard& board = RequireBoard();
        // Automatic release may have gone ahead of the plan.
        if (plan.empty() || board.RemainingArrows() != plannedRemaining) {
            // The solution is kept across moves and sought again only when it runs out or the
            // arrow count differs from the one noted after the last tap.
            const auto solution = levels::FindSolution(board.State());
            if (!solution) throw std::runtime_error("the level cannot be won from here");
            plan.assign(solution->begin(), solution->end());
        }
        const levels::Move move = plan.front();
        plan.pop_front();

        const Vec2Int cell = board.State().Body(move.arrow).End(move.end).cell;
        // The camera must be still before the cell is located, or the point would be out of date
        // by the time of the tap.
        WaitForCamera(driver, board);
        DragIntoView(driver, board, cell);
        driver.Tap(PointOfCell(board, cell));
        // Tested before `WaitForRest`, which normally lasts until no arrow is flying to a stop
        // point and would hide that sign of a move.
        if (!board.State().IsSolved(move.arrow) && !board.HasArrowFlyingToStopPoint()) {
            throw std::runtime_error(fmt::format("arrow {} did not move", move.arrow));
        }
        // Noted before the wait, so that arrows released during it show: 7 noted here and 5 on the
        // next round discard the plan.
        plannedRemaining = board.RemainingArrows();
        WaitForRest(driver);
    }
    return made;
}

}  // namespace veltrix::driver
