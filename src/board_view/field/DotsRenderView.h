#pragma once

#include <deque>
#include <vector>

#include "board_view/field/DotController.h"
#include "board_view/field/QuadBatchView.h"

namespace veltrix::board_view {

/// Owns the board's dots and draws them in one call, rewriting only the dots that changed. Add it to a node of its own.
class DotsRenderView : public QuadBatchView {
public:
    DotsRenderView();

    /// The dot lives as long as the view.
    DotController* AddDot(DotModel model);
    Vec2 GetDotWorldPosition(const DotController& dot) const;
    void RebuildAllMesh();

private:
    void OnModelChanged(DotModel& model);
    void Refresh() override;
    void BuildQuads() override;

    /// Every dot has a quad at its own index, empty while the dot is hidden, so that a change rewrites only it.
    std::deque<DotController> _dots;
    std::vector<size_t> _changed;
    bool _layoutChanged = true;
};

}  // namespace veltrix::board_view
