/*
 * Holds the changing state of a board: the arrows' bodies, an owner for each cell, the link groups
 * and the number of unsolved arrows. The constructor builds all of it from the level, and the
 * mutators keep the owner table in step with the bodies through Detach and Attach. Solving an
 * arrow does not open zones; that takes a separate call.
 */
#include "levels/rules/BoardState.h"

namespace veltrix::levels {

BoardState::BoardState(const LevelData& level)
    : _modifiers(level), _owners(level.fieldWidth * level.fieldHeight, kNobody) {
    _arrows.reserve(level.arrows.size());
    for (const ArrowData& data : level.arrows) {
        const int index = TotalArrows();
        ArrowBody body = ArrowBody::FromPositions(data.positions, _modifiers);
        // An arrow with no usable body counts as solved but keeps its place, so indices still
        // match the level's list.
        const bool isSolved = data.state == ArrowState::Solved || body.IsEmpty();
        _arrows.push_back({std::move(body), isSolved, data.IsTwoSided(), data.linkGroup});
        if (data.HasLink()) _groups[data.linkGroup].push_back(index);
        if (isSolved) continue;
        Attach(index);
        ++_remaining;
    }
    // Has to wait until all arrows are loaded, since a zone's keys may stand anywhere in the list.
    UnlockCompletedZones();
}

std::vector<int> BoardState::GetLiveBundle(int arrow) const {
    if (!IsLinked(arrow)) return {};
    // Works on a copy, so the stored group keeps its solved members.
    std::vector<int> bundle = _groups.at(_arrows[arrow].group);
    std::erase_if(bundle, [this](int member) { return IsSolved(member); });
    return bundle;
}

bool BoardState::IsInAnyActiveLockedZone(Vec2Int cell) const {
    return _modifiers.GetActiveZoneContainingCell(cell).has_value();
}

bool BoardState::IsArrowInActiveZone(int arrow) const {
    if (_modifiers.Zones().empty()) return false;
    return std::ranges::any_of(Body(arrow).Cells(), [this](Vec2Int cell) { return IsInAnyActiveLockedZone(cell); });
}

bool BoardState::AreAllZoneKeysSolved(int zone) const {
    const auto& keys = _modifiers.Zones().at(zone).KeyArrowIndices();
    // `all_of` holds for an empty list, so without the first test a zone without keys would open
    // at once.
    return !keys.empty() && std::ranges::all_of(keys, [this](int key) { return IsSolved(key); });
}

// True from the moment the last key is solved until the zone is unlocked.
bool BoardState::HasZoneUnlockInProgress() const {
    for (int zone = 0; zone < std::ssize(_modifiers.Zones()); ++zone) {
        if (!_modifiers.Zones()[zone].IsUnlocked() && AreAllZoneKeysSolved(zone)) return true;
    }
    return false;
}

void BoardState::Solve(int arrow) {
    // Keeps a repeated call from lowering the count twice.
    if (IsSolved(arrow)) return;
    Detach(arrow);
    _arrows[arrow].isSolved = true;
    --_remaining;
}

void BoardState::Detach(int arrow) {
    for (const Vec2Int& cell : Body(arrow).Cells()) {
        int& owner = _owners[CellIndex(cell, FieldSize())];
        // Where bodies overlap, the cell belongs to the arrow attached last, and removing the
        // other must not clear it.
        if (owner == arrow) owner = kNobody;
    }
}

void BoardState::Attach(int arrow) {
    for (const Vec2Int& cell : Body(arrow).Cells()) _owners[CellIndex(cell, FieldSize())] = arrow;
}

// The same cells stay covered, so the owner table needs no update.
void BoardState::Flip(int arrow) {
    _arrows[arrow].body = Body(arrow).Flipped();
}

void BoardState::LayAlong(int arrow, const FlightPath& path) {
    ArrowBody body = Body(arrow).Advanced(path);
    if (IsSolved(arrow) || body.IsEmpty()) return;
    // Detach needs the old body and Attach the new one, hence this order.
    Detach(arrow);
    _arrows[arrow].body = std::move(body);
    Attach(arrow);
}

void BoardState::Dissolve(int arrow) {
    if (!IsLinked(arrow)) return;
    const auto group = _groups.extract(_arrows[arrow].group);
    // Solved members are reset too, so none keeps the number of a group that GetLiveBundle could
    // no longer find.
    for (const int member : group.mapped()) _arrows[member].group = 0;
}

void BoardState::UnlockCompletedZones() {
    for (int zone = 0; zone < std::ssize(_modifiers.Zones()); ++zone) {
        if (AreAllZoneKeysSolved(zone)) Unlock(zone);
    }
}

}  // namespace veltrix::levels
