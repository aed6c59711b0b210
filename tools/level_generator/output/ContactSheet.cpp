/*
 * Draws levels as one SVG sheet with five tiles to a row. DrawContactSheet sizes the sheet and
 * places the tiles; DrawTile adds a caption and a scaled group in which one unit is one cell, so
 * the drawing helpers work in board coordinates. Arrows are drawn first and mechanics after them,
 * since SVG paints later elements on top.
 */
#include "level_generator/output/ContactSheet.h"

#include <fmt/format.h>

#include "engine/base/Enum.h"
#include "level_generator/review/Playthrough.h"
#include "levels/description/ArrowColorsProvider.h"
#include "levels/rules/BoardState.h"

namespace veltrix::level_generator {
namespace {

using namespace levels;

constexpr int kColumns = 5;
// Larger than the picture by 24 across and 44 down, which leaves room for margins and the caption.
constexpr Vec2 kTile(330, 400);
constexpr Vec2 kPicture(306, 356);
// Caps the scale, so that a small board is not blown up to fill its tile.
constexpr float kLargestCell = 26;
constexpr std::string_view kInk = "051242";
constexpr std::string_view kPairColors[] = {"713BCE", "FF870D", "05B5AF"};

std::string Disc(Vec2 center, float radius, std::string_view color) {
    return fmt::format(R"(<circle cx="{}" cy="{}" r="{}" fill="#{}"/>)", center.x, center.y, radius, color);
}

// Builds a triangle around the end cell. For cell (3, 2) facing (1, 0) the base is centred on
// (2.8, 2), its corners lie 0.29 to either side, and the tip is at (3.36, 2).
std::string Head(Ray end, std::string_view color) {
    const Vec2 forward(end.direction);
    const Vec2 side = Vec2(-forward.y, forward.x) * 0.29f;
    const Vec2 base = Vec2(end.cell) - forward * 0.2f;
    const Vec2 tip = base + forward * 0.56f;
    return fmt::format(R"(<path d="M{} {}L{} {}L{} {}Z" fill="#{}"/>)", tip.x, tip.y, base.x + side.x, base.y + side.y,
                       base.x - side.x, base.y - side.y, color);
}

std::string DrawArrow(const ArrowData& arrow, const ArrowBody& body) {
    // Colour indices count from 1 here and from 0 in the provider. An index without an entry falls
    // back to the ink colour.
    const auto entry = ArrowColorsProvider::TryGetByIndex(arrow.colorIndex - 1);
    const std::string color = entry ? entry->color.ToHexRgb() : std::string(kInk);
    std::string points;
    for (const Vec2Int& corner : body.Chunks().front()) points += fmt::format("{},{} ", corner.x, corner.y);
    std::string svg = fmt::format(R"(<polyline points="{}" fill="none" stroke="#{}"/>)", points, color);
    svg += Head(body.End(ArrowEnd::Head), color);
    const Ray tail = body.End(ArrowEnd::Tail);
    // A two-sided arrow gets blue heads at both ends; the second call paints over the head drawn
    // above.
    if (arrow.IsTwoSided()) svg += Head(tail, "2E87ED") + Head(body.End(ArrowEnd::Head), "2E87ED");
    if (arrow.HasLink()) svg += Disc(Vec2(tail.cell) + Vec2(tail.direction) * 0.3f, 0.3f, "F4519D");
    return svg;
}

std::string DrawMechanics(const LevelData& level, const BoardState& board) {
    std::string svg;
    for (size_t pair = 0; pair < level.portals.size(); ++pair) {
        for (const Ray& mouth : {level.portals[pair].EntryA(), level.portals[pair].EntryB()}) {
            // Both mouths of a pair share a colour. The three colours repeat, so the fourth pair
            // looks like the first.
            svg += Disc(mouth.cell, 0.55f, kPairColors[pair % 3]);
            svg += Disc(Vec2(mouth.cell) - Vec2(mouth.direction) * 0.25f, 0.33f, "FFFFFF");
        }
    }
    for (const RedirectZoneData& zone : level.redirectZones) {
        svg += Disc(zone.Exit().cell, 0.55f, "169B50") + Head(zone.Exit(), "FFFFFF");
    }
    for (const StopPointData& point : level.stopPoints) svg += Disc(point.Cell(), 0.45f, "FF3B2E");
    for (const LockedZoneData& zone : level.lockedZones) {
        // Cell coordinates are centres and both corners are included, so the box reaches half a
        // cell further. Columns 2 to 4 give x 1.5 and width 3.
        svg += fmt::format(R"(<rect x="{}" y="{}" width="{}" height="{}" rx="0.4" fill="#FFC02D" opacity="0.4"/>)",
                           zone.topLeftX - 0.5f, zone.topLeftY - 0.5f, zone.bottomRightX - zone.topLeftX + 1,
                           zone.bottomRightY - zone.topLeftY + 1);
        // Marks each arrow that serves as a key with a disc in the zone's colour, set behind its
        // head.
        for (const int key : zone.keyArrowIndices) {
            const Ray head = board.Body(key).End(ArrowEnd::Head);
            svg += Disc(Vec2(head.cell) - Vec2(head.direction) * 0.75f, 0.42f, "FFC02D");
        }
    }
    return svg;
}

std::string DrawTile(const LevelData& level, Vec2 corner) {
    const Playthrough played(level);
    std::string svg = fmt::format(
        R"(<text x="{}" y="{}" font-family="Inter" font-size="13" fill="#6B7694">{} {} {}x{}, {} arrows, {} free, chain {}</text>)",
        corner.x + 12, corner.y + 20, level.id, EnumName(level.difficulty), level.fieldWidth, level.fieldHeight,
        level.arrows.size(), played.freeAtStart, played.rounds);

    const Vec2 size(level.FieldSize());
    // The tightest limit wins: a 10x10 board could take 30.6 but is capped at 26, while a 20x20
    // one gets 15.3.
    const float cell = std::min({kLargestCell, kPicture.x / size.x, kPicture.y / size.y});
    // Ten cells span nine steps between centres, hence the minus one. A 10x10 board at 26 covers
    // 234, so its first cell lands at (48, 95) in the tile, including the 12 that make way for the
    // caption.
    const Vec2 origin = corner + (kTile - (size - 1.0f) * cell) / 2.0f + Vec2(0, 12);
    // The text contains a bracket followed by a quote, which would end a plain raw string, so this
    // one has its own delimiter.
    svg += fmt::format(R"svg(<g transform="translate({} {}) scale({})">)svg", origin.x, origin.y, cell);
    const BoardState board(level);
    // The index must mean the same arrow in the level and on the board, as its data and body are
    // paired by it.
    for (int arrow = 0; arrow < board.TotalArrows(); ++arrow) svg += DrawArrow(level.arrows[arrow], board.Body(arrow));
    return svg + DrawMechanics(level, board) + "</g>\n";
}

}  // namespace

std::string DrawContactSheet(std::span<const LevelData> levels) {
    const int count = static_cast<int>(levels.size());
    // Rows are rounded up: 11 levels need 3 rows, a sheet of 1650 by 1200. No levels give a height
    // of 0.
    const Vec2 size = kTile * Vec2(kColumns, (count + kColumns - 1) / kColumns);
    // The stroke width is set here once and inherited. It scales with each tile's group, so 0.22
    // means 0.22 of a cell.
    std::string svg = fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{1}")"
                                  R"( stroke-width="0.22" stroke-linecap="round" stroke-linejoin="round">)"
                                  R"(<rect width="{0}" height="{1}" fill="white"/>)",
                                  size.x, size.y);
    // Fills row by row: index 7 goes to column 2 of row 1, at (660, 400).
    for (int i = 0; i < count; ++i) svg += DrawTile(levels[i], kTile * Vec2(i % kColumns, i / kColumns));
    return svg + "</svg>\n";
}

}  // namespace veltrix::level_generator
