/*
 * Gathers a level's mechanics and answers what they do to an arrow entering a cell. The
 * constructor builds the modifiers and marks their cells in a flag grid; TryModify reads that grid
 * first and goes on to AskInOrder only for a marked cell. A mechanic in an unmarked cell would
 * never be asked, so the marks must cover every cell where a modifier can answer. Unlocking a zone
 * leaves its marks in place, which costs a lookup but changes no answer.
 */
#include "levels/walk/PathModifiers.h"

#include "levels/validation/LevelBounds.h"

namespace veltrix::levels {
namespace {

std::vector<PortalData> SoundPortals(const LevelData& level) {
    auto portals = level.portals;
    // A portal goes when GetPortalError gives an error for it; the list is a copy, so the level
    // keeps its own.
    std::erase_if(portals, [&](const PortalData& portal) { return GetPortalError(portal, level.FieldSize()); });
    return portals;
}

}  // namespace

PathModifiers::PathModifiers(const LevelData& level)
    : _size(level.FieldSize()),
      _hasMechanic(_size.x * _size.y),
      _zones(level.lockedZones.begin(), level.lockedZones.end()),
      _portals(SoundPortals(level)),
      _redirectZones(level.redirectZones),
      _stopPoints(level.stopPoints) {
    for (const LockedZoneData& zone : level.lockedZones) {
        for (int y = zone.topLeftY; y <= zone.bottomRightY; ++y) {
            for (int x = zone.topLeftX; x <= zone.bottomRightX; ++x) Mark({x, y});
        }
    }
    // Pairs that SoundPortals dropped are marked too. This is harmless, as a mark only causes the
    // modifiers to be asked, and they answer Pass where they hold nothing.
    for (const PortalData& portal : level.portals) {
        Mark({portal.aPointPosX, portal.aPointPosY});
        Mark({portal.bPointPosX, portal.bPointPosY});
    }
    for (const RedirectZoneData& zone : level.redirectZones) Mark(zone.Exit().cell);
    for (const StopPointData& point : level.stopPoints) Mark(point.Cell());
}

std::optional<int> PathModifiers::GetActiveZoneContainingCell(Vec2Int cell) const {
    // The bounds test must come first, because the index of a cell outside the field does not
    // belong to that cell.
    if (!IsInsideField(cell, _size) || !_hasMechanic[CellIndex(cell, _size)]) return std::nullopt;
    for (int index = 0; index < std::ssize(_zones); ++index) {
        if (!_zones[index].IsUnlocked() && _zones[index].ContainsCell(cell)) return index;
    }
    return std::nullopt;
}

GridModification PathModifiers::AskInOrder(Ray entering, PassThrough passThrough) const {
    GridModification answer;
    const auto decides = [&](const IGridPathModifier& modifier) {
        answer = modifier.TryModify(entering);
        switch (answer.result) {
            case GridModifierResult::Pass: return false;
            case GridModifierResult::Redirect: return true;
            // A portal's back that is passed through does not decide, so redirect zones and stop
            // points in the same cell are still asked.
            case GridModifierResult::Block: return passThrough != PassThrough::PortalBacks;
            case GridModifierResult::Stop:
                // Passing stop points spares only modifiers that do not break a preview line; a
                // locked zone still decides.
                return passThrough != PassThrough::StopPoints || modifier.BreaksPreviewLine();
        }
        return false;
    };
    const bool decided =
        std::ranges::any_of(_zones, decides) || decides(_portals) || decides(_redirectZones) || decides(_stopPoints);
    // An undecided answer can still hold the last Stop that was passed through, so a fresh Pass is
    // returned in its place.
    return decided ? answer : GridModification{};
}

void PathModifiers::Mark(Vec2Int cell) {
    if (IsInsideField(cell, _size)) _hasMechanic[CellIndex(cell, _size)] = true;
}

}  // namespace veltrix::levels
