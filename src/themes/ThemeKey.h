#pragma once

#include <string>

#include "engine/base/Enum.h"

namespace veltrix::themes {

/// The key of a themed value: a text, or an enumerator, which stands for its name.
struct ThemeKey {
    ThemeKey() = default;
    ThemeKey(const char* key) : text(key) {}
    ThemeKey(std::string_view key) : text(key) {}
    ThemeKey(std::string key) : text(std::move(key)) {}
    template <class E>
        requires std::is_enum_v<E>
    ThemeKey(E key) : text(EnumName(key)) {}

    /// Such a key asks for nothing, so nothing is missing when it finds nothing.
    bool IsNone() const { return text.empty() || text == "None"; }
    bool operator==(const ThemeKey&) const = default;

    std::string text;
};

// clang-format off
enum class CommonThemeColor {
    None = 0,
    MainColor = 10, Separator,
    Background = 30, Background2,
    Label = 50, Label2, Label3, Label4, CalloutText,
    QuilBlue = 70, QuilGray, QuilOrange, QuilGreen, QuilRed, QuilPink, QuilIndigo, QuilYellow,
    QuilGray1 = 90, QuilGray2, QuilGray3, QuilGray4, QuilGray5,
    BackgroundTransparent = 110,
};
// clang-format on

enum class CommonThemeSprite { None = 0, Background = 30, Background2 };

}  // namespace veltrix::themes

template <>
struct veltrix::engine::EnumRange<veltrix::themes::CommonThemeColor> {
    static constexpr int min = 0;
    static constexpr int max = 110;
};
