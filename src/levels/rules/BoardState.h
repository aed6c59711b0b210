#pragma once

#include <optional>
#include <unordered_map>
#include <vector>

#include "levels/rules/ArrowBody.h"

namespace veltrix::levels {

/// What lies on the field of a level being played: where each arrow is, which are solved, which are still bound and
/// which zones are shut. Arrows and zones go by their indices in the level. The rules over it are in "BoardRules.h".
class BoardState {
public:
    /// The level must have passed `FindBoundsError`. Solved arrows are off the field, zones whose keys are all solved
    /// are open, and an arrow with no usable body counts as solved.
    explicit BoardState(const LevelData& level);

    const PathModifiers& Modifiers() const { return _modifiers; }
    Vec2Int FieldSize() const { return _modifiers.FieldSize(); }

    int TotalArrows() const { return static_cast<int>(_arrows.size()); }
    int RemainingArrows() const { return _remaining; }
    const ArrowBody& Body(int arrow) const { return _arrows[arrow].body; }
    bool IsSolved(int arrow) const { return _arrows[arrow].isSolved; }
    bool IsTwoSided(int arrow) const { return _arrows[arrow].isTwoSided; }

    /// The unsolved arrow on a cell, which may lie outside the field.
    std::optional<int> ArrowAt(Vec2Int cell) const {
        const int arrow = IsInsideField(cell, FieldSize()) ? _owners[CellIndex(cell, FieldSize())] : kNobody;
        return arrow == kNobody ? std::nullopt : std::optional(arrow);
    }

    /// Whether the arrow belongs to a group that has not been released.
    bool IsLinked(int arrow) const { return _arrows[arrow].group != 0; }
    /// The unsolved members of the arrow's group, itself included, by index; none if it is not linked.
    std::vector<int> GetLiveBundle(int arrow) const;

    bool IsInAnyActiveLockedZone(Vec2Int cell) const;
    /// Whether any part of the arrow lies in a zone that is still locked.
    bool IsArrowInActiveZone(int arrow) const;
    /// False for a zone without keys.
    bool AreAllZoneKeysSolved(int zone) const;
    /// Whether some zone has all its keys but is not open yet.
    bool HasZoneUnlockInProgress() const;

    /// Takes the arrow off the field. Zones do not open by themselves, as the board waits for the padlock.
    void Solve(int arrow);
    /// Frees the arrow's cells without solving it.
    void Detach(int arrow);
    /// Lays the arrow on its cells again: the inverse of `Detach`.
    void Attach(int arrow);
    /// Swaps the head and the tail.
    void Flip(int arrow);
    /// Lays the arrow anew, with its head at the end of a path that was built from its head.
    void LayAlong(int arrow, const FlightPath& path);
    /// Makes single arrows of the arrow's group.
    void Dissolve(int arrow);
    void Unlock(int zone) { _modifiers.Unlock(zone); }
    /// Opens at once every zone whose keys are all solved.
    void UnlockCompletedZones();

private:
    static constexpr int kNobody = -1;

    struct Arrow {
        ArrowBody body;
        bool isSolved = false;
        bool isTwoSided = false;
        uint8_t group = 0;
    };

    PathModifiers _modifiers;
    std::vector<Arrow> _arrows;
    std::vector<int> _owners;
    std::unordered_map<uint8_t, std::vector<int>> _groups;
    int _remaining = 0;
};

}  // namespace veltrix::levels
