/*
 * Decides whether a mechanic's answer ends the walk, and names the way it ended.
 */
#include "levels/walk/GridWalk.h"

namespace veltrix::levels {

GridWalkOutcome GridWalk::Outcome() const {
    switch (_modification.result) {
        case GridModifierResult::Stop: return GridWalkOutcome::StoppedByModifier;
        case GridModifierResult::Block: return GridWalkOutcome::BlockedByModifier;
        // A walk whose last answer is Redirect ended by repeating a turn, so it counts as having
        // left the field.
        default: return GridWalkOutcome::LeftField;
    }
}

void GridWalk::OnModified() {
    if (_modification.result != GridModifierResult::Redirect) {
        _hasEnded = true;
        return;
    }
    constexpr int kDirections = 9;
    // With components from -1 to 1 this gives 0 to 8: (1, 0) gives 1 * 3 + 1 + 1 = 5. Crossing a
    // cell in another direction thus makes another key, and only the same turn taken twice fails
    // to insert and ends the walk.
    const int direction = (_at.direction.y + 1) * 3 + _at.direction.x + 1;
    _hasEnded = !_turns.insert(CellIndex(_at.cell, _modifiers.FieldSize()) * kDirections + direction).second;
}

}  // namespace veltrix::levels
