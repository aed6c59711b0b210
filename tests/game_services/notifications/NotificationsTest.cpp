/*
 * Follows local notifications from the texts and times a provider proposes, through the scheduler
 * that picks among them, to what the simulated device holds. The fixture starts the game data and
 * binds a scheduler. Its tests give that scheduler a provider, have the permission answered, then
 * trigger scheduling by taking the focus away or by a direct call. Results are read back from the
 * Notifications module's state or from the native calls recorded for it.
 */
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "engine/scene/Application.h"
#include "game_data/profiles/UserProfileManager.h"
#include "game_services/notifications/DefaultLocalNotificationProvider.h"
#include "game_services/notifications/LocalNotificationSchedulerAndroid.h"
#include "platform/utils/IQuilUtils.h"
#include "support/game_services/GameServicesFixture.h"

namespace veltrix::game_services {

namespace {

using game_data::UserProfileManager;

DateTime March(int day, int hour, int minute = 0) {
    return DateTime::From(2026, 3, day, hour, minute);
}

TEST(DefaultNotificationsTest, KeepsOutOfTheNightAndRotatesItsTexts) {
    // In these rows id 1000 falls three hours after now, so 8:30 gives 11:30. From 20:00 or 23:00
    // that would be 23:00 or 02:00, so the id is left out and 9 remain. In the last row 1001 and
    // 1002 would have been due at 10:00 on the 2nd and 3rd, already past, so 1003 follows 1000 and
    // 8 remain.
    const struct {
        DateTime start;
        DateTime now;
        uint8_t index;
        size_t count;
        const char* firstTwo;
    } cases[] = {
        {March(1, 8), March(1, 8, 30), 0, 10, "1000 01 11:30 notification_1_title, 1001 02 18:58 notification_5_title"},
        {March(1, 12), March(1, 13), 5, 10, "1000 01 16:00 notification_2_title, 1001 02 12:00 notification_7_title"},
        {March(1, 19), March(1, 20), 0, 9, "1001 02 19:00 notification_5_title, 1002 03 19:00 notification_8_title"},
        {March(1, 22), March(1, 23), 1, 9, "1001 03 18:58 notification_6_title, 1002 04 18:58 notification_9_title"},
        {March(1, 10), March(3, 11), 0, 8, "1000 03 14:00 notification_1_title, 1003 05 10:00 notification_9_title"},
    };
    const auto describe = [](const LocalNotificationData& data) {
        return std::to_string(data.id) + data.timeToShow.ToString(" dd HH:mm ") + data.title;
    };
    for (const auto& each : cases) {
        // The call takes now before start, the reverse of the struct; both are DateTime, so a swap
        // would still compile. The lookup hands back the key, so titles can be compared without a
        // string table.
        const auto list = DefaultLocalNotificationProvider::GetNotifications(
            each.now, each.start, each.index, [](const std::string& key) { return key; });
        // Has to end the test on a wrong count, because list[0] and list[1] are read next without
        // a bounds check.
        ASSERT_EQ(list.size(), each.count) << each.firstTwo;
        EXPECT_EQ(describe(list[0]) + ", " + describe(list[1]), each.firstTwo);
    }
    const auto rotated = DefaultLocalNotificationProvider::GetNotifications(March(1, 13), March(1, 12), 5,
                                                                            [](const std::string& key) { return key; });
    // The message index counts from zero: session 5 picks notification_2_title in the second row
    // above, reported here as 1.
    EXPECT_EQ(rotated.at(0).additionalInfo, "(Message index: 1, Notification session: 5)");
}

struct FixedProvider : Object, ILocalNotificationProvider {
    std::vector<LocalNotificationData> GetNotifications() override { return list; }
    std::vector<LocalNotificationData> list;
};

class NotificationsTest : public test::GameServicesFixture {
protected:
    NotificationsTest() {
        StartGameData();
        scheduler = Bind<LocalNotificationScheduler>(Service<platform::IQuilUtils>(), Service<UserProfileManager>());
    }

    // The callback writes to a local, so the helper waits for the answer before it returns. A
    // failed ASSERT leaves only this helper; the calling test goes on.
    void AskPermission() {
        bool isAnswered = false;
        scheduler->RequestPermissions({this, [&] { isAnswered = true; }});
        ASSERT_TRUE(RunUntil([&] { return isAnswered; }));
    }

    static std::vector<std::string> Scheduled() {
        std::vector<std::string> titles;
        for (const Json& each : Desktop().Module("Notifications").State()["scheduled"]) titles.push_back(each["title"]);
        return titles;
    }

    Ref<LocalNotificationScheduler> scheduler;
};

TEST_F(NotificationsTest, EachAbsenceSchedulesNewTextsAndEachReturnCancels) {
    Bind<DefaultLocalNotificationProvider>(scheduler, strings.controller, &Service<UserProfileManager>());
    AskPermission();
    // Four absences use 252 to 255, and the next step wraps to 0, which the last check expects.
    Service<UserProfileManager>().SetNotificationIndex(252);
    std::set<std::string> titles;
    for (int absence = 0; absence < 4; ++absence) {
        Application::SetFocused(false);
        EXPECT_EQ(Scheduled().size(), 10u);
        for (const std::string& title : Scheduled()) titles.insert(title);
        Application::SetFocused(true);
        EXPECT_TRUE(Scheduled().empty());
    }
    EXPECT_EQ(titles.size(), 14u);
    EXPECT_EQ(Service<UserProfileManager>().NotificationIndex(), 0);
}

TEST_F(NotificationsTest, OneASecondIsKeptAndNoneWithoutPermission) {
    FixedProvider provider;
    // One notification is kept for each whole second, with fractions cut off, not rounded. The
    // first three share 19:00:00: "low" loses on priority, and "high" beats "late" because it is
    // listed first, although its time is 0.9 seconds later. "next" falls in 19:00:01 and stays
    // despite priority 0.
    provider.list = {{.priority = 3, .title = "low", .timeToShow = March(20, 19).AddSeconds(0.4)},
                     {.priority = 7, .title = "high", .timeToShow = March(20, 19).AddSeconds(0.9)},
                     {.priority = 7, .title = "late", .timeToShow = March(20, 19)},
                     {.priority = 0, .title = "next", .timeToShow = March(20, 19).AddSeconds(1)}};
    scheduler->Add(provider);

    ConfigureNative("QuilUtils", R"({"notifications": false})");
    AskPermission();
    Application::SetFocused(false);
    EXPECT_TRUE(TakeNativeCalls("Notifications").empty());

    ConfigureNative("QuilUtils", R"({"notifications": true})");
    AskPermission();
    // The focus is still away from the check above, so scheduling is called directly.
    scheduler->ScheduleNotifications();
    EXPECT_THAT(Scheduled(), testing::ElementsAre("high", "next"));

    // An answer raised off the main loop is taken there, before the caller hears of it.
    bool isAnswered = false;
    scheduler->RequestPermissions({this, [&] { isAnswered = true; }});
    Service<platform::IQuilUtils>().RequestForNotificationsResult.Raise(true);
    EXPECT_FALSE(isAnswered);
    EXPECT_TRUE(RunUntil([&] { return isAnswered; }));

    EXPECT_TRUE(scheduler->Remove(&provider));
    // Scheduling replaces what was there before: with no provider left, "high" and "next"
    // disappear as well.
    scheduler->ScheduleNotifications();
    EXPECT_TRUE(Scheduled().empty());
}

TEST_F(NotificationsTest, TheDeviceSideHasItsChannelAndItsOwnIds) {
    const auto device = [] { return Desktop().Module("Notifications").State(); };
    const LocalNotificationData data{.id = 1003, .title = "title", .body = "body", .timeToShow = March(20, 19)};
    LocalNotificationSchedulerAndroid android("game.id", "Game", "Reminders");
    EXPECT_EQ(device()["channel"]["id"], "game.id");
    EXPECT_EQ(device()["channel"]["description"], "Reminders");
    EXPECT_EQ(device()["channel"]["importance"], 3);

    const int32_t first = android.ScheduleNotification(data);
    // The same data is scheduled twice and gets two ids, so cancelling must use the returned id,
    // not data.id. Cancelling the first leaves the second in place.
    const int32_t second = android.ScheduleNotification(data);
    EXPECT_NE(first, second);
    EXPECT_EQ(device()["scheduled"][std::to_string(first)]["channel"], "game.id");
    EXPECT_EQ(device()["scheduled"][std::to_string(first)]["small_icon"], "icon_0");
    android.CancelNotification(first);
    EXPECT_EQ(device()["scheduled"].size(), 1u);
    android.CancelAll();
    EXPECT_TRUE(device()["scheduled"].empty());

    // The stand-in answers with the provider's id and reaches no device.
    TakeNativeCalls("Notifications");
    LocalNotificationSchedulerMock mock;
    EXPECT_EQ(mock.ScheduleNotification(data), 1003);
    mock.CancelNotification(1003);
    mock.CancelAll();
    // The record was emptied before the mock was made, so calls from the Android scheduler above
    // cannot show up here.
    EXPECT_TRUE(TakeNativeCalls("Notifications").empty());
}

}  // namespace

}  // namespace veltrix::game_services
