/*
 * Assembles the kit's default settings in code: button sizes, button styles, badge styles and
 * emojis. Three small helpers turn a row of values into a shared object and fill in what the rows
 * have in common. The enum value that starts a row is the one the settings' look-ups later search
 * by, so a kind without a row here is found as null.
 */
#include "ui/kit/emoji/EmojiSettings.h"
#include "ui/kit/settings/KitSettings.h"
#include "ui/kit/settings/ThemeKeys.h"

namespace veltrix::kit {
namespace {

using enum UiElementsThemeColorKey;
using localization::ProjectFontStyle;
using StyleName = QuilBadgeStyle::StyleName;

// Two of the three heights are easy to swap: first the button's own, then its text's, which is the
// smaller in all the rows below, as in 52 and 46 for Medium.
QuilButtonLayoutPtr SizeOf(ButtonLayoutType type, int height, int textHeight, int padding, ProjectFontStyle font) {
    return std::make_shared<QuilButtonLayout>(QuilButtonLayout{
        .layout = type, .height = height, .textHeight = textHeight, .textPadding = padding, .fontStyle = font});
}

// Pressed and normal share the same colours, so a press shows no change of colour through the
// style. When disabled, only the face varies by style; text and shadow use common keys.
QuilButtonStylePtr StyleOf(ButtonStyle name, const QuilButtonStyle::ButtonColorsData& normal, ColorKey disabledFace) {
    const auto style = std::make_shared<QuilButtonStyle>();
    style->style = name;
    style->normalColors = normal;
    style->pressedColors = normal;
    style->disabledColors = {disabledFace, button_disabled_text, button_disabled_shadow};
    return style;
}

// `side` is both the minimum width and the minimum height, so the smallest badge is a square, 18
// by 18 for Small. Colours are the same for every size.
QuilBadgeStylePtr BadgeOf(StyleName name, float side, float padding, ProjectFontStyle font) {
    return std::make_shared<QuilBadgeStyle>(QuilBadgeStyle{.name = name,
                                                           .minWidth = side,
                                                           .minHeight = side,
                                                           .horizontalPadding = padding,
                                                           .fontStyle = font,
                                                           .backgroundColorThemeKey = badge_background,
                                                           .textColorThemeKey = badge_text});
}

}  // namespace

KitSettingsPtr BuiltInKitSettings() {
    // Each call makes a new object, writable only in here: the caller receives it as a pointer to
    // const.
    const auto settings = std::make_shared<UiElementsControllerScriptableSettings>();
    settings->buttonLayouts = {
        SizeOf(ButtonLayoutType::Small, 36, 32, 12, ProjectFontStyle::SubheadlineBold),
        SizeOf(ButtonLayoutType::Medium, 52, 46, 20, ProjectFontStyle::BodyBold),
        SizeOf(ButtonLayoutType::Large, 64, 58, 24, ProjectFontStyle::Title3Bold),
    };
    // Tonal and Text name no shadow key, which leaves that member at its default. Text also has
    // its own disabled face.
    settings->buttonStyles = {
        StyleOf(ButtonStyle::Filled, {button_background, button_text, button_filled_shadow},
                button_disabled_background),
        StyleOf(ButtonStyle::Elevated, {button_elevated_background, button_elevated_text, button_elevated_shadow},
                button_disabled_background),
        StyleOf(ButtonStyle::Tonal, {button_tonal_background, button_tonal_text}, button_disabled_background),
        StyleOf(ButtonStyle::Text, {button_text_background, button_text_text}, button_text_disabled_background),
    };
    settings->badges.badgeStyles = {
        BadgeOf(StyleName::Tiny, 10, 0, ProjectFontStyle::Caption2Bold),
        BadgeOf(StyleName::Small, 18, 5, ProjectFontStyle::Caption2Bold),
        BadgeOf(StyleName::Medium, 22, 6, ProjectFontStyle::FootnoteBold),
        BadgeOf(StyleName::Large, 28, 10, ProjectFontStyle::SubheadlineBold),
    };
    settings->emojis =
        std::make_shared<UiElementsEmojisScriptableSettings>(UiElementsEmojisScriptableSettings::BuiltIn());
    return settings;
}

}  // namespace veltrix::kit
