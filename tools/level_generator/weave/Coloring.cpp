/*
 * Colours the arrows one after another in index order. Each takes a small palette from its part of
 * the shape or from the scheme, and picks from it the colour that has the least contact with
 * neighbours already coloured.
 */
#include "level_generator/weave/Coloring.h"

#include "levels/description/ArrowColorsProvider.h"
#include "levels/rules/BoardState.h"

namespace veltrix::level_generator {
namespace {

/// Two neighbouring colours of the scheme: those of the part, or for a plain field those of a band across it.
Colors SchemeColors(const Blueprint& blueprint, int part, const std::vector<Vec2Int>& cells) {
    const Colors& scheme = blueprint.scheme;
    const int count = static_cast<int>(scheme.size());
    // Each part takes its own pair and wraps round at the end: with 5 colours, part 2 gets colours
    // 4 and 0.
    if (blueprint.shape->parts.size() > 1) return {scheme[part * 2 % count], scheme[(part * 2 + 1) % count]};
    const Vec2Int middle = cells[cells.size() / 2];
    const Vec2Int size = blueprint.stencil.size;
    // The band stays at or below `count - 2`, so that `band + 1` is a valid index. On a 10 by 10
    // field with 5 colours, the cell 9,9 gives 27 * 4 / 30 = 3.
    const int band = (middle.x + 2 * middle.y) * (count - 1) / (size.x + 2 * size.y);
    return {scheme[band], scheme[band + 1]};
}

}  // namespace

void ColorArrows(levels::LevelData& level, const Blueprint& blueprint, Random& random) {
    const levels::BoardState board(level);
    for (int arrow = 0; arrow < board.TotalArrows(); ++arrow) {
        const std::vector<Vec2Int>& cells = board.Body(arrow).Cells();
        std::array<int, levels::ArrowColorsProvider::kCount + 1> contact{};
        for (const Vec2Int& cell : cells) {
            for (const Vec2Int& offset : {Vec2Int(1, 0), Vec2Int(-1, 0), Vec2Int(0, 1), Vec2Int(0, -1)}) {
                const auto other = board.ArrowAt(cell + offset);
                // Arrows with a higher index have no colour chosen yet, so they are left out.
                // Contact is counted per touching cell side, which gives a long shared border more
                // weight.
                if (other && *other < arrow) ++contact[level.arrows[*other].colorIndex];
            }
        }
        const int part = blueprint.stencil.parts[levels::CellIndex(cells.front(), blueprint.stencil.size)];
        Colors colors = blueprint.shape->parts[part].colors;
        if (colors.empty()) colors = SchemeColors(blueprint, part, cells);
        random.Shuffle(colors);
        // The first of equally good colours wins, so the shuffle before this decides ties at
        // random.
        level.arrows[arrow].colorIndex = std::ranges::min(colors, {}, [&](uint8_t color) { return contact[color]; });
    }
}

}  // namespace veltrix::level_generator
