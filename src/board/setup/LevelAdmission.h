#pragma once

#include <string_view>

#include "levels/model/LevelData.h"

namespace veltrix::board {

/// The level as the board may play it, with a report for whatever had to go: its mechanics under a theme that has
/// none, or everything when its sizes or indices are unsafe to use.
levels::LevelData AdmitLevel(const levels::LevelData& level);

/// Reports an arrow that could not be placed. Only the first of a run is sent.
void ReportBrokenArrow(std::string_view message);

}  // namespace veltrix::board
