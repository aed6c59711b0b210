/*
 * Answers, for each kind of mechanic, what happens to an arrow that enters a cell. The
 * constructors here index the level's data by cell key, so an answer takes one hash lookup, and a
 * cell without an entry gives a default GridModification, which means Pass. A locked zone tests
 * its area instead, and its unlock flag is the one thing that changes an answer after
 * construction.
 */
#include "levels/walk/GridPathModifiers.h"

namespace veltrix::levels {

PortalModifier::PortalModifier(std::span<const PortalData> portals) {
    const auto connect = [this](Ray from, Ray to) {
        // The far mouth's entry direction is turned round for the exit: a mouth entered by moving
        // (0, 1) is left by moving (0, -1). try_emplace keeps the first entry for a cell, where an
        // assignment would let a later pair take it over.
        _mouths.try_emplace(CellKey(from.cell), Mouth{from.direction, {to.cell, -to.direction}});
    };
    for (const PortalData& portal : portals) {
        connect(portal.EntryA(), portal.EntryB());
        connect(portal.EntryB(), portal.EntryA());
    }
}

GridModification PortalModifier::TryModify(Ray entering) const {
    const auto found = _mouths.find(CellKey(entering.cell));
    if (found == _mouths.end()) return {};
    const Mouth& mouth = found->second;
    // A mouth lets an arrow in along one direction only; from any other it blocks, and the answer
    // carries no ray to go on with.
    if (entering.direction != mouth.entryDirection) return {GridModifierResult::Block, ArrowMechanic::Portal};
    return {GridModifierResult::Redirect, ArrowMechanic::Portal, mouth.exit};
}

RedirectZoneModifier::RedirectZoneModifier(std::span<const RedirectZoneData> zones) {
    for (const RedirectZoneData& zone : zones) _exits.try_emplace(CellKey(zone.Exit().cell), zone.Exit());
}

GridModification RedirectZoneModifier::TryModify(Ray entering) const {
    const auto found = _exits.find(CellKey(entering.cell));
    if (found == _exits.end()) return {};
    // The entering direction plays no part: from whichever side the arrow comes, it leaves along
    // the zone's own ray.
    return {GridModifierResult::Redirect, ArrowMechanic::RedirectZone, found->second};
}

StopPointModifier::StopPointModifier(std::span<const StopPointData> stopPoints) {
    for (const StopPointData& point : stopPoints) _cells.insert(CellKey(point.Cell()));
}

GridModification StopPointModifier::TryModify(Ray entering) const {
    if (!ContainsCell(entering.cell)) return {};
    return {GridModifierResult::Stop, ArrowMechanic::StopPoint};
}

bool StopPointModifier::ContainsCell(Vec2Int cell) const {
    return _cells.contains(CellKey(cell));
}

GridModification LockedZoneModifier::TryModify(Ray entering) const {
    if (_isUnlocked || !ContainsCell(entering.cell)) return {};
    return {GridModifierResult::Stop, ArrowMechanic::LockedZone};
}

}  // namespace veltrix::levels
