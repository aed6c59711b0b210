#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/base/Namespace.h"

namespace veltrix::engine {

class Sprite;

/// Whether the icon font has an icon of this name, such as "settings" or "chevron_left".
bool HasIcon(std::string_view name);

/// Rich text that shows the icon: a square of the font size, centred on the capitals beside it.
std::string IconText(std::string_view name);

/// The icon as a white 24 by 24 SVG document, to make a sprite from; empty for an unknown name.
std::string IconSvg(std::string_view name);

/// That document as a sprite, shared by all who ask. An unknown name is reported as a problem and gives null.
std::shared_ptr<Sprite> IconSprite(std::string_view name);

}  // namespace veltrix::engine
