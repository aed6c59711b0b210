/*
 * Drives the daily challenge calendar, its banners, its data model and its layout components
 * inside a simulated application, with a hand-set clock, storage and network state. A recording
 * object plays the game's side: the module calls it to start levels, report errors and handle
 * back, and the tests read what it collected. The main fixture builds the module on first use, so
 * a test sets its options before it first asks for the module, its data or a window. From there
 * progress flows from the data controller into the calendar model and on to the window's pages.
 * Animations, downloads and toasts need simulated time, so a check usually follows a run of frames
 * or seconds.
 */
#include <gmock/gmock.h>

#include "core/files/File.h"
#include "core/screen/ScreenUtils.h"
#include "engine/assets/Sprites.h"
#include "engine/base/Clock.h"
#include "engine/scene/Application.h"
#include "engine/scene/Screen.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/canvas/CanvasScaler.h"
#include "engine/ui/canvas/ScreenSpace.h"
#include "liveops/daily_challenge/DailyChallengeContext.h"
#include "liveops/daily_challenge/banners/DailyChallengeBanners.h"
#include "liveops/daily_challenge/calendar/DailyChallengeCalendarComponents.h"
#include "liveops/daily_challenge/calendar/DailyChallengeCalendarWindow.h"
#include "liveops/daily_challenge/calendar/DailyThemeColorKey.h"
#include "liveops/daily_challenge/cup/DailyChallengeCupImage.h"
#include "liveops/daily_challenge/entry/DailyChallengeTexts.h"
#include "liveops/daily_challenge/entry/DailyChallengeUiController.h"
#include "liveops/daily_challenge/model/DailyChallengeController.h"
#include "liveops/daily_challenge/model/DateTimeExtensions.h"
#include "liveops/daily_challenge/widgets/SerializedLayoutComponents.h"
#include "net/client/KNetwork.h"
#include "platform/ab/IQuilAbController.h"
#include "platform/app/IQuilAppController.h"
#include "platform/config/IConfigController.h"
#include "support/engine/UiTest.h"
#include "support/ui/WindowTest.h"
#include "themes/ThemeManager.h"
#include "ui/kit/Kit.h"
#include "ui/kit/buttons/QuilAnimatedButton.h"
#include "ui/kit/tab_bar/TabBarController.h"
#include "ui/kit/toast/ToastController.h"

namespace veltrix::daily_challenge {
namespace {

using namespace testing;

// The default hour is noon, while the model keeps its days and months at midnight. A comparison
// with a stored date therefore passes hour 0: `Day(2026, 5, 10)` and `Day(2026, 5, 10, 0)` are
// different values.
DateTime Day(int year, int month, int day, int hour = 12) {
    return DateTime::From(year, month, day, hour);
}

// Answers for the game on both of the module's interfaces. No level is really started: requests
// are appended to `starts`, and refusals to `errors`, in the order they arrive. Nothing clears the
// lists, so a test that taps twice counts the results of both taps.
struct Game final : IDailyChallengeAppStateSender, IDailyChallengeAdapterUi {
    struct Start {
        DateTime date;
        float progress;
        PlayClickSource source;
        bool useLocal;
    };

    int SessionNumber() const override { return session; }
    std::string UserLevel() const override { return "7"; }
    std::string LevelId() const override { return "dc_1"; }
    void RequestLevelStart(DateTime date, float progress, PlayClickSource source, bool useLocal) override {
        starts.push_back({date, progress, source, useLocal});
    }
    // Keeps just the reason; the date and the fallback are dropped, so a test can't tell from
    // `errors` which month was refused.
    void RequestLevelStartError(DateTime, const DailyChallengeQuilPopupData& popup, const FallbackPtr&) override {
        errors.push_back(popup.Reason);
    }
    void OnMonthProgressChanged(DateTime, int) override {}
    void OnCompletedMonth(DateTime) override {}

    ui::IWindowsManager* GetWindowsManager() override { return windows; }
    void OnBackEscape() override { ++backs; }
    void OnTabBarClick(kit::TabBarButtonType) override {}
    std::vector<kit::TabBarButtonType> GetTabBarButtons() override {
        return {kit::TabBarButtonType::Main, kit::TabBarButtonType::DailyChallenge, kit::TabBarButtonType::Me};
    }
    void ShowLoadingScreen(Action) override {}
    void CloseLoadingScreen() override {}

    std::vector<Start> starts;
    std::vector<PopupReason> errors;
    int backs = 0;
    int session = 1;
    // Null unless a test sets it. The module asks for it through `GetWindowsManager`, so tests of
    // the entry point and of the turning layout components fill it in first.
    ui::IWindowsManager* windows = nullptr;
};

/// The module as the game starts it, offline from any back end, and its calendar on a phone.
class CalendarTest : public test::WindowTest {
protected:
    // The date is fixed before anything of the module exists, because the list of months, the day
    // selected on opening and the days still locked are all worked out from it: 10 May 2026 leaves
    // 21 days of May in the future.
    CalendarTest() {
        Clock::SetManual(Day(2026, 5, 10));
        _network = std::make_unique<net::KNetwork>(Service<platform::IQuilAppController>(),
                                                   Service<platform::IConfigController>());
    }
    // Members are destroyed in reverse order of declaration, so `_game` would go before
    // `_controller`, which holds pointers to it. Resetting the controller in the destructor's body
    // ends the module while the game object and the network are still alive.
    ~CalendarTest() override { _controller.reset(); }

    // Builds the module once and returns the same one afterwards. The pointers and the tab bar
    // template are handed over at that moment, so `_previews`, `_modifierBadges` and
    // `_tabBarTemplate` must be set earlier. `_settings` is shared, so a later change to the
    // object is visible to the running module.
    DailyChallengeController& Module() {
        if (_controller) return *_controller;
        _controller = std::make_unique<DailyChallengeController>();
        _controller->Initialize({.Settings = _settings,
                                 .TabBarTemplate = _tabBarTemplate,
                                 .AppStateSender = &_game,
                                 .LocalizationController = Strings().controller.Get(),
                                 .FontsController = Strings().fonts.Get(),
                                 .QuilAppController = &Service<platform::IQuilAppController>(),
                                 .QuilAbController = &Service<platform::IQuilAbController>(),
                                 .Network = _network.get(),
                                 .LocalStorage = &Storage(),
                                 .AdapterUi = &_game,
                                 .ModifierController = _modifierBadges,
                                 .LevelPreviewProvider = _previews});
        // Marks the tutorial as seen so that opening a calendar shows the calendar alone. The
        // tutorial's own test sets the flag back to false after this call.
        _controller->Data().IsTutorialShown = true;
        // Waiting here gives each test a settled start: no download that began during
        // initialisation can finish in the middle of its steps.
        RunUntil([&] { return !_controller->ResourceManager()->IsDownloadingContent(); });
        return *_controller;
    }

    // The half second lets the opening fade end and the window start taking input. Tests that look
    // at the fade, count frames or act during the opening call `Open` themselves instead.
    DailyChallengeCalendarWindow& OpenCalendar(DailyChallengeCalendarWindowSettings settings = {}) {
        Module();
        DailyChallengeCalendarWindow& window = Open<DailyChallengeCalendarWindow>(std::move(settings));
        RunFor(0.5);
        return window;
    }

    DailyChallengeDataController& Data() { return *Module().DataController(); }
    DailyChallengeCalendarDataController& Calendar() { return *Module().CalendarDataController(); }

    // Returns a reference, so a missing page can't be passed on as null; the exception fails the
    // test at this point instead of at a later dereference.
    static DailyChallengeCalendarMonthBehaviour& Page(DailyChallengeCalendarWindow& window) {
        DailyChallengeCalendarMonthBehaviour* page = window.GetCurrentMonth();
        if (!page) throw std::logic_error("no page on screen");
        return *page;
    }
    // Days count from 1 and cells from 0, so day 10 is cell 9. `at` throws when the number is
    // beyond the page's cells. A page has more cells than a short month has days, which is why a
    // test can ask for cell 29 in February and find it inactive.
    static IDailyChallengeCalendarDayBehaviour& Cell(DailyChallengeCalendarWindow& window, int day) {
        return *Page(window).Days().at(day - 1);
    }
    // Zero stands for no selection, or for a cell without data; no real day has that number.
    static int SelectedDayOfMonth(DailyChallengeCalendarWindow& window) {
        IDailyChallengeCalendarDayBehaviour* day = window.GetSelectedDay();
        return day && day->Data() ? day->Data()->Date.Day() : 0;
    }
    // The finger moves to the right, which pulls the earlier page in from the left. In an area 400
    // wide that starts at 0 it goes from 100 to 260, at half the height, so both ends stay inside
    // the carousel.
    void SwipeTowardsEarlierMonths(DailyChallengeCalendarWindow& window) {
        const Rect area = ScreenRectOf(*window.Carousel().GetNode());
        const Vec2 from(area.x + area.width * 0.25f, area.y + area.height * 0.5f);
        test::Drag(*this, from, from + Vec2(area.width * 0.4f, 0), 6);
    }

    /// The date's month keeps only content whose pack the catalogue does not list.
    void ForgetPack(DateTime month) {
        // The keys are gathered first and erased afterwards, because erasing from the map inside
        // the loop would invalidate the iterator in use. Months are matched by number alone,
        // without the year. The entry put in their place names file 9999, so the month still has
        // content but its pack can't be found.
        auto& cached = Data().CacheManagerDataWrapper().Data().CachedContent;
        std::vector<uint32_t> keys;
        for (const auto& [key, content] : cached) {
            if (DateTimeExtensions::FromUnixTimestamp(key).Month() == month.Month()) keys.push_back(key);
        }
        for (uint32_t key : keys) cached.erase(key);
        const uint32_t key = DateTimeExtensions::GetMonthUnixDate(month);
        cached.emplace(key, DailyChallengeBackendContentModel{.Date = key, .FileId = 9999});
    }
    /// The daily's banner alone, of that width, bound to the module.
    Node* ShowBanner(DailyChallengeBannerLogic& logic, DailyChallengeBannerLook& look, float width) {
        // The module has to be up before the logic can bind to it, and `Bind` reports whether that
        // worked. The look is initialised last, once `Compose` has been turned into real nodes on
        // the screen.
        Module();
        EXPECT_TRUE(logic.Bind());
        logic.ResetMonthDate();
        Node* banner = Show(*this, look.Compose().Size(width, 220));
        look.Initialize();
        return banner;
    }
    /// The button reports its click after its press animation.
    void TapPlay(DailyChallengeCalendarWindow& window) {
        test::Tap(*this, window.PlayButton());
        // A tap can end in a started level, an error or a wait for a download, so any of the three
        // stops the run; the limit is 1. Results of an earlier tap in the same test satisfy the
        // condition too.
        RunUntil([&] { return !_game.starts.empty() || !_game.errors.empty() || window.IsLoadingActive(); }, 1);
    }

    std::shared_ptr<DailyChallengeSettings> _settings = std::make_shared<DailyChallengeSettings>();
    IDailyChallengeLevelPreviewProvider* _previews = nullptr;
    IDailyChallengeModifierBadges* _modifierBadges = nullptr;
    std::function<ui::Element()> _tabBarTemplate;
    std::unique_ptr<net::KNetwork> _network;
    std::unique_ptr<DailyChallengeController> _controller;
    Game _game;
};

TEST_F(CalendarTest, NewPlayerSeesFourMonthsOnTodayAndFutureDaysIgnoreTaps) {
    DailyChallengeCalendarWindow& window = OpenCalendar();

    // These four pages give the indices used throughout the tests: 0 is February, 1 March, 2 April
    // and 3 May 2026. The calendar opens on the last one, so the arrow to the next month is
    // hidden.
    ASSERT_EQ(window.ScrollData().size(), 4u);
    EXPECT_EQ(window.ScrollData().front()->MonthDate, Day(2026, 2, 1, 0));
    EXPECT_EQ(window.OpeningMonthIndex(), 3);
    EXPECT_EQ(SelectedDayOfMonth(window), 10);
    EXPECT_EQ(window.PrevButtonGroup()->Alpha(), 1);
    EXPECT_EQ(window.NextButtonGroup()->Alpha(), 0);

    // Day 11 is tomorrow, so the tap must leave the selection on day 10. Day 3 is in the past and
    // takes the selection, and the old cell has to give it up.
    test::Tap(*this, Cell(window, 11).Rect());
    RunFrames(2);
    EXPECT_EQ(SelectedDayOfMonth(window), 10);
    test::Tap(*this, Cell(window, 3).Rect());
    RunFrames(2);
    EXPECT_EQ(SelectedDayOfMonth(window), 3);
    EXPECT_FALSE(Cell(window, 10).IsSelected());
}

TEST_F(CalendarTest, DragTurnsOnePageInAFifthOfASecondAndReusesPages) {
    Module();
    // As soon as it takes input, while its opening fade still runs.
    DailyChallengeCalendarWindow& window = Open<DailyChallengeCalendarWindow>(DailyChallengeCalendarWindowSettings{});
    // Taken before the first turn, as the baseline for the reuse check at the end.
    const int created = window.Carousel().CreatedViewCount();

    SwipeTowardsEarlierMonths(window);
    EXPECT_TRUE(window.IsJumpActive());
    RunFor(0.25);
    EXPECT_FALSE(window.IsJumpActive());
    EXPECT_EQ(window.OpeningMonthIndex(), 2);
    EXPECT_EQ(Page(window).Data()->MonthDate, Day(2026, 4, 1, 0));
    EXPECT_EQ(window.NextButtonGroup()->Alpha(), 1);

    // Three swipes from April with just two earlier months left: March, February, and one more
    // against the edge. The last must not push the index below 0.
    for (int i = 0; i < 3; ++i) {
        SwipeTowardsEarlierMonths(window);
        RunFor(0.3);
    }
    EXPECT_EQ(window.OpeningMonthIndex(), 0);
    EXPECT_EQ(window.PrevButtonGroup()->Alpha(), 0);
    // Four pages have been in view, yet the number of views made may not pass the larger of the
    // starting count and three: a page that scrolls away is filled again for another month.
    EXPECT_LE(window.Carousel().CreatedViewCount(), std::max(created, 3));
}

TEST_F(CalendarTest, SelectsTheLatestUnfinishedDayUpToToday) {
    // February is finished completely. In March the last two days are done, so the latest open one
    // is the 29th. In May days 8, 9 and 10 count as done, which leaves day 7, half played, as the
    // one to select.
    for (int day = 1; day <= 28; ++day) Data().UpdateProgressForDay(Day(2026, 2, day), 1);
    Data().UpdateProgressForDay(Day(2026, 3, 31), 1);
    Data().UpdateProgressForDay(Day(2026, 3, 30), 1);
    Data().UpdateProgressForDay(Day(2026, 5, 10), 1);
    Data().UpdateProgressForDay(Day(2026, 5, 9), 1);
    Data().UpdateProgressForDay(Day(2026, 5, 7), 0.5f);
    // Within the tolerance of done: won, so no day to play next.
    Data().UpdateProgressForDay(Day(2026, 5, 8), 1 - 1e-7f);
    DailyChallengeCalendarWindow& window = OpenCalendar();

    // The last column counts finished days alone: May gives 3 because the half-played 7th is left
    // out and the 8th, a hair under 1, is included.
    const struct {
        const char* name;
        int monthIndex;
        int selected;
        int completed;
    } cases[] = {
        {"a completed month: its last day", 0, 28, 28},
        {"a past month: its last open day", 1, 29, 2},
        {"an untouched past month: its last day", 2, 30, 0},
        {"this month: the latest open day, half played or not", 3, 7, 3},
    };
    for (const auto& c : cases) {
        // The page turn takes a fifth of a second, so 0.3 s is enough for the index, the selection
        // and the title to settle before they are read.
        SCOPED_TRACE(c.name);
        window.MoveToCurrentSlide(c.monthIndex);
        RunFor(0.3);
        ASSERT_EQ(window.OpeningMonthIndex(), c.monthIndex);
        EXPECT_EQ(SelectedDayOfMonth(window), c.selected);
        EXPECT_THAT(Page(window).MonthInfo().TextProgress()->Text(), StartsWith(std::to_string(c.completed) + "/"));
    }
}

TEST_F(CalendarTest, PlayStartsTheSelectedDayWithItsProgress) {
    // The progress exists before the window opens, yet the first tap still plays day 10: on this
    // month the latest open day up to today is selected, and the 10th is untouched.
    Data().UpdateProgressForDay(Day(2026, 5, 7), 0.5f);
    DailyChallengeCalendarWindow& window = OpenCalendar();
    TapPlay(window);
    test::Tap(*this, Cell(window, 7).Rect());
    RunFrames(2);
    TapPlay(window);

    // Two taps must give two requests, in order. The dates arrive at midnight, whatever the clock
    // says, so they can be used as keys.
    ASSERT_EQ(_game.starts.size(), 2u);
    EXPECT_EQ(_game.starts[0].date, Day(2026, 5, 10, 0));
    EXPECT_EQ(_game.starts[0].progress, 0);
    EXPECT_EQ(_game.starts[0].source, PlayClickSource::calendar);
    // A half-played day goes to the game with its progress, which offers to continue or restart it.
    EXPECT_EQ(_game.starts[1].date, Day(2026, 5, 7, 0));
    EXPECT_EQ(_game.starts[1].progress, 0.5f);
    EXPECT_EQ(Module().LastRequestedLevelDate, Day(2026, 5, 7, 0));
}

TEST_F(CalendarTest, PlayWithoutAPackAsksForItOrSaysWhy) {
    DailyChallengeCalendarWindow& window = OpenCalendar();
    // The cup's own offline toast would keep the loading look away.
    Page(window).DisableCupForCupAnimation();
    // Offline and without a pack, the tap must answer at once with an error and must not enter the
    // loading state, since nothing could end it.
    Application::SetOnline(false);
    ForgetPack(Day(2026, 5, 1));
    TapPlay(window);
    EXPECT_THAT(_game.errors, ElementsAre(PopupReason::no_internet));
    EXPECT_FALSE(window.IsLoadingActive());
    EXPECT_TRUE(_game.starts.empty());

    // The same tap with a connection waits instead: the loading state is on and the button is
    // locked, so a second tap can't queue another request.
    Application::SetOnline(true);
    TapPlay(window);
    EXPECT_TRUE(window.IsLoadingActive());
    EXPECT_FALSE(window.PlayButton()->IsInteractable());
    // The content lists no file for this month: nothing would ever download.
    Module().ResourceManager()->OnContentUpdated.Raise();
    EXPECT_FALSE(window.IsLoadingActive());
    // The order tells the two refusals apart: first the missing connection, then the content that
    // lists no file. Each is also reported once as an analytics event.
    EXPECT_THAT(_game.errors, ElementsAre(PopupReason::no_internet, PopupReason::no_content));
    EXPECT_THAT(Events("dc_no_content"), SizeIs(2));
    // The button comes back through an animation, so it is checked after a pause and not right
    // after the loading state ends.
    RunFor(0.5);
    EXPECT_TRUE(window.PlayButton()->IsInteractable());
}

// Local packs need no cache; a visible toast keeps the loading look away while the wait itself goes on; the toast
// closes by itself.
TEST_F(CalendarTest, LocalPacksStartAtOnceAndAToastHidesTheWaitUntilItClosesItself) {
    // With this flag on, the start must go through although the pack is forgotten and the device
    // is offline, and the request must say that it uses the local pack.
    _settings->UseCustomKvr = true;
    DailyChallengeCalendarWindow& window = OpenCalendar();
    Page(window).DisableCupForCupAnimation();
    ForgetPack(Day(2026, 5, 1));
    Application::SetOnline(false);
    TapPlay(window);
    ASSERT_EQ(_game.starts.size(), 1u);
    EXPECT_TRUE(_game.starts[0].useLocal);

    // The module is already running here, so this reaches it through the shared settings object.
    // The next tap then takes the download path again.
    _settings->UseCustomKvr = false;
    Application::SetOnline(true);
    // The toast is asked for before the tap. The wait that follows is real, as `IsLoadingActive`
    // shows, but the loader and the popover stay inactive while the toast is up.
    window.OnToastRequest(Day(2026, 5, 1, 0), DailyChallengeToastType::error);
    ASSERT_TRUE(window.Toast());
    TapPlay(window);
    EXPECT_TRUE(window.IsLoadingActive());
    RunFor(1);
    EXPECT_FALSE(window.Loader()->GetNode()->IsActiveSelf());
    EXPECT_FALSE(window.Popover()->GetNode()->IsActiveSelf());
    EXPECT_EQ(_game.starts.size(), 1u);

    // Together with the second before, this is 5.5 s after the tap, by which time the toast must
    // have closed without anyone touching it.
    RunFor(4.5);
    EXPECT_FALSE(window.Toast()->GetNode()->IsActiveInHierarchy());
}

TEST_F(CalendarTest, DownloadsFinishTheTapOnlyForTheShownMonthsPack) {
    Application::SetOnline(true);
    DailyChallengeCalendarWindow& window = OpenCalendar();
    // The pointer-like result is dereferenced without a check: the test relies on the module
    // having a pack for this date after its start.
    const DailyChallengeBackendFileModel file = *Data().GetFileByDateWithRepeatableReplacement(Day(2026, 5, 10));
    // The month's own content names the pack, as a served catalogue would.
    const uint32_t may = DateTimeExtensions::GetMonthUnixDate(Day(2026, 5, 1));
    // `emplace` does not replace an entry that is already there, so the assertion below confirms
    // that the month really resolves to this file.
    Data().CacheManagerDataWrapper().Data().CachedContent.emplace(
        may, DailyChallengeBackendContentModel{.Date = may, .FileId = file.FileId});
    ASSERT_EQ(Data().GetFileByDate(Day(2026, 5, 10))->FileId, file.FileId);
    const std::string path = Module().CacheManager()->GetPath(std::to_string(file.FileId));
    // The bytes are kept so that the pack can be put back later. With the file gone, a tap has to
    // wait for a download.
    const Bytes pack = core::File::ReadAllBytes(path);
    core::File::Delete(path);
    TapPlay(window);
    ASSERT_TRUE(window.IsLoadingActive());
    DailyChallengeResourceManager& downloads = *Module().ResourceManager();

    // Both a failure and a success for the neighbouring file id are raised while the tap waits.
    // Neither may end the wait or reach the game, since several packs can be downloading at once.
    auto otherPack = std::make_shared<PackageFallbackData>();
    otherPack->FileId = file.FileId + 1;
    downloads.OnDownloadError.Raise(DailyChallengeQuilPopupDataProvider::GetTimeErrorPopupData(), otherPack);
    DailyChallengeBackendFileModel other = file;
    other.FileId = file.FileId + 1;
    downloads.OnKvrDownloaded.Raise(other, true, false);
    EXPECT_TRUE(window.IsLoadingActive());
    EXPECT_TRUE(_game.errors.empty());

    // The file has to be on disk before the event is raised: the event tells that the pack is
    // there, and the start that follows looks for it in the cache.
    core::File::WriteAllBytes(path, pack);
    downloads.OnKvrDownloaded.Raise(file, true, false);
    EXPECT_FALSE(window.IsLoadingActive());
    RunFor(0.5);
    ASSERT_EQ(_game.starts.size(), 1u);
    EXPECT_EQ(_game.starts[0].date, Day(2026, 5, 10, 0));

    // The second half repeats the wait and ends it with a failure of the month's own pack. A
    // failed attempt is enough to stop the loading state and to pass the reason on to the game.
    core::File::Delete(path);
    TapPlay(window);
    ASSERT_TRUE(window.IsLoadingActive());
    auto ownPack = std::make_shared<PackageFallbackData>();
    ownPack->FileId = file.FileId;
    downloads.OnDownloadAttemptError.Raise(DailyChallengeQuilPopupDataProvider::GetTimeErrorPopupData(), ownPack);
    EXPECT_FALSE(window.IsLoadingActive());
    EXPECT_THAT(_game.errors, ElementsAre(PopupReason::incorrect_date));
}

TEST_F(CalendarTest, TheLoadingStateShowsItsPopoverAfterAWhileAndEndsWithAPageMove) {
    DailyChallengeCalendarWindow& window = OpenCalendar();
    // Turns the loading look on directly, with no tap and no download, so that nothing but the
    // page move can end it.
    window.ShowLoadingAnimation(true);
    // At half a second the popover is active but still fully transparent: it has been prepared,
    // and its fade has not begun. At 1.3 s it is nearly opaque and in place.
    RunFor(0.5);
    EXPECT_FALSE(window.PlayButton()->IsInteractable());
    EXPECT_TRUE(window.Popover()->GetNode()->IsActiveSelf());
    EXPECT_EQ(window.Popover()->Alpha(), 0);
    // It waits 16 points low and rises to where the button stands as it fades in.
    const Vec2 buttonAt = window.PlayButton()->GetNode()->AnchoredPosition();
    EXPECT_EQ(window.Popover()->GetNode()->AnchoredPosition(), buttonAt - Vec2(0, 16));
    RunFor(0.8);
    EXPECT_GT(window.Popover()->Alpha(), 0.9f);
    EXPECT_NEAR(window.Popover()->GetNode()->AnchoredPosition().y, buttonAt.y, 0.5f);
    // The loader spins in place, level with the button's middle.
    const Rect button = test::FrameOf(window.PlayButton()->GetNode());
    // Three samples 0.2 s apart catch a loader that circles around a wrong pivot: its centre would
    // wander, while a spin in place keeps it 28 units in from the button's right edge.
    for (int turn = 0; turn < 3; ++turn) {
        EXPECT_NEAR(test::FrameOf(window.Loader()->GetNode()).Center().y, button.Center().y, 0.5f);
        EXPECT_NEAR(test::FrameOf(window.Loader()->GetNode()).Center().x, button.x + button.width - 28, 0.5f);
        RunFor(0.2);
    }

    // The wait belongs to the month it began on, so leaving that page drops it at once. The
    // popover and the button need the following half second to return to their normal look.
    window.MoveToPreviousSlide(CalendarMoving::arrow_tap);
    EXPECT_FALSE(window.IsLoadingActive());
    RunFor(0.5);
    EXPECT_EQ(window.OpeningMonthIndex(), 2);
    EXPECT_EQ(window.Popover()->Alpha(), 0);
    EXPECT_TRUE(window.PlayButton()->IsInteractable());
}

TEST_F(CalendarTest, TheModelOpensOnTheFinishedLevelsMonthOwesItsCupAndResetsToTheLatestOpenMonth) {
    DailyChallengeCalendarDataController& calendar = Calendar();
    // Looks the month up again on each use. The model rebuilds months when progress changes, so a
    // reference kept from before an update might not show the new data.
    const auto month = [&](int index) -> DailyChallengeCalendarMonthData& { return calendar.GetMonthByIndex(index); };
    int dataChanges = 0;
    calendar.CalendarDataChanged.Subscribe(this, [&] { ++dataChanges; });
    // Thirty updates raise thirty changes, one for each day. April then has every day done, so its
    // index, 2, is queued for the cup animation. Its last day is flagged so that the page can hold
    // back the won look until the animation has played.
    for (int day = 1; day <= 30; ++day) Data().UpdateProgressForDay(Day(2026, 4, day), 1);
    EXPECT_EQ(dataChanges, 30);
    EXPECT_TRUE(calendar.IsLevelCompleted);
    EXPECT_EQ(calendar.OpeningMonthIndex, 2) << "April, the finished level's month";
    EXPECT_THAT(calendar.MonthIndicesForAnimation, ElementsAre(2));
    EXPECT_TRUE(month(2).Days.back().IgnoreProgressForAnimation);
    EXPECT_EQ(month(2).Days.back().MonthDate, Day(2026, 4, 30).Date()) << "rebuilt for the changed day";

    // Ten days of May are done out of 31. That is everything available up to today, but not the
    // whole month, so the two flags must differ. March has nothing done and has neither.
    for (int day = 1; day <= 10; ++day) Data().UpdateProgressForDay(Day(2026, 5, day), 1);
    EXPECT_TRUE(month(3).IsCompletedAllAvailableDays);
    EXPECT_FALSE(month(3).IsCompletedMonth);
    EXPECT_FALSE(month(1).IsCompletedAllAvailableDays);

    // Resetting forgets the finished level and picks a month to play. May is done up to today and
    // April is done wholly, so March, index 1, is next. The cup owed for April stays queued:
    // seeing the calendar reset does not pay it out.
    calendar.ResetCalendarSelectedMonth();
    EXPECT_FALSE(calendar.IsLevelCompleted);
    EXPECT_EQ(calendar.CurrentLevelDate, DateTime::MinValue());
    EXPECT_FALSE(month(3).Days[9].IgnoreProgressForAnimation);
    EXPECT_EQ(calendar.OpeningMonthIndex, 1) << "March, the latest month with a day left to play";
    EXPECT_THAT(calendar.MonthIndicesForAnimation, ElementsAre(2));

    // Only a month's first day at midnight names it.
    const struct {
        DateTime month;
        int opening;
    } cases[] = {{DateTime::From(2026, 3, 1), 1}, {DateTime::From(2026, 3, 15), 3}, {DateTime::From(2026, 1, 1), 3}};
    // March's first day selects index 1. The 15th of March, and January, which is before the first
    // page, both fall back to the last month, index 3. Choosing a month this way also empties the
    // queue of animations.
    for (const auto& c : cases) {
        calendar.SetCalendarSelectedMonth(c.month);
        EXPECT_EQ(calendar.OpeningMonthIndex, c.opening) << c.month.Day();
        EXPECT_TRUE(calendar.MonthIndicesForAnimation.empty());
    }
    // The later date comes first here, and both have a time of day. The result still runs from the
    // earliest month to the latest, includes both ends, and holds each month at its first
    // midnight.
    EXPECT_THAT(DailyChallengeCalendarDataController::MonthsBetween(Day(2026, 5, 10), Day(2026, 3, 2)),
                ElementsAre(DateTime::From(2026, 3, 1), DateTime::From(2026, 4, 1), DateTime::From(2026, 5, 1)));

    // A cup handed over rebuilds its month for the given date, and quietly.
    const int changes = dataChanges;
    Data().UpdateAwardStateForMonth(Day(2026, 4, 30).Date(), true);
    // An award changes what the month shows but is not a change of progress, so the counter taken
    // before must not move. A listener that replayed animations on each change would otherwise
    // start again when the cup is collected.
    EXPECT_TRUE(month(2).IsAwardReceived);
    EXPECT_EQ(month(2).Days.front().MonthDate, Day(2026, 4, 30).Date());
    EXPECT_EQ(dataChanges, changes);
}

TEST_F(CalendarTest, TheEntryOpensTheCalendarWithWhatItIsGivenAndSaysFromWhere) {
    DailyChallengeController& module = Module();
    DailyChallengeCalendarDataController& calendar = Calendar();
    // The entry point opens windows through the game's manager, so it has to be set before the
    // first `OpenCalendar`.
    _game.windows = &Windows();
    std::vector<DailyChallengeCalendarOpening> openings;
    // Takes the place of the real calendar window: it stores what it is given and returns null, so
    // the test sees the arguments without any window on screen.
    DailyChallengeUiController::RegisterCalendarWindow(
        {.open = [&](ui::IWindowsManager&, DailyChallengeCalendarOpening opening) -> ui::IWindowController* {
            openings.push_back(std::move(opening));
            return nullptr;
        }});
    // The registration is static and its lambda refers to locals of this test. The destructor
    // removes it on every way out, including an early return from a failed assertion, so later
    // tests can't call into a dead frame.
    const struct Unregister {
        ~Unregister() { DailyChallengeUiController::RegisterCalendarWindow({}); }
    } unregister;
    for (int day = 1; day <= 10; ++day) Data().UpdateProgressForDay(Day(2026, 5, day), 1);
    // Drops the events sent while the progress was set up, so that the list checked at the end
    // holds just the three openings.
    ClearEvents();

    const StarCorners corners{Vec2{1, 2}, Vec2{3, 4}};
    // Each opening takes another route to its month. The first keeps the month of the level just
    // won, the second uses the date it is given, and the third, with `MinValue` standing for no
    // month, looks for the latest one that still has a day to play: April, index 2.
    module.Ui()->OpenCalendar(ShowCalendarPlacement::win_screen, corners);
    EXPECT_EQ(calendar.OpeningMonthIndex, 3) << "the won level's month";
    module.Ui()->OpenCalendar(ShowCalendarPlacement::awards, std::nullopt, DateTime::From(2026, 3, 1));
    EXPECT_EQ(calendar.OpeningMonthIndex, 1);
    EXPECT_FALSE(calendar.IsLevelCompleted);
    module.Ui()->OpenCalendar(ShowCalendarPlacement::banner, std::nullopt, DateTime::MinValue(), true, true);
    EXPECT_EQ(calendar.OpeningMonthIndex, 2) << "May is done up to today: the latest month with a day to play";

    ASSERT_EQ(openings.size(), 3u);
    EXPECT_EQ(openings[0].StarCorners, corners);
    EXPECT_FALSE(openings[1].StarCorners);
    EXPECT_FALSE(openings[1].AutoClickPlay);
    EXPECT_TRUE(openings[2].AutoClickPlay);
    // The callback is part of what the window receives; calling it must end in the game's own back
    // handler, counted by `backs`.
    openings[2].OnBackEscape();
    EXPECT_EQ(_game.backs, 1) << "back goes to the game";
    EXPECT_EQ(module.Ui()->ActualPlacement(), ShowCalendarPlacement::banner);
    std::vector<std::string> froms;
    for (const desktop::AnalyticsEvent& show : Events("dc_calendar_show")) froms.push_back(show.Param("from"));
    EXPECT_THAT(froms, ElementsAre("win_screen", "awards", "banner"));
    _game.windows = nullptr;
}

TEST_F(CalendarTest, OneMonthHasNothingToScroll) {
    // The steps build on each other: the stored date of the first month, the date time derived
    // from it, the month list, and last the selected index, which must point into the new list of
    // one.
    Module().Data().FirstMonthDate = DateTimeExtensions::GetMonthUnixDate(Day(2026, 5, 1));
    Module().Data().UpdateFirstMonthDateTime();
    Calendar().UpdateAllData();
    Calendar().UpdateSelectedMonth(Day(2026, 5, 10));
    DailyChallengeCalendarWindow& window = OpenCalendar();
    // The opening itself sends a show event, so later checks compare with this count. Neither the
    // swipe nor the tap on the hidden arrow may add to it.
    const size_t shows = Events("dc_calendar_month_show").size();

    ASSERT_EQ(window.ScrollData().size(), 1u);
    EXPECT_EQ(window.ScrollPositionOnDragStarted(), 0);
    EXPECT_EQ(window.PrevButtonGroup()->Alpha(), 0);
    EXPECT_EQ(window.NextButtonGroup()->Alpha(), 0);
    SwipeTowardsEarlierMonths(window);
    RunFor(0.3);
    test::Tap(*this, window.NextButton());
    RunFor(0.3);
    EXPECT_EQ(window.OpeningMonthIndex(), 0);
    EXPECT_EQ(Events("dc_calendar_month_show").size(), shows);
    Rotate();
    // With one page the scroll range is zero, and a position divided by it would be NaN or
    // infinite. Turning the device measures the page again and so repeats the calculation.
    EXPECT_TRUE(std::isfinite(window.ScrollPositionOnDragStarted()));
    EXPECT_EQ(window.Carousel().ScrollPosition(), 0);
}

TEST_F(CalendarTest, AResizedWindowKeepsOneMonthAPage) {
    DailyChallengeCalendarWindow& window = OpenCalendar();
    // Wider, narrower and back to the first size. After each, every month has to take the new page
    // width, the months out of view included, or the offsets of the pages behind them would be
    // wrong.
    for (const auto [width, height] : {std::pair{700, 844}, std::pair{480, 940}, std::pair{390, 844}}) {
        SetScreen(width, height);
        RunFrames(3);
        const float page = window.Carousel().GetNode()->Width();
        for (const auto& month : window.ScrollData()) EXPECT_FLOAT_EQ(month->ElementWidth, page) << width;
        EXPECT_FLOAT_EQ(window.Carousel().CellSize(window.OpeningMonthIndex()), page) << width;
        EXPECT_NEAR(window.Carousel().CellStart(window.OpeningMonthIndex()), window.Carousel().ScrollPosition(), 1)
            << width << ": the month in view starts at the left edge";
    }
}

// A window as wide as it is tall may not be laid out yet: it is measured on the next two frames as well, and then
// taken as it is.
TEST_F(CalendarTest, ASquareWindowIsMeasuredTwiceMoreAndThenTaken) {
    SetScreen(700, 700);
    Module();
    const size_t before = Events("dc_calendar_month_show").size();
    // Opened without `OpenCalendar`, because its half second would run past the frames that are
    // counted here.
    Ref<DailyChallengeCalendarWindow> window = Windows().Open<DailyChallengeCalendarWindow>();
    ASSERT_TRUE(window);
    std::vector<size_t> shows;
    // The count is stored before the frame runs, so the first entry is the state right after
    // opening. Two frames of measuring give 0 and 0, and the show event appears with the third
    // entry. The fourth proves that it is not sent again.
    for (int frame = 0; frame < 4; ++frame) {
        shows.push_back(Events("dc_calendar_month_show").size() - before);
        RunFrames(1);
    }
    EXPECT_THAT(shows, ElementsAre(0, 0, 1, 1));
    for (const auto& month : window->ScrollData()) EXPECT_FLOAT_EQ(month->ElementWidth, 700);
}

TEST_F(CalendarTest, CrossingMidnightUnlocksTheNewDay) {
    // 23:59 on 10 May; two minutes later it is 00:01 on the 11th. The calendar stays open across
    // the change, so the new day has to be noticed by the running window and not by a new opening.
    Clock::SetManual(Day(2026, 5, 10, 23) + TimeSpan::FromMinutes(59));
    DailyChallengeCalendarWindow& window = OpenCalendar();
    test::Tap(*this, Cell(window, 11).Rect());
    RunFrames(2);
    EXPECT_EQ(SelectedDayOfMonth(window), 10);

    Clock::Tick(TimeSpan::FromMinutes(2));
    RunFrames(3);
    // The new day is not just unlocked but selected by itself. The taps on 10 and then 11 prove
    // that the cell takes input now, since 11 has to win the selection back.
    EXPECT_EQ(SelectedDayOfMonth(window), 11);
    test::Tap(*this, Cell(window, 10).Rect());
    RunFrames(2);
    test::Tap(*this, Cell(window, 11).Rect());
    RunFrames(2);
    EXPECT_EQ(SelectedDayOfMonth(window), 11);
}

// Progress that arrives while the calendar is open plays the sequence after a show again: the won day turns
// completed, and input waits for it.
TEST_F(CalendarTest, ProgressWhileOpenReplaysTheShowSequence) {
    DailyChallengeCalendarWindow& window = OpenCalendar();
    ASSERT_TRUE(window.IsSubscribed());
    // The window stops taking input in the same call that reports the progress, before any frame
    // runs. That keeps a tap from landing in the middle of the sequence; three frames later it has
    // finished.
    Data().UpdateProgressForDay(Day(2026, 5, 10), 1);
    EXPECT_FALSE(window.IsSubscribed());
    RunFrames(3);
    EXPECT_TRUE(window.IsSubscribed());
    EXPECT_FALSE(Calendar().IsLevelCompleted) << "animated once";
    // The cast holds because this test leaves the custom images off, so the page is built from
    // star cells. With pictures on, as in a later test, the cells have another type.
    auto& star = static_cast<DailyChallengeCalendarDayStarBehaviour&>(Cell(window, 10));
    ASSERT_TRUE(star.CompletedDay());
    EXPECT_TRUE(star.CompletedDay()->GetNode()->IsActiveSelf());
}

TEST_F(CalendarTest, ArabicMirrorsTheGridAndStartsOnSunday) {
    // The language is set before the window opens, so the page is built mirrored from the start.
    Strings().SetLanguage("ar");
    DailyChallengeCalendarWindow& window = OpenCalendar();
    DailyChallengeCalendarMonthBehaviour& page = Page(window);

    std::vector<std::string> keys;
    for (const auto& label : page.DaysShort()) keys.push_back(label->Text->Key());
    EXPECT_THAT(keys, ElementsAre("dc_short_1", "dc_short_2", "dc_short_3", "dc_short_4", "dc_short_5", "dc_short_6",
                                  "dc_short_7"));
    // The grid as a whole is flipped, so each cell is flipped back by a scale of -1; without that
    // its digits would read backwards.
    EXPECT_EQ(Cell(window, 1).Rect()->LocalScale().x, -1);
    // 1 May 2026 is a Friday: the sixth place of a week that starts on Sunday, seen from the right.
    const Rect first = test::FrameOf(Cell(window, 1).Rect());
    const Rect second = test::FrameOf(Cell(window, 2).Rect());
    EXPECT_GT(first.x, second.x);
    // Read from the right, the count comes first, as it does from the left elsewhere.
    EXPECT_EQ(page.MonthInfo().TextProgress()->Text(), "31/0");
    // The earlier month comes from the right, and its arrow points there, as the back arrows of the other screens do.
    for (const std::string_view name : {"Prev", "Next"}) {
        // Walks the window's tree with its own stack until it finds the arrow's group by name,
        // then takes an image in it whose name starts with "chevron", inactive ones included.
        SCOPED_TRACE(name);
        std::vector<Node*> open{window.GetNode()};
        const Graphic* icon = nullptr;
        while (!open.empty() && !icon) {
            Node* node = open.back();
            open.pop_back();
            open.insert(open.end(), node->Children().begin(), node->Children().end());
            if (node->Name() != name) continue;
            for (const Image* image : node->GetComponentsInChildren<Image>(/*includeInactive=*/true))
                if (image->GetNode()->Name().starts_with("chevron")) icon = image;
        }
        ASSERT_NE(icon, nullptr);
        // A negative determinant means that the icon's world transform contains a mirroring. The
        // second condition makes sure that the graphic doesn't cancel it when drawn; both are
        // needed for the arrow to point the other way.
        EXPECT_TRUE(icon->GetNode()->LocalToWorld().Determinant() < 0 && !icon->IsUnmirrored());
    }
}

TEST_F(CalendarTest, TheWeekStartsAsTheDevicesCultureStartsItAndOnSundayInArabic) {
    // Arabic decides by language alone, whatever the device says. For the other languages the
    // device's culture decides, not the game's language, and an empty culture falls back to
    // Monday.
    const struct {
        std::string language, culture;
        DayOfWeek first;
    } cases[] = {
        {"en", "en-US", DayOfWeek::Sunday},
        // An English game in Britain, and a German one on a device set to American English.
        {"en", "en-GB", DayOfWeek::Monday},
        {"de", "en-US", DayOfWeek::Sunday},
        {"ar", "en-GB", DayOfWeek::Sunday},
        {"ar", "ar-EG", DayOfWeek::Sunday},
        // A device that cannot tell.
        {"en", "", DayOfWeek::Monday},
    };
    Module();
    for (const auto& [language, culture, first] : cases) {
        SCOPED_TRACE(language + " on " + culture);
        Strings().SetLanguage(language);
        Strings().SetDeviceCulture(culture);
        EXPECT_EQ(DailyChallengeCalendarDataController::GetFirstDayOfWeek(Strings().controller.Get()), first);
        // 1 February 2026 is a Sunday: the last place of a Monday week, the first of a Sunday one.
        Calendar().OnDateChanged();
        // The months are read after `OnDateChanged`, which works them out again with the new first
        // day; the change of language and culture alone is not relied on to do it.
        const auto& months = Calendar().GetMonthsData();
        const auto february = std::ranges::find_if(
            months, [](const MonthDataPtr& month) { return month->MonthDate == Day(2026, 2, 1, 0); });
        ASSERT_NE(february, months.end());
        // The stored value is the number of empty places before the first: a month that begins on
        // a Sunday leaves six in a week from Monday and none in a week from Sunday.
        EXPECT_EQ((*february)->FirstDayOfWeek, first == DayOfWeek::Monday ? 6 : 0);
    }
}

TEST_F(CalendarTest, WeekdaysTakeTheFootnoteFontAndFollowFontUpdates) {
    DailyChallengeCalendarWindow& window = OpenCalendar();
    const localization::RichFont* font = Strings().fonts->GetFont(localization::ProjectFontStyle::FootnoteDefault);
    ASSERT_TRUE(font && font->asset);
    const Ref<DailyChallengeCalendarDayShortBehaviour> first = Page(window).DaysShort().front();
    EXPECT_EQ(first->Text->Style().font, font->asset);
    EXPECT_EQ(first->Text->Style().size, static_cast<float>(font->fontSize));

    // A font update makes the page build its weekday labels anew. There must still be seven, so
    // the old ones are gone, and the first is a different object; a pointer to a label kept across
    // the update would be stale.
    Strings().fonts->FontsUpdated.Raise();
    RunFrames(1);
    ASSERT_THAT(Page(window).DaysShort(), SizeIs(7));
    EXPECT_NE(Page(window).DaysShort().front().Get(), first.Get());
}

TEST_F(CalendarTest, TheProgressCountsDoneDaysUpToTheMonthsLengthInItsOwnFont) {
    for (int day = 1; day <= 5; ++day) Data().UpdateProgressForDay(Day(2026, 5, day), 1);
    DailyChallengeCalendarWindow& window = OpenCalendar();
    DailyChallengeCalendarMonthInfo& info = Page(window).MonthInfo();
    EXPECT_EQ(info.TextProgress()->Text(), "5/31");
    const localization::RichFont* font = Strings().fonts->GetFont(localization::ProjectFontStyle::FootnoteBold);
    ASSERT_TRUE(font && font->asset);
    EXPECT_EQ(info.TextProgress()->Style().font, font->asset);

    // Forty done days can't fit into February 2026, so the count is cut to the month's 28. Calling
    // the title directly reaches a number that the data itself would not give.
    info.UpdateProgress(Day(2026, 2, 1), nullptr, 40, false);
    EXPECT_EQ(info.TextProgress()->Text(), "28/28");
}

TEST_F(CalendarTest, AWonDayWaitsForTheStarToLandOnItsCell) {
    // Two days, because progress is kept between the passes: the 10th is already won when the
    // Arabic pass begins, so that pass needs a day of its own.
    const struct {
        const char* language;
        int day;
    } cases[] = {{"en", 10}, {"ar", 9}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        Strings().SetLanguage(c.language);
        // The window is opened and closed once before the level is won. The reference stays in use
        // after the next opening, since the same window is shown again.
        DailyChallengeCalendarWindow& window = OpenCalendar();
        Windows().CloseTopmost();
        RunFrames(2);
        // The win arrives the way a game reports it, while the calendar is closed, so the next
        // opening finds a finished level to animate.
        _game.LevelComplete.Raise(Day(2026, 5, c.day), 1.0f);

        Windows().Open<DailyChallengeCalendarWindow>(DailyChallengeCalendarWindowSettings{
            .StarCorners = std::array<Vec2, 2>{Vec2(0.4f, 0.5f), Vec2(0.6f, 0.6f)}});
        RunFrames(3);
        // During the flight input is blocked and the cell still looks unfinished, although the
        // data already has the day as done. Showing the won look early would put two stars on the
        // screen.
        EXPECT_TRUE(window.InputBlocker()->IsActiveSelf());
        EXPECT_TRUE(window.IsStarFlyAnimationPlaying());
        auto* star = static_cast<DailyChallengeCalendarDayStarBehaviour*>(&Cell(window, c.day));
        EXPECT_FALSE(star->CompletedDay() && star->CompletedDay()->GetNode()->IsActiveSelf());

        // The mask, the star's rise and its flight take 0.6 + 0.2 + 0.3 = 1.1 s, so 1.3 s is past
        // the landing and short enough to notice a sequence that became much longer.
        RunFor(1.3);
        EXPECT_FALSE(window.IsStarFlyAnimationPlaying());
        EXPECT_FALSE(window.InputBlocker()->IsActiveSelf());
        ASSERT_TRUE(star->CompletedDay());
        EXPECT_TRUE(star->CompletedDay()->GetNode()->IsActiveSelf());
        // The centres are compared and not the corners, so the flying star and the cell may differ
        // in size.
        const Rect landed = test::FrameOf(window.FlyingObject());
        const Rect cell = test::FrameOf(star->Rect());
        EXPECT_NEAR(landed.x + landed.width / 2, cell.x + cell.width / 2, 1);
        EXPECT_NEAR(landed.y + landed.height / 2, cell.y + cell.height / 2, 1);
        EXPECT_TRUE(window.IsSubscribed());
        EXPECT_FALSE(Calendar().IsLevelCompleted);
        Windows().CloseTopmost();
        RunFrames(2);
    }
}

// The fade covers the calendar while it comes and goes; the calendar's own tweens, the star's last leg among them,
// answer to the window.
TEST_F(CalendarTest, TheOpenAndHideFadesCoverTheCalendarAndItsTweensAnswerToIt) {
    Module();
    DailyChallengeCalendarWindow& window = *Windows().Open<DailyChallengeCalendarWindow>();
    RunFrames(2);
    Image& fade = *window.FadeImage();
    EXPECT_TRUE(fade.GetNode()->IsActiveSelf());
    // Two frames in, the cover is still more than half opaque; after 0.4 s it is switched off
    // altogether, so it can't lie over the calendar as an invisible layer.
    EXPECT_GT(fade.GetColor().a, 0.5f);
    RunFor(0.4);
    EXPECT_FALSE(fade.GetNode()->IsActiveSelf());
    EXPECT_FALSE(window.InputBlocker()->IsActiveSelf());

    // Closing runs the other way: the window has to stay active while the cover grows over it, and
    // is hidden when it is opaque. The final alpha of 1 leaves it ready for the next opening.
    Windows().CloseTopmost();
    RunFrames(2);
    EXPECT_TRUE(window.GetNode()->IsActiveSelf()) << "hidden only once the fade has covered it";
    EXPECT_TRUE(fade.GetNode()->IsActiveSelf());
    RunFor(0.4);
    EXPECT_FALSE(window.GetNode()->IsActiveSelf());
    EXPECT_FLOAT_EQ(fade.GetColor().a, 1);

    Windows().Open<DailyChallengeCalendarWindow>();
    RunFrames(2);
    // The second argument asks for the tweens to be completed, not just dropped. Their end
    // callbacks must therefore run too: the cover goes off and input is released in the same call,
    // with no frame in between.
    EXPECT_GT(tween::Kill(&window, true), 0);
    EXPECT_FALSE(fade.GetNode()->IsActiveSelf());
    EXPECT_FALSE(window.InputBlocker()->IsActiveSelf());

    // With the fade off, closing hides the window within two frames, and the next opening does not
    // show the cover at all.
    _settings->UseOpenFade = false;
    Windows().CloseTopmost();
    RunFrames(2);
    EXPECT_FALSE(window.GetNode()->IsActiveSelf());
    _game.LevelComplete.Raise(Day(2026, 5, 10), 1.0f);
    Windows().Open<DailyChallengeCalendarWindow>(
        DailyChallengeCalendarWindowSettings{.StarCorners = std::array<Vec2, 2>{Vec2(0.4f, 0.5f), Vec2(0.6f, 0.6f)}});
    EXPECT_FALSE(fade.GetNode()->IsActiveSelf());
    // The mask opens for 0.6 s and the star rises for 0.2 s; then it flies to the day for 0.3 s.
    RunFrames(3);
    // 0.85 s falls in the flight, which begins after 0.6 + 0.2 = 0.8 s and lasts until 1.1 s.
    // Killing the window's tweens there must finish the flight as well, or the blocker would stay
    // on and the calendar would be stuck.
    RunFor(0.85);
    ASSERT_TRUE(window.IsStarFlyAnimationPlaying());
    tween::Kill(&window, true);
    EXPECT_FALSE(window.IsStarFlyAnimationPlaying());
    EXPECT_FALSE(window.InputBlocker()->IsActiveSelf());
}

TEST_F(CalendarTest, PictureDaysShowAStarUntilTheirPictureComes) {
    // Holds the callbacks instead of answering them, so the test decides when a picture arrives,
    // and notes which dates are released again.
    struct Previews final : IDailyChallengeLevelPreviewProvider {
        void GetCalendarDayLevelPreview(DateTime date, PreviewCallback callback) override {
            asked.emplace_back(date, std::move(callback));
        }
        void GetWinScreenLevelPreview(DateTime, PreviewCallback) override {}
        void UnloadSprite(DateTime date, const std::shared_ptr<engine::Sprite>&) override { released.push_back(date); }
        std::vector<std::pair<DateTime, PreviewCallback>> asked;
        std::vector<DateTime> released;
    };
    // The game's provider lives for the run, longer than any page.
    static Previews previews;
    // The object is static, so entries from an earlier run of this test in the same process have
    // to be cleared.
    previews = {};
    _previews = &previews;
    _settings->UseCustomImagesForDays = true;
    Data().UpdateProgressForDay(Day(2026, 5, 9), 1);
    Data().UpdateProgressForDay(Day(2026, 5, 8), 1);
    DailyChallengeCalendarWindow& window = OpenCalendar();
    test::Tap(*this, Cell(window, 9).Rect());
    RunFrames(2);
    auto& day = static_cast<DailyChallengeCalendarDayImageBehaviour&>(Cell(window, 9));
    ASSERT_EQ(SelectedDayOfMonth(window), 9);
    // Until the picture comes the cell falls back to the star's look and to the ordinary selection
    // marker.
    EXPECT_TRUE(day.UseDefaultSelection());
    ASSERT_THAT(previews.asked, Contains(Key(Day(2026, 5, 9, 0))));

    for (auto& [date, callback] : previews.asked) {
        if (date == Day(2026, 5, 9, 0)) callback(Sprites::Get("dc_calendar/dc_cup"));
    }
    RunFrames(2);
    EXPECT_FALSE(day.UseDefaultSelection());
    // The marker moved on top of the picture.
    EXPECT_EQ(Page(window).SelectionMarker()->SiblingIndex(), day.Rect()->ChildCount() - 1);

    // Removing the pages must hand the picture back to the provider. Without the release the game
    // could not tell when a day's picture is no longer in use.
    window.Carousel().ClearAll();
    RunFrames(2);
    EXPECT_THAT(previews.released, Contains(Day(2026, 5, 9, 0)));
}

TEST_F(CalendarTest, AMonthLimitKeepsEarlierMonthsOutOfReach) {
    // March 2025 to May 2026 makes ten months in the first year and five in the second: 15 pages.
    // The same chain of updates as for a single month carries the new start through to the
    // selected index.
    Module().Data().FirstMonthDate = DateTimeExtensions::GetMonthUnixDate(Day(2025, 3, 1));
    Module().Data().UpdateFirstMonthDateTime();
    Calendar().UpdateAllData();
    Calendar().UpdateSelectedMonth(Day(2026, 5, 10));
    DailyChallengeCalendarWindow& window = OpenCalendar();
    Windows().CloseTopmost();
    RunFrames(2);
    // Set while the window is closed, so that it takes part in the next opening. With twelve
    // months allowed, the first index in reach is 15 - 12 = 3; the earlier pages stay in the list.
    window.SetMaxMonthsCount(true, 12);
    OpenCalendar();

    ASSERT_EQ(window.ScrollData().size(), 15u);
    EXPECT_EQ(window.MinPossibleIndex(), 3);
    // A jump below the limit is ignored and leaves the calendar on the last month; it is not moved
    // to the nearest allowed page. Index 3 itself is allowed.
    window.MoveToCurrentSlide(1);
    RunFor(0.3);
    EXPECT_EQ(window.OpeningMonthIndex(), 14);
    window.MoveToCurrentSlide(3);
    RunFor(0.3);
    ASSERT_EQ(window.OpeningMonthIndex(), 3);
    EXPECT_EQ(window.PrevButtonGroup()->Alpha(), 0);
    SwipeTowardsEarlierMonths(window);
    RunFor(0.3);
    EXPECT_EQ(window.OpeningMonthIndex(), 3);
    // The drag may not even leave the page resting a little to the left of the limit; one unit of
    // slack covers rounding.
    EXPECT_GE(window.Carousel().ScrollPosition(), 3 * window.Carousel().GetNode()->Width() - 1);
}

TEST_F(CalendarTest, TheGamesTabBarLeavesAndTheGamesBadgeFollowsItsModifiers) {
    struct Badges final : IDailyChallengeModifierBadges {
        std::vector<ui::Element> GetAllModifierBadges() const override {
            // The inactive state returns no elements, so the first check proves that an empty
            // answer draws nothing.
            if (!active) return {};
            return {ui::Text("x2", {.size = 12}).Size(30, 18).Name("ModifierBadge")};
        }
        bool active = false;
    } badges;
    _modifierBadges = &badges;
    _tabBarTemplate = [] { return kit::TabBarController::Template().Name("GamesTabBar"); };
    std::vector<kit::TabBarButtonType> pressed;
    // The callback below is tied to this object, which has to outlive the taps made on the tab
    // bar.
    const Object owner;
    DailyChallengeCalendarWindow& window =
        OpenCalendar({.OnTabBarClick = {&owner, [&pressed](kit::TabBarButtonType type) { pressed.push_back(type); }}});
    // What the game hands over is the module's: its registry serves it, and it builds its own door and banner.
    EXPECT_EQ(DailyChallengeContext::GetInstance<IDailyChallengeModifierBadges>(), &badges);
    EXPECT_EQ(DailyChallengeContext::GetInstance<localization::RichFontsControllerBase>(), Strings().fonts.Get());
    EXPECT_TRUE(Module().Ui() && Module().BannersProvider());
    const auto tabBars = window.GetNode()->GetComponentsInChildren<kit::TabBarController>();
    ASSERT_THAT(tabBars, SizeIs(1));
    EXPECT_EQ(tabBars.front()->GetNode()->Name(), "GamesTabBar");
    EXPECT_FALSE(IsVisible("ModifierBadge"));
    badges.active = true;
    // Changing the flag alone does nothing on screen: the calendar asks for the badges again when
    // this event is raised.
    badges.ModifierBadgesUpdateRequired.Raise();
    RunFrames(2);
    EXPECT_TRUE(IsVisible("ModifierBadge"));

    // The calendar's own tab does not close it and is not passed on. Another tab closes the window
    // and reaches the game's callback once.
    TapOn("Daily");
    RunFor(0.5);
    EXPECT_TRUE(window.IsShown());
    TapOn("Main");
    RunFor(1);
    EXPECT_FALSE(window.IsShown());
    EXPECT_THAT(pressed, ElementsAre(kit::TabBarButtonType::Main));
}

/// A device's class is fixed once it is known, so each shape opens a calendar of its own. The template may narrow
/// the widths; the shape picks which one.
using PlayWidth = float DailyChallengeCalendarWindow::*;
class CalendarPlayWidthTest : public CalendarTest, public WithParamInterface<std::tuple<int, int, PlayWidth>> {};

TEST_P(CalendarPlayWidthTest, ThePlayButtonIsAsWideAsTheDeviceAndItsOrientationAsk) {
    const auto [width, height, button] = GetParam();
    SetScreen(width, height);
    DailyChallengeCalendarWindow& window = OpenCalendar();
    RunFrames(4);
    // The expected width is read from the window through the pointer to member, so the test checks
    // which of the three fields was chosen and not a fixed number.
    EXPECT_NEAR(test::FrameOf(window.PlayButton()->GetNode()).width, window.*button, 0.5f);
}

using W = DailyChallengeCalendarWindow;
INSTANTIATE_TEST_SUITE_P(Shapes, CalendarPlayWidthTest,
                         Values(std::tuple(390, 844, &W::_widthButtonPhone),
                                std::tuple(844, 390, &W::_widthButtonPhone),
                                std::tuple(820, 1180, &W::_widthButtonTabletPortrait),
                                std::tuple(1180, 820, &W::_widthButtonTabletLandscape)));

TEST_F(CalendarTest, APageLaysOutItsGridAndDrawsItsDays) {
    // Set for the third of February, a past day left unfinished, to get a ring that is almost
    // closed.
    Data().UpdateProgressForDay(Day(2026, 2, 3), 0.99f);
    DailyChallengeCalendarWindow& window = OpenCalendar();
    window.MoveToCurrentSlide(0);
    RunFor(0.3);
    DailyChallengeCalendarMonthBehaviour& page = Page(window);
    // February 2026 starts on a Sunday, the first day of an English week, and has four full rows.
    ASSERT_EQ(page.Data()->FirstDayOfWeek, 0);
    const Rect first = test::FrameOf(Cell(window, 1).Rect());
    const Rect second = test::FrameOf(Cell(window, 2).Rect());
    const Rect eighth = test::FrameOf(Cell(window, 8).Rect());
    // Days 1 and 2 share a row, and days 1 and 8 share a column, a week apart. Together they fix
    // the direction of the rows and the number of columns.
    EXPECT_LT(first.x, second.x);
    EXPECT_FLOAT_EQ(first.y, second.y);
    EXPECT_FLOAT_EQ(first.x, eighth.x);
    EXPECT_GT(eighth.y, first.y);
    // The page keeps cells for longer months and switches off those beyond the 28th, so it can
    // serve another month without new cells.
    EXPECT_FALSE(Cell(window, 29).Rect()->IsActiveSelf());
    EXPECT_TRUE(Cell(window, 28).Rect()->IsActiveSelf());

    const auto& digits = DailyChallengeNumberSprites::Default();
    auto* seven = static_cast<DailyChallengeCalendarDayAbstractBehaviour*>(&Cell(window, 7));
    auto* ten = static_cast<DailyChallengeCalendarDayAbstractBehaviour*>(&Cell(window, 10));
    // A single digit sits in the middle and its second image is missing or inactive. For day 10
    // the first image takes the sprite for 1 and the second the sprite for 0.
    EXPECT_EQ(seven->Num1()->GetNode()->Pivot(), Vec2(0.5f, 0.5f));
    EXPECT_TRUE(!seven->Num2() || !seven->Num2()->GetNode()->IsActiveSelf());
    EXPECT_EQ(ten->Num1()->GetSprite(), digits.NumbersBoldSprites[1]);
    EXPECT_EQ(ten->Num2()->GetSprite(), digits.NumbersBoldSprites[0]);
    EXPECT_TRUE(ten->Num2()->GetNode()->IsActiveSelf());

    auto* played = static_cast<DailyChallengeCalendarDayAbstractBehaviour*>(&Cell(window, 3));
    ASSERT_TRUE(played->ProgressBar());
    // The ring is held back from closing on an unfinished day: 0.99 is drawn as 0.975. The marker
    // turns by the same share, -360 * 0.975 = -351 degrees, so it stays at the end of the arc.
    EXPECT_FLOAT_EQ(played->ProgressBar()->ImageProgressBar->FillAmount(), 0.975f);
    EXPECT_FLOAT_EQ(played->ProgressBar()->ImageProgressCircle->LocalRotation(), -351);
    // Day 4 was not played, and on a new page such a cell has no ring object at all.
    EXPECT_FALSE(static_cast<DailyChallengeCalendarDayAbstractBehaviour*>(&Cell(window, 4))->ProgressBar());
}

TEST_F(CalendarTest, TheCupGlowKeepsItsShapeThroughEveryLayout) {
    DailyChallengeCalendarWindow& window = OpenCalendar();
    const Node* glow = window.Flares().front()->GetNode()->Parent();
    const Vec2 wide = glow->Size();
    // The glow has to be wider than tall for the test to mean anything: if a layout pass exchanged
    // width and height, a square would hide it.
    ASSERT_GT(wide.x, wide.y);
    // Its colours come from the daily theme's keys.
    const auto* circle = glow->Find("CupGlow")->GetComponent<DailyChallengeCircleMeshEffect>();
    EXPECT_EQ(circle->TopColor, themes::ColorOf(DailyThemeColorKey::calendar_cup_back_sprite1));
    EXPECT_EQ(circle->BottomColor, themes::ColorOf(DailyThemeColorKey::calendar_cup_back_sprite4));
    // A landing star lays the page out once more, an odd number of reports in all.
    for (int report = 0; report < 3; ++report) {
        Page(window).UpdateDayStateAfterStarAnimation(Day(2026, 5, 10));
        RunFrames(1);
        // The size is compared after each of the three passes, because an exchange that happens
        // twice would restore the shape and pass a single check at the end.
        EXPECT_NEAR(glow->Size().x, wide.x, 0.01f);
        EXPECT_NEAR(glow->Size().y, wide.y, 0.01f);
    }
}

TEST_F(CalendarTest, ASmallPhoneKeepsTheCardAtItsLeastHeightAndDropsTheWeekdays) {
    const struct {
        int width, height;
        bool weekdays;
    } screens[] = {{390, 844, true}, {320, 568, false}};
    for (const auto& screen : screens) {
        SCOPED_TRACE(screen.height);
        // The size is changed first and the window opened afterwards, so this covers a device that
        // was small from the start and not a resize under an open calendar.
        SetScreen(screen.width, screen.height);
        Windows().CloseTopmost();
        RunFrames(2);
        DailyChallengeCalendarWindow& window = OpenCalendar();
        DailyChallengeMonthContentLayoutController& layout = Page(window).LayoutController();
        // The card keeps its least height on both screens. On the shorter one the room comes from
        // the weekday names, which are made transparent.
        EXPECT_GE(layout._rectCalendar->Height(), 382);
        EXPECT_EQ(layout._monthsShortCanvasGroup->Alpha(), screen.weekdays ? 1 : 0);
        // The play button sits below the last row and above the tab bar.
        const Rect play = test::FrameOf(window.PlayButton()->GetNode());
        const Rect lastRow = test::FrameOf(Cell(window, 31).Rect());
        EXPECT_GT(play.y, lastRow.y + lastRow.height);
        EXPECT_LT(play.y + play.height, screen.height - 50);
    }
}

TEST_F(CalendarTest, TheBannersButtonRefitsWhenTheBannerChangesWidth) {
    DailyChallengeBannerLogic logic;
    DailyChallengeBannerLook look;
    // A resized window lays the carousel out again: the banner can be drawn while it is still narrow.
    Node* banner = ShowBanner(logic, look, 60);
    // At 60 wide the banner is narrower than its button's least width of 72. The update has to get
    // through this without leaving a wrong size behind.
    look.Update(logic);
    RunFrames(1);
    const Node* button = banner->Find("Content/ButtonArea/Button");
    const auto* text = banner->Find("Content/ButtonArea/Button/ButtonText")->GetComponent<Label>();
    for (const float width : {170.0f, 130.0f, 224.0f}) {
        SCOPED_TRACE(width);
        // Nothing but the width is changed here, and `Update` is not called again: the button has
        // to refit on its own within two frames.
        banner->SetWidth(width);
        RunFrames(2);
        // The button is its text plus 20, but at least 72. A text of 40 would give 72 and a text
        // of 80 would give 100.
        EXPECT_NEAR(button->Width(), std::max(72.0f, text->PreferredWidth() + 20), 0.5f);
        EXPECT_NEAR(text->GetNode()->Width(), text->PreferredWidth(), 0.5f);
    }
}

class CalendarShapesTest : public CalendarTest {
protected:
    /// Every weekday name stands over the middle of its column, a wide window keeps the page's margins and the Play
    /// pill keeps the card's.
    static void ExpectWeekdaysOverTheirColumns(DailyChallengeCalendarWindow& window);
    /// The title sits inside the card with room, and the rows stand apart above the Play pill.
    void ExpectInsideTheCard(DailyChallengeCalendarWindow& window, std::initializer_list<std::pair<int, int>> shapes);
};

void CalendarShapesTest::ExpectWeekdaysOverTheirColumns(DailyChallengeCalendarWindow& window) {
    DailyChallengeCalendarMonthBehaviour& page = Page(window);
    const DailyChallengeMonthContentLayoutController& layout = page.LayoutController();
    const Rect card = test::FrameOf(layout._rectCalendar.Get());
    // The one shape where the names give way: a card held at its least height.
    const bool roomy = card.height > layout._minRectHeight + layout._monthsShortRect->Height();
    EXPECT_EQ(layout._monthsShortCanvasGroup->Alpha(), roomy ? 1 : 0) << "card " << card.height;
    // The margin of 20 is asked for just when the window is wider than tall.
    if (Screen::Width() > Screen::Height()) {
        EXPECT_GE(card.x, 20);
        EXPECT_LE(card.x + card.width, Screen::Width() - 20);
    }
    const Rect play = test::FrameOf(window.PlayButton()->GetNode());
    // The pill keeps 20 units from both edges of the card, while the cells below are allowed 16.
    EXPECT_GE(play.x, card.x + 20);
    EXPECT_LE(play.x + play.width, card.x + card.width - 20);
    ASSERT_THAT(page.DaysShort(), SizeIs(7));
    const int first = page.Data()->FirstDayOfWeek;
    for (int day = 1; day <= 7; ++day) {
        const Rect cell = test::FrameOf(Cell(window, day).Rect());
        // Labels run from the first day of the week, days from the first of the month, so the
        // offset wraps around. With a first place of 5, day 1 is under label 5, day 2 under label
        // 6 and day 3 under label (5 + 3 - 1) % 7 = 0.
        const Rect label = test::FrameOf(page.DaysShort()[(first + day - 1) % 7]->Rect());
        EXPECT_NEAR(label.x + label.width / 2, cell.x + cell.width / 2, 1) << "day " << day;
        EXPECT_GE(cell.x, card.x + 16) << "day " << day;
        EXPECT_LE(cell.x + cell.width, card.x + card.width - 16) << "day " << day;
    }
}

TEST_F(CalendarShapesTest, TheWeekdaysStandOverTheirColumnsOnEveryShapeOfAPhonesWindow) {
    DailyChallengeCalendarWindow& window = OpenCalendar();
    // One window goes through both languages and all shapes, so left-over values from an earlier
    // layout would show. The list ends with the shape it began with to check the way back.
    for (const std::string language : {"en", "ar"}) {
        Strings().SetLanguage(language);
        for (const auto [width, height] : {std::pair{390, 844}, std::pair{1000, 700}, std::pair{1100, 700},
                                           std::pair{600, 1000}, std::pair{390, 844}}) {
            SCOPED_TRACE(testing::Message() << language << " " << width << "x" << height);
            SetScreen(width, height);
            RunFrames(4);
            ExpectWeekdaysOverTheirColumns(window);
        }
    }
}

TEST_F(CalendarShapesTest, TheWeekdaysStandOverTheirColumnsOnEveryShapeOfATabletsWindow) {
    // The device's class has to be chosen before the window is opened, as it is not worked out
    // again for an open calendar.
    UseTablet();
    DailyChallengeCalendarWindow& window = OpenCalendar();
    for (const auto [width, height] : {std::pair{820, 1180}, std::pair{600, 1000}, std::pair{1180, 820},
                                       std::pair{1000, 700}, std::pair{820, 1180}}) {
        SCOPED_TRACE(testing::Message() << width << "x" << height);
        SetScreen(width, height);
        RunFrames(4);
        ExpectWeekdaysOverTheirColumns(window);
    }
}

// A short card once gave the rows a negative gap: the title rose over the card's top edge and the grid ran into the
// Play pill.
void CalendarShapesTest::ExpectInsideTheCard(DailyChallengeCalendarWindow& window,
                                             std::initializer_list<std::pair<int, int>> shapes) {
    for (const auto [width, height] : shapes) {
        SCOPED_TRACE(testing::Message() << width << "x" << height);
        // The window stays open while its size changes, and four frames let the layout settle
        // before anything is measured.
        SetScreen(width, height);
        RunFrames(4);
        const DailyChallengeMonthContentLayoutController& layout = Page(window).LayoutController();
        const Rect card = test::FrameOf(layout._rectCalendar.Get());
        const Rect title = test::FrameOf(layout._monthInfoRect.Get());
        const Rect grid = test::FrameOf(layout._monthContent.Get());
        const Rect play = test::FrameOf(window.PlayButton()->GetNode());
        const Rect first = test::FrameOf(Cell(window, 1).Rect());
        const Rect below = test::FrameOf(Cell(window, 8).Rect());
        EXPECT_GE(card.y, 0);
        // The title's least padding is 8; the hundredth below it allows for float rounding.
        EXPECT_GE(title.y, card.y + 7.99f);
        EXPECT_GE(grid.y, title.y + title.height);
        // Day 8 is a week after day 1 and so directly below it. A gap of at least 2 rejects rows
        // that touch or overlap, which a check of the grid's outer frame would not notice.
        EXPECT_GE(below.y, first.y + first.height + 2) << "rows apart";
        EXPECT_LE(grid.y + grid.height, play.y - 4) << "the grid ends above the Play pill";
        // The screen's height is in pixels and the frames are in scaled units, so it is divided by
        // the scale: 1180 pixels at a scale of 2 would be 590 units.
        EXPECT_LE(play.y + play.height, Screen::Height() / Screen::Scale() - 50) << "Play clears the tab bar";
    }
}

TEST_F(CalendarShapesTest, TheTitleAndTheRowsStayInsideTheCardOnEveryShapeOfAPhonesWindow) {
    ExpectInsideTheCard(
        OpenCalendar(),
        {{390, 844}, {320, 568}, {1000, 700}, {1100, 700}, {600, 1000}, {800, 900}, {1000, 480}, {390, 844}});
}

TEST_F(CalendarShapesTest, TheTitleAndTheRowsStayInsideTheCardOnEveryShapeOfATabletsWindow) {
    UseTablet();
    ExpectInsideTheCard(OpenCalendar(), {{820, 1180}, {1180, 820}, {1000, 700}, {600, 1000}, {1180, 820}});
}

TEST_F(CalendarTest, TheFirstOpeningShowsTheTutorialOnce) {
    int tutorials = 0;
    std::string pages;
    DailyChallengeCalendarScreens screens{.OpenTutorial = [&](ui::IWindowsManager&, const std::string& name) {
        ++tutorials;
        pages = name;
    }};
    // The calendar finds the tutorial through this registry, so a recording function takes its
    // place. It points to a local object and is unbound at the end of the test.
    DailyChallengeContext::Bind<DailyChallengeCalendarScreens>(&screens);
    // `Module()` marks the tutorial as seen when it builds the module, so the flag has to be
    // cleared after that and before the first opening.
    Module().Data().IsTutorialShown = false;
    OpenCalendar();
    Windows().CloseTopmost();
    RunFrames(2);
    OpenCalendar();

    // Two openings, one tutorial: the first sets the flag, which the second respects. The event
    // for the info screen follows the same rule.
    EXPECT_EQ(tutorials, 1);
    EXPECT_EQ(pages, "DailyChallengeTutorialPages");
    EXPECT_TRUE(Module().Data().IsTutorialShown);
    EXPECT_THAT(Events("dc_calendar_info_show"), SizeIs(1));
    DailyChallengeContext::Unbind<DailyChallengeCalendarScreens>();
}

TEST_F(CalendarTest, ACompletedMonthGrantsItsCupThroughTheCupWindow) {
    // Kept from the screen's callback so that the test decides when the cup window closes; until
    // then the calendar believes that it is still up.
    Action close;
    DateTime cupMonth;
    DailyChallengeCalendarScreens screens{
        .OpenCupWindow = [&](ui::IWindowsManager&, DateTime month, std::array<Vec2, 2>, Action onHide, Action onClose) {
            cupMonth = month;
            onHide();
            close = onClose;
        }};
    DailyChallengeContext::Bind<DailyChallengeCalendarScreens>(&screens);
    for (int day = 1; day <= 30; ++day) Data().UpdateProgressForDay(Day(2026, 4, day), 1);
    Module();
    DailyChallengeCalendarWindow& window =
        *Windows().Open<DailyChallengeCalendarWindow>(DailyChallengeCalendarWindowSettings{});
    // Long enough for the window to open and for the sequence to reach the cup.
    RunFor(1.5);

    EXPECT_EQ(cupMonth, Day(2026, 4, 1, 0));
    // The award is stored and reported while the cup window is still up. Losing the application at
    // that moment would therefore not grant the cup twice.
    EXPECT_TRUE(Data().GetProgressForMonth(Day(2026, 4, 1)).IsAwardReceived);
    EXPECT_THAT(Events("dc_calendar_cupGot"), SizeIs(1));
    EXPECT_EQ(window.OpeningMonthIndex(), 2);
    // Input stays off behind the cup, and back is swallowed too: it neither closes the calendar
    // nor reaches the game.
    EXPECT_FALSE(window.IsSubscribed());
    PressBack();
    EXPECT_EQ(_game.backs, 0);

    // Closing ends the cup's part and subscribing lets the calendar take input again; then the
    // page shows its own cup image and is no longer in the cup animation.
    close();
    window.Subscribe();
    RunFrames(3);
    EXPECT_TRUE(Page(window).CupImage()->GetNode()->IsActiveSelf());
    EXPECT_FALSE(Page(window).IsCupAnimation());
    // The collected month lights the background fully; a page move dims it to half again.
    RunFor(0.3);
    for (const Ref<CanvasGroup>& flare : window.Flares()) EXPECT_FLOAT_EQ(flare->Alpha(), 1);
    window.MoveToNextSlide(CalendarMoving::arrow_tap);
    RunFor(0.3);
    for (const Ref<CanvasGroup>& flare : window.Flares()) EXPECT_FLOAT_EQ(flare->Alpha(), 0.5f);
    // A second showing plays nothing: the cup is collected.
    Windows().CloseTopmost();
    RunFrames(2);
    OpenCalendar();
    // Still one event: the stored award keeps a second opening from granting the cup again.
    EXPECT_THAT(Events("dc_calendar_cupGot"), SizeIs(1));
    DailyChallengeContext::Unbind<DailyChallengeCalendarScreens>();
}

TEST_F(CalendarTest, EachToastShowsOncePerShowingAndWaitsForInput) {
    DailyChallengeCalendarWindow& window = OpenCalendar();
    // The cup, whose picture cannot come here, would ask for its own error toast once its loader gives up.
    Page(window).DisableCupForCupAnimation();
    const DateTime may = Day(2026, 5, 1, 0);
    // April is not the month in view, so its request is dropped and no toast is built.
    window.OnToastRequest(Day(2026, 4, 1, 0), DailyChallengeToastType::offline);
    EXPECT_FALSE(window.Toast());
    // The same request twice gives one toast and one event. After 5.5 s the toast has closed by
    // itself, and the dropped repeat does not bring it back.
    window.OnToastRequest(may, DailyChallengeToastType::offline);
    window.OnToastRequest(may, DailyChallengeToastType::offline);
    ASSERT_TRUE(window.Toast());
    EXPECT_THAT(Events("dc_toast_show"), SizeIs(1));
    RunFor(5.5);
    EXPECT_THAT(Events("dc_toast_show"), SizeIs(1));

    // Asked for while the calendar takes no input, it comes two frames after the calendar takes it again.
    window.Unsubscribe();
    window.OnToastRequest(may, DailyChallengeToastType::error);
    RunFrames(3);
    EXPECT_THAT(Events("dc_toast_show"), SizeIs(1));
    window.Subscribe();
    RunFrames(3);
    EXPECT_THAT(Events("dc_toast_show"), SizeIs(2));
}

TEST_F(CalendarTest, ThePagesCupShowsTheOfflineLookAndAsksTheCalendarForItsToast) {
    DailyChallengeCalendarWindow& window = OpenCalendar();
    DailyChallengeCupImage& cup = *Page(window).CupImage();
    ASSERT_TRUE(cup.IsPlaceholderShown()) << "no picture can come without the awards server";
    // Opening may already have led to toasts, so the check further down looks for exactly one
    // more.
    const size_t before = Events("dc_toast_show").size();
    Application::SetOnline(false);
    RunFor(1);
    EXPECT_TRUE(cup.IsOfflineLookShown());
    EXPECT_TRUE(window.Toast());
    EXPECT_THAT(Events("dc_toast_show"), SizeIs(before + 1));
    // Puts the connection back, since the state belongs to the application and not to the window.
    Application::SetOnline(true);
}

TEST_F(CalendarTest, TheBannersButtonFollowsTodaysProgress) {
    DailyChallengeBannerLogic logic;
    DailyChallengeBannerLook look;
    Node* banner = ShowBanner(logic, look, 170);
    const auto find = [banner](std::string_view path) { return banner->Find(std::string(path)); };
    // Untouched, half played and finished: the ring's group is hidden just for a finished day,
    // while its fill is drawn just when there is progress, so the two columns differ on purpose.
    const struct {
        float progress;
        const char* key;
        bool ring, graphics;
        DailyThemeColorKey text;
    } cases[] = {{0, "dc_banner_play", true, false, DailyThemeColorKey::text_banner_default},
                 {0.5f, "dc_banner_continue", true, true, DailyThemeColorKey::text_banner_default},
                 {1, "dc_banner_completed", false, true, DailyThemeColorKey::dc_banner_button_text_completed}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.progress);
        // The banner reads its own day, today, and not the day selected in a calendar.
        Data().UpdateProgressForDay(DailyChallengeTimeManager::Today(), c.progress);
        look.Update(logic);
        RunFrames(1);
        EXPECT_EQ(find("Content/Badge/Progress")->IsActiveSelf(), c.ring);
        // The faint ring stays; the fill and its marker wait for the level to be under way.
        EXPECT_EQ(find("Content/Badge/Progress/Fill")->GetComponent<Image>()->IsEnabled(), c.graphics);
        const auto* text = find("Content/ButtonArea/Button/ButtonText")->GetComponent<Label>();
        EXPECT_EQ(text->Text(), LocalizedText(c.key));
        EXPECT_EQ(text->GetColor(), themes::ColorOf(c.text));
        // The button hugs its text, never narrower than 72.
        const float width = find("Content/ButtonArea/Button")->Width();
        EXPECT_GE(width, 72);
        // Another way to say that the text with its padding of 20 fits into the button, with half
        // a unit of slack.
        EXPECT_NEAR(std::max(width, text->PreferredWidth() + 20), width, 0.5f);
    }
}

// The ring fills to today's progress, never quite closing, and turns its marker with it; a day done leads to the
// calendar without playing. The carousel's one banner never makes an entrance.
TEST_F(CalendarTest, TheBannersRingTurnsWithTheProgressAndADoneDayLeadsToTheCalendar) {
    DailyChallengeBannerLogic logic;
    DailyChallengeBannerLook look;
    Node* banner = ShowBanner(logic, look, 170);
    // The fill is capped at 0.95, so 0.97 still leaves a visible opening. The marker follows the
    // capped value: -360 * 0.95 = -342. The last row goes back to 0 to prove that the ring also
    // empties.
    const struct {
        float progress, fill, turn;
    } rings[] = {{0.5f, 0.5f, -180}, {0.97f, 0.95f, -342}, {0, 0, 0}};
    for (const auto& c : rings) {
        SCOPED_TRACE(c.progress);
        Data().UpdateProgressForDay(DailyChallengeTimeManager::Today(), c.progress);
        look.Update(logic);
        EXPECT_FLOAT_EQ(banner->Find("Content/Badge/Progress/Fill")->GetComponent<Image>()->FillAmount(), c.fill);
        EXPECT_NEAR(banner->Find("Content/Badge/Progress/Marker")->LocalRotation(), c.turn, 0.01f);
    }

    Data().UpdateProgressForDay(DailyChallengeTimeManager::Today(), 1);
    look.Update(logic);
    EXPECT_TRUE(banner->Find("Content/ButtonArea/Completed")->IsActiveSelf());
    EXPECT_FALSE(banner->Find("Content/ButtonArea/Button")->GetComponent<Image>()->IsEnabled());
    std::vector<bool> clicks;
    const Object owner;
    // The argument tells the listener whether to open the calendar; it matches what `Click`
    // returns.
    logic.OnBannerClick.Subscribe(&owner, [&clicks](bool calendar) { clicks.push_back(calendar); });
    EXPECT_TRUE(logic.Click());
    RunFor(1);
    EXPECT_TRUE(_game.starts.empty()) << "a done day opens the calendar without playing";
    EXPECT_THAT(clicks, ElementsAre(true));

    DailyChallengeBannersProvider provider(*_settings);
    // The provider hands out its single banner as already seen, which keeps the carousel from
    // animating its arrival.
    const auto banners = provider.GetVisibleBanners();
    ASSERT_EQ(banners.size(), 1u);
    ASSERT_TRUE(banners[0].IsValid());
    EXPECT_TRUE(banners[0].bannerData->wasShownBefore);
    EXPECT_EQ(banners[0].bannerData->quilId, _settings->BannerId());

    // A phone shows its banner by the phone's template name alone.
    _settings->DcBannerTemplateTablet.clear();
    EXPECT_EQ(provider.GetVisibleBanners().size(), 1u);
    _settings->DcBannerTemplatePhone.clear();
    EXPECT_TRUE(provider.GetVisibleBanners().empty());
}

TEST_F(CalendarTest, ATabletShowsTheBannerByTheTabletsTemplateNameAlone) {
    // The mirror image of the phone's case: here the phone's name is the one that must not matter.
    UseTablet();
    DailyChallengeBannersProvider provider(*_settings);
    _settings->DcBannerTemplatePhone.clear();
    EXPECT_EQ(provider.GetVisibleBanners().size(), 1u);
    _settings->DcBannerTemplateTablet.clear();
    EXPECT_TRUE(provider.GetVisibleBanners().empty());
}

// The banners together report their state once for a session and a pack presence; the tap plays while the pack is
// there and otherwise leads to the calendar, saying when the device is offline.
TEST_F(CalendarTest, TheBannersReportTheirStateOnceASessionAndTheTapFollowsThePack) {
    DailyChallengeBannerLogic first;
    DailyChallengeBannerLogic second;
    DailyChallengeBannerLook look;
    // The calendar fetches the month's pack.
    OpenCalendar();
    ShowBanner(first, look, 170);
    // A second logic on the same module stands for another copy of the banner; what has been
    // reported has to be shared between them, not kept in each.
    ASSERT_TRUE(second.Bind());
    second.ResetMonthDate();
    const auto states = [this] {
        std::vector<std::string> found;
        for (const auto& event : Events("dc_banner")) found.push_back(event.Param("state"));
        return found;
    };
    first.CheckBannerState();
    second.CheckBannerState();
    // Both logics check, one event is sent. A new session number allows one more, and so does
    // forgetting the reported session.
    EXPECT_THAT(states(), ElementsAre("ready"));
    _game.session = 2;
    second.CheckBannerState();
    EXPECT_THAT(states(), ElementsAre("ready", "ready"));
    DailyChallengeBannerLogic::ForgetReportedSession();
    first.CheckBannerState();
    EXPECT_THAT(states(), ElementsAre("ready", "ready", "ready"));

    std::vector<bool> clicks;
    const Object owner;
    first.OnBannerClick.Subscribe(&owner, [&clicks](bool calendar) { clicks.push_back(calendar); });
    // False means that the level was started and the calendar is not needed; the listener gets the
    // same value.
    EXPECT_FALSE(first.Click());
    ASSERT_EQ(_game.starts.size(), 1u);
    EXPECT_EQ(_game.starts[0].source, PlayClickSource::banner);
    EXPECT_EQ(_game.starts[0].date, DailyChallengeTimeManager::Today());

    ForgetPack(Day(2026, 5, 1));
    first.CheckBannerState();
    // The session has not changed, but the pack is gone, and that alone is worth a new report, now
    // as "loading".
    EXPECT_THAT(states(), ElementsAre("ready", "ready", "ready", "loading"));
    Application::SetOnline(false);
    // Without a pack the tap leads to the calendar both offline and online. Just the offline one
    // adds the event with its reason, so the count stays at 1 after the second tap.
    EXPECT_TRUE(first.Click());
    EXPECT_THAT(Events("dc_no_content"), SizeIs(1));
    EXPECT_EQ(Events("dc_no_content")[0].Param("reason"), "no_internet");
    Application::SetOnline(true);
    EXPECT_TRUE(first.Click());
    EXPECT_THAT(Events("dc_no_content"), SizeIs(1)) << "online, only the calendar opens";
    EXPECT_EQ(_game.starts.size(), 1u);
    EXPECT_THAT(clicks, ElementsAre(false, true, true));
}

// The older banner is shown and hidden by its host; one shown before the module is up hides and tries again later.
TEST_F(CalendarTest, TheOlderBannerWaitsForTheModuleAndPlaysTodayOnItsButton) {
    Node* node = Show(*this, DailyChallengeBannerControllerLegacy::Template().Size(170, 220));
    auto* banner = node->GetComponent<DailyChallengeBannerControllerLegacy>();
    ASSERT_NE(banner, nullptr);
    // No module exists yet, as this fixture builds it on first use. `Show` has to give up quietly,
    // hiding its content and leaving itself uninitialised so that a later call can try again.
    banner->Show();
    EXPECT_FALSE(banner->IsInitialized());
    EXPECT_FALSE(banner->IsShown());
    EXPECT_FALSE(node->Find("Content")->IsActiveSelf());

    // The calendar fetches the month's pack.
    OpenCalendar();
    banner->Show();
    EXPECT_TRUE(banner->IsInitialized());
    EXPECT_TRUE(banner->IsShown());
    EXPECT_TRUE(node->Find("Content")->IsActiveSelf());
    // Showing does not by itself connect the button in this test; the host subscribes the banner
    // as a separate step, and `Hide` ends that connection.
    banner->Subscribe();
    node->GetComponent<Button>()->Clicked.Raise();
    ASSERT_EQ(_game.starts.size(), 1u);
    EXPECT_EQ(_game.starts[0].source, PlayClickSource::banner);

    banner->Hide();
    EXPECT_FALSE(node->Find("Content")->IsActiveSelf());
    node->GetComponent<Button>()->Clicked.Raise();
    EXPECT_EQ(_game.starts.size(), 1u) << "hidden, it no longer listens to its button";
}

TEST(DailyChallengeCalendarDataTest, AMonthIsKeyedByItsFirstDayAndTellsOnlyNewCupRequests) {
    // 23:00 on the 15th goes in and midnight on the 1st is kept, so any date within a month leads
    // to the same key.
    DailyChallengeCalendarMonthData month(Day(2026, 5, 15, 23), {});
    EXPECT_EQ(month.MonthDate, Day(2026, 5, 1, 0));
    EXPECT_EQ(month.MonthDateUnix, DateTimeExtensions::ToUnixTimestamp(Day(2026, 5, 1, 0)));
    std::vector<bool> raised;
    const Object owner;
    month.OnCupImageRequiredChanged.Subscribe(&owner, [&raised](bool required) { raised.push_back(required); });
    // The flag starts as false, so the first call changes nothing and is silent. Of the four
    // calls, two are changes, and just those raise the event.
    month.SetCupImageRequired(false);
    month.SetCupImageRequired(true);
    month.SetCupImageRequired(true);
    month.SetCupImageRequired(false);
    EXPECT_THAT(raised, ElementsAre(true, false));
}

class CalendarComponentsTest : public test::WindowTest {};

// A phone keeps its value either way up (a tablet's turning is below, with the components that apply them).
TEST_F(CalendarComponentsTest, APhoneKeepsItsValueEitherWayUpAndEmptySettingsStateNothing) {
    // The three values are for a phone, an upright tablet and a turned tablet, in that order; both
    // shapes below have to take the first.
    const SerializedRectTransform rect({.sizeDelta = {1, 1}}, {.sizeDelta = {2, 2}}, {.sizeDelta = {3, 3}});
    Ref<Node> box;
    test::Show(*this, ui::Box().Into(box));
    const struct {
        int width;
        int height;
        Vec2 size;
    } cases[] = {{390, 844, {1, 1}}, {844, 390, {1, 1}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
        SetScreen(c.width, c.height);
        rect.Apply(*box);
        EXPECT_EQ(box->SizeDelta(), c.size);
    }
    // Settings that state nothing turn every size of the element off.
    auto* element = box->AddComponent<LayoutElement>();
    // The element is given real values first, so that the check sees them overwritten. -1 is how
    // an element says that it has no wish for a size.
    element->SetPreferredHeight(20);
    element->SetMinWidth(5);
    element->SetLayoutPriority(2);
    SerializedLayoutElementSettings().Apply(*element);
    EXPECT_EQ(element->MinWidth(), -1);
    EXPECT_EQ(element->PreferredHeight(), -1);
    EXPECT_EQ(element->LayoutPriority(), 0);
}

TEST_F(CalendarComponentsTest, TheCircleGradientDrawsHalfAsManyPairsAsPoints) {
    // The points pair up across the ellipse and each strip between neighbouring pairs is a quad.
    // 72 points make 36 pairs and 35 quads, so 35 * 4 = 140 vertices and 35 * 6 = 210 indices; 4
    // points make a single quad.
    const struct {
        int points;
        size_t vertices;
        size_t indices;
    } cases[] = {{4, 4, 6}, {72, 140, 210}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.points);
        Ref<DailyChallengeCircleMeshEffect> effect;
        test::Show(*this, ui::Fill(Color::White()).Size(100, 60).With<DailyChallengeCircleMeshEffect>().Into(effect));
        effect->PointsCount = c.points;
        effect->TopColor = Color(1, 0, 0, 1);
        effect->BottomColor = Color(0, 0, 1, 1);
        // Half the height is the most a vertex may reach here, so the upper part of the ellipse is
        // pressed down onto that line.
        effect->VerticalMaximum = 0.5f;
        UiMesh mesh;
        effect->ModifyMesh(mesh);
        EXPECT_EQ(mesh.vertices.size(), c.vertices);
        EXPECT_EQ(mesh.indices.size(), c.indices);
        const Rect rect = effect->GetNode()->LocalRect();
        for (const Vertex& vertex : mesh.vertices) EXPECT_LE(vertex.position.y, rect.y + rect.height * 0.5f + 1e-4f);
        // The colours still run over the whole height: the top of the ellipse is red, though flattened.
        const auto reddest = std::ranges::max(mesh.vertices, {}, [](const Vertex& v) { return v.color.r; });
        EXPECT_EQ(reddest.color.r, 255);
    }
    Ref<DailyChallengeCircleMeshEffect> odd;
    test::Show(*this, ui::Fill(Color::White()).Size(100, 60).With<DailyChallengeCircleMeshEffect>().Into(odd));
    // 70 is not a multiple of four, so the effect leaves the mesh alone: the four vertices of the
    // rectangle added before are still there afterwards.
    odd->PointsCount = 70;
    UiMesh mesh;
    mesh.AddRect({0, 0, 1, 1}, Color32());
    odd->ModifyMesh(mesh);
    EXPECT_EQ(mesh.vertices.size(), 4u);
    // No points, a multiple of four all the same, draw no ellipse in place of the graphic's own mesh.
    odd->PointsCount = 0;
    odd->ModifyMesh(mesh);
    EXPECT_TRUE(mesh.vertices.empty());
}

// A page's cells serve one month after another, a day under way after one that is not.
TEST_F(CalendarComponentsTest, AReusedCellFillsItsRingForEachNewDay) {
    const auto colors = std::make_shared<DailyChallengeCalendarDayColorConfig>();
    const DateTime today = DateTime::From(2026, 5, 10);
    const auto day = [&](int number, float progress) {
        return DailyChallengeCalendarDayData(DateTime::From(2026, 5, number), DateTime::From(2026, 5, 1), progress,
                                             colors);
    };
    // The generic lambda gets the cell's type through an empty tag object, so one body serves both
    // kinds of cell.
    const auto check = [&](auto kind) {
        using Cell = typename decltype(kind)::type;
        SCOPED_TRACE(TypeKey::Of<Cell>().Name());
        auto* cell = test::Show(*this, Cell::Template())->template GetComponentInChildren<Cell>();
        ASSERT_TRUE(cell);
        const struct {
            int day;
            float progress;
            // Days under way alternate with an untouched and a finished one, so a single cell has
            // to switch its ring off and on again and refill it with the new share, not the one
            // left from before.
            bool ring;
        } steps[] = {{3, 0.4f, true}, {4, 0, false}, {5, 0.7f, true}, {6, 1, false}, {7, 0.25f, true}};
        for (const auto& step : steps) {
            cell->SetData(day(step.day, step.progress), today, false);
            const DailyChallengeCalendarDayProgressBar* bar = cell->ProgressBar();
            ASSERT_TRUE(bar);
            EXPECT_EQ(bar->ContentProgressBar->IsActiveSelf(), step.ring) << step.day;
            if (step.ring) EXPECT_FLOAT_EQ(bar->ImageProgressBar->FillAmount(), step.progress) << step.day;
        }
    };
    check(std::type_identity<DailyChallengeCalendarDayStarBehaviour>());
    check(std::type_identity<DailyChallengeCalendarDayImageBehaviour>());
}

// A progress within the completion tolerance of 1 is a won day, not one under way.
TEST_F(CalendarComponentsTest, ADayWithinTheToleranceOfDoneLooksWon) {
    const auto colors = std::make_shared<DailyChallengeCalendarDayColorConfig>();
    // In float, 1 - 1e-7 is about 0.9999999, close to 1 but not equal, so a plain comparison with
    // 1 would call it unfinished. 0.999 is outside the tolerance and keeps its ring.
    const struct {
        float progress;
        bool won, ring;
    } cases[] = {{1 - 1e-7f, true, false}, {0.999f, false, true}, {1, true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.progress);
        auto* cell = test::Show(*this, DailyChallengeCalendarDayStarBehaviour::Template())
                         ->GetComponentInChildren<DailyChallengeCalendarDayStarBehaviour>();
        ASSERT_TRUE(cell);
        cell->SetData({DateTime::From(2026, 5, 3), DateTime::From(2026, 5, 1), c.progress, colors},
                      DateTime::From(2026, 5, 10), false);
        EXPECT_EQ(cell->CompletedDay() && cell->CompletedDay()->GetNode()->IsActiveSelf(), c.won);
        EXPECT_EQ(cell->ProgressBar() && cell->ProgressBar()->ContentProgressBar->IsActiveSelf(), c.ring);
        // A won day shows its mark in place of the number, so the node that holds the digits has
        // to be hidden.
        EXPECT_EQ(cell->Num1()->GetNode()->Parent()->IsActiveSelf(), !c.won);
    }
}

TEST_F(CalendarComponentsTest, AHeightCorrectorUndoesACanvasMadeForPhones) {
    UseTablet();
    Ref<Node> bar;
    test::Show(*this,
               ui::Layer(1, ui::Element("Bar").Size(100, 100).With<DailyChallengeResolutionDependedObject>().Into(bar))
                   .Set<CanvasScaler>([](CanvasScaler& scaler) { scaler.SetReferenceResolution({375, 667}); }));
    RunFrames(2);
    // The canvas enlarges everything on it by this factor, and the corrector divides the height by
    // it: at a scale of 1.25 a bar of 100 would become 80 high and be drawn as 100 again. The
    // width is left as it is.
    const float scale = core::ScreenUtils::GetScaleForExpandMode({375, 667});
    ASSERT_GT(scale, 1.2f);
    EXPECT_NEAR(bar->Height() * scale, 100, 0.01f);
    EXPECT_EQ(bar->Width(), 100);
}

TEST_F(CalendarComponentsTest, ThePopoverGrowsWithItsText) {
    Ref<Label> text;
    Ref<DailyChallengePopoverLayoutController> popover;
    Node* node = test::Show(
        *this,
        ui::Box(ui::Text("One line\nand another\nand a third", {.size = 14}).Top(8).Width(200).Height(20).Into(text))
            .With<DailyChallengePopoverLayoutController>()
            .Into(popover)
            .Size(232, 36));
    // The component is given its two nodes by hand and told to lay out, as no template connects
    // them here.
    popover->Content = node;
    popover->Text = text;
    popover->UpdateLayout();
    // The padding is 8 above the text and 8 below, the same 16 that separates the starting heights
    // of 20 and 36. Three lines at size 14 need more than 40, so the text must have grown.
    EXPECT_FLOAT_EQ(node->Height(), text->GetNode()->Height() + 16);
    EXPECT_GT(text->GetNode()->Height(), 40);
}

TEST_F(CalendarComponentsTest, TheAnimatedButtonsLabelIsAsWideAsItsText) {
    Ref<DailyChallengeAnimatedButton> button;
    test::Show(*this,
               kit::As<DailyChallengeAnimatedButton>(kit::Button("dc_calendar_play")).Into(button).Size(295, 56));
    Label& label = *button->Text();
    // A width of 1 is plainly wrong, so the match below can come just from `UpdateLayout` and not
    // from the size that the template gave.
    label.GetNode()->SetWidth(1);
    button->UpdateLayout();
    EXPECT_GT(label.PreferredWidth(), 1);
    EXPECT_FLOAT_EQ(label.GetNode()->Width(), label.PreferredWidth());
}

// Nothing in the module writes debug text; the tags are there for whoever needs one.
TEST(DebugStringExtensionTest, EachTagWrapsTheTextWhole) {
    using D = DebugStringExtension;
    // An empty text still gets its pair of tags, and `Pink` writes the colour name magenta. The
    // last row nests two calls: the inner tag stays whole inside the outer one.
    const struct {
        std::string got, want;
    } cases[] = {{D::Red("a b"), "<color=red>a b</color>"},
                 {D::Green(""), "<color=green></color>"},
                 {D::Yellow("x"), "<color=yellow>x</color>"},
                 {D::Blue("x"), "<color=blue>x</color>"},
                 {D::Pink("x"), "<color=magenta>x</color>"},
                 {D::Orange("x"), "<color=orange>x</color>"},
                 {D::Bold(D::Red("x")), "<b><color=red>x</color></b>"}};
    for (const auto& c : cases) EXPECT_EQ(c.got, c.want);
}

TEST_F(CalendarComponentsTest, ARectDuplicateFollowsItsSource) {
    Ref<DailyChallengeRectDuplication> duplication;
    Node* root =
        Show(*this, ui::Box(ui::Element("Source").Size(120, 40).At(Align::TopLeft, {10, -6}), ui::Element("Target"))
                        .Size(300, 200)
                        .With<DailyChallengeRectDuplication>()
                        .Into(duplication));
    Node* source = root->Child(0);
    Node* target = root->Child(1);
    duplication->_currentRect = source;
    duplication->_targetRect = target;
    // Pivot and size are moved away from the composed values, so the target can't match by having
    // been built alike.
    source->SetPivot({0, 1});
    source->SetSizeDelta({150, 44});
    root->SetSizeDelta({320, 200});
    RunFrames(1);
    EXPECT_EQ(target->Pivot(), source->Pivot());
    EXPECT_EQ(target->AnchorMin(), source->AnchorMin());
    EXPECT_EQ(target->AnchorMax(), source->AnchorMax());
    EXPECT_EQ(target->AnchoredPosition(), source->AnchoredPosition());
    EXPECT_EQ(target->SizeDelta(), Vec2(150, 44));
}

TEST_F(CalendarTest, LayoutComponentsTakeTheTurnedTabletsValuesFromTheGamesWindowsManager) {
    UseTablet();
    // Set before the module is built, because the components learn about a turned window through
    // the manager that the game provides.
    _game.windows = &Windows();
    Module();
    const SerializedLayoutElementSettings element({.preferredHeight = 10}, {.preferredHeight = 20},
                                                  {.preferredHeight = 30});
    const SerializedLayoutGroupSettings group({.spacing = 1}, {.spacing = 2}, {.spacing = 3});
    const SerializedRectTransform rect({.sizeDelta = {1, 1}}, {.sizeDelta = {2, 2}}, {.sizeDelta = {3, 3}});
    struct Built {
        Ref<SerializedLayoutElementComponent> element;
        Ref<SerializedLayoutGroupComponent> group;
        Ref<SerializedRectTransformComponent> rect;
    };
    // Builds one of each component. The flag reaches the element and the rectangle; the group has
    // no such choice and applies its values on waking in both builds.
    const auto build = [&](bool manualApply) {
        Built built;
        // The rectangle is no layout's child, which would size it.
        test::Show(
            *this,
            ui::Element("Root").Add(std::vector<ui::Element>{
                ui::Column(ui::Box()
                               .Height(5)
                               .With<SerializedLayoutElementComponent>(element, manualApply)
                               .Into(built.element),
                           ui::Row().With<SerializedLayoutGroupComponent>(group).Into(built.group)),
                ui::Element("Rect").With<SerializedRectTransformComponent>(rect, manualApply).Into(built.rect)}));
        return built;
    };
    const auto heightOf = [](const Built& built) {
        return built.element->GetNode()->GetComponent<LayoutElement>()->PreferredHeight();
    };

    // The tablet stands upright at this point, so the second value of each setting is expected:
    // 20, 2 and {2, 2}.
    const Built woken = build(false);
    EXPECT_EQ(woken.element->LayoutElement(), woken.element->GetNode()->GetComponent<LayoutElement>());
    EXPECT_EQ(heightOf(woken), 20);
    EXPECT_EQ(woken.group->GetNode()->GetComponent<LinearLayoutGroup>()->Spacing(), 2);
    EXPECT_EQ(woken.rect->GetNode()->SizeDelta(), Vec2(2, 2));

    // By hand: nothing at wake-up, and the rectangle's `Apply` waits for `Initialize`.
    const Built manual = build(true);
    EXPECT_NE(heightOf(manual), 20);
    EXPECT_FALSE(manual.element->LayoutElement());
    manual.rect->Apply();
    EXPECT_EQ(manual.rect->GetNode()->SizeDelta(), Vec2(0, 0));
    // The element can be applied straight away, whereas the rectangle has to be initialised first:
    // its earlier `Apply` left the size at {0, 0}.
    manual.element->Apply();
    manual.rect->Initialize();
    manual.rect->Apply();
    EXPECT_EQ(heightOf(manual), 20);
    EXPECT_EQ(manual.rect->GetNode()->SizeDelta(), Vec2(2, 2));

    // Without the game's manager, the values are set once and kept.
    _game.windows = nullptr;
    // Built after the manager was taken away, so it applies the upright values once and has
    // nothing to tell it about a turn.
    const Built alone = build(false);

    // The two sets built while the manager was there follow to the third values, the one applied
    // by hand included. The last set keeps 20, 2 and {2, 2}, although the screen has turned for it
    // as well.
    Rotate();
    for (const Built* built : {&woken, &manual}) {
        EXPECT_EQ(heightOf(*built), 30);
        EXPECT_EQ(built->rect->GetNode()->SizeDelta(), Vec2(3, 3));
    }
    EXPECT_EQ(woken.group->GetNode()->GetComponent<LinearLayoutGroup>()->Spacing(), 3);
    EXPECT_EQ(heightOf(alone), 20);
    EXPECT_EQ(alone.group->GetNode()->GetComponent<LinearLayoutGroup>()->Spacing(), 2);
    EXPECT_EQ(alone.rect->GetNode()->SizeDelta(), Vec2(2, 2));
}

}  // namespace
}  // namespace veltrix::daily_challenge
