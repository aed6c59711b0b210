#pragma once

#include "ui/kit/badges/QuilBadge.h"
#include "ui/kit/buttons/QuilBoosterButton.h"
#include "ui/kit/buttons/QuilToggleButton.h"
#include "ui/kit/switches/QuilSwitch.h"

namespace veltrix::kit {

using BadgeSize = QuilBadgeStyle::StyleName;

/// A `QuilBadge`, hidden until its `Show` or `ShowContent`.
ui::Element Badge(BadgeSize size = BadgeSize::Medium);
/// One that shows this text from the start.
ui::Element Badge(std::string text, BadgeSize size = BadgeSize::Medium);

/// A `QuilSwitchThemed`. Unless it flips itself, answer its `Click` with `SetValue`.
ui::Element Switch(bool isOn = false, bool flipsItself = true);

/// A `QuilBoosterButton` with an icon of the icon font, to be given its data.
ui::Element BoosterButton(const std::string& icon, const Words& caption = {});
/// A `QuilToggleButton`.
ui::Element ToggleButton(const std::string& icon, const Words& caption = {});

}  // namespace veltrix::kit
