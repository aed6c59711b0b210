/*
 * Turns a line of text into a filled primitive and tells whether a point lies in it. Parse checks
 * the number of arguments and reduces rectangles and stars to polygons, so that three kinds are
 * left to test. The constructor derives the bounds from the points and the radius, and Contains
 * uses them to turn away distant points before the test for the kind.
 */
#include "level_generator/recipe/Figure.h"

#include <span>
#include <stdexcept>

#include "engine/base/Strings.h"

namespace veltrix::level_generator {
namespace {

// A number without a partner would be dropped; Parse lets only even counts through to here.
std::vector<Vec2> Points(std::span<const float> numbers) {
    std::vector<Vec2> points;
    for (size_t i = 0; i + 1 < numbers.size(); i += 2) points.emplace_back(numbers[i], numbers[i + 1]);
    return points;
}

std::vector<Vec2> StarPoints(Vec2 center, float outer, float inner, int tips) {
    std::vector<Vec2> points;
    for (int i = 0; i < tips * 2; ++i) {
        // Tips and notches alternate, beginning straight up because y runs downwards. Five tips
        // give ten points, 36 degrees apart.
        const Vec2 point = Rotated({0, i % 2 == 0 ? -outer : -inner}, 180.0f * i / tips);
        // Rounded, so that the last digits of a maths library never decide a cell.
        points.push_back(center + glm::round(point * 4.0f) / 4.0f);
    }
    return points;
}

}  // namespace

Figure Figure::Parse(std::string_view text) {
    const auto malformed = [&] { return std::invalid_argument("Malformed figure: " + std::string(text)); };
    const std::vector<std::string> words = Split(text, ' ', false);
    if (words.empty()) throw malformed();
    std::vector<float> n;
    for (const std::string& word : std::span(words).subspan(1)) {
        const auto number = ParseDouble(word);
        if (!number) throw malformed();
        n.push_back(static_cast<float>(*number));
    }

    const std::string& kind = words.front();
    const size_t count = n.size();
    if (kind == "rect" && count == 4) {
        return {Kind::Polygon, {{n[0], n[1]}, {n[2], n[1]}, {n[2], n[3]}, {n[0], n[3]}}, {}};
    }
    // With three numbers the last is also the third, so "ellipse 50 50 20" gets the radii 20 and
    // 20, a circle.
    if (kind == "ellipse" && (count == 3 || count == 4)) return {Kind::Ellipse, {{n[0], n[1]}}, {n[2], n.back()}};
    if (kind == "polygon" && count >= 6 && count % 2 == 0) return {Kind::Polygon, Points(n), {}};
    // The radius comes first, then at least two points, hence an odd count.
    if (kind == "line" && count >= 5 && count % 2 == 1)
        return {Kind::Line, Points(std::span(n).subspan(1)), Vec2(n[0])};
    if (kind == "star" && count == 5 && n[4] >= 2) {
        return {Kind::Polygon, StarPoints({n[0], n[1]}, n[2], n[3], static_cast<int>(n[4])), {}};
    }
    throw malformed();
}

Figure::Figure(Kind kind, std::vector<Vec2> points, Vec2 radius)
    : _kind(kind), _points(std::move(points)), _radius(radius) {
    Vec2 low = _points.front();
    Vec2 high = low;
    for (const Vec2& point : _points) {
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    // A polygon has no radius, so its box is that of its points; a line's box grows by the radius
    // on each side.
    _bounds = Rect::FromMinMax(low - radius, high + radius);
}

bool Figure::Contains(Vec2 point) const {
    if (point.x < _bounds.x || point.x > _bounds.x + _bounds.width) return false;
    if (point.y < _bounds.y || point.y > _bounds.y + _bounds.height) return false;
    if (_kind == Kind::Polygon) return PolygonContains(point);
    if (_kind == Kind::Line) return LineContains(point);
    // Dividing by the radii turns the ellipse into a unit circle: with radii 20 and 10, the offset
    // (10, 5) becomes (0.5, 0.5), whose square length of 0.5 is inside.
    const Vec2 offset = (point - _points.front()) / _radius;
    return glm::dot(offset, offset) <= 1;
}

bool Figure::PolygonContains(Vec2 point) const {
    bool inside = false;
    // Starting from the last point closes the outline.
    Vec2 a = _points.back();
    for (const Vec2& b : _points) {
        // Each edge crossed to the right of the point flips the answer. Comparing with > at both
        // ends counts a corner shared by two edges once, and skips level edges, which would divide
        // by zero.
        if ((a.y > point.y) != (b.y > point.y) && point.x < a.x + (b.x - a.x) * (point.y - a.y) / (b.y - a.y)) {
            inside = !inside;
        }
        a = b;
    }
    return inside;
}

bool Figure::LineContains(Vec2 point) const {
    for (size_t i = 1; i < _points.size(); ++i) {
        const Vec2 run = _points[i] - _points[i - 1];
        const Vec2 offset = point - _points[i - 1];
        // The clamp keeps the nearest point on the segment, which rounds the ends. For a run from
        // (0, 0) to (10, 0) and the point (13, 4), 1.3 is clamped to 1 and the distance is that of
        // (3, 4), which is 5.
        const Vec2 away = offset - run * Clamp01(glm::dot(offset, run) / glm::dot(run, run));
        if (glm::dot(away, away) <= _radius.x * _radius.x) return true;
    }
    return false;
}

}  // namespace veltrix::level_generator
