#pragma once

#include <cstdint>

namespace veltrix::kit {

/// The colours of the game screen's emoji card. The names are the theme's keys.
enum class EmojiThemeColorKey : int32_t {
    emoji_arrow_background,
    emoji_arrow_shadow,
    emoji_arrow_background_gradient_top,
    emoji_arrow_background_gradient_bottom,
    emoji_arrow_drop_shadow,
    emoji_arrow_inner_shadow,
    emoji_arrow_text,
};

}  // namespace veltrix::kit
