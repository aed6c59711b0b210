#pragma once

#include <deque>

#include "board_view/field/DotController.h"
#include "board_view/field/QuadBatchView.h"

namespace veltrix::board_view {

/// Owns the board's dots and draws them in one call. Add it to a node of its own.
class DotsRenderView : public QuadBatchView {
public:
    DotsRenderView();

    /// The dot lives as long as the view.
    DotController* AddDot(DotModel model);
    Vec2 GetDotWorldPosition(const DotController& dot) const;
    void RebuildAllMesh();

private:
    void OnModelChanged(DotModel&) { RequestRebuild(); }
    void BuildQuads() override;

    std::deque<DotController> _dots;
};

}  // namespace veltrix::board_view
