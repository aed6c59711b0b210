#pragma once

#include "themes/ThemeKey.h"
#include "ui/kit/builders/Words.h"
#include "ui/kit/buttons/QuilAnimatedButton.h"
#include "ui/kit/buttons/QuilButton.h"

// Each of these has a `QuilAnimatedButton`, which is a `Button`, and an `ExtendedQuilButton`, which is a `QuilButton`:
// `.Into` takes a `Ref` of any of the four.
namespace veltrix::kit {

/// One of the kit's styles, with any of its normal colours replaced.
struct ButtonLook {
    ButtonStyle style = ButtonStyle::Filled;
    std::optional<themes::CommonThemeColor> themedBackground;
    std::optional<themes::CommonThemeColor> themedText;
    std::optional<Color> background;
    std::optional<Color> text;
};

/// Blue: the one main action of a screen.
inline constexpr ButtonLook Primary{ButtonStyle::Filled};
/// Pale with blue text.
inline constexpr ButtonLook Secondary{ButtonStyle::Tonal};
/// White with blue text, for coloured backgrounds.
inline constexpr ButtonLook White{ButtonStyle::Elevated};
/// For what is free or costs a video.
inline constexpr ButtonLook Green{ButtonStyle::Filled, themes::CommonThemeColor::QuilGreen};
/// For what cannot be undone.
inline constexpr ButtonLook Danger{ButtonStyle::Filled, themes::CommonThemeColor::QuilRed};
/// Text only: blue, white or grey.
inline constexpr ButtonLook Plain{ButtonStyle::Text};
inline constexpr ButtonLook PlainWhite{.style = ButtonStyle::Text, .themedText = themes::CommonThemeColor::CalloutText};
inline constexpr ButtonLook PlainGrey{.style = ButtonStyle::Text, .themedText = themes::CommonThemeColor::Label3};

/// White, with the text in the colour of what it stands on.
constexpr ButtonLook WhiteOn(Color color) {
    return {.style = ButtonStyle::Elevated, .text = color};
}

constexpr ButtonLook Colored(Color background, Color text = Color::White()) {
    return {.background = background, .text = text};
}

/// 36, 52 and 64 high.
inline constexpr ButtonLayoutType Small = ButtonLayoutType::Small;
inline constexpr ButtonLayoutType Medium = ButtonLayoutType::Medium;
inline constexpr ButtonLayoutType Large = ButtonLayoutType::Large;

struct ButtonOptions {
    /// Medium, or large with a subtitle.
    std::optional<ButtonLayoutType> size;
    /// A second line; `ui::Shaped("")` makes one to be filled later.
    Words subtitle;
    /// Before the text: an icon of the icon font in the text's colour, or a picture as it is.
    std::string icon;
    std::string picture;
    /// After the text: a price, and a picture such as "coin".
    Words price;
    std::string pictureAfter;
};

/// A pill. It spans a column and hugs its text in a row; `.Height` overrides its size's.
ui::Element Button(const Words& text, const ButtonLook& look = Primary, const ButtonOptions& options = {});

/// A circle with an icon of the icon font; with a plain look, the bare icon.
ui::Element IconButton(const std::string& icon, const ButtonLook& look = Plain, float size = 44);
/// A cross, named "Close".
ui::Element CloseButton(const ButtonLook& look = PlainGrey);
/// A chevron, named "Back", that points the other way in a mirrored window.
ui::Element BackButton(const ButtonLook& look = Plain);

/// Any of the above around a subclass of `QuilAnimatedButton`: `kit::As<MyButton>(kit::Button("common_ok"))`.
template <class T, class... Args>
ui::Element As(const ui::Element& button, Args... args) {
    return ui::Element("").With<T>(args...).Become([button](Node&) { return button; });
}

}  // namespace veltrix::kit
