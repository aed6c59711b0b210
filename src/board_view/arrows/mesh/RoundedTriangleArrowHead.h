#pragma once

#include "board_view/arrows/mesh/IArrowHeadShape.h"

namespace veltrix::board_view {

/// A triangle with rounded corners, and perhaps a notch in its base.
class RoundedTriangleArrowHead final : public IArrowHeadShape {
public:
    /// The radii are in cells.
    struct Proportions {
        int widthPoints = 0;
        int lengthPoints = 0;
        int offsetPoints = 0;
        float tipCornerRadius = 0;
        float baseCornerRadius = 0;
        int tailIndentPoints = 0;

        bool operator==(const Proportions&) const = default;
    };

    explicit RoundedTriangleArrowHead(Proportions proportions) : _proportions(proportions) {}

    const Proportions& GetProportions() const { return _proportions; }

    void RebuildTemplate(FieldPointsParameters& fieldPoints, float thicknessScale, int roundSegments) override;
    void EmitGeometry(Vec2 end, Vec2 previous, const ArrowModel& model, Color color,
                      ModelGeometry& geometry) const override;
    void FillBoundary(const ArrowModel& model, std::vector<Vec2>& outline) const override;

    float HeadStandOut() const override { return _headStandOut; }
    float HalfWidth() const override { return _headWidth / 2; }
    float Length() const override { return _headLength; }
    float Offset() const override { return _headOffset; }

private:
    /// From the head's own frame, with x along the way from the base's centre, to the board.
    Affine Placement(Vec2 end, Vec2 previous, const ArrowModel& model) const;

    Proportions _proportions;
    float _headWidth = 0;
    float _headLength = 0;
    float _headOffset = 0;
    float _headStandOut = 0;
    std::vector<Vec2> _headTemplate;
    Vec2 _headTemplateCenter{0, 0};
};

}  // namespace veltrix::board_view
