#pragma once

#include "engine/ui/Ui.h"

namespace veltrix::screens {

inline constexpr float kStatsChipHeight = 30;

/// The pale pill behind a figure of the stats bar.
ui::PanelOptions StatsChipLook();
ui::TextOptions StatsTextStyle(float size = 16);

}  // namespace veltrix::screens
