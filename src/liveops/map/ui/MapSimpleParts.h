#pragma once

#include "liveops/map/MapSimpleSubControllers.h"

namespace veltrix::map {

class MapSimpleController;
class SubControllerUi;

/// The module's halves beyond its logic: banner, screens and popups, texts, sounds, levels and packages, with the
/// deep link, the reminders and the win screen's promo card that the type offers the framework.
struct MapSimpleParts {
    /// Bound to the controller with `Attach` before the framework starts it; registers the templates' builders.
    static MapSimpleSubControllers Make(MapSimpleController& controller);
    static SubControllerUi* Ui(const MapSimpleController& controller);
    static void RegisterBuilders();
};

}  // namespace veltrix::map
