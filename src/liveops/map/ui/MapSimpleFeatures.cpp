/*
 * Connects live map events to three places outside the map itself: deep links, device reminders
 * and promo cards on the win screen. Each path takes events from the controller, drops those whose
 * state does not fit, and leaves texts, looks and screen opening to the SubControllerUi behind
 * that controller. Card callbacks carry an event id instead of a pointer and look the event up
 * again when they run, so they do nothing if it is no longer found. The win screen list gets its
 * cards from the widgets provider, whose callbacks later report analytics and open the event's
 * screen.
 */
#include "liveops/map/ui/MapSimpleFeatures.h"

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

// Gives null both when the controller has no UI and when its UI is of another type, so callers
// check the result before using it.
SubControllerUi* Ui(const MapSimpleController& controller) {
    return dynamic_cast<SubControllerUi*>(controller.Ui());
}

/// By `Priority`.
constexpr events::EventNotificationTexts kKinds[] = {
    {"map_simple_notiffication_start_", "um_map_simple_notiffication_start_title",
     "um_map_simple_notiffication_start_body"},
    {"map_simple_notiffication_1dayleft_", "um_map_simple_notiffication_1dayleft_title",
     "um_map_simple_notiffication_1dayleft_body"},
    {"map_simple_notiffication_day2_", "um_map_simple_notiffication_day_2_title",
     "um_map_simple_notiffication_day_2_body"},
    {"map_simple_notiffication_3daysleft_", "um_map_simple_notiffication_3daysleft_title",
     "um_map_simple_notiffication_3daysleft_body"},
    {"map_simple_notiffication_5daysleft_", "um_map_simple_notiffication_5daysleft_title",
     "um_map_simple_notiffication_5daysleft_body"},
};

/// Every reminder but the start day's comes at 18:58, whatever the event's length.
const events::EventNotificationRules kRules{};

constexpr float kPromoContentHeight = 66;
// Kept as integers because the shared show and click handlers take the type as int32_t and cast it
// back to the enum for analytics.
constexpr auto kPromoType = static_cast<int32_t>(MapSimpleAnalytics::WidgetType::promo);
constexpr auto kProgressType = static_cast<int32_t>(MapSimpleAnalytics::WidgetType::progress);

// Zero is reported both for a card at position zero and for a card that carries no analytics data.
int32_t PositionOf(const widgets::QuilAbstractWidgetControllerData& data) {
    return data.analyticsData ? data.analyticsData->widgetPosition : 0;
}

}  // namespace

// The deep link.

bool MapSimpleFeatureDeeplink::IsOpenable(const MapSimpleEvent& event) const {
    // Packages must be registered before the screen may open. The finish is exclusive and is
    // compared on the event's own clock: with a finish of 1000, a link opens at 999 and no longer
    // at 1000.
    const IMapSimpleEventPackagesRegistrar* registrar = event.PackagesRegistrar();
    return registrar && registrar->IsAllRegistered() && event.IsCanShowFullUi() &&
           event.DatesClock().NowUnix() < event.FinishDate();
}

// An invalid link or one for another target returns false with nothing reported, while every link
// meant for this feature is reported once, opened or not.
bool MapSimpleFeatureDeeplink::TryOpenByDeeplink(const events::EventDeeplink& deepLink) {
    if (!deepLink.isValid || deepLink.target != Constants::Common::Deeplink) return false;
    // A malformed id falls back to the first event that can open.
    std::optional<uint32_t> eventId;
    // The optional, not a zero value, records whether the link named an event, so an id that
    // parses as 0 is still looked up like any other.
    if (uint32_t parsed = 0; deepLink.IsEventIdParameter(parsed)) eventId = parsed;
    SubControllerUi* ui = Ui(_controller);
    const MapSimpleEvent* opened = nullptr;
    const std::string placement(UiConstants::Placements::Reminder);
    if (ui && eventId) {
        // A link that names an event never falls through to another one: if that event is missing
        // or finished, the link fails even while other events could open.
        MapSimpleEvent* event = _controller.GetEvent(*eventId);
        if (event && IsOpenable(*event) && ui->TryOpenEventScreen(*event, false, placement)) opened = event;
    } else if (ui) {
        for (const std::shared_ptr<MapSimpleEvent>& event : _controller.LiveEvents()) {
            // A refusal moves on to the next event and the first success ends the loop, so one
            // link opens at most one screen. With three live events, the first finished and the
            // second refusing, the third is the one opened.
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
    // Callers here cannot tell "no live events" from "nothing to remind of"; GetNotificationsAt
    // keeps the two apart.
    return GetNotificationsAt(core::KTime::Now()).value_or(std::vector<EventNotificationData>());
}

// Nullopt means that there are no live events at all. If events exist but none passes the filter,
// the planner still runs on an empty list.
std::optional<std::vector<EventNotificationData>> MapSimpleFeatureNotifications::GetNotificationsAt(
    DateTime now) const {
    const std::vector<std::shared_ptr<MapSimpleEvent>> events = _controller.LiveEvents();
    if (events.empty()) return std::nullopt;
    const SubControllerUi* ui = Ui(_controller);
    std::vector<PlannedEvent> planned;
    for (const std::shared_ptr<MapSimpleEvent>& event : events) {
        // Only active events are planned, so a finished one gets no reminders although it may
        // still get a win screen card.
        if (event->IsTerminated() || !IsActive(event->GeneralState()) || !event->IsCanShowFullUi()) continue;
        // Planned on the device's clock, where the reminders go off.
        const DateTime start = event->DatesClock().ToLocal(event->StartDate());
        const uint32_t eventId = event->EventId();
        // The finish is the local start plus the duration in seconds: a start at 10:00 with a
        // duration of 259200 ends at 10:00 three days later.
        planned.push_back({.start = start,
                           .finish = start + TimeSpan::FromSeconds(event->MetaData().duration),
                           .isScreenShown = event->MetaData().HasFlag(MapSimpleEventFlags::ScreenShown),
                           .hasWonLevel = event->Progress().CurrentLevelIndexGlobal() != 0,
                           .make = events::EventNotificationMaker(
                               kKinds, Constants::Common::EventTypeId, eventId,
                               [ui, eventId](std::string_view title, std::string_view text) {
                                   // Captures the id and the UI pointer, not the event, and yields
                                   // two empty strings when there is no UI.
                                   return ui ? std::pair(ui->Text(eventId, title), ui->Text(eventId, text))
                                             : std::pair<std::string, std::string>();
                               })});
    }
    return Plan(now, planned);
}

// Takes the time and the events as arguments and reads neither the controller nor the clock, so a
// plan can be made for any chosen moment.
std::vector<EventNotificationData> MapSimpleFeatureNotifications::Plan(DateTime now,
                                                                       const std::vector<PlannedEvent>& events) {
    return Planner::Plan(now, events, kRules);
}

// The win screen's promo card.

std::shared_ptr<widgets::QuilPromoWidgetContentData> MapSimpleFeatureWidgetsDataProvider::PromoCard(
    widgets::QuilWidgetId id, const SubControllerUi::PromoWidgetLook& look) {
    // Needs a look whose data is not null. Only the look is filled here; the title and text stay
    // unset until GetPromoWidgetDataPair writes them to the returned object.
    auto promo = std::make_shared<widgets::QuilPromoWidgetContentData>(id, kPromoContentHeight, true);
    promo->titleColor = look.data->titleColor;
    promo->textColor = look.data->textColor;
    promo->sprite = look.sprite;
    promo->background = look.background;
    promo->FitSpriteBesideTexts();
    return promo;
}

std::optional<widgets::QuilWidgetDataPair> MapSimpleFeatureWidgetsDataProvider::GetPromoWidgetDataPair(
    MapSimpleEvent& event) const {
    const SubControllerUi* ui = Ui(_controller);
    // A look can only come from an existing UI, so once the check below passes, ui is known to be
    // non-null for the text lookups that follow.
    const auto look = ui ? ui->GetPromoWidgetScriptable(event) : std::nullopt;
    if (!look) return std::nullopt;
    const core::QuilId& id = event.WidgetId();
    const std::shared_ptr<widgets::QuilPromoWidgetContentData> promo =
        PromoCard({id.systemId, id.subsystemId, id.itemId}, *look);
    const uint32_t eventId = event.EventId();
    promo->title = ui->Text(eventId, Constants::Localization::Keys::Title);
    promo->text = ui->Text(eventId, Constants::Localization::Keys::PromoWidgetText);

    // The end date travels with its clock kind, because an event's dates may or may not be in UTC
    // and the bare value does not say which.
    auto timer = std::make_shared<widgets::QuilWidgetTimerData>(widgets::QuilWidgetTimerData{
        .endDate = core::FromUnixTimestamp(event.FinishDate()), .endIsUtc = event.DatesClock().IsUtc()});
    auto button = std::make_shared<widgets::QuilWidgetButtonData>();
    button->text = ui->Text(eventId, Constants::Localization::Keys::ToEvent);
    // The closure captures this provider by pointer, so it must not run after the provider is
    // destroyed.
    button->click = {
        this, [this, eventId](widgets::QuilAbstractWidgetControllerData& data) { OnClickPromoWidget(eventId, data); }};
    auto analytics = std::make_shared<widgets::QuilWidgetAnalyticsData>();
    analytics->widgetShow = {
        this, [this, eventId](widgets::QuilAbstractWidgetControllerData& data) { OnPromoWidgetShow(eventId, data); }};
    // The promo pointer is copied while the other parts are moved: the same call also reads
    // promo->id, and C++ does not fix the order in which arguments are evaluated.
    auto widgetData = std::make_shared<widgets::QuilBaseWidgetData>(
        promo->id, widgets::QuilWidgetContentDataPair{ui::UiTemplate::Of<widgets::QuilPromoWidgetContent>(), promo},
        std::move(timer), std::move(button), std::move(analytics));
    return widgets::QuilWidgetDataPair{ui::UiTemplate::Of<widgets::QuilBaseWidgetController>(), widgetData};
}

void MapSimpleFeatureWidgetsDataProvider::OnPromoWidgetShow(
    uint32_t eventId, const widgets::QuilAbstractWidgetControllerData& data) const {
    OnWidgetShow(eventId, data, kPromoType);
}

void MapSimpleFeatureWidgetsDataProvider::OnClickPromoWidget(
    uint32_t eventId, const widgets::QuilAbstractWidgetControllerData& data) const {
    OnClickWidget(eventId, data, kPromoType);
}

// Takes the same path as a promo tap; only the type reported to analytics differs.
void MapSimpleFeatureWidgetsDataProvider::OnClickProgressWidget(
    uint32_t eventId, const widgets::QuilAbstractWidgetControllerData& data) const {
    OnClickWidget(eventId, data, kProgressType);
}

void MapSimpleFeatureWidgetsDataProvider::OnWidgetShow(uint32_t eventId,
                                                       const widgets::QuilAbstractWidgetControllerData& data,
                                                       int32_t type) const {
    const MapSimpleEvent* event = _controller.GetEvent(eventId);
    // The cast serves purely as a type check: data of any other widget class is not reported.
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
    // Reported before the screen is tried, so it counts taps and not successful openings.
    MapSimpleAnalytics::WidgetAction(*event, static_cast<MapSimpleAnalytics::WidgetType>(type),
                                     MapSimpleAnalytics::WidgetActionType::open, PositionOf(data));
    // Onboarding hears of the tap whether or not the map then opens.
    event->Onboarding().WidgetClick();
    // Back on the map returns to the win screen; a map that cannot open leaves the player on the start screen.
    if (!ui->TryOpenEventScreenFromWidget(*event)) ui->OpenStartScreen();
}

// Cards come out in the order of the live events, at most one for each.
std::vector<widgets::QuilWidgetDataPair> MapSimpleFeatureWinScreenWidgets::GetWidgetsList(int32_t gameMode) const {
    std::vector<widgets::QuilWidgetDataPair> pairs;
    for (const std::shared_ptr<MapSimpleEvent>& event : _controller.LiveEvents()) {
        const MapSimpleGeneralState state = event->GeneralState();
        // Finished events pass as well as active ones, so a card can outlast the event's active
        // phase.
        if (event->IsTerminated() || !event->IsCanShowFullUi() || (!IsActive(state) && !IsFinished(state))) continue;
        if (_setups.empty()) continue;
        // A setup is matched by its mode, 2 for a universal event and 0 for any other; an event
        // with no matching setup gets no card.
        const int mode = event->IsEventUniversal() ? 2 : 0;
        const auto setup = std::ranges::find(_setups, mode, &widgets::QuilWidgetSetup::setupMode);
        if (setup == _setups.end()) continue;
        // Whether a level has been won is one of the inputs to the kind. Every result but Promo is
        // dropped here, so an event given another kind adds nothing to this list.
        const Kind kind = widgets::WidgetSelectionHelper::GetWidgetType(
            &*setup, gameMode, event->Progress().CurrentLevelIndexGlobal() != 0, false);
        if (kind != Kind::Promo) continue;
        std::optional<widgets::QuilWidgetDataPair> pair = _widgetsProvider->GetPromoWidgetDataPair(*event);
        if (!pair || !pair->data) continue;
        // Filled in here because the provider builds the card without knowing the chosen kind.
        pair->data->additionalData = {
            .startDataUnix = event->StartDate(), .duration = event->MetaData().duration, .widgetType = kind};
        pairs.push_back(std::move(*pair));
    }
    return pairs;
}

}  // namespace veltrix::map
