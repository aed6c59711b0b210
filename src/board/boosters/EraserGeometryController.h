#pragma once

#include <functional>
#include <span>

#include "board_view/arrows/ArrowController.h"

namespace veltrix::board {

/// One arrow's part in a sweep.
struct ArrowEraseStep {
    Ref<board_view::ArrowController> arrow;
    /// The sweep enters by the head.
    bool fromHead = false;
    /// The sweep points before its first dot.
    int delaySteps = 0;
};

struct ArrowErasePlan {
    /// Backwards: from where the sweep ends to where it begins.
    std::vector<Vec2> iconPath;
    /// In the order of the sweep.
    std::vector<ArrowEraseStep> steps;
};

/// Plans the eraser's sweep over an arrow, or over all of a bound group, one cell a step.
class EraserGeometryController {
public:
    using Projection = std::function<Vec2(const board_view::DotController&)>;

    explicit EraserGeometryController(Projection project) : _project(std::move(project)) {}

    /// A group of fewer than two counts as none.
    ArrowErasePlan BuildPlan(board_view::ArrowController& arrow,
                             std::span<board_view::ArrowController* const> group = {}) const;

private:
    std::vector<Vec2> PointsFromHead(const board_view::ArrowController& arrow) const;

    Projection _project;
};

}  // namespace veltrix::board
