/*
 * Hides and restores the markers of one level's stop points as arrows appear, launch and leave.
 * Under an arrow's head only the centre shrinks away; under its body the whole marker goes. A
 * launch queues its later changes as callbacks at distances along the way, so markers react when
 * the arrow gets there. Whether a cell is free is asked of the predicate at that moment.
 */
#include "board_view/stop_points/ArrowStopPointAnimationController.h"

namespace veltrix::board_view {
namespace {

/// The burst starts this far before the arrow comes to rest.
constexpr float kBounceLead = 0.405f;

// Rounds to the nearest cell, as a head may be between two: 2.6 counts as 3.
Vec2Int HeadCell(const ArrowController& arrow) {
    return {RoundToInt(arrow.HeadPosition().x), RoundToInt(arrow.HeadPosition().y)};
}

}  // namespace

bool ArrowStopPointAnimationController::StandsOnStopPoint(Vec2Int cell) const {
    return HasStopPoints() && std::ranges::count(_stopPoints, cell, &levels::StopPointData::Cell) > 0;
}

bool ArrowStopPointAnimationController::IsArrowHeadOn(Vec2Int cell, std::span<const ArrowControllerPtr> arrows) {
    return std::ranges::any_of(arrows, [&](const ArrowControllerPtr& arrow) {
        return arrow && arrow->State() != ArrowState::Solved && HeadCell(*arrow) == cell;
    });
}

void ArrowStopPointAnimationController::HideOccupied(std::span<const ArrowControllerPtr> arrows) {
    if (!HasStopPoints() || !_isCellTaken) return;
    for (const levels::StopPointData& point : _stopPoints) {
        StopPointView* marker = _view->GetView(point.Cell());
        if (marker && _isCellTaken(point.Cell()) && !IsArrowHeadOn(point.Cell(), arrows)) marker->HideInstantly();
    }
}

void ArrowStopPointAnimationController::NotifyArrowAppeared(const ArrowController& arrow) {
    // A resumed level also brings in its solved arrows, which stand nowhere.
    if (!HasStopPoints() || arrow.State() == ArrowState::Solved) return;
    if (StopPointView* marker = _view->GetView(HeadCell(arrow))) marker->HideCenterAnimated();
}

void ArrowStopPointAnimationController::AppendLaunchCallbacks(DistanceCallbacks& callbacks,
                                                              const ArrowController& arrow,
                                                              std::optional<Vec2Int> stopCell, float stopDistance) {
    if (!_view) return;
    // After its own length the arrow has left every cell it covered, so the markers there can
    // return.
    callbacks.push_back({arrow.GetLength(), {this, &ArrowStopPointAnimationController::RestoreCrashed}});
    StopPointView* marker = stopCell ? _view->GetView(*stopCell) : nullptr;
    if (!marker) return;
    marker->AppearInstantly();
    // A stop at distance 3 plays the bounce at 2.595, and one nearer than 0.405 plays it at 0.
    callbacks.push_back({std::max(stopDistance - kBounceLead, 0.0f), {marker, &StopPointView::PlayBounce}});
}

void ArrowStopPointAnimationController::RestoreCrashed() {
    if (!HasStopPoints() || !_isCellTaken) return;
    for (const levels::StopPointData& point : _stopPoints) {
        StopPointView* marker = _view->GetView(point.Cell());
        // A cell that is still taken is left for a later call.
        if (!marker || _isCellTaken(point.Cell())) continue;
        marker->NotifyArrowLeft();
        marker->ShowCenter();
    }
}

}  // namespace veltrix::board_view
