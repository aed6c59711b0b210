/*
 * Builds the colour set of a toast from two families of theme keys, the kit's for the common parts
 * and the module's for the offline icon.
 */
#pragma once

#include "liveops/daily_challenge/calendar/DailyThemeColorKey.h"
#include "themes/ThemeManager.h"
#include "ui/kit/settings/ThemeKeys.h"
#include "ui/kit/toast/ToastController.h"

namespace veltrix::daily_challenge {

/// The kit's toast with the module's own offline icon colours.
inline kit::ToastColors DailyChallengeToastColors() {
    using Key = kit::UiElementsThemeColorKey;
    // Colours are read from the theme at the call and returned as values, so a toast must ask
    // again to follow a change of theme.
    return {.background = themes::ColorOf(Key::toast_background),
            .backgroundIcon = themes::ColorOf(DailyThemeColorKey::dc_toast_offline_icon_background),
            .iconOffline = themes::ColorOf(DailyThemeColorKey::dc_toast_offline_icon),
            .title = themes::ColorOf(Key::toast_title_text),
            .description = themes::ColorOf(Key::toast_description_text),
            .closeButtonBackground = themes::ColorOf(Key::toast_cross_icon_background),
            .closeButtonCrossIcon = themes::ColorOf(Key::toast_cross_icon)};
}

}  // namespace veltrix::daily_challenge
