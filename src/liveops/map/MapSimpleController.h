#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Object.h"
#include "liveops/events/EventTypeController.h"
#include "liveops/events/EventsController.h"
#include "liveops/events/types/CommonEventTypeController.h"
#include "liveops/events_ui/core/CommonEventThemesController.h"
#include "liveops/map/Constants.h"
#include "liveops/map/MapSimpleEvent.h"
#include "liveops/map/MapSimpleStorage.h"
#include "liveops/map/MapSimpleSubControllers.h"
#include "liveops/map/SubControllerCommonData.h"
#include "liveops/map/SubControllerProcessor.h"

namespace veltrix::platform {
class IConfigController;
class IQuilAppController;
class IQuilUtils;
}  // namespace veltrix::platform

namespace veltrix::map {

/// The game's settings of the module.
struct MapSimpleSettingsScriptable {
    /// Played on the map screens' buttons.
    std::string clickSoundId;
    bool useOpenFade = true;
};

/// Filled once by the game's events facade.
struct MapSimpleControllerInitializationData {
    MapSimpleSettingsScriptable settings;
    platform::IConfigController* configController = nullptr;
    platform::IQuilAppController* appController = nullptr;
    storage::LocalStorage* localStorage = nullptr;
    platform::IQuilUtils* quilUtils = nullptr;
    /// The switch's value while the remote configuration lacks "events_map_simple_enabled".
    bool isEnabledByDefault = false;
};

/// The controller of event type 108, the map event: it owns the module's parts for the whole run, feeds the live
/// events their configuration and offers them their start conditions, segment and termination. The module's
/// banner, screens, levels and packages are bound to it with `Attach` before the framework starts it.
struct MapSimpleControllerTypes {
    using InitializationData = MapSimpleControllerInitializationData;
    using Storage = MapSimpleStorage;
    using CommonData = SubControllerCommonData;
    using Processor = SubControllerProcessor;
    using Parts = MapSimpleSubControllers;
    using Event = MapSimpleEvent;
    using Themes = events_ui::CommonEventThemesController;
};

class MapSimpleController final : public events::CommonEventTypeController<MapSimpleControllerTypes> {
public:
    /// The module version, and the oldest stored one whose cached configuration stays usable.
    static constexpr struct {
        std::string_view current;
        std::string_view minCompatible;
    } kVersions{Constants::Common::Version, "1.5.0"};

    MapSimpleController(MapSimpleControllerInitializationData data, std::string opsRoot);
    ~MapSimpleController() override;

    /// The last one made.
    static MapSimpleController* Instance();

    /// Once, before the framework initialises the type.
    void Attach(MapSimpleSubControllers parts) { _parts = std::move(parts); }

    void SetEvents(const std::vector<events::MasterConfigEvent>* events) override;
    /// The live events' ids in order, then those of cached events that came from another device.
    std::vector<uint32_t> GetCachedEvents() const override;
    void OnSessionStateChanged(platform::QuilSessionState state) override;

    uint8_t GetSegment() const;
    /// Ends a live event for good: it leaves the live list and its widget goes.
    void TerminateEvent(MapSimpleEvent& event);
    /// Moves the metadata to the finished list and drops its packages from the cache.
    void TerminateEvent(const MapSimpleEventMetaData& meta);
    /// The pre-removed events of the last run go to the finished list, with their packages.
    void TerminateEvents();
    /// An event that the module holds, live or waiting to end, runs on the package or waits for it.
    bool IsPackageHeld(const events::MasterConfigEventPackage& package);

    // Sync with another device; nothing in the game asks for it.
    std::vector<MapSimpleCurrentEventSyncData> GetCurrentEventsData();
    std::vector<MapSimpleEventMetaData> GetFinishedEventsData() { return _commonData->GetFinishedEventsData(); }
    void ApplyFinishedEventsData(const std::vector<MapSimpleEventMetaData>& finished) {
        _commonData->ApplyFinishedEventsData(finished);
    }

protected:
    bool CheckIsEnabled() const override;
    bool OnInitialize() override;
};

}  // namespace veltrix::map
