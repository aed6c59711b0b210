#pragma once

#include <unordered_set>

#include "levels/walk/PathModifiers.h"

namespace veltrix::levels {

enum class GridWalkOutcome : int32_t {
    /// Ran off the field, or came round a cycle of redirects.
    LeftField = 0,
    StoppedByModifier = 1,
    BlockedByModifier = 2,
};

/// The way of an arrow, cell by cell: `for (GridWalk walk(modifiers, ray); walk.Next();) Visit(walk.Cell());`.
/// Neither the start cell nor the exit mouth of a portal is visited; the cell that stops or blocks the walk is.
class GridWalk {
public:
    /// Cells and directions are whole numbers: every walk starts on a cell and runs along an axis, where rounding a
    /// position to its cell changes nothing.
    /// A zero direction ends at once: it would enter the start cell again and again, for ever.
    GridWalk(const PathModifiers& modifiers, Ray start, PassThrough passThrough = PassThrough::Nothing)
        : _modifiers(modifiers), _passThrough(passThrough), _at(start), _hasEnded(start.direction == Vec2Int(0)) {}

    /// Enters the next cell; false once the walk is over.
    bool Next() {
        if (_hasEnded) return false;
        if (_modification.result == GridModifierResult::Redirect) _at = _modification.next;
        _at.cell += _at.direction;
        if (!IsInsideField(_at.cell, _modifiers.FieldSize())) {
            _modification = {};
            _hasEnded = true;
            return false;
        }
        ++_distance;
        _modification = _modifiers.TryModify(_at, _passThrough);
        if (_modification.result != GridModifierResult::Pass) OnModified();
        return true;
    }

    Vec2Int Cell() const { return _at.cell; }
    /// The direction in which the cell was entered, or in which the field was left.
    Vec2Int Direction() const { return _at.direction; }
    /// Cells travelled from the start; a portal's jump adds none.
    int Distance() const { return _distance; }
    /// What the mechanics did in this cell.
    const GridModification& Modification() const { return _modification; }
    /// Whether a mechanic ends the walk in this cell: by a stop, by a block, or by turning it as it did once before.
    bool IsLastCell() const { return _hasEnded; }
    /// How the walk ended, once it has.
    GridWalkOutcome Outcome() const;

private:
    void OnModified();

    const PathModifiers& _modifiers;
    PassThrough _passThrough;
    Ray _at;
    bool _hasEnded;
    int _distance = 0;
    GridModification _modification;
    std::unordered_set<int> _turns;
};

}  // namespace veltrix::levels
