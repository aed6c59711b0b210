/*
 * Rebuilds the run of dots between an arrow's corners by walking the grid cell by cell and looking
 * up the dot on each cell visited. The overloads lead to BuildFullPath, which expands one corner
 * pair after another through ExpandSegment. Lists are built from tail to head, and the tail
 * variants reverse the finished list.
 */
#include "board_view/arrows/ArrowPathBuilder.h"

#include "board_view/field/DotController.h"
#include "levels/model/Grid.h"

namespace veltrix::board_view {

namespace {

using DotsLookup = std::unordered_map<uint64_t, DotController*>;

DotsLookup BuildDotsLookup(const DotList& dots) {
    DotsLookup lookup(dots.size());
    // Corners shared by two segments come twice in the list; the same cell key folds them into one
    // entry.
    for (DotController* dot : dots) lookup[levels::CellKey(dot->GetIndex())] = dot;
    return lookup;
}

/// Along the longer axis; along y on a tie.
Vec2Int GetStepDirection(Vec2Int from, Vec2Int to) {
    const Vec2Int step = levels::StepTowards(from, to);
    return std::abs(to.y - from.y) < std::abs(to.x - from.x) ? Vec2Int(step.x, 0) : Vec2Int(0, step.y);
}

void ExpandSegment(Vec2Int cell, Vec2Int target, const DotsLookup& lookup, bool includeStart, DotList& path) {
    const auto addDotOn = [&](Vec2Int place) {
        const auto found = lookup.find(levels::CellKey(place));
        if (found != lookup.end()) path.push_back(found->second);
        return found != lookup.end();
    };
    // A missing start dot is merely skipped, while a missing dot further on ends the segment.
    if (includeStart) addDotOn(cell);
    while (cell != target) {
        cell += GetStepDirection(cell, target);
        if (!addDotOn(cell)) return;
    }
}

}  // namespace

DotList ArrowPathBuilder::GetOrderedDotsFromHead(std::span<const ArrowPathChunk> chunks) {
    DotList path;
    for (const ArrowPathChunk& chunk : chunks) {
        const DotList dots = BuildFullPath(chunk, path.empty());
        path.insert(path.end(), dots.begin(), dots.end());
    }
    return path;
}

DotList ArrowPathBuilder::GetOrderedDotsFromTail(std::span<const ArrowPathChunk> chunks) {
    DotList path = GetOrderedDotsFromHead(chunks);
    std::ranges::reverse(path);
    return path;
}

DotList ArrowPathBuilder::GetOrderedDotsFromHead(const DotList& allDots, const DotList& cornerDots) {
    if (cornerDots.size() < 2) return {};
    return BuildFullPath({cornerDots, allDots}, true);
}

DotList ArrowPathBuilder::GetOrderedDotsFromTail(const DotList& allDots, const DotList& cornerDots) {
    DotList path = GetOrderedDotsFromHead(allDots, cornerDots);
    std::ranges::reverse(path);
    return path;
}

DotList ArrowPathBuilder::BuildFullPath(const ArrowPathChunk& chunk, bool includeFirstDot) {
    const DotList& corners = chunk.cornerDots;
    // Without corners the index wraps round to the largest size_t, so at() throws before anything
    // is built.
    DotController* const lastCorner = corners.at(corners.size() - 1);
    const DotsLookup lookup = BuildDotsLookup(chunk.allDots);
    DotList path;
    path.reserve(chunk.allDots.size());
    for (size_t i = 1; i < corners.size(); ++i) {
        // Later segments leave out their start, which the segment before already added: corners
        // (0,0), (2,0), (2,2) give five dots, with (2,0) once.
        ExpandSegment(corners[i - 1]->GetIndex(), corners[i]->GetIndex(), lookup, includeFirstDot && path.empty(),
                      path);
    }
    // Keeps the head end in the path even if a gap cut the last segment short.
    if (path.empty() || path.back() != lastCorner) path.push_back(lastCorner);
    return path;
}

}  // namespace veltrix::board_view
