#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/ids/QuilId.h"
#include "engine/base/Callback.h"
#include "engine/base/Ref.h"
#include "engine/ui/builder/Element.h"
#include "liveops/events/EventPlayRequest.h"
#include "liveops/events/EventTypeProviders.h"
#include "liveops/events/EventsAdapters.h"
#include "liveops/events/packages/CommonEventPackagesController.h"
#include "liveops/map/MapRecords.h"

/// The doors through which the map logic reaches the module's banner, levels, screens and packages. The logic calls
/// them; their implementations are bound to the type controller before the framework starts it (`Attach`), and until
/// then no banner shows, no level starts and no event gets packages.
namespace veltrix::map {

class MapSimpleEvent;
class MapSimpleController;

/// The banner view that the Banner package registers.
using MapSimpleEventUiBanner = std::function<ui::Element()>;
/// The Resources package's bundle data; its half declares it.
struct MapSimpleEventBundleData;

/// The events' banners in the carousel.
class IMapSimpleBanner : public events::IEventTypeProviderBanner {
public:
    /// Asks the carousel for the event's banner, dated `startDate`.
    virtual void RequestShowBanner(uint32_t eventId, uint32_t startDate, MapSimpleEvent& event) = 0;
    virtual void RequestHideBanner(uint32_t eventId) = 0;
};

/// The events' levels: play requests out, results in.
class IMapSimpleLevels : public events::IEventTypeProviderLevels {
public:
    /// Stamps the request with the event and asks the game to start it.
    virtual void InvokeRequestLevelStart(MapSimpleEvent& event, events::EventPlayRequest request) = 0;
    virtual void InvokeRequestLevelStartAny(MapSimpleEvent& event) = 0;
};

/// The events' screens and popups. Each `Open` gives false when nothing opened, and then `onClosed` is not called.
class IMapSimpleUi : public events::IEventTypeProviderUi {
public:
    /// Asks the framework for a start-screen popup slot.
    virtual void RequestShowPopup() = 0;
    virtual bool OpenFinishPopupWin(MapSimpleEvent& event, const std::string& placement, Action onOpen, Action onClosed,
                                    bool animated) = 0;
    virtual bool OpenFinishPopupLose(MapSimpleEvent& event, const std::string& placement, Action onOpen,
                                     Action onClosed, bool animated) = 0;
    virtual bool OpenRewardPopup(MapSimpleEvent& event, const std::string& placement, std::optional<uint32_t> awardId,
                                 const std::vector<MapSimpleEventBalanceReward>& rewards, events::RewardsHold hold,
                                 Action onOpen, Action onClosed, bool animated, int32_t startPage) = 0;
    virtual void CloseFinishPopup() = 0;
    /// Each closes its popup, and reopens the window below when `openPrevious`.
    virtual void CloseWelcomePopup(bool openPrevious) = 0;
    virtual void CloseRewardPopup(bool openPrevious) = 0;
    virtual void CloseEventScreen() = 0;
    virtual void OpenStartScreen() = 0;
    /// Asks the game to drop the event's win-screen widget.
    virtual void TerminateWidget(const core::QuilId& widgetId) = 0;
};

/// What registers an event's validated packages with the module, and tells the event when all are in place.
class IMapSimpleEventPackagesRegistrar {
public:
    struct Callbacks {
        std::function<void(MapSimpleEventUiBanner)> setBanner;
        std::function<void(std::shared_ptr<const MapSimpleEventBundleData>)> setBundle;
        /// (balance, whether the segment changed, the new segment).
        std::function<void(std::shared_ptr<const MapSimpleEventBalanceData>, bool, uint8_t)> setBalance;
        Action tryLaunch;
        Action unregisterAll;
    };

    virtual ~IMapSimpleEventPackagesRegistrar() = default;

    virtual void Initialize(Callbacks callbacks) = 0;
    /// Each of the four packages registered and the cross-validation passed.
    virtual bool IsAllRegistered() const = 0;
    virtual bool IsRegistered(events::EventPackageType type) const = 0;
    /// Takes back what the packages registered, then runs the event's own unregistering.
    virtual void UnregisterAll() = 0;
};

/// One event's package machinery.
struct MapSimpleEventPackages {
    std::unique_ptr<IMapSimpleEventPackagesRegistrar> registrar;
    /// Built with the event's validators over its `current` packages.
    std::unique_ptr<events::CommonEventPackagesController> controller;
};

/// Builds each event's package machinery.
class IMapSimplePackages {
public:
    virtual ~IMapSimplePackages() = default;

    /// Called while the event is made, after its packages were selected.
    virtual MapSimpleEventPackages Build(MapSimpleEvent& event) = 0;
    /// Takes a newer configuration's packages into `data.update`; true when anything changed.
    virtual bool PrepareUpdates(MapSimpleEventPackagesData& data,
                                const std::vector<events::MasterConfigEventPackage>& configured) = 0;
};

/// The module's halves beyond its logic, bound once.
struct MapSimpleSubControllers {
    std::unique_ptr<IMapSimpleBanner> banner;
    std::unique_ptr<IMapSimpleUi> ui;
    std::unique_ptr<IMapSimpleLevels> levels;
    std::unique_ptr<IMapSimplePackages> packages;
    /// Run when the framework initialises the type: hands each half its framework counterpart, registers the
    /// type's features.
    std::function<void(MapSimpleController&)> initialize;
};

}  // namespace veltrix::map
