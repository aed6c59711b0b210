#pragma once

#include <span>
#include <unordered_map>
#include <unordered_set>

#include "levels/model/ArrowMechanic.h"
#include "levels/model/MechanicsData.h"

namespace veltrix::levels {

enum class GridModifierResult : int32_t { Pass = 0, Stop = 1, Redirect = 2, Block = 3 };

/// What a mechanic does to an arrow that enters a cell.
struct GridModification {
    GridModifierResult result = GridModifierResult::Pass;
    /// Who answered; meaningless for `Pass`.
    ArrowMechanic mechanic = ArrowMechanic::Portal;
    /// For `Redirect`: the cell that the arrow goes on from, and its new direction.
    Ray next;
};

/// One mechanic's part in the grid walk. Its answer names the mechanic, and the walk gives the cell and the direction
/// in which it was entered: the board learns from them whether a portal blocked a tap, which zone stopped it and from
/// where, so no modifier keeps hit flags, and the zone's bounce is the board's to play (this layer holds no views).
class IGridPathModifier {
public:
    virtual ~IGridPathModifier() = default;

    virtual GridModification TryModify(Ray entering) const = 0;
    /// Whether a `Stop` from this modifier ends a preview line.
    virtual bool BreaksPreviewLine() const { return true; }
};

/// Every portal pair of a level. The first pair with a mouth in a cell decides there.
class PortalModifier final : public IGridPathModifier {
public:
    explicit PortalModifier(std::span<const PortalData> portals);

    GridModification TryModify(Ray entering) const override;

private:
    struct Mouth {
        Vec2Int entryDirection;
        Ray exit;
    };

    std::unordered_map<uint64_t, Mouth> _mouths;
};

/// Every redirect zone of a level. The first zone in a cell decides there.
class RedirectZoneModifier final : public IGridPathModifier {
public:
    explicit RedirectZoneModifier(std::span<const RedirectZoneData> zones);

    GridModification TryModify(Ray entering) const override;

private:
    std::unordered_map<uint64_t, Ray> _exits;
};

/// Every stop point of a level.
class StopPointModifier final : public IGridPathModifier {
public:
    explicit StopPointModifier(std::span<const StopPointData> stopPoints);

    GridModification TryModify(Ray entering) const override;
    bool BreaksPreviewLine() const override { return false; }

    bool ContainsCell(Vec2Int cell) const;

private:
    std::unordered_set<uint64_t> _cells;
};

/// One locked zone, which stops every walk until it is unlocked.
class LockedZoneModifier final : public IGridPathModifier {
public:
    explicit LockedZoneModifier(LockedZoneData zone) : _zone(std::move(zone)) {}

    GridModification TryModify(Ray entering) const override;

    bool ContainsCell(Vec2Int cell) const { return _zone.ContainsCell(cell); }
    const std::vector<int32_t>& KeyArrowIndices() const { return _zone.keyArrowIndices; }
    bool IsUnlocked() const { return _isUnlocked; }
    void Unlock() { _isUnlocked = true; }

private:
    LockedZoneData _zone;
    bool _isUnlocked = false;
};

}  // namespace veltrix::levels
