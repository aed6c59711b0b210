/*
 * Assembles the map type's UI side and ties it to the controller. Make builds the banner, levels,
 * packages and UI as owned parts and returns them, while the features are added to the controller
 * itself. Work that needs the events framework is put into the initialize callback, which Make
 * stores but does not run.
 */
#include "liveops/map/ui/MapSimpleParts.h"

#include "liveops/events/EventsController.h"
#include "liveops/events_ui/core/SubControllerUi.h"
#include "liveops/map/MapSimpleController.h"
#include "liveops/map/SubControllerLevels.h"
#include "liveops/map/packages/MapSimpleEventPackages.h"
#include "liveops/map/ui/MapSimpleFeatures.h"
#include "liveops/map/ui/SubControllerUi.h"
#include "liveops/map/ui/banner/MapSimpleEventUiBanner.h"
#include "liveops/map/ui/popups/MapSimplePopupContents.h"

namespace veltrix::map {

void MapSimpleParts::RegisterBuilders() {
    MapSimpleEventUiBannerView::RegisterBuilder();
    MapSimplePopupContents::RegisterBuilders();
}

MapSimpleSubControllers MapSimpleParts::Make(MapSimpleController& controller) {
    RegisterBuilders();
    MapSimpleSubControllers parts;
    auto ui = std::make_unique<SubControllerUi>(controller, controller.Settings().useOpenFade);
    // Packages and the initialize callback keep this plain pointer. Moving the unique_ptr into the
    // parts leaves the object where it is, so the pointer holds for as long as parts.ui owns it.
    SubControllerUi* uiRaw = ui.get();
    auto banner = std::make_unique<SubControllerBanner>(controller);
    // Must come before the move below, which leaves `banner` null.
    controller.SetUiBannerProvider(banner->NewerForm());
    parts.banner = std::move(banner);
    parts.levels = std::make_unique<SubControllerLevels>(controller);
    parts.packages = std::make_unique<MapSimplePackages>(
        controller, MapSimpleEventPackagesRegistrar::Parts{
                        .localization = &uiRaw->Texts(), .sounds = &uiRaw->Sounds(), .scenes = uiRaw});
    parts.ui = std::move(ui);
    parts.initialize = [uiRaw](MapSimpleController& type) {
        // Without an events controller the texts are left uninitialized, but sounds and UI are
        // still set up.
        if (events::EventsController* events = events::EventsController::Instance()) {
            uiRaw->Texts().Initialize(events->Localization());
        }
        uiRaw->Sounds().Initialize(type.Settings().clickSoundId);
        uiRaw->Initialize(events_ui::SubControllerUi::Instance());
    };
    // The features: the framework looks for them among the type's.
    controller.AddFeature<events::IEventTypeFeatureDeeplink>(std::make_shared<MapSimpleFeatureDeeplink>(controller));
    controller.AddFeature<events::IEventTypeFeatureNotifications>(
        std::make_shared<MapSimpleFeatureNotifications>(controller));
    controller.AddFeature<events::IEventTypeFeatureWinScreenWidgets>(
        std::make_shared<MapSimpleFeatureWinScreenWidgets>(controller));
    return parts;
}

SubControllerUi* MapSimpleParts::Ui(const MapSimpleController& controller) {
    // Null when the controller has no UI or one of another class, so callers must check.
    return dynamic_cast<SubControllerUi*>(controller.Ui());
}

}  // namespace veltrix::map
