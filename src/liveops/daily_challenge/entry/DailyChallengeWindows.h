#pragma once

#include <vector>

#include "ui/framework/windows/UiTemplate.h"

namespace veltrix::daily_challenge {

/// The module's windows, for the scene settings of the Menu and the Game scenes.
std::vector<ui::UiTemplate> DailyChallengeWindows();

}  // namespace veltrix::daily_challenge
