#pragma once

#include <optional>
#include <string_view>

#include "engine/base/Color.h"

namespace veltrix::levels {

/// The palette of named arrow colours. An arrow's `colorIndex` is 1 + an index into it.
class ArrowColorsProvider {
public:
    struct Entry {
        /// In lower case.
        std::string_view name;
        Color color;
    };

    static constexpr int kCount = 19;

    /// Names match in any case.
    static std::optional<int> TryGetIndex(std::string_view name);
    static std::optional<Color> TryGetColor(std::string_view name);
    static std::optional<Entry> TryGetByIndex(int index);
    /// Transparent black for a text that is no colour.
    static Color Parse(std::string_view hex);
};

}  // namespace veltrix::levels
