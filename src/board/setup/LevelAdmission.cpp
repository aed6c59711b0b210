/*
 * Decides which form of a level reaches the board, and reports what had to be dropped. Bounds are
 * checked first, since the mechanics are looked at only on a level whose data holds together.
 */
#include "board/setup/LevelAdmission.h"

#include <utility>

#include <fmt/format.h>

#include "core/container/ProjectContext.h"
#include "engine/base/Enum.h"
#include "engine/scene/Engine.h"
#include "game_data/theme/GameScreenThemeProvider.h"
#include "game_services/modes/GameModeController.h"
#include "levels/model/LevelDataExtension.h"
#include "levels/validation/LevelBounds.h"
#include "platform/analytics/ErrorAnalytics.h"

namespace veltrix::board {
namespace {

using core::ProjectContext;
using levels::LevelData;
using platform::ErrorAnalytics;
using platform::HandledExceptionReason;

constexpr Vec2Int kEmptyFieldSize{10, 13};

struct BrokenArrowReports {
    bool dataExceptionSent = false;
};

void ReportInvalidLevel(std::string_view message) {
    // The controller and its game data may both be missing, so each is checked before the id is
    // read.
    const auto* gameMode = ProjectContext::GetInstance<game_services::GameModeController>();
    const std::string levelId = gameMode && gameMode->GameData() ? gameMode->GameData()->LevelId() : "";
    ErrorAnalytics::SendHandledException("GameBoard", HandledExceptionReason::invalid_value, levelId, message);
}

}  // namespace

LevelData AdmitLevel(const LevelData& level) {
    if (const auto error = levels::FindBoundsError(level)) {
        ReportInvalidLevel(*error);
        // Only the id and a 10 by 13 field remain; the arrows and mechanics are left out.
        return {.id = level.id, .fieldWidth = kEmptyFieldSize.x, .fieldHeight = kEmptyFieldSize.y};
    }

    const auto* theme = ProjectContext::GetInstance<game_data::GameScreenThemeProvider>();
    // Without a theme provider, a level with mechanics is treated as under a theme that is not
    // white, and loses them.
    if ((theme && theme->IsWhite()) || !levels::HasAnyMechanic(level)) return level;
    const std::string themeName = theme ? EnumName(theme->GameScreenTheme()) : "";
    ErrorAnalytics::SendHandledException(
        "config", HandledExceptionReason::invalid_value, "GameBoard",
        fmt::format("level {} carries mechanics, theme {} suppresses them", level.id, themeName));
    return levels::WithoutMechanics(level);
}

void ReportBrokenArrow(std::string_view message) {
    // The exchange sets the flag and returns its old value, so later calls send nothing.
    if (!std::exchange(Engine::State<BrokenArrowReports>().dataExceptionSent, true)) ReportInvalidLevel(message);
}

}  // namespace veltrix::board
