#pragma once

#include <vector>

#include "engine/ui/builder/Styles.h"
#include "localization/Localize.h"
#include "localization/fonts/ProjectFontStyle.h"

// Labels that follow the language. These choose the font, join Arabic letters and set the direction, so give them
// unshaped text, and go on setting such a label's text through them.
namespace veltrix::localization {

/// A null label is ignored.
void ShowLocalizedList(Label* label, StringKey key, std::vector<FormatArg> arguments);

/// `ShowLocalized(_title, "game_screen_level_nr", level)`.
template <class... Args>
void ShowLocalized(Label* label, StringKey key, const Args&... args) {
    ShowLocalizedList(label, std::move(key), {FormatArg(args)...});
}

/// For a text that the caller has put together or looked up itself. A null label is ignored.
void ShowText(Label* label, std::string text);

}  // namespace veltrix::localization

namespace veltrix::ui {

using localization::ProjectFontStyle;

Wording LocalizedList(localization::StringKey key, std::vector<FormatArg> arguments);

/// For any builder: `ui::Text(ui::Localized("win_reward", coins), {.size = 20})`.
template <class... Args>
Wording Localized(localization::StringKey key, const Args&... args) {
    return LocalizedList(std::move(key), {FormatArg(args)...});
}

/// `ShowText` for builders.
Wording Shaped(std::string text);

/// The size and weight of a text style: `ui::Text(wording, ui::Styled(ProjectFontStyle::Title2Bold, ink))`.
TextOptions Styled(ProjectFontStyle style, Ink color = kDefaultTextColor, TextAlignment align = TextAlignment::Center);

}  // namespace veltrix::ui
