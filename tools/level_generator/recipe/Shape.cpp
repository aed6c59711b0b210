/*
 * Samples a drawing into a grid that says which part each cell belongs to. Draw fits the shape's
 * bounds to the requested size and asks PartAt about the centre of each cell. It then merges
 * single cells and trims the blank edges, in that order, because a cell dropped by the merge can
 * leave a row or column blank.
 */
#include "level_generator/recipe/Shape.h"

#include "levels/model/Grid.h"

namespace veltrix::level_generator {
namespace {

using levels::CellIndex;

// Drawings use coordinates from 0 to 100, so x is mirrored to 100 - x.
constexpr float kSide = 100;

int8_t PartAt(const Shape& shape, Vec2 point) {
    // Searched from the last part to the first, so that the topmost one wins. A hole therefore
    // blanks the parts before it, but not those after it.
    for (int index = static_cast<int>(shape.parts.size()) - 1; index >= 0; --index) {
        const Shape::Part& part = shape.parts[index];
        for (const Figure& figure : part.figures) {
            if (figure.Contains(point) || (shape.isMirrored && figure.Contains({kSide - point.x, point.y}))) {
                return part.isHole ? Stencil::kBlank : static_cast<int8_t>(index);
            }
        }
    }
    return Stencil::kBlank;
}

/// An arrow needs two cells, so a cell with none of its part beside it joins a neighbouring part, or goes.
void MergeSpecks(Stencil& stencil) {
    for (int y = 0; y < stencil.size.y; ++y) {
        for (int x = 0; x < stencil.size.x; ++x) {
            // A reference, so cells are changed in place and those visited later see the result.
            int8_t& part = stencil.parts[CellIndex({x, y}, stencil.size)];
            if (part == Stencil::kBlank) continue;
            int8_t merged = Stencil::kBlank;
            for (const Vec2Int& cell : {Vec2Int(x, y - 1), Vec2Int(x, y + 1), Vec2Int(x - 1, y), Vec2Int(x + 1, y)}) {
                // A neighbour of the same part makes merged equal to part, which skips the rest
                // and leaves the cell as it was. Otherwise the last neighbour that is not blank
                // wins, the right one before the left, and with none the cell turns blank.
                if (merged == part || !levels::IsInsideField(cell, stencil.size)) continue;
                const int8_t neighbour = stencil.parts[CellIndex(cell, stencil.size)];
                if (neighbour != Stencil::kBlank) merged = neighbour;
            }
            part = merged;
        }
    }
}

Stencil Trimmed(const Stencil& stencil) {
    Vec2Int low = stencil.size;
    Vec2Int high(0);
    for (int index = 0; index < std::ssize(stencil.parts); ++index) {
        if (stencil.parts[index] == Stencil::kBlank) continue;
        const Vec2Int cell(index % stencil.size.x, index / stencil.size.x);
        low = glm::min(low, cell);
        high = glm::max(high, cell);
    }
    // Both ends count: columns 2 to 5 are 4 wide.
    Stencil trimmed{.size = high - low + 1};
    for (int y = low.y; y <= high.y; ++y) {
        for (int x = low.x; x <= high.x; ++x) trimmed.parts.push_back(stencil.parts[CellIndex({x, y}, stencil.size)]);
    }
    return trimmed;
}

}  // namespace

int Stencil::Area() const {
    return static_cast<int>(parts.size() - std::ranges::count(parts, kBlank));
}

Rect Shape::Bounds() const {
    if (isPattern) return {0, 0, kSide, kSide};
    Vec2 low(INFINITY);
    Vec2 high(-INFINITY);
    for (const Part& part : parts) {
        // A hole only takes away, so it must not widen the box.
        if (part.isHole) continue;
        for (const Figure& figure : part.figures) {
            low = glm::min(low, figure.Bounds().Min());
            high = glm::max(high, figure.Bounds().Max());
        }
    }
    if (isMirrored) {
        // The low side is settled first, as the high side is derived from it. A half from 50 to 90
        // gives a low of 10 and then a high of 90.
        low.x = std::min(low.x, kSide - high.x);
        high.x = kSide - low.x;
    }
    return Rect::FromMinMax(low, high);
}

Stencil Shape::Draw(Vec2Int size) const {
    const Rect bounds = Bounds();
    Stencil stencil{size, std::vector<int8_t>(size.x * size.y)};
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            const int twin = size.x - 1 - x;
            // The centre of the cell: ten columns over 0 to 100 put column 3 at 35.
            Vec2 point = bounds.Min() + bounds.Size() * (Vec2(x, y) + 0.5f) / Vec2(size);
            // Halves of a mirrored shape end on its axis, where rounding would decide between in and out.
            if (isMirrored && twin == x) point.x -= 0.1f;
            // The right half copies cells already filled in the same row, so rounding cannot make
            // the halves differ. At width 7, column 5 copies column 1.
            stencil.parts[CellIndex({x, y}, size)] =
                isMirrored && twin < x ? stencil.parts[CellIndex({twin, y}, size)] : PartAt(*this, point);
        }
    }
    MergeSpecks(stencil);
    return Trimmed(stencil);
}

}  // namespace veltrix::level_generator
