#include "board/play/MistakeReport.h"

#include <algorithm>
#include <climits>

namespace veltrix::board {
namespace {

using levels::ArrowEnd;
using levels::ArrowMistakeReport;
using levels::BoardState;

int MinCellDistance(const BoardState& state, std::span<const int> sources, int other) {
    int best = INT_MAX;
    for (const int source : sources) {
        for (const Vec2Int& from : state.Body(source).Cells()) {
            for (const Vec2Int& to : state.Body(other).Cells()) best = std::min(best, levels::CellDistance(from, to));
        }
    }
    return best;
}

/// How near the player was to a correct tap.
int MeasureFreeArrowDistance(const BoardState& state, int tapped) {
    const std::vector<int> sources = state.IsLinked(tapped) ? state.GetLiveBundle(tapped) : std::vector{tapped};
    int best = INT_MAX;
    for (int other = 0; other < state.TotalArrows(); ++other) {
        if (state.IsSolved(other) || std::ranges::count(sources, other) > 0 || state.IsArrowInActiveZone(other))
            continue;
        // Only a nearer arrow is walked, which a mistake on a board of thousands can afford.
        const int distance = MinCellDistance(state, sources, other);
        if (distance < best && levels::IsArrowFreeForPlayer(state, other)) best = distance;
    }
    return best == INT_MAX ? ArrowMistakeReport::kNoFreeArrow : best;
}

}  // namespace

ArrowMistakeReport DescribeMistake(const BoardState& state, levels::Move move, const levels::Way& way,
                                   std::optional<int> blocker) {
    const levels::PathModifiers& modifiers = state.Modifiers();
    const levels::Ray launch = state.Body(move.arrow).End(move.end);
    const levels::FlightPath path = levels::BuildFlightPath(modifiers, launch);
    const auto isBeforeObstacle = [&](const auto& pass) { return pass.distance < way.distance; };
    const bool isBlockerOnStopPoint =
        blocker && (modifiers.HasStopPointAt(way.end.cell) ||
                    modifiers.HasStopPointAt(state.Body(*blocker).End(ArrowEnd::Head).cell));

    return {
        .arrowIndex = move.arrow,
        // Always in cells: measured along the drawn flight, a way that meets a mechanic would count board units,
        // which differ from cells at any field density but 100, and the same gap would report two figures.
        .blockDistance = way.distance,
        .freeArrowDistance = MeasureFreeArrowDistance(state, move.arrow),
        .passedPortal = way.outcome == levels::WayOutcome::HitsPortalBack ||
                        std::ranges::any_of(path.portalPasses, isBeforeObstacle),
        .passedTurn = std::ranges::any_of(path.redirectPasses, isBeforeObstacle),
        .hitStopPoint = modifiers.HasStopPointAt(launch.cell) || isBlockerOnStopPoint,
        .hitLockedZone = way.zone.has_value(),
    };
}

}  // namespace veltrix::board
