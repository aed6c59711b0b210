#pragma once

#include "board_view/arrows/mesh/IArrowHeadShape.h"
#include "board_view/arrows/mesh/PortalMouths.h"
#include "board_view/colors/TwoSidedArrowColors.h"

namespace veltrix::board_view {

/// In board units, for an arrow of scale 1.
struct ArrowStrokeSizes {
    float lineWidth = 0;
    float innerRadius = 0;
    float breakGap = 0;
    float gradientWidth = 0;
    float dashLength = 0;
    float gapLength = 0;
    int roundSegments = 1;
};

/// Turns an arrow into triangles: a ribbon or dashes, corners, caps and heads, all coloured by their vertices.
class ArrowGeometryBuilder {
public:
    /// The head shape must outlive it.
    ArrowGeometryBuilder(ArrowStrokeSizes sizes, const IArrowHeadShape& headShape);

    const ArrowStrokeSizes& Sizes() const { return _sizes; }
    /// Appends the arrow as it is now.
    void BuildArrowGeometry(const ArrowModel& model, ModelGeometry& geometry);

private:
    /// A step of the path, and how much of each end is left to a corner or lies inside a portal.
    struct Segment {
        Vec2 from;
        Vec2 direction;
        float length = 0;
        bool startsOpen = false;
        bool endsOpen = false;
        float startInset = 0;
        float endInset = 0;

        Vec2 At(float distance) const { return from + direction * distance; }
        bool IsInsidePortal() const;
    };

    const Polyline& Transform(const Polyline& path, const Affine& transform, float tailExtension);
    Segment SegmentTo(const Polyline& path, int index, float cornerInset) const;
    void BuildSolidLine(const Polyline& path, bool isTwoSided, bool isTransformed);
    void BuildDashedLine(const Polyline& path, Color color);
    void BuildSingleDash(Vec2 start, Vec2 end, Vec2 direction, Color color);
    void BuildGradientRibbon(const Segment& segment, float walked);
    void AddRibbonQuad(Vec2 from, Vec2 to, Vec2 direction, Color fromColor, Color toColor);
    void BuildSegmentEndCap(Vec2 center, Vec2 inwards, Color color);
    void BuildCornerCap(Vec2 junction, Vec2 incoming, Vec2 outgoing, float junctionLength);
    void BuildArrowHead(const ArrowModel& model, Vec2 end, Vec2 previous, Color color);

    ArrowStrokeSizes _sizes;
    const IArrowHeadShape& _headShape;
    /// Unit vectors around a half and a quarter circle.
    std::vector<Vec2> _endCapTemplate;
    std::vector<Vec2> _cornerTemplate;

    // Of the arrow being built.
    ModelGeometry* _geometry = nullptr;
    float _scale = 1;
    float _halfWidth = 0;
    TwoSidedArrowColors _colors;
    PortalMouths _mouths;
    Polyline _transformedPath;
};

}  // namespace veltrix::board_view
