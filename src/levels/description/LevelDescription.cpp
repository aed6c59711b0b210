/*
 * Writes a level as one line of JSON. DescribeLevel opens the object with the size and the
 * difficulty, AddArrows and AddMechanics append to the same string, and the closing brace comes
 * last. Later keys bring their own leading comma, so those two steps must follow the opening
 * fields. Cells and corners come out 1-based, while arrows are referred to by their 0-based index
 * in the level. The id, the name and the arrows' state are left out.
 */
#include "levels/description/LevelDescription.h"

#include <map>

#include <fmt/format.h>

#include "engine/base/Enum.h"
#include "levels/description/ArrowColorsProvider.h"
#include "levels/description/DirectionNames.h"

// Written as text: every string is a fixed name, and hundreds of levels are described in each build.
namespace veltrix::levels {
namespace {

using Texts = std::vector<std::string>;

template <class Items>
std::string List(const Items& items) {
    return fmt::format("[{}]", fmt::join(items, ","));
}

// Shifts a 0-based cell to 1-based: 0, 2 gives column 1, row 3. Text in `more` lands before the
// closing brace, so it must start with a comma.
std::string CellObject(int x, int y, std::string_view more = {}) {
    return fmt::format(R"({{"column":{},"row":{}{}}})", x + 1, y + 1, more);
}

std::string DirectedCell(int x, int y, std::string_view key, Vec2Int direction) {
    const auto* found = std::ranges::find(kDirectionNames, direction, &DirectionName::vector);
    if (found == std::end(kDirectionNames)) throw std::invalid_argument("A direction is not an axis unit vector");
    return CellObject(x, y, fmt::format(R"(,"{}":"{}")", key, found->name));
}

// An empty list leaves its key out altogether.
void AddList(std::string& text, std::string_view key, const Texts& items) {
    if (!items.empty()) text += fmt::format(R"(,"{}":{})", key, List(items));
}

void AddArrows(std::string& text, const std::vector<ArrowData>& arrows) {
    Texts paths;
    Texts twoSided;
    std::map<int, std::vector<int>> byGroup;
    std::map<int, std::vector<int>> byColor;
    for (int index = 0; index < std::ssize(arrows); ++index) {
        const ArrowData& arrow = arrows[index];
        Texts points;
        // Corners are 1-based already, so nothing is added here, unlike in CellObject. An odd last
        // coordinate would be dropped.
        for (size_t i = 0; i + 1 < arrow.positions.size(); i += 2) {
            points.push_back(fmt::format(R"({{"column":{},"row":{}}})", arrow.positions[i], arrow.positions[i + 1]));
        }
        paths.push_back(fmt::format(R"({{"nodalPoints":{}}})", List(points)));
        if (arrow.IsTwoSided()) twoSided.push_back(std::to_string(index));
        if (arrow.HasLink()) byGroup[arrow.linkGroup].push_back(index);
        // Undoes the stored 1 + index: 3 becomes palette index 2, while 0, the theme's colour, is
        // not listed.
        if (arrow.colorIndex != 0) byColor[arrow.colorIndex - 1].push_back(index);
    }
    Texts pairs;
    // Group numbers serve only to gather and order the members: groups 3 and 7 give two lists,
    // with neither number written.
    for (const auto& [group, members] : byGroup) pairs.push_back(List(members));
    Texts colors;
    for (const auto& [color, members] : byColor) {
        const std::string_view name = ArrowColorsProvider::TryGetByIndex(color).value().name;
        colors.push_back(fmt::format(R"({{"color":"{}","arrows":{}}})", name, List(members)));
    }
    text += R"(,"arrows":)" + List(paths);
    AddList(text, "double", twoSided);
    AddList(text, "linked", pairs);
    AddList(text, "colors", colors);
}

void AddMechanics(std::string& text, const LevelData& level) {
    Texts portals;
    for (const PortalData& it : level.portals) {
        // A stored portal direction is the one arrows enter with, but the description names the
        // way they come out of that mouth, hence both signs turn: 1, 0 is looked up as -1, 0.
        portals.push_back(
            List(Texts{DirectedCell(it.aPointPosX, it.aPointPosY, "direction", {-it.aPointDirX, -it.aPointDirY}),
                       DirectedCell(it.bPointPosX, it.bPointPosY, "direction", {-it.bPointDirX, -it.bPointDirY})}));
    }
    Texts changers;
    for (const RedirectZoneData& it : level.redirectZones) {
        // This direction is the way out already, so its signs stay.
        changers.push_back(DirectedCell(it.posX, it.posY, "exitDirection", {it.outDirX, it.outDirY}));
    }
    Texts stopPoints;
    for (const StopPointData& it : level.stopPoints) stopPoints.push_back(CellObject(it.posX, it.posY));
    Texts zones;
    for (const LockedZoneData& it : level.lockedZones) {
        zones.push_back(fmt::format(R"({{"topLeft":{},"bottomRight":{},"keyArrows":{}}})",
                                    CellObject(it.topLeftX, it.topLeftY), CellObject(it.bottomRightX, it.bottomRightY),
                                    List(it.keyArrowIndices)));
    }
    AddList(text, "portals", portals);
    AddList(text, "changers", changers);
    AddList(text, "stopPoints", stopPoints);
    AddList(text, "zones", zones);
}

}  // namespace

std::string DescribeLevel(const LevelData& level) {
    std::string text = fmt::format(R"({{"width":{},"height":{},"difficulty":"{}")", level.fieldWidth, level.fieldHeight,
                                   EnumName(level.difficulty));
    AddArrows(text, level.arrows);
    AddMechanics(text, level);
    return text + "}";
}

}  // namespace veltrix::levels
