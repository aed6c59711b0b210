#pragma once

#include <string>
#include <string_view>

#include "engine/base/Namespace.h"

namespace veltrix::engine {

/// Whether the icon font has an icon of this name, such as "settings" or "chevron_left".
bool HasIcon(std::string_view name);

/// Rich text that shows the icon: a square of the font size, centred on the capitals beside it.
std::string IconText(std::string_view name);

/// The icon as a white 24 by 24 SVG document, to make a sprite from; empty for an unknown name.
std::string IconSvg(std::string_view name);

}  // namespace veltrix::engine
