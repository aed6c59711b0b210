/*
 * Sets up a day's pack as present, missing, stalled or refused, presses play in the calendar and
 * waits for the window that this should lead to. Commands steer the game, while the facade and
 * controller are reached directly in the same process. Start() has to come first, because it lets
 * the game fetch its catalogue and packs before a test deletes files or breaks the servers. The
 * remaining tests follow the controller's object, the tab bar and the star of a won day.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "GameTest.h"
#include "app/features/DailyChallengeFacade.h"
#include "core/container/ProjectContext.h"
#include "core/files/File.h"
#include "engine/scene/Screen.h"
#include "engine/ui/canvas/ScreenSpace.h"
#include "liveops/daily_challenge/calendar/DailyChallengeCalendarWindow.h"
#include "liveops/daily_challenge/model/DailyChallengeCacheManager.h"
#include "liveops/daily_challenge/model/DailyChallengeController.h"
#include "liveops/daily_challenge/model/DailyChallengeDataController.h"
#include "liveops/daily_challenge/model/DateTimeExtensions.h"
#include "ui/framework/windows/WindowsManager.h"

// The daily challenge's calendar in the running game: its controller's scene object, and the play button of a day
// whose pack has to come from the delivery networks.
namespace veltrix::test {
namespace {

using namespace daily_challenge;

class DailyChallengeCalendarPlayTest : public GameTest {
protected:
    void Start(DateTime date) {
        // The date, like the other options, is set ahead of the first command so that the game
        // comes up with it.
        options.date = date;
        Do(R"(native Ads {"interstitial": false})");
        Do("progress 200");
        // The first run's catalogue and packs.
        Do("wait 3");
        // On a first visit the tutorial would lie over the calendar and be the current screen in
        // its place.
        Controller().Data().IsTutorialShown = true;
    }

    static app::DailyChallengeFacade& Facade() {
        // A cast to a reference throws on a facade of another type, so no caller has to check for
        // null.
        return dynamic_cast<app::DailyChallengeFacade&>(
            core::ProjectContext::Require<game_services::IDailyChallengeFacade>());
    }
    // Looked up on each call rather than kept, since a test may launch the game again halfway, as
    // the half-played one does.
    static DailyChallengeController& Controller() { return *Facade().DailyChallengeController(); }

    /// Every pack of the month is gone from the disk, so that no other year's can stand in for it.
    static void DeletePacksOf(int month) {
        DailyChallengeDataController& data = *Controller().DataController();
        // The keys are the days' timestamps, so March of any year matches month 3. The loop
        // removes files and leaves the cache's records as they are.
        for (const auto& [key, content] : data.CacheManagerDataWrapper().Data().CachedContent) {
            if (DateTimeExtensions::FromUnixTimestamp(key).Month() != month) continue;
            core::File::Delete(Controller().CacheManager()->GetPath(std::to_string(content.FileId)));
        }
    }

    void BreakPacks() {
        // Both networks have to fail, since either one alone could still deliver the pack. The
        // path limits the failure to the daily challenge's files.
        for (const char* cdn : {"/cdn/a", "/cdn/b"}) {
            Do(std::string("server break ") + cdn + "/liveops/daily_challenge status:404");
        }
    }

    /// Taps the centre of the visible text of that key.
    void TapKey(const std::string& key) {
        for (const Json& item : FindItems("")) {
            if (item["key"] != key) continue;
            // The rectangle is x, y, width and height, so {100, 40, 60, 20} is tapped at 130, 50.
            // Going by the key instead of the text keeps the tap independent of the language.
            const Json& rect = item["rect"];
            const float x = rect[0].get<float>() + rect[2].get<float>() / 2;
            const float y = rect[1].get<float>() + rect[3].get<float>() / 2;
            Do(fmt::format("tap {} {}", x, y));
            return;
        }
        throw std::runtime_error("nothing shows " + key);
    }

    /// Opens the calendar on today and presses play, which waits for the pack with its loader.
    void PlayFromTheCalendar() {
        Facade().OpenCalendar(ShowCalendarPlacement::banner);
        Do("until dc_calendar");
        Do("wait 1");
        // Returns straight after the tap without waiting for an outcome, so that each test can
        // look at the loader or wait for its own window.
        TapAt("PlayButtonParent/Button");
    }
};

TEST_F(DailyChallengeCalendarPlayTest, TheControllerLivesOnAPersistentSceneObjectOfItsName) {
    Start(DateTime::From(2026, 3, 9, 12));
    Node* object = Facade().ControllerObject();
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->Name(), "DailyChallengeController");
    auto* holder = object->GetComponent<app::DailyChallengeControllerObject>();
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(holder->Controller(), &Controller());

    Controller().AppStateSender()->RequestLevelStart(DailyChallengeTimeManager::Today(), 0, PlayClickSource::banner,
                                                     false);
    Do("until game_screen");
    // Comparing addresses shows that the object came through the change of screen. One created
    // anew under the same name would not pass.
    EXPECT_EQ(Facade().ControllerObject(), object);
}

TEST_F(DailyChallengeCalendarPlayTest, TheCalendarsTabBarIsTheGamesWithItsOwnTabOnThePill) {
    Start(DateTime::From(2026, 3, 9, 12));
    Facade().OpenCalendar(ShowCalendarPlacement::banner);
    Do("until dc_calendar");
    const std::vector<Json> pills = FindItems("TabBar/TabBarInAppController/DailyChallenge/Selected");
    // A single selected pill whose path runs through the calendar window means that the main
    // menu's own bar is not showing a second one.
    ASSERT_THAT(pills, testing::SizeIs(1));
    EXPECT_THAT(pills[0]["path"].get<std::string>(), testing::HasSubstr("DailyChallengeCalendarWindow"));
}

TEST_F(DailyChallengeCalendarPlayTest, AWonDaysStarOpensTheMaskThenFliesBeforeItsCellLooksCompleted) {
    Start(DateTime::From(2026, 3, 9, 12));
    const DateTime today = DailyChallengeTimeManager::Today();
    Controller().AppStateSender()->RequestLevelStart(today, 0, PlayClickSource::banner, false);
    Do("until game_screen");
    Do("solve");
    Do("until dc_win_screen 30");
    TapControl("Collect");

    DailyChallengeCalendarWindow* calendar = nullptr;
    // The calendar is captured by reference because it is still null here and is set again at each
    // poll. The lambda may run only once a calendar with a current month has been found. Days are
    // indexed from zero, so March 9 is entry 8, and a cell without a star behaviour counts as not
    // completed.
    const auto completed = [&calendar, today] {
        auto* star = dynamic_cast<DailyChallengeCalendarDayStarBehaviour*>(
            calendar->GetCurrentMonth()->Days().at(today.Day() - 1));
        return star && star->CompletedDay() && star->CompletedDay()->GetNode()->IsActiveSelf();
    };
    // Polled every three frames: when the star sets out, and when it has landed.
    double now = 0, started = -1, landed = -1;
    for (; now < 5 && landed < 0; now += 0.05) {
        Do("wait 0.05");
        auto& windows = core::ProjectContext::Require<ui::IWindowsManager>();
        // Until the calendar is on top the cast gives null. The poll is then skipped, but the time
        // still advances, so the loop ends after 5 s at the latest.
        calendar = dynamic_cast<DailyChallengeCalendarWindow*>(windows.GetTop());
        if (!calendar || !calendar->GetCurrentMonth()) continue;
        if (started < 0 && calendar->IsStarFlyAnimationPlaying()) {
            started = now;
            EXPECT_FALSE(completed());
            // It sets out from the win screen's star, on the screen and of about its size.
            const Rect star = ScreenRectOf(*calendar->FlyingObject());
            EXPECT_TRUE((Rect{0, 0, Screen::Size().x, Screen::Size().y}).Contains(star.Center()));
            EXPECT_LT(star.width, 100);
        }
        // The landing is noted before the check below, so the poll that first sees the star down
        // no longer expects an uncompleted cell.
        if (started >= 0 && !calendar->IsStarFlyAnimationPlaying()) landed = now;
        if (started >= 0 && landed < 0) EXPECT_FALSE(completed()) << now - started;
    }
    ASSERT_GE(started, 0);
    ASSERT_GE(landed, 0);
    // Both moments are read in steps of 0.05 s, so each may be noted up to one step late. The
    // tolerance of 0.1 covers this around the expected 1.1 s.
    EXPECT_NEAR(landed - started, 0.6 + 0.5, 0.1);
    EXPECT_TRUE(completed());
}

TEST_F(DailyChallengeCalendarPlayTest, AHalfPlayedDayOffersContinueOrRestartFromTheCalendarOnly) {
    Start(DateTime::From(2026, 3, 9, 12));
    const DateTime today = DailyChallengeTimeManager::Today();
    // Writes half a day's progress directly, which spares the test from playing half a level.
    Controller().DataController()->UpdateProgressForDay(today, 0.5f);
    PlayFromTheCalendar();
    Do("until select_difficulty 5");
    TapKey("common_restart");
    Do("until game_screen 10");

    // Even with the calendar and its button on screen, a start from the banner goes straight in.
    Launch();
    Do("wait 2");
    Facade().OpenCalendar(ShowCalendarPlacement::banner);
    Do("until dc_calendar");
    // The progress of 0.5 travels with the request, so this case does not depend on what the
    // restart above left stored.
    Controller().AppStateSender()->RequestLevelStart(today, 0.5f, PlayClickSource::banner, false);
    Do("until game_screen 10");
    EXPECT_THAT(Json(Do("state")["stack"]), testing::Not(testing::Contains("select_difficulty")));
}

TEST_F(DailyChallengeCalendarPlayTest, OfflineAMissingPackAsksForTheInternet) {
    options.host.offline = true;
    Start(DateTime::From(2026, 3, 9, 12));
    // Being offline is not enough, since a pack already on the disk could still be played.
    DeletePacksOf(3);
    PlayFromTheCalendar();
    Do("until dc_no_internet 5");
    EXPECT_TRUE(FindItems("PlayButtonParent/Button/Loader").empty());
}

TEST_F(DailyChallengeCalendarPlayTest, OnlinePlayWaitsWithALoaderThenAPopoverAndStartsOnceThePackArrives) {
    Start(DateTime::From(2026, 3, 9, 12));
    DeletePacksOf(3);
    for (const char* cdn : {"/cdn/a", "/cdn/b"})
        Do(std::string("server break ") + cdn + "/liveops/daily_challenge stall");
    PlayFromTheCalendar();
    Do("wait 0.5");
    EXPECT_THAT(FindItems("PlayButtonParent/Button/Loader"), testing::SizeIs(1));
    // The button takes no taps while it waits, so a second press cannot ask for the level again.
    EXPECT_FALSE(FindItems("PlayButtonParent/Button").at(0)["tappable"].get<bool>());
    EXPECT_TRUE(FindItems("PlayButtonParent/Popover/Text").empty());
    // The popover is absent after 0.5 s and present after about 1.1 s, so its delay has to fall
    // between the two.
    Do("wait 0.6");
    ASSERT_THAT(FindItems("PlayButtonParent/Popover/Text"), testing::SizeIs(1));
    EXPECT_EQ(FindItems("PlayButtonParent/Popover/Text")[0]["key"], "dc_calendar_popover");

    // No further tap follows: the press that is already waiting has to start the level by itself.
    Do("server mend");
    Do("until game_screen 10");
    EXPECT_EQ(FindItems("NavBar/Title").at(0)["text"], "March 9");
}

TEST_F(DailyChallengeCalendarPlayTest, AFailedPackDownloadSaysSoAfterTheLoader) {
    Start(DateTime::From(2026, 3, 9, 12));
    DeletePacksOf(3);
    BreakPacks();
    PlayFromTheCalendar();
    Do("until dc_download_error 10");
    EXPECT_NE(Do("state")["screen"], "game_screen");
}

TEST_F(DailyChallengeCalendarPlayTest, AFailureWhileTheServersMonthDiffersSaysTheTimeIsWrong) {
    // The catalogue comes on the last evening of March; the device then passes midnight with no back end to ask.
    Start(DateTime::From(2026, 3, 31, 23));
    DeletePacksOf(4);
    BreakPacks();
    Do("server break /api/v1/dc-content status");
    // 7200 s take 23:00 on March 31 to 01:00 on April 1. The content request is broken before
    // that, so the game cannot learn of the new month from the server.
    Do("skip 7200");
    Do("wait 1");
    ASSERT_EQ(DailyChallengeTimeManager::Today().Month(), 4);
    PlayFromTheCalendar();
    // The download fails as in the test before. What changes the message is that the device's
    // month is no longer the server's.
    Do("until dc_wrong_time 10");
}

}  // namespace
}  // namespace veltrix::test
