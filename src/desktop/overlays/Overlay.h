#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/Callback.h"

namespace veltrix::desktop {

struct OverlayButton {
    /// The button's node name, and its name for `OverlayHost::Press`.
    std::string name;
    std::string label;
    Action action;
    bool isPrimary = false;
    /// Whether the overlay closes after the action.
    bool closes = true;
};

/// One entry of an overlay's scrolling list.
struct OverlayRow {
    std::string title;
    std::string text;
    /// A name in the icon font, shown in a tile before the texts.
    std::string icon;
    /// From 0 to 1, shown as a bar under the texts; none shows no bar.
    std::optional<float> progress;
    /// A goal reached: the tile turns gold and the text green.
    bool isDone = false;
};

/// A desktop module's screen, as data. Whatever is left empty takes no room.
struct Overlay {
    std::string id;
    /// An ad covers the whole game and wears this badge; with none, the overlay is a card over the dimmed game.
    std::string adLabel;
    /// A name in the icon font.
    std::string icon;
    std::string title;
    std::string text;
    std::vector<OverlayRow> rows;
    /// Shows a text field with this hint; `OverlayHost::EnteredText` reads it.
    std::string inputHint;
    /// Shows five stars; tapping one calls this with 1 to 5 and closes the overlay.
    Callback<int> onStars;
    std::vector<OverlayButton> buttons;
    /// Runs once, however the overlay was closed, before the game gets its focus back.
    Action onClosed;
};

}  // namespace veltrix::desktop
