#pragma once

#include <span>

#include "board_view/CellViewsRenderer.h"
#include "board_view/stop_points/StopPointView.h"
#include "levels/model/MechanicsData.h"

namespace veltrix::board_view {

/// Shows a level's stop points. Add it to a node of its own.
class StopPointsRendererView : public CellViewsRenderer<StopPointView> {
public:
    void SetStopPoints(std::span<const levels::StopPointData> stopPoints, int fieldWidth, int fieldHeight);
    /// Also brings back every marker and its centre.
    void RestoreScale() override;
};

}  // namespace veltrix::board_view
