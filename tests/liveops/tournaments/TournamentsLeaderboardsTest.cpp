/*
 * Exercises the tournament leaderboards from pure ranking helpers up to whole screens driven by
 * simulated touches, turns and server answers. The first tests call static functions on hand-made
 * data; a second group restarts a bare engine with phone or tablet metrics and measures layout
 * components. The rest open a real screen over a sample tournament, whose data fixes the player's
 * current place and the place last seen. A difference between the two starts the climb animation,
 * so a test needing a still board uses equal places or waits for the animation's end. Places are
 * 0-based throughout, so index 3 is the fourth row.
 */
#include <algorithm>
#include <cmath>
#include <set>
#include <utility>

#include <gtest/gtest.h>

#include "core/screen/ScreenUtils.h"
#include "core/text/ArabicSupport.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Screen.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/ScreenSpace.h"
#include "engine/ui/controls/ScrollView.h"
#include "liveops/tournaments/TournamentsAwards.h"
#include "liveops/tournaments/backend/BackendControllerBase.h"
#include "liveops/tournaments/event/TournamentEvent.h"
#include "liveops/tournaments/event/TournamentsEventController.h"
#include "liveops/tournaments/leaderboards/LeaderboardView.h"
#include "liveops/tournaments/leaderboards/ScrollSnap.h"
#include "liveops/tournaments/leaderboards/TournamentsLayoutComponents.h"
#include "liveops/tournaments/leaderboards/TournamentsLeaderboardsScreen.h"
#include "liveops/tournaments/leaderboards/TournamentsThemedHelpers.h"
#include "liveops/tournaments/resources/TournamentsThemeKeys.h"
#include "liveops/tournaments/ui/TournamentsMaintenanceViews.h"
#include "localization/controller/LocalizationControllerBase.h"
#include "server/Faults.h"
#include "support/core/TestContext.h"
#include "support/engine/EngineTest.h"
#include "support/engine/UiTest.h"
#include "support/liveops/tournaments/TournamentsScreensFixture.h"
#include "support/localization/BuiltInStrings.h"
#include "themes/ThemeManager.h"
#include "ui/framework/windows/WindowSwipeTransitions.h"
#include "ui/framework/windows/WindowsManager.h"
#include "ui/kit/segmented/SegmentedControlsV2.h"
#include "ui/kit/transitions/ModalWindowTransition.h"

namespace veltrix::tournaments {
namespace {

using Fixture = test::TournamentsScreensFixture;

// Collects the place label of every row in the order the page holds them. During a climb the rows
// stand in the seen order while their labels may already differ from their index, so the labels
// are read and not assumed.
std::vector<int32_t> Shown(const LeaderboardView& page) {
    std::vector<int32_t> places;
    for (const LeaderboardUserData& user : page.Shown()) places.push_back(user.Pos);
    return places;
}

// Builds a row around a fresh response entry of the total-score board. Pos is not set here, so a
// caller that tests places has to number the rows itself.
LeaderboardUserData User(int32_t score, bool player = false) {
    auto entry = std::make_shared<TournamentsResponseTournamentLeaderboardData>();
    entry->Ts = score;
    entry->P = player;
    return {entry, LeaderboardType::total_score};
}

// Each trophy carries the last 1-based place it reaches, while the result is indexed from 0 and
// ends at the lowest trophy. With limits 1, 3 and 10 that gives ten entries: index 0 is Gold,
// index 2 is Silver and index 9 is Bronze.
TEST(LeaderboardRanks, TrophiesDecorateEveryPlaceTheyReachAndNothingBeyond) {
    const std::vector<RankInfo> infos = DefaultRanksInfo();
    const std::vector<TrophyInfo> trophies = {
        {TrophyType::Gold, 1, 11}, {TrophyType::Silver, 3, 12}, {TrophyType::Bronze, 10, 13}};
    const std::vector<RankData> ranks = CreateRanksData(trophies, infos);
    ASSERT_EQ(ranks.size(), 10u);
    EXPECT_EQ(ranks[0].Type, TrophyType::Gold);
    EXPECT_EQ(ranks[2].Type, TrophyType::Silver);
    EXPECT_EQ(ranks[9].Type, TrophyType::Bronze);
    EXPECT_EQ(ranks[9].MedalId, 13u);
    // Place 2 lies after Gold's limit of 1 and within Silver's limit of 3, so index 1 already
    // wears the silver sprite.
    EXPECT_EQ(ranks[1].RankSprite, "tn_rank_silver");

    // A trophy without a look adds nothing; a board without trophies has no decorations.
    EXPECT_EQ(CreateRanksData({{TrophyType::Copper, 4, 1}}, {infos[0]}).size(), 0u);
    EXPECT_TRUE(CreateRanksData({}, infos).empty());
}

TEST(LeaderboardRanks, TheSeenOrderPutsThePlayerBackAndTheRowsRelabelAsItPasses) {
    std::vector<LeaderboardUserData> board;
    for (int32_t i = 0; i < 6; ++i) board.push_back(User(100 - i, i == 1));
    // The labels start equal to the indexes, so the order checked at the end can come only from
    // the two calls under test.
    for (int32_t i = 0; i < 6; ++i) board[static_cast<size_t>(i)].Pos = i;

    // The player climbed from place 5 to place 2 (0-based 4 to 1).
    LeaderboardView::RevertToSeenOrder(board, 4, 1);
    // The player's entry moves from index 1 to index 4 and the three entries it had passed move up
    // by one. The scores then read 100, 98, 97, 96, 99, 95, which is why index 1 holds 98.
    EXPECT_TRUE(board[4].IsPlayer());
    EXPECT_EQ(board[1].GetActualScore(), 98);
    LeaderboardView::ApplyNewPosForModifiedEntries(board, 4, 1);
    std::vector<int32_t> places;
    for (const LeaderboardUserData& user : board) places.push_back(user.Pos);
    // Rows stand in the seen order but carry the new places: the three that were passed read 2, 3
    // and 4, and the player at index 4 reads 1. These are the labels the board has once the
    // player's row has travelled past them.
    EXPECT_EQ(places, (std::vector<int32_t>{0, 2, 3, 4, 1, 5}));

    // Out of the board: nothing moves.
    LeaderboardView::RevertToSeenOrder(board, 9, 1);
    // Index 9 lies beyond the six entries, so the call must leave the order as the earlier revert
    // made it, with the player still at index 4.
    EXPECT_TRUE(board[4].IsPlayer());
}

// The count says how many placeholders a mask must hold, starting at {0}. With a count of 2 the
// mask "{1}" fails because {0} is missing, and with a count of 0 a mask without placeholders
// passes.
TEST(TournamentsTextUtils, MaskArgumentsAreCheckedUpToTheCount) {
    EXPECT_TRUE(TournamentsTextUtils::CheckMaskArguments("{0} of {1}", 2));
    EXPECT_FALSE(TournamentsTextUtils::CheckMaskArguments("{1}", 2));
    EXPECT_TRUE(TournamentsTextUtils::CheckMaskArguments("none", 0));
    // Only the first space becomes a line break, so a name of three words still fills two lines
    // and not three.
    EXPECT_EQ(TournamentsTextUtils::GetTwoLinesUsername("Ada Lovelace King"), "Ada\nLovelace King");
}

// Base for tests that need the engine and its metrics but no open leaderboard screen. Each test
// builds its own nodes, so the sizes it expects follow from the numbers in the test itself.
class TournamentsLayout : public test::EngineTest {
protected:
    /// A fresh engine on a phone or a tablet; with the project context first where components must follow turns.
    void StartOn(bool isTablet, bool withContext) {
        // The restart comes first so that the project context and the screen metrics set after it
        // belong to the new engine. In the other order they would be set on the engine that is
        // being replaced.
        RestartEngine();
        if (withContext) test::TestContext::Get();
        Screen::SetMetrics(isTablet ? ScreenMetrics{.size = {1536, 2048}, .dpi = 264}
                                    : ScreenMetrics{.size = {1080, 2400}, .dpi = 400});
        // A fatal assertion leaves only this helper and not the test that called it. Callers
        // therefore wrap the call in ASSERT_NO_FATAL_FAILURE, which also stops them when the
        // metrics are not classed as the device they asked for.
        ASSERT_EQ(core::ScreenUtils::IsTablet(), isTablet);
    }
};

// Cutting works on the sum of single-character widths, so the test first proves that GetTextWidth
// measures the same way, and then checks the cut from both sides: it stays under the width, and
// one more character would not.
TEST_F(TournamentsLayout, ANicknameThatDoesNotFitIsCutBeforeThePostfixUnderTheWidth) {
    Ref<Label> label;
    test::Show(*this, ui::Text("", {.size = 15}).Into(label));
    const std::string name = "Wilhelmina Montgomery";
    const int full = TournamentsTextUtils::GetTextWidth(label, name);
    ASSERT_GT(full, 0);
    // The sum of the characters' advances, as the cut adds them, with no pair fitted closer.
    float advances = 0;
    for (const char character : name) advances += label->PreferredSize(std::string(1, character)).x;
    // The fractions are summed first and dropped once at the end. Cutting each character to whole
    // units would lose up to one unit per letter, which adds up over a name of 21 characters.
    EXPECT_EQ(full, static_cast<int>(advances));
    // A missing label and an empty text both measure as 0 and do not fail, so a caller can ask
    // before its label exists.
    EXPECT_EQ(TournamentsTextUtils::GetTextWidth(nullptr, name), 0);
    EXPECT_EQ(TournamentsTextUtils::GetTextWidth(label, ""), 0);
    // A limit equal to the full width returns the name unchanged, without the postfix.
    EXPECT_EQ(TournamentsTextUtils::GetTrunkedUsername(name, "...", full, label), name);

    const std::string cut = TournamentsTextUtils::GetTrunkedUsername(name, "...", full / 2, label);
    EXPECT_TRUE(cut.starts_with("Wilh")) << cut;
    EXPECT_TRUE(cut.ends_with("...")) << cut;
    // Measured in fractions: whole units per character would let a long cut run past the width.
    const auto advance = [&](const std::string& text) { return label->PreferredSize(text).x; };
    // The postfix counts against the limit before any letter does, so the sum starts with the
    // three dots and then adds the letters that were kept.
    float sum = advance(".") * 3;
    for (const char character : cut.substr(0, cut.size() - 3)) sum += advance(std::string(1, character));
    // The comparison is strict in fractions, while the whole-unit width checked next may equal the
    // limit, because dropping the fraction can only make the measured value smaller.
    EXPECT_LT(sum, static_cast<float>(full / 2));
    EXPECT_LE(TournamentsTextUtils::GetTextWidth(label, cut), full / 2);
    // One more character would have reached the width.
    EXPECT_GE(sum + advance(name.substr(cut.size() - 3, 1)), static_cast<float>(full / 2));

    // Both widths are rounded down, so this limit is no larger than the true width of the dots and
    // the first letter together. Adding the W would reach the limit, and the result is the postfix
    // alone.
    const int postfixAndFirst =
        TournamentsTextUtils::GetTextWidth(label, "...") + TournamentsTextUtils::GetTextWidth(label, "W");
    EXPECT_EQ(TournamentsTextUtils::GetTrunkedUsername(name, "...", postfixAndFirst, label), "...");
}

// On the canvas itself: an element fits as it wakes, and the leaderboard's elements again when the device turns.
TEST_F(TournamentsLayout, PhonesNarrowElementsToTheCanvasAndTabletsKeepThem) {
    // Both devices run the same nodes, so each expectation below is a pair: the tablet's value is
    // the size given, and the phone's value is the size after narrowing.
    for (const bool isTablet : {false, true}) {
        SCOPED_TRACE(isTablet);
        // As in the game, where the components follow turns only once a project context exists.
        ASSERT_NO_FATAL_FAILURE(StartOn(isTablet, true));
        Node* root = Node::Create("Root");
        root->AddComponent<Canvas>();
        // The canvas is 360 wide, and the default padding of 20 on each side leaves 320 for an
        // element. A row of 380 is therefore cut to 320, while one of 300 fits and stays.
        root->SetSizeDelta({360, 640});
        const auto place = [&](Vec2 size) {
            Node* node = Node::Create("Element", root);
            node->SetSize(size);
            return node;
        };
        Node* row = place({380, 50});
        row->AddComponent<LeadebroardsDeviceSpecificComponent>();
        Node* square = place({380, 50});
        // The third argument makes the height follow the width once the element is narrowed: 380
        // by 50 becomes 320 by 320 on a phone. On a tablet nothing is narrowed, so the height
        // stays 50.
        square->AddComponent<LeadebroardsDeviceSpecificComponent>(20, 20, true);
        Node* narrow = place({300, 50});
        narrow->AddComponent<LeadebroardsDeviceSpecificComponent>();
        Node* pagination = place({328, 8});
        // The pagination is only 328 wide, less than the canvas itself, but 328 plus 40 of padding
        // is more than 360. It shows that the padding takes part in the comparison and not just in
        // the result.
        pagination->AddComponent<ScalerPaginationElement>();
        // The device's own rectangle first, then the narrowing.
        Node* placed = place({100, 10});
        placed->AddComponent<LeadebroardsDeviceSpecificComponent>(
            20, 20, false,
            kit::DeviceSpecificRectTransform(kit::RectTransformSettings{.sizeDelta = {380, 40}},
                                             kit::RectTransformSettings{.sizeDelta = {500, 60}}));
        // A phone first takes its own 380 by 40 and is then narrowed to 320 by 40. A tablet takes
        // 500 by 60 and keeps it, though that is wider than the canvas.
        EXPECT_EQ(placed->Size(), isTablet ? Vec2(500, 60) : Vec2(320, 40));
        EXPECT_EQ(row->Size(), isTablet ? Vec2(380, 50) : Vec2(320, 50));
        EXPECT_EQ(square->Size(), isTablet ? Vec2(380, 50) : Vec2(320, 320));
        EXPECT_EQ(narrow->Size(), Vec2(300, 50));
        EXPECT_EQ(pagination->Size(), isTablet ? Vec2(328, 8) : Vec2(320, 8)) << "360 < 328 + 40";

        root->SetSizeDelta({280, 640});
        // The static event stands in for a turn of the device. At a canvas width of 280 the room
        // is 240, so even the element of 300 that fitted before is now narrowed. On a tablet the
        // sizes stay as they were.
        ui::WindowsManager::OrientationChangedStatic().Raise(ui::QuilScreenOrientation::Portrait);
        EXPECT_EQ(row->Size(), isTablet ? Vec2(380, 50) : Vec2(240, 50));
        EXPECT_EQ(narrow->Size(), isTablet ? Vec2(300, 50) : Vec2(240, 50));
        EXPECT_EQ(placed->Size(), isTablet ? Vec2(500, 60) : Vec2(240, 40));
    }
}

// The sheet leaves as it came: back into the stack of modal cards on a tablet, sliding down on a phone.
TEST_F(TournamentsLayout, TheModalBoardClosesWithTheModalBackOnATabletAndASwipeDownOnAPhone) {
    for (const bool isTablet : {false, true}) {
        SCOPED_TRACE(isTablet);
        ASSERT_NO_FATAL_FAILURE(StartOn(isTablet, false));
        const ui::TransitionPtr close = TournamentsLeaderboardsModalScreenController::GetCloseTransition();
        // The two casts expect opposite answers, so on either device one transition type is
        // required and the other is ruled out.
        EXPECT_EQ(dynamic_cast<kit::ModalWindowTransition*>(close.get()) != nullptr, isTablet);
        EXPECT_EQ(dynamic_cast<ui::WindowSwipeTransitionBack*>(close.get()) != nullptr, !isTablet);
    }
}

// On a tablet the maintenance notice is centred, no wider than the limit nor its device width; on a phone it spans its
// parent. A short text still leaves it its least height.
TEST_F(TournamentsLayout, TheMaintenancePanelIsCentredOnATabletAndSpansAPhone) {
    for (const bool isTablet : {false, true}) {
        SCOPED_TRACE(isTablet);
        ASSERT_NO_FATAL_FAILURE(StartOn(isTablet, true));
        const test::BuiltInStrings strings;
        for (const float limit : {300.f, 700.f}) {
            Ref<LeaderboardsMaintenancePanel> panel;
            // The parent is 800 wide, larger than both limits, so a tablet's panel has free room
            // on its sides and its centring can be measured.
            test::Show(*this,
                       ui::Element("Screen").Size(800, 600).Add(LeaderboardsMaintenancePanel::Template().Into(panel)));
            ASSERT_NE(panel.Get(), nullptr);
            // Configure applies the limit and returns the height it settled on. A frame runs
            // before the rectangles are read, so that the frame compared with this height is the
            // one laid out after it.
            const float height = panel->Configure(limit);
            RunFrames(1);
            const Rect frame = test::FrameOf(panel->Rt());
            const Rect parent = test::FrameOf(panel->Rt()->Parent());
            const float width = isTablet ? std::min(limit, LeaderboardsMaintenancePanel::kTabletWidth) : 800.f;
            EXPECT_NEAR(frame.width, width, 0.5f) << limit;
            // Half of the room left over is expected on the left. On a phone the width is the
            // parent's 800, so the same formula gives 0 and the panel starts at the parent's edge.
            EXPECT_NEAR(frame.x - parent.x, (800 - width) / 2, 0.5f) << limit;
            EXPECT_GE(height,
                      LeaderboardsMaintenancePanel::kInnerOffsetsY + LeaderboardsMaintenancePanel::kMinTextHeight);
            EXPECT_NEAR(frame.height, height, 0.5f);
        }
    }
}

TEST_F(TournamentsLayout, TheParticlesHolderTakesThePlacementOfTheDeviceAndItsOrientation) {
    // One device with the placement it should have upright. The landscape scale is not part of the
    // case, because only the tablet has a separate one.
    struct Case {
        ScreenMetrics metrics;
        Vec2 scale;
        Vec2 position;
    };
    const ScreenMetrics tablet{.size = {1536, 2048}, .dpi = 264};
    const ScreenMetrics phone{.size = {1080, 2400}, .dpi = 400};
    for (const Case& c : {Case{phone, {1, 1}, {0, -21}}, Case{tablet, {1.4f, 1.5f}, {0, -32}}}) {
        SCOPED_TRACE(c.metrics.size.x);
        RestartEngine();
        Screen::SetMetrics(c.metrics);
        Node* holder = Node::Create("Holder", Node::Create("Root"));
        // The component places its node as it is added, so the first pair of expectations needs
        // neither a frame nor a call.
        auto* layout = holder->AddComponent<TournamentsParticlesLayoutComponent>();
        EXPECT_EQ(holder->LocalScale(), c.scale);
        EXPECT_EQ(holder->AnchoredPosition(), c.position);
        // Turned: a tablet takes its landscape pair, a phone keeps its own.
        Screen::SetMetrics({.size = {c.metrics.size.y, c.metrics.size.x}, .dpi = c.metrics.dpi});
        // The scale is applied by hand here because the metrics change without any window
        // reporting a turn. The test with the UI controller's windows further down covers the
        // event.
        layout->ApplyScale();
        // A turned tablet goes from 1.4 by 1.5 to 1.25 by 1.3, while the phone stays at 1 by 1.
        // The position does not depend on the turn on either device.
        EXPECT_EQ(holder->LocalScale(), c.metrics.size == tablet.size ? Vec2(1.25f, 1.3f) : c.scale);
        EXPECT_EQ(holder->AnchoredPosition(), c.position);
    }
}

// Base for tests that open the real leaderboard screen through the windows manager. Its helpers
// return settled state, so a test that wants to watch an animation has to trigger it after they
// return.
class TournamentsLeaderboardsTest : public Fixture {
protected:
    TournamentsLeaderboardsScreenController& Open(TournamentEvent& tournament, bool sendRequest = false) {
        auto* screen = TournamentsLeaderboardsScreenController::OpenScreen(
            Windows(), {.Tournament = &tournament, .Placement = "test", .SendRequest = sendRequest});
        EXPECT_NE(screen, nullptr);
        // The screen may put the tutorial popup on top of itself as it opens. Settling here lets a
        // caller test the top screen right away, or close the tutorial with a single call.
        Settle();
        return *screen;
    }

    TournamentsLeaderboardsScreenView& View(TournamentsLeaderboardsScreenController& screen) {
        return *screen.WindowView();
    }

    /// The tutorial of a first visit is out of the way.
    void CloseTutorial() {
        // The check makes the call harmless when no tutorial came up. Going back without it would
        // close the leaderboard screen itself.
        if (TopScreen() == "tournaments_tutorial_popup") {
            Windows().Back();
            Settle();
        }
    }

    /// The board of a player on place 8, settled and scrolled to its top rows.
    LeaderboardView& OpenAtTheTop() {
        // The second argument of Sample is the place last seen. With 8 given for both, the player
        // has not moved since the last visit and no climb is played.
        TournamentsLeaderboardsScreenController& screen = Open(Sample(SampleData(8), 8));
        CloseTutorial();
        LeaderboardView& page = *View(screen).TryGetLeaderboardView();
        // The scroll position is set only after the page has stopped animating, since an opening
        // scroll still running would move the list again.
        RunUntil([&] { return !page.Animating(); }, 5);
        page.ListView().SetScrollPosition(0);
        // The frames let the list bring in the rows of its new position before a test walks over
        // them.
        RunFrames(2);
        return page;
    }
};

/// The game's name fonts, told apart from every language's faces.
class TournamentsEntryFontsTest : public TournamentsLeaderboardsTest {
protected:
    // The fonts are set in the constructor because gtest runs it before SetUp, so they are already
    // in place for whatever the fixture sets up from the settings.
    TournamentsEntryFontsTest() {
        settings.MediumEngineFont = Font::Default(FontWeight::Medium)->Renamed("names medium");
        settings.DefaultEngineFont = Font::Default(FontWeight::Regular)->Renamed("names regular");
    }
};

// Nicknames and scores take their fonts from different sources: a nickname from the module's
// settings, the same in each language, and a score from the face of the current language. The test
// changes the language with the page open, so rows that already exist must pick up the new face.
TEST_F(TournamentsEntryFontsTest, NicknamesTakeTheNameFontsAtTheScoreSizeAndPlacesTheLanguagesFacesAfterAChange) {
    LeaderboardView& page = OpenAtTheTop();

    for (const char* language : {"en", "ar"}) {
        SCOPED_TRACE(language);
        Strings().SetLanguage(language);
        RunFrames(1);
        // The faces are fetched again inside the loop because they belong to the language just
        // set. Pointers kept from the first language would compare the second one's rows with the
        // wrong fonts.
        const localization::RichFont* bold = Strings().fonts->GetFont(localization::ProjectFontStyle::SubheadlineBold);
        const localization::RichFont* regular =
            Strings().fonts->GetFont(localization::ProjectFontStyle::SubheadlineDefault);
        ASSERT_TRUE(bold && bold->asset && regular && regular->asset);
        std::set<bool> seen;
        for (LeaderboardPlayerEntryView* row : page.DataList().Rows()) {
            row->UpdateView();
            const bool highlighted = row->IsHighlighted();
            seen.insert(highlighted);
            SCOPED_TRACE(row->Position);
            // A row is highlighted when it is the player's or holds one of the top three places.
            // With the player on place 8 that means places 0, 1, 2 and 8, and the rows 3 to 7
            // between them are plain.
            EXPECT_EQ(highlighted, row->IsPlayer() || (row->User() && row->User()->Pos < 3));
            EXPECT_EQ(row->Username()->Style().font,
                      highlighted ? settings.MediumEngineFont : settings.DefaultEngineFont);
            EXPECT_EQ(row->Score()->Style().font, (highlighted ? bold : regular)->asset);
            EXPECT_FALSE(row->Score()->Style().bold) << "the face carries the weight";
            EXPECT_EQ(row->Username()->Style().size, row->Score()->Style().size);
        }
        // Both kinds must have been met, or the checks above would have tested only one branch of
        // each font choice.
        EXPECT_EQ(seen, (std::set<bool>{false, true})) << "highlighted rows and plain ones";
    }
}

// Without name fonts in the settings, every nickname keeps its label's own font, highlighted or not.
TEST_F(TournamentsLeaderboardsTest, WithoutNameFontsNicknamesKeepTheirLabelsFont) {
    // States the precondition: if the fixture's settings ever gained a name font, this test would
    // no longer cover the fallback.
    ASSERT_FALSE(settings.MediumEngineFont || settings.DefaultEngineFont);
    LeaderboardView& page = OpenAtTheTop();
    std::set<bool> seen;
    for (LeaderboardPlayerEntryView* row : page.DataList().Rows()) {
        row->UpdateView();
        SCOPED_TRACE(row->Position);
        seen.insert(row->IsHighlighted());
        EXPECT_FALSE(row->Username()->Style().bold);
        // The first row holds a top place and is highlighted, so comparing each row with it shows
        // that highlighting does not change the font.
        EXPECT_EQ(row->Username()->Style().font, page.DataList().Rows().front()->Username()->Style().font);
    }
    EXPECT_EQ(seen, (std::set<bool>{false, true})) << "highlighted rows and plain ones";
}

TEST_F(TournamentsLeaderboardsTest, RowsTakeTheirTitleColourByPlaceAndMaintenanceAndMedalsKeepTheirOwn) {
    LeaderboardView& page = OpenAtTheTop();
    const Color title = TournamentsColor("tn_player");
    const Color highlighted = TournamentsColor("tn_player_highlighted");
    const Color outdated = TournamentsColor("tn_player_outdated");
    // If two theme colours were equal, a row with the wrong one would still pass, so the test
    // insists that they differ before it relies on them.
    ASSERT_NE(title, highlighted);
    ASSERT_NE(outdated, highlighted);

    for (const bool maintenance : {false, true}) {
        SCOPED_TRACE(maintenance);
        Controller().Maintenance()->SetMaintenanceState(maintenance);
        // The state is set on the controller and the open page is told to colour itself anew. The
        // theme update has to follow the state, or the rows would be coloured for the old one.
        page.UpdateTheme();
        RunFrames(1);
        std::set<int32_t> places;
        for (LeaderboardPlayerEntryView* row : page.DataList().Rows()) {
            // A row without a user or on an inactive node shows nothing, so it has no colour to
            // check.
            if (!row->User() || !row->GetNode()->IsActiveInHierarchy()) continue;
            const int32_t place = row->User()->Pos;
            SCOPED_TRACE(place);
            places.insert(place);
            // The order of the conditions is the rule. The player's row stays highlighted even
            // during maintenance, and maintenance goes before the place: another user on place 0
            // is highlighted normally and outdated while maintenance lasts.
            const Color expected = row->IsPlayer() ? highlighted
                                   : maintenance   ? outdated
                                   : place < 3     ? highlighted
                                                   : title;
            EXPECT_EQ(row->Username()->GetColor(), expected);
            EXPECT_EQ(row->Score()->GetColor(), expected);
            const std::vector<RankData>& ranks = page.Config()->RanksData;
            // RanksData holds one entry for each decorated place, counted from 0. A place is
            // ranked exactly when it is a valid index, which also guards the lookup below.
            const bool ranked = place < static_cast<int32_t>(ranks.size());
            EXPECT_EQ(row->IsRanked(), ranked);
            EXPECT_EQ(row->RankText()->GetColor(), ranked ? ranks[static_cast<size_t>(place)].Color : expected)
                << "a medal keeps its place's colour";
        }
        // Place 0 is decorated by its rank in the normal state and place 3 lies below the
        // highlighted three, so the loop has met both sides of that border.
        EXPECT_TRUE(places.contains(0) && places.contains(3)) << "a top place and one below";
    }
}

// Follows one visit from opening to closing: the first tab, a tap on the second, swipes between
// the pages and the way back. The order matters, because each count of analytics events includes
// those sent before it.
TEST_F(TournamentsLeaderboardsTest, TwoBoardsOpenOnTheFirstTabAndATapSendsTheOtherTabsScreen) {
    TournamentEvent& tournament = Sample(SampleData(3), 3);
    TournamentsLeaderboardsScreenController& screen = Open(tournament);
    EXPECT_EQ(uiAdapter.opened, 1);
    EXPECT_EQ(TopScreen(), "tournaments_tutorial_popup") << "the first visit explains the tournament";
    CloseTutorial();
    EXPECT_EQ(TopScreen(), "tournaments_leaderboards");
    TournamentsLeaderboardsScreenView& view = View(screen);
    ASSERT_TRUE(view.HasSegmentedControls());
    EXPECT_EQ(view.LastTab(), 0);
    ASSERT_EQ(Events("tournaments_screen").size(), 1u);
    EXPECT_EQ(Events("tournaments_screen")[0].Param("screen"), "tr_screen_sum_tab");
    EXPECT_EQ(Events("tournaments_screen")[0].Param("module_ver"), "2.13.0");

    // Each board in its own order: the player is fourth by total and elsewhere by best level.
    const std::vector<LeaderboardData>& boards = *tournament.Leaderboards;
    ASSERT_EQ(boards.size(), 2u);
    for (const LeaderboardData& board : boards) {
        // Each board is sorted by the comparer for its own kind of score, so the same player can
        // stand on different places. Tests that read a place from the second board therefore ask
        // GetPlayerRank(1) and do not reuse the place given to the sample.
        EXPECT_TRUE(std::ranges::is_sorted(board.data, LeaderboardUserDataComparer())) << "board " << int(board.type);
    }
    EXPECT_EQ(tournament.GetPlayerRank(0), 3);
    EXPECT_NE(tournament.GetPlayerRank(1), 3);

    // A real tap on the second segment.
    const auto segments = view.Tabs()->GetNode()->GetComponentsInChildren<kit::SegmentedControlsV2Item>();
    ASSERT_GE(segments.size(), 2u);
    test::Tap(*this, segments[1]);
    Settle();
    EXPECT_EQ(view.LastTab(), 1);
    // The best-level board offers no trophy: no row of it is decorated, and a board beyond the seen lists counts
    // as never seen.
    EXPECT_TRUE(TrophiesOf(tournament, LeaderboardType::max_score).empty());
    for (LeaderboardPlayerEntryView* row : view.TryGetLeaderboardView()->DataList().Rows())
        EXPECT_FALSE(row->IsRanked());
    // Index 5 lies beyond the seen lists. The answer is -1, the same value that marks a board
    // never opened, and not a read past the end.
    EXPECT_EQ(SeenRank(tournament, 5), -1);
    EXPECT_EQ(LeaderboardsOpenData(tournament, 5).OldRank, -1);
    ASSERT_EQ(Events("tournaments_screen").size(), 2u);
    EXPECT_EQ(Events("tournaments_screen")[1].Param("screen"), "tr_screen_best_tab");
    // The tap on the second tab has added its page to the first one, and both stay in the list,
    // which the swipes below need.
    EXPECT_EQ(view.Pages().size(), 2u);

    // A swipe across a page's list, however long, moves one page and snaps to it whole, with no screen change in
    // the analytics; past the first or last page it springs back.
    ScrollSnap& snap = *view.Snap();
    const Node* content = snap.GetNode()->GetComponent<ScrollView>()->Content();
    const Rect pages = ScreenRectOf(*snap.GetNode());
    // The distance is a share of the page's width: a positive one moves the finger right, towards
    // the previous page. The wait is longer than a snap, so the position read afterwards is final.
    const auto swipe = [&](float across) {
        test::Drag(*this, pages.Center(), pages.Center() + Vec2(across * pages.width, 0), 6);
        RunFor(ScrollSnap::kSnapDuration + 0.5);
    };
    // Starting from page 1, the first swipe goes to page 0 and the second finds no page before it
    // and springs back. The next two do the same at the other end, and the last shows that 0.3 of
    // a width is enough to change the page.
    for (const auto& [across, page] : {std::pair{0.9f, 0}, {0.9f, 0}, {-0.9f, 1}, {-0.9f, 1}, {0.3f, 0}}) {
        swipe(across);
        EXPECT_EQ(snap.CurrentPage(), page) << across;
        EXPECT_EQ(view.LastTab(), page) << across;
        // The content moves against the page number: page 0 stands at 0 and page 1 one whole page
        // width to the left.
        EXPECT_NEAR(content->AnchoredPosition().x, -snap.Width() * static_cast<float>(page), 0.5f) << across;
    }
    // The count is still the two from the opening and the tap, so the page changes made by swiping
    // have sent nothing.
    EXPECT_EQ(Events("tournaments_screen").size(), 2u);

    Windows().Back();
    Settle();
    EXPECT_EQ(uiAdapter.closed, 1);
}

// The direction is decided at the drag's start and kept to its end.
TEST_F(TournamentsLeaderboardsTest, ADragThatStartsSidewaysMovesThePagesThoughItTurnsAndTheListStaysPut) {
    TournamentsLeaderboardsScreenController& screen = Open(Sample(SampleData(3), 3));
    CloseTutorial();
    TournamentsLeaderboardsScreenView& view = View(screen);
    LeaderboardView& first = *view.TryGetLeaderboardView();
    RunUntil([&] { return !first.Animating(); }, 5);
    ScrollSnap& snap = *view.Snap();
    // The list's position is read once the opening animation is over, so any later change could
    // come only from the drag.
    const float listAt = first.ListView().ScrollPosition();
    const Vec2 start = ScreenRectOf(*first.GetNode()).Center();

    test::Press(*this, start);
    test::MoveFinger(*this, start + Vec2(-40, 0));
    test::MoveFinger(*this, start + Vec2(-60, 0));
    // After 60 units to the left the finger goes 240 units down, four times as far. A choice made
    // anew on each move would hand this part to the list and scroll it.
    for (int step = 1; step <= 6; ++step) test::MoveFinger(*this, start + Vec2(-60, 40.0f * static_cast<float>(step)));
    EXPECT_FLOAT_EQ(first.ListView().ScrollPosition(), listAt) << "the list does not scroll during it";
    test::Lift(*this, start + Vec2(-60, 240));
    RunFor(ScrollSnap::kSnapDuration + 0.5);
    // Only the 60 units sideways count for the pages, and they are enough to move to the second
    // one.
    EXPECT_EQ(snap.CurrentPage(), 1);
    EXPECT_FLOAT_EQ(first.ListView().ScrollPosition(), listAt);
}

class TournamentsLeaderboardsNoSwipeTest : public TournamentsLeaderboardsTest {
protected:
    // Swiping is turned off in the constructor, before the fixture's SetUp and before any screen
    // is built from the settings.
    TournamentsLeaderboardsNoSwipeTest() { settings.UseSwipeForLeaderboards = false; }
};

// Without swiping the pages are not joined: a sideways drag on a page moves neither the pages nor the list.
TEST_F(TournamentsLeaderboardsNoSwipeTest, ASidewaysDragOnAPageLeavesThePagesWhereTheyAre) {
    TournamentsLeaderboardsScreenController& screen = Open(Sample(SampleData(3), 3));
    CloseTutorial();
    TournamentsLeaderboardsScreenView& view = View(screen);
    LeaderboardView& first = *view.TryGetLeaderboardView();
    RunUntil([&] { return !first.Animating(); }, 5);
    // The moving content is watched as well as the page number, because the pages could be dragged
    // aside and spring back without the number changing.
    const Node& pages = *view.Snap()->GetNode()->GetComponent<ScrollView>()->Content();
    const Vec2 pagesAt = pages.AnchoredPosition();
    const Vec2 start = ScreenRectOf(*first.GetNode()).Center();
    test::Press(*this, start);
    // The finger travels 180 units to the left, three times the sideways distance that changes the
    // page in the test with swiping on.
    for (int step = 1; step <= 6; ++step) test::MoveFinger(*this, start + Vec2(-30.0f * static_cast<float>(step), 0));
    test::Lift(*this, start + Vec2(-180, 0));
    RunFor(ScrollSnap::kSnapDuration + 0.5);
    EXPECT_EQ(view.Snap()->CurrentPage(), 0);
    EXPECT_EQ(pages.AnchoredPosition(), pagesAt);
}

// Interrupts a running snap in two ways. A drag that begins and ends without moving lets the snap
// go on to its page, and a turn of the device ends it at once.
TEST_F(TournamentsLeaderboardsTest, ADragThatBreaksOffASnapWithoutMovingFinishesItAndATurnJumps) {
    TournamentsLeaderboardsScreenController& screen = Open(Sample(SampleData(3), 3));
    CloseTutorial();
    ScrollSnap& snap = *View(screen).Snap();
    ScrollView& scroll = *snap.GetNode()->GetComponent<ScrollView>();
    const Node& content = *scroll.Content();
    ASSERT_GT(snap.Width(), 0);
    // Both pages made, so that the second lies within the scroll's range.
    ASSERT_TRUE(View(screen).TryOpenTab(1, false));
    Settle();
    // The second argument chooses between a jump and an animated snap. The jump puts the content
    // on page 0, so the animated change that follows has a full page to travel.
    snap.ChangePage(0, false);

    snap.ChangePage(1, true);
    RunFor(0.1);
    // The drag only means something while the snap is under way, so the test stops here if 0.1 s
    // was already enough to finish it.
    ASSERT_TRUE(snap.IsSnapping());
    const float halfway = content.AnchoredPosition().x;
    // The scroll's two events are raised directly, with no touch between them, which makes a drag
    // of exactly zero length.
    scroll.DragStarted.Raise();
    scroll.DragEnded.Raise();
    EXPECT_TRUE(snap.IsSnapping()) << "back on its way to the current page";
    // Ending the drag starts the way back from where the content stands, so the position must not
    // jump in the same frame.
    EXPECT_FLOAT_EQ(content.AnchoredPosition().x, halfway);
    RunFor(ScrollSnap::kSnapDuration + 0.05);
    EXPECT_FALSE(snap.IsSnapping());
    EXPECT_NEAR(content.AnchoredPosition().x, -snap.Width(), 0.5f);

    // A turn mid-snap puts the pages on the current one at once.
    snap.ChangePage(0, true);
    RunFor(0.1);
    snap.OnOrientationChanged();
    EXPECT_FALSE(snap.IsSnapping());
    // The page changes to 0 when the snap begins, so the turn goes to 0 and not back to page 1,
    // where the movement started.
    EXPECT_FLOAT_EQ(content.AnchoredPosition().x, 0);
    // The scroll must take drags again after a snap that was cut short, or the pages would stay
    // locked after a turn.
    EXPECT_TRUE(scroll.IsEnabled());
}

// Every page is one page of the snapping scroll wide, the one made later too, and again once the window turns.
TEST_F(TournamentsLeaderboardsTest, EveryPageIsAsWideAsThePagesScrollBeforeAndAfterATurn) {
    TournamentsLeaderboardsScreenController& screen = Open(Sample(SampleData(3), 3));
    CloseTutorial();
    TournamentsLeaderboardsScreenView& view = View(screen);
    ASSERT_TRUE(view.TryOpenTab(1, false));
    Settle();
    const ScrollSnap& snap = *view.Snap();
    // Used before and after the turn with the same rule, measured against the snap's width at that
    // moment. A row is checked along with its page, since a page could be resized while its rows
    // keep the old width.
    const auto expectFitted = [&] {
        ASSERT_EQ(view.Pages().size(), 2u);
        ASSERT_GT(snap.Width(), 0);
        for (const LeaderboardView* page : view.Pages()) {
            EXPECT_NEAR(page->GetNode()->Width(), snap.Width(), 0.5f);
            EXPECT_NEAR(page->DataList().Rows().front()->GetNode()->Width(), snap.Width(), 0.5f);
        }
    };
    expectFitted();
    const float before = snap.Width();
    const Vec2 size = Screen::Size();
    // Width and height are exchanged and the windows' event is raised, because changing the
    // metrics alone does not report a turn to its subscribers.
    Screen::SetMetrics({.size = {size.y, size.x}, .dpi = Screen::Dpi()});
    Windows().OrientationChanged().Raise(ui::QuilScreenOrientation::Landscape);
    RunFrames(3);
    // The width has to have changed, or the second check would pass on pages that were never
    // refitted.
    ASSERT_NE(snap.Width(), before);
    expectFitted();
}

// The holder hears the turns that the UI controller's windows report, and only while it lives.
TEST_F(TournamentsLeaderboardsTest, TheParticlesHolderFollowsTheTurnsOfTheUiControllersWindows) {
    WaitForTournament();
    Screen::SetMetrics({.size = {1536, 2048}, .dpi = 264});
    // The windows may have listeners of their own, so the count before the holder exists is the
    // base and only differences from it are tested.
    const int listeners = Windows().OrientationChanged().SubscriberCount();
    Node* holder = Node::Create("Holder", Windows().GetNode());
    holder->AddComponent<TournamentsParticlesLayoutComponent>();
    EXPECT_EQ(holder->LocalScale(), Vec2(1.4f, 1.5f));
    EXPECT_EQ(Windows().OrientationChanged().SubscriberCount(), listeners + 1);

    Screen::SetMetrics({.size = {2048, 1536}, .dpi = 264});
    Windows().OrientationChanged().Raise(ui::QuilScreenOrientation::Landscape);
    // Nothing is called on the component here: the landscape scale can only have come through the
    // event raised on the line before.
    EXPECT_EQ(holder->LocalScale(), Vec2(1.25f, 1.3f));
    EXPECT_EQ(holder->AnchoredPosition(), Vec2(0, -32));

    // The node is gone by the next frame, and its subscription with it. One left behind would be
    // called for a component that no longer exists.
    Destroy(holder);
    RunFrames(1);
    EXPECT_EQ(Windows().OrientationChanged().SubscriberCount(), listeners);
}

// A themed list changes nothing until it is initialised, and then colours only the entries whose
// key the theme has. An unknown key leaves the graphic's colour alone instead of clearing it.
TEST_F(TournamentsLeaderboardsTest, AThemedColourListColoursWhatTheThemesKnowAndLeavesTheRest) {
    WaitForTournament();
    Node* root = Node::Create("Colours", Windows().GetNode());
    auto* known = Node::Create("Known", root)->AddComponent<Image>();
    auto* unknown = Node::Create("Unknown", root)->AddComponent<Image>();
    known->SetColor(Color{1, 1, 1, 0.5f});
    unknown->SetColor(Color{0.2f, 0.4f, 0.6f, 1});
    auto* list = root->AddComponent<TournamentsThemedColorList>();
    // The last value of an entry says whether the theme's alpha is used. The known image has false
    // there and so keeps its alpha of 0.5 while it takes the theme's other channels.
    list->elements = {{known, "tn_title", false}, {unknown, "tn_no_such_colour", true}};
    list->OnApply();
    // OnApply was called before Initialize and must have had no effect, so the image still has the
    // white it was given.
    EXPECT_EQ(known->GetColor(), (Color{1, 1, 1, 0.5f})) << "nothing before it is initialised";
    list->Initialize();
    EXPECT_TRUE(list->IsInitialized());
    const Color title = TournamentsColor("tn_title");
    EXPECT_EQ(known->GetColor(), title.WithAlpha(0.5f));
    EXPECT_EQ(unknown->GetColor(), (Color{0.2f, 0.4f, 0.6f, 1}));
    Destroy(root);
}

// The game theme's own tournaments colours, by their keys, with or without the graphic's alpha.
TEST_F(TournamentsLeaderboardsTest, ATournamentsColourComponentTakesTheGameThemesColourOfItsKey) {
    WaitForTournament();
    Node* root = Node::Create("Colours", Windows().GetNode());
    for (const bool useAlpha : {true, false}) {
        auto* image = Node::Create("Themed", root)->AddComponent<Image>();
        // The image starts half transparent, so the alpha at the end tells which source won: the
        // theme's with the flag set, and the graphic's own 0.5 without it.
        image->SetColor(Color{1, 1, 1, 0.5f});
        image->GetNode()->AddComponent<ThemedColorTournaments>(TournamentsThemeColorsKey::tn_title, useAlpha);
        const std::optional<Color> game = themes::ThemeManager::GetColorStatic(themes::ThemeKey("tn_title"), true);
        // Without a colour under this key in the game's theme there would be nothing to compare
        // with, and reading the empty value would not be valid.
        ASSERT_TRUE(game);
        EXPECT_EQ(image->GetColor(), useAlpha ? *game : game->WithAlpha(0.5f)) << useAlpha;
    }
    Destroy(root);
}

// Each state takes its theme colours: a state without its own takes the normal ones, a button disabled from the
// start shows the disabled ones at once, and a change while one animates finishes that one first.
TEST_F(TournamentsLeaderboardsTest, TheThemedButtonColoursEveryStateFromTheTheme) {
    const Color main = TournamentsColor("tn_main");
    const Color off = TournamentsColor("tn_pagination_off");
    ASSERT_NE(main, off);
    for (const bool withDisabledColours : {false, true}) {
        SCOPED_TRACE(withDisabledColours);
        Node* node = Node::Create("Button");
        auto* image = node->AddComponent<Image>();
        auto* button = node->AddComponent<TournamentsThemedStatesButton>();
        button->normalStateData.stateElements = {{image, "tn_main"}};
        if (withDisabledColours) {
            button->statesData = {{.state = SelectionState::Disabled, .stateElements = {{image, "tn_pagination_off"}}}};
        }
        // Without a disabled entry the button falls back to the normal one, so in that round it is
        // expected to stay on the main colour throughout.
        const Color disabled = withDisabledColours ? off : main;
        // The button is disabled before Initialize, and the colour is read with no time passed
        // between. It must start in its disabled colour and not fade into it.
        button->SetInteractable(false);
        button->Initialize();
        EXPECT_EQ(image->GetColor(), disabled);

        button->SetInteractable(true);
        RunFor(0.1);
        // The change to the normal colour is 0.1 s into its 0.3 s when the button is disabled
        // again. The new change first brings the old one to its end, so the image shows the main
        // colour before it starts to fade.
        button->SetInteractable(false);
        EXPECT_EQ(image->GetColor(), main) << "the first change is finished at once";
        RunFor(0.5);
        EXPECT_EQ(image->GetColor(), disabled);
        if (withDisabledColours) {
            // The change runs at an even pace: half-way through its 0.3 s it is half-way between the colours.
            button->SetInteractable(true);
            // The tolerance of 0.04 leaves room for frames that do not fall exactly on the middle
            // of the change.
            RunFor(0.15);
            const Color half = image->GetColor();
            EXPECT_NEAR(half.r, (off.r + main.r) / 2, 0.04f);
            EXPECT_NEAR(half.g, (off.g + main.g) / 2, 0.04f);
            EXPECT_NEAR(half.b, (off.b + main.b) / 2, 0.04f);
            // Together with the 0.15 s before, this makes 0.45 s, well past the end of the change.
            RunFor(0.3);
            EXPECT_EQ(image->GetColor(), main);
        }
        DestroyImmediate(node);
    }
}

// The play button asks the game for a level with its own rectangle.
TEST_F(TournamentsLeaderboardsTest, ThePlayButtonHandsTheGameItsRectangle) {
    TournamentsLeaderboardsScreenController& screen = Open(Sample(SampleData(8), 8));
    CloseTutorial();
    engine::Button* button = nullptr;
    // The button is looked up by its node's name, and inside the screen's view only, so a button
    // of another window cannot be taken for it.
    for (engine::Button* candidate : View(screen).GetNode()->GetComponentsInChildren<engine::Button>())
        if (candidate->GetNode()->Name() == "Play") button = candidate;
    ASSERT_NE(button, nullptr);
    // The count is compared with its value before the click, so the test does not depend on plays
    // recorded earlier.
    const int before = appState.plays;
    button->Clicked.Raise();
    EXPECT_EQ(appState.plays, before + 1);
    EXPECT_EQ(appState.played.Get(), button->GetNode());
    EXPECT_EQ(Events("tournaments_screen_action").back().Param("action"), "play");
}

TEST_F(TournamentsLeaderboardsTest, OneBoardHasNoTabBar) {
    LeaderboardsSampleData data = SampleData(0, 12);
    // With a single board there is nothing to switch between, so the view builds no tab bar and
    // the analytics name the plain screen and not one of its tabs.
    data.twoBoards = false;
    TournamentsLeaderboardsScreenController& screen = Open(Sample(data, 0));
    EXPECT_FALSE(View(screen).HasSegmentedControls());
    EXPECT_EQ(Events("tournaments_screen")[0].Param("screen"), "tr_screen");
}

TEST_F(TournamentsLeaderboardsTest, InArabicTheTabTitlesAreShaped) {
    // The language is set before the screen opens, so the tab titles are made in Arabic from the
    // start and not changed later.
    Strings().SetLanguage("ar");
    const auto* main = localization::LocalizationControllerBase::Instance();
    ASSERT_NE(main, nullptr);
    TournamentsLeaderboardsScreenController& screen = Open(Sample(SampleData(3), 3));
    CloseTutorial();
    TournamentsLeaderboardsScreenView& view = View(screen);
    ASSERT_TRUE(view.HasSegmentedControls());
    const auto segments = view.Tabs()->GetNode()->GetComponentsInChildren<kit::SegmentedControlsV2Item>();
    ASSERT_GE(segments.size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        const std::string raw = main->TryGetValue("tournaments_leaderboards_tab_" + std::to_string(i)).value_or("");
        const std::string shaped = core::ArabicSupport::Fix(raw, false, main->UseHindu());
        // A title that shaping leaves unchanged would prove nothing, since the label would match
        // even if the screen never shaped it. This also rules out a missing key, whose empty text
        // would stay the same.
        ASSERT_NE(shaped, raw);
        const auto labels = segments[i]->GetNode()->GetComponentsInChildren<Label>();
        EXPECT_TRUE(std::ranges::any_of(labels, [&](const Label* label) { return label->Text() == shaped; })) << i;
    }
}

TEST_F(TournamentsLeaderboardsTest, ATabWithNewsShowsItsBadgeUntilItIsOpened) {
    TournamentEvent& tournament = Sample(SampleData(3), 3);
    TournamentsLeaderboardsScreenController& screen = Open(tournament);
    CloseTutorial();
    TournamentsLeaderboardsScreenView& view = View(screen);
    const auto segments = view.Tabs()->GetNode()->GetComponentsInChildren<kit::SegmentedControlsV2Item>();
    ASSERT_EQ(segments.size(), 2u);
    // Gives the badge's text when it shows and nothing when it is hidden or absent. Inactive
    // labels are searched too, and the visibility is then taken from the whole hierarchy, because
    // a badge can be hidden through any of its parents.
    const auto badge = [&](int tab) -> std::optional<std::string> {
        for (Label* label : segments[static_cast<size_t>(tab)]->GetNode()->GetComponentsInChildren<Label>(true)) {
            if (label->GetNode()->Parent()->Name() == "Badge")
                return label->GetNode()->IsActiveInHierarchy() ? std::optional(label->Text()) : std::nullopt;
        }
        return std::nullopt;
    };
    // The places last seen match the current ones at first, so neither tab has news.
    EXPECT_EQ(badge(0), std::nullopt);
    EXPECT_EQ(badge(1), std::nullopt);

    // The best-level board was last seen at another place: news on the tab not open, and none on the open one.
    const int32_t rank = tournament.GetPlayerRank(1);
    // Only the stored place of board 1 is changed, to five places away from the current one. The
    // standings stay the same, so the badge must come from comparing the two.
    tournament.Data->Progress().ModifySeenData(1, rank + 5, 0);
    // Badges are counted again when the tournament reports an update. Changing the stored data
    // alone would not show them.
    Controller().TournamentUpdated.Raise();
    RunFrames(1);
    EXPECT_EQ(badge(0), std::nullopt);
    EXPECT_EQ(badge(1), std::optional<std::string>("!"));

    // Opening it stores the place as seen before the badges are counted again.
    test::Tap(*this, segments[1]);
    Settle();
    ASSERT_EQ(view.LastTab(), 1);
    EXPECT_EQ(badge(1), std::nullopt);
    // The stored place is the current one again, so the next count finds no difference and the
    // badge stays away.
    EXPECT_EQ(tournament.Data->Progress().SeenPlayerRanks[1], rank);
}

/// A module that sorts its screens at an order of its own, with a material for the burst.
class TournamentsLeaderboardsSortedTest : public TournamentsLeaderboardsTest {
protected:
    TournamentsLeaderboardsSortedTest() {
        settings.ScreenSortingOrder = 40;
        settings.ParticlesMaterial = engine::Material::Create();
    }
};

TEST_F(TournamentsLeaderboardsSortedTest, TheBurstDrawsOverTheScreensCanvasWithTheModulesMaterial) {
    TournamentsLeaderboardsScreenController& screen = Open(Sample(SampleData(3), 3));
    const ParticleSystem& burst = *View(screen).Particles();
    // The burst is sorted one above the screen's own order: 40 for the canvas gives 41. At the
    // same order it could be drawn behind the rows.
    EXPECT_EQ(burst.SortingOrder(), 41);
    EXPECT_EQ(burst.SharedMaterial(), settings.ParticlesMaterial);
}

TEST_F(TournamentsLeaderboardsTest, OnlyTheShownPageRaisesItsShadowsOnADrag) {
    TournamentsLeaderboardsScreenController& screen = Open(Sample(SampleData(3), 3));
    CloseTutorial();
    TournamentsLeaderboardsScreenView& view = View(screen);
    ASSERT_TRUE(view.TryOpenTab(1, false));
    Settle();
    ASSERT_EQ(view.Pages().size(), 2u);
    // The pages are kept in the order of the tabs, so after opening tab 1 the first page is the
    // hidden one and the second is shown.
    LeaderboardView& hidden = *view.Pages()[0];
    LeaderboardView& shown = *view.Pages()[1];
    // Both lists report a vertical move, but only the page on screen may react. A hidden page that
    // raised its shadows would bring them along when it is shown again.
    hidden.DataList().OnVerticalMove.Raise();
    shown.DataList().OnVerticalMove.Raise();
    EXPECT_FALSE(hidden.ShadowsVisible());
    EXPECT_TRUE(shown.ShadowsVisible());
}

// The padding and the masks are taken from the viewport one after another and add up, so the
// height that the list fills shrinks by their sum.
TEST_F(TournamentsLeaderboardsTest, TheViewportTakesThePaddingAndTheMasksOffItsEdges) {
    TournamentsLeaderboardsScreenController& screen = Open(Sample(SampleData(3), 3));
    TournamentUsersInfoDataList& list = View(screen).TryGetLeaderboardView()->DataList();
    const Node& viewport = *list.List().Scroll().Viewport();
    const float height = list.ViewportHeight();
    list.AddOffsetViewPort();
    EXPECT_FLOAT_EQ(viewport.OffsetMax().y, -8);
    EXPECT_FLOAT_EQ(list.ViewportHeight(), height - 8);
    list.AddOffsetToMask(true);
    list.AddOffsetToMask(false);
    // The top edge moves by the 8 units of padding and another 44 for the mask, 52 in all. The
    // bottom edge moves by 51, which leaves the viewport 103 units shorter than at the start.
    EXPECT_FLOAT_EQ(viewport.OffsetMax().y, -52);
    EXPECT_FLOAT_EQ(viewport.OffsetMin().y, 51);
    EXPECT_FLOAT_EQ(list.ViewportHeight(), height - 52 - 51);
}

// Follows a climb on an open page through its phases: the old order first, then the rows sliding,
// then the server's order and the burst. The page is still before the answer arrives, so the
// animation can only come from the update.
TEST_F(TournamentsLeaderboardsTest, AClimbFromTenToFourShowsTheOldOrderThenMovesAndBursts) {
    TournamentEvent& tournament = Sample(SampleData(9), 9);
    TournamentsLeaderboardsScreenController& screen = Open(tournament);
    CloseTutorial();
    TournamentsLeaderboardsScreenView& view = View(screen);
    LeaderboardView& page = *view.TryGetLeaderboardView();
    ASSERT_FALSE(page.Animating());

    // An answer puts the player on place 4.
    const TournamentsResponseData climbed = SampleData(3).Response();
    // The answer changes the tournament's data, and the event after it tells the page to compare
    // the new place with the seen one. The page starts to animate within the next frame.
    tournament.UpdateWithResponse(&climbed.TournamentOptionalField[0], true);
    Controller().TournamentUpdated.Raise();
    RunFrames(1);
    ASSERT_TRUE(page.Animating());
    EXPECT_FALSE(page.ListView().Scroll().IsEnabled()) << "no dragging while the row moves";
    EXPECT_TRUE(page.Shown()[9].IsPlayer()) << "the standings as last seen";
    ASSERT_NE(page.DataList().RowAt(9), nullptr);
    // The row itself stays in the list and only its shifted part is hidden, so the list's row
    // count and spacing are not disturbed while the copy moves above it.
    EXPECT_FALSE(page.DataList().RowAt(9)->Shifted()->IsActiveSelf()) << "the copy stands in for the row";

    // Half-way the rows between slide down, the player's copy lifted.
    RunFor(1.2);
    EXPECT_TRUE(page.Animating());
    ASSERT_NE(page.DataList().RowAt(5), nullptr);
    // A negative shift is downward. Row 5 lies between the new place 3 and the old place 9, so it
    // has to make room.
    EXPECT_LT(page.DataList().RowAt(5)->Shifted()->AnchoredPosition().y, 0);

    RunUntil([&] { return !page.Animating(); }, 5);
    EXPECT_TRUE(page.ListView().Scroll().IsEnabled());
    EXPECT_TRUE(page.Shown()[3].IsPlayer()) << "the server's order again";
    EXPECT_EQ(Shown(page)[3], 3);
    EXPECT_TRUE(view.Particles()->IsPlaying());
    EXPECT_EQ(view.Particles()->GetNode()->LocalScale(), Vec2(1, 1)) << "a phone's particles";
    // For a canvas twice as large the burst grows and falls at twice the rate.
    const Node& burst = *view.Particles()->GetNode();
    // The local scale was just checked to be 1, so this is half of the canvas scale that the burst
    // hangs under. Dividing the canvas scale by it gives 2, the factor expected for both size and
    // gravity.
    const float reference = burst.LossyScale().x * burst.LocalScale().x / 2;
    screen.SetParticleGravityModifierMultiplier(reference);
    screen.SetParticleScale(reference);
    EXPECT_FLOAT_EQ(burst.LocalScale().x, 2);
    EXPECT_FLOAT_EQ(view.Particles()->Settings().gravityModifier, 2);
    // The slide must leave no trace: a shift or a hidden part left on a row would show in the
    // wrong place when the list uses that row again.
    for (LeaderboardPlayerEntryView* row : page.DataList().Rows()) {
        EXPECT_EQ(row->Shifted()->AnchoredPosition().y, 0) << row->Position;
        EXPECT_TRUE(row->Shifted()->IsActiveSelf());
    }
    // The row just above the player's place has no divider; the one above it has.
    for (const int place : {1, 2}) {
        ASSERT_NE(page.DataList().RowAt(place), nullptr);
        const Node* divider = page.DataList().RowAt(place)->GetNode()->Find("Content/Divider");
        ASSERT_NE(divider, nullptr);
        EXPECT_EQ(divider->IsActiveSelf(), place == 1) << place;
    }
}

// A move by one place travels faster than a longer one; hiding the page during a change completes it at once.
TEST_F(TournamentsLeaderboardsTest, AMoveByOnePlaceIsQuickerAndHidingThePageMidwayCompletesTheChange) {
    TournamentEvent& tournament = Sample(SampleData(9), 9);
    TournamentsLeaderboardsScreenController& screen = Open(tournament);
    CloseTutorial();
    LeaderboardView& page = *View(screen).TryGetLeaderboardView();
    ASSERT_FALSE(page.Animating());
    // Plays a server answer that puts the player on the given place, then gives the page one frame
    // to start. Each call climbs from the place the previous one reached.
    const auto climbTo = [&](int place) {
        const TournamentsResponseData climbed = SampleData(place).Response();
        tournament.UpdateWithResponse(&climbed.TournamentOptionalField[0], true);
        Controller().TournamentUpdated.Raise();
        RunFrames(1);
    };

    // 0.3 s of rest, 0.4 s of lift, 0.6 s of travel by one place and 0.3 s of landing; by more, 1 s of travel.
    climbTo(8);
    ASSERT_TRUE(page.Animating());
    // The change takes 0.3 + 0.4 + 0.6 + 0.3 = 1.6 s. The two checks at 1.5 s and 1.75 s enclose
    // that, so both a shorter and a longer travel would be noticed.
    RunFor(1.5);
    EXPECT_TRUE(page.Animating());
    RunFor(0.25);
    EXPECT_FALSE(page.Animating()) << "a move by one place takes 1.6 s";
    EXPECT_TRUE(page.Shown()[8].IsPlayer());

    climbTo(3);
    ASSERT_TRUE(page.Animating());
    // 1.75 s is past the end of a one-place move but before the 2 s of a longer one, so the same
    // wait now has to find the page still animating.
    RunFor(1.75);
    EXPECT_TRUE(page.Animating()) << "a longer move takes 2 s";
    const Node* viewport = page.DataList().List().Scroll().Viewport();
    // Only the viewport's direct children are counted. The list's ordinary rows hang deeper, under
    // the content, and so are not mistaken for copies.
    const auto copies = [viewport] {
        int found = 0;
        for (int i = 0; i < viewport->ChildCount(); ++i) {
            if (viewport->Child(i)->GetComponent<LeaderboardPlayerEntryView>()) ++found;
        }
        return found;
    };
    EXPECT_EQ(copies(), 1) << "the lifted copy hangs under the viewport";
    // Hiding the page in the middle must finish the work of the animation and not just stop it:
    // the copy goes, the order becomes the server's and hidden rows show again.
    page.HideLeaderboard();
    RunFrames(1);
    EXPECT_FALSE(page.Animating());
    EXPECT_EQ(copies(), 0);
    EXPECT_TRUE(page.Shown()[3].IsPlayer()) << "the server's order again";
    EXPECT_EQ(Shown(page)[3], 3);
    for (LeaderboardPlayerEntryView* row : page.DataList().Rows()) EXPECT_TRUE(row->Shifted()->IsActiveSelf());

    // A widget's copy hangs above the list's frame, where the widget's own scroll cannot move it either.
    for (const bool isWidget : {false, true}) {
        LeaderboardPlayerEntryView* copy = page.DataList().CreateCopyOfEntry(3, isWidget);
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(copy->GetNode()->Parent(), isWidget ? viewport->Parent() : viewport);
        // A different parent must not change where the copy stands on screen, since it has to
        // cover its row exactly when the movement begins.
        EXPECT_EQ(copy->GetNode()->Position(), page.DataList().RowAt(3)->GetNode()->Position());
        Destroy(copy->GetNode());
    }
    RunFrames(1);

    // The burst can be asked for over any node.
    std::vector<Node*> bursts;
    // The subscription is bound to this local object, which lives until the test ends, as does the
    // vector that the callback fills.
    const Object owner;
    page.OnParticles.Subscribe(&owner, [&bursts](Node* at) { bursts.push_back(at); });
    page.PlayParticlesAnimation(page.GetNode());
    EXPECT_THAT(bursts, ::testing::ElementsAre(page.GetNode()));
}

TEST_F(TournamentsLeaderboardsTest, ARowHiddenForAClimbShowsAgainWhereverItIsReused) {
    // A climb far enough that the scroll to the new place recycles the hidden row of the old one.
    TournamentEvent& tournament = Sample(SampleData(39), 39);
    TournamentsLeaderboardsScreenController& screen = Open(tournament);
    CloseTutorial();
    LeaderboardView& page = *View(screen).TryGetLeaderboardView();
    const TournamentsResponseData climbed = SampleData(3).Response();
    tournament.UpdateWithResponse(&climbed.TournamentOptionalField[0], true);
    Controller().TournamentUpdated.Raise();
    RunFrames(1);
    ASSERT_TRUE(page.Animating());
    RunUntil([&] { return !page.Animating(); }, 8);

    // A drag to the top and back down passes every row that the list made.
    TournamentUsersInfoDataList& list = page.DataList();
    std::set<int> empty;
    // Moves the list to one position and notes each row whose shifted part is still hidden. A set
    // is used because the same row is met at many positions.
    const auto look = [&](float at) {
        list.List().SetScrollPosition(at);
        for (LeaderboardPlayerEntryView* row : list.Rows()) {
            if (!row->Shifted()->IsActiveSelf()) empty.insert(row->Position);
        }
    };
    // Steps of half a row mean that no place can pass through the window between two looks. The
    // second loop goes back down to place 60, beyond the old place 39.
    for (float at = list.List().ScrollPosition(); at >= 0; at -= list.ItemHeight() / 2) look(at);
    for (float at = 0; at <= list.GetScrollPositionForIndex(60); at += list.ItemHeight() / 2) look(at);
    EXPECT_TRUE(empty.empty()) << "rows shown empty: " << ::testing::PrintToString(empty);
}

TEST_F(TournamentsLeaderboardsTest, OnlyTheVisibleRowsOfALongBoardExistAndAShortBoardDoesNotScroll) {
    TournamentsLeaderboardsScreenController& screen = Open(Sample(SampleData(150), 150));
    CloseTutorial();
    LeaderboardView& page = *View(screen).TryGetLeaderboardView();
    // The number of rows that fit, plus one for a row cut by the edge. If 10.5 rows fit, this is
    // 11 and up to 15 may exist, far fewer than the 150 and more places of the board.
    const int visible = static_cast<int>(page.DataList().ViewportHeight() / page.DataList().ItemHeight()) + 1;
    EXPECT_LE(page.DataList().CreatedRowCount(), visible + 4);
    EXPECT_GT(page.DataList().List().ScrollPosition(), 0) << "centred on the player";

    LeaderboardsSampleData shortBoard = SampleData(2, 4);
    // A uuid of its own makes this a different tournament, so the screen has to build new pages
    // and cannot take the second opening for a return to the first.
    shortBoard.uuid = "short";
    TournamentEvent& small = Sample(shortBoard, 2);
    Windows().Back();
    Settle();
    TournamentsLeaderboardsScreenController& again = Open(small);
    LeaderboardView& shortPage = *View(again).TryGetLeaderboardView();
    // All four rows fit into the viewport, so the position for the last index is held at 0 and
    // does not scroll into empty space.
    EXPECT_EQ(shortPage.DataList().GetScrollPositionForIndex(3), 0);
    EXPECT_EQ(shortPage.DataList().List().ScrollPosition(), 0);
    // The game keeps the screen's view: its pages are made anew for the other tournament, not left on the first.
    EXPECT_EQ(shortPage.DataList().Count(), 4);
    ASSERT_NE(shortPage.Config(), nullptr);
    EXPECT_EQ(shortPage.Config()->Tournament, &small);
    for (const LeaderboardPlayerEntryView* row : shortPage.DataList().Rows())
        EXPECT_EQ(row->Config(), shortPage.Config());
}

// The rows are those of the places within 5 units of the viewport, wherever the list stands.
TEST_F(TournamentsLeaderboardsTest, RowsExistForThePlacesWithinFiveUnitsOfTheViewport) {
    TournamentsLeaderboardsScreenController& screen = Open(Sample(SampleData(150), 150));
    CloseTutorial();
    LeaderboardView& page = *View(screen).TryGetLeaderboardView();
    RunUntil([&] { return !page.Animating(); }, 5);
    TournamentUsersInfoDataList& list = page.DataList();
    const float h = list.ItemHeight();
    const float viewport = list.ViewportHeight();
    ASSERT_GT(viewport, 2 * h);
    // The positions lie around the edges where a row enters or leaves. At 10 rows plus 1 unit, row
    // 9 ends 1 unit above the viewport and still exists, as it is within 5. At 3 units the formula
    // gives -1, which is held at 0.
    for (const float at : {0.0f, 3.0f, h - 4, h - 6, 10 * h + 1, 10 * h + h / 2, 100 * h - 2}) {
        SCOPED_TRACE(at);
        list.List().SetScrollPosition(at);
        const int top = std::max(static_cast<int>(std::floor((at - 5) / h)), 0);
        const int bottom = std::min(static_cast<int>(std::floor((at + viewport + 5) / h)), list.Count() - 1);
        std::vector<int> shown;
        for (const LeaderboardPlayerEntryView* row : list.Rows()) shown.push_back(row->Position);
        ASSERT_FALSE(shown.empty());
        // The first place, the last place and the count together show that the rows run in order
        // without gaps or duplicates, as long as each place appears once.
        EXPECT_EQ(shown.front(), top);
        EXPECT_EQ(shown.back(), bottom);
        EXPECT_EQ(static_cast<int>(shown.size()), bottom - top + 1);
    }

    // Without a viewport height there are none; once it has one again, the rows are back.
    Node& view = *list.List().Scroll().Viewport();
    const Vec2 offsetMax = view.OffsetMax();
    // Pulling the top edge down by the whole height leaves the viewport with none, a state in
    // which the division into rows has nothing to show.
    view.SetOffsetMax({offsetMax.x, offsetMax.y - viewport});
    ASSERT_LE(list.ViewportHeight(), 0);
    list.SetData(&page.Shown(), true);
    EXPECT_TRUE(list.Rows().empty());
    view.SetOffsetMax(offsetMax);
    // The data is not set again here. The list itself must notice that its viewport has a height
    // and make the rows within a frame.
    RunFrames(1);
    ASSERT_FALSE(list.Rows().empty());
    EXPECT_EQ(list.Rows().front()->Position, 0);
    EXPECT_EQ(list.Rows().back()->Position, static_cast<int>(std::floor((viewport + 5) / h)));
}

// While the rows between the old and the new place slide, every place that shows in the viewport has its row: the
// ones that slide in from beyond the window and the ones at the far edge that stay. The rows stay slid while the
// entry lands.
TEST_F(TournamentsLeaderboardsTest, DuringAClimbEveryPlaceInTheViewportHasItsRow) {
    // The pairs cover a climb longer than the window, one inside it, a move by a single place and
    // a fall, in which the rows between slide the other way.
    for (const auto& [from, to] : {std::pair{39, 3}, std::pair{9, 3}, std::pair{12, 11}, std::pair{3, 39}}) {
        SCOPED_TRACE(::testing::Message() << from << " to " << to);
        LeaderboardsSampleData data = SampleData(from);
        // Each round has its own uuid, so the seen place and the pages of one round do not carry
        // over into the next.
        data.uuid = "climb" + std::to_string(from);
        TournamentEvent& tournament = Sample(data, from);
        TournamentsLeaderboardsScreenController& screen = Open(tournament);
        CloseTutorial();
        LeaderboardView& page = *View(screen).TryGetLeaderboardView();
        RunUntil([&] { return !page.Animating(); }, 5);
        const TournamentsResponseData climbed = SampleData(to).Response();
        tournament.UpdateWithResponse(&climbed.TournamentOptionalField[0], true);
        Controller().TournamentUpdated.Raise();
        RunFrames(1);
        ASSERT_TRUE(page.Animating());

        TournamentUsersInfoDataList& list = page.DataList();
        const float h = list.ItemHeight();
        std::set<int> missing;
        int frames = 0;
        bool slid = false;
        int landing = 0;
        // The limit of 1000 frames ends the loop if the animation never does. The check runs in
        // each frame because a missing row may show for only one of them.
        for (; page.Animating() && frames < 1000; ++frames) {
            // Remembers that the slide has been seen. Without it the rest and lift before the
            // slide would be taken for the landing after it, as no rows slide in either phase.
            slid = slid || list.AnimatingEntryReplacement();
            if (slid && !list.AnimatingEntryReplacement()) {
                // Landing: the rows passed keep the places the slide gave them until the data is refilled.
                ++landing;
                for (LeaderboardPlayerEntryView* row : list.Rows()) {
                    const int i = row->Position;
                    // When the player goes from 9 to 3, the rows 3 to 8 are passed and stand one
                    // row lower. In the fall from 3 to 39, the rows 4 to 39 are passed and stand
                    // one row higher. The other rows must not have moved.
                    const bool passed = to < from ? i >= to && i < from : i > from && i <= to;
                    const float expected = !passed ? 0 : to < from ? -h : h;
                    if (i != from) EXPECT_NEAR(row->Shifted()->AnchoredPosition().y, expected, 0.5f) << i;
                }
            }
            const float top = list.List().ScrollPosition();
            for (int i = 0; i < list.Count(); ++i) {
                // The place where a row really shows: list positions grow downward while the shift
                // grows upward, so the shift is subtracted. A passed row 5 in a climb has a shift
                // of minus one row and shows where row 6 stood.
                const float at = h * static_cast<float>(i) - list.CalculateShift(i);
                // The player's old place is left out because its row is hidden and the copy stands
                // in for it. Rows wholly above or below the viewport need not exist.
                if (i == from || at >= top + list.ViewportHeight() || at + h <= top) continue;
                if (!list.RowAt(i) || !list.RowAt(i)->Shifted()->IsActiveSelf()) missing.insert(i);
            }
            RunFrames(1);
        }
        // Guards against a loop that ended at once: without enough frames watched, an empty set of
        // missing rows would mean nothing.
        EXPECT_GT(frames, 30);
        EXPECT_GT(landing, 5) << "the 0.3 s of landing";
        EXPECT_TRUE(missing.empty()) << "places shown without a row: " << ::testing::PrintToString(missing);
        Windows().Back();
        Settle();
    }
}

TEST_F(TournamentsLeaderboardsTest, AFailedRefreshShowsTheFailPopupAndThenClosesTheScreen) {
    TournamentEvent& tournament = Sample(SampleData(3), 3);
    // The route is broken before the screen opens, since the request goes out on opening and would
    // otherwise be answered.
    Server().Break("/tournaments/2.0", server::Fault::Cut());
    Open(tournament, true);
    // This wait may end without the popup when the tutorial is on top, so its result is not
    // asserted. The popup is required only after the tutorial has been closed below.
    RunUntil([&] { return TopScreen() == "tournaments_no_internet_pop_up"; }, 10);
    // Under the tutorial the popup waits for the screen to take input again.
    if (TopScreen() == "tournaments_tutorial_popup") {
        Windows().Back();
        RunUntil([&] { return TopScreen() == "tournaments_no_internet_pop_up"; }, 5);
    }
    ASSERT_EQ(TopScreen(), "tournaments_no_internet_pop_up");
    // Pressing the popup's button is what closes the leaderboard. Both screens must be gone
    // afterwards, not only the popup.
    Windows().GetTop()->GetView()->GetComponentInChildren<engine::Button>()->Clicked.Raise();
    Settle();
    RunFor(0.5);
    EXPECT_NE(TopScreen(), "tournaments_leaderboards");
    EXPECT_NE(TopScreen(), "tournaments_no_internet_pop_up");
}

TEST_F(TournamentsLeaderboardsTest, ABoardWithoutTrophiesOrSeenPlaceIsUndecoratedAndNeverSeen) {
    TournamentEvent& tournament = Sample(SampleData(3), 3);
    // Seen lists from before the best-level board existed.
    tournament.Data->Progress().SeenPlayerRanks.resize(1);
    tournament.Data->Progress().SeenPlayerScores.resize(1);
    EXPECT_EQ(LeaderboardsOpenData(tournament, 1).OldRank, -1);
    TournamentsLeaderboardsScreenController& screen = Open(tournament);
    CloseTutorial();
    TournamentsLeaderboardsScreenView& view = View(screen);
    ASSERT_TRUE(view.TryOpenTab(1, false));
    LeaderboardView& best = *view.TryGetLeaderboardView();
    EXPECT_TRUE(best.Animating()) << "a first visit scrolls to the player";
    // The scroll to the player has only begun, so the top row still exists and the check below
    // covers the best places, where a decoration would show.
    ASSERT_NE(best.DataList().RowAt(0), nullptr);
    for (LeaderboardPlayerEntryView* row : best.DataList().Rows()) EXPECT_FALSE(row->IsRanked()) << row->Position;

    // Undecorated, the places are bold only on the player's row.
    RunUntil([&] { return !best.Animating(); }, 5);
    const localization::RichFont* bold = Strings().fonts->GetFont(localization::ProjectFontStyle::SubheadlineBold);
    const localization::RichFont* regular =
        Strings().fonts->GetFont(localization::ProjectFontStyle::SubheadlineDefault);
    ASSERT_TRUE(bold && bold->asset && regular && regular->asset && bold->asset != regular->asset);
    std::set<bool> seen;
    for (LeaderboardPlayerEntryView* row : best.DataList().Rows()) {
        if (!row->User() || !row->GetNode()->IsActiveInHierarchy()) continue;
        seen.insert(row->IsPlayer());
        EXPECT_EQ(row->RankText()->Style().font, (row->IsPlayer() ? bold : regular)->asset) << row->User()->Pos;
    }
    // Both kinds of rows must have been on screen, as the font rule has one branch for each.
    EXPECT_EQ(seen, (std::set<bool>{false, true})) << "the player's row and others";
}

// A board never seen scrolls for a second to centre the player, or jumps when the list already stands there: here,
// a board shorter than its viewport.
TEST_F(TournamentsLeaderboardsTest, AFirstVisitScrollsToThePlayerUnlessTheListIsAlreadyThere) {
    // Five rows fit into the viewport, so the list already stands at its target and nothing moves.
    // With 300 rows the same opening has to scroll.
    for (const auto& [rows, scrolls] : {std::pair{5, false}, std::pair{300, true}}) {
        SCOPED_TRACE(rows);
        TournamentEvent& tournament = Sample(SampleData(2, rows), 2);
        // Both boards are marked as never seen with -1, which is what makes the page scroll to the
        // player instead of showing it in place.
        tournament.Data->Progress().SeenPlayerRanks = {-1, -1};
        TournamentsLeaderboardsScreenController& screen = Open(tournament);
        CloseTutorial();
        TournamentsLeaderboardsScreenView& view = View(screen);
        ASSERT_TRUE(view.TryOpenTab(1, false));
        LeaderboardView& page = *view.TryGetLeaderboardView();
        EXPECT_EQ(page.Animating(), scrolls);
        RunFor(0.5);
        EXPECT_EQ(page.Animating(), scrolls) << "a second's scroll";
        // 0.5 s and 0.7 s together pass the one second that the scroll takes.
        RunFor(0.7);
        EXPECT_FALSE(page.Animating());
        const TournamentUsersInfoDataList& list = page.DataList();
        const int32_t rank = tournament.GetPlayerRank(1);
        // The target is the player's index less the rows that fit above the middle, so the player
        // ends up centred. For the short board this falls to 0, the only position it can have.
        EXPECT_FLOAT_EQ(page.ListView().ScrollPosition(),
                        list.GetScrollPositionForIndex(rank - list.EntriesShiftToCenter()));
        EXPECT_EQ(page.ListView().ScrollPosition() > 0, scrolls);
        Windows().CloseAll();
        RunFrames(3);
    }
}

TEST_F(TournamentsLeaderboardsTest, ATapOnThePlayersNameOpensTheNicknamePopup) {
    TournamentsLeaderboardsScreenController& screen = Open(Sample(SampleData(3), 3));
    CloseTutorial();
    LeaderboardView& page = *View(screen).TryGetLeaderboardView();
    RunUntil([&] { return !page.Animating(); }, 5);
    LeaderboardPlayerEntryView* player = page.DataList().RowAt(3);
    ASSERT_NE(player, nullptr);
    ASSERT_TRUE(player->IsPlayer());
    // The tap goes to the name and not to the button beside it, because the area that takes the
    // touch spans both.
    test::Tap(*this, player->Username());
    Settle();
    EXPECT_EQ(TopScreen(), "tournaments_change_nickname_popup");
}

TEST_F(TournamentsLeaderboardsTest, ThePlayersButtonEndsTheNameAndACountedScoreKeepsItsRoom) {
    TournamentsLeaderboardsScreenController& screen = Open(Sample(SampleData(3), 3));
    CloseTutorial();
    LeaderboardView& page = *View(screen).TryGetLeaderboardView();
    RunUntil([&] { return !page.Animating(); }, 5);
    LeaderboardPlayerEntryView& player = *page.DataList().RowAt(3);
    ASSERT_TRUE(player.IsPlayer());
    Node* button = player.ChangeNicknameButton();
    ASSERT_TRUE(button && button->IsActiveSelf());

    // A short name pulls the button to its end; a long one is cut and the button keeps its place. Either way the
    // name ends the padding before the button.
    for (const char* nickname : {"", "Maximiliana Wolkenstein-Hohenberg of the Northern Marches"}) {
        SCOPED_TRACE(nickname);
        // The first round keeps the short name the sample came with. Only the second one saves a
        // long name and has the open row read it again.
        if (*nickname) {
            Controller().NicknameProvider()->SaveNickname(nickname);
            player.UpdateNickname();
        }
        const Rect name = player.Username()->GetNode()->WorldRect();
        const Rect at = button->WorldRect();
        EXPECT_NEAR(at.x - (name.x + name.width), LeaderboardPlayerEntryView::kNicknamePaddingToRight, 0.5f);
        // The cut text must fit the name's frame as the text helper measures it, the same measure
        // by which it was cut.
        EXPECT_LE(TournamentsTextUtils::GetTextWidth(player.Username(), player.Username()->Text()), name.width);
        EXPECT_EQ(player.Username()->Text().ends_with("..."), *nickname != 0);
    }

    // The first value is the score shown and the second the one to keep room for. While the score
    // counts up, the width stays that of the final score, so the name beside it does not jump with
    // each new digit.
    player.SetScore(2500, 2500);
    const float reserved = player.Score()->GetNode()->Width();
    player.SetScore(100, 2500);
    EXPECT_EQ(player.Score()->Text(), PlayerEntryConfig::FormatScore(100));
    EXPECT_FLOAT_EQ(player.Score()->GetNode()->Width(), reserved) << "room for 2,500 while 100 shows";
    player.UpdateView();
    EXPECT_EQ(player.Score()->Text(), PlayerEntryConfig::FormatScore(100)) << "a redraw keeps the counted score";
    EXPECT_FLOAT_EQ(player.Score()->GetNode()->Width(), reserved);
    // A full layout ends the reservation and measures the text that is shown now, so the width for
    // 100 is smaller than the one kept for 2,500.
    player.UpdateLayout();
    EXPECT_LT(player.Score()->GetNode()->Width(), reserved) << "100 alone takes less";
}

// The button is the player's alone: a row that passes to another user, or a board whose nicknames cannot change,
// destroys it, and the player's row makes it anew.
TEST_F(TournamentsLeaderboardsTest, OnlyThePlayersRowHasTheChangeNicknameButtonAndItsAreaCoversTheName) {
    TournamentsLeaderboardsScreenController& screen = Open(Sample(SampleData(3), 3));
    CloseTutorial();
    LeaderboardView& page = *View(screen).TryGetLeaderboardView();
    RunUntil([&] { return !page.Animating(); }, 5);
    LeaderboardPlayerEntryView& row = *page.DataList().RowAt(3);
    ASSERT_TRUE(row.IsPlayer());
    for (const LeaderboardPlayerEntryView* other : page.DataList().Rows()) {
        EXPECT_EQ(other->ChangeNickname() != nullptr, other->IsPlayer()) << other->Position;
    }
    LeaderboardPlayerEntryChangeNicknameButton* button = row.ChangeNickname();
    ASSERT_TRUE(button && button->IsActive());

    // The area reaches from the button over the name, and 10 units above and below the button.
    const Node& area = *button->ButtonRect();
    // From right to left the area covers the button, the padding and the name, so its width is the
    // sum of the three and its left edge meets the name's.
    EXPECT_FLOAT_EQ(area.Width(), button->Rect()->Width() + LeaderboardPlayerEntryView::kNicknamePaddingToRight +
                                      row.Username()->GetNode()->Width());
    EXPECT_FLOAT_EQ(area.Height(), button->Rect()->Height() + 20);
    EXPECT_NEAR(area.WorldRect().x, row.Username()->GetNode()->WorldRect().x, 0.5f);
    button->SetState(false);
    EXPECT_FALSE(button->IsActive());
    // An inactive button also gives up its click handler, so a click raised on it has nobody to
    // reach. Turning it on subscribes again.
    EXPECT_FALSE(button->GetButton()->Clicked.HasSubscribers());
    button->SetState(true);
    EXPECT_TRUE(button->GetButton()->Clicked.HasSubscribers());

    // This reference turns empty once the node is destroyed, which is how the test tells a
    // destroyed button from one that is only hidden.
    const Ref<Node> first(button->Rect());
    // The row is given the entry of place 4, as happens when the list reuses a row. The player's
    // button must not go along to the other user.
    row.ConfigureEntryView(4, page.Shown()[4], true);
    EXPECT_EQ(row.ChangeNickname(), nullptr);
    RunFrames(1);
    EXPECT_FALSE(first) << "destroyed, not hidden";
    row.ConfigureEntryView(3, page.Shown()[3], false);
    ASSERT_NE(row.ChangeNickname(), nullptr);
    EXPECT_TRUE(row.ChangeNickname()->IsActive());

    // With nicknames that cannot change, the player's row has none either.
    PlayerEntryConfig fixed = *row.Config();
    fixed.NicknameProvider = nullptr;
    const Ref<Node> second(row.ChangeNicknameButton());
    row.SetConfig(&fixed);
    row.UpdateView();
    EXPECT_EQ(row.ChangeNickname(), nullptr);
    RunFrames(1);
    EXPECT_FALSE(second);
    // The row gets the page's configuration back before the local copy goes out of scope, and the
    // button is made again with it.
    row.SetConfig(page.Config());
    row.UpdateView();
    EXPECT_NE(row.ChangeNickname(), nullptr);
}

// Beside the score alone a name takes all the room up to the score's text, or up to the padding before its mark.
TEST_F(TournamentsLeaderboardsTest, ANameWithNothingBesideItEndsWhereTheScoreOrItsMarkBegins) {
    TournamentsLeaderboardsScreenController& screen = Open(Sample(SampleData(3), 3));
    CloseTutorial();
    LeaderboardView& page = *View(screen).TryGetLeaderboardView();
    RunUntil([&] { return !page.Animating(); }, 5);
    int checked = 0;
    for (LeaderboardPlayerEntryView* row : page.DataList().Rows()) {
        // The player's row has the nickname button beside the name, and a gift takes room too.
        // Neither is a name with only the score beside it.
        if (row->IsPlayer() || row->Gift()) continue;
        SCOPED_TRACE(row->Position);
        const Rect name = row->Username()->GetNode()->WorldRect();
        const Rect score = row->Score()->GetNode()->WorldRect();
        const Node* mark = row->GetNode()->Find("Content/SpecialIcon");
        ASSERT_NE(mark, nullptr);
        // With a mark, the name ends its padding before the mark. Without one it ends where the
        // digits begin: the score's text stands at the right end of its frame, so its width,
        // rounded up, is taken off the right edge.
        const float end = mark->IsActiveSelf()
                              ? mark->WorldRect().x - LeaderboardPlayerEntryView::kSpecialIconPaddingToLeft
                              : score.x + score.width - std::ceil(row->Score()->PreferredWidth());
        EXPECT_NEAR(name.x + name.width, end, 0.5f);
        ++checked;
    }
    // Most checks sit behind the filter above, so the count shows that enough rows really went
    // through them.
    EXPECT_GT(checked, 3);
}

TEST_F(TournamentsLeaderboardsTest, MaintenanceShowsItsPanelAboveThePagesAtLeastItsMinimumTallAndItsEndHidesIt) {
    TournamentsLeaderboardsScreenController& screen = Open(Sample(SampleData(3), 3));
    CloseTutorial();
    TournamentsLeaderboardsScreenView& view = View(screen);
    LeaderboardsMaintenancePanel* panel = view.MaintenancePanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->Rt()->IsActiveInHierarchy());

    view.UpdateMaintenanceState(true);
    // The panel changes the layout of the pages beneath it, so the positions are read only after
    // the screen has settled.
    Settle();
    ASSERT_TRUE(panel->Rt()->IsActiveInHierarchy());
    const float least = LeaderboardsMaintenancePanel::kInnerOffsetsY + LeaderboardsMaintenancePanel::kMinTextHeight;
    EXPECT_GE(panel->TotalHeight(), least);
    const Rect frame = test::FrameOf(panel->Rt());
    EXPECT_NEAR(frame.height, panel->TotalHeight(), 0.5f);
    const Rect page = test::FrameOf(view.TryGetLeaderboardView()->GetNode());
    // Frames are measured downward from the top, so the panel's lower edge must not lie below the
    // page's upper edge, apart from half a unit of rounding.
    EXPECT_LE(frame.y + frame.height, page.y + 0.5f) << "the pages start under the panel";

    view.UpdateMaintenanceState(false);
    Settle();
    EXPECT_FALSE(panel->Rt()->IsActiveInHierarchy());
}

TEST_F(TournamentsLeaderboardsTest, TheModalFormCountsTheClimbersScoreUpFromTheSeenOne) {
    // Seen on place 10, now on place 4: the score rose by six places' worth.
    TournamentEvent& tournament = Sample(SampleData(3, 300), 9);
    auto* screen = TournamentsLeaderboardsModalScreenController::OpenScreen(
        Windows(), {.Tournament = &tournament, .Placement = "test"});
    // Only two frames are run, not a full settling, because the climb starts on opening and must
    // still be under way when the copy is looked for.
    RunFrames(2);
    LeaderboardView& page = *screen->WindowView()->TryGetLeaderboardView();
    ASSERT_TRUE(page.Animating());
    // The moving copy hangs under the viewport, beside the list's content.
    LeaderboardPlayerEntryView* copy = nullptr;
    for (Node* child : page.DataList().List().Scroll().Viewport()->Children()) {
        if (auto* row = child->GetComponent<LeaderboardPlayerEntryView>()) copy = row;
    }
    ASSERT_NE(copy, nullptr);
    const std::string now = PlayerEntryConfig::FormatScore(LeaderboardsSampleData::ScoreOfPlace(3, 300));
    EXPECT_NE(copy->Score()->Text(), now) << "it starts from the score last seen";
    // The copy is destroyed when the animation ends, possibly during the wait below. This
    // reference turns empty then, while the plain pointer would not.
    const Ref<LeaderboardPlayerEntryView> alive(copy);
    std::set<std::string> shown;
    RunUntil(
        [&] {
            if (alive) shown.insert(alive->Score()->Text());
            return !page.Animating();
        },
        8);
    // A score that jumped would show two texts at most, the old and the new. More than three
    // distinct ones mean that it was counted.
    EXPECT_GT(shown.size(), 3u) << "the score passes through the values between";
    EXPECT_TRUE(shown.contains(now));
}

TEST_F(TournamentsLeaderboardsTest, TheModalCardOfATabletClosesOnATapBesideIt) {
    // The fixture's metrics are kept so that the last line of the test can put them back after the
    // change to a tablet.
    const ScreenMetrics phone = Screen::Metrics();
    Screen::SetMetrics({.size = {1180, 820}, .safeArea = {0, 0, 1180, 820}});
    TournamentEvent& tournament = Sample(SampleData(3), 3);
    auto* screen = TournamentsLeaderboardsModalScreenController::OpenScreen(
        Windows(), {.Tournament = &tournament, .Placement = "test"});
    RunFor(1);
    ASSERT_EQ(TopScreen(), "tournaments_leaderboards");
    // The header starts at the card's top, not a safe area's height below it.
    const Rect card = test::FrameOf(screen->WindowView()->GetNode()->Find("Frame"));
    const Rect timer = test::FrameOf(screen->WindowView()->Timer()->GetNode());
    EXPECT_LT(timer.y - card.y, 120);
    Node* backdrop = screen->WindowView()->GetNode()->Find("Backdrop");
    ASSERT_NE(backdrop, nullptr);
    EXPECT_NE(backdrop->GetComponent<TournamentsLeaderboardsModalWindowCloseButtonTag>(), nullptr);
    // The point lies near the corner of the screen, outside the card, where only the backdrop can
    // take the tap.
    test::Tap(*this, Vec2(20, 20));
    Settle();
    RunFor(1);
    EXPECT_NE(TopScreen(), "tournaments_leaderboards");
    ASSERT_FALSE(Events("tournaments_screen_action").empty());
    // Closing by the backdrop is reported with the same action name, "done", and as the last
    // action sent.
    EXPECT_EQ(Events("tournaments_screen_action").back().Param("action"), "done");
    Screen::SetMetrics(phone);
}

TEST_F(TournamentsLeaderboardsTest, AFinishUnderTheOpenScreenClosesItWithoutReadingTheTournament) {
    // The server's tournament, calibrated by three won levels, so that it has boards to show.
    TournamentEvent& tournament = WaitForTournament();
    // The levels are reported one at a time with frames between them, so that each result is
    // handled before the next one comes.
    for (const int32_t arrows : {20, 22, 24}) {
        appState.OnLevelCompleted.Raise(arrows);
        RunFrames(3);
    }
    // The boards must be there and no update may be pending, or the screen would open on a
    // tournament that is still changing.
    ASSERT_TRUE(RunUntil([&] { return tournament.HasLeaderboards() && !tournament.WaitingForUpdate; }, 20));
    Open(tournament);
    CloseTutorial();
    ASSERT_EQ(TopScreen(), "tournaments_leaderboards");
    // The screen hears the end inside the finish, after the tournament is gone.
    Controller().EventController()->FinishEvent();
    // The current tournament is already null, so the screen's closing below happens without one to
    // read.
    ASSERT_EQ(Controller().CurrentTournament(), nullptr);
    RunFor(1);
    EXPECT_NE(TopScreen(), "tournaments_leaderboards");
}

TEST_F(TournamentsLeaderboardsTest, AnEndingOnScreenScrollsToThePlayerAndHoldsASecond) {
    TournamentEvent& tournament = Sample(SampleData(120), 120);
    TournamentsLeaderboardsScreenController& screen = Open(tournament);
    CloseTutorial();
    LeaderboardView& page = *View(screen).TryGetLeaderboardView();
    // The list is moved to the top, away from the player on place 120, so that the ending has a
    // distance to scroll.
    page.ListView().SetScrollPosition(0);
    int finished = 0;
    // The callback reports the end of the whole sequence and counts its calls, so a second call
    // would be noticed as well as a missing one.
    screen.ProceedTournamentFinished({Owner::Forever(), [&] { ++finished; }});
    RunFor(1.5);
    EXPECT_EQ(finished, 0) << "scrolling, then holding";
    EXPECT_GT(page.ListView().ScrollPosition(), 0);
    // The total is now 2.3 s, past the scroll and the second of holding after it. The screen must
    // call back once, and not before the player has been on view for that time.
    RunFor(0.8);
    EXPECT_EQ(finished, 1);
}

}  // namespace
}  // namespace veltrix::tournaments
