#pragma once

namespace veltrix::tournaments {

/// The game theme's setting that holds the tournaments' own colours and sprites.
inline constexpr const char* kTournamentsThemeSettingName = "Tournaments";

/// Spelt as the sprite keys of that setting. The popups draw their cards as panels in `tn_popup_bg`'s colour, which
/// keeps the rounded corners sharp at every size; the art is there for a theme to name.
enum class TournamentsThemeSpritesKey {
    tn_popup_bg,
};

}  // namespace veltrix::tournaments
