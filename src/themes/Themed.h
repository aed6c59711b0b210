#pragma once

#include "engine/ui/builder/Element.h"
#include "engine/ui/builder/Styles.h"
#include "themes/Palette.h"
#include "themes/ThemeManager.h"

namespace veltrix::ui {

/// A colour that follows the theme, for any builder: `ui::Fill(ui::Themed(CommonThemeColor::Background))`.
Ink Themed(themes::ThemeKey key);

/// A picture whose sprite follows the theme.
Element ThemedPicture(themes::ThemeKey key, Ink tint = {});

}  // namespace veltrix::ui
