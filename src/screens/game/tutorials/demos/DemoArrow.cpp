/*
 * Draws an arrow that slides along a track made of separate polylines, as a mesh of one colour.
 * Positions are distances along the track, counted through its pieces as if the gaps between them
 * were not there. SetTravel moves the tail and asks for a new mesh; OnPopulateMesh then cuts the
 * covered stretch out of the track, draws a body for each piece of it and adds the heads.
 */
#include "screens/game/tutorials/demos/DemoArrow.h"

#include <glm/geometric.hpp>

#include "engine/ui/graphics/UiMesh.h"

namespace veltrix::screens {
namespace {

// Both are multiples of the width: at width 10 the head is 19 long and 25 across.
constexpr float kHeadLength = 1.9f;
constexpr float kHeadHalfWidth = 1.25f;

Vec2 Normal(Vec2 direction) {
    return {-direction.y, direction.x};
}

void AddQuad(UiMesh& mesh, Vec2 from, Vec2 to, float halfWidth, Color32 color) {
    const Vec2 side = Normal(Normalized(to - from)) * halfWidth;
    const Vertex corners[] = {{from - side, {0, 0}, color},
                              {to - side, {0, 0}, color},
                              {to + side, {0, 0}, color},
                              {from + side, {0, 0}, color}};
    mesh.AddQuads(corners);
}

void AddHead(UiMesh& mesh, Vec2 tip, Vec2 direction, float width, Color32 color) {
    const Vec2 base = tip - direction * (kHeadLength * width);
    const Vec2 side = Normal(direction) * (kHeadHalfWidth * width);
    mesh.AddTriangle(mesh.AddVertex({tip, {0, 0}, color}), mesh.AddVertex({base + side, {0, 0}, color}),
                     mesh.AddVertex({base - side, {0, 0}, color}));
}

/// Square joints that neither overlap nor leave a notch, so that a half-transparent arrow is evenly so. `trimStart` and
/// `trimEnd` leave room for heads.
void AddBody(UiMesh& mesh, const std::vector<Vec2>& line, float width, float trimStart, float trimEnd, Color32 color) {
    // The square at a joint belongs to the segment before it. With width 2 and the line (0,0),
    // (10,0), (10,10), the first quad runs to x = 11 and the second starts at y = 1.
    const float half = width / 2;
    for (size_t index = 0; index + 1 < line.size(); ++index) {
        const Vec2 direction = Normalized(line[index + 1] - line[index]);
        const bool isFirst = index == 0;
        const bool isLast = index + 2 == line.size();
        const Vec2 from = line[index] + direction * (isFirst ? trimStart : half);
        const Vec2 to = line[index + 1] + direction * (isLast ? -trimEnd : half);
        // A segment shorter than its trims turns around and is left out: at width 2, a last one of
        // length 3 under a head would run from 1 to -0.8.
        if (glm::dot(to - from, direction) > 0) AddQuad(mesh, from, to, half, color);
    }
}

float LengthOf(const std::vector<Vec2>& line) {
    float length = 0;
    for (size_t index = 0; index + 1 < line.size(); ++index) length += glm::distance(line[index], line[index + 1]);
    return length;
}

}  // namespace

DemoArrow::DemoArrow(std::vector<std::vector<Vec2>> track, float length, float width, bool isTwoSided)
    : _track(std::move(track)), _length(length), _width(width), _isTwoSided(isTwoSided) {
    for (const auto& piece : _track) _trackLength += LengthOf(piece);
    SetRaycastTarget(false);
}

void DemoArrow::SetTravel(float travel) {
    if (travel == _travel) return;
    _travel = travel;
    SetVerticesDirty();
}

// With two pieces of 10, the stretch from 8 to 13 gives the last 2 of the first and the first 3 of
// the second, as separate lines.
std::vector<std::vector<Vec2>> DemoArrow::Stretch(float from, float to) const {
    std::vector<std::vector<Vec2>> stretch;
    float start = 0;
    for (const auto& piece : _track) {
        std::vector<Vec2> part;
        for (size_t index = 0; index + 1 < piece.size(); ++index) {
            const float length = glm::distance(piece[index], piece[index + 1]);
            const float end = start + length;
            if (end > from && start < to && length > 0) {
                const auto point = [&](float distance) {
                    return Lerp(piece[index], piece[index + 1], (distance - start) / length);
                };
                if (part.empty()) part.push_back(point(std::max(from, start)));
                part.push_back(point(std::min(to, end)));
            }
            start = end;
        }
        if (part.size() >= 2) stretch.push_back(std::move(part));
    }
    return stretch;
}

DemoArrow::Point DemoArrow::At(float distance) const {
    float start = 0;
    for (size_t pieceIndex = 0; pieceIndex < _track.size(); ++pieceIndex) {
        const auto& piece = _track[pieceIndex];
        for (size_t index = 0; index + 1 < piece.size(); ++index) {
            const float length = glm::distance(piece[index], piece[index + 1]);
            if (distance <= start + length && length > 0) {
                return {Lerp(piece[index], piece[index + 1], (distance - start) / length), pieceIndex};
            }
            start += length;
        }
    }
    // Past the end the last point is given, so the track needs a piece and its last piece a point.
    return {_track.back().back(), _track.size() - 1};
}

Vec2 DemoArrow::DirectionAt(float distance) const {
    // Sampling both sides gives a corner the direction between its two segments; at the track's
    // end the half before it is enough.
    const std::vector<std::vector<Vec2>> around = Stretch(distance - 0.01f, distance + 0.01f);
    if (around.empty()) return {1, 0};
    const auto& line = around.back();
    return Normalized(line.back() - line.front());
}

void DemoArrow::OnPopulateMesh(UiMesh& mesh) {
    const Color32 color(GetColor());
    const float head = _travel + _length;
    // With a track of 20 and a length of 8 the head reaches the end at travel 12; at 15 only the
    // stretch from 15 to 20 is drawn, without a front head.
    const std::vector<std::vector<Vec2>> body = Stretch(_travel, std::min(head, _trackLength));
    const float headRoom = kHeadLength * _width;
    for (size_t index = 0; index < body.size(); ++index) {
        const bool hasTail = index == 0 && _isTwoSided;
        const bool hasHead = index + 1 == body.size() && head <= _trackLength;
        AddBody(mesh, body[index], _width, hasTail ? headRoom : 0, hasHead ? headRoom : 0, color);
    }
    if (head <= _trackLength) AddHead(mesh, At(head).position, DirectionAt(head), _width, color);
    if (_isTwoSided && _travel < _trackLength) {
        AddHead(mesh, At(_travel).position, -DirectionAt(_travel), _width, color);
    }
}

Rect DemoArrow::DrawnBounds() const {
    // Starting from zero keeps the origin inside the bounds, which cover the whole track and so do
    // not change with the travel.
    Vec2 low{0, 0};
    Vec2 high{0, 0};
    for (const auto& piece : _track) {
        for (const Vec2& point : piece) {
            low = glm::min(low, point);
            high = glm::max(high, point);
        }
    }
    const Vec2 margin(kHeadHalfWidth * _width * 2);
    return Rect::FromMinMax(low - margin, high + margin);
}

}  // namespace veltrix::screens
