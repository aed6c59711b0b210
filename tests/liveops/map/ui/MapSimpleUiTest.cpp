/*
 * Exercises the map event's interface from plain functions up to whole windows. Reward pages and
 * reminder plans are computed from literal input and compared with expected lists, with no window
 * needed. The remaining tests share a fixture that owns a 390 by 844 window stack: they launch an
 * event, win levels, open a screen or build a banner, then advance time with RunFrames or RunFor
 * and read back records, flags, colours and sizes. Order matters throughout: wins made before an
 * opening become the step that the opening plays, and themes are registered before the view that
 * reads them is bound.
 */
#include <filesystem>
#include <fstream>
#include <functional>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "../MapSimpleFixture.h"
#include "core/container/ProjectContext.h"
#include "core/text/ILocalizationListener.h"
#include "engine/assets/Sprites.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Screen.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Label.h"
#include "liveops/awards/AwardsManager.h"
#include "liveops/events_ui/FixedTheme.h"
#include "liveops/events_ui/common/CommonEventRewardPages.h"
#include "liveops/events_ui/common/CommonRewardSliderPages.h"
#include "liveops/events_ui/common/CommonThemedFinishContent.h"
#include "liveops/map/common/MapDefaultLook.h"
#include "liveops/map/packages/MapSimplePackageData.h"
#include "liveops/map/ui/MapSimpleEventScreenVc.h"
#include "liveops/map/ui/MapSimpleFeatures.h"
#include "liveops/map/ui/MapSimpleUiConstants.h"
#include "liveops/map/ui/SubControllerUi.h"
#include "liveops/map/ui/banner/MapSimpleEventUiBanner.h"
#include "liveops/map/ui/popups/MapSimplePopupContents.h"
#include "localization/components/LocalizedRichFont.h"
#include "support/engine/SpriteProbe.h"
#include "support/localization/BuiltInStrings.h"
#include "support/ui/UiKit.h"
#include "themes/ThemeManager.h"
#include "ui/framework/effects/gradients/UIGradient.h"
#include "ui/framework/windows/UiRoot.h"
#include "ui/framework/windows/WindowsManager.h"
#include "ui/widgets/promo/QuilPromoWidgetContent.h"

namespace veltrix::map::test {
namespace {

using events::EventsRewardType;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using Page = events_ui::CommonEventRewardPage;

// The reward popup's pages.

TEST(MapSimpleRewardPagesTest, TheAwardLeadsOtherRewardsOrStandsAloneAndOneTypeAddsUp) {
    events_ui::CommonEventRewardsSliderPages asset;
    asset.AwardPageSolo = "solo";
    asset.AwardPageAdditional = "additional";
    // Keyed by the numeric reward type, so 1 and 2 have to agree with EventsRewardType::Hints and
    // EventsRewardType::Coins, or the first case below would find the wrong pages.
    asset.CommonRewardPages = {{1, "hints"}, {2, "coins"}};
    // Stands in for asking whether the package holds a page of that name; "missing" is the one
    // name it refuses.
    const auto has = [](const std::string& name) { return name != "missing"; };
    // A balance row stores its type as a byte, so the enum is narrowed here, once for the whole
    // table.
    const auto reward = [](EventsRewardType type, uint32_t amount) {
        return MapSimpleEventBalanceReward{.rewardType = static_cast<uint8_t>(type), .amount = amount};
    };
    // An empty award means that the step brings none. A Page reads as page name, whether it is the
    // award's, then the award id or the amount, and the lists are compared in order.
    struct Case {
        const char* name;
        std::optional<uint32_t> award;
        std::vector<MapSimpleEventBalanceReward> rewards;
        std::vector<Page> pages;
    };
    // The award uses the "additional" page when a reward page follows it and "solo" when none
    // does. A reward type without a page counts as none, so 501 beside a Custom reward still gets
    // "solo". Pages keep the order of the rewards, not of the asset's keys: coins, key 2, come
    // before hints, key 1. Two coin rewards of 50 and 25 merge into one page of 75.
    const std::vector<Case> cases{
        {"award and two types",
         501u,
         {reward(EventsRewardType::Coins, 50), reward(EventsRewardType::Hints, 3)},
         {{"additional", true, 501}, {"coins", false, 50}, {"hints", false, 3}}},
        {"award alone", 501u, {}, {{"solo", true, 501}}},
        {"a type without a page", 501u, {reward(EventsRewardType::Custom, 1)}, {{"solo", true, 501}}},
        {"one type twice",
         std::nullopt,
         {reward(EventsRewardType::Coins, 50), reward(EventsRewardType::Coins, 25)},
         {{"coins", false, 75}}},
        {"nothing", std::nullopt, {}, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(events_ui::ComposeRewardPages(asset, c.award, c.rewards, has), c.pages) << c.name;
    }
    // Changed after the loop, because two of the cases above need the solo page to be found.
    asset.AwardPageSolo = "missing";
    EXPECT_THAT(events_ui::ComposeRewardPages(asset, 501u, std::vector<MapSimpleEventBalanceReward>{}, has), IsEmpty())
        << "a solo page the package lacks opens nothing";
}

// The reminders.

using Priority = MapSimpleFeatureNotifications::Priority;

/// One event's reminders as (kind, local time).
std::vector<std::pair<std::string, DateTime>> PlanOf(DateTime now, DateTime start, DateTime finish, bool shown,
                                                     bool won) {
    // Plan picks the times and calls make for the reminders it keeps, so what make writes is what
    // the tests get back.
    MapSimpleFeatureNotifications::PlannedEvent event{.start = start,
                                                      .finish = finish,
                                                      .isScreenShown = shown,
                                                      .hasWonLevel = won,
                                                      .make = [](Priority priority, DateTime time) {
                                                          events::EventNotificationData data;
                                                          // The number of the priority serves as the id, which
                                                          // lets the tests tell the kinds apart as "0", "1"
                                                          // and so on.
                                                          data.notificationId =
                                                              std::to_string(static_cast<int>(priority));
                                                          // The time travels as Unix seconds and is turned
                                                          // back below; the tests use whole minutes, so
                                                          // nothing is lost on the way.
                                                          data.timeUnixSec = core::ToUnixTimestamp(time);
                                                          return data;
                                                      }};
    std::vector<std::pair<std::string, DateTime>> plan;
    for (const auto& data : MapSimpleFeatureNotifications::Plan(now, {event})) {
        plan.emplace_back(data.notificationId, core::FromUnixTimestamp(data.timeUnixSec));
    }
    return plan;
}

TEST(MapSimpleNotificationsTest, TheStartDayReminderComesAnHourOnWithin0830To2058) {
    const DateTime day = DateTime::From(2026, 3, 10);
    // Starting at 04:00 puts each of the case times below after the start and on the start day.
    const DateTime start = day + TimeSpan::FromHours(4);
    const DateTime finish = start + TimeSpan::FromDays(3);
    struct Case {
        int hour, minute;
        std::optional<DateTime> expected;
    };
    // One hour is added, then the result is held to the window. 06:10 gives 07:10, which is raised
    // to 08:30; 14:25 gives 15:25 as it is; 19:58 gives 20:58, the last minute allowed. 20:10
    // would give 21:10, past the window, so the reminder is dropped and not moved to the next
    // morning.
    const std::vector<Case> cases{{6, 10, day + TimeSpan::FromHours(8) + TimeSpan::FromMinutes(30)},
                                  {14, 25, day + TimeSpan::FromHours(15) + TimeSpan::FromMinutes(25)},
                                  {19, 58, day + TimeSpan::FromHours(20) + TimeSpan::FromMinutes(58)},
                                  {20, 10, std::nullopt},
                                  {23, 30, std::nullopt}};
    for (const Case& c : cases) {
        const DateTime now = day + TimeSpan::FromHours(c.hour) + TimeSpan::FromMinutes(c.minute);
        std::optional<DateTime> found;
        // Both flags are false: the screen is unseen and no level is won. If no reminder of kind
        // "0" is planned, found stays empty, and that is what the two late cases expect.
        for (const auto& [kind, time] : PlanOf(now, start, finish, false, false)) {
            if (kind == "0") found = time;
        }
        EXPECT_EQ(found, c.expected) << c.hour << ":" << c.minute;
    }
    // At 14:00 an unseen screen would be given a reminder for 15:00, so its absence here comes
    // from the shown flag and not from the hour.
    const DateTime now = day + TimeSpan::FromHours(14);
    for (const auto& [kind, time] : PlanOf(now, start, finish, true, false)) {
        EXPECT_NE(kind, "0") << "a screen seen needs no start reminder";
    }
}

TEST(MapSimpleNotificationsTest, TheLastDayIsThe1858BeforeTheFinishAndKeepsTheFinishDay) {
    const DateTime day = DateTime::From(2026, 3, 10);
    const DateTime start = day + TimeSpan::FromHours(9);
    const DateTime now = start + TimeSpan::FromHours(1);
    // The screen counts as seen, which keeps the start reminder out of these plans; what varies is
    // the finish and whether a level was won.
    const auto lastDay = [&](DateTime finish, bool won) {
        std::optional<DateTime> found;
        for (const auto& [kind, time] : PlanOf(now, start, finish, true, won)) {
            if (kind == "1") found = time;
        }
        return found;
    };
    // The finish is at 10:00 on day 3, before that day's 18:58, so the last 18:58 still ahead of
    // it is the one on day 2.
    EXPECT_EQ(lastDay(day + TimeSpan::FromDays(3) + TimeSpan::FromHours(10), true),
              day + TimeSpan::FromDays(2) + TimeSpan::FromHours(18) + TimeSpan::FromMinutes(58));
    // A finish at 22:00 leaves room for 18:58 on the finish day itself, so the reminder stays on
    // day 3.
    EXPECT_EQ(lastDay(day + TimeSpan::FromDays(3) + TimeSpan::FromHours(22), true),
              day + TimeSpan::FromDays(3) + TimeSpan::FromHours(18) + TimeSpan::FromMinutes(58));
    // The same finish as above, with the won flag turned off, so that flag alone removes the
    // reminder.
    EXPECT_EQ(lastDay(day + TimeSpan::FromDays(3) + TimeSpan::FromHours(22), false), std::nullopt)
        << "no level won yet";
    // Two days: the day after the start and the last day fall on one evening, with day keys of their own.
    const auto twoDays = PlanOf(now, start, day + TimeSpan::FromDays(2) + TimeSpan::FromHours(10), true, true);
    // The finish at 10:00 on day 2 puts the last 18:58 on day 1, which is also the day after the
    // start.
    const DateTime evening = day + TimeSpan::FromDays(1) + TimeSpan::FromHours(18) + TimeSpan::FromMinutes(58);
    // Both reminders survive although their times are equal: a day holds one reminder per day key,
    // and these two have different keys. The order is checked as well, the lower kind first.
    EXPECT_THAT(twoDays, ElementsAre(std::pair<std::string, DateTime>{"1", evening},
                                     std::pair<std::string, DateTime>{"2", evening}));
}

// Of reminders that share a day, the day keeps the one of the lowest priority value, and of equal ones the first
// event's.
TEST(MapSimpleNotificationsTest, RemindersOfTwoMapsOnOneDayLeaveTheMoreUrgentOrTheFirstEventsOne) {
    const DateTime day = DateTime::From(2026, 3, 10);
    // The reminders expected below all fall at 18:58, so a day number is enough to name one.
    const auto at = [&](int days) {
        return day + TimeSpan::FromDays(days) + TimeSpan::FromHours(18) + TimeSpan::FromMinutes(58);
    };
    // The id is the event's letter followed by the kind, such as "a1", so a collision shows which
    // event kept the day. The letter is captured by value because make is called after this lambda
    // has returned.
    const auto planned = [](char name, DateTime start, DateTime finish) {
        return MapSimpleFeatureNotifications::PlannedEvent{
            .start = start,
            .finish = finish,
            .isScreenShown = true,
            .hasWonLevel = true,
            .make = [name](Priority priority, DateTime time) {
                events::EventNotificationData data;
                data.notificationId = std::string(1, name) + std::to_string(static_cast<int>(priority));
                data.timeUnixSec = core::ToUnixTimestamp(time);
                return data;
            }};
    };
    // Map a runs from day 0 to 10:00 on day 10, map b from day 2 to 22:00 on day 7. That sets up
    // the collision on day 7: three days before a's finish and the last day of b.
    const DateTime startA = day + TimeSpan::FromHours(4);
    const DateTime finishA = day + TimeSpan::FromDays(10) + TimeSpan::FromHours(10);
    const std::vector<MapSimpleFeatureNotifications::PlannedEvent> events{
        planned('a', startA, finishA),
        // Its last day is the first map's three-days-left day.
        planned('b', startA + TimeSpan::FromDays(2), day + TimeSpan::FromDays(7) + TimeSpan::FromHours(22)),
        // The first map's twin: every day it would take is taken already.
        planned('c', startA, finishA)};
    std::vector<std::pair<std::string, DateTime>> plan;
    // The plan is made at 10:00 on day 0, before the first 18:58, so none of the expected times
    // has passed yet.
    for (const auto& data : MapSimpleFeatureNotifications::Plan(day + TimeSpan::FromHours(10), events)) {
        plan.emplace_back(data.notificationId, core::FromUnixTimestamp(data.timeUnixSec));
    }
    using P = std::pair<std::string, DateTime>;
    // On day 7 a's kind 3 meets b's kind 1, and the lower value wins, so b1 is there and a3 is
    // nowhere. Map c would take the same days as a with equal priorities and loses each tie to the
    // earlier event, so no id starts with c. The order of the plan across events is left open.
    EXPECT_THAT(plan, testing::UnorderedElementsAre(P{"a1", at(9)}, P{"a2", at(1)}, P{"a4", at(5)}, P{"b1", at(7)},
                                                    P{"b2", at(3)}, P{"b3", at(4)}, P{"b4", at(2)}));
}

// The screen.

/// The map type on the framework, with a phone's window stack for its screen.
class MapSimpleScreenTest : public MapSimpleFixture {
protected:
    void SetUp() override {
        // The size is set before the window root is created, so the windows are laid out for a
        // phone from the start.
        Screen::SetMetrics({.size = {390, 844}, .safeArea = {0, 0, 390, 844}});
        MapSimpleFixture::SetUp();
        // The kit and the strings are held in optionals so that they are built here, after the
        // base fixture is up, and not together with the test object.
        _kit.emplace();
        _strings.emplace();
        _windows = &ui::CreateUiRoot();
        _windows->Initialize(core::ProjectContext::TryGetInstance<core::ILocalizationListener>());
        // StartType has to come before the flag below, which is written through _type. The false
        // passed with that flag leaves the change in memory, without writing the record.
        StartType();
        // Seen before: an opening plays no onboarding.
        _type->CommonData().SetFlag(MapSimpleCommonFlags::TutorialShown, false);
    }
    void TearDown() override {
        // The windows go before the base fixture is torn down, since their screens still refer to
        // its events. The check covers a SetUp that ended before the root was created.
        if (_windows) _windows->Unload();
        // Engine state outlives a single test, so an awards instance that was swapped in has to be
        // swapped out again, or later tests would inherit it.
        if (_awardsBefore) Engine::State<Ref<awards::AwardsManager>>() = *_awardsBefore;
        MapSimpleFixture::TearDown();
    }

    // As in the game: the screen finds an awards instance, and asks it for the medals' pictures.
    void RegisterAwards() {
        // This is a reference into the engine's state, so the assignment below replaces the
        // registered instance itself and not a local copy.
        Ref<awards::AwardsManager>& registered = Engine::State<Ref<awards::AwardsManager>>();
        // The earlier value is saved on the first call alone. A second call would otherwise save
        // the fixture's own instance, and TearDown would put that back.
        if (!_awardsBefore) _awardsBefore = registered;
        registered = _awards.get();
    }

    MapSimpleEventScreenVc& OpenScreen(MapSimpleEvent& event) {
        // The tests that close and reopen a window during its fade build settings of their own,
        // with the first of the two flags set to true.
        MapSimpleEventScreenSettings settings(
            &event, {std::make_shared<const MapBuilderPooledSettings>(MapDefaultLook::Settings()), 30},
            "g_event_banner_active", false, false);
        MapSimpleEventScreenVc* screen = _windows->Open<MapSimpleEventScreenVc>(std::move(settings));
        EXPECT_NE(screen, nullptr);
        // Callers read the map and its flags as soon as this returns, so the first frames of the
        // opening are run here.
        RunFrames(3);
        return *screen;
    }

    // Created in SetUp; both stay empty until the base fixture is ready.
    std::optional<veltrix::test::UiKit> _kit;
    std::optional<veltrix::test::BuiltInStrings> _strings;
    Ref<ui::WindowsManager> _windows;
    // Empty means that the registered instance was not touched. A held null is different: nothing
    // was registered before, and TearDown restores just that.
    std::optional<Ref<awards::AwardsManager>> _awardsBefore;
};

TEST_F(MapSimpleScreenTest, AStageWonOpensItsPadlockScrollsForASecondAndAHalfThenShowsTheAwardFirst) {
    // The stages have 3 and 4 levels. Three wins finish the first stage, so in the global list
    // levels[2] is the last one won and levels[3] is the first of stage 2.
    MapSimpleEvent& event = Launch(Balance({3, 4}, {Reward(EventsRewardType::Hints, 3, 1)}));
    Win(event, 3);
    ASSERT_TRUE(event.Progress().IsUnwatchedStageChange());
    MapSimpleEventScreenVc& screen = OpenScreen(event);
    MapScrollContentPooled& map = *screen.ScrollContent();

    // The map opens on the stage's last level, still current, with the padlock to stage 2 of 2 closed.
    const MapBuilderPooledDataOutput& data = map.Data();
    // Two stages have a single bridge between them, and it carries the number of the stage it
    // leads to.
    ASSERT_EQ(data.stageBridges.size(), 1u);
    EXPECT_EQ(data.stageBridges[0]->GetLocalization(), "2/2");
    // The records already hold the state after the win while the animation still catches up, so
    // the progress of the animation has to be read from the screen and the animator, not from the
    // data.
    EXPECT_TRUE(data.stageBridges[0]->isUnlocked) << "the records move at once";
    EXPECT_EQ(data.levels[2]->state, MapLevelStateType::Done);
    EXPECT_EQ(data.levels[3]->state, MapLevelStateType::Current);
    EXPECT_TRUE(screen.IsStepAnimationPlaying());
    EXPECT_THAT(_ui->opened, IsEmpty()) << "the rewards wait for the animation";
    const float before = map.Controller().NormalizedScrollPosition();

    // The badge flies off (0.6 s), the padlock opens (0.8 s to its slide), then the scroll runs for 1.5 s.
    RunFor(1.3);
    EXPECT_TRUE(map.Animator().IsAnimationPlaying());
    EXPECT_FALSE(map.Scroll().IsEnabled()) << "no dragging while it scrolls";
    // The parts add up to 0.6 + 0.8 + 1.5 = 2.9 s. The first check, at 1.3 s, falls inside them
    // and this one, at 3.1 s, just after them.
    RunFor(1.8);
    EXPECT_FALSE(map.Animator().IsAnimationPlaying());
    EXPECT_GT(map.Controller().NormalizedScrollPosition(), before);
    // The step of the screen ends a little later than the map's animation; the extra second covers
    // that tail and the opening of the popup.
    RunFor(1);
    EXPECT_FALSE(screen.IsStepAnimationPlaying());
    // A single popup carries both the award and the hints. ElementsAre would fail if the rewards
    // were opened a second time.
    EXPECT_THAT(_ui->opened, ElementsAre("reward:ge_screen"));
    EXPECT_EQ(_ui->lastAward, 500u);
    EXPECT_TRUE(event.Progress().ProgressHasUnwatchedStep()) << "watched once the popup has closed";
    // Closing the popup is what marks the step as watched. A screen that goes away earlier leaves
    // the step unwatched, to be played by a later opening.
    _ui->CloseTop();
    EXPECT_FALSE(event.Progress().ProgressHasUnwatchedStep());
}

TEST_F(MapSimpleScreenTest, AGoneScreenLetsGoOfThePicturesThatNothingElseHolds) {
    MapSimpleEvent& event = Launch(Balance({3, 4}));
    MapSimpleEventScreenVc& screen = OpenScreen(event);
    // Held weakly, so that the test does not keep the picture alive itself and expired() tells
    // whether some other owner is left.
    const std::weak_ptr<Sprite> probe = veltrix::test::UnheldSprite();
    ASSERT_FALSE(probe.expired());
    RunFrames(2);
    ASSERT_FALSE(probe.expired()) << "the catalogue keeps its pictures until it is asked to sweep";
    // The component goes with its node, so the screen reference must not be used after this line.
    // The sweep is given two frames to happen.
    Destroy(screen.GetNode());
    RunFrames(2);
    EXPECT_TRUE(probe.expired());
}

TEST_F(MapSimpleScreenTest, AScreenOpenedAgainUnderAnotherWindowKeepsTheLookItsReusedLevelsWereMadeWith) {
    MapSimpleEvent& event = Launch(Balance({3, 4}));
    MapSimpleEventScreenVc& screen = OpenScreen(event);
    // Opened again while deeper in the stack, it is handed a look of its own and lets go of the first; the map is
    // built once, so its level buttons are still the first opening's, made from the look it let go of. A press and
    // its release read that look again (the sanitizers catch a read of freed memory).
    screen.Open(MapSimpleEventScreenSettings(
        &event, {std::make_shared<const MapBuilderPooledSettings>(MapDefaultLook::Settings()), 30},
        "g_event_banner_active", false, false));
    RunFrames(3);
    const std::vector<MapLevelPooledVc*> levels = screen.GetNode()->GetComponentsInChildren<MapLevelPooledVc>();
    // Without this check an empty list would skip the loop and the test would pass without a
    // single press.
    ASSERT_FALSE(levels.empty());
    for (MapLevelPooledVc* level : levels) {
        level->OnPointerDown();
        level->OnPointerUp();
    }
    EXPECT_EQ(screen.ScrollContent()->Data().levels[0]->state, MapLevelStateType::Current);
}

TEST_F(MapSimpleScreenTest, AScreenOpenedAgainWhileItFadesOutShowsTheMapAsItIsNow) {
    MapSimpleEvent& event = Launch(Balance({3, 4}));
    // A lambda, because each opening takes settings of its own with a freshly made look, as two
    // separate requests would.
    const auto settings = [&] {
        return MapSimpleEventScreenSettings(
            &event, {std::make_shared<const MapBuilderPooledSettings>(MapDefaultLook::Settings()), 30},
            "g_event_banner_active", true, false);
    };
    MapSimpleEventScreenVc* screen = _windows->Open<MapSimpleEventScreenVc>(settings());
    ASSERT_NE(screen, nullptr);
    // Half a second lets the fade in get far enough for the map to be built and read.
    RunFor(0.5);
    ASSERT_EQ(screen->ScrollContent()->Data().levels[0]->state, MapLevelStateType::Current);
    // The level is won while the window is still up, so the map on show was built from the
    // progress before the win.
    Win(event);
    // Closed behind its fade and asked for again before the fade is over: the same window shows again.
    _windows->Close<MapSimpleEventScreenVc>(false);
    MapSimpleEventScreenVc* again = _windows->Open<MapSimpleEventScreenVc>(settings());
    RunFor(0.5);
    // The same pointer proves that the closing window was reused. With a new window the two checks
    // below would say nothing about refreshing an old map.
    ASSERT_EQ(again, screen);
    EXPECT_EQ(again->ScrollContent()->Data().levels[0]->state, MapLevelStateType::Done);
    EXPECT_EQ(again->ScrollContent()->Data().levels[1]->state, MapLevelStateType::Current);
}

TEST_F(MapSimpleScreenTest, AScreenOpenedAgainDuringItsStepPlaysTheStepAgainAndOpensTheRewardsOnce) {
    // With an awards instance, as the game always has, the rewards opened twice.
    RegisterAwards();
    MapSimpleEvent& event = Launch(Balance({3, 4}, {Reward(EventsRewardType::Hints, 3, 1)}));
    // Won before the opening, so that the opening finds an unwatched stage change to play.
    Win(event, 3);
    const auto settings = [&] {
        return MapSimpleEventScreenSettings(
            &event, {std::make_shared<const MapBuilderPooledSettings>(MapDefaultLook::Settings()), 30},
            "g_event_banner_active", true, false);
    };
    MapSimpleEventScreenVc* screen = _windows->Open<MapSimpleEventScreenVc>(settings());
    // One second is well inside the 2.9 s of the step, so the close below interrupts it halfway.
    RunFor(1);
    ASSERT_TRUE(screen->IsStepAnimationPlaying());
    _windows->Close<MapSimpleEventScreenVc>(false);
    ASSERT_EQ(_windows->Open<MapSimpleEventScreenVc>(settings()), screen);
    // Long enough for the step to run again from its beginning, fade included. If the interrupted
    // run also reached its end, a second popup would appear in the list below.
    RunFor(6);
    EXPECT_FALSE(screen->IsStepAnimationPlaying());
    EXPECT_THAT(_ui->opened, ElementsAre("reward:ge_screen"));
}

TEST_F(MapSimpleScreenTest, TheCountdownHidesWhenTheMapTimesOutAndStaysWhenItIsWon) {
    // The won round goes first, since the timed-out round moves the clock past a finish and leaves
    // it there for the rest of the test.
    for (const bool won : {true, false}) {
        SCOPED_TRACE(won ? "won" : "timed out");
        // Each round launches an event with an id of its own, so the second does not meet the
        // finished record of the first.
        const uint32_t id = kEventId + (won ? 1 : 2);
        MapSimpleEvent& event = Launch(Balance({1, 1}), Config(id));
        MapSimpleEventScreenVc& screen = OpenScreen(event);
        ASSERT_TRUE(screen.Timer()->Countdown()->IsLabelShown());
        if (won) {
            Win(event, 2);
        } else {
            // Sixty seconds past the finish, so that the time limit has surely been crossed when
            // the next frame runs.
            Clock::SetManual(core::FromUnixTimestamp(event.FinishDate() + 60));
        }
        RunFrames(3);
        // Both rounds end in a finished state, so the label cannot be decided by that state alone:
        // a won map keeps it, a timed-out one hides it. The event is looked up again by id for
        // this check.
        ASSERT_TRUE(IsFinished(Event(id)->GeneralState()));
        EXPECT_EQ(screen.Timer()->Countdown()->IsLabelShown(), won);
        _windows->Close<MapSimpleEventScreenVc>(false);
        RunFrames(3);
    }
}

TEST_F(MapSimpleScreenTest, TheDeveloperPanelNamesTheEventAndItsLastButtonDimsIt) {
    MapSimpleEvent& event = Launch(Balance({3, 4}));
    MapSimpleEventScreenVc& screen = OpenScreen(event);
    screen.CreateDebugPanel();
    ASSERT_NE(screen.DebugPanel(), nullptr);
    // The row of the panel is reached through the parent of its first button; the label with the
    // event's id sits in the same row as the buttons.
    Node* root = screen.DebugPanel()->Buttons().front()->GetNode()->Parent();
    std::vector<std::string> names;
    for (Node* child : root->Children()) names.push_back(child->Name());
    EXPECT_THAT(names, ElementsAre("eventID", "+1", "+all-1", "X"));
    EXPECT_EQ(root->Child(0)->GetComponent<engine::Label>()->Text(), std::to_string(event.EventId()));
    auto* group = root->GetComponent<CanvasGroup>();
    ASSERT_NE(group, nullptr);
    engine::PointerEvent tap;
    // The last button is a toggle: one tap takes the whole row to an alpha of 0.3, the next brings
    // it back to 1. The group sits on the row, so the button fades together with what it dims.
    screen.DebugPanel()->Buttons().back()->OnPointerClick(tap);
    EXPECT_FLOAT_EQ(group->Alpha(), 0.3f);
    screen.DebugPanel()->Buttons().back()->OnPointerClick(tap);
    EXPECT_FLOAT_EQ(group->Alpha(), 1.0f);
}

TEST_F(MapSimpleScreenTest, AStepWithNothingToShowIsWatchedAndTheCurrentLevelIsTheOneToPlay) {
    MapSimpleEvent& event = Launch(Balance({3, 4}));
    // One win out of three, with no reward in the balance, leaves a step with neither stage
    // change, award nor reward.
    Win(event);
    MapSimpleEventScreenVc& screen = OpenScreen(event);
    EXPECT_FALSE(screen.IsStepAnimationPlaying());
    // With no popup whose closing could mark the step, the opening itself marks it as watched.
    EXPECT_FALSE(event.Progress().ProgressHasUnwatchedStep());
    const MapBuilderPooledDataOutput& data = screen.ScrollContent()->Data();
    EXPECT_EQ(data.levels[0]->state, MapLevelStateType::Done);
    EXPECT_EQ(data.levels[1]->state, MapLevelStateType::Current);
    EXPECT_TRUE(event.MetaData().HasFlag(MapSimpleEventFlags::ScreenShown));
    EXPECT_TRUE(screen.IsInputWired());
    EXPECT_TRUE(event.StateController().IsOpen());
}

// A step with only a reward opens the rewards at once, on the map as it is; a completed map opens on its last level
// and plays its medal there, with no level after it made current.
TEST_F(MapSimpleScreenTest, AnOpeningPlaysOnlyTheStepItsProgressNames) {
    // The reward is reached with the first win, while the stage of three levels is still
    // unfinished.
    MapSimpleEvent& rewarded = Launch(Balance({3, 4}, {Reward(EventsRewardType::Hints, 1, 1)}), Config(kEventId + 1));
    Win(rewarded);
    ASSERT_TRUE(rewarded.Progress().IsUnwatchedReward());
    // Makes sure that the reward is the whole step. A stage change or an award would start an
    // animation and hold the popup back.
    ASSERT_FALSE(rewarded.Progress().IsUnwatchedAward() || rewarded.Progress().IsUnwatchedStageChange());
    MapSimpleEventScreenVc& first = OpenScreen(rewarded);
    EXPECT_FALSE(first.IsStepAnimationPlaying());
    EXPECT_THAT(_ui->opened, ElementsAre("reward:ge_screen"));
    EXPECT_EQ(first.ScrollContent()->Data().levels[0]->state, MapLevelStateType::Done);
    EXPECT_EQ(first.ScrollContent()->Data().levels[1]->state, MapLevelStateType::Current);
    _ui->CloseTop();
    _windows->Close<MapSimpleEventScreenVc>(false);
    RunFrames(3);
    // Cleared so that the check at the end is about the popups of the second event and not about
    // this one.
    _ui->opened.clear();

    MapSimpleEvent& won = Launch(Balance({2, 2}), Config(kEventId + 2));
    // Seen, it stays on once won, for its finish popup.
    won.OnBannerShown("");
    // Four wins complete both stages of two, so the map has no level left to make current.
    Win(won, 4);
    ASSERT_TRUE(won.Progress().IsComplete());
    ASSERT_TRUE(won.Progress().IsUnwatchedAward());
    MapSimpleEventScreenVc& last = OpenScreen(won);
    MapScrollContentPooled& map = *last.ScrollContent();
    for (const auto& level : map.Data().levels) EXPECT_EQ(level->state, MapLevelStateType::Done) << level->indexGlobal;
    // Level views are pooled, and one exists just for levels near the visible window. A view for
    // the last level therefore shows that the map opened at its end.
    ASSERT_NE(map.Controller().TryGetLevelVc(*map.Data().levels[3]), nullptr) << "the window is on the last level";
    RunFor(3);
    EXPECT_FALSE(last.IsStepAnimationPlaying());
    // Contains and not ElementsAre, because the finish popup of a won map may be in the list as
    // well.
    EXPECT_THAT(_ui->opened, Contains("reward:ge_screen"));
}

TEST_F(MapSimpleScreenTest, TheFirstOpeningHoldsTheTapsForTheTutorialThenWiresThemWhenItCannotOpen) {
    // Takes back the TutorialShown flag that SetUp raised, so this opening counts as the very
    // first.
    _type->CommonData().SetFlagsEnum(0);
    MapSimpleEvent& event = Launch(Balance({3, 4}));
    MapSimpleEventScreenVc& screen = OpenScreen(event);
    EXPECT_TRUE(screen.IsWaitTutorial());
    EXPECT_FALSE(screen.IsInputWired());
    // The tutorial is tried a moment after the opening, not within its first frames; until then
    // taps are held back so that they cannot reach the map.
    RunFor(0.4);
    // The fixture's event has no Resources package, so the tutorial cannot open: the taps work at once.
    EXPECT_FALSE(screen.IsWaitTutorial());
    EXPECT_TRUE(screen.IsInputWired());
    // The flag is raised although the tutorial could not open, so the next opening does not wait
    // for it again.
    EXPECT_TRUE(_type->CommonData().HasFlag(MapSimpleCommonFlags::TutorialShown));
}

/// The bytes of every copy of the type's module record.
std::map<std::string, std::string> CommonRecordBytes(const std::string& folder) {
    std::map<std::string, std::string> bytes;
    for (const std::string& name : veltrix::test::StorageFixture::FileNames(folder)) {
        // The prefix takes in the record together with its copies, so a write to any one of them
        // changes the result.
        if (!name.starts_with("common_data")) continue;
        // Opened as binary, so that no newline translation stands between the file and the
        // comparison.
        std::ifstream file(std::filesystem::path(folder) / name, std::ios::binary);
        bytes[name].assign(std::istreambuf_iterator<char>(file), {});
    }
    return bytes;
}

TEST_F(MapSimpleScreenTest, OnlyTheFirstOpeningEverWritesTheModuleRecordForTheScreenSeen) {
    MapSimpleEvent& event = Launch(Balance({3, 4}));
    // A session that may stop makes the type save its record. That gives a baseline on disk, and
    // the change found later can then be put down to the opening.
    _type->OnSessionStateChanged(platform::QuilSessionState::may_stop);
    const std::map<std::string, std::string> unseen = CommonRecordBytes(ModuleFolder());
    ASSERT_FALSE(unseen.empty());
    OpenScreen(event);
    ASSERT_TRUE(event.MetaData().HasFlag(MapSimpleEventFlags::ScreenShown));
    // Read right after the opening, with no session change in between, so the write must have come
    // from the opening itself.
    const std::map<std::string, std::string> seen = CommonRecordBytes(ModuleFolder());
    EXPECT_NE(seen, unseen) << "the first opening writes the flag at once";
    _windows->Close<MapSimpleEventScreenVc>(false);
    RunFrames(3);

    // A change still in memory shows whether a later opening writes the record again.
    _type->CommonData().SetFlag(MapSimpleCommonFlags::TutorialShown, false);
    // The event's flags are kept here and put back at the end, so the extra bit lasts for this one
    // opening.
    const uint64_t before = event.MetaData().flags;
    event.MetaData().flags |= 0x40000000;
    OpenScreen(event);
    // Names and bytes are compared together. Had the opening saved the record, the TutorialShown
    // change waiting in memory would have gone to disk and altered them.
    EXPECT_EQ(CommonRecordBytes(ModuleFolder()), seen);
    event.MetaData().flags = before;
}

TEST_F(MapSimpleScreenTest, TurnsWithinThreeFramesRelayoutOnceThreeFramesAfterTheLast) {
    MapSimpleEvent& event = Launch(Balance({3, 4}));
    MapSimpleEventScreenVc& screen = OpenScreen(event);
    // A std::function and not auto, because the search calls itself by name. It goes depth first
    // and returns the first match, or null when the subtree has none.
    const std::function<Node*(Node&)> find = [&](Node& node) -> Node* {
        if (node.Name() == "TopCover") return &node;
        for (Node* child : node.Children()) {
            if (Node* found = find(*child)) return found;
        }
        return nullptr;
    };
    Node* cover = find(*screen.GetNode());
    ASSERT_NE(cover, nullptr);
    // The height of the bar without a notch, taken as the base for the last check.
    const float flat = cover->Height();
    // Turned, then turned back with a notch two frames later. The bar is squashed by hand after the second turn, so
    // any relayout shows: none comes at the third frame after the first turn, one at the third after the second.
    Screen::SetMetrics({.size = {844, 390}, .safeArea = {0, 0, 844, 390}});
    RunFrames(2);
    // A safe area of 800 in a height of 844 leaves 44 points for the notch, which is what the bar
    // has to grow by.
    Screen::SetMetrics({.size = {390, 844}, .safeArea = {0, 0, 390, 800}});
    cover->SetHeight(1);
    // This is the fourth frame since the first turn but only the second since the last one. A
    // relayout counted from the first turn would have run by now and replaced the height of 1.
    RunFrames(2);
    EXPECT_FLOAT_EQ(cover->Height(), 1) << "the first turn's relayout was dropped";
    // The third frame after the second turn, when the one relayout that is left takes place.
    RunFrames(1);
    EXPECT_FLOAT_EQ(cover->Height(), flat + 44);
}

/// The colour, at full alpha, that each key of the list shows.
std::map<std::string, Color> ThemedColorsOf(const events_ui::CommonEventsThemedColorList& list) {
    std::map<std::string, Color> shown;
    // An element without a graphic is skipped, so a key absent from the result means that nothing
    // on the screen shows it. If two elements share a key, the later one counts.
    for (const themes::ThemedColorData& element : list.Elements()) {
        // The template may draw a graphic half transparent; with alpha set to 1 the comparison is
        // about the theme's colour alone.
        if (element.target) shown[element.key.text] = element.target->GetColor().WithAlpha(1);
    }
    return shown;
}

TEST_F(MapSimpleScreenTest, TheScreenTakesItsColoursFromItsEventsThemeAndKeepsItsOwnWhereTheThemeIsSilent) {
    namespace Keys = UiConstants::Themes::Screen;
    MapSimpleEvent& event = Launch(Balance({3, 4}));
    const Color ink = Color::Hex(0x1E4A27);
    const Color leaf = Color::Hex(0x3C9B52);
    // The theme names four of the keys and leaves out InfoIcon on purpose. The test keeps the
    // pointer so that it can add that key later, while the screen is open.
    const auto theme = std::make_shared<veltrix::test::FixedTheme>(
        std::map<std::string, Color>{{std::string(Keys::Title), ink},
                                     {std::string(Keys::TimerText), ink},
                                     {std::string(Keys::TimerIcon), leaf},
                                     {std::string(Keys::InfoButton), leaf}});
    // Registered before the opening, since the screen binds its themed lists to the event while it
    // opens.
    _type->Themes().AddThemesProvider(event.EventId(), theme);
    MapSimpleEventScreenVc& screen = OpenScreen(event);
    ASSERT_NE(screen.ThemedColors(), nullptr);
    ASSERT_NE(screen.ThemedSprites(), nullptr);
    ASSERT_NE(screen.ThemedStates(), nullptr);
    EXPECT_TRUE(screen.ThemedSprites()->IsInitialized());
    EXPECT_TRUE(screen.ThemedStates()->IsInitialized());
    EXPECT_EQ(screen.ThemedColors()->EventId(), event.EventId());

    const std::map<std::string, Color> shown = ThemedColorsOf(*screen.ThemedColors());
    // Checks the wiring of the template: a key with no target would take no colour and would
    // otherwise go unnoticed.
    for (const std::string_view key : {Keys::Title, Keys::TopCover, Keys::TimerText, Keys::TimerIcon,
                                       Keys::TimerBackground, Keys::InfoButton, Keys::InfoIcon, Keys::Fader}) {
        EXPECT_TRUE(shown.contains(std::string(key))) << key << " has no graphic";
    }
    EXPECT_EQ(shown.at(std::string(Keys::Title)), ink);
    EXPECT_EQ(shown.at(std::string(Keys::TimerIcon)), leaf);
    EXPECT_EQ(shown.at(std::string(Keys::InfoButton)), leaf);
    EXPECT_EQ(shown.at(std::string(Keys::InfoIcon)), Color::White()) << "a key the theme lacks keeps the template's";

    // A new theme of the app is asked again of the event's own.
    theme->colors[std::string(Keys::InfoIcon)] = ink;
    // Raised for the app as a whole, not for this event, yet the list goes back to the event's own
    // provider and finds the new key there.
    themes::ThemeManager::OnThemeChanged().Raise();
    RunFrames(1);
    EXPECT_EQ(ThemedColorsOf(*screen.ThemedColors()).at(std::string(Keys::InfoIcon)), ink);
}

TEST_F(MapSimpleScreenTest, TheBannerPlaysWhileTheMapRunsAndIsDoneWithoutTapsOnceItIsComplete) {
    MapSimpleEvent& event = Launch(Balance({1, 1}));
    Node* slot = Node::Create("Slot", _windows->GetNode());
    slot->SetSize({164, 144});
    auto* banner = ui::Build<MapSimpleEventUiBannerView>(slot, MapSimpleEventUiBannerView::Template());
    ASSERT_NE(banner, nullptr);
    // The carousel knows banners by a composed id; the view finds its event from the type and the
    // event id packed into it.
    const core::QuilId id =
        events_ui::BannerMetaUtils::CreateQuilBannerId(Constants::Common::EventTypeId, event.EventId()).ToQuilId();
    // The data comes first, since Subscribe and Show act on the event that it names.
    banner->Initialize(std::make_shared<banners::BannerData>(false, id, event.StartDate()), {}, {});
    banner->Subscribe();
    banner->Show();
    RunFrames(2);
    EXPECT_TRUE(banner->IsButtonInteractable());
    EXPECT_TRUE(banner->ConfiguratorButton()->IsBackgroundShown()) << "play has its pill";
    EXPECT_TRUE(banner->Countdown()->IsLabelShown());

    // Two stages of one level each, so two wins complete the map while the banner is on show. The
    // banner has to change by itself: it is not shown again.
    Win(event, 2);
    RunFrames(2);
    ASSERT_TRUE(event.Progress().IsComplete());
    EXPECT_EQ(event.GeneralState(), MapSimpleGeneralState::Finished) << "a completed map is Finished at once";
    EXPECT_FALSE(banner->ConfiguratorButton()->IsBackgroundShown()) << "done has none";
    EXPECT_FALSE(banner->IsButtonInteractable());
    EXPECT_FALSE(banner->Countdown()->IsLabelShown());
}

// The carousel mirrors its window for Arabic: the button's label must turn back, or its letters read backwards.
TEST_F(MapSimpleScreenTest, TheBannerButtonReadsRightInAMirroredArabicWindow) {
    Launch(Balance({1, 1}));
    _strings->SetLanguage("ar");
    Node* slot = Node::Create("Slot", _windows->GetNode());
    slot->SetSize({164, 144});
    // The negative x scale is the carousel's mirroring. The label below it has to be turned back
    // by the banner.
    slot->SetLocalScale({-1, 1});
    auto* banner = ui::Build<MapSimpleEventUiBannerView>(slot, MapSimpleEventUiBannerView::Template());
    ASSERT_NE(banner, nullptr);
    banner->ConfiguratorButton()->ShowLabel("العب");
    RunFrames(2);
    const auto labels = banner->ConfiguratorButton()->GetNode()->GetComponentsInChildren<engine::Label>();
    // Exactly one label is expected, so the style read below is surely that of the button's text.
    ASSERT_EQ(labels.size(), 1u);
    EXPECT_TRUE(labels.front()->Style().rightToLeft);
}

/// A host's slot that tells how its banner came and went.
class RecordingHolder final : public events_ui::IEventBannerHolder {
public:
    explicit RecordingHolder(Node* slot) : _slot(slot) {}
    Node* ContentParent() const override { return _slot; }
    bool IsFocus() const override { return true; }
    // The callback runs before this returns, as if the animation took no time, so the tests can
    // check the outcome straight after Show or Hide.
    void DoAnimationShow(bool isFirstShow, Action done) override {
        shows.push_back(isFirstShow);
        if (done) done();
    }
    void DoAnimationHide(Action done) override {
        ++hides;
        if (done) done();
    }
    // Nothing to do: the slot belongs to the window tree and goes with it.
    void DoDestroy() override {}

    std::vector<bool> shows;
    int hides = 0;

private:
    // Not owned; the node has to outlive the holder.
    Node* _slot;
};

TEST_F(MapSimpleScreenTest, AHostedBannerAnimatesOnlyItsFirstShowAndATerminatedEventsGoesWithoutItsAnimation) {
    MapSimpleEvent& event = Launch(Balance({1, 1}));
    Node* slot = Node::Create("Slot", _windows->GetNode());
    slot->SetSize({164, 144});
    auto* banner = ui::Build<MapSimpleEventBanner>(slot, MapSimpleEventBanner::Template());
    ASSERT_NE(banner, nullptr);
    RecordingHolder holder(slot);
    // Configure ties the banner to its holder and event, so it comes before Subscribe and Show.
    // The holder is passed by reference and has to stay alive as long as the banner uses it.
    banner->Configure(holder, event.EventId());
    banner->Subscribe();
    banner->Show();
    RunFrames(2);
    EXPECT_EQ(banner->GetNode()->WorldRect().width, 164) << "it fills its slot";
    EXPECT_TRUE(banner->IsButtonInteractable());
    EXPECT_TRUE(banner->ConfiguratorButton()->IsBackgroundShown()) << "play has its pill";
    EXPECT_TRUE(banner->Countdown()->IsLabelShown());
    // Showing the banner records the fact on the event, and that record is why the second Show
    // below reports false to the holder.
    EXPECT_TRUE(event.MetaData().HasFlag(MapSimpleEventFlags::BannerShown));

    banner->Show();
    EXPECT_THAT(holder.shows, ElementsAre(true, false)) << "shown before: no animation";

    Win(event, 2);
    RunFrames(2);
    EXPECT_FALSE(banner->ConfiguratorButton()->IsBackgroundShown()) << "done has none";
    EXPECT_FALSE(banner->IsButtonInteractable());
    EXPECT_FALSE(banner->Countdown()->IsLabelShown());

    int hidden = 0;
    // Owned by no node, so the callback still runs when the banner is on its way out. It counts
    // the hides that reached their end, with or without an animation.
    const Action onHidden(engine::Owner::Forever(), [&] { ++hidden; });
    // For a terminated event Hide skips the holder's animation but still calls back, so hidden
    // rises while holder.hides stays at 0.
    event.MetaData().SetFlag(MapSimpleEventFlags::Terminated);
    banner->Hide(onHidden);
    EXPECT_EQ(holder.hides, 0) << "a terminated event's banner goes at once";
    EXPECT_EQ(hidden, 1);
    // With the flag gone the same call takes the normal way through the holder, which brings hides
    // to 1 and hidden to 2.
    event.MetaData().ClearFlag(MapSimpleEventFlags::Terminated);
    // The banner's going ends the event: nothing of it is read after this.
    banner->Hide(onHidden);
    EXPECT_EQ(holder.hides, 1);
    EXPECT_EQ(hidden, 2);
}

TEST_F(MapSimpleScreenTest, BothBannerFormsBindTheirThemedListsFontsAndTextsToTheirEvent) {
    namespace Keys = UiConstants::Themes::Banner;
    MapSimpleEvent& event = Launch(Balance({1, 1}));
    const Color title = Color::Hex(0xFFF4C2);
    // Registered for the banner's part of the event's theme, which is a provider separate from the
    // one that the screen asks.
    _type->Themes().AddThemesProvider(
        event.EventId(), Constants::Themes::BannerPart,
        std::make_shared<veltrix::test::FixedTheme>(std::map<std::string, Color>{{std::string(Keys::Title), title}}));
    const core::QuilId id =
        events_ui::BannerMetaUtils::CreateQuilBannerId(Constants::Common::EventTypeId, event.EventId()).ToQuilId();
    // Shared by both banner forms, so that a binding added to one and forgotten in the other is
    // noticed.
    const auto expectBound = [&](Node& root, events_ui::CommonEventsThemedColorList* colors) {
        ASSERT_NE(colors, nullptr);
        EXPECT_TRUE(colors->IsInitialized());
        EXPECT_EQ(ThemedColorsOf(*colors).at(std::string(Keys::Title)), title);
        EXPECT_TRUE(root.GetComponent<events_ui::CommonEventsThemedSpriteList>()->IsInitialized());
        EXPECT_TRUE(root.GetComponent<events_ui::CommonEventsThemedStateList>()->IsInitialized());
        const auto texts = root.GetComponentsInChildren<events_ui::CommonEventsLocalizedRichText>(true);
        // An empty list would let the loop below pass without checking a text.
        ASSERT_FALSE(texts.empty());
        for (const auto* text : texts) {
            EXPECT_TRUE(text->IsInitialized()) << text->Key();
            EXPECT_TRUE(text->GetNode()->GetComponent<engine::Label>()->Style().wrap) << text->Key();
        }
    };

    Node* slot = Node::Create("Slot", _windows->GetNode());
    slot->SetSize({164, 144});
    auto* carousel = ui::Build<MapSimpleEventUiBannerView>(slot, MapSimpleEventUiBannerView::Template());
    ASSERT_NE(carousel, nullptr);
    carousel->Initialize(std::make_shared<banners::BannerData>(false, id, event.StartDate()), {}, {});
    expectBound(*carousel->GetNode(), carousel->ThemedColors());

    Node* hostSlot = Node::Create("HostSlot", _windows->GetNode());
    hostSlot->SetSize({164, 144});
    auto* hosted = ui::Build<MapSimpleEventBanner>(hostSlot, MapSimpleEventBanner::Template());
    ASSERT_NE(hosted, nullptr);
    RecordingHolder holder(hostSlot);
    // A package's text laid out on one line still wraps once bound.
    Node* subtitle = Node::Create("Subtitle", hosted->GetNode());
    // Wrapping is switched off on purpose, so that finding it on in expectBound can come from the
    // binding alone.
    subtitle->AddComponent<engine::Label>()->SetWrap(false);
    subtitle->AddComponent<events_ui::CommonEventsLocalizedRichText>(std::string(Constants::Localization::Keys::Title));
    // Set to another state first, so that "ready" at the end must have been written by Configure.
    event.BannerAnalytics().SetBannerState("loading");
    hosted->Configure(holder, event.EventId());
    expectBound(*hosted->GetNode(), hosted->ThemedColors());
    EXPECT_EQ(event.BannerAnalytics().BannerState(), "ready") << "the holder form reports its banner as the carousel's";
}

// The button hugs its label between its minimum and the banner's width less its indents.
TEST_F(MapSimpleScreenTest, TheBannerButtonHugsItsLabelBetweenItsMinimumAndTheBannersWidth) {
    // A parent 300 wide allows the button 268, which leaves 32 for the indents. The minimum is 72,
    // and the label gets 16 on top of its own width.
    Node* parent = Node::Create("Parent", _windows->GetNode());
    parent->SetSize({300, 60});
    Node* self = Node::Create("Button", parent);
    self->SetSize({10, 40});
    Node* content = Node::Create("Content", self);
    Node* labelNode = Node::Create("Label", content);
    auto* label = labelNode->AddComponent<engine::Label>();
    auto* button = self->AddComponent<MapSimpleEventBannerButton>(
        MapSimpleEventBannerButton::Parts{parent, self, content, {}, label});
    for (const std::string& text : {std::string("Go"), std::string(60, 'W')}) {
        button->ShowLabel(text);
        const float wanted = label->PreferredWidth() + 16;
        // The pill is held between both limits, while the content inside keeps the wanted width
        // when that is smaller. A short label thus sits in a pill of 72 with its content narrower
        // than the pill, and a long one has both at 268.
        const float width = std::clamp(wanted, 72.0f, 268.0f);
        EXPECT_FLOAT_EQ(self->Size().x, width) << text;
        EXPECT_FLOAT_EQ(self->Size().y, 40) << text;
        EXPECT_FLOAT_EQ(content->Size().x, std::min(wanted, width)) << text;
    }
    // Confirms that the sixty letters really went past the upper limit; otherwise the clamp above
    // would not have been tested at that end.
    EXPECT_GT(label->PreferredWidth() + 16, 268) << "the long label is wider than the banner allows";
    button->ShowLabel("Go");
    // The same proof for the lower limit, with the short label set again.
    ASSERT_LT(label->PreferredWidth() + 16, 72) << "the short label is narrower than the minimum";
    EXPECT_FLOAT_EQ(self->Size().x, 72);

    // A label a little wider than the widest button is set smaller to show whole, not cut.
    label->SetWrap(false);
    content->SetHeight(40);
    std::string wide = "Play";
    while (label->PreferredSize(wide).x + 16 <= 268) wide += " now";
    // The loop stops at the first text that no longer fits, so it overshoots 268 by less than one
    // added word. That is the range in which a slightly smaller font is enough.
    button->ShowLabel(wide);
    // The label is laid out during a frame, so the result can be read after one has run.
    RunFrames(1);
    ASSERT_FLOAT_EQ(self->Size().x, 268);
    EXPECT_FALSE(label->LaidOut().truncated) << wide;
}

TEST_F(MapSimpleScreenTest, TheVisibleBannersLeaveOutAnEventThatShowedItsFarewell) {
    MapSimpleEvent& event = Launch(Balance({1, 1}));
    const MapSimpleBannersNewerForm banners(*_type);
    ASSERT_TRUE(event.IsCanShowBanner());
    const std::vector<banners::BannerCreationData> visible = banners.GetVisibleBanners();
    ASSERT_EQ(visible.size(), 1u);
    EXPECT_EQ(visible[0].bannerData->BannerId().itemId, event.EventId());
    // The same object is asked again below. The list is worked out anew from the events' flags at
    // each call, so no notification is needed.
    event.MetaData().SetFlag(MapSimpleEventFlags::BannerDisappearShown);
    EXPECT_THAT(banners.GetVisibleBanners(), IsEmpty());
}

TEST_F(MapSimpleScreenTest, TheFinishContentTakesBothThemeColoursOrKeepsItsOwn) {
    MapSimpleEvent& event = Launch(Balance({1, 1}));
    const MapSimpleFinishContentSettings settings;
    const Color top = Color::Hex(0x112233);
    const Color bottom = Color::Hex(0x445566);
    // Holds the top colour alone at first; the bottom one is added later through the same pointer.
    auto theme = std::make_shared<veltrix::test::FixedTheme>(std::map<std::string, Color>{{settings.ColorKeyTop, top}});
    // The finish block asks the event's theme of part 0.
    _type->Themes().AddThemesProvider(event.EventId(), 0, theme);
    Node* node = MapSimplePopupContents::FinishContent(settings).Build(_windows->GetNode());
    auto* content = node->GetComponent<events_ui::CommonThemedFinishContent>();
    ASSERT_NE(content, nullptr);
    ASSERT_NE(content->Gradient(), nullptr);
    // Taken before the content knows its event, so these are the colours it was built with.
    const Color authoredTop = content->Gradient()->color1;
    const Color authoredBottom = content->Gradient()->color2;
    content->SetEventId(event.EventId());

    // The colours are applied while showing, not when the event is set. The gradient takes both or
    // neither, so a theme with one of them cannot mix with a template colour.
    EXPECT_FLOAT_EQ(content->ShowAndGetHeight(300), 156);
    EXPECT_EQ(content->Gradient()->color1, authoredTop) << "without its bottom colour the gradient stays as made";
    EXPECT_EQ(content->Gradient()->color2, authoredBottom);

    theme->colors[settings.ColorKeyBottom] = bottom;
    // Shown a second time with no new SetEventId: the theme is asked at each showing. The height
    // stays the same because colours do not affect the layout.
    EXPECT_FLOAT_EQ(content->ShowAndGetHeight(300), 156);
    EXPECT_EQ(content->Gradient()->color1, top);
    EXPECT_EQ(content->Gradient()->color2, bottom);
}

TEST_F(MapSimpleScreenTest, TheWinScreenTakesTheEventsOwnColoursAndAThemeAccessForTheRest) {
    namespace K = UiConstants::Themes::WinScreen;
    MapSimpleEvent& event = Launch(Balance({1, 1}));
    // Shades gives its keys rising greys in the order listed, 0x101010 for the first and 0x707070
    // for the seventh. The two colours checked below thus also tell whether a field was filled
    // from the wrong key.
    std::map<std::string, Color> colors =
        veltrix::test::Shades({K::GradientTop, K::GradientCenter, K::GradientBottom, K::OverlayTop, K::OverlayBottom,
                               K::Shadow, K::ButtonFill});
    // A key with no field of its own in the data; it can be reached through the theme access
    // alone.
    colors["um_ev_map_simple_own_only"] = Color::Hex(0xABCDEF);
    _type->Themes().AddThemesProvider(event.EventId(), std::make_shared<veltrix::test::FixedTheme>(colors));
    SubControllerUi ui(*_type, false);
    const std::optional<events::EventWinScreenData> data = ui.GetWinScreenData(event.EventId());
    ASSERT_TRUE(data);
    EXPECT_EQ(data->gradientTop, Color::Hex(0x101010));
    EXPECT_EQ(data->buttonFill, Color::Hex(0x707070));
    ASSERT_NE(data->themesAccess, nullptr);
    EXPECT_EQ(data->themesAccess->GetColor("um_ev_map_simple_own_only"), Color::Hex(0xABCDEF));
    EXPECT_EQ(ui.GetWinScreenData(event.EventId() + 1), std::nullopt) << "an unknown event";
}

TEST_F(MapSimpleScreenTest, MissingOwnColoursGiveNoDataAndOneReportNamingEach) {
    namespace W = UiConstants::Themes::WinScreen;
    namespace A = UiConstants::Themes::ActionSheet;
    MapSimpleEvent& event = Launch(Balance({1, 1}));
    auto bundle = std::make_shared<MapSimpleEventBundleData>();
    // The colours of the action sheet are asked for just when the package brings its own sheet.
    bundle->useCustomActionSheet = true;
    Registrar().callbacks.setBundle(bundle);
    // The shadow and two of the sheet's colours are left out.
    _type->Themes().AddThemesProvider(
        event.EventId(), std::make_shared<veltrix::test::FixedTheme>(veltrix::test::Shades(
                             {W::GradientTop, W::GradientCenter, W::GradientBottom, W::OverlayTop, W::OverlayBottom,
                              W::ButtonFill, A::TextDisabled, A::SheetBackground, A::BackgroundPressed})));
    SubControllerUi ui(*_type, false);
    // Drops what the launch reported, so the failures counted below come from the two calls that
    // follow.
    ClearEvents();
    EXPECT_EQ(ui.GetWinScreenData(event.EventId()), std::nullopt);
    EXPECT_EQ(ui.GetActionSheetData(event.EventId()), std::nullopt);
    const auto failures = HandledFailures();
    // One report for each call, in the order of the calls. The sheet lacks two colours, yet they
    // are joined in a single message.
    ASSERT_THAT(failures, testing::SizeIs(2));
    EXPECT_EQ(failures[0].Param("message"), "win screen. has no values for: shadow");
    EXPECT_EQ(failures[1].Param("message"), "action sheet. has no values for: text_default,separator");
    const events::MasterConfigEventPackage* resources =
        events::FindPackageOfType(event.MetaData().packagesData.current, events::EventPackageType::Resources);
    ASSERT_NE(resources, nullptr);
    // The report names the package that has to be corrected, by the event's id and the id of its
    // Resources package.
    EXPECT_EQ(failures[1].Param("object"), fmt::format("ev_{}_resources_{}", event.EventId(), resources->packageId));

    // A package that keeps the game's own sheet asks for nothing.
    bundle = std::make_shared<MapSimpleEventBundleData>();
    // The theme still lacks the same colours. What changes is the default bundle, without the
    // custom sheet, so an empty result is no failure here.
    Registrar().callbacks.setBundle(bundle);
    ClearEvents();
    EXPECT_EQ(ui.GetActionSheetData(event.EventId()), std::nullopt);
    EXPECT_THAT(HandledFailures(), IsEmpty());
}

// A reward page tells of the award on its way while the map runs; it keeps what it said when the map is won under it.
TEST_F(MapSimpleScreenTest, ARewardPageDecidesOnceWhetherItsAwardIsStillOnItsWay) {
    MapSimpleEvent& event = Launch(Balance({1, 1}));
    // Pairs the text for an award still on its way with the check that decides whether to use it.
    const events_ui::CommonInProcessKey inProcess{"um_map_simple_reward_award_in_process",
                                                  &MapSimplePopupContents::CheckIsInProcess};
    auto* page = ui::Build<events_ui::CommonRewardSliderPageAward>(
        _windows->GetNode(),
        events_ui::CommonRewardSliderPageAward::Template(
            "um_map_simple_reward_award", events_ui::CommonRewardSliderPageAward::kDefaultLook, inProcess));
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->LocalizationKey(), "um_map_simple_reward_award") << "no event yet";
    // The check is asked here, while the map is still running, and the page keeps the answer.
    page->SetEventId(event.EventId());
    EXPECT_TRUE(page->IsInProcess());
    // Won after the page got its event. A page that asked again on each read would now change its
    // text under the player.
    Win(event, 2);
    ASSERT_TRUE(event.Progress().IsComplete());
    EXPECT_EQ(page->LocalizationKey(), "um_map_simple_reward_award_in_process") << "decided when it got its event";

    auto* later = ui::Build<events_ui::CommonRewardSliderPageAward>(
        _windows->GetNode(),
        events_ui::CommonRewardSliderPageAward::Template(
            "um_map_simple_reward_award", events_ui::CommonRewardSliderPageAward::kDefaultLook, inProcess));
    // Built and bound after the win, so the same template settles on the plain text.
    later->SetEventId(event.EventId());
    EXPECT_EQ(later->LocalizationKey(), "um_map_simple_reward_award");
}

// A package draws its promo picture large; on the card it keeps to the square beside the texts, under the timer.
TEST_F(MapSimpleScreenTest, ThePromoCardsPictureStaysClearOfItsTitleAndTimer) {
    MapSimpleEvent& event = Launch(Balance({3, 4}));
    // The picture is 220 points square, about four times the size it may take on the card, so a
    // layout that used its natural size would cover the title.
    const SubControllerUi::PromoWidgetLook look{
        std::make_shared<MapSimpleEventPromoWidgetScriptable>(),
        engine::Sprites::FromSvg(
            R"(<svg xmlns="http://www.w3.org/2000/svg" width="220" height="220"><rect width="220" height="220"/></svg>)",
            {.name = "big_promo"}),
        nullptr};
    const core::QuilId& id = event.WidgetId();
    const auto promo = MapSimpleFeatureWidgetsDataProvider::PromoCard({id.systemId, id.subsystemId, id.itemId}, look);
    promo->title = "Meadow map";
    promo->text = "Walk the road to its end";
    const auto data = std::make_shared<widgets::QuilBaseWidgetData>(
        promo->id, widgets::QuilWidgetContentDataPair{ui::UiTemplate::Of<widgets::QuilPromoWidgetContent>(), promo},
        std::make_shared<widgets::QuilWidgetTimerData>(
            widgets::QuilWidgetTimerData{.endDate = DateTime::Now() + TimeSpan::FromDays(2)}),
        std::make_shared<widgets::QuilWidgetButtonData>(widgets::QuilWidgetButtonData{"Go"}));
    auto* widget = ui::Build<widgets::QuilBaseWidgetController>(
        _windows->GetNode(), widgets::QuilBaseWidgetController::Template().Width(350));
    ASSERT_NE(widget, nullptr);
    widget->Initialize(data);
    widget->Subscribe();
    widget->Hide();
    widget->Show();
    // Positions are valid once the layout has run, so a few frames pass before a rectangle is
    // read.
    RunFrames(3);

    const auto images = widget->GetNode()->GetComponentsInChildren<engine::Image>();
    // Found by the sprite itself, since the card holds other images too.
    const auto picture = std::ranges::find(images, look.sprite, &engine::Image::GetSprite);
    ASSERT_NE(picture, images.end());
    const auto* content = widget->GetNode()->GetComponentInChildren<widgets::QuilPromoWidgetContent>();
    ASSERT_NE(content, nullptr);
    const Rect shown = (*picture)->GetNode()->WorldRect();
    const Rect card = content->GetNode()->WorldRect();
    Rect title{};
    for (const auto* label : widget->GetNode()->GetComponentsInChildren<engine::Label>()) {
        if (label->Text() == "Meadow map") title = label->GetNode()->WorldRect();
    }
    // The rectangle stays zero when no label with that text is found, which would make the
    // comparison with the title meaningless.
    ASSERT_GT(title.width, 0);
    // World points count up from the bottom: the timer's header lies above the card's top.
    EXPECT_LE(shown.y + shown.height, card.y + card.height) << "under the timer";
    EXPECT_LE(shown.x + shown.width, title.x) << "left of the title";
    EXPECT_GE(shown.y, card.y) << "inside the card";
    // The longer side is measured, so a picture that is not square would also have to fit a square
    // of 56.
    EXPECT_NEAR(std::max(shown.width, shown.height), 56, 0.5f);
}

}  // namespace
}  // namespace veltrix::map::test
