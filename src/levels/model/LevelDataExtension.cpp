/*
 * Tells which mechanics a level uses and gives copies with them taken out. A mechanic counts as
 * used when its list is not empty or when some arrow carries its mark. HasMechanic maps enum
 * values to these tests, and GetMechanics builds on it, so a new mechanic needs a case there and
 * in WithoutMechanic.
 */
#include "levels/model/LevelDataExtension.h"

#include <algorithm>

#include "engine/base/Enum.h"

namespace veltrix::levels {

bool HasPortals(const LevelData& level) {
    return !level.portals.empty();
}

bool HasStopPoints(const LevelData& level) {
    return !level.stopPoints.empty();
}

bool HasRedirectZones(const LevelData& level) {
    return !level.redirectZones.empty();
}

bool HasLockedZones(const LevelData& level) {
    return !level.lockedZones.empty();
}

bool HasTwoSidedArrows(const LevelData& level) {
    return std::ranges::any_of(level.arrows, &ArrowData::IsTwoSided);
}

bool HasBindedArrows(const LevelData& level) {
    return std::ranges::any_of(level.arrows, &ArrowData::HasLink);
}

bool HasMechanic(const LevelData& level, ArrowMechanic mechanic) {
    switch (mechanic) {
        case ArrowMechanic::Portal: return HasPortals(level);
        case ArrowMechanic::StopPoint: return HasStopPoints(level);
        case ArrowMechanic::RedirectZone: return HasRedirectZones(level);
        case ArrowMechanic::LockedZone: return HasLockedZones(level);
        case ArrowMechanic::TwoSidedArrow: return HasTwoSidedArrows(level);
        case ArrowMechanic::BindedArrows: return HasBindedArrows(level);
    }
    // Reached only by a value outside the enum, which counts as absent.
    return false;
}

bool HasAnyMechanic(const LevelData& level) {
    return !GetMechanics(level).empty();
}

std::vector<ArrowMechanic> GetMechanics(const LevelData& level) {
    auto mechanics = EnumValues<ArrowMechanic>();
    // Starting from all the enum's values and dropping the absent ones keeps their order.
    std::erase_if(mechanics, [&](ArrowMechanic mechanic) { return !HasMechanic(level, mechanic); });
    return mechanics;
}

LevelData WithoutMechanic(LevelData level, ArrowMechanic mechanic) {
    switch (mechanic) {
        case ArrowMechanic::Portal: level.portals.clear(); break;
        case ArrowMechanic::StopPoint: level.stopPoints.clear(); break;
        case ArrowMechanic::RedirectZone: level.redirectZones.clear(); break;
        case ArrowMechanic::LockedZone: level.lockedZones.clear(); break;
        case ArrowMechanic::TwoSidedArrow:
            // Only the mark is cleared. The arrows stay, so indices held elsewhere, such as a
            // zone's key arrows, still fit.
            for (ArrowData& arrow : level.arrows) arrow.twoSided = 0;
            break;
        case ArrowMechanic::BindedArrows:
            for (ArrowData& arrow : level.arrows) arrow.linkGroup = 0;
            break;
    }
    return level;
}

LevelData WithoutMechanics(LevelData level) {
    // The list is taken once, before the first change, so reassigning the level inside the loop
    // does not disturb it.
    for (const ArrowMechanic mechanic : GetMechanics(level)) level = WithoutMechanic(std::move(level), mechanic);
    return level;
}

}  // namespace veltrix::levels
