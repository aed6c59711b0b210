#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/base/Callback.h"
#include "engine/base/DateTime.h"
#include "engine/base/Math.h"
#include "ui/framework/windows/UiTemplate.h"

namespace veltrix::ui {
class IWindowsManager;
}

namespace veltrix::daily_challenge {

/// The module's windows, for the scene settings of the Menu and the Game scenes.
std::vector<ui::UiTemplate> DailyChallengeWindows();

/// The cup window over the calendar, for a month whose cup the page shows between the two corners.
void OpenCupWindow(ui::IWindowsManager& windows, DateTime month, std::array<Vec2, 2> cupCorners, Action onHideCup,
                   Action onClose);

/// The tutorial over the calendar, from its first slide. The game has one set of slides, whatever the settings name.
void OpenTutorial(ui::IWindowsManager& windows, const std::string& tutorialPages);

}  // namespace veltrix::daily_challenge
