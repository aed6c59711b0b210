#include "liveops/map/ui/MapSimpleFeatures.h"

#include <charconv>

#include "core/extensions/DateTimeExt.h"
#include "core/time/KTime.h"
#include "liveops/events/types/EventNotificationPlanner.h"
#include "liveops/map/MapSimpleAnalytics.h"
#include "liveops/map/MapSimpleController.h"
#include "liveops/map/MapSimpleEvent.h"
#include "liveops/map/packages/MapSimplePackageData.h"
#include "liveops/map/ui/MapSimpleUiConstants.h"
#include "liveops/map/ui/SubControllerUi.h"
#include "ui/widgets/framework/WidgetSelectionHelper.h"
#include "ui/widgets/promo/QuilPromoWidgetContent.h"
#include "ui/widgets/promo/QuilPromoWidgetContentData.h"

namespace veltrix::map {

using events::EventNotificationData;
using Planner = events::EventNotificationPlanner;
using Kind = widgets::WidgetSelectionHelper::WidgetType;

namespace {

SubControllerUi* Ui(const MapSimpleController& controller) {
    return dynamic_cast<SubControllerUi*>(controller.Ui());
}

struct Kind5 {
    MapSimpleFeatureNotifications::Priority priority;
    std::string_view id;
    std::string_view title;
    std::string_view text;
};

using P = MapSimpleFeatureNotifications::Priority;
constexpr Kind5 kKinds[] = {
    {P::Start, "map_simple_notiffication_start_", "um_map_simple_notiffication_start_title",
     "um_map_simple_notiffication_start_body"},
    {P::DayLast, "map_simple_notiffication_1dayleft_", "um_map_simple_notiffication_1dayleft_title",
     "um_map_simple_notiffication_1dayleft_body"},
    {P::Day2, "map_simple_notiffication_day2_", "um_map_simple_notiffication_day_2_title",
     "um_map_simple_notiffication_day_2_body"},
    {P::Left3, "map_simple_notiffication_3daysleft_", "um_map_simple_notiffication_3daysleft_title",
     "um_map_simple_notiffication_3daysleft_body"},
    {P::Left5, "map_simple_notiffication_5daysleft_", "um_map_simple_notiffication_5daysleft_title",
     "um_map_simple_notiffication_5daysleft_body"},
};

/// The reminders other than the start day's come at 18:58.
constexpr int kDayHour = 18, kDayMinute = 58;

constexpr float kPromoContentHeight = 66;
constexpr auto kPromoType = static_cast<int32_t>(MapSimpleAnalytics::WidgetType::promo);

int32_t PositionOf(const widgets::QuilAbstractWidgetControllerData& data) {
    return data.analyticsData ? data.analyticsData->widgetPosition : 0;
}

}  // namespace

// The deep link.

bool MapSimpleFeatureDeeplink::IsOpenable(const MapSimpleEvent& event) const {
    const IMapSimpleEventPackagesRegistrar* registrar = event.PackagesRegistrar();
    const uint32_t now = core::ToUnixTimestamp(core::KTime::Now());
    return registrar && registrar->IsAllRegistered() && event.IsCanShowFullUi() && now < event.FinishDate();
}

bool MapSimpleFeatureDeeplink::TryOpenByDeeplink(const events::EventDeeplink& deepLink) {
    if (!deepLink.isValid || deepLink.target != Constants::Common::Deeplink) return false;
    std::optional<uint32_t> eventId;
    std::optional<std::string> value;
    if (deepLink.IsParameter(std::string(events::EventDeeplink::kEventIdParameter), value) && value) {
        uint32_t parsed = 0;
        const char* end = value->data() + value->size();
        const auto [rest, error] = std::from_chars(value->data(), end, parsed);
        // A malformed id falls back to the first event that can open.
        if (error == std::errc() && rest == end && !value->empty()) eventId = parsed;
    }
    SubControllerUi* ui = Ui(_controller);
    const MapSimpleEvent* opened = nullptr;
    const std::string placement(UiConstants::Placements::Reminder);
    if (ui && eventId) {
        MapSimpleEvent* event = _controller.GetEvent(*eventId);
        if (event && IsOpenable(*event) && ui->TryOpenEventScreen(*event, false, placement)) opened = event;
    } else if (ui) {
        for (const std::shared_ptr<MapSimpleEvent>& event : _controller.LiveEvents()) {
            if (!IsOpenable(*event) || !ui->TryOpenEventScreen(*event, false, placement)) continue;
            opened = event.get();
            break;
        }
    }
    MapSimpleAnalytics::Deeplink(opened ? &opened->AnalyticsEventMeta() : nullptr, deepLink.originalDeeplink,
                                 opened != nullptr);
    return opened != nullptr;
}

// The reminders.

std::vector<EventNotificationData> MapSimpleFeatureNotifications::GetNotifications() const {
    return GetNotificationsAt(core::KTime::Now()).value_or(std::vector<EventNotificationData>());
}

std::optional<std::vector<EventNotificationData>> MapSimpleFeatureNotifications::GetNotificationsAt(
    DateTime now) const {
    const std::vector<std::shared_ptr<MapSimpleEvent>> events = _controller.LiveEvents();
    if (events.empty()) return std::nullopt;
    const SubControllerUi* ui = Ui(_controller);
    std::vector<PlannedEvent> planned;
    for (const std::shared_ptr<MapSimpleEvent>& event : events) {
        if (event->IsTerminated() || !IsActive(event->GeneralState()) || !event->IsCanShowFullUi()) continue;
        const DateTime start = core::FromUnixTimestamp(event->StartDate());
        const uint32_t eventId = event->EventId();
        planned.push_back({.start = start,
                           .finish = start + TimeSpan::FromSeconds(event->MetaData().duration),
                           .isScreenShown = event->MetaData().HasFlag(MapSimpleEventFlags::ScreenShown),
                           .hasWonLevel = event->Progress().CurrentLevelIndexGlobal() != 0,
                           .make = [ui, eventId](Priority priority, DateTime time) {
                               const Kind5& kind = kKinds[static_cast<size_t>(priority)];
                               EventNotificationData notification;
                               notification.notificationId = std::string(kind.id);
                               notification.timeUnixSec = core::ToUnixTimestamp(time);
                               if (ui) {
                                   notification.title = ui->Text(eventId, kind.title);
                                   notification.text = ui->Text(eventId, kind.text);
                               }
                               notification.eventType = Constants::Common::EventTypeId;
                               notification.eventId = eventId;
                               return notification;
                           }});
    }
    return Plan(now, planned);
}

std::vector<EventNotificationData> MapSimpleFeatureNotifications::Plan(DateTime now,
                                                                       const std::vector<PlannedEvent>& events) {
    Planner planner(now);
    const auto priority = [](Priority kind) { return static_cast<uint8_t>(kind); };
    for (const PlannedEvent& event : events) {
        const DateTime start = event.start;
        const DateTime finish = event.finish;

        // The start: an hour from now on the start day, within 08:30 to 20:58, until the screen has been seen.
        if (const std::optional<DateTime> time = Planner::StartDayTime(now, start); time && !event.isScreenShown) {
            planner.TryAddStart(event.make(Priority::Start, *time), priority(Priority::Start));
        }

        // The last day, for a player who has won a level: 18:58 of the finish day, or of the day before when the
        // event ends earlier; either way it takes the finish day.
        if (event.hasWonLevel) {
            DateTime time = Planner::At(finish, kDayHour, kDayMinute);
            if (time >= finish) time = time - TimeSpan::FromDays(1);
            planner.TryAddDay(event.make(Priority::DayLast, time), priority(Priority::DayLast), time, start, finish,
                              {.day = finish.Date(), .strictlyLater = true});
        }

        // The day after the start, and three and five days before the finish.
        const std::pair<Priority, DateTime> standard[] = {
            {Priority::Day2, start.Date() + TimeSpan::FromDays(1)},
            {Priority::Left3, finish.Date() - TimeSpan::FromDays(3)},
            {Priority::Left5, finish.Date() - TimeSpan::FromDays(5)},
        };
        for (const auto& [kind, day] : standard) {
            const DateTime time = Planner::At(day, kDayHour, kDayMinute);
            planner.TryAddDay(event.make(kind, time), priority(kind), time, start, finish);
        }
    }
    return planner.Result();
}

// The win screen's promo card.

std::optional<widgets::QuilWidgetDataPair> MapSimpleFeatureWidgetsDataProvider::GetPromoWidgetDataPair(
    MapSimpleEvent& event) const {
    const SubControllerUi* ui = Ui(_controller);
    const auto look = ui ? ui->GetPromoWidgetScriptable(event) : std::nullopt;
    if (!look) return std::nullopt;
    const core::QuilId& id = event.WidgetId();
    auto promo = std::make_shared<widgets::QuilPromoWidgetContentData>(
        widgets::QuilWidgetId{id.systemId, id.subsystemId, id.itemId}, kPromoContentHeight, true);
    const uint32_t eventId = event.EventId();
    promo->title = ui->Text(eventId, Constants::Localization::Keys::Title);
    promo->text = ui->Text(eventId, Constants::Localization::Keys::PromoWidgetText);
    promo->titleColor = look->data->titleColor;
    promo->textColor = look->data->textColor;
    promo->sprite = look->sprite;
    promo->background = look->background;

    auto timer = std::make_shared<widgets::QuilWidgetTimerData>(
        widgets::QuilWidgetTimerData{.endDate = core::FromUnixTimestamp(event.FinishDate())});
    auto button = std::make_shared<widgets::QuilWidgetButtonData>();
    button->text = ui->Text(eventId, Constants::Localization::Keys::ToEvent);
    button->click = {this, [this, eventId](widgets::QuilAbstractWidgetControllerData& data) {
                         OnClickWidget(eventId, data, kPromoType);
                     }};
    auto analytics = std::make_shared<widgets::QuilWidgetAnalyticsData>();
    analytics->widgetShow = {this, [this, eventId](widgets::QuilAbstractWidgetControllerData& data) {
                                 OnWidgetShow(eventId, data, kPromoType);
                             }};
    auto widgetData = std::make_shared<widgets::QuilBaseWidgetData>(
        promo->id, widgets::QuilWidgetContentDataPair{ui::UiTemplate::Of<widgets::QuilPromoWidgetContent>(), promo},
        std::move(timer), std::move(button), std::move(analytics));
    return widgets::QuilWidgetDataPair{ui::UiTemplate::Of<widgets::QuilBaseWidgetController>(), widgetData};
}

void MapSimpleFeatureWidgetsDataProvider::OnWidgetShow(uint32_t eventId,
                                                       const widgets::QuilAbstractWidgetControllerData& data,
                                                       int32_t type) const {
    const MapSimpleEvent* event = _controller.GetEvent(eventId);
    if (!event || !dynamic_cast<const widgets::QuilBaseWidgetData*>(&data)) return;
    MapSimpleAnalytics::WidgetShow(*event, static_cast<MapSimpleAnalytics::WidgetType>(type), PositionOf(data));
}

void MapSimpleFeatureWidgetsDataProvider::OnClickWidget(uint32_t eventId,
                                                        const widgets::QuilAbstractWidgetControllerData& data,
                                                        int32_t type) const {
    MapSimpleEvent* event = _controller.GetEvent(eventId);
    SubControllerUi* ui = Ui(_controller);
    if (!event || !ui || !dynamic_cast<const widgets::QuilBaseWidgetData*>(&data)) return;
    ui->Sounds().SoundClick();
    MapSimpleAnalytics::WidgetAction(*event, static_cast<MapSimpleAnalytics::WidgetType>(type),
                                     MapSimpleAnalytics::WidgetActionType::open, PositionOf(data));
    event->Onboarding().WidgetClick();
    // Back on the map returns to the win screen; a map that cannot open leaves the player on the start screen.
    if (!ui->TryOpenEventScreenFromWidget(*event)) ui->OpenStartScreen();
}

std::vector<widgets::QuilWidgetDataPair> MapSimpleFeatureWinScreenWidgets::GetWidgetsList(int32_t gameMode) const {
    std::vector<widgets::QuilWidgetDataPair> pairs;
    for (const std::shared_ptr<MapSimpleEvent>& event : _controller.LiveEvents()) {
        const MapSimpleGeneralState state = event->GeneralState();
        if (event->IsTerminated() || !event->IsCanShowFullUi() || (!IsActive(state) && !IsFinished(state))) continue;
        if (_setups.empty()) continue;
        const int mode = event->IsEventUniversal() ? 2 : 0;
        const auto setup = std::ranges::find(_setups, mode, &widgets::QuilWidgetSetup::setupMode);
        if (setup == _setups.end()) continue;
        const Kind kind = widgets::WidgetSelectionHelper::GetWidgetType(
            &*setup, gameMode, event->Progress().CurrentLevelIndexGlobal() != 0, false);
        if (kind != Kind::Promo) continue;
        std::optional<widgets::QuilWidgetDataPair> pair = _widgetsProvider->GetPromoWidgetDataPair(*event);
        if (!pair || !pair->data) continue;
        pair->data->additionalData = {
            .startDataUnix = event->StartDate(), .duration = event->MetaData().duration, .widgetType = kind};
        pairs.push_back(std::move(*pair));
    }
    return pairs;
}

}  // namespace veltrix::map
