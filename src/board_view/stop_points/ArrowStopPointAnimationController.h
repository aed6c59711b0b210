#pragma once

#include "board_view/arrows/ArrowController.h"
#include "board_view/stop_points/StopPointsRendererView.h"

namespace veltrix::board_view {

/// Decides which stop markers hide and come back as the arrows of one level move.
class ArrowStopPointAnimationController : public Object {
public:
    /// `isCellTaken` tells whether an unsolved arrow covers a cell.
    ArrowStopPointAnimationController(StopPointsRendererView* view, std::vector<levels::StopPointData> stopPoints,
                                      CellPredicate isCellTaken)
        : _view(view), _stopPoints(std::move(stopPoints)), _isCellTaken(std::move(isCellTaken)) {}

    bool HasStopPoints() const { return _view && !_stopPoints.empty(); }
    bool StandsOnStopPoint(Vec2Int cell) const;
    /// Whether the head of an unsolved one lies on the cell. Null arrows are skipped.
    static bool IsArrowHeadOn(Vec2Int cell, std::span<const ArrowControllerPtr> arrows);

    /// Hides the markers under the arrows' bodies, but not those under their heads.
    void HideOccupied(std::span<const ArrowControllerPtr> arrows);
    void NotifyArrowAppeared(const ArrowController& arrow);
    void AppendLaunchCallbacks(DistanceCallbacks& callbacks, const ArrowController& arrow,
                               std::optional<Vec2Int> stopCell, float stopDistance);
    /// Brings back the markers of the cells that are free.
    void RestoreCrashed();

private:
    Ref<StopPointsRendererView> _view;
    std::vector<levels::StopPointData> _stopPoints;
    CellPredicate _isCellTaken;
};

}  // namespace veltrix::board_view
