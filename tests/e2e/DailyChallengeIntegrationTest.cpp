/*
 * Mixes commands that act as a player would with direct calls that start levels, set progress and
 * read the controllers' state. The main fixture fixes the date and progress in SetUp and can put a
 * recorder in place of the calendar window, which TearDown takes out again. The two parameterised
 * suites instead set language, size and date themselves before their first command, then measure
 * the win screen's cards. Reading the analytics uses them up, so a test that counts events first
 * discards the earlier ones.
 */
#include <gmock/gmock.h>

#include "GameTest.h"
#include "app/features/DailyChallengeFacade.h"
#include "core/container/ProjectContext.h"
#include "engine/ui/UiInspector.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/graphics/Label.h"
#include "liveops/awards/AwardsManager.h"
#include "liveops/daily_challenge/DailyChallengeContext.h"
#include "liveops/daily_challenge/entry/DailyChallengeUiController.h"
#include "liveops/daily_challenge/model/DailyChallengeCalendarDataController.h"
#include "liveops/daily_challenge/model/DailyChallengeController.h"
#include "liveops/daily_challenge/model/DateTimeExtensions.h"
#include "liveops/daily_challenge/result/DailyChallengeResultScreens.h"
#include "ui/framework/windows/WindowsManager.h"
#include "ui/kit/layout/ScrollRectExtensions.h"
#include "ui/widgets/framework/QuilBaseWidgetController.h"

// The daily challenge as the game starts it: its levels, result screen, popups, reminders and calendar entry.
namespace veltrix::test {
namespace {

using namespace daily_challenge;
using testing::Contains;
using testing::Each;
using testing::SizeIs;

class DailyChallengeIntegrationTest : public GameTest {
protected:
    void SetUp() override {
        // A Monday, the week's easiest day; every mechanic's tutorial is seen by then.
        options.date = DateTime::From(2026, 3, 9, 12);
        // The date has to be in the options before this first command, so that the game starts on
        // it.
        Do(R"(native Ads {"interstitial": false})");
        Do("progress 200");
    }

    static app::DailyChallengeFacade& Facade() {
        // Casting the address gives null instead of throwing, which leaves room for a message that
        // says what is wrong.
        auto* facade = dynamic_cast<app::DailyChallengeFacade*>(
            &core::ProjectContext::Require<game_services::IDailyChallengeFacade>());
        if (!facade) throw std::runtime_error("the daily challenge is off");
        return *facade;
    }

    // A member rather than a local, because the registered callback writes to it through this for
    // as long as it stays registered.
    std::vector<DailyChallengeCalendarOpening> _openings;

    static DailyChallengeController& Controller() { return *Facade().DailyChallengeController(); }

    // The registration is static and would outlive the fixture, and its callback would then write
    // into a destroyed object. Running this after a test that recorded nothing does no harm.
    void TearDown() override { DailyChallengeUiController::RegisterCalendarWindow({}); }

    /// A calendar window that only notes how it was opened.
    std::vector<DailyChallengeCalendarOpening>& RecordCalendarOpenings() {
        DailyChallengeUiController::RegisterCalendarWindow(
            {.open = [this](ui::IWindowsManager&, DailyChallengeCalendarOpening opening) -> ui::IWindowController* {
                _openings.push_back(std::move(opening));
                // With no window returned, the opening is noted but no recorded calendar comes up
                // over the current screen.
                return nullptr;
            }});
        // Handed out by reference, so a test sees openings that happen after this call.
        return _openings;
    }

    // The carousel may lead with the events' banners, and an event's greeting may cover it: close that and swipe
    // to the daily one as a player would.
    void SwipeToTheBanner() {
        UntilMainMenu();
        const auto button = [&] { return FindItems("DailyChallengeBannerView/Content/ButtonArea"); };
        for (int swipes = 0; swipes < 6; ++swipes) {
            const std::vector<Json> found = button();
            const std::vector<Json> banner = FindItems("DailyChallengeBannerView");
            // A fatal failure leaves this helper only. The test that called it goes on to its next
            // line.
            ASSERT_FALSE(banner.empty()) << "no daily banner in the carousel";
            const std::vector<float> rect = banner.at(0)["rect"];
            // The whole banner has to lie within the width. On a screen 390 wide, one at x 20 and
            // 350 wide ends at 370 and passes, while one at x 410 needs another swipe.
            if (!found.empty() && rect[0] >= 0 && rect[0] + rect[2] <= float(options.host.size.x)) return;
            const float y = rect[1] + rect[3] / 2;
            // Drags leftwards at the banner's mid-height to bring on the next page. The second
            // that follows lets the carousel settle before the rectangle is read again.
            Do(fmt::format("drag 300 {0} 90 {0} 0.4", y));
            Do("wait 1");
        }
        FAIL() << "the daily banner never came into view";
    }

    std::string BannerDate() {
        const std::vector<Json> dates = FindItems("DailyChallengeBannerView/Content/Date");
        // An absent banner gives an empty date, so the comparison in the test fails with a
        // readable difference instead of an exception.
        return dates.empty() ? std::string() : dates[0]["text"].get<std::string>();
    }

    /// The analytics of that name since the last look.
    std::vector<Json> Events(const std::string& name) {
        std::vector<Json> found;
        // The command hands over events of every name and the filter comes afterwards, so asking
        // for one name also uses up the others. The copy keeps the array alive for the loop, as
        // the answer itself is a temporary.
        for (const Json& event : Json(Do("events")["events"])) {
            if (event["name"] == name) found.push_back(event["params"]);
        }
        return found;
    }
};

TEST_F(DailyChallengeIntegrationTest, TodaysLevelPlaysFromTheBannerAndEndsOnTheDailyWinScreen) {
    // The root keeps the facade's controller under its own type.
    EXPECT_EQ(core::ProjectContext::GetInstance<DailyChallengeController>(), &Controller());
    const DateTime today = DailyChallengeTimeManager::Today();
    Controller().AppStateSender()->RequestLevelStart(today, 0, PlayClickSource::banner, false);
    Do("until game_screen");
    Do("solve");
    Do("until dc_win_screen 30");
    // Solving the level has to store the day as complete, which is a progress of 1.
    EXPECT_FLOAT_EQ(Controller().GetProgressForDay(today), 1);
    EXPECT_THAT(Events("dc_win_screen"), SizeIs(1));

    // The day's picture is the calendar's picture of that day.
    Do("wait 1");
    const auto* screen =
        dynamic_cast<DailyChallengeWinScreen*>(core::ProjectContext::Require<ui::IWindowsManager>().GetTop());
    ASSERT_NE(screen, nullptr);
    const Image* picture = screen->LevelPreviewImage();
    ASSERT_TRUE(picture && picture->IsEnabled() && picture->GetSprite());
    // A sprite alone could come from anywhere. A use counted under today's image name shows that
    // the shared preview provider is holding that picture.
    EXPECT_GE(Facade().PreviewProvider()->UsageCount(app::DailyChallengeLevelPreviewProvider::ImageName(today)), 1);

    // The calendar comes next, its tutorial over it on a first visit.
    TapControl("Collect");
    Do("wait 2");
    const Json state = Do("state");
    // This fixture never marks the tutorial as shown, so the calendar is looked for in the stack
    // while the tutorial is the current screen.
    EXPECT_THAT(Json(state["stack"]), Contains("dc_calendar"));
    EXPECT_EQ(state["screen"], "dc_tutorial");
}

TEST_F(DailyChallengeIntegrationTest, OfflineTheShippedPackOfTheMonthPlays) {
    // SetUp has already started a game with the network on. Going offline therefore takes a new
    // launch, and the progress is set again for it.
    options.host.offline = true;
    Launch();
    Do("progress 200");
    Controller().AppStateSender()->RequestLevelStart(DailyChallengeTimeManager::Today(), 0, PlayClickSource::banner,
                                                     false);
    Do("until game_screen");
    EXPECT_EQ(FindItems("NavBar/Title").at(0)["text"], "March 9");
}

TEST_F(DailyChallengeIntegrationTest, TheErrorPopupsShowWithTheirIdsAndCloseOnOk) {
    const std::pair<DailyChallengeQuilPopupData, std::string> popups[] = {
        {DailyChallengeQuilPopupDataProvider::GetNoInternetPopupData(), "dc_no_internet"},
        {DailyChallengeQuilPopupDataProvider::GetTimeErrorPopupData(), "dc_wrong_time"},
        {DailyChallengeQuilPopupDataProvider::GetSmthWrongPopupData(), "dc_download_error"}};
    for (const auto& [popup, id] : popups) {
        // Raises the error directly, so that no server or clock has to be broken to see each
        // popup.
        Controller().AppStateSender()->RequestLevelStartError(DailyChallengeTimeManager::Today(), popup, nullptr);
        Do("until " + id);
        TapControl("Button1");
        Do("wait 1");
        // Each popup has to be gone before the next is requested, or the following tap on Button1
        // could land on the old one.
        EXPECT_NE(Do("state")["screen"], id);
    }
}

TEST_F(DailyChallengeIntegrationTest, SevenRemindersKeepTheirIdsFromOneCollectionToTheNext) {
    const auto reminders = [this] {
        // Going to the background makes the game collect its reminders, and they are read before
        // it returns. The title sorts out notifications of other features.
        Do("background");
        std::vector<int64_t> ids;
        for (const Json& notification : Json(Do("notifications")["notifications"])) {
            if (notification["title"] == "Today's puzzle is ready") ids.push_back(notification["id"]);
        }
        Do("foreground");
        return ids;
    };
    const std::vector<int64_t> first = reminders();
    EXPECT_THAT(first, SizeIs(7));
    Do("skip 3600");
    // Compares order as well as values. An hour after noon is still the same day, so the same
    // seven are expected.
    EXPECT_EQ(reminders(), first);
}

TEST_F(DailyChallengeIntegrationTest, TheAwardsScreensCupOpensItsMonthThroughTheCalendarEntry) {
    std::vector<DailyChallengeCalendarOpening>& openings = RecordCalendarOpenings();
    // The result is dropped on purpose: this look uses up earlier events, so the count below
    // belongs to the cup alone.
    Events("dc_calendar_show");

    awards::AwardsManager* awards = awards::AwardsManager::Instance();
    ASSERT_NE(awards, nullptr);
    ASSERT_NE(awards->AdapterChallenges(), nullptr);
    // The game's date is in March, so asking for February tells the requested month apart from
    // today's.
    EXPECT_TRUE(awards->AdapterChallenges()->OpenCalendar(2026, 2));
    // The cup's month opens, not the month the calendar would pick by itself.
    const DailyChallengeCalendarDataController& calendar = *Controller().CalendarDataController();
    // The index is checked first because a negative one names no month, and at() would throw on
    // it.
    ASSERT_GE(calendar.OpeningMonthIndex, 0);
    EXPECT_EQ(calendar.GetMonthsData().at(calendar.OpeningMonthIndex)->MonthDate, DateTime::From(2026, 2, 1));
    ASSERT_THAT(openings, SizeIs(1));
    // Opened from the cup, the calendar has no star to fly and must not press play by itself.
    EXPECT_FALSE(openings[0].StarCorners.has_value());
    EXPECT_FALSE(openings[0].AutoClickPlay);
    EXPECT_EQ(Facade().UiController()->ActualPlacement(), ShowCalendarPlacement::awards);
    const auto shows = Events("dc_calendar_show");
    ASSERT_THAT(shows, SizeIs(1));
    EXPECT_EQ(shows[0]["from"], "awards");
}

TEST_F(DailyChallengeIntegrationTest, TheBannerFollowsTodayAndItsTapPlaysOrLeadsToTheCalendar) {
    std::vector<DailyChallengeCalendarOpening>& openings = RecordCalendarOpenings();
    SwipeToTheBanner();
    EXPECT_EQ(BannerDate(), "March 9");

    // Across midnight the banner names the new day without a restart.
    Do("skip 43200");
    Do("wait 1");
    // The carousel may have moved on in the meantime, so the banner is brought into view again
    // before it is read.
    SwipeToTheBanner();
    EXPECT_EQ(BannerDate(), "March 10");

    // Done for today: the tap leads to the calendar, without playing.
    Controller().DataController()->UpdateProgressForDay(DailyChallengeTimeManager::Today(), 1);
    Do("wait 1");
    SwipeToTheBanner();
    TapAt("DailyChallengeBannerView/Content/ButtonArea");
    Do("wait 1");
    // The recorder has been in place since the start, so a single entry also shows that the swipes
    // before the tap opened nothing.
    ASSERT_THAT(openings, SizeIs(1));
    EXPECT_FALSE(openings[0].AutoClickPlay);
}

/// The win screen's cards on the smallest phone, with the running events' widgets: a player a third day in.
struct DailyChallengeWidgetHeadersTest : GameTest, testing::WithParamInterface<const char*> {};

TEST_P(DailyChallengeWidgetHeadersTest, ACardsTimerAndButtonStandApartOnTheSmallestPhone) {
    options.host.language = GetParam();
    options.host.size = {320, 568};
    options.date = DateTime::From(2027, 1, 2, 10);
    // Language, size and date are all set before this, so the game comes up with them.
    BringTheRunningEventsLive();
    Do("open dc_win_screen");
    Do("wait 3");
    const Node& window = *ui::WindowsManager::Current()->GetTop()->GetView();
    int headers = 0;
    for (const widgets::QuilBaseWidgetController* card :
         window.GetComponentsInChildren<widgets::QuilBaseWidgetController>()) {
        const widgets::QuilWidgetTimer* timer = card->Timer();
        const widgets::QuilWidgetButton* button = card->Button();
        // A card without a visible timer or button has nothing to collide and is passed over. The
        // counter takes in the cards really compared, and the check at the end fails if there were
        // none.
        if (!timer || !timer->Rect()->IsActiveInHierarchy() || !button->GetNode()->IsActiveInHierarchy()) continue;
        ++headers;
        // Widened a little: touching is running into each other too.
        constexpr float kGap = 2;
        Rect time = timer->Rect()->WorldRect();
        // The timer grows sideways only. One from 100 to 160 is tested as 98 to 162, so a pill
        // starting at 161 fails although the two do not touch.
        time = {time.x - kGap, time.y, time.width + 2 * kGap, time.height};
        const Rect pill = button->GetNode()->WorldRect();
        EXPECT_TRUE(time.Intersection(pill).IsEmpty()) << card->GetNode()->Name() << ": " << time.x << "+" << time.width
                                                       << " against " << pill.x << "+" << pill.width;
        // Nor is the pill's own text cut by the room that is left to it, at the smallest size it is set in.
        for (const Label* text : button->GetNode()->GetComponentsInChildren<Label>()) {
            EXPECT_FALSE(text->IsTruncated())
                << card->GetNode()->Name() << ": \"" << text->Text() << "\" in " << text->GetNode()->Width();
        }
    }
    EXPECT_GT(headers, 0) << "no card has both";
}

// The overlap check does not ask which of the two stands on the left, so Arabic needs no rule of
// its own.
INSTANTIATE_TEST_SUITE_P(DailyChallenge, DailyChallengeWidgetHeadersTest,
                         testing::Values("en", "de", "es", "fr", "ru", "ar"));

// The title, miniature and star scroll with the cards: held still, they left a small phone a window too short for one
// card whole. Each card can be brought whole into view above the buttons, on every shape, in the longest languages.
struct DailyChallengeWinScreenShapesTest : GameTest, testing::WithParamInterface<std::pair<Vec2Int, const char*>> {};

TEST_P(DailyChallengeWinScreenShapesTest, EachCardScrollsWholeIntoViewAboveCollect) {
    const auto& [size, language] = GetParam();
    options.host.size = size;
    options.host.language = language;
    options.date = DateTime::From(2027, 1, 6, 10);
    BringTheRunningEventsLive();
    Do("open dc_win_screen");
    Do("wait 6");
    const auto* screen =
        dynamic_cast<DailyChallengeWinScreen*>(core::ProjectContext::Require<ui::IWindowsManager>().GetTop());
    ASSERT_NE(screen, nullptr);
    // The window may hold more than one scroll view, so the one that carries the cards is picked
    // by its node's name.
    ScrollView* scroll = nullptr;
    for (ScrollView* view : screen->GetView()->GetComponentsInChildren<ScrollView>()) {
        if (view->GetNode()->Name() == "Widgets") scroll = view;
    }
    ASSERT_NE(scroll, nullptr);
    // Looked up anew for each card. The ending picks the button itself and not its children, and a
    // missing button gives an empty rectangle, which the height check after each scroll catches.
    const auto collect = [] {
        for (const UiItem& item : InspectUi()) {
            if (item.path.ends_with("/Collect")) return item.rect;
        }
        return Rect{};
    };
    int cards = 0;
    for (const auto& widget : screen->Strip().Widgets()) {
        // A widget that is not live is treated as having no card, so its transform is not asked
        // for.
        Node* card = widget->IsLive() ? widget->Transform() : nullptr;
        if (!card || !card->IsActiveInHierarchy()) continue;
        ++cards;
        scroll->SetVerticalNormalizedPosition(kit::GetVerticalNormalizedPositionOnElement(*scroll, *card));
        // Gives the scrolled content time to be laid out, since the rectangles read next must
        // belong to the new position.
        Do("wait 0.1");
        const Rect button = collect();
        ASSERT_GT(button.height, 0) << "no Collect button";
        int texts = 0;
        for (const UiItem& item : InspectUi()) {
            // The slashes on both sides match the card's whole name, so texts of a card whose name
            // merely begins the same way are left out.
            if (item.text.empty() || item.path.find("/" + card->Name() + "/") == std::string::npos) continue;
            ++texts;
            // What is left after clipping must keep the full height. A text 20 high of which the
            // viewport shows 15 fails, as the difference is more than 0.5.
            const Rect shown = item.rect.Intersection(item.clip);
            EXPECT_NEAR(shown.height, item.rect.height, 0.5f) << item.path << " lies partly out of view";
            // Clipping alone is not enough, since a text can lie inside the viewport and still be
            // covered by the button. Y grows downwards, so the lower edge has to stay above the
            // button's top.
            EXPECT_LE(item.rect.Max().y, button.y + 0.5f) << item.path << " lies under Collect";
        }
        // A card without texts would pass the loop above with nothing checked.
        EXPECT_GT(texts, 0) << card->Name();
    }
    // With fewer than two cards there would be hardly anything to scroll, and the test would prove
    // little.
    EXPECT_GE(cards, 2);
}

// The shapes run from a small phone to a large screen both upright and turned sideways, each
// paired with one language rather than with all of them.
INSTANTIATE_TEST_SUITE_P(DailyChallenge, DailyChallengeWinScreenShapesTest,
                         testing::Values(std::pair{Vec2Int{320, 568}, "de"}, std::pair{Vec2Int{390, 844}, "fr"},
                                         std::pair{Vec2Int{320, 568}, "ru"}, std::pair{Vec2Int{820, 1180}, "de"},
                                         std::pair{Vec2Int{1180, 820}, "ru"}));

}  // namespace
}  // namespace veltrix::test
