#pragma once

#include "engine/ui/Ui.h"
#include "screens/win/rate_us/windows/RateThemeColorsKey.h"

// What the three rate-us windows are made of. The kit's own would follow the game's language.
namespace veltrix::screens::rate_us {

inline constexpr float kButtonHeight = 52;
inline constexpr char kStarPicture[] = "rate_us/star";

ui::Element Dimmer(RateThemeColorsKey color);
ui::PanelOptions CardLook(RateThemeColorsKey color);
ui::Element Title(const std::string& key, RateThemeColorsKey color);
ui::Element Description(const std::string& key, RateThemeColorsKey color, FontWeight weight = FontWeight::Regular);
/// A pill with a `Button` and a `Label`.
ui::Element PillButton(const std::string& key, RateThemeColorsKey face, RateThemeColorsKey text);
ui::Element CloseCross(RateThemeColorsKey color);

}  // namespace veltrix::screens::rate_us
