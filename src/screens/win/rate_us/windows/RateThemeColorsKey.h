#pragma once

#include <cstdint>
#include <string_view>

namespace veltrix::screens {

/// The colours of the rate-us windows, in assets/themes/light/rate_us.json.
enum class RateThemeColorsKey : int32_t {
    image_blackout,
    image_background,
    image_button_yes,
    image_button_yes_shadow,
    image_button_no,
    text_title,
    text_description,
    text_yes,
    text_no,
    image_button_no_pressed,
    RateFiltredBackground,
    RateFiltredContentBackground,
    RateFiltredTitle,
    RateFiltredDescription1,
    RateFiltredDescription2,
    RateFiltredButton1,
    RateFiltredButton2,
    RateFiltredButton1Text,
    RateFiltredButton2Text,
    RateFiltredClose,
    RateFeedbackBackground,
    RateFeedbackContentBackground,
    RateFeedbackTitle,
    RateFeedbackClose,
    RateFeedbackInputField,
    RateFeedbackInputFieldText,
    RateFeedbackInputFieldPlaceholder,
    RateFeedbackScrollbar,
    RateFeedbackScrollbarHandle,
    RateFeedbackEmpty,
    RateFeedbackInputFieldCaretColor,
};

/// The sprite keys of the rate-us setting: it has none.
enum class RateThemeSpritesKey {};

/// The rate-us windows' block in a theme's settings.
struct ThemeSettingsRateUs {
    static constexpr std::string_view kSettingName = "RateUs";
};

}  // namespace veltrix::screens
