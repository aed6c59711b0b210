/*
 * Answers three questions of the event framework for the postcard type: which reminders to
 * schedule, which event a deep link opens, and which events earn from the game's other levels. All
 * three walk or search the controller's events at the time of the call and filter them by their
 * state, so nothing is cached between calls. Reminders are collected as plain planning records and
 * handed to the shared planner, links end in the UI and in analytics, and levels go to the event's
 * currency, its onboarding and then analytics.
 */
#include "liveops/postcard/notifications/PostcardFeatures.h"

#include "core/extensions/DateTimeExt.h"
#include "core/time/KTime.h"
#include "liveops/events/EventPlayRequest.h"
#include "liveops/events/types/EventNotificationPlanner.h"
#include "liveops/postcard/PostcardAnalytics.h"
#include "liveops/postcard/PostcardController.h"
#include "liveops/postcard/PostcardEvent.h"
#include "liveops/postcard/SubControllerLocalization.h"

namespace veltrix::postcard {

using events::EventNotificationData;
using Planner = events::EventNotificationPlanner;

namespace {

namespace N = Constants::Notifications;

/// The last day's reminder for an event longer than a day and a half, the standard ones for a week or longer.
const events::EventNotificationRules kRules{.startWindow = {.hourOffset = N::StartHourOffset,
                                                            .minuteOffset = N::StartMinuteOffset,
                                                            .minHour = N::StartMinHour,
                                                            .minMinute = N::StartMinMinute,
                                                            .maxHour = N::StartMaxHour,
                                                            .maxMinute = N::StartMaxMinute},
                                            .lastDayHour = N::LastDayHour,
                                            .lastDayMinute = N::LastDayMinute,
                                            .dayHour = N::StandardHour,
                                            .dayMinute = N::StandardMinute,
                                            .lastDayLongerThan = TimeSpan::FromHours(36),
                                            .standardAtLeast = TimeSpan::FromDays(7)};

}  // namespace

// Folds the two empty outcomes of `GetNotificationsAt` into one: no events at all, and events with
// nothing to plan, both give an empty list here.
std::vector<EventNotificationData> PostcardFeatureNotifications::GetNotifications() const {
    return GetNotificationsAt(core::KTime::Now()).value_or(std::vector<EventNotificationData>());
}

std::optional<std::vector<EventNotificationData>> PostcardFeatureNotifications::GetNotificationsAt(DateTime now) const {
    // A local copy of the shared pointers, so the events stay alive while they are planned.
    const std::vector<std::shared_ptr<PostcardEvent>> events = _controller.LiveEvents();
    if (events.empty()) return std::nullopt;
    // By `Priority`.
    static constexpr events::EventNotificationTexts kKinds[] = {
        {N::EventStart::Id, N::EventStart::TitleKey, N::EventStart::TextKey},
        {N::EventDayLast::Id, N::EventDayLast::TitleKey, N::EventDayLast::TextKey},
        {N::EventDay2::Id, N::EventDay2::TitleKey, N::EventDay2::TextKey},
        {N::EventLeft3::Id, N::EventLeft3::TitleKey, N::EventLeft3::TextKey},
        {N::EventLeft5::Id, N::EventLeft5::TitleKey, N::EventLeft5::TextKey},
    };
    const SubControllerLocalization* texts = _controller.Localization();
    std::vector<PlannedEvent> planned;
    for (const std::shared_ptr<PostcardEvent>& event : events) {
        // Leaves out an event that is over, not yet active or unable to show its full UI: a
        // reminder for it would lead the player to a screen that cannot open.
        if (event->IsTerminated() || !IsActive(event->GeneralState()) || !event->IsCanShowFullUi()) continue;
        // Planned on the device's clock, where the reminders go off: a start on UTC dates taken as a local time would
        // put every reminder off by the time zone.
        const DateTime start = event->DatesClock().ToLocal(event->StartDate());
        // Copied by value into the closure below, which the planner may run after this turn of the
        // loop has ended.
        const uint32_t eventId = event->EventId();
        // The finish is counted from the converted start, so both ends are on the device's clock.
        // A duration of 172800 seconds puts it two days after `start`.
        planned.push_back(
            {.start = start,
             .finish = start + TimeSpan::FromSeconds(event->Duration()),
             .isScreenShown = event->MetaData().HasFlag(PostcardEventFlags::ScreenShown),
             .hasWonLevel = event->Progress().CurrentLevelIndexGlobal() != 0,
             .make = events::EventNotificationMaker(kKinds, Constants::Common::EventTypeId, eventId,
                                                    [texts, eventId](std::string_view title, std::string_view text) {
                                                        // Without a localization controller the reminder
                                                        // gets an empty title and text instead of a null
                                                        // access.
                                                        return texts ? texts->GetNotification(title, text, eventId)
                                                                     : std::pair<std::string, std::string>();
                                                    })});
    }
    return Plan(now, planned);
}

// Static and free of the controller, so a plan depends on `now`, the given records and the fixed
// rules alone.
std::vector<EventNotificationData> PostcardFeatureNotifications::Plan(DateTime now,
                                                                      const std::vector<PlannedEvent>& events) {
    return Planner::Plan(now, events, kRules);
}

// The deep link.

namespace {

/// A screen opened by a link counts as opened from a reminder.
std::string ReminderPlacement() {
    return std::string(events::ToString(events::OpenPlacement::g_event_reminder));
}

}  // namespace

// The finish itself counts as over: at `NowUnix() == FinishDate()` the event is refused. The
// gradual launch is left out here, because the two callers treat a held back event differently.
bool PostcardFeatureDeeplink::IsOpenable(const PostcardEvent& event) const {
    const IPostcardEventPackagesRegistrar* registrar = event.PackagesRegistrar();
    // Now on the clock that the event's dates are kept in: the device's local time against a finish on UTC dates
    // would open an event that is over, or refuse one still running, by the time zone.
    return registrar && registrar->IsAllRegistered() && event.IsCanShowFullUi() &&
           event.DatesClock().NowUnix() < event.FinishDate();
}

bool PostcardFeatureDeeplink::TryOpenEvent(uint32_t eventId, PostcardEvent*& found) {
    found = nullptr;
    PostcardEvent* event = _controller.GetEvent(eventId);
    IPostcardUi* ui = _controller.Ui();
    // An id that was asked for gets no substitute: if this event cannot open, the link fails even
    // when another one could.
    if (!event || !ui || !IsOpenable(*event) ||
        !event->MetaData().HasFlag(PostcardEventFlags::GradualConditionsPassed)) {
        return false;
    }
    // Set before the screen is tried, so analytics gets the event even if the UI then refuses to
    // open it. In `TryOpenAny` it is set after the opening succeeded.
    found = event;
    return ui->OpenEventScreen(eventId, ReminderPlacement());
}

bool PostcardFeatureDeeplink::TryOpenAny(PostcardEvent*& found) {
    found = nullptr;
    IPostcardUi* ui = _controller.Ui();
    if (!ui) return false;
    for (const std::shared_ptr<PostcardEvent>& event : _controller.LiveEvents()) {
        if (!IsOpenable(*event)) continue;
        // The first event that may open decides: one still held back by its gradual launch opens none.
        if (!event->MetaData().HasFlag(PostcardEventFlags::GradualConditionsPassed)) return false;
        // If the UI refuses this event, the search goes on with the next one.
        if (ui->OpenEventScreen(event->EventId(), ReminderPlacement())) {
            found = event.get();
            return true;
        }
    }
    return false;
}

bool PostcardFeatureDeeplink::TryOpenByDeeplink(const events::EventDeeplink& deepLink) {
    // A link for another target leaves before the analytics call, so it is not reported as a
    // postcard link.
    if (!deepLink.isValid || deepLink.target != Constants::Common::Deeplink) return false;
    // An id that does not read as a number counts as none.
    uint32_t eventId = 0;
    PostcardEvent* found = nullptr;
    // "postcard?eventid=12" goes to `TryOpenEvent` with 12, a bare "postcard" to `TryOpenAny`. The
    // id is filled in by the condition before the chosen call reads it.
    const bool opened = deepLink.IsEventIdParameter(eventId) ? TryOpenEvent(eventId, found) : TryOpenAny(found);
    // Reported on success and failure alike; `found` is null when no event could be named.
    PostcardAnalytics::Deeplink(found, deepLink.originalDeeplink, opened);
    return opened;
}

// The game's other levels.

bool PostcardFeatureAnyLevels::IsCounted(int32_t mode) const {
    return _countedGameModes.empty() || std::ranges::find(_countedGameModes, mode) != _countedGameModes.end();
}

bool PostcardFeatureAnyLevels::IsEarning(const PostcardEvent& event) {
    if (!IsActive(event.GeneralState()) || !event.IsThroughProgress()) return false;
    const events::CommonEventGradualLaunch* gradual = event.GradualLaunch();
    // An event without a gradual launch, or with one that lists no conditions, earns at once;
    // otherwise the passed flag has to be set.
    return !gradual || !gradual->IsConditionsExist() ||
           event.MetaData().HasFlag(PostcardEventFlags::GradualConditionsPassed);
}

void PostcardFeatureAnyLevels::AnyLevelStarted(const std::string& id, int32_t mode, int32_t difficulty) {
    if (!IsCounted(mode)) return;
    // One level counts for several events at once if more than one is earning.
    for (const std::shared_ptr<PostcardEvent>& event : _controller.LiveEvents()) {
        if (event->IsTerminated() || !IsEarning(*event)) continue;
        event->Progress().Currency().ResetLastModifierApplyResult();
        event->Onboarding().LevelStarted();
        PostcardAnalytics::AnyLevelStart(*event, difficulty, id);
    }
}

void PostcardFeatureAnyLevels::AnyLevelCompleted(const std::string& id, int32_t mode, int32_t difficulty,
                                                 const std::any& additionalData) {
    if (!IsCounted(mode)) return;
    // Null when the caller passed nothing or another type, as the shorter overload does with its
    // empty `std::any`. Otherwise it points into `additionalData` and holds for this call alone.
    const auto* levelData = std::any_cast<PostcardEventLevelData>(&additionalData);
    for (const std::shared_ptr<PostcardEvent>& event : _controller.LiveEvents()) {
        if (event->IsTerminated() || !IsEarning(*event)) continue;
        // The currency takes the level first, then the onboarding, and analytics comes last, so it
        // reads an event that has already taken in this level.
        event->Progress().Currency().FinishLevel(mode, difficulty, levelData, true);
        event->Onboarding().LevelFinished();
        PostcardAnalytics::AnyLevelFinish(*event, difficulty, id);
    }
}

}  // namespace veltrix::postcard
