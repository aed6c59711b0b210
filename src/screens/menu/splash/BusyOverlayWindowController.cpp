/*
 * Builds the waiting popup, a fill in the transparent background colour that carries a rounded
 * 96-unit panel with a 44-unit loader, and names its window with the busy screen's id; it wires up
 * no input handlers and holds no state.
 */
#include "screens/menu/splash/BusyOverlayWindowController.h"

#include "game_services/Constants.h"
#include "ui/kit/Kit.h"
#include "ui/kit/loading/LoadingPage.h"

namespace veltrix::screens {

ui::Element BusyOverlayWindowView::Template() {
    return ui::View<BusyOverlayWindowView>([](BusyOverlayWindowView&) {
        return ui::Box(ui::Fill(ui::Themed(themes::CommonThemeColor::BackgroundTransparent)),
                       ui::Panel({.color = ui::Themed(themes::CommonThemeColor::Background), .radius = 24},
                                 kit::Loader(44, ui::Themed(themes::CommonThemeColor::MainColor)))
                           .Size(96));
    });
}

std::string BusyOverlayWindowController::ScreenId() const {
    return game_services::constants::screen_id::kBusyScreen;
}

}  // namespace veltrix::screens
