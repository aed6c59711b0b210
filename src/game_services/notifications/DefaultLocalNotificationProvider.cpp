/*
 * Plans the reminders for one absence from a fixed table of delays and texts. Each group's delay
 * is added to the session's start or to the present time, then night times are dropped or moved to
 * an evening, past times are dropped, and the profile's notification index picks the text. The
 * session's start is shared state, read once and kept, while the index is only read here; the
 * scheduler moves it on.
 */
#include "game_services/notifications/DefaultLocalNotificationProvider.h"

#include <fmt/format.h>

#include "engine/scene/Engine.h"
#include "game_data/profiles/UserProfileManager.h"
#include "localization/controller/ILocalizationController.h"

namespace veltrix::game_services {

namespace {

enum class NotificationAnchor : uint8_t { SessionStart, SessionEnd };

// The delay counts from the anchor, which is the session's start unless the group names another.
struct NotificationGroup {
    int delayHours;
    std::vector<int32_t> notificationKeyIds;
    NotificationAnchor anchor = NotificationAnchor::SessionStart;
};

constexpr int kDay = 24;
constexpr int kOutOfHoursEnd = 10;
constexpr int kOutOfHoursStart = 22;
constexpr TimeSpan kDefaultTime{18 * TimeSpan::kTicksPerHour + 58 * TimeSpan::kTicksPerMinute};
constexpr int32_t kFirstId = 1000;

// Lists with the same texts start at different places, so one absence does not repeat itself from
// one reminder to the next: index 0 gives texts 8, 9 and 10 on days 2, 4 and 6.
const NotificationGroup kGroups[] = {
    {3, {1, 2, 3, 4}, NotificationAnchor::SessionEnd},
    {1 * kDay, {5, 6, 7}},
    {2 * kDay, {8, 9, 10, 11}},
    {4 * kDay, {9, 10, 11, 8}},
    {6 * kDay, {10, 11, 8, 9}},
    {9 * kDay, {12, 13, 14}},
    {12 * kDay, {13, 14, 12}},
    {15 * kDay, {14, 12, 13}},
    {18 * kDay, {12, 13, 14}},
    {21 * kDay, {13, 14, 12}},
};

}  // namespace

DefaultLocalNotificationProvider::DefaultLocalNotificationProvider(LocalNotificationScheduler* scheduler,
                                                                   localization::ILocalizationController* localization,
                                                                   game_data::UserProfileManager* userProfileManager)
    : _localization(localization), _userProfileManager(userProfileManager) {
    SessionStart();  // Fixed now at the latest, not at the first absence.
    if (scheduler) scheduler->Add(this);
}

std::vector<LocalNotificationData> DefaultLocalNotificationProvider::GetNotifications() {
    // The overload works from its arguments and the table alone, so it can be run for any moment.
    // The lookup captures this and is used only during the call.
    return GetNotifications(DateTime::Now(), SessionStart(), _userProfileManager->NotificationIndex(),
                            [this](const std::string& key) { return _localization->GetValueByKey(key); });
}

std::vector<LocalNotificationData> DefaultLocalNotificationProvider::GetNotifications(DateTime now,
                                                                                      DateTime sessionStart,
                                                                                      uint8_t keyIndex,
                                                                                      const TextLookup& lookup) {
    std::vector<LocalNotificationData> notifications;
    // The index goes into the id, so a skipped group leaves a gap and does not shift the others:
    // the one-day group is 1001 with or without the first.
    for (int32_t i = 0; i < std::ssize(kGroups); ++i) {
        const NotificationGroup& group = kGroups[i];
        const bool followsSessionEnd = group.anchor == NotificationAnchor::SessionEnd;
        DateTime time = (followsSessionEnd ? now : sessionStart).AddHours(group.delayHours);
        if (IsOutOfHours(time)) {
            // Moved, the first reminder would crowd the next day's.
            if (followsSessionEnd) continue;
            time = GetNextDefaultTime(time);
        }
        // Times counted from the session's start can be past after a long session. This comes
        // after the move to the evening, so a reminder due at 07:00 still counts at noon, as
        // 18:58.
        if (time < now) continue;

        // Index 6 takes position 2 of four texts but position 0 of three.
        const size_t position = keyIndex % group.notificationKeyIds.size();
        const int32_t textId = group.notificationKeyIds[position];
        LocalNotificationData data{
            .id = kFirstId + i,
            .title = lookup(fmt::format("notification_{}_title", textId)),
            .body = lookup(fmt::format("notification_{}_body", textId)),
            .timeToShow = time,
            .additionalInfo = fmt::format("(Message index: {}, Notification session: {})", position, keyIndex),
        };
        // A text that lacks its title or body is left out rather than shown half blank.
        if (!data.title.empty() && !data.body.empty()) notifications.push_back(std::move(data));
    }
    return notifications;
}

DateTime DefaultLocalNotificationProvider::SessionStart() {
    struct Session {
        DateTime start = DateTime::Now();
    };
    return Engine::State<Session>().start;
}

bool DefaultLocalNotificationProvider::IsOutOfHours(DateTime time) {
    // 22:00 is already night, and 10:00 is day again.
    return time.Hour() < kOutOfHoursEnd || time.Hour() >= kOutOfHoursStart;
}

DateTime DefaultLocalNotificationProvider::GetNextDefaultTime(DateTime time) {
    // The result is later than the night time given: 08:00 moves to 18:58 the same day, 23:15 to
    // 18:58 the next.
    return time.Date().AddDays(time.Hour() < kOutOfHoursStart ? 0 : 1) + kDefaultTime;
}

}  // namespace veltrix::game_services
