#pragma once

#include <cstdint>

namespace veltrix::awards {

/// Flags: the tabs that the awards collection offers.
enum class ActiveOptions : int32_t { None = 0, Challenges = 1, Events = 2 };

constexpr ActiveOptions operator|(ActiveOptions a, ActiveOptions b) {
    return ActiveOptions{static_cast<int32_t>(a) | static_cast<int32_t>(b)};
}

}  // namespace veltrix::awards
