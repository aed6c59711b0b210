/*
 * Puts one marker on the board for each stop point of a level. SetStopPoints calls Clear before it
 * registers the new markers by cell, and RestoreScale later reaches them through the base class's
 * ForEachView.
 */
#include "board_view/stop_points/StopPointsRendererView.h"

namespace veltrix::board_view {

void StopPointsRendererView::SetStopPoints(std::span<const levels::StopPointData> stopPoints, int fieldWidth,
                                           int fieldHeight) {
    Clear();
    for (const levels::StopPointData& point : stopPoints) {
        StopPointView& view = *StopPointView::Create(*GetNode());
        view.Initialize(FieldPoints().GridToLocal(point.Cell(), fieldWidth, fieldHeight));
        Register(point.Cell(), view);
    }
}

void StopPointsRendererView::RestoreScale() {
    CellViewsRenderer::RestoreScale();
    ForEachView([](StopPointView& view) { view.RestoreInitialState(); });
}

}  // namespace veltrix::board_view
