/*
 * Drives the awards page as a player would, on a real awards module with a test server, and checks
 * what its tabs list, how rows and cells are laid out, and which sounds, analytics events and
 * requests follow a tap. A test claims cups and trophies, loads the catalog and calls ShowPage;
 * the tab then turns the awards into a flat list of headers, spaces and rows, which Kinds renders
 * as text. A page is shown by OnInit, ShowLogic and OnSubscribe and hidden by OnUnsubscribe and
 * HideLogic, in that order. Restarting the manager on the same preferences and storage stands for
 * a restart of the game.
 */
#include <gmock/gmock.h>

#include "core/data/PreferencesDataProvider.h"
#include "core/json/JsonProvider.h"
#include "core/screen/DeviceType.h"
#include "core/screen/ScreenUtils.h"
#include "engine/scene/Application.h"
#include "engine/scene/Input.h"
#include "engine/scene/Screen.h"
#include "engine/ui/Ui.h"
#include "engine/ui/canvas/ScreenSpace.h"
#include "liveops/awards/AwardsConstants.h"
#include "liveops/awards/AwardsManager.h"
#include "liveops/awards/IAwardsAdapterChallenges.h"
#include "liveops/awards/backend/AwardsMetaManager.h"
#include "liveops/awards/data/AwardsDataManager.h"
#include "liveops/awards/screen/AwardsInfoRows.h"
#include "liveops/awards/screen/AwardsRows.h"
#include "liveops/awards/screen/AwardsScreenVc.h"
#include "liveops/awards/screen/AwardsTabsViewer.h"
#include "liveops/awards/screen/AwardsWindowContent.h"
#include "liveops/awards/ui/AwardIconLayouts.h"
#include "liveops/awards/ui/Palette.h"
#include "platform/ab/IQuilAbController.h"
#include "platform/app/IQuilAppController.h"
#include "support/engine/UiTest.h"
#include "support/localization/BuiltInStrings.h"
#include "support/net/BackendFixture.h"
#include "support/sound/BuiltInSounds.h"
#include "support/storage/StorageFixture.h"
#include "support/ui/UiKit.h"
#include "support/ui/WindowTest.h"
#include "ui/framework/windows/UiRoot.h"

namespace veltrix::awards {
namespace {

using namespace testing;

/// Notes the months it is asked to open; refusing, it answers as the daily challenge's twin does while it is off.
struct CalendarAdapter final : IAwardsAdapterChallenges {
    // The month is noted before the answer is given, so a refused opening counts in `opened` too.
    bool OpenCalendar(int year, int month) override {
        opened.emplace_back(year, month);
        return opens;
    }
    std::vector<std::pair<int, int>> opened;
    bool opens = true;
};

// The id of a month's cup is its year and month as digits: 2026 and 2 give 202602. The expected
// lists and the catalog lookups rely on it.
constexpr uint32_t Cup(int year, int month) {
    return static_cast<uint32_t>(year * 100 + month);
}

/// The awards page on the real awards module and back end, in a phone's UI.
class AwardsScreenTest : public test::BackendFixture {
protected:
    // The order matters: the preferences take the JSON provider, and StartManager uses both as
    // well as the string controller, so it comes last.
    void SetUp() override {
        BackendFixture::SetUp();
        _strings.emplace();
        _sounds.emplace();
        _kit.emplace();
        _json = std::make_shared<core::EngineJsonProvider>();
        _prefs = std::make_unique<core::PreferencesDataProvider>(_json);
        StartManager();
    }

    void StartManager(bool swipes = false, bool showProgressOnZero = true) {
        // make_unique finishes before the assignment destroys the manager held until now. Tests
        // that restart therefore reset _manager first, so that two managers do not live at once on
        // the same storage.
        _manager = std::make_unique<AwardsManager>();
        // Preferences and storage outlive the manager, so one started later finds what an earlier
        // one stored.
        const AwardsManagerSetup setup(*_prefs, *_json, Service<platform::IQuilAppController>(), Network(),
                                       *_strings->controller, Service<platform::IQuilAbController>(),
                                       test::StorageFixture::Storage(), &_calendar);
        _manager->Init(setup, {.options = ActiveOptions::Challenges | ActiveOptions::Events,
                               .enabledSwipes = swipes,
                               .showProgressOnZero = showProgressOnZero,
                               .showNewAwardsBadges = true,
                               .awardIconSettings = DefaultAwardIconSettings()});
    }

    // The claim carries no progress; the days come with the second call. ClaimCup(2025, 1, 10, 31)
    // gives cup 202501 at 10 of 31 days.
    void ClaimCup(int year, int month, int current, int required) {
        _manager->ClaimAward(
            ClaimAwardModel(Cup(year, month), AwardType::Challenge, false, DateTime::From(year, month, 2)));
        _manager->SetChallengeAwardValues(ChallengeAwardValueModel(Cup(year, month), current, required));
    }

    // The date is the one under which the Events tab files the trophy, by year and then newest
    // first.
    void ClaimTrophy(uint32_t id, DateTime received) {
        _manager->ClaimAward(ClaimAwardModel(id, AwardType::Event, false, received));
    }

    // Called after the claims, since an award is listed only once its catalog entry is here. On a
    // second load the first condition may hold from the start, so the wait also needs the update
    // to have ended. A failed ASSERT ends just this helper, not the test that called it.
    void LoadCatalog() {
        _manager->UpdateAwardsCatalogForced();
        ASSERT_TRUE(
            RunUntil([&] { return _manager->IsCatalogWasLoaded() && !_manager->MetaManager()->IsUpdating(); }, 10));
    }

    // Each call builds a new UI root and a new page, so tabs and rows taken from an earlier page
    // do not belong to the new one. A test that has a page showing hides it first. The half second
    // lets the rows be built and the pictures load.
    AwardsWindowContent& ShowPage() {
        ui::WindowsManager& windows = ui::CreateUiRoot();
        _page = ui::Build<AwardsWindowContent>(windows.GetCanvas()->GetNode(), AwardsWindowContent::Template());
        _page->OnInit({.AwardsManager = _manager.get()});
        _page->ShowLogic();
        _page->OnSubscribe();
        RunFor(0.5);
        return *_page;
    }

    bool IsToastShown() const { return _page->ToastView()->GetNode()->IsActiveSelf(); }

    /// The first box lies within the second, up to rounding.
    static bool LiesWithin(const Rect& inner, const Rect& outer) {
        // World boxes come out of scaled floats, so edges that should coincide can differ
        // slightly; half a unit either way is let pass.
        constexpr float kSlack = 0.5f;
        return inner.x >= outer.x - kSlack && inner.y >= outer.y - kSlack && inner.Max().x <= outer.Max().x + kSlack &&
               inner.Max().y <= outer.Max().y + kSlack;
    }

    /// The months of the cups that the tab's rows show; each cell and year header is checked to lie in the tab,
    /// and every row to be as wide as it.
    static std::vector<std::string> ShownMonths(const AwardsTabAbstract& tab) {
        const Rect box = tab.Rect()->WorldRect();
        std::vector<std::string> months;
        // Only rows near the viewport have views, so months scrolled far out of sight are missing
        // from the result.
        for (kit::RecyclingCell* view : tab.Scroller().ActiveCellViews()) {
            EXPECT_NEAR(view->GetNode()->Width(), box.width, 0.5f);
            if (auto* header = dynamic_cast<AwardsTabHeaderRow*>(view)) {
                const Label* year = header->GetNode()->GetComponentInChildren<Label>();
                EXPECT_TRUE(LiesWithin(year->GetNode()->WorldRect(), box)) << year->Text();
            }
            auto* cells = dynamic_cast<ChallengeRowView*>(view);
            if (!cells) continue;
            for (const Ref<ChallengeCellView>& cell : cells->Cells()) {
                // A row that is not full keeps its spare cells hidden; they show no month and must
                // not be counted.
                if (!cell->GetNode()->IsActiveSelf()) continue;
                months.push_back(cell->GetNode()->GetComponentInChildren<Label>()->Text());
                EXPECT_TRUE(LiesWithin(cell->GetNode()->WorldRect(), box)) << months.back();
            }
        }
        return months;
    }

    // Renders the tab's data items, not its views, so rows out of sight are included. One cup in
    // 2026 on a phone gives \"space 16\", \"header 2026\", \"space 16\", \"row 1\", \"space 24\",
    // where a row's number is its count of awards.
    static std::vector<std::string> Kinds(const AwardsTabAbstract& tab) {
        std::vector<std::string> kinds;
        for (const AwardsTabItem& item : tab.Items()) {
            std::visit(
                [&]<class T>(const T& entry) {
                    if constexpr (std::is_same_v<T, std::string>) kinds.push_back("header " + entry);
                    if constexpr (std::is_same_v<T, int>) kinds.push_back("space " + std::to_string(entry));
                    if constexpr (std::is_same_v<T, EmptyRowData>) kinds.push_back("empty");
                    if constexpr (std::is_same_v<T, RetryRowData>) kinds.push_back("retry");
                    // Matches by base class, so that the rows of cups and of trophies both print
                    // as \"row\".
                    if constexpr (std::is_base_of_v<AwardsRowDataAbstract, T>)
                        kinds.push_back("row " + std::to_string(entry.Awards.size()));
                },
                item);
        }
        return kinds;
    }

    // Members are destroyed from the last to the first: the page goes before the manager it shows,
    // and the manager before the calendar, preferences and JSON provider it was given. Keep this
    // order when adding one. The optionals put off construction until SetUp has run the base
    // fixture's.
    std::optional<test::BuiltInStrings> _strings;
    std::optional<test::BuiltInSounds> _sounds;
    std::optional<test::UiKit> _kit;
    std::shared_ptr<core::EngineJsonProvider> _json;
    std::unique_ptr<core::PreferencesDataProvider> _prefs;
    CalendarAdapter _calendar;
    std::unique_ptr<AwardsManager> _manager;
    Ref<AwardsWindowContent> _page;
};

TEST_F(AwardsScreenTest, CupsAreListedByYearAndMonthNewestFirstThreeARow) {
    // Claimed from January on, so the newest-first order cannot come from the order of claiming.
    for (int month : {1, 2, 3, 4}) ClaimCup(2025, month, 10, 31);
    ClaimCup(2026, 2, 28, 28);
    LoadCatalog();

    const AwardsTabAbstract& cups = *ShowPage().Viewer().CurrentTab();
    // Cup rows stand 30 apart within a year, a year that follows another begins after 16, and the
    // list ends with 24.
    EXPECT_THAT(Kinds(cups), ElementsAre("space 16", "header 2026", "space 16", "row 1", "space 16", "header 2025",
                                         "space 16", "row 3", "space 30", "row 1", "space 24"));
    // Item 7 is the full row of 2025: three items lead to the row of 2026, then come that row, a
    // space, the header and another space. January, the fourth cup, falls into the next row.
    const auto& row = std::get<ChallengeRowData>(cups.Items()[7]);
    EXPECT_THAT(row.Awards, ElementsAre(Pointee(Field(&AbstractAwardModel::awardId, Cup(2025, 4))),
                                        Pointee(Field(&AbstractAwardModel::awardId, Cup(2025, 3))),
                                        Pointee(Field(&AbstractAwardModel::awardId, Cup(2025, 2)))));
    // Only rows near the viewport have views.
    EXPECT_LT(cups.Scroller().ActiveCellViews().size(), cups.Items().size() + 1);
}

// What is in view stays in view when the list is built again with more rows below it, and when the screen is shown
// again after a hide, which gives the row views back but keeps the rows.
// Trophies by the year they were won, newest first, 24 between their rows and before each later year.
TEST_F(AwardsScreenTest, TrophiesAreListedByYearNewestFirstThreeARow) {
    // Neither the ids nor the order of claiming follow the dates. Sorting by id would put 1111
    // before 1107, while by date June's 1107 comes before April's 1111.
    const std::pair<uint32_t, DateTime> won[] = {{1101, DateTime::From(2025, 2, 1)},
                                                 {1107, DateTime::From(2025, 6, 1)},
                                                 {1108, DateTime::From(2024, 3, 1)},
                                                 {1111, DateTime::From(2025, 4, 1)},
                                                 {1112, DateTime::From(2025, 9, 1)}};
    for (const auto& [id, when] : won) ClaimTrophy(id, when);
    LoadCatalog();
    AwardsWindowContent& page = ShowPage();
    // With both kinds of award switched on, tab 0 holds the cups and tab 1 the trophies.
    page.OnTabClick(1);
    const AwardsTabAbstract& trophies = *page.Viewer().CurrentTab();
    EXPECT_THAT(Kinds(trophies), ElementsAre("space 16", "header 2025", "space 16", "row 3", "space 24", "row 1",
                                             "space 24", "header 2024", "space 16", "row 1", "space 24"));
    std::vector<uint32_t> listed;
    for (const AwardsTabItem& item : trophies.Items()) {
        if (const auto* row = std::get_if<EventRowData>(&item)) {
            for (const AwardPtr& award : row->Awards) listed.push_back(award->awardId);
        }
    }
    EXPECT_THAT(listed, ElementsAre(1112, 1107, 1111, 1101, 1108));
}

// Cells a row and header margins by the device, its orientation and the tablet's Me window.
TEST_F(AwardsScreenTest, RowsHoldThreeCellsButFourInTheTabletMeWindowInLandscape) {
    ClaimTrophy(1101, DateTime::From(2025, 2, 1));
    LoadCatalog();
    AwardsWindowContent& page = ShowPage();
    page.OnTabClick(1);
    AwardsTabAbstract& trophies = *page.Viewer().CurrentTab();
    // `inner` is the mode used inside the tablet's Me window; `headerMargin` is the year header's
    // distance from the side.
    struct Case {
        Vec2Int screen;
        bool inner;
        int countInRow;
        float headerMargin;
    };
    // Only the last case reaches four cells: it needs both the inner mode and a landscape screen.
    // The margin of 20 belongs to a tablet outside the inner mode; the phone and the inner mode
    // have 16.
    const Case cases[] = {{{390, 844}, false, 3, 16},
                          {{820, 1180}, false, 3, 20},
                          {{1180, 820}, false, 3, 20},
                          {{820, 1180}, true, 3, 16},
                          {{1180, 820}, true, 4, 16}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.screen.x << "x" << c.screen.y << (c.inner ? " inner" : ""));
        test::WindowTest::SetScreen(c.screen.x, c.screen.y);
        // The device's class is read once; a new detector reads it again.
        core::ScreenUtils::SetDeviceTypeDetector(std::make_shared<core::DeviceTypeDetectorCommon>());
        // The mode is set before Init and the scroll update, so that the counts and margins are
        // worked out for the new screen and the new mode together.
        trophies.SetInnerMode(c.inner);
        trophies.Init();
        trophies.OnUpdateScroll();
        EXPECT_EQ(trophies.CountInRow(), c.countInRow);
        EXPECT_EQ(trophies.HeaderOffsets(), c.headerMargin);
    }
    // The screen and the detector are shared by the whole process, so the phone's are put back for
    // the tests that run next.
    test::WindowTest::SetScreen(390, 844);
    core::ScreenUtils::SetDeviceTypeDetector(std::make_shared<core::DeviceTypeDetectorCommon>());
}

TEST_F(AwardsScreenTest, AListKeepsItsPlaceThroughARebuildAndAHide) {
    for (const int year : {2025, 2026}) {
        // Two full years make eight rows of cups, more than the phone's viewport holds, so there
        // is something to scroll.
        for (int month = 1; month <= 12; ++month) ClaimCup(year, month, 31, 31);
    }
    LoadCatalog();
    AwardsWindowContent& page = ShowPage();
    AwardsTabAbstract& cups = *page.Viewer().CurrentTab();
    ASSERT_GT(cups.Scroller().ScrollSize(), 300);
    cups.Scroller().SetScrollPosition(200);
    RunFor(0.1);

    // Cups of an older year are listed under the newer ones, so the content grows below the view
    // and the position of 200 still means the same rows.
    for (int month = 1; month <= 12; ++month) ClaimCup(2024, month, 31, 31);
    LoadCatalog();
    const float before = cups.GetContentHeight();
    cups.SetupScroller();
    // Without growth the next check would prove nothing, as the list would be the same as before.
    ASSERT_GT(cups.GetContentHeight(), before);
    EXPECT_FLOAT_EQ(cups.Scroller().ScrollPosition(), 200);

    page.OnUnsubscribe();
    page.HideLogic();
    // Hiding gives back the row views but not the data items, so the next showing can restore the
    // place from the list it already has.
    EXPECT_THAT(cups.Scroller().ActiveCellViews(), IsEmpty());
    EXPECT_THAT(Kinds(cups), Contains("header 2024"));
    page.ShowLogic();
    page.OnSubscribe();
    RunFor(0.5);
    EXPECT_FLOAT_EQ(cups.Scroller().ScrollPosition(), 200);
    EXPECT_THAT(cups.Scroller().ActiveCellViews(), Not(IsEmpty()));
}

// A flick slows to 0.135 of its speed each second and glides on until it is slower than a unit a second.
TEST_F(AwardsScreenTest, AFlickGlidesOnUntilItIsSlowerThanAUnitASecond) {
    for (const int year : {2025, 2026}) {
        for (int month = 1; month <= 12; ++month) ClaimCup(year, month, 31, 31);
    }
    LoadCatalog();
    kit::RecyclingScrollView& list = ShowPage().Viewer().CurrentTab()->Scroller();
    ASSERT_GT(list.ScrollSize(), 400);
    // Far enough from both ends of the list that the glide is not cut short by an edge.
    list.SetScrollPosition(300);
    list.SetScrollVelocity(5);
    RunFor(0.5);
    // 5 * 0.135^0.5 is about 1.84, still above 1, so the list is moving. The tolerance takes up
    // the steps of the frames.
    EXPECT_NEAR(list.ScrollVelocity(), 5 * std::pow(0.135f, 0.5f), 0.2f);
    RunFor(0.5);
    // After a whole second the speed would be 5 * 0.135 = 0.675. It is below 1, so it is set to
    // exactly 0 instead of fading on.
    EXPECT_EQ(list.ScrollVelocity(), 0);
}

// Of two cups of one month the last won is listed, else the one further on, the earlier on a tie.
TEST_F(AwardsScreenTest, OneCupIsListedForEachMonthTheWonOneOrElseTheOneFurtherOn) {
    // Offline, the catalog stored below is the one the module works from, and no answer of the
    // server can replace it.
    Application::SetOnline(false);
    AwardsCatalogResponseModel catalog{.cdn = {"http://cdn.invalid/"}};
    // Each entry is an id, a month and the days done out of 30. March: 501 is won, 502 is not.
    // April: 504 with 9 days is ahead of 503 with 5. May: 506 is won. June: 507 and 508 tie at 7.
    const std::vector<std::tuple<uint32_t, int, int>> cups = {{501, 3, 30}, {502, 3, 12}, {503, 4, 5}, {504, 4, 9},
                                                              {505, 5, 12}, {506, 5, 30}, {507, 6, 7}, {508, 6, 7}};
    for (const auto& [id, month, days] : cups) {
        AwardsCatalogResponseAwardModel entry{.res = "cups/" + std::to_string(id),
                                              .meta = AwardsCatalogAwardMetaModel{.award_id = id, .type = "dc"}};
        // These ids do not spell a year and month as Cup does, so the month under which a cup is
        // filed has to come from the catalog's parameters.
        entry.meta->uiParams["dc_month"] = std::to_string(month);
        entry.meta->uiParams["dc_year"] = "2025";
        catalog.content.push_back(std::move(entry));
    }
    _manager->DataManager()->SetSavedCatalogFileWithLocalStorage(catalog);
    // The catalog was stored behind the running manager's back; a new manager picks it up when it
    // starts.
    _manager.reset();
    StartManager();
    for (const auto& [id, month, days] : cups) {
        _manager->ClaimAward(ClaimAwardModel(id, AwardType::Challenge, false));
        _manager->SetChallengeAwardValues(ChallengeAwardValueModel(id, days, 30));
    }

    const AwardsTabAbstract& tab = *ShowPage().Viewer().CurrentTab();
    EXPECT_THAT(Kinds(tab),
                ElementsAre("space 16", "header 2025", "space 16", "row 3", "space 30", "row 1", "space 24"));
    std::vector<uint32_t> listed;
    for (const AwardsTabItem& item : tab.Items()) {
        if (const auto* row = std::get_if<ChallengeRowData>(&item)) {
            for (const AwardPtr& award : row->Awards) listed.push_back(award->awardId);
        }
    }
    // One cup for each of June, May, April and March, newest first: 507 by being the earlier of
    // the tie, 506 and 501 as won, 504 as further on.
    EXPECT_THAT(listed, ElementsAre(507, 506, 504, 501));
}

TEST_F(AwardsScreenTest, ARowFilledBeforeItWakesShowsEveryCupsMonthAndProgress) {
    for (const int month : {12, 11, 10}) ClaimCup(2026, month, 5, 31);
    LoadCatalog();
    const AwardsTabAbstract& cups = *ShowPage().Viewer().CurrentTab();
    // The first row of awards is item 3, after a space, the year's header and another space.
    const auto& data = std::get<ChallengeRowData>(cups.Items().at(3));
    ASSERT_THAT(data.Awards, SizeIs(3));

    // The list fills a row before it shows it, and the pictures, loaded already, come at once.
    Node* hidden = ui::Box().Hidden().Build(_page->GetNode());
    // Built under a hidden node, the row is not awake yet when SetData fills it. The texts and
    // progress set now must survive until the node is shown.
    auto* row = ui::Build<ChallengeRowView>(hidden, ChallengeRowView::Template());
    row->GetNode()->SetSizeDelta({390, ChallengeRowView::kHeight});
    row->SetData(data, 390, {16, 16}, 12);
    hidden->SetActive(true);
    RunFor(0.5);
    std::vector<std::string> shown;
    for (const Ref<ChallengeCellView>& cell : row->Cells()) {
        // Inactive labels are searched too, so that a title left hidden is found and reported as
        // missing rather than another label being taken for it.
        const Label* title = cell->GetNode()->GetComponentsInChildren<Label>(/*includeInactive=*/true).front();
        shown.push_back((title->GetNode()->IsActiveInHierarchy() ? title->Text() : "<no title>") +
                        (cell->IsProgressShown() ? " " + cell->ProgressText() : " <no bar>"));
    }
    EXPECT_THAT(shown, ElementsAre("December 5 of 31", "November 5 of 31", "October 5 of 31"));
}

// With progress at zero hidden: a month begun shows its days without a line, a won one its mark and no bar.
TEST_F(AwardsScreenTest, ACupShowsItsDaysOrItsMarkOnceItsPictureIsThereAndOnlyThenATapOpensItsMonth) {
    // The default manager shows a line at zero progress, so it is replaced before any cup is
    // claimed.
    _manager.reset();
    StartManager(/*swipes=*/false, /*showProgressOnZero=*/false);
    ClaimCup(2026, 3, 0, 31);
    ClaimCup(2026, 2, 28, 28);
    // Required days of zero: current and required are equal, and yet this cup must not pass for a
    // won one.
    ClaimCup(2026, 1, 0, 0);
    LoadCatalog();
    const AwardsTabAbstract& cups = *ShowPage().Viewer().CurrentTab();
    const auto& data = std::get<ChallengeRowData>(cups.Items().at(3));
    ASSERT_THAT(data.Awards, SizeIs(3));
    auto* row = ui::Build<ChallengeRowView>(_page->GetNode(), ChallengeRowView::Template());
    row->GetNode()->SetSizeDelta({390, ChallengeRowView::kHeight});
    // 390 is the row's width, {16, 16} its side margins and 12 the gap between cells.
    row->SetData(data, 390, {16, 16}, 12);
    RunFor(0.5);

    struct Case {
        std::string text;
        bool completed;
        bool tinted;
    };
    // In the order of the cells, newest first: March at 0 of 31, February won, January at 0 of 0.
    // The text names the won cup \"Completed\" but shows the others' days, and their pictures
    // carry the locked tint.
    const Case cases[] = {{"0 of 31", false, true}, {"Completed", true, false}, {"0 of 0", false, true}};
    ASSERT_THAT(row->Cells(), SizeIs(3));
    for (size_t i = 0; i < 3; ++i) {
        const ChallengeCellView& cell = *row->Cells()[i];
        SCOPED_TRACE(cases[i].text);
        EXPECT_TRUE(cell.IsTextShown());
        EXPECT_EQ(cell.ProgressText(), cases[i].text);
        EXPECT_EQ(cell.IsCompletedMarkShown(), cases[i].completed);
        EXPECT_EQ(cell.IsProgressShown(), !cases[i].completed);
        // Holds for the won cup as well as for the two at zero, because none of them draws a line
        // here.
        EXPECT_EQ(cell.Bar().LineWidth(), 0);
        auto* picture = dynamic_cast<AwardIconPictureLayout*>(cell.IconView()->ActiveView());
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(picture->GetImage()->GetColor() == Palette::Colors().awards_dc_locked_cup, cases[i].tinted);
    }

    // Loading and showing may already have left events and sounds; both logs are emptied so that
    // what follows belongs to the tap.
    ClearEvents();
    _sounds->TakePlayed();
    row->Cells()[0]->Click();
    RunFor(0.1);
    EXPECT_THAT(_calendar.opened, ElementsAre(std::pair{2026, 3}));
    EXPECT_THAT(_sounds->TakePlayed(), ElementsAre("ButtonClick"));
    const auto actions = Events("g_awards_action");
    ASSERT_THAT(actions, SizeIs(1));
    EXPECT_EQ(actions[0].Param("action"), "dc_calendar");
    // A calendar that does not open makes the tap neither click nor count.
    ClearEvents();
    _calendar.opens = false;
    row->Cells()[0]->Click();
    RunFor(0.1);
    // The adapter notes the second attempt although it refuses it. The sound and the event follow
    // from its answer, not from the tap.
    EXPECT_THAT(_calendar.opened, SizeIs(2));
    EXPECT_THAT(_sounds->TakePlayed(), IsEmpty());
    EXPECT_THAT(Events("g_awards_action"), IsEmpty());
    _calendar.opens = true;

    // Two cups in a row of three: side by side from the left margin, the third cell hidden.
    ChallengeRowData two = data;
    two.Awards.resize(2);
    row->SetData(two, 390, {16, 16}, 12);
    // (390 - 32 - 24) / 3 is about 111.33. The width is a third of the row even with two cups, so
    // the second cell starts at 16 + 12 + 111.33 = 139.33.
    const float width = (390 - 2 * 16 - 2 * 12) / 3.0f;
    const Node* first = row->Cells()[0]->GetNode();
    const Node* second = row->Cells()[1]->GetNode();
    EXPECT_FLOAT_EQ(first->AnchoredPosition().x, 16);
    EXPECT_FLOAT_EQ(second->AnchoredPosition().x, 16 + 12 + width);
    EXPECT_FLOAT_EQ(second->SizeDelta().x, width);
    EXPECT_FALSE(row->Cells()[2]->GetNode()->IsActiveSelf());

    // A cup that the catalog does not know gets no picture, and so, in the cell of a won cup, neither the texts nor
    // the mark; a tap on it opens nothing.
    auto unknown = std::make_shared<AwardChallengeModel>();
    unknown->awardId = 777;
    unknown->type = AwardType::Challenge;
    // The unknown cup takes the second cell, which has shown the won February cup until now. The
    // mark and texts of that cup must be cleared, not carried over.
    row->SetData(ChallengeRowData{{.Awards = {data.Awards[0], unknown}, .CountInRow = 3}}, 390, {16, 16}, 12);
    RunFor(0.5);
    const ChallengeCellView& blank = *row->Cells()[1];
    EXPECT_TRUE(row->Cells()[0]->IsTextShown());
    EXPECT_FALSE(blank.IsTextShown());
    EXPECT_FALSE(blank.IsCompletedMarkShown());
    EXPECT_FALSE(blank.IsProgressShown());
    row->Cells()[1]->Click();
    // Still the two openings from before: the tap on the blank cell never reached the adapter.
    EXPECT_THAT(_calendar.opened, SizeIs(2));
}

TEST_F(AwardsScreenTest, ATrophyShowsItsTitleAndTheDayItWasWon) {
    ClaimTrophy(1101, DateTime::From(2025, 3, 5));
    LoadCatalog();
    AwardsWindowContent& page = ShowPage();
    page.OnTabClick(1);
    RunFor(0.5);
    const AwardsTabAbstract& trophies = *page.Viewer().CurrentTab();
    const EventCellView* cell = nullptr;
    // With a single trophy there is one trophy row, and its first cell is the one to check.
    for (kit::RecyclingCell* view : trophies.Scroller().ActiveCellViews()) {
        if (auto* row = dynamic_cast<EventRowView*>(view)) cell = row->Cells().front().Get();
    }
    ASSERT_NE(cell, nullptr);
    EXPECT_TRUE(cell->IsTextShown());
    // Month, day and year, without leading zeros, in the English that the test strings start with.
    EXPECT_EQ(cell->TimeText(), "3/5/2025");
}

TEST_F(AwardsScreenTest, AYearHeaderIsAsHighAsItsTextAndPaddersLieAroundTheRows) {
    ClaimCup(2026, 2, 28, 28);
    LoadCatalog();
    AwardsTabAbstract& cups = *ShowPage().Viewer().CurrentTab();
    // Item 1, after the leading space. The view exists because the top of the list is in sight.
    const auto* header = dynamic_cast<AwardsTabHeaderRow*>(cups.Scroller().GetCellViewAtDataIndex(1));
    ASSERT_NE(header, nullptr);
    const float text = header->GetNode()->GetComponentInChildren<Label>()->PreferredHeight();
    EXPECT_GT(text, 0);
    // The list is told the height measured from the header's text. A fixed height would cut a
    // larger text or leave a gap.
    EXPECT_FLOAT_EQ(cups.Scroller().CellSize(1), text);

    const float plain = cups.GetContentHeight();
    // The two heights count only with this switch on, and the list takes them up at its next
    // scroll update. Together they add 10 + 40 = 50 to the content.
    cups.OverridePadders = true;
    cups.TopPadderHeight = 10;
    cups.BottomPadderHeight = 40;
    cups.OnUpdateScroll();
    EXPECT_FLOAT_EQ(cups.GetContentHeight(), plain + 50);
}

TEST_F(AwardsScreenTest, NewTrophiesBadgeTheirTabUntilThePlayerSwitchesToItEvenAfterARestart) {
    ClaimCup(2026, 1, 31, 31);
    for (uint32_t id : {1101u, 1107u, 1108u}) ClaimTrophy(id, DateTime::From(2026, 1, 5));
    LoadCatalog();

    AwardsWindowContent& page = ShowPage();
    EXPECT_EQ(_manager->GetUnwatchedCountByTab(AwardsTabType::Challenges), 0);  // shown on it, so watched
    // All three trophies count, as their tab has not been in view yet.
    EXPECT_EQ(_manager->GetUnwatchedCountByTab(AwardsTabType::Events), 3);

    _sounds->TakePlayed();
    page.OnTabClick(1);
    RunFor(0.1);
    EXPECT_THAT(_sounds->TakePlayed(), ElementsAre("ButtonClick"));
    EXPECT_EQ(page.CurrentIndex(), 1);
    EXPECT_EQ(_manager->GetUnwatchedCountByTab(AwardsTabType::Events), 0);

    page.OnUnsubscribe();
    page.HideLogic();
    // The counts now have to come from what the first manager stored. Had the watched marks lived
    // only in memory, the restarted manager would count the awards as new again.
    _manager.reset();
    StartManager();
    EXPECT_EQ(_manager->GetTotalUnwatched(), 0);
}

TEST_F(AwardsScreenTest, TheSelectedSegmentOnlyClicksAndASingleTabShowsWithoutAStripFromItsStart) {
    for (uint32_t id : {1101u, 1107u}) ClaimTrophy(id, DateTime::From(2026, 1, 5));
    LoadCatalog();
    AwardsWindowContent& page = ShowPage();
    // The pages' upper edge lies below the page's own top, which leaves room for the strip of
    // tabs.
    EXPECT_LT(page.ViewerRect()->OffsetMax().y, 0);
    EXPECT_EQ(page.Separator()->AnchoredPosition(), page.ViewerRect()->OffsetMax()) << "under the strip";
    int changes = 0;
    page.TabChanged.Subscribe(this, [&] { ++changes; });
    _sounds->TakePlayed();
    // A tap on the tab already shown: the click is heard, but TabChanged is not raised and the
    // other tab's new trophies stay unwatched.
    page.OnTabClick(0);
    RunFor(0.1);
    EXPECT_THAT(_sounds->TakePlayed(), ElementsAre("ButtonClick"));
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(_manager->GetUnwatchedCountByTab(AwardsTabType::Events), 2) << "the other tab is not marked";
    // The pages reporting the page already current: no click, no change.
    page.Viewer().InvokeChanged(0);
    RunFor(0.1);
    EXPECT_THAT(_sounds->TakePlayed(), IsEmpty());
    EXPECT_EQ(changes, 0);
    // The step to index 1 is kept by the page through the hide below, which sets up the case of an
    // index past the end.
    page.OnTabClick(1);
    EXPECT_EQ(page.CurrentIndex(), 1);
    EXPECT_EQ(changes, 1);
    page.OnUnsubscribe();
    page.HideLogic();

    // The stored index 1 is past the one tab left, which shows from its start, marked watched.
    ClaimTrophy(1108, DateTime::From(2026, 2, 5));
    LoadCatalog();
    // Leaves one tab of two while the page is hidden; the next ShowLogic has to build the tabs
    // anew and bring the index back into range.
    _manager->SetOptions(ActiveOptions::Events);
    page.ShowLogic();
    page.OnSubscribe();
    RunFor(0.5);
    EXPECT_THAT(page.TabsShown(), ElementsAre(AwardsTabType::Events));
    EXPECT_EQ(page.CurrentIndex(), 0);
    EXPECT_FALSE(page.WithSegmentControls());
    EXPECT_TRUE(page.Separator()->IsActiveSelf()) << "a phone keeps the line without a strip";
    // Without a strip nothing is left out at the top: the line and the pages both start at the
    // page's edge.
    EXPECT_EQ(page.Separator()->AnchoredPosition(), Vec2(0, 0));
    EXPECT_EQ(page.ViewerRect()->OffsetMax(), Vec2(0, 0));
    EXPECT_EQ(_manager->GetUnwatchedCountByTab(AwardsTabType::Events), 0);
}

// On the tablet's island the line shows only under a strip, and the sides narrow by the orientation at each show
// and each turn.
TEST_F(AwardsScreenTest, TheTabletPageDrawsItsLineOnlyUnderAStripAndNarrowsItsSidesByTheOrientation) {
    ClaimTrophy(1101, DateTime::From(2026, 1, 5));
    LoadCatalog();
    // The metrics are global, so they are kept here and put back at the end.
    const engine::ScreenMetrics before = engine::Screen::Metrics();
    ui::WindowsManager& windows = ui::CreateUiRoot();
    auto* page = ui::Build<AwardsWindowContentInnerTablet>(windows.GetCanvas()->GetNode(),
                                                           AwardsWindowContentInnerTablet::Template());
    page->OnInit({.AwardsManager = _manager.get()});
    const Node* island = page->GetNode()->Find("InnerBackground");
    ASSERT_NE(island, nullptr);
    struct Case {
        ActiveOptions options;
        Vec2Int screen;
        bool line;
        float sides;
        float turnedSides;
    };
    // The sides come to -32 in portrait and -112 in landscape. Each case starts in one orientation
    // and is turned to the other, so `sides` and `turnedSides` trade places between the two.
    const Case cases[] = {{ActiveOptions::Challenges | ActiveOptions::Events, {768, 1024}, true, -32, -112},
                          {ActiveOptions::Events, {1024, 768}, false, -112, -32}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line ? "two tabs, portrait" : "one tab, landscape");
        _manager->SetOptions(c.options);
        engine::Screen::SetMetrics({.size = c.screen});
        page->ShowLogic();
        page->OnSubscribe();
        RunFor(0.5);
        EXPECT_EQ(page->Separator()->IsActiveSelf(), c.line);
        EXPECT_EQ(island->SizeDelta().x, c.sides);
        // Turned the other way while shown.
        engine::Screen::SetMetrics({.size = {c.screen.y, c.screen.x}});
        // The test calls this itself after changing the metrics; until then the page keeps the old
        // sides.
        page->OnOrientationChanged();
        EXPECT_EQ(island->SizeDelta().x, c.turnedSides);
        page->OnUnsubscribe();
        // Hidden in each pass, so that the next ShowLogic takes up the new options and screen.
        page->HideLogic();
    }
    engine::Screen::SetMetrics(before);
}

TEST_F(AwardsScreenTest, TheClickIsTheSettingsSoundPlayedOnceThatSaysWhenItHasPlayedOut) {
    int done = 0;
    // The callback counts its calls, so both a missing and a repeated end of the sound would fail
    // the test.
    _manager->Sounds().PlaySoundClick({this, [&] { ++done; }});
    RunFor(2);
    EXPECT_THAT(_sounds->TakePlayed(), ElementsAre("ButtonClick"));
    EXPECT_EQ(done, 1);
}

// A plain window at the bottom of the stack, so that closing the awards screen has somewhere to go
// back to and \"one step\" can be seen in the ids.
class Ground : public ui::AbstractWindowViewController {
public:
    static ui::Element Template() { return ui::Box().With<Ground>(); }
    std::string ScreenId() const override { return "ground"; }
};

// The header's button and the system back key close the screen alike: a click, the "back" action, one step back.
TEST_F(AwardsScreenTest, TheDoneButtonAndTheBackKeyCloseTheScreenWithTheBackAction) {
    ui::WindowsManager& windows = ui::CreateUiRoot();
    windows.Initialize(nullptr);
    windows.Open<Ground>();
    RunFor(0.5);
    for (const bool backKey : {false, true}) {
        SCOPED_TRACE(backKey ? "back key" : "done button");
        AwardsScreenVc* screen = windows.Open<AwardsScreenVc>(AwardsScreenData{});
        ASSERT_NE(screen, nullptr);
        // Opening takes time; input is given once the screen has subscribed, since before that
        // nothing would listen to it.
        RunUntil([&] { return screen->IsSubscribed(); }, 3);
        EXPECT_THAT(windows.ScreenIds(), ElementsAre("ground", "awards_screen"));
        EXPECT_TRUE(screen->Header().DoneButton()->GetNode()->IsActiveSelf());
        EXPECT_FALSE(screen->Header().BackButton()->GetNode()->IsActiveSelf());
        // Opening the screen may leave events and sounds of its own, so both logs are emptied
        // before the close.
        ClearEvents();
        _sounds->TakePlayed();

        if (backKey) {
            Input::FeedBack();
        } else {
            screen->Header().DoneButton()->Clicked.Raise();
        }
        RunFor(1);
        EXPECT_THAT(windows.ScreenIds(), ElementsAre("ground"));
        EXPECT_THAT(_sounds->TakePlayed(), ElementsAre("ButtonClick"));
        const auto actions = Events("g_awards_action");
        ASSERT_THAT(actions, SizeIs(1));
        EXPECT_EQ(actions[0].Param("action"), "back");
    }
}

TEST_F(AwardsScreenTest, EachTabShowsWhatItHasOrTheRowThatSaysWhyNot) {
    Application::SetOnline(false);
    AwardsWindowContent& offline = ShowPage();
    const AwardsTabAbstract& cups = *offline.Viewer().CurrentTab();
    EXPECT_THAT(Kinds(cups), ElementsAre("retry"));
    const auto* retry = dynamic_cast<RetryRowView*>(cups.Scroller().GetCellViewAtDataIndex(0));
    ASSERT_NE(retry, nullptr);
    EXPECT_EQ(retry->State(), RetryRowState::Offline);
    // The page knows that it is offline and does not even try: no request may have reached the
    // server.
    EXPECT_THAT(Server().Requests("/api/v1/"), IsEmpty());
    offline.OnUnsubscribe();
    offline.HideLogic();

    // Online with cups alone: the Events tab says there is nothing yet.
    Application::SetOnline(true);
    // A cup but no trophy. The catalog then loads, so the empty Events tab shows \"empty\" and not
    // the retry row.
    ClaimCup(2026, 1, 3, 31);
    LoadCatalog();
    AwardsWindowContent& page = ShowPage();
    page.OnTabClick(1);
    EXPECT_THAT(Kinds(*page.Viewer().CurrentTab()), ElementsAre("empty"));
}

TEST(AwardsInfoRowLayoutTest, TheBlockIsNarrowedAndPlacedByItsSizeMode) {
    const InfoRowLayout layout;
    // Outside the auto size, a row wider than 295 + 32 = 327 gets a block 295 wide: 295 - 400 =
    // -105. At 327 or less, as in the auto size, the block is the row less 16 on each side, so the
    // result is -32.
    EXPECT_FLOAT_EQ(layout.BlockWidthDelta(false, 400), -105);
    EXPECT_FLOAT_EQ(layout.BlockWidthDelta(false, 300), -32);
    EXPECT_FLOAT_EQ(layout.BlockWidthDelta(false, 327), -32) << "wide enough only past 295 + 2 x 16";
    EXPECT_FLOAT_EQ(layout.BlockWidthDelta(true, 400), -32);
    // 42% of the free room goes above the block: (800 - 200) * 0.42 = 252, measured downwards and
    // so negative. The row keeps the viewport's height.
    const auto [phoneTop, phoneHeight] = layout.Place(false, 800, 200);
    EXPECT_NEAR(phoneTop, -252, 1e-3f);
    EXPECT_FLOAT_EQ(phoneHeight, 800);
    // In the auto size the viewport does not count: 72 above and below a block of 200 make a row
    // of 344.
    const auto [autoTop, autoHeight] = layout.Place(true, 800, 200);
    EXPECT_FLOAT_EQ(autoTop, -72);
    EXPECT_FLOAT_EQ(autoHeight, 344);
}

TEST_F(AwardsScreenTest, TheInfoRowsStackTitleIconTextAndButtonByTheirSpacesInTheTab) {
    // In world units, which the canvas scales: `scale` turns them back into the layout's.
    const auto checkTexts = [](const Label& title, const Label& description, Node& icon, Node& block,
                               float spaceBeforeText) {
        // The block's width is known in both units, so their quotient is the canvas scale.
        const float scale = block.WorldRect().width / block.Width();
        const Rect t = title.GetNode()->WorldRect();
        const Rect d = description.GetNode()->WorldRect();
        const Rect i = icon.WorldRect();
        EXPECT_GT(t.height, 0);
        EXPECT_GT(d.height, 0);
        EXPECT_NEAR(block.WorldRect().Max().y, t.Max().y, 0.5f) << "the title starts the block";
        // From the title's top to the description's top lie the title's height, the given space
        // and 8 more. The space is 83 in the retry row and 109 in the empty one.
        EXPECT_NEAR((t.Max().y - d.Max().y) / scale, t.height / scale + spaceBeforeText + 8, 0.5f);
        // The icon lies in the room below the title, clear of both texts.
        EXPECT_LE(i.Max().y, t.y + 0.5f);
        EXPECT_GE(i.y, d.Max().y - 0.5f);
        return scale;
    };
    // The manual size puts 42% of the room left above the block.
    const auto checkPlace = [](Node& row, Node& block, float scale) {
        const Rect r = row.WorldRect();
        const Rect b = block.WorldRect();
        EXPECT_NEAR((r.Max().y - b.Max().y) / scale, (r.height - b.height) / scale * 0.42f, 0.5f);
    };

    Application::SetOnline(false);
    AwardsWindowContent& offline = ShowPage();
    auto* retry = dynamic_cast<RetryRowView*>(offline.Viewer().CurrentTab()->Scroller().GetCellViewAtDataIndex(0));
    ASSERT_NE(retry, nullptr);
    Node& retryBlock = *retry->CentralBlock();
    // The scale is kept for the empty row's check further down, as both pages lie on canvases for
    // the same screen.
    const float scale = checkTexts(*retry->Title(), *retry->Description(), *retry->Icon(), retryBlock, 83);
    const Rect d = retry->Description()->GetNode()->WorldRect();
    const Rect button = retry->RetryButton()->WorldRect();
    EXPECT_NEAR((d.y - button.Max().y) / scale, 24, 0.5f);
    EXPECT_NEAR(retryBlock.WorldRect().y, button.y, 0.5f) << "the button ends the block";
    checkPlace(*retry->GetNode(), retryBlock, scale);
    offline.OnUnsubscribe();
    offline.HideLogic();

    Application::SetOnline(true);
    ClaimCup(2026, 1, 3, 31);
    LoadCatalog();
    AwardsWindowContent& page = ShowPage();
    page.OnTabClick(1);
    RunFor(0.5);
    auto* empty = dynamic_cast<EmptyRowView*>(page.Viewer().CurrentTab()->Scroller().GetCellViewAtDataIndex(0));
    ASSERT_NE(empty, nullptr);
    Node& emptyBlock = *empty->CentralBlock();
    checkTexts(*empty->Title(), *empty->Description(), *empty->Icon(), emptyBlock, 109);
    EXPECT_NEAR(emptyBlock.WorldRect().y, empty->Description()->GetNode()->WorldRect().y, 0.5f)
        << "the description ends the block";
    checkPlace(*empty->GetNode(), emptyBlock, scale);
}

TEST_F(AwardsScreenTest, CupsThatComeAfterTheRetryRowAreListedAcrossTheWholeTabUnderTheirYear) {
    // A trophy is held and the catalog is here, the months' content is late: the Challenges tab says so, and the
    // row fills the tab.
    ClaimTrophy(1101, DateTime::From(2026, 1, 5));
    LoadCatalog();
    AwardsWindowContent& page = ShowPage();
    AwardsTabAbstract& cups = *page.Viewer().CurrentTab();
    ASSERT_THAT(Kinds(cups), ElementsAre("retry"));
    auto* retry = dynamic_cast<RetryRowView*>(cups.Scroller().GetCellViewAtDataIndex(0));
    ASSERT_NE(retry, nullptr);
    // The state is Error and not Loading, since the catalog request has already ended.
    EXPECT_EQ(retry->State(), RetryRowState::Error);
    const Rect tab = cups.Rect()->WorldRect();
    const Rect row = retry->GetNode()->WorldRect();
    EXPECT_NEAR(row.width, tab.width, 0.5f);
    EXPECT_NEAR(row.height, tab.height, 0.5f);
    EXPECT_TRUE(LiesWithin(retry->CentralBlock()->WorldRect(), tab));

    // Three months come; once their cups' catalog entries arrive the tab lists them.
    const auto cataloged = [&] {
        // October is the last of the three to be claimed. Its entry alone is not enough: the
        // update must have ended too, so that the tab has been told.
        return _manager->MetaManager()->ProvideMeta(Cup(2026, 10)) && !_manager->MetaManager()->IsUpdating();
    };
    for (const int month : {12, 11, 10}) ClaimCup(2026, month, 0, 31);
    _manager->UpdateAwardsCatalogForced();
    ASSERT_TRUE(RunUntil(cataloged, 10));
    RunFor(0.5);
    // The retry row is gone and the tab was built again while it was showing, without a hide in
    // between.
    EXPECT_THAT(Kinds(cups), ElementsAre("space 16", "header 2026", "space 16", "row 3", "space 24"));
    EXPECT_THAT(ShownMonths(cups), ElementsAre("December", "November", "October"));

    // The fourth comes late, while the tab is shown: it is there at the next showing.
    ClaimCup(2026, 9, 0, 30);
    _manager->UpdateAwardsCatalogForced();
    // Waits just for September's entry to be known, because the list itself is not expected to
    // have it before the next showing.
    ASSERT_TRUE(RunUntil([&] { return _manager->MetaManager()->ProvideMeta(Cup(2026, 9)) != nullptr; }, 10));
    page.OnUnsubscribe();
    page.HideLogic();
    AwardsTabAbstract& again = *ShowPage().Viewer().CurrentTab();
    EXPECT_THAT(Kinds(again),
                ElementsAre("space 16", "header 2026", "space 16", "row 3", "space 30", "row 1", "space 24"));
    // Read from the views, so this also checks that the fourth cup's row was given a view and lies
    // inside the tab.
    EXPECT_THAT(ShownMonths(again), ElementsAre("December", "November", "October", "September"));
}

TEST_F(AwardsScreenTest, AnAutoSizedRetryRowLeavesNothingBehindOnceTheCupsAreListed) {
    // Inside the tablet's Me window the row is as high as its texts; it measures itself while the list fills it.
    ClaimTrophy(1101, DateTime::From(2026, 1, 5));
    LoadCatalog();
    AwardsTabAbstract& cups = *ShowPage().Viewer().CurrentTab();
    // The inner mode gives the row its auto size; the scroll update then builds the list again in
    // that mode.
    cups.SetInnerMode(true);
    cups.OnUpdateScroll();
    RunFor(0.5);
    ASSERT_THAT(Kinds(cups), ElementsAre("retry"));

    for (const int month : {12, 11}) ClaimCup(2026, month, 0, 31);
    _manager->UpdateAwardsCatalogForced();
    ASSERT_TRUE(RunUntil([&] { return !_manager->MetaManager()->IsUpdating(); }, 10));
    RunFor(0.5);
    // In the inner mode the list ends with a space of 8 instead of 24.
    ASSERT_THAT(Kinds(cups), ElementsAre("space 16", "header 2026", "space 16", "row 2", "space 8"));
    const std::vector<kit::RecyclingCell*> listed = cups.Scroller().ActiveCellViews();
    // Every node still active under the scroll's content must be a view the list knows about. A
    // retry row left active by its own measuring would turn up here as a stray.
    for (Node* shown : cups.Scroller().Scroll().Content()->Children()) {
        if (!shown->IsActiveSelf()) continue;
        EXPECT_THAT(listed, Contains(shown->GetComponent<kit::RecyclingCell>())) << shown->Name();
    }
}

TEST_F(AwardsScreenTest, TheLoaderWhileTheCatalogComesSitsWhollyInTheTab) {
    ClaimTrophy(1101, DateTime::From(2026, 1, 5));
    // The server holds the request without answering, so the update stays open and the row stays
    // in its loading state for as long as the test needs.
    Server().Break(std::string(constants::kAwardsServerPath), test::Fault::Stall());
    AwardsTabAbstract& cups = *ShowPage().Viewer().CurrentTab();
    const auto* retry = dynamic_cast<RetryRowView*>(cups.Scroller().GetCellViewAtDataIndex(0));
    ASSERT_NE(retry, nullptr);
    ASSERT_EQ(retry->State(), RetryRowState::Loading);
    const Rect tab = cups.Rect()->WorldRect();
    const Rect loader = retry->LoaderContent()->WorldRect();
    EXPECT_GT(loader.height, 40);
    EXPECT_TRUE(LiesWithin(loader, tab));
    // Nearer the middle than the edges, as the texts of the other states are.
    EXPECT_GT(loader.y - tab.y, tab.height / 4);
    Server().Mend();
}

TEST_F(AwardsScreenTest, ARetryTapWhileTheCatalogRequestIsOutIsOnlyHeard) {
    ClaimTrophy(1101, DateTime::From(2026, 1, 5));
    Server().Break(std::string(constants::kAwardsServerPath), test::Fault::Stall());
    AwardsTabAbstract& cups = *ShowPage().Viewer().CurrentTab();
    auto* retry = dynamic_cast<RetryRowView*>(cups.Scroller().GetCellViewAtDataIndex(0));
    ASSERT_NE(retry, nullptr);
    ASSERT_EQ(retry->State(), RetryRowState::Loading);
    // The first request is already counted. Comparing against this number shows that the tap sends
    // no second one.
    const size_t asked = Server().Requests(constants::kAwardsServerPath).size();
    ClearEvents();
    _sounds->TakePlayed();

    retry->ClickRetry();
    RunFor(0.1);
    // The button answers with its sound even though nothing else happens: no event, no request and
    // no change of state.
    EXPECT_THAT(_sounds->TakePlayed(), ElementsAre("ButtonClick"));
    EXPECT_THAT(Events("g_awards_action"), IsEmpty());
    EXPECT_EQ(Server().Requests(constants::kAwardsServerPath).size(), asked);
    EXPECT_EQ(retry->State(), RetryRowState::Loading);

    // The answer that was waited for still rebuilds the tab.
    Server().Mend();
    // Waits for the request that was held, now that the server answers, instead of starting
    // another.
    ASSERT_TRUE(RunUntil([&] { return !_manager->MetaManager()->IsUpdating(); }, 10));
    RunFor(0.5);
    EXPECT_TRUE(_manager->IsCatalogWasLoaded());
}

// A refusal that is no server error: a server error would stop the catalog for the rest of the run.
TEST_F(AwardsScreenTest, AFailedCatalogLeavesTheRetryRowInErrorUntilATapFetchesIt) {
    ClaimCup(2026, 1, 3, 31);
    // Broken before the page is shown, since in this test the page itself asks for the catalog.
    Server().Break(std::string(constants::kAwardsServerPath), test::Fault::Status(404));
    AwardsTabAbstract& cups = *ShowPage().Viewer().CurrentTab();
    auto* retry = dynamic_cast<RetryRowView*>(cups.Scroller().GetCellViewAtDataIndex(0));
    ASSERT_NE(retry, nullptr);
    ASSERT_TRUE(RunUntil([&] { return !_manager->MetaManager()->IsUpdating(); }, 10));
    RunFor(0.5);
    EXPECT_EQ(retry->State(), RetryRowState::Error);
    EXPECT_THAT(Kinds(cups), ElementsAre("retry"));
    // A failure is not followed by further attempts of the module's own; the next request has to
    // come from the tap.
    EXPECT_THAT(Server().Requests(constants::kAwardsServerPath), SizeIs(1)) << "no retries after the first";

    Server().Mend();
    ClearEvents();
    retry->ClickRetry();
    // Read straight after the tap, with no time run in between, so the event is sent by the tap
    // itself and not by the answer.
    const auto actions = Events("g_awards_action");
    ASSERT_THAT(actions, SizeIs(1));
    EXPECT_EQ(actions[0].Param("action"), "retry");
    ASSERT_TRUE(RunUntil([&] { return _manager->IsCatalogWasLoaded() && !_manager->MetaManager()->IsUpdating(); }, 10));
    RunFor(0.5);
    EXPECT_THAT(Kinds(cups), ElementsAre("space 16", "header 2026", "space 16", "row 1", "space 24"));
}

TEST_F(AwardsScreenTest, TheRetryButtonFitsItsLabelAgainInANewLanguage) {
    Application::SetOnline(false);
    AwardsWindowContent& page = ShowPage();
    const auto* retry = dynamic_cast<RetryRowView*>(page.Viewer().CurrentTab()->Scroller().GetCellViewAtDataIndex(0));
    ASSERT_NE(retry, nullptr);
    // Kept as the measure: the button has to grow when the language changes while the row is
    // showing.
    const float english = retry->RetryButton()->Width();

    _strings->SetLanguage("de");  // "Erneut versuchen" is wider than "Try again"
    RunFor(0.5);
    const Label* label = retry->RetryButton()->GetComponentInChildren<Label>();
    ASSERT_NE(label, nullptr);
    EXPECT_GT(retry->RetryButton()->Width(), english);
    // The label's width with 16 on each side, but never less than 72. A label 100 wide gives 132,
    // and one 30 wide gives 72 rather than 62.
    EXPECT_FLOAT_EQ(retry->RetryButton()->Width(), std::max(label->PreferredWidth() + 2 * 16, 72.0f));
}

TEST_F(AwardsScreenTest, AFailedPictureOfTheTabInViewRaisesOneToastThatHidesAfterFiveSeconds) {
    ClaimTrophy(1101, DateTime::From(2026, 1, 5));
    LoadCatalog();
    AwardsWindowContent& page = ShowPage();
    AwardsToastController& toast = page.Toast();

    _manager->AwardLoadFail.Raise(AwardType::Event, 1101);  // the Events tab is not in view
    EXPECT_FALSE(IsToastShown());
    // A failure of the kind in view brings the toast up at once, as the page has subscribed
    // already, so nothing is left waiting as a request.
    _manager->AwardLoadFail.Raise(AwardType::Challenge, 1);
    EXPECT_TRUE(IsToastShown());
    EXPECT_FALSE(toast.IsRequested());

    page.OnTabClick(1);
    _manager->AwardLoadFail.Raise(AwardType::Event, 1101);  // one toast a showing
    // Counted from just after the second failure. The toast is down by then, so that failure
    // neither raised a new one nor kept the first one up.
    RunFor(5.5);
    EXPECT_FALSE(IsToastShown());
}

// A failure while the screen still slides in waits for it; a tap ends the toast and its timer, and a showing hears
// one failure however often it subscribes.
TEST_F(AwardsScreenTest, AToastWaitsForTheScreenToTakeInputAndATapEndsItAndItsTimer) {
    ClaimCup(2026, 1, 3, 31);
    LoadCatalog();
    ui::WindowsManager& windows = ui::CreateUiRoot();
    // Built by hand and not through ShowPage, which runs ShowLogic and OnSubscribe in one go and
    // leaves no room for a failure between them.
    _page = ui::Build<AwardsWindowContent>(windows.GetCanvas()->GetNode(), AwardsWindowContent::Template());
    _page->OnInit({.AwardsManager = _manager.get()});
    // Shows the page with a failure raised between ShowLogic and OnSubscribe. The toast is then
    // only requested; subscribing turns the request into a visible toast and clears it. The events
    // are emptied first, so a later count covers this showing alone.
    const auto show = [&] {
        _page->ShowLogic();
        ClearEvents();
        _manager->AwardLoadFail.Raise(AwardType::Challenge, 1);
        EXPECT_FALSE(IsToastShown());
        EXPECT_TRUE(_page->Toast().IsRequested());
        _page->OnSubscribe();
        RunFor(0.5);
        EXPECT_TRUE(IsToastShown());
        EXPECT_FALSE(_page->Toast().IsRequested());
    };
    show();
    _manager->AwardLoadFail.Raise(AwardType::Challenge, 1);
    const auto shown = Events("awards_toast_show");
    // Two failures were raised in this showing, one before and one after subscribing, and the
    // toast was shown once.
    ASSERT_THAT(shown, SizeIs(1));
    EXPECT_EQ(shown[0].Param("type"), "error");

    // About 2 of the toast's 5 seconds have passed, so its hiding below is due to the tap and not
    // to the timer.
    RunFor(1.5);
    _sounds->TakePlayed();
    test::Tap(*this, _page->ToastView()->GetNode()->GetComponentInChildren<engine::Button>());
    RunFor(0.5);
    EXPECT_FALSE(IsToastShown());
    // A timer left running could hide the toast of a later showing too early.
    EXPECT_FALSE(_page->Toast().IsHidePending());
    EXPECT_THAT(_sounds->TakePlayed(), ElementsAre("ButtonClick"));

    // Subscribed again without a new showing, the controller hears no failure.
    _page->OnUnsubscribe();
    _page->OnSubscribe();
    // The showing has used up its one failure. ShowLogic makes the controller listen again, and
    // OnSubscribe alone does not.
    _manager->AwardLoadFail.Raise(AwardType::Challenge, 1);
    EXPECT_FALSE(IsToastShown());

    // Untapped, the next showing's toast hides itself after 5 s.
    _page->OnUnsubscribe();
    _page->HideLogic();
    show();
    // With the half second inside `show` this is 4.5 s, short of 5; the next 1.5 s go past it.
    RunFor(4);
    EXPECT_TRUE(IsToastShown());
    RunFor(1.5);
    EXPECT_FALSE(IsToastShown());
    EXPECT_FALSE(_page->Toast().IsHidePending());
}

TEST_F(AwardsScreenTest, APhoneSwipeTurnsThePageOnlyWhileSwipesAreOn) {
    _manager.reset();
    StartManager(/*swipes=*/true);
    ClaimCup(2026, 1, 31, 31);
    ClaimTrophy(1101, DateTime::From(2026, 1, 5));
    LoadCatalog();
    AwardsWindowContent& page = ShowPage();
    AwardsTabsViewerBase& viewer = page.Viewer();
    const Rect pixels = ScreenRectOf(*viewer.GetNode());
    // Drags are given in pixels but the thresholds in layout units, so lengths are converted by
    // the viewer's own size.
    const float pixelsPerUnit = pixels.width / viewer.GetNode()->Width();
    const auto swipe = [&](float units) {
        // Every swipe starts from the first page, settled, so the cases do not depend on each
        // other.
        viewer.Select(0);
        RunFor(0.5);
        // Leftwards, towards the next page.
        test::Drag(*this, pixels.Center(), pixels.Center() - Vec2(units * pixelsPerUnit, 0), 10);
        RunFor(0.5);
        return viewer.CurrentIndex();
    };
    // Over a list a drag begins after 10 pixels, which on this screen of one pixel a unit lies above the pages' own
    // 5 units; past both, any length turns the page, and a swipe the other way on the first page stays.
    const std::pair<float, int> cases[] = {{4, 0}, {12, 1}, {-80, 0}, {80, 1}};
    for (const auto& [units, index] : cases) EXPECT_EQ(swipe(units), index) << units;
    // Written right to left, the next page lies to the left and comes with a swipe to the right.
    _strings->SetLanguage("ar");
    EXPECT_EQ(swipe(80), 0);
    EXPECT_EQ(swipe(-80), 1);
    _strings->SetLanguage("en");

    // Shown again with swipes off, only the tabs turn the pages.
    page.OnUnsubscribe();
    page.HideLogic();
    _manager.reset();
    StartManager(/*swipes=*/false);
    // The page was initialised with the manager that is now gone, so it gets the new one before it
    // is shown.
    page.OnInit({.AwardsManager = _manager.get()});
    page.ShowLogic();
    page.OnSubscribe();
    EXPECT_EQ(swipe(80), 0);
}

TEST_F(AwardsScreenTest, OnATabletTheTabsCrossFadeOverTheIslandWhichOnlyTheShownListMoves) {
    for (const int year : {2023, 2024, 2025}) {
        // 36 cups make a list much taller than the viewer, against a single trophy on the other
        // tab. The island's two heights must differ for this test to tell them apart.
        for (int month = 1; month <= 12; ++month) ClaimCup(year, month, 31, 31);
    }
    ClaimTrophy(1101, DateTime::From(2026, 1, 5));
    LoadCatalog();
    ui::WindowsManager& windows = ui::CreateUiRoot();
    // The viewer stands alone here, without the page around it, so the test itself stretches it
    // over the canvas and calls its show step.
    auto* viewer =
        ui::Build<AwardsTabsViewerInnerTablet>(windows.GetCanvas()->GetNode(), AwardsTabsViewerInnerTablet::Template());
    viewer->GetNode()->SetAnchors({0, 0}, {1, 1});
    viewer->GetNode()->SetSizeDelta({0, 0});
    viewer->Initialize(_manager.get());
    viewer->ShowLogic({AwardsTabType::Challenges, AwardsTabType::Events}, 0, true);
    RunFor(0.5);
    AwardsTabAbstract& cups = *viewer->Tabs()[0];
    AwardsTabAbstract& trophies = *viewer->Tabs()[1];
    const auto alpha = [](const AwardsTabAbstract& tab) { return tab.GetNode()->GetComponent<CanvasGroup>()->Alpha(); };
    ASSERT_GT(cups.GetContentHeight(), cups.Rect()->Height());
    const float cupsIsland = viewer->IslandHeight();
    EXPECT_FLOAT_EQ(cupsIsland, viewer->GetNode()->Height()) << "a long list's island stops at the viewer's foot";

    // A flick on the cups that still glides while the trophies fade in.
    cups.Scroller().SetScrollVelocity(3000);
    RunFor(0.05);
    viewer->Select(1);
    RunFor(0.2);
    // The glide of the leaving list has to last into the fade. Otherwise the island's height below
    // would not show that this list has stopped moving it.
    EXPECT_GT(cups.Scroller().ScrollVelocity(), 0);
    EXPECT_GT(alpha(trophies), 0);
    EXPECT_LT(alpha(trophies), 1);
    // The cups still scroll, but the island already follows the trophies.
    EXPECT_NE(viewer->IslandHeight(), cupsIsland);
    RunFor(0.3);
    EXPECT_EQ(alpha(trophies), 1);
    EXPECT_EQ(alpha(cups), 0);
    // A short list's island ends under its last row, the room after the row left out.
    EXPECT_FLOAT_EQ(viewer->IslandHeight(), trophies.GetContentHeight() - 24);

    // A turn rebuilds the shown tabs two frames later, once the new sizes have settled.
    int rebuilds = 0;
    // ScrollUpdated serves as the sign of a rebuild: none after the first frame, at least one
    // after the second.
    trophies.ScrollUpdated.Subscribe(this, [&](int) { ++rebuilds; });
    viewer->OnOrientationChanged();
    RunFrames(1);
    EXPECT_EQ(rebuilds, 0);
    RunFrames(1);
    EXPECT_GT(rebuilds, 0);
}

}  // namespace
}  // namespace veltrix::awards
