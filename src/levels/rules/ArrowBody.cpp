#include "levels/rules/ArrowBody.h"

namespace veltrix::levels {
namespace {

CornerChunk CornersInField(std::span<const int32_t> positions, Vec2Int size) {
    CornerChunk corners;
    corners.reserve(positions.size() / 2);
    for (size_t i = 0; i + 1 < positions.size(); i += 2) {
        const int32_t x = positions[i];
        const int32_t y = positions[i + 1];
        if (x >= 1 && y >= 1 && x <= size.x && y <= size.y) corners.emplace_back(x - 1, y - 1);
    }
    return corners;
}

/// Whether the path runs into a mouth just before corner `i`, and out of the other mouth from that corner.
bool IsReachedByJump(const CornerChunk& corners, size_t i, const PortalModifier& portals) {
    if (i < 2 || i + 1 >= corners.size()) return false;
    const auto answer = portals.TryModify({corners[i - 1], StepTowards(corners[i - 2], corners[i - 1])});
    return answer.result == GridModifierResult::Redirect &&
           answer.next == Ray{corners[i], StepTowards(corners[i], corners[i + 1])};
}

/// Moves the start of the chunk along it, and gives the part of the distance that the chunk was too short for.
int CutFront(CornerChunk& chunk, int distance) {
    while (distance > 0 && chunk.size() > 1) {
        const int run = CellDistance(chunk[0], chunk[1]);
        if (distance < run) {
            chunk[0] += StepTowards(chunk[0], chunk[1]) * distance;
            return 0;
        }
        distance -= run;
        chunk.erase(chunk.begin());
    }
    return distance;
}

}  // namespace

ArrowBody::ArrowBody(std::vector<CornerChunk> chunks) : _chunks(std::move(chunks)) {
    std::erase_if(_chunks, [](const CornerChunk& chunk) { return chunk.size() < 2; });
    for (const CornerChunk& chunk : _chunks) {
        _cells.push_back(chunk.front());
        for (size_t i = 1; i < chunk.size(); ++i) {
            const Vec2Int step = StepTowards(chunk[i - 1], chunk[i]);
            if (step.x != 0 && step.y != 0) _cells.push_back(chunk[i]);
            while (_cells.back() != chunk[i]) _cells.push_back(_cells.back() + step);
        }
    }
}

ArrowBody ArrowBody::FromPositions(std::span<const int32_t> positions, const PathModifiers& modifiers) {
    const CornerChunk corners = CornersInField(positions, modifiers.FieldSize());
    std::vector<CornerChunk> chunks;
    size_t start = 0;
    for (size_t i = 1; i <= corners.size(); ++i) {
        if (i < corners.size() && !IsReachedByJump(corners, i, modifiers.Portals())) continue;
        chunks.emplace_back(corners.begin() + start, corners.begin() + i);
        start = i;
    }
    return ArrowBody(std::move(chunks));
}

std::vector<int32_t> ArrowBody::ToPositions() const {
    std::vector<int32_t> positions;
    for (const CornerChunk& chunk : _chunks) {
        for (const Vec2Int& corner : chunk) positions.insert(positions.end(), {corner.x + 1, corner.y + 1});
    }
    return positions;
}

Ray ArrowBody::End(ArrowEnd end) const {
    if (end == ArrowEnd::Tail) {
        const CornerChunk& first = _chunks.front();
        return {first[0], StepTowards(first[1], first[0])};
    }
    const CornerChunk& last = _chunks.back();
    return {last.back(), StepTowards(last[last.size() - 2], last.back())};
}

ArrowBody ArrowBody::Flipped() const {
    ArrowBody flipped = *this;
    std::ranges::reverse(flipped._cells);
    std::ranges::reverse(flipped._chunks);
    for (CornerChunk& chunk : flipped._chunks) std::ranges::reverse(chunk);
    return flipped;
}

ArrowBody ArrowBody::Advanced(const FlightPath& path) const {
    std::vector<CornerChunk> track = _chunks;
    // The path starts in the head's cell, which the body already holds.
    track.back().insert(track.back().end(), path.chunks.front().begin() + 1, path.chunks.front().end());
    track.insert(track.end(), path.chunks.begin() + 1, path.chunks.end());

    // The tail follows in cells along body and flight alike. Measured in board units along the drawn flight, it
    // would land cells away from its place at any field density but 100.
    int distance = path.length;
    for (CornerChunk& chunk : track) distance = CutFront(chunk, distance);
    return ArrowBody(std::move(track));
}

}  // namespace veltrix::levels
