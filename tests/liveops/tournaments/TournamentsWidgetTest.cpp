/*
 * Exercises the tournament card that the win screen hosts, from the resolver that picks its state
 * to the texts, colours, button and heights it ends up with. The usual path is Start(), then
 * WaitForTournament() or Calibrated() for a live tournament, then ShowWidget() for a card in a 358
 * wide slot. Tests then change the connection, the maintenance flag or the tournament itself, run
 * frames or seconds, and read back the state and the visible labels. Where a test ends the
 * tournament or drops its boards behind a shown card, it raises TournamentUpdated afterwards so
 * that the card picks the change up. Other tests build a single layout or call the resolver
 * directly, with no card around it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/scene/Application.h"
#include "liveops/events/modifiers/IModifierController.h"
#include "liveops/tournaments/TournamentsModuleFixture.h"
#include "liveops/tournaments/backend/BackendControllerBase.h"
#include "liveops/tournaments/banner/TournamentsUiHelpers.h"
#include "liveops/tournaments/event/TournamentsEventController.h"
#include "liveops/tournaments/gradual/TournamentsGradualLaunchController.h"
#include "liveops/tournaments/resources/TournamentsResourceLoader.h"
#include "liveops/tournaments/ui/TournamentsMaintenanceViews.h"
#include "liveops/tournaments/ui/TournamentsUiController.h"
#include "liveops/tournaments/ui/TournamentsUiWidgetsProvider.h"
#include "liveops/tournaments/widget/TournamentsWidget.h"
#include "liveops/tournaments/widget/TournamentsWidgetStates.h"
#include "support/engine/UiTest.h"
#include "support/themes/BuiltInTheme.h"
#include "themes/ThemeManager.h"
#include "ui/widgets/promo/QuilPromoWidgetLockedStateContent.h"

namespace veltrix::tournaments {
namespace {

using Id = TournamentsWidgetStateId;

// Adds to the module fixture what the card tests share: a way to host the card, to read what it
// shows, and to bring the tournament past calibration.
class TournamentsWidgetTest : public test_support::TournamentsModuleFixture {
protected:
    // The online flag is static on Application, so a test that goes offline would hand that on to
    // the next one. Restoring it here also covers a test that a failed ASSERT ended early.
    ~TournamentsWidgetTest() override { Application::SetOnline(true); }

    /// As the win screen hosts it.
    TournamentsWidgetController& ShowWidget() {
        // Goes through the running module's provider rather than building the card by hand, so the
        // template and the data are the pair that the module itself hands out. The module must
        // have been started before this.
        const std::shared_ptr<widgets::QuilWidgetDataPair> pair =
            TournamentsController::Instance()->UiController()->WidgetsProvider().GetProgressWidgetDataPair(0);
        EXPECT_NE(pair, nullptr);
        Node* node = test::Show(*this, ui::Column({}, ui::Element("Slot").Width(358)));
        auto* widget = pair->widgetTemplate.Instantiate<TournamentsWidgetController>(node->Child(0));
        // The calls keep one order: data, screen show, subscription, the choice of state, and only
        // then Show(). The state has to be chosen before the card appears, and
        // GetWidgetStateOnShow() has to answer true for the card to be worth showing.
        widget->Initialize(pair->data);
        widget->OnScreenShow();
        widget->Subscribe();
        EXPECT_TRUE(widget->GetWidgetStateOnShow());
        widget->Show();
        // Lets the layout settle, so that callers can read heights and visible labels straight
        // away.
        RunFrames(2);
        return *widget;
    }

    // Collects the labels that are active through their whole chain of parents. The rows of a
    // layout that is switched off stay in the tree, and without this filter their old texts would
    // count as shown.
    static std::vector<std::string> ShownTexts(const TournamentsWidgetController& widget) {
        std::vector<std::string> shown;
        for (const Label* label : widget.GetNode()->GetComponentsInChildren<Label>())
            if (label->GetNode()->IsActiveInHierarchy()) shown.push_back(label->Text());
        return shown;
    }

    // Reads the state from the content that is on display, not from the resolver, so a card that
    // failed to switch is caught.
    static Id StateOf(const TournamentsWidgetController& widget) {
        return widget.WidgetContent()->CurrentState()->Id();
    }

    // Wins three levels with 20, 22 and 24 arrows and runs until the tournament is calibrated and
    // no result waits for the server. Both conditions count: a calibrated tournament that still
    // waits resolves to Loading or NoInternet instead of Active. It needs a connection, so a test
    // that wants to be offline calls this beforehand.
    TournamentEvent& Calibrated() {
        TournamentEvent& tournament = WaitForTournament();
        for (const int32_t arrows : {20, 22, 24}) Win(arrows);
        RunUntil([&] { return tournament.IsCalibrated() && !tournament.WaitingForUpdate; });
        return tournament;
    }
};

// Shows the card twice, before and after calibration. The first one is destroyed in its own scope,
// so that the second starts afresh with the places.
TEST_F(TournamentsWidgetTest, ShowsThePlaceAndItsChangeOnceAndCalibrationBefore) {
    Start();
    TournamentEvent& tournament = WaitForTournament();
    {
        TournamentsWidgetController& widget = ShowWidget();
        EXPECT_EQ(StateOf(widget), Id::Calibration);
        EXPECT_TRUE(widget.WidgetButton().IsActive());
        EXPECT_EQ(widget.WidgetButton().Text(), "See all");
        Destroy(widget.GetNode());
    }
    Calibrated();
    // Has to be read before the card is shown, because showing it uses the change up: the deltas
    // are 0 by the end of the test.
    const int32_t change = tournament.GetRankDelta(0);
    TournamentsWidgetController& widget = ShowWidget();
    ASSERT_EQ(StateOf(widget), Id::Active);
    const std::vector<std::string> shown = ShownTexts(widget);
    // Two boards: each row names its board as the board's own tab does and gives the player's place on it.
    ASSERT_EQ(tournament.Leaderboards->size(), 2u);
    // Ranks count from 0 and the card counts from 1, so rank 4 has to read "5".
    EXPECT_THAT(shown,
                testing::IsSupersetOf({std::string("Total score"), std::to_string(tournament.GetPlayerRank(0) + 1),
                                       std::string("Best level"), std::to_string(tournament.GetPlayerRank(1) + 1)}));
    // The change is written without its sign, so a delta of -3 is looked for as "3". With a delta
    // of 0 there is no number to look for.
    if (change != 0) EXPECT_NE(std::ranges::find(shown, std::to_string(std::abs(change))), shown.end());
    // A change is shown once.
    EXPECT_EQ(tournament.GetRankDelta(0), 0);
    EXPECT_EQ(tournament.GetRankDelta(1), 0);
}

// Each layout shows only its own rows, whatever the one before it showed: one board's place with its change on the
// board's colour, the other board's place alone, or both places without changes while on maintenance.
TEST_F(TournamentsWidgetTest, EachLayoutShowsItsOwnRowsPlacesAndChanges) {
    const test::BuiltInTheme theme;
    Start();
    WaitForTournament();
    // Only the active state's template is shown, without the card around it, so the layouts can be
    // set directly with chosen numbers.
    Node* root = test::Show(*this, ui::Column({}, WidgetActiveState::Template().Width(358)));
    auto* active = root->GetComponentInChildren<WidgetActiveState>();
    ASSERT_NE(active, nullptr);
    using ui_helpers::Translate;
    const std::string position = Translate("tournaments_widget_position");
    const Color up = themes::ColorOf(themes::ThemeKey("tn_widget_asc"));
    const Color down = themes::ColorOf(themes::ThemeKey("tn_widget_desc"));
    // The direction of a change is told apart by colour alone further down, so the two colours
    // must differ for those counts to mean something.
    ASSERT_NE(up, down);
    // The direction expected on the card: Up for a positive change, Down for a negative one, None
    // for 0 or where changes are not shown.
    enum class Change { None, Up, Down };
    // One layout call with what it must leave visible. The cases run in order on the same state
    // object, so a row left over from the case before shows up as a wrong count.
    const struct Case {
        const char* name;
        std::function<void()> set;
        std::vector<std::string> shown;
        // How often the caption of the place is visible: once for a single board, and not at all
        // when both boards are listed during maintenance.
        int positionNames;
        Change change;
    } cases[] = {
        {"total with stars",
         [&] { active->SetTotalLeaderboard(120, 5, 2, SpecialIconType::Star, nullptr, ""); },
         {"5", "2", Translate("tournaments_widget_total_stars"), "120"},
         1,
         Change::Up},
        {"max",
         [&] { active->SetMaxLeaderboard(40, 7, 0, SpecialIconType::None, nullptr, ""); },
         {"7", Translate("tournaments_widget_best_score"), "40"},
         1,
         Change::None},
        {"total",
         [&] { active->SetTotalLeaderboard(90, 3, -4, SpecialIconType::None, nullptr, ""); },
         {"3", "4", Translate("tournaments_widget_total_score"), "90"},
         1,
         Change::Down},
        {"custom key",
         [&] { active->SetMaxLeaderboard(40, 7, 0, SpecialIconType::None, nullptr, "tournaments_widget_title"); },
         {Translate("tournaments_widget_title")},
         1,
         Change::None},
        {"maintenance",
         [&] { active->SetMultipleLeaderboards(1, 1, 0, 0); },
         {Translate("tournaments_widget_total_score"), Translate("tournaments_widget_best_score"), "1"},
         0,
         Change::None},
    };
    // For "total", the call gives score 90, place 3 and change -4: the labels must hold "3", "4"
    // and "90", the place caption once, one image in the falling colour and none in the rising
    // one.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.set();
        std::vector<std::string> shown;
        for (const Label* label : active->GetNode()->GetComponentsInChildren<Label>())
            if (label->GetNode()->IsActiveInHierarchy()) shown.push_back(label->Text());
        // A superset check alone would pass with leftover rows, since extra texts are allowed. The
        // exact counts of the caption and of the two colours are what rule those out.
        EXPECT_THAT(shown, testing::IsSupersetOf(c.shown));
        EXPECT_EQ(std::ranges::count(shown, position), c.positionNames);
        std::vector<Color> colours;
        // The mark of a change is found by its tint, and again only among images that are really
        // visible.
        for (const Image* image : active->GetNode()->GetComponentsInChildren<Image>())
            if (image->GetNode()->IsActiveInHierarchy()) colours.push_back(image->GetColor());
        EXPECT_EQ(std::ranges::count(colours, up), c.change == Change::Up ? 1 : 0);
        EXPECT_EQ(std::ranges::count(colours, down), c.change == Change::Down ? 1 : 0);
    }
}

// The gate locks the card until its unlock was shown here or on the banner; the button waits for the unlock shown
// here. Unlocked, the connection comes first, then an unconfirmed result, then calibration and the tournament's end.
TEST_F(TournamentsWidgetTest, TheResolverFollowsTheGateTheConnectionAndTheServersAnswer) {
    Start(&_gradual);
    TournamentEvent& tournament = WaitForTournament();
    const TournamentsGradualLaunchController& gate = _controller->EventController()->GradualLaunchController();
    // The gate must have conditions in this setup, otherwise the lock checks below would have
    // nothing to follow.
    ASSERT_TRUE(gate.IsConditionsExist());
    constexpr auto kPassed = static_cast<uint64_t>(TournamentFlags::GradualConditionsPassed);
    constexpr auto kShown = static_cast<uint64_t>(TournamentFlags::GradualAnimationShown);
    constexpr auto kBannerShown = static_cast<uint64_t>(TournamentFlags::GradualBannerAnimationShown);
    // Flags with the answers expected for them. Passed conditions alone keep the card locked, and
    // so do both shown flags without passed conditions. Passed with the unlock shown here opens
    // card and button; passed with the unlock shown on the banner opens the card but holds the
    // button back.
    const struct {
        uint64_t flags;
        bool locked;
        bool button;
    } gates[] = {{0, true, false},
                 {kPassed, true, false},
                 {kShown | kBannerShown, true, false},
                 {kPassed | kShown, false, true},
                 {kPassed | kBannerShown, false, false}};
    for (const auto& c : gates) {
        SCOPED_TRACE(c.flags);
        // Replaces the whole set of flags, so no bit from the previous row carries over.
        tournament.Data->Progress().Flags = c.flags;
        EXPECT_EQ(WidgetStateResolver::IsWidgetLocked(tournament, gate), c.locked);
        EXPECT_EQ(WidgetStateResolver::CanShowWidgetButton(gate, tournament, Id::Active), c.button);
    }

    // Opens the gate for the rest of the test, so that the lock no longer hides the rules for
    // connection, calibration and waiting.
    tournament.Data->Progress().Flags = kPassed | kShown;
    ASSERT_FALSE(tournament.IsCalibrated());
    // The inputs of one resolver call and the state it must give. The state shown before is an
    // input too, because an unconfirmed result resolves differently after Loading.
    struct Case {
        const char* name;
        bool online;
        bool waiting;
        TournamentState state;
        WidgetStateResolver::OptionalId current;
        Id expected;
    };
    // Before calibration, going offline still wins, but an unconfirmed result does not: the card
    // stays on Calibration. Once the tournament is finished there is nothing left to calibrate,
    // and the answer is Active.
    const Case states[] = {
        {"offline", false, false, TournamentState::Active, Id::Active, Id::NoInternet},
        {"uncalibrated and unconfirmed", true, true, TournamentState::Active, Id::Active, Id::Calibration},
        {"uncalibrated", true, false, TournamentState::Active, Id::Active, Id::Calibration},
        {"uncalibrated at the end", true, false, TournamentState::Finished, Id::Active, Id::Active},
    };
    // Writes the connection, the waiting flag and the tournament state for each row, so rows do
    // not depend on what an earlier one left behind.
    const auto check = [&](const Case& c) {
        SCOPED_TRACE(c.name);
        Application::SetOnline(c.online);
        tournament.WaitingForUpdate = c.waiting;
        tournament.State = c.state;
        EXPECT_EQ(WidgetStateResolver::GetWidgetState(tournament, gate, c.current), c.expected);
    };
    for (const auto& c : states) check(c);

    // The last row left the tournament finished. It has to be active, confirmed and online again
    // before Calibrated() can win levels and wait for the answers.
    tournament.State = TournamentState::Active;
    tournament.WaitingForUpdate = false;
    Application::SetOnline(true);
    Calibrated();
    // The same waiting tournament gives Loading when the card came from Active or was not seen
    // yet, and NoInternet when it was already Loading. So one wait for an answer is shown as
    // loading, and the next look reports it as a lost connection even though the device is online.
    const Case calibrated[] = {
        {"calibrated", true, false, TournamentState::Active, Id::Calibration, Id::Active},
        {"unconfirmed", true, true, TournamentState::Active, Id::Active, Id::Loading},
        {"unconfirmed after loading", true, true, TournamentState::Active, Id::Loading, Id::NoInternet},
        {"unconfirmed before any look", true, true, TournamentState::Active, std::nullopt, Id::Loading},
    };
    for (const auto& c : calibrated) check(c);
    tournament.WaitingForUpdate = false;
}

// One game left reads the single-level text as it stands; more fill the count in.
TEST_F(TournamentsWidgetTest, TheCalibrationTextNamesTheGamesLeft) {
    Start();
    WaitForTournament();
    EXPECT_EQ(WidgetCalibrationState::CalibrationText(1), ui_helpers::Translate("tournaments_widget_calibration_1"));
    const std::string three = WidgetCalibrationState::CalibrationText(3);
    EXPECT_EQ(three, ui_helpers::FormatText(ui_helpers::Translate("tournaments_widget_calibration"), "3"));
    // The expected text above comes from the same formatting helper, so the two would also match
    // if the translation had no place for the number. These checks make sure that the 3 is really
    // there and that no placeholder is left.
    EXPECT_NE(three.find('3'), std::string::npos);
    EXPECT_EQ(three.find("{0}"), std::string::npos);
}

/// The game's income modifiers: none, but there are some.
struct NoModifiers final : events::IModifierController {
    // An empty list is enough: the test needs a controller to be present, not any modifier to be
    // in force.
    std::vector<events::ModifierData> GetModifiers(const core::QuilId&) const override { return {}; }
    std::vector<events::ModifierBadgeDataPair> GetAllModifierBadges() const override { return {}; }
};

// Without stars, a game with income modifiers marks its tournament score with the bundle's cup.
TEST_F(TournamentsWidgetTest, OneBoardsScoreCarriesTheCupWhereTheGameCountsNoStars) {
    NoModifiers modifiers;
    // The settings and the controller are put in place before Start(), so the module begins with
    // them.
    _module.settings.UseStars = false;
    _module.modifiers = &modifiers;
    Start();
    TournamentEvent& tournament = Calibrated();
    // Leaves one board, which brings up the single-board layout, the one that carries an icon by
    // the score.
    tournament.Leaderboards->resize(1);
    // Which board comes first is not taken for granted: the expected caption follows the type of
    // the one that was kept.
    const bool total = tournament.Leaderboards->front().type == LeaderboardType::total_score;
    TournamentsWidgetController& widget = ShowWidget();
    ASSERT_EQ(StateOf(widget), Id::Active);
    const std::shared_ptr<engine::Sprite> cup = _controller->EventController()->ResourcesLoader().GetSpecialSpriteCup();
    ASSERT_NE(cup, nullptr);
    const auto images = widget.GetNode()->GetComponentsInChildren<Image>();
    // Compares sprite pointers, so the image has to show the very sprite that the loader holds,
    // and it has to be visible.
    EXPECT_TRUE(std::ranges::any_of(images, [&](const Image* image) {
        return image->GetNode()->IsActiveInHierarchy() && image->GetSprite() == cup;
    }));
    // Named as a score, not as stars.
    EXPECT_THAT(ShownTexts(widget), testing::Contains(total ? "Total score" : "Best level"));
    EXPECT_THAT(ShownTexts(widget), testing::Not(testing::Contains("Stars")));
}

// On maintenance after the tournament's end the places give way to the notice, titled and at least its least height.
TEST_F(TournamentsWidgetTest, MaintenanceAfterTheEndShowsTheTitledNoticeAndHidesTheButton) {
    Start();
    TournamentEvent& tournament = Calibrated();
    TournamentsWidgetController& widget = ShowWidget();
    ASSERT_EQ(StateOf(widget), Id::Active);
    // Taken while the places are on display, as the base for the height expected once the notice
    // is there.
    const float plain = widget.WidgetContent()->GetContentHeight();

    // Maintenance and the end are both set before the event is raised, so the card sees them
    // together in one update.
    _controller->Maintenance()->SetMaintenanceState(true);
    tournament.State = TournamentState::Finished;
    _controller->TournamentUpdated.Raise();
    RunFrames(2);
    ASSERT_EQ(StateOf(widget), Id::Active);
    EXPECT_THAT(ShownTexts(widget), testing::IsSupersetOf({std::string("Tournament on a break"),
                                                           std::string("Your points will count once we are back")}));
    EXPECT_FALSE(widget.WidgetButton().IsActive());
    const auto* active = dynamic_cast<const WidgetActiveState*>(widget.WidgetContent()->CurrentState());
    ASSERT_NE(active, nullptr);
    const float notice = active->MaintenanceContent()->GetHeight();
    EXPECT_GE(notice, WidgetActiveStateMaintenanceContent::kMinHeight);
    // The content's height has to be the earlier height plus the gap plus the notice. Anything
    // less would let the notice run past the card that is sized by it.
    EXPECT_FLOAT_EQ(widget.WidgetContent()->GetContentHeight(), plain + active->_emptySpaceBetweenContents + notice);
}

// A server on a break that sends no boards: the widget says so rather than offering a board that is not there.
TEST_F(TournamentsWidgetTest, MaintenanceWithoutBoardsShowsTheNoticeAndHidesTheButton) {
    Start();
    TournamentEvent& tournament = Calibrated();
    TournamentsWidgetController& widget = ShowWidget();
    ASSERT_EQ(StateOf(widget), Id::Active);
    // Shows that the button was there before, so its absence at the end is the work of the break.
    ASSERT_TRUE(widget.WidgetButton().IsActive());

    _controller->Maintenance()->SetMaintenanceState(true);
    tournament.Leaderboards->clear();
    // The tournament has not ended here, which sets this apart from the test above: the missing
    // boards under maintenance have to be enough to bring the notice up and take the button away.
    ASSERT_EQ(tournament.State, TournamentState::Active);
    _controller->TournamentUpdated.Raise();
    RunFrames(2);
    ASSERT_EQ(StateOf(widget), Id::Active);
    EXPECT_THAT(ShownTexts(widget), testing::Contains(std::string("Tournament on a break")));
    EXPECT_FALSE(widget.WidgetButton().IsActive());
}

// Texts shorter than the block meet at its middle, the header's bottom edge 2 above it and the description's top edge
// 2 below, whatever their own heights; long ones stack from the top padding.
TEST_F(TournamentsWidgetTest, TheMaintenanceBlocksShortTextsMeetAtItsMiddle) {
    Start();
    // Three header sizes give three header heights. If the texts were placed from the top, the
    // meeting point would move with them.
    for (const float headerSize : {10.f, 13.f, 16.f}) {
        Ref<WidgetActiveStateMaintenanceContent> block;
        // Pinned at the left, right and bottom but not at the top, so the block's own height
        // decides where it begins inside the 200 high card.
        ui::Element content = WidgetActiveStateMaintenanceContent::Template().Left(0).Right(0).Bottom(0).Into(block);
        test::Show(*this, ui::Element("Card").Size(300, 200).Add(std::move(content)));
        ASSERT_NE(block.Get(), nullptr);
        Node* header = block->GetNode()->Child(0);
        Node* description = block->GetNode()->Child(1);
        header->GetComponent<Label>()->SetFontSize(headerSize);
        // The font size was changed behind the block's back, so texts and layout are worked out
        // again before anything is measured.
        block->UpdateTexts();
        block->UpdateLayout();
        RunFrames(1);
        // Confirms that the texts are short enough for the least height to apply; taller ones
        // would stack from the top and the middle would mean nothing.
        ASSERT_LT(block->GetPreferredHeight(), WidgetActiveStateMaintenanceContent::kMinHeight) << headerSize;
        const Rect frame = test::FrameOf(block->GetNode());
        EXPECT_NEAR(frame.height, WidgetActiveStateMaintenanceContent::kMinHeight, 0.01f);
        // Frames are measured downwards. For a block 60 high at y 100 the middle is 130: the
        // header has to end at 128 and the description to begin at 132.
        const float middle = frame.y + frame.height / 2;
        EXPECT_NEAR(test::FrameOf(header).y + test::FrameOf(header).height, middle - 2, 0.05f) << headerSize;
        EXPECT_NEAR(test::FrameOf(description).y, middle + 2, 0.05f) << headerSize;
    }
}

// A widget left on a win screen may outlive the module that made it: its states then read the settings' defaults.
TEST_F(TournamentsWidgetTest, TheStatesReadTheirTextsWhenNoModuleIsThere) {
    Start();
    TournamentEvent& tournament = Calibrated();
    TournamentsWidgetController& widget = ShowWidget();
    auto* active = dynamic_cast<WidgetActiveState*>(widget.WidgetContent()->CurrentState());
    ASSERT_NE(active, nullptr);
    // Another module's end leaves none as the instance, while this one's tournament is still there.
    std::make_unique<TournamentsController>().reset();
    ASSERT_EQ(TournamentsController::Instance(), nullptr);

    // Called directly on the state, which now has to find its captions with no instance to ask.
    active->UpdateState(&tournament);
    EXPECT_THAT(ShownTexts(widget), testing::Contains(std::string("Total score")));
    // The text is static and depends on the count alone, so one game left and three must still
    // read differently without a module.
    EXPECT_NE(WidgetCalibrationState::CalibrationText(1), WidgetCalibrationState::CalibrationText(3));
}

// Narrows the slot after the first layout, because a height kept from the wider card would cut off
// or spill a text that now needs more lines.
TEST_F(TournamentsWidgetTest, TheCardHoldsItsTextWrappedAtTheWidthItEndsWith) {
    Start();
    WaitForTournament();
    TournamentsWidgetController& widget = ShowWidget();
    ASSERT_EQ(StateOf(widget), Id::Calibration);
    // The card of a small phone, narrower than the one it was first laid out in.
    Node* slot = widget.GetNode()->Parent();
    // Sets the layout's preferred width where there is one as well as the node's own, so that the
    // layout pass and the node agree on 240.
    if (auto* element = slot->GetComponent<LayoutElement>()) element->SetPreferredWidth(240);
    slot->SetWidth(240);
    RunFrames(2);
    ASSERT_EQ(widget.GetNode()->Width(), 240);
    const Label* description = nullptr;
    // Keeps the last label found in the calibration state, which is the description.
    for (const Label* label : widget.WidgetContent()->CurrentState()->GetNode()->GetComponentsInChildren<Label>())
        description = label;
    ASSERT_NE(description, nullptr);
    // The text has to wrap at this width, otherwise the checks on the card's height below would
    // prove nothing.
    EXPECT_GT(description->LineCount(), 1);
    EXPECT_FALSE(description->IsTruncated());
    const Rect text = description->GetNode()->WorldRect();
    const Rect card = widget.GetNode()->WorldRect();
    EXPECT_GE(card.Max().y - card.Min().y, widget.GetHeight());
    EXPECT_GE(text.Min().y, card.Min().y);
    EXPECT_LE(text.Max().y, card.Max().y);
}

// Goes offline only after calibration, since that needs the server's answers. The card is then
// shown for the first time without a connection.
TEST_F(TournamentsWidgetTest, OfflineTheRetryStaysLockedAndUnlocksWithinASecondOfReconnecting) {
    Start();
    Calibrated();
    Application::SetOnline(false);
    TournamentsWidgetController& widget = ShowWidget();
    ASSERT_EQ(StateOf(widget), Id::NoInternet);
    EXPECT_EQ(widget.WidgetButton().Text(), "Retry");
    EXPECT_TRUE(widget.WidgetButton().IsLocked());
    // Time alone must not free the button while the connection is gone.
    RunFor(2.5);
    EXPECT_TRUE(widget.WidgetButton().IsLocked());
    Application::SetOnline(true);
    RunFor(1.0);
    EXPECT_FALSE(widget.WidgetButton().IsLocked());

    // The retry asks the server once, and the answer brings the places back.
    const size_t posts = Server().Requests("/tournaments/2.0").size();
    test::Tap(*this, widget.WidgetButton().View());
    EXPECT_EQ(StateOf(widget), Id::Loading);
    RunFor(3);
    EXPECT_EQ(Server().Requests("/tournaments/2.0").size(), posts + 1);
    // Asks for the state again after the answer has had time to arrive, so what is checked is the
    // state that the confirmed tournament leads to.
    widget.UpdateTournamentState();
    EXPECT_EQ(StateOf(widget), Id::Active);
}

// The device stays online and only the answer is missing. That is why the retry ends up unlocked
// here, while the offline test keeps it locked.
TEST_F(TournamentsWidgetTest, AnUnconfirmedResultLoadsOnTheFirstShowAndTurnsNoInternetWithoutAnAnswer) {
    Start();
    TournamentEvent& tournament = Calibrated();
    tournament.WaitingForUpdate = true;
    // Stalled before the card is shown, so that no request made on showing it can be answered in
    // time.
    Server().Break("/tournaments/2.0", test::Fault::Stall());
    TournamentsWidgetController& widget = ShowWidget();
    EXPECT_EQ(StateOf(widget), Id::Loading);
    EXPECT_TRUE(widget.WidgetButton().IsLocked());
    RunFor(7.5);
    EXPECT_EQ(StateOf(widget), Id::NoInternet);
    EXPECT_FALSE(widget.WidgetButton().IsLocked());
    Server().Mend();
}

// The win screen waits for the animation's callback, so it has to come once in every case here,
// also when there is no unlock to play.
TEST_F(TournamentsWidgetTest, ALockedWidgetHidesItsButtonAndItsAnimationAlwaysEnds) {
    Start(&_gradual);
    TournamentEvent& tournament = WaitForTournament();
    // The conditions are not passed at this point, so the card comes up locked.
    tournament.Data->SetBannerShown();
    TournamentsWidgetController& widget = ShowWidget();
    ASSERT_EQ(StateOf(widget), Id::Locked);
    EXPECT_FALSE(widget.WidgetButton().IsActive());
    EXPECT_TRUE(widget.HasAnimation());
    int completed = 0;
    widget.LaunchAnimation({this, [&completed] { ++completed; }});
    RunFor(1.5);
    EXPECT_EQ(completed, 1);

    // An unlock that was seen elsewhere still ends the win screen's wait.
    widget.WidgetContent()->SelectState(Id::Locked, &tournament);
    tournament.Data->Progress().SetFlag(TournamentFlags::GradualConditionsPassed);
    tournament.Data->Progress().SetFlag(TournamentFlags::GradualAnimationShown);
    widget.LaunchAnimation({this, [&completed] { ++completed; }});
    // No time runs between the launch and this check: with nothing left to play, the callback has
    // to come within the call itself.
    EXPECT_EQ(completed, 2);
}

// The button follows the state the unlock ends on, also when the tournament ends while it plays.
TEST_F(TournamentsWidgetTest, PassedConditionsUnlockTheWidgetOnTheWinScreenAndThenBringItsButton) {
    Start(&_gradual);
    TournamentEvent& tournament = WaitForTournament();
    tournament.Data->SetBannerShown();
    // The pass that ends the tournament comes second, because it leaves the tournament finished
    // and the other pass needs an active one.
    for (const bool endsMeanwhile : {false, true}) {
        SCOPED_TRACE(endsMeanwhile);
        // The level just won passed the conditions; the win screen then shows the widget still locked.
        tournament.Data->Progress().Flags = static_cast<uint64_t>(TournamentFlags::GradualConditionsPassed);
        TournamentsWidgetController& widget = ShowWidget();
        ASSERT_EQ(StateOf(widget), Id::Locked);
        ASSERT_FALSE(widget.WidgetButton().IsActive());

        int completed = 0;
        widget.LaunchAnimation({this, [&completed] { ++completed; }});
        // Half a second falls inside the unlock: the flag is already set while the callback is
        // still due. Ending the tournament at this moment must neither lose that callback nor
        // repeat it.
        RunFor(0.5);
        EXPECT_EQ(completed, 0) << "the win screen waits for the unlock";
        EXPECT_TRUE(tournament.Data->Progress().HasFlag(TournamentFlags::GradualAnimationShown)) << "told at its start";
        if (endsMeanwhile) {
            tournament.State = TournamentState::Finished;
            _controller->TournamentUpdated.Raise();
        }
        RunFor(3);
        EXPECT_EQ(completed, 1);
        EXPECT_NE(StateOf(widget), Id::Locked);
        EXPECT_FALSE(widget.HasAnimation());
        if (endsMeanwhile) {
            EXPECT_FALSE(widget.WidgetButton().IsActive()) << "nothing to open now";
        } else {
            EXPECT_TRUE(widget.WidgetButton().IsActive()) << "the gate is open now";
            EXPECT_FALSE(widget.WidgetButton().Text().empty());
            // The button appears with the unlock, so its resting values are checked as well: a
            // group left faded, scaled or closed to taps would be active and still of no use.
            const widgets::QuilWidgetButton& button = *widget.WidgetButton().View();
            EXPECT_TRUE(button.Group()->IsInteractable()) << "it takes taps again";
            EXPECT_FLOAT_EQ(button.Group()->Alpha(), 1);
            EXPECT_FLOAT_EQ(button.GetNode()->LocalScale().x, 1);
        }
        // Takes away the slot together with the card and runs a frame, so the next pass shows its
        // card without this one beside it.
        Destroy(widget.GetNode()->Parent());
        RunFrames();
    }
}

// Checks the locked face before the unlock and at two moments during it, around the point where
// the mask's picture is swapped for plain white.
TEST_F(TournamentsWidgetTest, TheLockedFaceShowsThePromosPictureAndItsMaskTurnsWhiteAsItFades) {
    Start(&_gradual);
    WaitForTournament().Data->SetBannerShown();
    TournamentsWidgetController& widget = ShowWidget();
    auto* locked = dynamic_cast<WidgetLockedState*>(widget.WidgetContent()->CurrentState());
    ASSERT_NE(locked, nullptr);
    // The picture and the mask are compared with the data that the state itself holds, so the test
    // does not name a particular sprite.
    const widgets::QuilPromoWidgetContentData& promo = *locked->PromoData();
    ASSERT_NE(promo.sprite, nullptr);
    widgets::QuilPromoWidgetLockedStateContent& content = *locked->LockedStateContent();
    EXPECT_TRUE(content.MaskImage()->GetNode()->IsActiveInHierarchy());
    EXPECT_EQ(content.MaskImage()->GetSprite(), promo.background);
    EXPECT_EQ(content.PictureImage()->GetSprite(), promo.sprite);

    // Started on the state itself rather than through LaunchAnimation(), as only the look of the
    // mask matters here and no callback is awaited.
    locked->DoUnlockingAnimation();
    // The swap has to fall between 0.7 and 0.9 seconds: the mask still carries the promo's
    // background at the first, and has no sprite and a white tint at the second.
    RunFor(0.7);
    EXPECT_EQ(content.MaskImage()->GetSprite(), promo.background);
    RunFor(0.2);
    EXPECT_EQ(content.MaskImage()->GetSprite(), nullptr);
    EXPECT_EQ(content.MaskImage()->GetColor(), Color::White());
}

}  // namespace
}  // namespace veltrix::tournaments
