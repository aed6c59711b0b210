#pragma once

#include <memory>

#include "engine/base/Color.h"

namespace veltrix::events_ui {
// Declared by the events' UI layer, which sits above this one: the data only carries it to the game.
class IFastThemesAccess;
}  // namespace veltrix::events_ui

namespace veltrix::events {

/// The colours in which an event dresses the win screen.
struct EventWinScreenData {
    Color gradientTop;
    Color gradientCenter;
    Color gradientBottom;
    Color overlayTop;
    Color overlayBottom;
    Color shadow;
    Color buttonFill;
    /// The event's theme look-up for whatever else the win screen dresses; may be null.
    std::shared_ptr<const events_ui::IFastThemesAccess> themesAccess;
};

}  // namespace veltrix::events
