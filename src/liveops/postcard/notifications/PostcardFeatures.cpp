#include "liveops/postcard/notifications/PostcardFeatures.h"

#include <charconv>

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

struct Kind {
    PostcardFeatureNotifications::Priority priority;
    std::string_view id;
    std::string_view title;
    std::string_view text;
};

namespace N = Constants::Notifications;

constexpr events::EventNotificationStartWindow kStartWindow{.hourOffset = N::StartHourOffset,
                                                            .minuteOffset = N::StartMinuteOffset,
                                                            .minHour = N::StartMinHour,
                                                            .minMinute = N::StartMinMinute,
                                                            .maxHour = N::StartMaxHour,
                                                            .maxMinute = N::StartMaxMinute};

}  // namespace

std::vector<EventNotificationData> PostcardFeatureNotifications::GetNotifications() const {
    return GetNotificationsAt(core::KTime::Now()).value_or(std::vector<EventNotificationData>());
}

std::optional<std::vector<EventNotificationData>> PostcardFeatureNotifications::GetNotificationsAt(DateTime now) const {
    const std::vector<std::shared_ptr<PostcardEvent>> events = _controller.LiveEvents();
    if (events.empty()) return std::nullopt;
    static constexpr Kind kKinds[] = {
        {Priority::Start, N::EventStart::Id, N::EventStart::TitleKey, N::EventStart::TextKey},
        {Priority::DayLast, N::EventDayLast::Id, N::EventDayLast::TitleKey, N::EventDayLast::TextKey},
        {Priority::Day2, N::EventDay2::Id, N::EventDay2::TitleKey, N::EventDay2::TextKey},
        {Priority::Left3, N::EventLeft3::Id, N::EventLeft3::TitleKey, N::EventLeft3::TextKey},
        {Priority::Left5, N::EventLeft5::Id, N::EventLeft5::TitleKey, N::EventLeft5::TextKey},
    };
    const SubControllerLocalization* texts = _controller.Localization();
    std::vector<PlannedEvent> planned;
    for (const std::shared_ptr<PostcardEvent>& event : events) {
        if (event->IsTerminated() || !IsActive(event->GeneralState()) || !event->IsCanShowFullUi()) continue;
        const DateTime start = core::FromUnixTimestamp(event->StartDate());
        const uint32_t eventId = event->EventId();
        planned.push_back({.start = start,
                           .finish = start + TimeSpan::FromSeconds(event->Duration()),
                           .isScreenShown = event->MetaData().HasFlag(PostcardEventFlags::ScreenShown),
                           .hasWonLevel = event->Progress().CurrentLevelIndexGlobal() != 0,
                           .make = [texts, eventId](Priority priority, DateTime time) {
                               const Kind& kind = kKinds[static_cast<size_t>(priority)];
                               EventNotificationData notification;
                               notification.notificationId = std::string(kind.id);
                               notification.timeUnixSec = core::ToUnixTimestamp(time);
                               if (texts) {
                                   std::tie(notification.title, notification.text) =
                                       texts->GetNotification(kind.title, kind.text, eventId);
                               }
                               notification.eventType = Constants::Common::EventTypeId;
                               notification.eventId = eventId;
                               return notification;
                           }});
    }
    return Plan(now, planned);
}

std::vector<EventNotificationData> PostcardFeatureNotifications::Plan(DateTime now,
                                                                      const std::vector<PlannedEvent>& events) {
    Planner planner(now);
    const auto priority = [](Priority kind) { return static_cast<uint8_t>(kind); };
    for (const PlannedEvent& event : events) {
        const DateTime start = event.start;
        const DateTime finish = event.finish;
        const TimeSpan length = finish - start;

        // The start: an hour from now on the start day, within 08:30 to 20:58, until the screen has been seen.
        if (const std::optional<DateTime> time = Planner::StartDayTime(now, start, kStartWindow);
            time && !event.isScreenShown) {
            planner.TryAddStart(event.make(Priority::Start, *time), priority(Priority::Start));
        }

        // The last day, for a player who has won a level: 18:58 of the finish day, or of the day before when the
        // event ends earlier; either way it takes the finish day.
        if (event.hasWonLevel && length > TimeSpan::FromHours(36)) {
            DateTime time = Planner::At(finish, N::LastDayHour, N::LastDayMinute);
            if (time >= finish) time = time - TimeSpan::FromDays(1);
            planner.TryAddDay(event.make(Priority::DayLast, time), priority(Priority::DayLast), time, start, finish,
                              {.day = finish.Date(), .strictlyLater = true});
        }

        // The day after the start, and three and five days before the finish, for a week or longer.
        if (length >= TimeSpan::FromDays(7)) {
            const std::pair<Priority, DateTime> standard[] = {
                {Priority::Day2, start.Date() + TimeSpan::FromDays(1)},
                {Priority::Left3, finish.Date() - TimeSpan::FromDays(3)},
                {Priority::Left5, finish.Date() - TimeSpan::FromDays(5)},
            };
            for (const auto& [kind, day] : standard) {
                const DateTime time = Planner::At(day, N::StandardHour, N::StandardMinute);
                planner.TryAddDay(event.make(kind, time), priority(kind), time, start, finish);
            }
        }
    }
    return planner.Result();
}

// The deep link.

namespace {

/// A screen opened by a link counts as opened from a reminder.
std::string ReminderPlacement() {
    return std::string(events::ToString(events::OpenPlacement::g_event_reminder));
}

}  // namespace

bool PostcardFeatureDeeplink::IsOpenable(const PostcardEvent& event) const {
    const IPostcardEventPackagesRegistrar* registrar = event.PackagesRegistrar();
    const uint32_t now = core::ToUnixTimestamp(core::KTime::Now());
    return registrar && registrar->IsAllRegistered() && event.IsCanShowFullUi() &&
           now < event.StartDate() + event.Duration();
}

bool PostcardFeatureDeeplink::TryOpenEvent(uint32_t eventId, PostcardEvent*& found) {
    found = nullptr;
    PostcardEvent* event = _controller.GetEvent(eventId);
    IPostcardUi* ui = _controller.Ui();
    if (!event || !ui || !IsOpenable(*event) ||
        !event->MetaData().HasFlag(PostcardEventFlags::GradualConditionsPassed)) {
        return false;
    }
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
        if (ui->OpenEventScreen(event->EventId(), ReminderPlacement())) {
            found = event.get();
            return true;
        }
    }
    return false;
}

bool PostcardFeatureDeeplink::TryOpenByDeeplink(const events::EventDeeplink& deepLink) {
    if (!deepLink.isValid || deepLink.target != Constants::Common::Deeplink) return false;
    std::optional<uint32_t> eventId;
    std::optional<std::string> value;
    if (deepLink.IsParameter(std::string(events::EventDeeplink::kEventIdParameter), value) && value) {
        uint32_t parsed = 0;
        const char* end = value->data() + value->size();
        const auto [rest, error] = std::from_chars(value->data(), end, parsed);
        if (error == std::errc() && rest == end && !value->empty()) eventId = parsed;
    }
    PostcardEvent* found = nullptr;
    const bool opened = eventId ? TryOpenEvent(*eventId, found) : TryOpenAny(found);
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
    return !gradual || !gradual->IsConditionsExist() ||
           event.MetaData().HasFlag(PostcardEventFlags::GradualConditionsPassed);
}

void PostcardFeatureAnyLevels::AnyLevelStarted(const std::string& id, int32_t mode, int32_t difficulty) {
    if (!IsCounted(mode)) return;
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
    const auto* levelData = std::any_cast<PostcardEventLevelData>(&additionalData);
    for (const std::shared_ptr<PostcardEvent>& event : _controller.LiveEvents()) {
        if (event->IsTerminated() || !IsEarning(*event)) continue;
        event->Progress().Currency().FinishLevel(mode, difficulty, levelData, true);
        event->Onboarding().LevelFinished();
        PostcardAnalytics::AnyLevelFinish(*event, difficulty, id);
    }
}

}  // namespace veltrix::postcard
