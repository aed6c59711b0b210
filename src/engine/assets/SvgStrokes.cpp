/*
 * Rewrites SVG text so that dashed strokes, and round or square caps on subpaths of no length,
 * become plain path data. `WriteSvgStrokesForRasteriser` walks the tags and hands empty elements
 * to `RewriteShape`, which decides whether a replacement is needed. Shapes are first read into a
 * common form, subpaths made of lines and cubic curves, so arcs and quadratic curves are converted
 * on the way in. `WriteOutline` or `WriteDashes` then turns that form back into text through a
 * `PathWriter`. Elements that need nothing, and all text between tags, are copied unchanged.
 */
#include "engine/assets/SvgStrokes.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <numbers>
#include <optional>
#include <system_error>
#include <vector>

#include <fmt/format.h>
#include <glm/glm.hpp>

#include "engine/assets/SvgAttributes.h"

namespace veltrix::engine {
namespace {

using Point = glm::dvec2;

/// Lengths below this are no length at all: the dash arithmetic's rounding, not the picture's.
constexpr double kNoLength = 1e-9;
/// A dot's segment, as a share of the stroke's width: long enough that the rasteriser keeps it at any size where
/// the dot covers a pixel, far too short to show.
constexpr double kDotShare = 0.01;
/// Samples of a curve's length, for finding where along it a dash starts and ends.
constexpr int kLengthSamples = 64;

/// A line (its ends are the first and last points) or a cubic curve.
struct Segment {
    bool isCubic = false;
    // The ends are at 0 and 3 for both kinds, so code that needs only an end can read `points[3]`
    // without asking which it is.
    std::array<Point, 4> points;

    Point At(double t) const {
        if (!isCubic) return points[0] + (points[3] - points[0]) * t;
        const double u = 1 - t;
        return u * u * u * points[0] + 3 * u * u * t * points[1] + 3 * u * t * t * points[2] + t * t * t * points[3];
    }

    /// The direction of travel there; at an end whose control point lies on it, that of the next distinct point,
    /// as a browser takes it. Zero for a segment of no length.
    Point DirectionAt(double t) const {
        // For a line this is the answer at any parameter, before scaling to length one.
        Point direction = points[3] - points[0];
        if (isCubic) {
            const double u = 1 - t;
            // The curve's derivative without its constant factor of 3, which the scaling to length
            // one below would remove anyway.
            direction =
                u * u * (points[1] - points[0]) + 2 * u * t * (points[2] - points[1]) + t * t * (points[3] - points[2]);
            // The derivative vanishes where a control point lies on the nearer end. With the first
            // control point on the start, t = 0 gives zero, and the direction towards the second
            // control point is used, then that towards the far end.
            const std::array<Point, 2> fallbacks = t < 0.5 ? std::array{points[2] - points[0], points[3] - points[0]}
                                                           : std::array{points[3] - points[1], points[3] - points[0]};
            for (const Point& fallback : fallbacks) {
                if (glm::length(direction) > kNoLength) break;
                direction = fallback;
            }
        }
        const double length = glm::length(direction);
        return length > kNoLength ? direction / length : Point();
    }
};

struct Subpath {
    Point start;
    std::vector<Segment> segments;
    bool closed = false;

    /// The segment that a close draws back to the start, if it draws one.
    std::vector<Segment> SegmentsWithClose() const {
        std::vector<Segment> all = segments;
        // A subpath may have no segments, as after a bare move, so the start stands in for the
        // end.
        const Point end = all.empty() ? start : all.back().points[3];
        // Added for a closed subpath even when its end already lies on the start. The segment then
        // has no length and adds nothing to the total.
        if (closed) all.push_back({false, {end, end, start, start}});
        return all;
    }
};

Segment Line(Point from, Point to) {
    return {false, {from, from, to, to}};
}

Segment Cubic(Point from, Point c1, Point c2, Point to) {
    return {true, {from, c1, c2, to}};
}

/// Appends an elliptical arc as cubic curves, after the endpoint-to-centre conversion that SVG gives.
void AppendArc(Subpath& path, Point from, Point radii, double degrees, bool large, bool sweep, Point to) {
    // Without this, equal ends would make `spread` zero below and divide by it.
    if (from == to) return;
    radii = glm::abs(radii);
    if (radii.x < kNoLength || radii.y < kNoLength) {
        path.segments.push_back(Line(from, to));
        return;
    }
    const double angle = degrees * std::numbers::pi / 180;
    const double cos = std::cos(angle);
    const double sin = std::sin(angle);
    const Point half = (from - to) / 2.0;
    // Half the chord, turned back by the ellipse's rotation, so that the sums below can work along
    // its own axes.
    const Point turned(cos * half.x + sin * half.y, -sin * half.x + cos * half.y);
    const double excess = turned.x * turned.x / (radii.x * radii.x) + turned.y * turned.y / (radii.y * radii.y);
    // Above 1 the radii are too small to reach both ends, and they grow by just enough. From (0,
    // 0) to (10, 0) with radii 3, the half chord is 5, `excess` is 25/9, and the radii become 5.
    if (excess > 1) radii *= std::sqrt(excess);

    const double rx2 = radii.x * radii.x;
    const double ry2 = radii.y * radii.y;
    const double spread = rx2 * turned.y * turned.y + ry2 * turned.x * turned.x;
    // For radii that were just enlarged the numerator is zero in theory. The maximum keeps
    // rounding from making it negative, whose root would be no number.
    double factor = std::sqrt(std::max(0.0, (rx2 * ry2 - spread) / spread));
    // Two ellipses of these radii pass through both ends, and the sign picks the centre of the one
    // that the two flags ask for.
    if (large == sweep) factor = -factor;
    const Point centreTurned(factor * radii.x * turned.y / radii.y, -factor * radii.y * turned.x / radii.x);
    const Point centre =
        Point(cos * centreTurned.x - sin * centreTurned.y, sin * centreTurned.x + cos * centreTurned.y) +
        (from + to) / 2.0;

    const auto angleOf = [&](Point p) {
        return std::atan2((p.y - centreTurned.y) / radii.y, (p.x - centreTurned.x) / radii.x);
    };
    const double first = angleOf(turned);
    double span = angleOf(-turned) - first;
    // The difference of two angles may run the wrong way round, and a full turn puts it right. A
    // quarter from (10, 0) to (0, 10) with radii 10 and `sweep` set has its centre at (0, 0),
    // starts at angle 0 and spans a quarter turn as it is.
    if (sweep && span < 0) span += 2 * std::numbers::pi;
    if (!sweep && span > 0) span -= 2 * std::numbers::pi;

    // Takes a point of the unit circle to the picture: scaled by the radii, rotated, then moved to
    // the centre.
    const auto place = [&](Point unit) {
        const Point scaled = unit * radii;
        return centre + Point(cos * scaled.x - sin * scaled.y, sin * scaled.x + cos * scaled.y);
    };
    // One cubic for each quarter turn or part of one. The small allowance keeps a quarter that
    // rounding made a trace too long from being cut into two pieces.
    const int pieces = std::max(1, static_cast<int>(std::ceil(std::abs(span) / (std::numbers::pi / 2) - 1e-7)));
    const double step = span / pieces;
    // The length of the control handles on a unit circle, about 0.552 for a quarter turn. It takes
    // its sign from `step`, so an arc running the other way needs no case of its own.
    const double handle = 4.0 / 3.0 * std::tan(step / 4);
    Point start = from;
    for (int piece = 0; piece < pieces; ++piece) {
        const double a0 = first + step * piece;
        const double a1 = a0 + step;
        const Point e0(std::cos(a0), std::sin(a0));
        const Point e1(std::cos(a1), std::sin(a1));
        // The last piece ends exactly on the given point, so rounding in the angles leaves no gap
        // before the next segment.
        const Point end = piece + 1 == pieces ? to : place(e1);
        path.segments.push_back(
            Cubic(start, place(e0 + handle * Point(-e0.y, e0.x)), place(e1 - handle * Point(-e1.y, e1.x)), end));
        start = end;
    }
}

/// Reads path data up to its end or its first error, where SVG stops drawing too.
class PathReader {
public:
    // Only a view is kept, so the text has to outlive the reader. `Read` moves the result out and
    // is meant to be called once.
    explicit PathReader(std::string_view data) : _data(data) {}

    std::vector<Subpath> Read() {
        char command = 0;
        char previous = 0;
        Point current;
        Point control;
        while (true) {
            SkipSeparators();
            if (_at == _data.size()) break;
            // A letter sets the command; without one, the last command runs again on the numbers
            // that follow, so "L1 1 2 2" draws two lines. Numbers before the first command end the
            // reading.
            if (std::isalpha(static_cast<unsigned char>(_data[_at]))) {
                command = _data[_at++];
            } else if (command == 0) {
                break;
            }
            const char kind = static_cast<char>(std::toupper(static_cast<unsigned char>(command)));
            // An upper case command gives absolute points, so nothing is added to them. A lower
            // case one counts from the current point.
            const Point origin = kind == command ? Point() : current;
            if (kind == 'Z') {
                if (_paths.empty()) break;
                _paths.back().closed = true;
                // A relative command after the close counts from here, not from the last point
                // drawn.
                current = _paths.back().start;
                previous = 'Z';
                command = 0;  // numbers after a close are an error
                continue;
            }
            if (kind == 'M') {
                Point to;
                if (!ReadPoint(to)) break;
                current = to + origin;
                _paths.push_back({current});
                // Further points after a move are lines, absolute or relative as the move was: "M0
                // 0 10 0" draws a line to (10, 0).
                command = command == 'M' ? 'L' : 'l';
                previous = 'M';
                continue;
            }
            if (_paths.empty()) break;
            // After a close, drawing goes on from the closed subpath's start, in a subpath of its own.
            if (_paths.back().closed) _paths.push_back({_paths.back().start});
            Subpath& path = _paths.back();

            Point to;
            bool read = true;
            switch (kind) {
                case 'L':
                    read = ReadPoint(to);
                    to += origin;
                    if (read) path.segments.push_back(Line(current, to));
                    break;
                case 'H': {
                    double x = 0;
                    read = ReadNumber(x);
                    to = {x + origin.x, current.y};
                    if (read) path.segments.push_back(Line(current, to));
                    break;
                }
                case 'V': {
                    double y = 0;
                    read = ReadNumber(y);
                    to = {current.x, y + origin.y};
                    if (read) path.segments.push_back(Line(current, to));
                    break;
                }
                case 'C':
                case 'S': {
                    // A smooth curve mirrors the last control point about the current one: from
                    // (10, 0) with a control at (8, 2) it gets (12, -2). After anything but a
                    // cubic command, `control` is stale or belongs to a quadratic curve, so the
                    // current point is used.
                    Point c1 = previous == 'C' || previous == 'S' ? 2.0 * current - control : current;
                    if (kind == 'C') read = ReadPoint(c1);
                    // The mirrored point is absolute already; only one that was read needs the
                    // origin.
                    c1 += kind == 'C' ? origin : Point();
                    Point c2;
                    read = read && ReadPoint(c2) && ReadPoint(to);
                    if (!read) break;
                    c2 += origin;
                    to += origin;
                    path.segments.push_back(Cubic(current, c1, c2, to));
                    control = c2;
                    break;
                }
                case 'Q':
                case 'T': {
                    Point q = previous == 'Q' || previous == 'T' ? 2.0 * current - control : current;
                    if (kind == 'Q') read = ReadPoint(q);
                    q += kind == 'Q' ? origin : Point();
                    read = read && ReadPoint(to);
                    if (!read) break;
                    to += origin;
                    // A quadratic curve is exactly a cubic whose control points lie two thirds of
                    // the way from each end to `q`. From (0, 0) through (3, 3) to (6, 0) these are
                    // (2, 2) and (4, 2).
                    path.segments.push_back(
                        Cubic(current, current + (q - current) * (2.0 / 3), to + (q - to) * (2.0 / 3), to));
                    // The quadratic's own control point is kept, not the cubic's, because the next
                    // 'T' mirrors this one.
                    control = q;
                    break;
                }
                case 'A': {
                    Point radii;
                    double degrees = 0;
                    bool large = false;
                    bool sweep = false;
                    read =
                        ReadPoint(radii) && ReadNumber(degrees) && ReadFlag(large) && ReadFlag(sweep) && ReadPoint(to);
                    if (!read) break;
                    to += origin;
                    AppendArc(path, current, radii, degrees, large, sweep, to);
                    break;
                }
                default: read = false; break;
            }
            // The failed command adds no segment, and the subpaths read before it are still
            // returned.
            if (!read) break;
            current = to;
            previous = kind;
        }
        return std::move(_paths);
    }

private:
    void SkipSeparators() {
        while (_at < _data.size() && (std::isspace(static_cast<unsigned char>(_data[_at])) || _data[_at] == ',')) {
            ++_at;
        }
    }

    bool ReadNumber(double& value) {
        SkipSeparators();
        const char* first = _data.data() + _at;
        const char* last = _data.data() + _data.size();
        // from_chars takes no leading plus.
        const bool plus = first < last && *first == '+';
        // Parsing stops at the first character that cannot belong to the number, so "10-5" reads
        // as 10 and then -5 with no separator between them.
        const auto [end, error] = std::from_chars(first + plus, last, value);
        // `from_chars` also accepts "inf" and "nan", which the finite check turns away. On failure
        // `_at` stays at the number's start.
        if (error != std::errc() || !std::isfinite(value)) return false;
        _at = static_cast<size_t>(end - _data.data());
        return true;
    }

    /// Flags may stand without separators ("a1 1 0 00 10 10").
    bool ReadFlag(bool& value) {
        SkipSeparators();
        // Exactly one character is taken. `ReadNumber` would swallow "00" as a single number.
        if (_at == _data.size() || (_data[_at] != '0' && _data[_at] != '1')) return false;
        value = _data[_at++] == '1';
        return true;
    }

    bool ReadPoint(Point& point) { return ReadNumber(point.x) && ReadNumber(point.y); }

    std::string_view _data;
    size_t _at = 0;
    std::vector<Subpath> _paths;
};

std::string_view AttributeValue(std::string_view attributes, std::string_view name) {
    // The result is a view into `attributes` and lives no longer than that text. A missing
    // attribute and an empty one both give an empty view.
    const auto span = FindSvgAttribute(attributes, name);
    return span ? attributes.substr(span->valueStart, span->valueEnd - span->valueStart) : std::string_view();
}

double Number(std::string_view attributes, std::string_view name, double fallback = 0) {
    const auto numbers = SvgNumbers(attributes, name);
    // Anything but exactly one number, such as a list of two, counts as not given.
    return numbers.size() == 1 ? numbers[0] : fallback;
}

/// The rounded rect's outline as SVG gives it: from the top edge's left end, clockwise.
std::vector<Subpath> RectOutline(std::string_view attributes) {
    const Point corner(Number(attributes, "x"), Number(attributes, "y"));
    const Point size(Number(attributes, "width"), Number(attributes, "height"));
    if (size.x <= 0 || size.y <= 0) return {};
    const auto rx = SvgNumbers(attributes, "rx");
    const auto ry = SvgNumbers(attributes, "ry");
    // A radius that is not given takes the other one's value, and both are zero when neither is
    // given.
    Point radii(rx.empty() ? (ry.empty() ? 0 : ry[0]) : rx[0], ry.empty() ? (rx.empty() ? 0 : rx[0]) : ry[0]);
    // Corners may meet in the middle of a side but not overlap. A rect of 10 by 4 with only `rx` =
    // 3 gets radii of 3 by 3, which are cut to 3 by 2.
    radii = glm::clamp(radii, Point(), size / 2.0);

    const Point far = corner + size;
    const std::array<std::pair<Point, Point>, 4> sides = {{
        {{corner.x + radii.x, corner.y}, {far.x - radii.x, corner.y}},
        {{far.x, corner.y + radii.y}, {far.x, far.y - radii.y}},
        {{far.x - radii.x, far.y}, {corner.x + radii.x, far.y}},
        {{corner.x, far.y - radii.y}, {corner.x, corner.y + radii.y}},
    }};
    Subpath path{sides[0].first};
    for (size_t side = 0; side < sides.size(); ++side) {
        // A side vanishes when its corners use all of it, and is left out.
        if (sides[side].first != sides[side].second)
            path.segments.push_back(Line(sides[side].first, sides[side].second));
        // With square corners a side ends where the next begins, and `AppendArc` adds nothing. The
        // remainder takes the last corner back to the first side.
        AppendArc(path, sides[side].second, radii, 0, false, true, sides[(side + 1) % sides.size()].first);
    }
    path.closed = true;
    return {path};
}

/// From the rightmost point, clockwise on screen, as SVG gives it.
std::vector<Subpath> EllipseOutline(Point centre, Point radii) {
    if (radii.x <= 0 || radii.y <= 0) return {};
    // The first point stands again at the end, so the loop below goes round in four quarter arcs.
    const std::array<Point, 5> quarters = {centre + Point(radii.x, 0), centre + Point(0, radii.y),
                                           centre - Point(radii.x, 0), centre - Point(0, radii.y),
                                           centre + Point(radii.x, 0)};
    Subpath path{quarters[0]};
    for (size_t at = 0; at + 1 < quarters.size(); ++at) {
        AppendArc(path, quarters[at], radii, 0, false, true, quarters[at + 1]);
    }
    path.closed = true;
    return {path};
}

std::vector<Subpath> PointsOutline(std::string_view attributes, bool closed) {
    const auto numbers = SvgNumbers(attributes, "points");
    if (numbers.size() < 2) return {};
    Subpath path{{numbers[0], numbers[1]}};
    // An odd number at the end has no partner and is ignored. A single point gives a subpath
    // without segments.
    for (size_t at = 2; at + 1 < numbers.size(); at += 2) {
        const Point from = path.segments.empty() ? path.start : path.segments.back().points[3];
        path.segments.push_back(Line(from, {numbers[at], numbers[at + 1]}));
    }
    path.closed = closed;
    return {path};
}

/// The element's outline, and the attributes that give it; nothing for an element that is no shape.
std::optional<std::pair<std::vector<Subpath>, std::vector<std::string_view>>> ReadShape(std::string_view name,
                                                                                        std::string_view attributes) {
    using Names = std::vector<std::string_view>;
    // An empty outline is still a shape; only an unknown name gives nothing. The names beside the
    // outline are those a replacement path must drop, as its own data states the geometry.
    if (name == "path") return std::pair{PathReader(AttributeValue(attributes, "d")).Read(), Names{"d"}};
    if (name == "rect") return std::pair{RectOutline(attributes), Names{"x", "y", "width", "height", "rx", "ry"}};
    if (name == "circle") {
        const double radius = Number(attributes, "r");
        return std::pair{EllipseOutline({Number(attributes, "cx"), Number(attributes, "cy")}, {radius, radius}),
                         Names{"cx", "cy", "r"}};
    }
    if (name == "ellipse") {
        return std::pair{EllipseOutline({Number(attributes, "cx"), Number(attributes, "cy")},
                                        {Number(attributes, "rx"), Number(attributes, "ry")}),
                         Names{"cx", "cy", "rx", "ry"}};
    }
    if (name == "line") {
        const Point from(Number(attributes, "x1"), Number(attributes, "y1"));
        // A line whose ends coincide still holds one segment, which is how `HasNoLength` tells it
        // from a bare move.
        Subpath path{from, {Line(from, {Number(attributes, "x2"), Number(attributes, "y2")})}};
        return std::pair{std::vector{path}, Names{"x1", "y1", "x2", "y2"}};
    }
    if (name == "polyline" || name == "polygon") {
        return std::pair{PointsOutline(attributes, name == "polygon"), Names{"points"}};
    }
    return std::nullopt;
}

/// Path data, written as the rasteriser reads it.
class PathWriter {
public:
    void Move(Point to) { Append('M', {to}); }
    void LineTo(Point to) { Append('L', {to}); }
    void CubicTo(Point c1, Point c2, Point to) { Append('C', {c1, c2, to}); }
    void Close() { _data += 'Z'; }
    /// The segment's stretch between those parameters.
    void Piece(const Segment& segment, double from, double to) {
        if (!segment.isCubic) {
            // The start is not written: the path has to stand at `segment.At(from)` already,
            // through a move or the piece before.
            LineTo(segment.At(to));
            return;
        }
        // De Casteljau: the curve up to `to`, and of that the part from `from`.
        const auto split = [](const std::array<Point, 4>& p, double t, bool keepStart) {
            const Point a = glm::mix(p[0], p[1], t), b = glm::mix(p[1], p[2], t), c = glm::mix(p[2], p[3], t);
            const Point d = glm::mix(a, b, t), e = glm::mix(b, c, t), f = glm::mix(d, e, t);
            return keepStart ? std::array{p[0], a, d, f} : std::array{f, e, c, p[3]};
        };
        std::array<Point, 4> points = split(segment.points, to, true);
        // After the first cut the curve ends at `to`, so `from` has to be restated as a share of
        // it. For the stretch from 0.25 to 0.5, the first cut keeps the first half, and the second
        // cuts that at 0.5. The check avoids a division by zero.
        if (to > kNoLength) points = split(points, from / to, false);
        CubicTo(points[1], points[2], points[3]);
    }
    /// A subpath of no length at that point, along that direction.
    void Dot(Point at, Point direction, double length) {
        Move(at);
        LineTo(at + (direction == Point() ? Point(1, 0) : direction) * length);
    }
    const std::string& Data() const { return _data; }

private:
    void Append(char command, std::initializer_list<Point> points) {
        _data += command;
        for (const Point& point : points) {
            // The cast to float makes the text short: 0.30000000000000004 is written as 0.3. The
            // space after each number separates it from the next.
            fmt::format_to(std::back_inserter(_data), "{} {} ", static_cast<float>(point.x),
                           static_cast<float>(point.y));
        }
    }

    std::string _data;
};

/// A segment with its length, and for a curve the length up to each of its samples.
class Measured {
public:
    explicit Measured(const Segment& segment) : segment(segment) {
        if (!segment.isCubic) {
            _length = glm::length(segment.points[3] - segment.points[0]);
            return;
        }
        _lengths.reserve(kLengthSamples + 1);
        _lengths.push_back(0);
        for (int sample = 1; sample <= kLengthSamples; ++sample) {
            // Sums straight chords between neighbouring samples, so entry n holds the approximate
            // length up to the parameter n / 64.
            _lengths.push_back(_lengths.back() + glm::length(segment.At(double(sample) / kLengthSamples) -
                                                             segment.At(double(sample - 1) / kLengthSamples)));
        }
        _length = _lengths.back();
    }

    double Length() const { return _length; }

    /// The parameter at that distance along it.
    double ParameterAt(double distance) const {
        if (_length <= kNoLength) return 0;
        if (!segment.isCubic) return std::clamp(distance / _length, 0.0, 1.0);
        // The first sample beyond the distance, so the distance lies between it and the sample
        // before. With lengths 0, 1 and 3 at the first samples, a distance of 2 is halfway between
        // the second and third, which gives 1.5 / 64.
        const auto after = std::upper_bound(_lengths.begin(), _lengths.end(), distance);
        // The whole length, or a little more through rounding, is the curve's end.
        if (after == _lengths.end()) return 1;
        if (after == _lengths.begin()) return 0;
        const auto before = after - 1;
        const double within = (distance - *before) / std::max(*after - *before, kNoLength);
        return (static_cast<double>(before - _lengths.begin()) + within) / kLengthSamples;
    }

    Segment segment;

private:
    double _length = 0;
    std::vector<double> _lengths;
};

double TotalLength(const Subpath& path) {
    double length = 0;
    for (const Segment& segment : path.SegmentsWithClose()) length += Measured(segment).Length();
    return length;
}

bool HasNoLength(const Subpath& path) {
    // A bare move such as "M5 5" draws nothing and does not count, while "M5 5z" does, because it
    // was closed.
    return (path.closed || !path.segments.empty()) && TotalLength(path) <= kNoLength;
}

/// The outline as it stands, with a dot for each subpath of no length when `dotLength` is positive.
void WriteOutline(const std::vector<Subpath>& paths, double dotLength, PathWriter& writer) {
    for (const Subpath& path : paths) {
        if (dotLength > 0 && HasNoLength(path)) {
            // SVG gives a lone point's caps the x axis.
            writer.Dot(path.start, {1, 0}, dotLength);
            continue;
        }
        writer.Move(path.start);
        // The closing segment is not among these; the close command draws it and joins the outline
        // at its start.
        for (const Segment& segment : path.segments) writer.Piece(segment, 0, 1);
        if (path.closed) writer.Close();
    }
}

/// Each subpath's dashes as subpaths of their own; the pattern starts afresh on each subpath, as SVG gives it.
void WriteDashes(const std::vector<Subpath>& paths, const std::vector<double>& pattern, double offset, double dotLength,
                 PathWriter& writer) {
    // Entries alternate between dash and gap, with dashes at even indices. They must come in an
    // even count, without negatives, and their sum must be above zero, because the offset is
    // reduced by that sum.
    double period = 0;
    for (const double dash : pattern) period += dash;
    for (const Subpath& path : paths) {
        size_t index = 0;
        double phase = std::fmod(offset, period);
        // `fmod` keeps the offset's sign, so a negative one is moved up by a period. With the
        // pattern 4 2, offsets of 5 and -1 both give a phase of 5, which is past the dash and 1
        // into the gap.
        if (phase < 0) phase += period;
        // The check for a positive phase keeps a leading dash of length zero from being skipped:
        // the pattern 0 5 without an offset starts on its dot.
        while (phase >= pattern[index] && phase > 0) {
            phase -= pattern[index];
            index = (index + 1) % pattern.size();
        }
        double left = pattern[index] - phase;
        // These outlast a single segment, so a dash that turns a corner stays one subpath and
        // keeps its join there.
        bool drawing = false;
        bool cut = false;
        double dashLength = 0;

        for (const Segment& segment : path.SegmentsWithClose()) {
            const Measured measured(segment);
            double along = 0;
            while (true) {
                const bool on = index % 2 == 0;
                if (on && !drawing) {
                    writer.Move(segment.At(measured.ParameterAt(along)));
                    drawing = true;
                    dashLength = 0;
                }
                // Goes as far as the pattern's current entry or the segment lasts, whichever ends
                // first. On a line of length 10 with the pattern 4 2, the steps are 4 drawn, 2
                // skipped and 4 drawn.
                const double take = std::min(left, measured.Length() - along);
                if (on && take > kNoLength) {
                    writer.Piece(segment, measured.ParameterAt(along), measured.ParameterAt(along + take));
                    dashLength += take;
                }
                along += take;
                left -= take;
                // The entry is not used up, so the segment is. What is left of it carries over to
                // the next segment.
                if (left > kNoLength) break;
                // This stretch of the pattern ends here.
                cut = true;
                if (on) {
                    const double t = measured.ParameterAt(along);
                    // A dash of no length still shows its caps, so it gets a tiny stretch along
                    // the direction of travel. With butt caps `dotLength` is zero and nothing is
                    // drawn.
                    if (dashLength <= kNoLength && dotLength > 0) {
                        writer.LineTo(segment.At(t) + segment.DirectionAt(t) * dotLength);
                    }
                    drawing = false;
                }
                index = (index + 1) % pattern.size();
                left = pattern[index];
            }
        }
        // A closed outline that the pattern never cut keeps its join at the start.
        if (drawing && !cut && path.closed) writer.Close();
    }
}

std::string WithoutAttributes(std::string attributes, std::initializer_list<std::vector<std::string_view>> lists) {
    for (const auto& names : lists) {
        for (const std::string_view name : names) EraseSvgAttribute(attributes, name);
    }
    return attributes;
}

/// The element's replacement, or nothing when the rasteriser draws it right as it stands.
std::optional<std::string> RewriteShape(std::string_view name, std::string_view attributes) {
    const std::string_view cap = AttributeValue(attributes, "stroke-linecap");
    // Only round and square caps show on a subpath of no length. A stroke width of 2 gives a dot
    // of 0.02; without a width, 1 is assumed.
    const double dotLength = cap == "round" || cap == "square" ? Number(attributes, "stroke-width", 1) * kDotShare : 0;
    const bool dashed = FindSvgAttribute(attributes, "stroke-dasharray").has_value();
    // Most shapes need nothing, and are not read. A style's properties win over the attributes read here.
    if ((!dashed && dotLength <= 0) || FindSvgAttribute(attributes, "style")) return std::nullopt;
    const auto shape = ReadShape(name, attributes);
    if (!shape) return std::nullopt;
    const auto& [paths, geometry] = *shape;
    const std::vector<std::string_view> dashing = {"stroke-dasharray", "stroke-dashoffset"};

    PathWriter writer;
    if (!dashed) {
        // With no dashes, only a subpath of no length calls for a rewrite.
        if (std::ranges::none_of(paths, HasNoLength)) return std::nullopt;
        WriteOutline(paths, dotLength, writer);
        return fmt::format(R"(<path d="{}"{}/>)", writer.Data(),
                           WithoutAttributes(std::string(attributes), {geometry}));
    }

    const std::string_view written = AttributeValue(attributes, "stroke-dasharray");
    const auto numbers = SvgNumbers(attributes, "stroke-dasharray");
    // The value "none" holds no numbers either, but goes on with an empty pattern, whose period of
    // zero leads to the whole outline below.
    if (numbers.empty() && written != "none") return std::nullopt;  // percentages: left as they stand
    std::vector<double> pattern(numbers.begin(), numbers.end());
    double period = 0;
    bool valid = true;
    for (const double dash : pattern) {
        period += dash;
        valid = valid && dash >= 0;
    }
    // A pattern of no length, or with a negative dash, draws the line whole.
    if (!valid || period <= 0) {
        WriteOutline(paths, dotLength, writer);
        return fmt::format(R"(<path d="{}"{}/>)", writer.Data(),
                           WithoutAttributes(std::string(attributes), {geometry, dashing}));
    }
    if (pattern.size() % 2 == 1) pattern.insert(pattern.end(), pattern.begin(), pattern.end());
    WriteDashes(paths, pattern, Number(attributes, "stroke-dashoffset"), dotLength, writer);

    // The dashes are a stroke alone; the fill, if any, keeps the whole outline, beneath them.
    std::string replacement;
    if (AttributeValue(attributes, "fill") != "none") {
        // The old stroke is removed before the new one is written, as an element may not state an
        // attribute twice. The element keeps its name and geometry.
        replacement = fmt::format(R"(<{}{} stroke="none"/>)", name,
                                  WithoutAttributes(std::string(attributes), {{"stroke"}, dashing}));
    }
    // Comes after the fill in the text and so is painted over it. Stroke colour, width, caps and
    // any transform carry over among the attributes that remain.
    replacement += fmt::format(R"(<path d="{}" fill="none"{}/>)", writer.Data(),
                               WithoutAttributes(std::string(attributes), {geometry, dashing, {"fill", "id"}}));
    return replacement;
}

}  // namespace

std::string WriteSvgStrokesForRasteriser(std::string_view svg) {
    std::string text;
    // The end of the source text that has already been dealt with. Text from here on is copied
    // only once a replacement is found or the end is reached.
    size_t copied = 0;
    for (size_t at = svg.find('<'); at != std::string_view::npos; at = svg.find('<', at + 1)) {
        size_t nameEnd = at + 1;
        while (nameEnd < svg.size() && std::isalpha(static_cast<unsigned char>(svg[nameEnd]))) ++nameEnd;
        const size_t close = svg.find('>', nameEnd);
        if (close == std::string_view::npos) break;
        // Only empty elements: one with children (a title, an animation) is left as it stands.
        if (nameEnd == at + 1 || svg[close - 1] != '/') continue;
        const std::string_view name = svg.substr(at + 1, nameEnd - at - 1);
        // The attributes begin directly after the name, blank included, and end before the slash.
        // That is why the replacements put no space before them.
        const auto replacement = RewriteShape(name, svg.substr(nameEnd, close - 1 - nameEnd));
        if (!replacement) continue;
        text.append(svg.substr(copied, at - copied)).append(*replacement);
        copied = close + 1;
        // The search goes on behind the replaced tag.
        at = close;
    }
    if (copied == 0) return std::string(svg);
    return text.append(svg.substr(copied));
}

}  // namespace veltrix::engine
