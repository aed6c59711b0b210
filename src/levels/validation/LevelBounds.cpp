/*
 * Finds the first value of a level that the board could not use and describes it, or gives
 * nothing. `FindBoundsError` starts with the field size, because the zone checks measure against
 * it, and goes on to difficulty, arrows, redirect zones and locked zones until one fails.
 * `GetPortalError` judges a single pair and is not called from there, so a faulty portal does not
 * fail the level.
 */
#include "levels/validation/LevelBounds.h"

#include <fmt/format.h>

#include "engine/base/Enum.h"
#include "levels/description/ArrowColorsProvider.h"

namespace veltrix::levels {
namespace {

using Error = std::optional<std::string>;

Error FindArrowError(const LevelData& level) {
    for (size_t index = 0; index < level.arrows.size(); ++index) {
        const ArrowData& arrow = level.arrows[index];
        // The state may hold a number that names no enumerator, so it is tested before use.
        if (!IsEnumDefined(arrow.state))
            return fmt::format("arrow #{}: unknown state {}", index, EnumName(arrow.state));
        if (arrow.colorIndex > ArrowColorsProvider::kCount) {
            return fmt::format("arrow #{}: colour index {} is outside the palette", index, arrow.colorIndex);
        }
    }
    return std::nullopt;
}

Error FindRedirectError(const LevelData& level) {
    for (size_t index = 0; index < level.redirectZones.size(); ++index) {
        const RedirectZoneData& zone = level.redirectZones[index];
        // (0,-1) passes, while (0,0), (1,1) and (2,0) do not.
        if (!IsAxisUnit(zone.outDirX, zone.outDirY)) {
            return fmt::format("redirect zone #{}: direction ({},{}) is not an axis unit vector", index, zone.outDirX,
                               zone.outDirY);
        }
    }
    return std::nullopt;
}

Error FindZoneError(const LevelData& level) {
    // An arrow carries one key, so a zone that counts it a second time would never open.
    std::vector<bool> isKey(level.arrows.size());
    for (size_t index = 0; index < level.lockedZones.size(); ++index) {
        const LockedZoneData& zone = level.lockedZones[index];
        // With both corners inside and in order, the whole rectangle is inside. Equal corners pass
        // as a zone of one cell, and swapped corners are refused.
        if (!IsInsideField({zone.topLeftX, zone.topLeftY}, level.FieldSize()) ||
            !IsInsideField({zone.bottomRightX, zone.bottomRightY}, level.FieldSize()) ||
            zone.topLeftX > zone.bottomRightX || zone.topLeftY > zone.bottomRightY) {
            return fmt::format("locked zone #{}: ({},{})-({},{}) is not a rectangle in the {}x{} field", index,
                               zone.topLeftX, zone.topLeftY, zone.bottomRightX, zone.bottomRightY, level.fieldWidth,
                               level.fieldHeight);
        }
        for (const int32_t key : zone.keyArrowIndices) {
            // Must come before `isKey[key]`, which does not check its index. With three arrows,
            // keys 0 to 2 pass, and -1 and 3 are refused; `std::ssize` is signed, so the
            // comparison with a negative key holds.
            if (key < 0 || key >= std::ssize(isKey)) {
                return fmt::format("locked zone #{}: key {} is not one of the {} arrows", index, key, isKey.size());
            }
            // The flags are kept across zones, so this refuses a key repeated within one zone as
            // well as one shared by two.
            if (isKey[key]) return fmt::format("locked zone #{}: arrow {} is already a key", index, key);
            isKey[key] = true;
        }
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> FindBoundsError(const LevelData& level) {
    // The smaller side meets the lower limit and the larger side the upper one, so both sides are
    // covered: 0x5 and 5x513 fail, 1x512 passes.
    if (std::min(level.fieldWidth, level.fieldHeight) < 1 ||
        std::max(level.fieldWidth, level.fieldHeight) > kMaxFieldSide) {
        return fmt::format("field size {}x{} is outside 1..{}", level.fieldWidth, level.fieldHeight, kMaxFieldSide);
    }
    if (!IsEnumDefined(level.difficulty)) return "unknown difficulty " + EnumName(level.difficulty);
    if (auto error = FindArrowError(level)) return error;
    if (auto error = FindRedirectError(level)) return error;
    return FindZoneError(level);
}

// The checks run in a fixed order, so a pair with several faults reports only the first: point A's
// cell, point B's cell, equal cells, then the two directions.
std::optional<std::string> GetPortalError(const PortalData& portal, Vec2Int fieldSize) {
    const Vec2Int a(portal.aPointPosX, portal.aPointPosY);
    const Vec2Int b(portal.bPointPosX, portal.bPointPosY);
    const auto outside = [&](char name, Vec2Int cell) {
        return fmt::format("point {} ({},{}) is outside the {}x{} field", name, cell.x, cell.y, fieldSize.x,
                           fieldSize.y);
    };
    const auto askew = [](char name, int x, int y) {
        return fmt::format("point {} direction ({},{}) is not an axis unit vector", name, x, y);
    };
    if (!IsInsideField(a, fieldSize)) return outside('A', a);
    if (!IsInsideField(b, fieldSize)) return outside('B', b);
    if (a == b) return fmt::format("both points are in the same cell ({},{})", a.x, a.y);
    if (!IsAxisUnit(portal.aPointDirX, portal.aPointDirY)) return askew('A', portal.aPointDirX, portal.aPointDirY);
    if (!IsAxisUnit(portal.bPointDirX, portal.bPointDirY)) return askew('B', portal.bPointDirX, portal.bPointDirY);
    return std::nullopt;
}

}  // namespace veltrix::levels
