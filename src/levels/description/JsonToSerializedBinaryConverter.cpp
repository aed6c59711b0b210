/*
 * Turns the JSON description of a level into LevelData, and on request into its serialized bytes.
 * The arrows are read first, and later passes mark them by index as two-sided, linked or coloured;
 * then come the field size, the difficulty and the board's mechanics. A bounds check over the
 * finished level ends the work. Bad input surfaces as an exception, while indices that name no
 * arrow are dropped in those marking passes.
 */
#include "levels/description/JsonToSerializedBinaryConverter.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/base/Enum.h"
#include "levels/description/ArrowColorsProvider.h"
#include "levels/description/DirectionNames.h"
#include "levels/description/JsonFields.h"
#include "levels/validation/LevelBounds.h"
#include "storage/Serializer.h"

namespace veltrix::levels {
namespace {

using namespace json;
using Converter = JsonToSerializedBinaryConverter;

// Throws the same exception type as the readers in JsonFields, so callers can treat both kinds of
// failure alike.
template <class... Args>
[[noreturn]] void Fail(fmt::format_string<Args...> message, Args&&... args) {
    throw std::invalid_argument(fmt::format(message, std::forward<Args>(args)...));
}

// Gives the numbers as written, and 0 for a missing coordinate. Arrow points use them so; the
// cells of mechanics go through ReadCell.
Vec2Int ReadPosition(const Json& node) {
    return {Integer(Field(node, "column")), Integer(Field(node, "row"))};
}

// Descriptions count these cells from 1 and the model from 0: column 3, row 1 becomes (2, 0).
Vec2Int ReadCell(const Json& node) {
    // Whatever lies this far out is off any field; the limit only keeps the subtraction from overflowing.
    return glm::max(ReadPosition(node), INT32_MIN + 1) - 1;
}

// The match is exact, including case, and a missing direction fails like an unknown one.
Vec2Int ParseDirection(const Json& value) {
    const std::string name = Text(value);
    const auto* found = std::ranges::find(kDirectionNames, name, &DirectionName::name);
    if (found == std::end(kDirectionNames)) Fail("Unknown direction: '{}'", name);
    return found->vector;
}

// Stores the points as one flat list of x and y in turn: (3, 1) and (3, 4) become 3, 1, 3, 4.
ArrowData ReadArrow(const Json& node) {
    const Json& points = Field(node, "nodalPoints");
    // Items would take null for an empty list and let an arrow without points through.
    if (points.is_null()) Fail("nodalPoints field is missing or null");
    ArrowData arrow;
    for (const Json& point : Items(points)) {
        const Vec2Int position = ReadPosition(point);
        arrow.positions.insert(arrow.positions.end(), {position.x, position.y});
    }
    return arrow;
}

/// The indices of a list that name arrows; the others are ignored.
std::vector<int32_t> KnownIndices(const Json& list, const std::vector<ArrowData>& arrows) {
    std::vector<int32_t> indices = Integers(list);
    std::erase_if(indices, [&](int32_t index) { return index < 0 || index >= std::ssize(arrows); });
    return indices;
}

void ApplyDoubleFlags(const Json& list, std::vector<ArrowData>& arrows) {
    for (const int32_t index : KnownIndices(list, arrows)) arrows[index].twoSided = 1;
}

// Numbers the groups from 1 in the order of the list, so 0 is never given to a linked pair.
void ApplyLinkedGroups(const Json& pairs, std::vector<ArrowData>& arrows) {
    uint8_t group = 0;
    for (const Json& pair : Items(pairs)) {
        const std::vector<int32_t> members = KnownIndices(pair, arrows);
        // A pair of the wrong length, or with an index that names no arrow, is skipped whole and
        // uses up no group number. With five arrows, [0, 9] links nothing.
        if (pair.size() != Converter::kArrowsPerLinkGroup || members.size() != pair.size()) continue;
        // Checked before the increment, so the highest group number can still be used but never
        // passed.
        if (group == Converter::kMaxLinkGroup) Fail("too many linked pairs: exceeds {}", Converter::kMaxLinkGroup);
        ++group;
        for (const int32_t index : members) arrows[index].linkGroup = group;
    }
}

// Catches what the size check on single pairs cannot. With two arrows to a group, the pairs [0, 1]
// and [1, 2] move arrow 1 into group 2 and leave group 1 with one arrow; [3, 3] also makes a group
// of one.
void ValidateLinkGroups(const std::vector<ArrowData>& arrows) {
    // Indexed by group number, hence the extra slot for 0.
    std::array<int, Converter::kMaxLinkGroup + 1> counts{};
    for (const ArrowData& arrow : arrows) ++counts[arrow.linkGroup];
    for (const ArrowData& arrow : arrows) {
        if (arrow.HasLink() && counts[arrow.linkGroup] != Converter::kArrowsPerLinkGroup) {
            Fail("linkGroup {} has {} arrow(s), expected exactly {}", arrow.linkGroup, counts[arrow.linkGroup],
                 Converter::kArrowsPerLinkGroup);
        }
    }
}

// An unknown colour name fails even if its entry lists no arrows. When two entries name the same
// arrow, the later one wins.
void ApplyArrowColors(const Json& entries, std::vector<ArrowData>& arrows) {
    for (const Json& entry : Items(entries)) {
        const std::string name = Text(Field(entry, "color"));
        const auto color = ArrowColorsProvider::TryGetIndex(name);
        if (!color) Fail("Unknown arrow color name: '{}'", name);
        for (const int32_t index : KnownIndices(Field(entry, "arrows"), arrows)) arrows[index].colorIndex = *color + 1;
    }
}

LevelDifficulty ParseDifficulty(const Json& value) {
    const auto difficulty = ParseEnum<LevelDifficulty>(Text(value));
    if (!difficulty) Fail("Unknown difficulty: '{}'", Text(value));
    return *difficulty;
}

std::vector<PortalData> ReadPortals(const Json& list) {
    const auto pairs = Items(list);
    // Counts every listed pair, including those skipped below for having fewer than two mouths.
    if (pairs.size() > Converter::kMaxPortalPairs) {
        Fail("too many portal pairs: {} (max {})", pairs.size(), Converter::kMaxPortalPairs);
    }
    std::vector<PortalData> portals;
    for (const Json& pair : pairs) {
        const auto mouths = Items(pair);
        if (mouths.size() < 2) continue;
        // A description names the way out of a mouth, the model the way in.
        const Vec2Int a = ReadCell(mouths[0]);
        // "left_to_right" is (1, 0) as the way out, so the way in is stored as (-1, 0).
        const Vec2Int aEntry = -ParseDirection(Field(mouths[0], "direction"));
        const Vec2Int b = ReadCell(mouths[1]);
        const Vec2Int bEntry = -ParseDirection(Field(mouths[1], "direction"));
        portals.push_back({a.x, a.y, aEntry.x, aEntry.y, b.x, b.y, bEntry.x, bEntry.y});
    }
    return portals;
}

void ReadMechanics(const Json& grid, LevelData& level) {
    level.portals = ReadPortals(Field(grid, "portals"));
    for (const Json& node : Items(Field(grid, "changers"))) {
        const Vec2Int cell = ReadCell(node);
        const Vec2Int exit = ParseDirection(Field(node, "exitDirection"));
        level.redirectZones.push_back({cell.x, cell.y, exit.x, exit.y});
    }
    for (const Json& node : Items(Field(grid, "stopPoints"))) {
        const Vec2Int cell = ReadCell(node);
        level.stopPoints.push_back({cell.x, cell.y});
    }
    for (const Json& node : Items(Field(grid, "zones"))) {
        const Vec2Int low = ReadCell(Field(node, "topLeft"));
        const Vec2Int high = ReadCell(Field(node, "bottomRight"));
        // The key arrows are kept as written, without the filter of KnownIndices.
        level.lockedZones.push_back({low.x, low.y, high.x, high.y, Integers(Field(node, "keyArrows"))});
    }
}

}  // namespace

LevelData JsonToSerializedBinaryConverter::ConvertToLevelData(std::string_view text) {
    // Blank text skips the parser and counts as null, so it fails with the same message as a
    // description without arrows.
    const Json grid = IsBlank(text) ? Json() : Parse(text);
    if (grid.is_null() || Field(grid, "arrows").is_null()) Fail("arrows field is missing or null");

    LevelData level;
    // Must come before the passes below, which check their indices against the number of arrows
    // read here.
    for (const Json& node : Items(Field(grid, "arrows"))) level.arrows.push_back(ReadArrow(node));
    ApplyDoubleFlags(Field(grid, "double"), level.arrows);
    ApplyLinkedGroups(Field(grid, "linked"), level.arrows);
    // Runs once all pairs are applied, since a later pair can still take an arrow out of an
    // earlier group.
    ValidateLinkGroups(level.arrows);
    ApplyArrowColors(Field(grid, "colors"), level.arrows);
    level.fieldWidth = Integer(Field(grid, "width"));
    level.fieldHeight = Integer(Field(grid, "height"));
    level.difficulty = ParseDifficulty(Field(grid, "difficulty"));
    ReadMechanics(grid, level);
    // Needs the complete level, so it follows every read.
    if (const auto error = FindBoundsError(level)) throw std::invalid_argument(*error);
    return level;
}

// Converts through LevelData, so a description that fails there throws before anything is
// serialized.
Bytes JsonToSerializedBinaryConverter::ConvertToBinary(std::string_view text) {
    return storage::SerializeContainer(ConvertToLevelData(text));
}

}  // namespace veltrix::levels
