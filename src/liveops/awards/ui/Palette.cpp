/*
 * Keeps one set of theme colours for code that paints without themed components. Palette's static
 * methods all forward to a single state object held by the engine; Configure must run first, after
 * which each theme change refills the colours.
 */
#include "liveops/awards/ui/Palette.h"

#include "engine/scene/Engine.h"
#include "themes/ThemeManager.h"

namespace veltrix::awards {

namespace {

using themes::ColorOf;

class PaletteState : public Object {
public:
    void Configure() {
        // The flag is set before anything else, so a second call cannot subscribe again and make
        // each theme change read twice.
        if (std::exchange(_isConfigured, true)) return;
        themes::ThemeManager::OnThemeChanged().Subscribe(this, &PaletteState::Read);
        Read();
    }

    bool IsConfigured() const { return _isConfigured; }
    const Palette& Colors() const { return _colors; }

private:
    void Read() {
        // Replaces the whole palette at once. A colour added to Palette also needs a line here, or
        // it keeps its default value.
        _colors = {.MainColor = ColorOf(PaletteKeys::MainColor),
                   .Label = ColorOf(PaletteKeys::Label),
                   .Label2 = ColorOf(PaletteKeys::Label2),
                   .awards_toast_bg = ColorOf(PaletteKeys::awards_toast_bg),
                   .awards_toast_icon_bg = ColorOf(PaletteKeys::awards_toast_icon_bg),
                   .awards_toast_icon = ColorOf(PaletteKeys::awards_toast_icon),
                   .awards_toast_title = ColorOf(PaletteKeys::awards_toast_title),
                   .awards_toast_description = ColorOf(PaletteKeys::awards_toast_description),
                   .awards_toast_btn_bg = ColorOf(PaletteKeys::awards_toast_btn_bg),
                   .awards_toast_btn_icon = ColorOf(PaletteKeys::awards_toast_btn_icon),
                   .awards_dc_locked_cup = ColorOf(PaletteKeys::awards_dc_locked_cup),
                   .awards_dc_progress_background = ColorOf(PaletteKeys::awards_dc_progress_background),
                   .awards_dc_progress_bar = ColorOf(PaletteKeys::awards_dc_progress_bar),
                   .awards_dc_complete_mark = ColorOf(PaletteKeys::awards_dc_complete_mark),
                   .awards_dc_background_row_top = ColorOf(PaletteKeys::awards_dc_background_row_top),
                   .awards_dc_background_row_down = ColorOf(PaletteKeys::awards_dc_background_row_down)};
    }

    bool _isConfigured = false;
    Palette _colors;
};

PaletteState& State() {
    return Engine::State<PaletteState>();
}

}  // namespace

void Palette::Configure() {
    State().Configure();
}

bool Palette::IsConfigured() {
    return State().IsConfigured();
}

// Before Configure the colours are default ones. The reference leads to the stored palette, so it
// shows later themes, whereas a colour copied out of it stays as it was.
const Palette& Palette::Colors() {
    return State().Colors();
}

}  // namespace veltrix::awards
