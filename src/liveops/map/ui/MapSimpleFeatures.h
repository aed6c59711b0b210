#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/base/DateTime.h"
#include "engine/base/Object.h"
#include "liveops/events/EventLinks.h"
#include "liveops/events/EventTypeProviders.h"
#include "liveops/events/types/EventNotificationPlanner.h"
#include "liveops/map/ui/SubControllerUi.h"
#include "ui/widgets/framework/QuilBaseWidgetController.h"
#include "ui/widgets/promo/QuilPromoWidgetContentData.h"

// The features that the map type offers the framework: the deep link "map", the running events' reminders and the
// win screen's promo card.
namespace veltrix::map {

class MapSimpleController;
class MapSimpleEvent;

class MapSimpleFeatureDeeplink final : public events::IEventTypeFeatureDeeplink {
public:
    explicit MapSimpleFeatureDeeplink(MapSimpleController& controller) : _controller(controller) {}

    /// "map" or "map?eventid=N": true when the map screen opened.
    bool TryOpenByDeeplink(const events::EventDeeplink& deepLink) override;

private:
    bool IsOpenable(const MapSimpleEvent& event) const;

    MapSimpleController& _controller;
};

class MapSimpleFeatureNotifications final : public events::IEventTypeFeatureNotifications {
public:
    static constexpr std::string_view kTag = "[notifications]";
    using Priority = events::EventNotificationKind;

    explicit MapSimpleFeatureNotifications(MapSimpleController& controller) : _controller(controller) {}

    using PlannedEvent = events::EventNotificationPlanned<Priority>;

    std::vector<events::EventNotificationData> GetNotifications() const override;
    /// As seen at `now`, the device's local time; none when the module holds no events.
    std::optional<std::vector<events::EventNotificationData>> GetNotificationsAt(DateTime now) const;
    /// The reminders of the events in their order, no day taken twice.
    static std::vector<events::EventNotificationData> Plan(DateTime now, const std::vector<PlannedEvent>& events);

private:
    MapSimpleController& _controller;
};

/// The win screen's promo card of a map event, its show and its tap.
class MapSimpleFeatureWidgetsDataProvider final : public Object {
public:
    explicit MapSimpleFeatureWidgetsDataProvider(MapSimpleController& controller) : _controller(controller) {}

    std::optional<widgets::QuilWidgetDataPair> GetPromoWidgetDataPair(MapSimpleEvent& event) const;
    /// The card's look without its texts: the package's colours and pictures.
    static std::shared_ptr<widgets::QuilPromoWidgetContentData> PromoCard(widgets::QuilWidgetId id,
                                                                          const SubControllerUi::PromoWidgetLook& look);
    void OnPromoWidgetShow(uint32_t eventId, const widgets::QuilAbstractWidgetControllerData& data) const;
    void OnWidgetShow(uint32_t eventId, const widgets::QuilAbstractWidgetControllerData& data, int32_t type) const;
    void OnClickPromoWidget(uint32_t eventId, const widgets::QuilAbstractWidgetControllerData& data) const;
    /// The tap on a progress card, reported with the progress type.
    void OnClickProgressWidget(uint32_t eventId, const widgets::QuilAbstractWidgetControllerData& data) const;
    void OnClickWidget(uint32_t eventId, const widgets::QuilAbstractWidgetControllerData& data, int32_t type) const;

private:
    MapSimpleController& _controller;
};

class MapSimpleFeatureWinScreenWidgets final : public events::IEventTypeFeatureWinScreenWidgets {
public:
    explicit MapSimpleFeatureWinScreenWidgets(MapSimpleController& controller)
        : _controller(controller),
          _widgetsProvider(std::make_unique<MapSimpleFeatureWidgetsDataProvider>(controller)) {}

    void SetupWidgetLogic(const std::vector<widgets::QuilWidgetSetup>& setups) override { _setups = setups; }
    std::vector<widgets::QuilWidgetDataPair> GetWidgetsList(int32_t gameMode) const override;
    std::vector<WinScreenWidgetPair> GetWidgets(int32_t) const override { return {}; }

    MapSimpleFeatureWidgetsDataProvider& Provider() const { return *_widgetsProvider; }

private:
    MapSimpleController& _controller;
    std::unique_ptr<MapSimpleFeatureWidgetsDataProvider> _widgetsProvider;
    std::vector<widgets::QuilWidgetSetup> _setups;
};

}  // namespace veltrix::map
