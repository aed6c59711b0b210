#pragma once

#include <optional>
#include <span>
#include <string>

#include "game_data/GameMode.h"
#include "levels/model/ArrowMechanic.h"
#include "levels/model/ArrowMoveEvents.h"
#include "levels/model/LevelData.h"

namespace veltrix::game_services {

/// The names and counts by which analytics knows a level.
class AnalyticsHelper {
public:
    static std::string GetMode(game_data::GameMode mode);
    /// Each name is one step above the difficulty's own.
    static const char* GetDifficultyString(levels::LevelDifficulty difficulty);

    static std::string GetMechanicName(levels::ArrowMechanic mechanic);
    static uint32_t MechanicBit(levels::ArrowMechanic mechanic) { return 1u << static_cast<int>(mechanic); }
    /// The names, joined by commas; these three give nothing for no mechanics.
    static std::optional<std::string> FormatMechanics(uint32_t mask);
    static std::optional<std::string> GetMechanicsParam(const levels::LevelData& level);
    static std::optional<std::string> GetArrowMechanicsParam(const levels::LevelData& level,
                                                             const levels::ArrowMistakeReport& report);

    static const char* GetArrowType(const levels::LevelData& level, int arrowIndex);
    static bool IsKeyArrow(const levels::LevelData& level, int arrowIndex);
    static bool IsUnderLockedZone(const levels::LevelData& level, int arrowIndex);

    /// A group of bound arrows counts as one.
    static int CountArrows(std::span<const levels::ArrowData> arrows);
    static int CountSolvedArrows(std::span<const levels::ArrowData> arrows);
};

}  // namespace veltrix::game_services
