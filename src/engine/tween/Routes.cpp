/*
 * Makes the functions that lead a Vec2 tween along swings or a path. Each route comes down to a
 * Polyline: progress is scaled to a mark, and the mark falls between two points. Punches and
 * shakes are laid out when the route is made, as offsets that begin and end at zero, so the value
 * returns to its start. A path is laid out on its first call, because the start value arrives only
 * then.
 */
#include "engine/tween/Routes.h"

#include <stdexcept>

#include "engine/base/Random.h"

namespace veltrix::engine::tween {

namespace {

/// Points joined by straight lines, each reached at a rising mark.
struct Polyline {
    std::vector<Vec2> points;
    std::vector<float> marks;

    void Add(Vec2 point, float distance) {
        // The first point sits at mark 0, whatever distance is given.
        marks.push_back(marks.empty() ? 0 : marks.back() + distance);
        points.push_back(point);
    }

    // Marks that measure real distance make the point move at an even speed over long and short
    // pieces alike.
    void Add(Vec2 point) { Add(point, points.empty() ? 0 : glm::distance(point, points.back())); }

    Vec2 At(float progress, const Easing& withinSegment) const {
        const float mark = progress * marks.back();
        // With marks 0, 1 and 3, progress 0.5 is mark 1.5, a quarter of the way from the second
        // point to the third. The upper bound lies strictly above the mark, so the two marks
        // differ even after pieces of no length.
        const size_t next = std::ranges::upper_bound(marks, mark) - marks.begin();
        if (next == 0) return points.front();
        // An ease that overshoots stays on the last point, as one that dips below 0 stays on the
        // first.
        if (next == points.size()) return points.back();
        const float share = InverseLerp(marks[next - 1], marks[next], mark);
        return LerpUnclamped(points[next - 1], points[next], withinSegment(share));
    }
};

int SwingCount(int vibrato, float duration) {
    // Two is the least that works: one swing out and one back to the start.
    return std::max(2, FloorToInt(vibrato * duration));
}

ValuePlayhead::Route SwingRoute(Polyline swings) {
    return [swings = std::move(swings)](TweenValue start, float progress, bool) {
        // Each swing has its own OutQuad, so it sets off fast and slows down towards its turning
        // point.
        return start.AsVec2() + swings.At(progress, Ease::OutQuad);
    };
}

/// `points` begins with the start.
Polyline Flatten(const std::vector<Vec2>& points, PathType type, int resolution) {
    Polyline line;
    line.Add(points.front());
    const auto addCurve = [&line, resolution](Vec2 from, Vec2 control1, Vec2 control2, Vec2 to) {
        for (int i = 1; i <= resolution; ++i) {
            line.Add(BezierPoint(from, control1, control2, to, float(i) / resolution));
        }
    };

    const size_t last = points.size() - 1;
    for (size_t i = 1; i <= last; i += type == PathType::CubicBezier ? 3 : 1) {
        const Vec2 from = line.points.back();
        if (type == PathType::Linear) {
            line.Add(points[i]);
        } else if (type == PathType::CubicBezier) {
            // Points come in threes: the segment's end first, then its two control points.
            addCurve(from, points[i + 1], points[i + 2], points[i]);
        } else {
            const Vec2 before = points[i < 2 ? 0 : i - 2];
            const Vec2 after = points[std::min(i + 1, last)];
            // The handles at a point follow the line between its neighbours, so two pieces meet
            // there without a corner. At both ends of the path the end point doubles as its own
            // neighbour.
            addCurve(from, from + (points[i] - before) / 6.0f, points[i] - (after - from) / 6.0f, points[i]);
        }
    }
    return line;
}

}  // namespace

// Each swing is smaller than the one before, and takes longer.
ValuePlayhead::Route PunchRoute(Vec2 punch, float duration, PunchOptions options) {
    const int count = SwingCount(options.vibrato, duration);
    Polyline swings;
    swings.Add({0, 0});
    for (int i = 0; i < count - 1; ++i) {
        // Swings to the far side are scaled by elasticity; at 0 they only come back to the start.
        const float side = i % 2 == 0 ? 1 : -Clamp01(options.elasticity);
        // Four swings reach 1, -0.75 (times elasticity) and 0.5 of the punch at marks 1, 3 and 6,
        // and are back at zero at mark 10.
        swings.Add(punch * side * (1 - float(i) / count), i + 1);
    }
    swings.Add({0, 0}, count);
    return SwingRoute(std::move(swings));
}

ValuePlayhead::Route ShakeRoute(Vec2 strength, float duration, ShakeOptions options) {
    const int count = SwingCount(options.vibrato, duration);
    // Chance is used only while the route is built, so each loop of the tween repeats the same
    // shake.
    float angle = Random::Shared().Range(0.0f, 360.0f);
    Polyline swings;
    swings.Add({0, 0});
    for (int i = 0; i < count - 1; ++i) {
        Vec2 direction = Rotated({1, 0}, angle);
        // Along a single axis, every swing gets the whole strength.
        if (strength.x == 0 || strength.y == 0) direction = Vec2(i % 2 == 0 ? 1 : -1);
        swings.Add(direction * strength * (options.fadeOut ? 1 - float(i) / count : 1), options.fadeOut ? i + 1 : 1);
        // Half a turn sends the next swing to the opposite side, give or take the randomness.
        angle += 180 + Random::Shared().Range(-options.randomness, options.randomness);
    }
    swings.Add({0, 0}, options.fadeOut ? count : 1);
    return SwingRoute(std::move(swings));
}

ValuePlayhead::Route PathRoute(std::vector<Vec2> points, PathType type, int resolution) {
    if (type == PathType::CubicBezier && points.size() % 3 != 0) {
        throw std::invalid_argument("A Bézier path needs three points for each segment");
    }
    // With no pieces, a curved segment would add no points at all.
    resolution = std::max(resolution, 1);
    return [points = std::move(points), type, resolution, line = Polyline()](TweenValue start, float progress,
                                                                             bool relative) mutable {
        if (line.points.empty()) {
            // The points are moved before the start is put in front, or the start would be added
            // to itself. Later calls use the finished line and ignore `start` and `relative`.
            for (Vec2& point : points) point += relative ? start.AsVec2() : Vec2(0);
            points.insert(points.begin(), start.AsVec2());
            line = Flatten(points, type, resolution);
        }
        return line.At(progress, Ease::Linear);
    };
}

}  // namespace veltrix::engine::tween
