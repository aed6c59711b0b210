#pragma once

#include "board_view/arrows/ArrowModel.h"
#include "board_view/arrows/mesh/ModelGeometry.h"

namespace veltrix::board_view {

class FieldPointsParameters;

/// The shape of the arrows' heads. Its sizes are 0 until its template has been built.
class IArrowHeadShape {
public:
    virtual ~IArrowHeadShape() = default;

    virtual void RebuildTemplate(FieldPointsParameters& fieldPoints, float thicknessScale, int roundSegments) = 0;
    /// Adds a head at the end of a body whose point before that is `previous`.
    virtual void EmitGeometry(Vec2 end, Vec2 previous, const ArrowModel& model, Color color,
                              ModelGeometry& geometry) const = 0;
    /// Replaces `outline` by that of the model's head, without its visual offset; empty while it has none.
    virtual void FillBoundary(const ArrowModel& model, std::vector<Vec2>& outline) const = 0;

    /// How far the rounded tip reaches beyond the body's end.
    virtual float HeadStandOut() const = 0;
    virtual float HalfWidth() const = 0;
    /// From the base to the sharp tip.
    virtual float Length() const = 0;
    /// Of the base from the body's end; negative behind it.
    virtual float Offset() const = 0;
};

}  // namespace veltrix::board_view
