/*
 * Builds one arrow's triangles from its model in a single pass. The entry method first moves the
 * path if the model is displaced, then fills the fields that describe the current arrow: target,
 * scale, half width, portal mouths and colours. The line and head methods read those fields, so
 * they work only after that setup, and one builder can handle just one arrow at a time. The line
 * is walked step by step, leaving out portal jumps, and each step becomes a ribbon with corners
 * and caps, or a row of dashes. Heads come last.
 */
#include "board_view/arrows/mesh/ArrowGeometryBuilder.h"

namespace veltrix::board_view {

namespace {

constexpr float kGradientCutEpsilon = 1e-4f;
constexpr float kMinDashedSegment = 1e-4f;
// Directions less than about 2.6 degrees apart count as straight on.
constexpr float kStraightJointCosine = 0.999f;

// Holds both ends of the arc, so one point more than `segments`: from -90 over 180 degrees in 4
// segments gives -90, -45, 0, 45 and 90. At least one segment is kept, since the count is a
// divisor.
std::vector<Vec2> UnitArc(float fromDegrees, float sweepDegrees, int segments) {
    segments = std::max(segments, 1);
    std::vector<Vec2> arc;
    for (int i = 0; i <= segments; ++i) {
        arc.push_back(
            Rotated({1, 0}, fromDegrees + sweepDegrees * static_cast<float>(i) / static_cast<float>(segments)));
    }
    return arc;
}

// `model.scale` has no part in this: it changes the stroke's width, not the path's points.
bool IsTransformed(const ArrowModel& model) {
    return model.TailVisualExtension() > 0 || !IsSamePosition(model.VisualOffset(), {0, 0}) ||
           !Approximately(model.geometryScale, 1);
}

// Scales about `geometryScaleCenter`, then shifts. At scale 0.5 around x = 4, a point at x = 6
// lands at 0.5 * 6 + 4 * 0.5 = 5, halfway to the centre.
Affine DrawingTransform(const ArrowModel& model) {
    const float scale = model.geometryScale;
    return {{scale, 0}, {0, scale}, model.VisualOffset() + model.geometryScaleCenter * (1 - scale)};
}

}  // namespace

// Caps and corners take the same number of segments, so corners are twice as fine: 4 segments step
// by 45 degrees on a cap and by 22.5 on a corner.
ArrowGeometryBuilder::ArrowGeometryBuilder(ArrowStrokeSizes sizes, const IArrowHeadShape& headShape)
    : _sizes(sizes),
      _headShape(headShape),
      _endCapTemplate(UnitArc(-90, 180, sizes.roundSegments)),
      _cornerTemplate(UnitArc(0, 90, sizes.roundSegments)) {}

void ArrowGeometryBuilder::BuildArrowGeometry(const ArrowModel& model, ModelGeometry& geometry) {
    if (model.Path().Count() < 2) return;
    const Affine transform = DrawingTransform(model);
    const bool isTransformed = IsTransformed(model);
    const Polyline& path =
        isTransformed ? Transform(model.Path(), transform, model.TailVisualExtension()) : model.Path();

    _geometry = &geometry;
    _scale = model.geometryScale * model.scale;
    _halfWidth = _scale * _sizes.lineWidth / 2;
    // Must come before the line is built, because `SegmentTo` asks the mouths for the insets of
    // the path's ends.
    _mouths.Collect(model, transform, _scale * _sizes.breakGap);
    // The length is that of the path as drawn, because the line methods measure their walked
    // distance on the same path.
    _colors = {.halves = TwoSidedArrowColors::Resolve(model, model.GetColor()),
               .totalLength = model.IsTwoSided() ? path.Length() : 0,
               .bandWidth = _sizes.gradientWidth};

    // A dashed arrow turns solid as soon as it is shifted, scaled or extended at its tail.
    if (model.IsDashed() && !isTransformed) {
        BuildDashedLine(path, model.GetColor());
    } else {
        BuildSolidLine(path, model.IsTwoSided(), isTransformed);
    }
    const std::vector<Vec2>& points = path.points;
    BuildArrowHead(model, points.back(), points[points.size() - 2], _colors.halves.head);
    // With the first two points swapped in role, the tail's head points away from the body too.
    if (model.IsTwoSided()) BuildArrowHead(model, points[0], points[1], _colors.halves.tail);
}

const Polyline& ArrowGeometryBuilder::Transform(const Polyline& path, const Affine& transform, float tailExtension) {
    _transformedPath = path;
    for (Vec2& point : _transformedPath.points) point = transform.Point(point);
    // Done after scaling, so the extension itself is not scaled. It moves the tail backwards along
    // the first step.
    if (tailExtension > 0) _transformedPath.points[0] -= _transformedPath.StepDirection(1) * tailExtension;
    return _transformedPath;
}

// Corner insets alone never hide a step; an open end must have an inset too. A step of length 1
// with insets 0.7 and 0.4 has nothing left to show, as 1.1 >= 1.
bool ArrowGeometryBuilder::Segment::IsInsidePortal() const {
    const bool touchesPortal = (startsOpen && startInset > 0) || (endsOpen && endInset > 0);
    return touchesPortal && startInset + endInset >= length;
}

ArrowGeometryBuilder::Segment ArrowGeometryBuilder::SegmentTo(const Polyline& path, int index,
                                                              float cornerInset) const {
    const bool isFirst = index == 1;
    const bool isLast = index == path.Count() - 1;
    // A break at `index - 1` means that the step starts where a jump lands; one at `index + 1`
    // means that a jump leaves from its end.
    Segment segment{.from = path.points[index - 1],
                    .direction = path.StepDirection(index),
                    .length = path.StepLength(index),
                    .startsOpen = isFirst || path.HasBreakAt(index - 1),
                    .endsOpen = isLast || path.HasBreakAt(index + 1)};

    const float breakGap = _scale * _sizes.breakGap;
    segment.startInset = segment.startsOpen ? breakGap : cornerInset;
    segment.endInset = segment.endsOpen ? breakGap : cornerInset;
    // The path's own ends need not lie at a portal, so the mouths replace the fixed gap here. The
    // direction passed points into the body at either end.
    if (isFirst) segment.startInset = _mouths.Inset(segment.from, segment.direction);
    if (isLast) segment.endInset = _mouths.Inset(path.points[index], -segment.direction);
    return segment;
}

void ArrowGeometryBuilder::BuildSolidLine(const Polyline& path, bool isTwoSided, bool isTransformed) {
    // The ribbon stops short of each joint to leave room for the corner piece.
    const float cornerInset = _halfWidth + (isTransformed ? 0 : _scale * _sizes.innerRadius);
    float walked = 0;
    for (int index = 1; index < path.Count(); ++index) {
        if (path.HasBreakAt(index)) continue;
        const Segment segment = SegmentTo(path, index, cornerInset);
        if (!segment.IsInsidePortal()) {
            BuildGradientRibbon(segment, walked);
            // Each joint is drawn by the step that leaves it, so no corner is built twice.
            if (!segment.startsOpen) {
                BuildCornerCap(segment.from, path.StepDirection(index - 1), segment.direction, walked);
            } else if (index > 1 || !isTwoSided) {
                // A two-sided arrow gets no cap at its very start, where its second head sits.
                const float start = segment.startInset;
                BuildSegmentEndCap(segment.At(start), segment.direction, _colors.ColorAt(walked + start));
            }
            if (!isTransformed && path.HasBreakAt(index + 1)) {
                const float end = segment.length - segment.endInset;
                BuildSegmentEndCap(segment.At(end), -segment.direction, _colors.ColorAt(walked + end));
            }
        }
        // Hidden steps count too; otherwise the colours beyond a portal would slide along the
        // body.
        walked += segment.length;
    }
}

void ArrowGeometryBuilder::BuildDashedLine(const Polyline& path, Color color) {
    // The round ends take their share of a dash's length from its straight part.
    const float dash = _scale * _sizes.dashLength - 2 * _halfWidth;
    // Dash and gap together keep their configured period. With a half width of 2, a dash of 10 and
    // a gap of 6 become 6 and 10, and the two caps give the dash its 10 back.
    const float gap = _scale * _sizes.gapLength + 2 * _halfWidth;
    // No dash would show at all; and a negative gap would walk backwards and never reach the path's end.
    if (dash <= 0 || gap < 0) return;

    // Kept across steps, so that the pattern runs on around corners and through portals instead of
    // starting anew.
    bool isDrawing = true;
    float remaining = dash;
    for (int index = 1; index < path.Count(); ++index) {
        // As the solid body does, dashes neither cross a portal jump nor reach into a mouth: a dashed arrow that
        // went through a portal would otherwise be drawn across the board between the mouths.
        if (path.HasBreakAt(index)) continue;
        const Segment segment = SegmentTo(path, index, 0);
        if (segment.length < kMinDashedSegment) continue;

        for (float rest = segment.length; rest > 0;) {
            const float step = std::min(remaining, rest);
            // Insets cut what is shown but not the pattern. On a step of 10 with a start inset of
            // 1, a dash of 6 shows from 1 to 6; a gap of 10 then uses up the other 4 and takes 6
            // into the next step.
            const float start = std::max(segment.length - rest, segment.startInset);
            const float end = std::min(segment.length - rest + step, segment.length - segment.endInset);
            if (isDrawing && end > start) BuildSingleDash(segment.At(start), segment.At(end), segment.direction, color);
            rest -= step;
            remaining -= step;
            // A gap of 0 ends here after one round without progress, and the next dash moves on.
            if (remaining <= 0) {
                isDrawing = !isDrawing;
                remaining = isDrawing ? dash : gap;
            }
        }
    }
}

void ArrowGeometryBuilder::BuildSingleDash(Vec2 start, Vec2 end, Vec2 direction, Color color) {
    AddRibbonQuad(start, end, direction, color, color);
    BuildSegmentEndCap(start, direction, color);
    BuildSegmentEndCap(end, -direction, color);
}

void ArrowGeometryBuilder::BuildGradientRibbon(const Segment& segment, float walked) {
    float start = segment.startInset;
    const float end = segment.length - segment.endInset;
    const auto addQuadTo = [&](float distance) {
        const Color startColor = _colors.ColorAt(walked + start);
        AddRibbonQuad(segment.At(start), segment.At(distance), segment.direction, startColor,
                      _colors.ColorAt(walked + distance));
        start = distance;
    };
    // With vertices at both edges of the blend, interpolating between them is exact.
    const float middle = _colors.totalLength / 2 - walked;
    for (const float cut : {middle - _colors.bandWidth / 2, middle + _colors.bandWidth / 2}) {
        // Cuts outside the visible part, or so near its ends that they would leave a sliver, are
        // dropped. They must come in rising order, since each quad starts where the last one
        // ended.
        if (cut > start + kGradientCutEpsilon && cut < end - kGradientCutEpsilon) addQuadTo(cut);
    }
    addQuadTo(end);
}

void ArrowGeometryBuilder::AddRibbonQuad(Vec2 from, Vec2 to, Vec2 direction, Color fromColor, Color toColor) {
    const Vec2 side = LeftNormal(direction) * _halfWidth;
    _geometry->AddVert(from - side, fromColor);
    _geometry->AddVert(from + side, fromColor);
    _geometry->AddVert(to - side, toColor);
    _geometry->AddVert(to + side, toColor);
    _geometry->JoinLastPairs();
}

void ArrowGeometryBuilder::BuildSegmentEndCap(Vec2 center, Vec2 inwards, Color color) {
    const auto piece = PortalMouths::Piece::Next(*_geometry);
    // Turns the template's half circle, which bulges along x, away from the body and scales it to
    // the line's half width.
    const Affine placement{-inwards * _halfWidth, -LeftNormal(inwards) * _halfWidth, center};
    _geometry->AddVert(center, color);
    for (const Vec2& point : _endCapTemplate) _geometry->AddVert(placement.Point(point), color);
    // The hub is the first vertex and the rim starts right after it, so the first triangle needs
    // the second rim point.
    for (int rim = piece.firstVertex + 2; rim < _geometry->VertCount(); ++rim) {
        _geometry->AddTriangle(piece.firstVertex, rim, rim - 1);
    }
    _mouths.Clip(*_geometry, piece, center, inwards, _halfWidth);
}

void ArrowGeometryBuilder::BuildCornerCap(Vec2 junction, Vec2 incoming, Vec2 outgoing, float junctionLength) {
    const auto addVert = [&](Vec2 offset) {
        _geometry->AddVert(junction + offset, _colors.ColorAtCorner(offset, incoming, outgoing, junctionLength));
    };

    if (glm::dot(incoming, outgoing) > kStraightJointCosine) {
        addVert((-incoming - LeftNormal(incoming)) * _halfWidth);
        addVert((-incoming + LeftNormal(incoming)) * _halfWidth);
        addVert((outgoing - LeftNormal(outgoing)) * _halfWidth);
        addVert((outgoing + LeftNormal(outgoing)) * _halfWidth);
        return _geometry->JoinLastPairs();
    }

    // A quarter of a ring, swept counter-clockwise around a centre on the inside of the turn.
    const float radius = _sizes.innerRadius;
    const Vec2 center = (_halfWidth + radius) * (outgoing - incoming);
    // The sweep always turns left, so a left turn starts at its incoming side and a right turn at
    // its outgoing side. Going along x and turning left, it runs from below the centre to its
    // right.
    const Vec2 firstSpoke = Cross(incoming, outgoing) > 0 ? -outgoing : incoming;
    for (size_t i = 0; i < _cornerTemplate.size(); ++i) {
        const Vec2 spoke = firstSpoke * _cornerTemplate[i].x + LeftNormal(firstSpoke) * _cornerTemplate[i].y;
        addVert(center + radius * spoke);
        addVert(center + (radius + 2 * _halfWidth) * spoke);
        if (i > 0) _geometry->JoinLastPairs();
    }
}

void ArrowGeometryBuilder::BuildArrowHead(const ArrowModel& model, Vec2 end, Vec2 previous, Color color) {
    if (model.HeadScale() <= 0) return;
    // Taken before the head is added, so that clipping starts at the head's own vertices and
    // spares the body.
    const auto piece = PortalMouths::Piece::Next(*_geometry);
    _headShape.EmitGeometry(end, previous, model, color, *_geometry);

    // The farther of base and tip, as either may lie farther from the body's end: offset -5 and
    // length 13 give max(5, 8) = 8. Adding the half width gives a bound that no corner exceeds.
    const float along = std::max(std::abs(_headShape.Offset()), std::abs(_headShape.Offset() + _headShape.Length()));
    const float reach = model.HeadScale() * _scale * (along + _headShape.HalfWidth());
    _mouths.Clip(*_geometry, piece, end, Normalized(end - previous), reach);
}

}  // namespace veltrix::board_view
