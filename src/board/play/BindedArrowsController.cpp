/*
 * Turns a tap on a linked arrow into one action for its whole live bundle. TryHandleTap looks for
 * a blocked member: with none, TryReleaseByIndex dissolves the link and launches the members
 * together; otherwise PlayMistake bounces them all by one shared distance. The static list helpers
 * change nothing in the board state and only read its live bundles.
 */
#include "board/play/BindedArrowsController.h"

#include <algorithm>
#include <limits>

#include "board/GameBoard.h"
#include "board/setup/BoardLevel.h"
#include "board_view/links/BindedArrowsRendererView.h"

namespace veltrix::board {

// With 3 and 7 bound, the list 7, 5, 3 gives 7, 5: whichever member comes first stands for the
// group. An arrow is not compared with itself, so the same index listed twice is kept twice.
std::vector<int> BindedArrowsController::TakeOnePerBundle(const levels::BoardState& state,
                                                          std::span<const int> arrows) {
    std::vector<int> kept;
    for (const int arrow : arrows) {
        if (!IsBundleAlreadyTaken(state, arrow, kept)) kept.push_back(arrow);
    }
    return kept;
}

bool BindedArrowsController::IsBundleAlreadyTaken(const levels::BoardState& state, int arrow,
                                                  std::span<const int> taken) {
    return std::ranges::any_of(state.GetLiveBundle(arrow), [&](int member) {
        return member != arrow && std::ranges::find(taken, member) != taken.end();
    });
}

// With 3 and 7 bound, the list 7, 5, 3 gives 7, 3, 5. The closing 3 adds nothing, since it came in
// with 7, and repeated indices collapse in the same way.
std::vector<int> BindedArrowsController::ExpandBundles(const levels::BoardState& state, std::span<const int> arrows) {
    std::vector<int> expanded;
    for (const int arrow : arrows) AddWithBundle(state, expanded, arrow);
    return expanded;
}

void BindedArrowsController::AddWithBundle(const levels::BoardState& state, std::vector<int>& target, int arrow) {
    const auto addMissing = [&](int index) {
        if (std::ranges::find(target, index) == target.end()) target.push_back(index);
    };
    addMissing(arrow);
    for (const int member : state.GetLiveBundle(arrow)) addMissing(member);
}

bool BindedArrowsController::TryHandleTap(int index) {
    const levels::BoardState& state = _level.field.State();
    const std::optional<int> blockedMember = levels::FindFirstBlockedMember(state, index);
    // An unbound arrow without a blocked member ends here with false, which tells the caller to
    // handle the tap as one for a single arrow.
    if (!blockedMember) return TryReleaseByIndex(index);
    PlayMistake(state.GetLiveBundle(index), *blockedMember);
    return true;
}

bool BindedArrowsController::TryReleaseByIndex(int index) {
    levels::BoardState& state = _level.field.State();
    if (!state.IsLinked(index)) return false;

    // The members are copied before Dissolve, because the release loop still needs them once the
    // link is gone.
    const std::vector<int> bundle = state.GetLiveBundle(index);
    state.Dissolve(index);
    _level.mechanics.Links()->StartFollowing(_level.field.Arrow(index));
    _level.board.ReleaseGroup([&] {
        for (const int member : bundle) {
            // Just the front member counts as a move, so releasing a group of three costs one
            // move, not three.
            _level.flights.Release(member, ArrowEnd::Head, {.countAsMove = member == bundle.front()});
        }
    });
    return true;
}

void BindedArrowsController::PlayMistake(const std::vector<int>& bundle, int blockedMember) {
    BoardField& field = _level.field;
    const auto wayOf = [&](int member) { return levels::FindWay(field.State(), member, ArrowEnd::Head); };
    const levels::Way blockedWay = wayOf(blockedMember);
    _level.mistakes.HighlightBlocker(*blockedWay.blocker);
    // Always the same member, so that the group costs one life however often and wherever it is tapped.
    _level.mistakes.ReportBundleMistake(bundle.front(), blockedMember, blockedWay);

    // The shortest gap among the members with a blocker sets the flight of the whole group: with
    // gaps of 3 and 1.5 each member flies 1.5. Members whose way has no blocker do not shorten it.
    float distance = std::numeric_limits<float>::max();
    for (const int member : bundle) {
        // A bounce still running from an earlier tap is stopped before the new one starts.
        field.Arrow(member).AbortCollisionAnimation();
        const levels::Way way = wayOf(member);
        if (way.blocker) distance = std::min(distance, _level.mistakes.MeasureCollisionDistance(way));
    }

    board_view::BindedArrowsRendererView* links = _level.mechanics.Links();
    links->StartMistakeFollowing(field.Arrow(bundle.front()));
    for (const int member : bundle) {
        ArrowController& arrow = field.Arrow(member);
        _level.mechanics.ApplyFlightPath(arrow, levels::BuildFlightPath(field.State().Modifiers(), field.End(member)));
        arrow.PlayArrowCollision(distance, wayOf(member).blocker.has_value())
            .OnComplete({links, [links, &arrow] { links->FinishMistakeFollowing(arrow); }});
    }
}

}  // namespace veltrix::board
