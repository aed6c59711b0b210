/*
 * Runs the tournaments calibration screen and the windows around it inside a test engine, from
 * opening to backing out. Most tests get a tournament from the fixture, open the screen on it, and
 * then drive it with Back, clicks and raised events. The first opening puts the tutorial popup on
 * top, so tests that want the calibration screen itself must go Back once. Settling or running
 * frames after each step lets the window stack catch up before the top screen is read. The last
 * tests cover the nickname popup, label mirroring for Arabic and plain layout sums.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "core/screen/ScreenUtils.h"
#include "engine/assets/Sprites.h"
#include "engine/scene/Input.h"
#include "engine/scene/Screen.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/graphics/Image.h"
#include "liveops/tournaments/TournamentsAwards.h"
#include "liveops/tournaments/calibration/TournamentsCalibrationScreen.h"
#include "liveops/tournaments/data/TournamentsPaths.h"
#include "liveops/tournaments/event/TournamentEvent.h"
#include "liveops/tournaments/event/TournamentsEventController.h"
#include "liveops/tournaments/leaderboards/TournamentsChangeNicknamePopup.h"
#include "liveops/tournaments/leaderboards/TournamentsScreensHost.h"
#include "liveops/tournaments/leaderboards/TournamentsThemedHelpers.h"
#include "liveops/tournaments/ui/TournamentsTutorialWindow.h"
#include "support/engine/EngineTest.h"
#include "support/liveops/tournaments/TournamentsScreensFixture.h"
#include "support/storage/StorageFixture.h"

namespace veltrix::tournaments {
namespace {

class TournamentsCalibrationTest : public test::TournamentsScreensFixture {
protected:
    // Settles before returning, so a caller can read the top screen at once. What it returns is
    // the calibration controller even when another window, such as the tutorial, lies over it.
    TournamentsCalibrationScreenController& Open(TournamentEvent& tournament) {
        auto* screen = TournamentsCalibrationScreenController::OpenScreen(
            Windows(), {.Tournament = &tournament, .Placement = "tr_banner"});
        EXPECT_NE(screen, nullptr);
        Settle();
        return *screen;
    }

    // Builds a tournament that is still calibrating with 3 games left, then feeds it a second
    // answer carrying the wanted count. Both answers come from the same sample data and differ
    // only in that field; passing 3 makes them agree, so calibration goes on.
    TournamentEvent& Calibrating(int32_t gamesLeft) {
        LeaderboardsSampleData data = SampleData(3, 20);
        data.gamesLeft = 3;
        TournamentEvent& tournament = Sample(data, 3);
        // Calibration that ends on this answer leaves its popup due.
        data.gamesLeft = gamesLeft;
        // Kept in a local because the update below takes a pointer into this response.
        const TournamentsResponseData now = data.Response();
        tournament.UpdateWithResponse(&now.TournamentOptionalField[0], true);
        return tournament;
    }
};

TEST_F(TournamentsCalibrationTest, TheDescriptionHighlightsTheCountInTheThemesTitleColour) {
    const std::string three = TournamentsCalibrationScreenController::GetLabelText(3);
    // A find result of 0 means the text starts with this tag, not merely that it contains it.
    EXPECT_EQ(three.find("<alpha=#FF>"), 0u);
    EXPECT_NE(three.find("<color=#2E2A3B>3 more levels</color><alpha=#FF>"), std::string::npos) << three;
    EXPECT_EQ(three.find("c_desc_h"), std::string::npos);
    const std::string one = TournamentsCalibrationScreenController::GetLabelText(1);
    // The brackets on both sides pin the whole highlighted part, so a plural "levels" would fail
    // here.
    EXPECT_NE(one.find(">1 more level</color>"), std::string::npos) << one;

    // Arabic puts the highlighted part on its own line and drops what follows it.
    Strings().SetLanguage("ar");
    const std::string arabic = TournamentsCalibrationScreenController::GetLabelText(3);
    // The match stops after the digit and a space, which checks the line break, colour and count
    // without tying the test to the Arabic wording that follows.
    EXPECT_NE(arabic.find("\n<color=#2E2A3B>3 "), std::string::npos) << arabic;
    EXPECT_TRUE(arabic.ends_with("</color>")) << arabic;
    // So the Arabic sentence ends with its highlighted part, and nothing of it is lost.
    for (const int32_t count : {1, 3}) {
        const std::string text = TournamentsCalibrationScreenController::GetLabelText(count);
        // The same phrase must turn up for 1 and for 3, so both the singular and the plural
        // sentence are covered.
        EXPECT_NE(text.find("\u0644\u0648\u062D\u0629 \u0627\u0644\u0645\u062A\u0635\u062F\u0631\u064A\u0646"),
                  std::string::npos)
            << text;
    }
}

TEST_F(TournamentsCalibrationTest, WithGamesLeftTheScreenOnlyWaitsForPlayAfterTheTutorial) {
    TournamentEvent& tournament = Calibrating(3);
    TournamentsCalibrationScreenController& screen = Open(tournament);
    // An assert rather than an expect, since the next lines index the first event.
    ASSERT_EQ(Events("tournaments_screen").size(), 1u);
    EXPECT_EQ(Events("tournaments_screen")[0].Param("screen"), "tr_calibration");
    // The count goes out as text.
    EXPECT_EQ(Events("tournaments_screen")[0].Params()["number"], "3");
    EXPECT_TRUE(tournament.Data->VisitedTournamentScreen());
    EXPECT_NE(screen.WindowView()->Description()->Text().find(">3 more levels<"), std::string::npos);
    EXPECT_EQ(TopScreen(), "tournaments_tutorial_popup");

    // Closes the tutorial and uncovers the calibration screen.
    Windows().Back();
    Settle();
    // Gives a mistaken request time to show itself: with games left, the same screen must still be
    // on top afterwards.
    RunFor(0.5);
    EXPECT_EQ(TopScreen(), "tournaments_calibration") << "no request with games left";
    // The counter is compared with its value before the click, so earlier plays don't matter.
    const int before = appState.plays;
    // The play button starts a level.
    for (engine::Button* button : screen.WindowView()->GetNode()->GetComponentsInChildren<engine::Button>()) {
        // The button is picked by its node name, and the same name is expected below on the node
        // handed to the app as the one that was played.
        if (button->GetNode()->Name() == "Play") button->Clicked.Raise();
    }
    EXPECT_EQ(appState.plays, before + 1);
    ASSERT_NE(appState.played, nullptr);
    EXPECT_EQ(appState.played->Name(), "Play");
    EXPECT_EQ(Events("tournaments_screen_action").back().Param("action"), "play");
}

// The screen's lazy pictures hold their sprites only while it shows.
TEST_F(TournamentsCalibrationTest, TheLazyPicturesLoadAsTheScreenShowsAndLetGoAsItHides) {
    TournamentEvent& tournament = Calibrating(3);
    TournamentsCalibrationScreenController& screen = Open(tournament);
    Windows().Back();
    Settle();
    ASSERT_EQ(TopScreen(), "tournaments_calibration");
    ASSERT_FALSE(engine::Sprites::Names().empty());
    const SpritePtr sprite = engine::Sprites::Get(engine::Sprites::Names().front());
    int loads = 0;
    // The picture is added under the screen's own node while the screen is already showing, so the
    // hide and the second opening below are what act on it.
    Node* picture = Node::Create("Lazy", screen.WindowView()->GetNode());
    auto* image = picture->AddComponent<Image>();
    picture->AddComponent<LazyImageSetterController>()->Add(image, LazySpriteReference([&loads, sprite] {
                                                                ++loads;
                                                                return sprite;
                                                            }));

    Windows().Back();
    Settle();
    ASSERT_NE(TopScreen(), "tournaments_calibration");
    EXPECT_EQ(image->GetSprite(), nullptr) << "let go as the screen hides";
    // The image pointer from before the hide is read again after this, so the test relies on the
    // view and its children outliving the hide. The load count of 1 covers the whole test.
    Open(tournament);
    EXPECT_EQ(image->GetSprite(), sprite);
    EXPECT_EQ(loads, 1);
}

TEST_F(TournamentsCalibrationTest, WithNoGameLeftTheAnswerShowsThePassedPopupAndTheScreenLeaves) {
    // The server's own tournament, calibrated by three won levels.
    ASSERT_TRUE(RunUntil([&] { return Controller().CurrentTournament() != nullptr; }, 10));
    TournamentEvent& tournament = *Controller().CurrentTournament();
    for (const int32_t arrows : {20, 22, 24}) {
        appState.OnLevelCompleted.Raise(arrows);
        RunFrames(3);
    }
    // Waits for both conditions, because the tournament can count as calibrated while an update is
    // still pending.
    ASSERT_TRUE(RunUntil([&] { return tournament.IsCalibrated() && !tournament.WaitingForUpdate; }, 20));
    // The tutorial is shown and dismissed beforehand, so the opening below leads on to the
    // finished popup instead of stopping at the tutorial.
    ITournamentsScreensHost::Get().ShowTutorialPopUp();
    Settle();
    Windows().Back();
    Settle();

    Open(tournament);
    ASSERT_TRUE(RunUntil([&] { return TopScreen() == "tournaments_calibration_finished_pop_up"; }, 10)) << TopScreen();
    EXPECT_TRUE(tournament.Data->WasCalibrationShown());
    Windows().GetTop()->GetView()->GetComponentInChildren<engine::Button>()->Clicked.Raise();
    RunFor(1);
    // Closing the popup must take the calibration screen away too, so neither may be left on top.
    EXPECT_NE(TopScreen(), "tournaments_calibration");
    EXPECT_NE(TopScreen(), "tournaments_calibration_finished_pop_up");
}

using TournamentsCalibrationLayout = test::EngineTest;

// Needs only nodes and screen metrics, so it runs on the bare engine fixture. The same tablet size
// is used both ways round: 1180 by 820 is landscape and hides the halo, 820 by 1180 is portrait
// and shows it.
TEST_F(TournamentsCalibrationLayout, ATabletInLandscapeHidesTheHaloAndTurningBackShowsIt) {
    RestartEngine();
    Screen::SetMetrics({.size = {1180, 820}, .safeArea = {0, 0, 1180, 820}});
    ASSERT_TRUE(core::ScreenUtils::IsTablet());
    Node* root = Node::Create("Root");
    Node* halo = Node::Create("Halo", root);
    auto* setter = root->AddComponent<TournamentsCalibrationScreenParticleStateSetter>();
    // The list must be filled before Initialize, which applies the current orientation straight
    // away.
    setter->objectsToDisableInTabletLandscape = {halo};
    setter->Initialize();
    EXPECT_FALSE(halo->IsActiveSelf());
    Screen::SetMetrics({.size = {820, 1180}, .safeArea = {0, 0, 820, 1180}});
    // The handler is called directly, after the metrics, because it reads the new size.
    setter->OnOrientationChanged();
    EXPECT_TRUE(halo->IsActiveSelf());
    Screen::SetMetrics({.size = {1180, 820}, .safeArea = {0, 0, 1180, 820}});
    setter->OnOrientationChanged();
    EXPECT_FALSE(halo->IsActiveSelf());
}

TEST_F(TournamentsCalibrationTest, AFinishUnderTheOpenScreenLeavesItNothingStaleToRead) {
    // The finish destroys the tournament the screen was opened on; the screen comes back from its tutorial,
    // is backed out of and must read the tournament as gone rather than follow it.
    TournamentEvent& tournament = WaitForTournament();
    Open(tournament);
    ASSERT_EQ(TopScreen(), "tournaments_tutorial_popup");
    // The tournament reference dangles from here on, so nothing below may touch it.
    Controller().EventController()->FinishEvent();
    ASSERT_EQ(Controller().CurrentTournament(), nullptr);
    Windows().Back();
    Settle();
    RunFor(0.5);
    Windows().Back();
    RunFor(1);
    EXPECT_NE(TopScreen(), "tournaments_calibration");
}

TEST_F(TournamentsCalibrationTest, TheNicknameIsSavedOnlyWhenTypedAndChanged) {
    auto* popup = TournamentsChangeNicknamePopupVc::OpenPopup(Windows(), "tr_screen");
    ASSERT_NE(popup, nullptr);
    Settle();
    // The current name appears as the placeholder, not as typed text, which is why saving is still
    // refused on the next line.
    EXPECT_EQ(popup->Input().Placeholder()->Text(), "Me");
    EXPECT_FALSE(popup->CanSave());
    popup->Input().SetText("Ada");
    EXPECT_TRUE(popup->CanSave());
    popup->Input().SetText("");
    EXPECT_FALSE(popup->CanSave()) << "an emptied field cannot be saved";

    int changed = 0;
    Controller().NicknameProvider()->Changed.Subscribe(Owner::Forever(), [&] { ++changed; });
    popup->Input().SetText("Ada");
    popup->OnSaveButtonClick();
    Settle();
    std::string nickname;
    EXPECT_TRUE(Controller().NicknameProvider()->TryGetNickname(nickname));
    EXPECT_EQ(nickname, "Ada");
    EXPECT_EQ(changed, 1);
    EXPECT_NE(TopScreen(), TournamentsChangeNicknamePopupVc::kScreenId);

    popup = TournamentsChangeNicknamePopupVc::OpenPopup(Windows(), "tr_screen");
    Settle();
    EXPECT_EQ(popup->Input().Placeholder()->Text(), "Ada");
    popup->Input().SetText("Ada");
    popup->OnSaveButtonClick();
    // Still 1 from the first save: storing an equal name must not raise Changed again.
    EXPECT_EQ(changed, 1) << "the same name again changes nothing";
}

TEST_F(TournamentsCalibrationTest, TheNicknameFieldTakesANameThatIsStoredWhole) {
    auto* popup = TournamentsChangeNicknamePopupVc::OpenPopup(Windows(), "tr_screen");
    ASSERT_NE(popup, nullptr);
    Settle();
    constexpr int kLimit = TournamentsChangeNicknamePopupVc::kNicknameCharacterLimit;
    // Text set from code is cut to the limit as well, not only typed text.
    popup->Input().SetText(std::string(65536, 'x'));
    EXPECT_EQ(popup->Input().Text(), std::string(kLimit, 'x'));

    // Typed, as a player would: two bytes a character, and more of them than the field takes.
    std::string typed;
    // Adds 8 characters more than the limit, which makes 2 * kLimit + 16 bytes in UTF-8.
    for (int i = 0; i < kLimit + 8; ++i) typed += "\u00E9";
    popup->Input().SetText("");
    popup->Input().Focus();
    Input::FeedKeyStroke({typed});
    RunFrames(1);
    popup->OnSaveButtonClick();
    Settle();

    // Resize counts bytes, so this keeps exactly the first kLimit two-byte characters and never
    // splits one. A limit applied to bytes would store only half as many.
    typed.resize(2 * kLimit);
    std::string shown;
    ASSERT_TRUE(Controller().NicknameProvider()->TryGetNickname(shown));
    EXPECT_EQ(shown, typed);
    // A fresh wrapper is created over the same storage, so this compares what was written, not
    // what the provider holds in memory.
    EXPECT_EQ(CommonPersistentDataWrapper::Create(test::StorageFixture::Storage())->Data().UserNickname, typed)
        << "what the row shows is what a restart reads";
}

TEST_F(TournamentsCalibrationTest, ALocalizedRichFontMirrorsItsLabelForArabicAndBack) {
    Node* node = ui::Text("12", {.align = TextAlignment::Left})
                     .Size(80, 20)
                     .Pivot({0.2f, 0.5f})
                     .With<TournamentsSimpleLocalizedRichFont>(true, true)
                     .Build(Windows().GetCanvas()->GetNode());
    RunFrames(1);
    const Vec2 position = node->AnchoredPosition();
    Strings().SetLanguage("ar");
    RunFrames(1);
    EXPECT_EQ(node->LocalScale(), Vec2(-1, 1));
    // The pivot is mirrored about the centre: 1 - 0.2 = 0.8. Together with the negated x position
    // and the x scale of -1, this flips the whole label.
    EXPECT_FLOAT_EQ(node->Pivot().x, 0.8f);
    EXPECT_FLOAT_EQ(node->AnchoredPosition().x, -position.x);
    EXPECT_EQ(HorizontalOf(node->GetComponent<Label>()->Style().alignment), HorizontalAlignment::Right);
    // Going back must restore the starting values exactly, so mirroring may not build up over
    // repeated language changes.
    Strings().SetLanguage("en");
    RunFrames(1);
    EXPECT_EQ(node->LocalScale(), Vec2(1, 1));
    EXPECT_FLOAT_EQ(node->Pivot().x, 0.2f);
    EXPECT_EQ(HorizontalOf(node->GetComponent<Label>()->Style().alignment), HorizontalAlignment::Left);
}

TEST(NicknamePopupLayout, TheCardFollowsTheScreenWithinItsLimits) {
    const TournamentsChangeNicknamePopupLayoutConfigurator layout;
    EXPECT_EQ(layout.ContentWidth(400), 327);
    // A screen 100 units narrower takes only 39 off the card, so the width is not the screen less
    // a fixed margin.
    EXPECT_EQ(layout.ContentWidth(300), 288);
    EXPECT_EQ(layout.Heights(1, 2), (std::pair<float, float>{288, 13}));
    // Swapping the two arguments changes both results, from 288 and 13 to 303 and 0, so their
    // order matters.
    EXPECT_EQ(layout.Heights(2, 1), (std::pair<float, float>{303, 0}));
}

}  // namespace
}  // namespace veltrix::tournaments
