/*
 * Turns modes, difficulties, mechanics and arrows into the names and counts that analytics
 * receives, working from its arguments and keeping no state. Mechanics are gathered in a mask with
 * one bit for each, which FormatMechanics writes out in the order of kMechanicNames, so the same
 * set gives the same text. Questions about a single arrow take its index in the level, and an
 * index outside the level is answered as an arrow without properties.
 */
#include "game_services/analytics/AnalyticsHelper.h"

#include <algorithm>
#include <set>

#include "engine/base/Enum.h"
#include "engine/base/Strings.h"
#include "levels/model/LevelDataExtension.h"

namespace veltrix::game_services {

using game_data::GameMode;
using levels::ArrowData;
using levels::ArrowMechanic;
using levels::LevelData;

namespace {

/// In the order in which lists name them.
constexpr std::pair<ArrowMechanic, const char*> kMechanicNames[] = {
    {ArrowMechanic::TwoSidedArrow, "double_arrow"}, {ArrowMechanic::Portal, "portal"},
    {ArrowMechanic::StopPoint, "stop_point"},       {ArrowMechanic::RedirectZone, "turn"},
    {ArrowMechanic::LockedZone, "keys_locks"},      {ArrowMechanic::BindedArrows, "magnetic_arrows"},
};

// Null for an index outside the level, such as -1; callers check for it before they read the
// arrow.
const ArrowData* FindArrow(const LevelData& level, int index) {
    return index >= 0 && index < std::ssize(level.arrows) ? &level.arrows[index] : nullptr;
}

// Tells whether a piece between two cells meets the zone. A slanted piece is tested at its two
// ends only. For a straight one the zone's corner is clamped to the piece: with the corner at (3,
// 2), a piece from (1, 4) to (6, 4) is tested at (3, 4) alone.
bool Touches(const levels::LockedZoneData& zone, Vec2Int from, Vec2Int to) {
    if (from.x != to.x && from.y != to.y) return zone.ContainsCell(from) || zone.ContainsCell(to);
    // A straight piece meets the zone if its cell nearest to the zone's corner does.
    return zone.ContainsCell(glm::clamp(Vec2Int(zone.topLeftX, zone.topLeftY), glm::min(from, to), glm::max(from, to)));
}

// Linked arrows count once for their group, at the first one that gets as far as the set. Two
// solved arrows of one group and an unsolved single one make 2 units, or 1 with onlySolved.
int CountUnits(std::span<const ArrowData> arrows, bool onlySolved) {
    std::set<uint8_t> linkGroups;
    return std::ranges::count_if(arrows, [&](const ArrowData& arrow) {
        // Comes before the insert: an unsolved arrow must not enter its group, or a solved one
        // after it would go uncounted.
        if (onlySolved && arrow.state != levels::ArrowState::Solved) return false;
        return !arrow.HasLink() || linkGroups.insert(arrow.linkGroup).second;
    });
}

}  // namespace

std::string AnalyticsHelper::GetMode(GameMode mode) {
    switch (mode) {
        case GameMode::Default:
        case GameMode::Tutorial: return "main";
        case GameMode::DailyChallenge: return "daily";
        case GameMode::CorePreparation:
        case GameMode::CorePostcards:
        case GameMode::CoreMapsSimple: return "liveops";
    }
    // A mode without a case above is reported under its enum name, not hidden in one of the known
    // groups.
    return "unknown_" + EnumName(mode);
}

const char* AnalyticsHelper::GetDifficultyString(levels::LevelDifficulty difficulty) {
    switch (difficulty) {
        case levels::LevelDifficulty::Medium: return "hard";
        case levels::LevelDifficulty::Hard: return "expert";
        case levels::LevelDifficulty::Expert: return "master";
        // Takes in Basic and whatever value has no case.
        default: return "normal";
    }
}

std::string AnalyticsHelper::GetMechanicName(ArrowMechanic mechanic) {
    for (const auto& [known, name] : kMechanicNames) {
        if (known == mechanic) return name;
    }
    return "unknown_" + EnumName(mechanic);
}

std::optional<std::string> AnalyticsHelper::FormatMechanics(uint32_t mask) {
    if (mask == 0) return std::nullopt;
    std::vector<std::string> names;
    // The table decides the order, not the bits: Portal with LockedZone gives "portal,keys_locks".
    for (const auto& [mechanic, name] : kMechanicNames) {
        if (mask & MechanicBit(mechanic)) names.push_back(name);
    }
    return Join(names, ",");
}

std::optional<std::string> AnalyticsHelper::GetMechanicsParam(const LevelData& level) {
    uint32_t mask = 0;
    // Passing through the mask drops repeats and the order in which GetMechanics lists them.
    for (const ArrowMechanic mechanic : levels::GetMechanics(level)) mask |= MechanicBit(mechanic);
    return FormatMechanics(mask);
}

// Names the mechanics that had a part in one mistake: from the arrow itself, from what the report
// says it met, and for LockedZone from either. With an unknown arrow index, the report's flags
// still count.
std::optional<std::string> AnalyticsHelper::GetArrowMechanicsParam(const LevelData& level,
                                                                   const levels::ArrowMistakeReport& report) {
    const int index = report.arrowIndex;
    const ArrowData* const arrow = FindArrow(level, index);
    uint32_t mask = 0;
    if (arrow && arrow->IsTwoSided()) mask |= MechanicBit(ArrowMechanic::TwoSidedArrow);
    if (arrow && arrow->HasLink()) mask |= MechanicBit(ArrowMechanic::BindedArrows);
    if (report.passedPortal) mask |= MechanicBit(ArrowMechanic::Portal);
    if (report.hitStopPoint) mask |= MechanicBit(ArrowMechanic::StopPoint);
    if (report.passedTurn) mask |= MechanicBit(ArrowMechanic::RedirectZone);
    if (report.hitLockedZone || IsKeyArrow(level, index) || IsUnderLockedZone(level, index)) {
        mask |= MechanicBit(ArrowMechanic::LockedZone);
    }
    return FormatMechanics(mask);
}

// The first match wins, so the order is a ranking: a linked key arrow under a locked zone is
// "locked_arrow". GetArrowMechanicsParam would name both mechanics for it.
const char* AnalyticsHelper::GetArrowType(const LevelData& level, int arrowIndex) {
    const ArrowData* const arrow = FindArrow(level, arrowIndex);
    if (!arrow) return "default";
    if (IsUnderLockedZone(level, arrowIndex)) return "locked_arrow";
    if (IsKeyArrow(level, arrowIndex)) return "keys_arrow";
    if (arrow->HasLink()) return "magnetic_arrows";
    return arrow->IsTwoSided() ? "double_arrow" : "default";
}

bool AnalyticsHelper::IsKeyArrow(const LevelData& level, int arrowIndex) {
    return std::ranges::any_of(level.lockedZones, [arrowIndex](const levels::LockedZoneData& zone) {
        return std::ranges::count(zone.keyArrowIndices, arrowIndex) > 0;
    });
}

bool AnalyticsHelper::IsUnderLockedZone(const LevelData& level, int arrowIndex) {
    const ArrowData* const arrow = FindArrow(level, arrowIndex);
    if (!arrow) return false;
    const std::vector<int32_t>& positions = arrow->positions;
    // Positions are a flat list of x and y, and a step of 2 makes the end of one piece the start
    // of the next. Six numbers are three points and give two pieces; fewer than four give none.
    for (size_t i = 0; i + 3 < positions.size(); i += 2) {
        // Stored coordinates are one higher than the zone's cells: a stored (4, 3) is cell (3, 2).
        const Vec2Int from(positions[i] - 1, positions[i + 1] - 1);
        const Vec2Int to(positions[i + 2] - 1, positions[i + 3] - 1);
        for (const levels::LockedZoneData& zone : level.lockedZones) {
            if (Touches(zone, from, to)) return true;
        }
    }
    return false;
}

int AnalyticsHelper::CountArrows(std::span<const ArrowData> arrows) {
    return CountUnits(arrows, false);
}

int AnalyticsHelper::CountSolvedArrows(std::span<const ArrowData> arrows) {
    return CountUnits(arrows, true);
}

}  // namespace veltrix::game_services
