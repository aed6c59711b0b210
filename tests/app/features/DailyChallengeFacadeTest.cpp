/*
 * Covers the calendar layout chosen from purchases and screen shape, the adapter that collects
 * reminders, and the preview provider with its count of users per picture. The layout and the
 * adapter run as plain tests, while the previews run on the engine fixture. Each preview is
 * requested through a callback and released with a date and the sprite received, and the tests
 * read the count by image name in between.
 */
#include <gmock/gmock.h>

#include "app/features/DailyChallengeFacade.h"
#include "support/engine/EngineTest.h"

// The parts of the daily challenge's facade that stand without the running game.
namespace veltrix::app {
namespace {

using daily_challenge::NotificationData;

// With purchases on, the top takes 0.27 on the phone of aspect 0.5625, but 0.34 on the taller one
// of 0.45 and on the tablet. Without purchases the 0.5625 phone takes 0.34 too, and the tab bars
// shrink from 64 to 56 and 50.
TEST(DailyChallengeFacadeTest, TheCalendarLayoutFollowsPurchasesAndTheScreensShape) {
    const struct {
        bool inApp, tablet;
        float aspect;
        daily_challenge::DailyChallengeCalendarUiSettings expected;
    } cases[] = {{true, false, 1080.0f / 1920, {0.27f, 64, 64}},
                 {true, false, 1080.0f / 2400, {0.34f, 64, 64}},
                 {true, true, 0.75f, {0.34f, 64, 64}},
                 {false, false, 1080.0f / 1920, {0.34f, 56, 50}}};
    for (const auto& [inApp, tablet, aspect, expected] : cases) {
        const auto settings = DailyChallengeFacade::CalendarUiSettingsFor(inApp, tablet, aspect);
        EXPECT_FLOAT_EQ(settings.TopContentSizeInPercents, expected.TopContentSizeInPercents) << inApp << tablet;
        EXPECT_FLOAT_EQ(settings.TabBarHeightPhone, expected.TabBarHeightPhone);
        EXPECT_FLOAT_EQ(settings.TabBarHeightTablet, expected.TabBarHeightTablet);
    }
}

// GetNotifications raises the request, and the subscriber answers from inside that call through
// AddNotifications, so the list returned already holds the new reminder. Its own icon, "dcnot", is
// replaced on the way out.
TEST(DailyChallengeFacadeTest, RemindersAreCollectedFreshAndGoOutWithTheGamesIcon) {
    DailyChallengeNotificationAdapter adapter;
    int requests = 0;
    Object life;
    adapter.NotificationsRequest.Subscribe(&life, [&adapter, &requests] {
        ++requests;
        adapter.AddNotifications({{.Id = 7, .Title = "t", .Body = "b", .LargeIcon = "dcnot"}});
    });
    const auto notifications = adapter.GetNotifications();
    EXPECT_EQ(requests, 1);
    ASSERT_EQ(notifications.size(), 1u);
    EXPECT_EQ(notifications[0].id, 7);
    EXPECT_EQ(notifications[0].priority, 3);
    EXPECT_EQ(notifications[0].largeIcon, "default_icon");

    adapter.AddNotifications({});
    adapter.NotificationsRequest.UnsubscribeAll(&life);
    // Nobody answers the request any more, so the reminder collected earlier must not come back.
    EXPECT_TRUE(adapter.GetNotifications().empty());
}

class DailyChallengePreviewTest : public test::EngineTest {};

TEST_F(DailyChallengePreviewTest, DaysWithOneRemainderShareAPictureUntilTheLastLetsGo) {
    DailyChallengeLevelPreviewProvider previews;
    Object life;
    std::shared_ptr<engine::Sprite> first, second;
    previews.GetCalendarDayLevelPreview(DateTime::From(2026, 3, 1),
                                        {&life, [&first](const auto& sprite) { first = sprite; }});
    previews.GetCalendarDayLevelPreview(DateTime::From(2026, 3, 4),
                                        {&life, [&second](const auto& sprite) { second = sprite; }});
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first, second);
    const std::string name = DailyChallengeLevelPreviewProvider::ImageName(DateTime::From(2026, 3, 4));
    EXPECT_EQ(previews.UsageCount(name), 2);

    previews.UnloadSprite(DateTime::From(2026, 3, 1), first);
    EXPECT_EQ(previews.UsageCount(name), 1);
    previews.UnloadSprite(DateTime::From(2026, 3, 4), second);
    EXPECT_EQ(previews.UsageCount(name), 0);
    // One release too many must leave the count at 0; at -1, the next user would be counted as
    // none.
    previews.UnloadSprite(DateTime::From(2026, 3, 4), second);
    EXPECT_EQ(previews.UsageCount(name), 0);
    // The last user let go, so the picture itself goes once the callers drop theirs.
    const std::weak_ptr<engine::Sprite> picture = first;
    first.reset();
    second.reset();
    EXPECT_TRUE(picture.expired());
}

TEST_F(DailyChallengePreviewTest, TheWinScreenShowsTheCalendarsPictureOfTheDayFromTheSameCache) {
    DailyChallengeLevelPreviewProvider previews;
    Object life;
    const DateTime day = DateTime::From(2026, 3, 9);
    // The optional tells a callback that has not run from one that brought a null sprite, and the
    // two asserts check these apart.
    std::optional<std::shared_ptr<engine::Sprite>> onWinScreen;
    std::shared_ptr<engine::Sprite> inCalendar;
    previews.GetWinScreenLevelPreview(day, {&life, [&onWinScreen](const auto& sprite) { onWinScreen = sprite; }});
    ASSERT_TRUE(onWinScreen.has_value()) << "the callback must come at once";
    ASSERT_NE(*onWinScreen, nullptr);
    // The 12th shares its picture with the 9th, so this request raises the count under the 9th's
    // name to 2.
    previews.GetCalendarDayLevelPreview(day.AddDays(3),
                                        {&life, [&inCalendar](const auto& sprite) { inCalendar = sprite; }});
    EXPECT_EQ(inCalendar, *onWinScreen);
    const std::string name = DailyChallengeLevelPreviewProvider::ImageName(day);
    EXPECT_EQ(previews.UsageCount(name), 2);
    previews.UnloadSprite(day, *onWinScreen);
    EXPECT_EQ(previews.UsageCount(name), 1);
}

}  // namespace
}  // namespace veltrix::app
