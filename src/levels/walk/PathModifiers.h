#pragma once

#include <optional>
#include <vector>

#include "levels/model/LevelData.h"
#include "levels/walk/GridPathModifiers.h"

namespace veltrix::levels {

/// What a walk may ignore that would end a flight.
enum class PassThrough { Nothing, PortalBacks, StopPoints };

/// The field of a level and its mechanics, asked in one order: locked zones, portals, redirect zones, stop points.
class PathModifiers {
public:
    /// The level must have passed `FindBoundsError`. Faulty portal pairs are left out. Every zone starts locked.
    explicit PathModifiers(const LevelData& level);

    Vec2Int FieldSize() const { return _size; }

    /// The first answer other than `Pass` for a cell of the field.
    GridModification TryModify(Ray entering, PassThrough passThrough = PassThrough::Nothing) const {
        return _hasMechanic[CellIndex(entering.cell, _size)] ? AskInOrder(entering, passThrough) : GridModification{};
    }

    /// In the level's order, open ones included.
    const std::vector<LockedZoneModifier>& Zones() const { return _zones; }
    void Unlock(int zone) { _zones.at(zone).Unlock(); }
    /// The index of the first zone over the cell that is still locked.
    std::optional<int> GetActiveZoneContainingCell(Vec2Int cell) const;

    const PortalModifier& Portals() const { return _portals; }
    bool HasStopPointAt(Vec2Int cell) const { return _stopPoints.ContainsCell(cell); }

private:
    GridModification AskInOrder(Ray entering, PassThrough passThrough) const;
    void Mark(Vec2Int cell);

    Vec2Int _size;
    /// Nearly every cell is plain, and a walk crosses those without asking anyone.
    std::vector<uint8_t> _hasMechanic;
    std::vector<LockedZoneModifier> _zones;
    PortalModifier _portals;
    RedirectZoneModifier _redirectZones;
    StopPointModifier _stopPoints;
};

}  // namespace veltrix::levels
