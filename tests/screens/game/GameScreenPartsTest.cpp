/*
 * Tests the parts that a game screen is put together from, one at a time: popup providers and
 * texts, the stats bar with its lives, moves and difficulty blocks, emoji cheers, backgrounds and
 * fades, tutorial pointers, and the layout around the banner. The usual pattern is to build a
 * part, start an animation, run simulated time to a chosen moment and read back positions, scales,
 * alphas or texts. The lives and moves tests change a save manager and see the views follow
 * through their subscribed controllers. Small fakes stand in for the events and tournaments
 * sources.
 */
#include <algorithm>

#include "engine/render/Camera.h"
#include "game_data/saves/GameSaveDataManager.h"
#include "game_services/feedback/SoundManager.h"
#include "levels/model/LevelData.h"
#include "localization/Localized.h"
#include "localization/components/LocalizedLabel.h"
#include "screens/game/appear/AppearElements.h"
#include "screens/game/emoji/EmojiView.h"
#include "screens/game/look/GameBoardFade.h"
#include "screens/game/look/GameCamera.h"
#include "screens/game/look/GameGradients.h"
#include "screens/game/look/GameWindowBackground.h"
#include "screens/game/look/GameWindowBackgroundSpawner.h"
#include "screens/game/popups/PopupHelper.h"
#include "screens/game/popups/failure/FailurePopupFit.h"
#include "screens/game/popups/failure/SecondChancePopupAnimation.h"
#include "screens/game/popups/providers/DcPopUpProvider.h"
#include "screens/game/popups/providers/EventsCorePopupProviders.h"
#include "screens/game/popups/providers/PopUpsProvidersController.h"
#include "screens/game/popups/providers/TournamentsPopUpProvider.h"
#include "screens/game/stats/DifficultyChip.h"
#include "screens/game/stats/GameStatsBarBaseView.h"
#include "screens/game/stats/GameStatsBarResponsiveLayout.h"
#include "screens/game/stats/counter/GameWindowProgressBarWithPercentView.h"
#include "screens/game/stats/lives/GameWindowErrorsContentView.h"
#include "screens/game/stats/lives/GameWindowLivesContentController.h"
#include "screens/game/stats/lives/GameWindowLivesContentView.h"
#include "screens/game/stats/moves/GameWindowDifficultyContentView.h"
#include "screens/game/stats/moves/GameWindowMovesContentController.h"
#include "screens/game/tutorials/boosters/GameWindowBoosterTutorialContentView.h"
#include "screens/game/tutorials/pointers/BoardPointing.h"
#include "screens/game/tutorials/pointers/CursorView.h"
#include "screens/game/tutorials/pointers/TooltipAnimation.h"
#include "screens/game/tutorials/pointers/TooltipView.h"
#include "screens/game/tutorials/pointers/TutorialHandPlayer.h"
#include "screens/game/window/GameScreenLayoutController.h"
#include "support/core/TestContext.h"
#include "support/engine/UiTest.h"
#include "support/ui/WindowTest.h"
#include "ui/framework/Windows.h"
#include "ui/framework/effects/gradients/UIGradient.h"
#include "ui/kit/emoji/QuilEmojiElementBase.h"
#include "ui/kit/input/InputLocker.h"
#include "ui/kit/popups/PopupFrame.h"

namespace veltrix::screens {
namespace {

using PopupType = tournaments::TournamentsRequestedPopupType;

// A window with nothing in it. The number makes a separate type with its own screen id, so that
// one blank window can be opened over another and the two are told apart.
template <int Number>
struct BlankWindow : ui::AbstractWindowViewController {
    static ui::Element Template() { return ui::Box().With<BlankWindow>(); }
    std::string ScreenId() const override { return std::to_string(Number); }
};

struct FakeEvents : Object, game_services::IEventsPopupSource {
    // Counts the call and refuses: the counter starts at 0 and goes up, so the comparison with
    // zero is false. A test reads from it how often the events source got its turn.
    bool TryShowPopup(Action) override { return ++asked < 0; }
    bool TryShowPopupOnWinScreen(Action) override { return false; }
    Event<>& ShowPopupRequest() override { return request; }

    Event<> request;
    int asked = 0;
};

// A tournaments source holding at most one popup. Whether the provider let the popup through is
// seen from whether it is still pending.
struct FakeTournaments : game_services::TournamentsScreenPopupProvider {
    tournaments::TournamentsController* Controller() const override { return nullptr; }
    std::optional<PopupType> PendingPopupType() const override { return pending; }
    // The exchange empties the slot and returns what was in it, so a pending popup is shown once:
    // the first call returns true, a second one false.
    bool TryShowPendingPopup() override { return std::exchange(pending, {}).has_value(); }
    bool CurrentTournamentHasAchievements() const override { return hasAchievements; }

    std::optional<PopupType> pending;
    bool hasAchievements = false;
};

class GameScreenPartsTest : public test::WindowTest {
protected:
    // The element must hold a View on its own node or beneath it, since the result is dereferenced
    // straight away.
    template <class View>
    View& Show(const ui::Element& element) {
        return *test::Show(*this, element)->GetComponentInChildren<View>();
    }

    // Holds no level yet: the tests that read lives or moves call Init first, and may call it
    // again to start over with other numbers.
    game_data::GameSaveDataManager _save{Storage(), "gamesave/parts"};
};

TEST_F(GameScreenPartsTest, ProvidersShowOnePopupAtATimeInOrder) {
    FakeEvents events;
    const auto daily = std::make_shared<DcPopUpProvider>();
    // The null in the middle has to be skipped without cutting off the events provider behind it,
    // which the count of asks below shows.
    PopUpsProvidersController providers(
        {daily, nullptr, std::make_shared<EventsCorePopupProviderMainScreen>(&events, Action())});
    int shown = 0;
    const auto request = [&] { daily->AddRequestToShowPopUp(daily.get(), [&] { return ++shown > 0; }); };

    // Two requests wait in the daily provider. The first two calls show one each and stop there,
    // so the events source isn't asked. The third finds the daily provider empty, asks the events
    // source once, is refused, and returns false.
    request();
    request();
    EXPECT_TRUE(providers.TryShowPopUp());
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(providers.TryShowPopUp());
    EXPECT_EQ(events.asked, 0);
    EXPECT_FALSE(providers.TryShowPopUp());

    // The second Subscribe must not add a second listener. With two, one raise of the events
    // request would ask the source twice and bring the count to 3 instead of 2.
    providers.Subscribe();
    providers.Subscribe();
    request();
    events.request.Raise();
    EXPECT_EQ(shown, 3);
    EXPECT_EQ(events.asked, 2);

    // After Dispose neither source sets off a popup, and the late daily request isn't kept for
    // later either: asking that provider directly shows nothing.
    providers.Dispose();
    request();
    events.request.Raise();
    EXPECT_FALSE(daily->TryShowPopUp());
    EXPECT_EQ(events.asked, 2);
}

TEST_F(GameScreenPartsTest, ThePopupHelperGivesEachPopupItsTextsButtonsAndActions) {
    std::string ran;
    // An action adds its letter to one string, so the string tells both which callbacks ran and in
    // what order. With "ynb", the first button, the second and the back button got the first,
    // second and third argument.
    const auto note = [&](const char* what) { return Action(Owner::Forever(), [&ran, what] { ran += what; }); };
    const kit::QuilPopupData restart = PopupHelper::CreateAreYouSurePopupData(note("y"), note("n"), note("b"), "quit");
    EXPECT_EQ(restart.titleKey, "restart_popup_title");
    EXPECT_EQ(restart.textKey, "restart_popup_body");
    EXPECT_EQ(restart.screenId, "quit");
    EXPECT_EQ(restart.button1Data.buttonTextKey, "main_screen_button_restart_game");
    // Both are optional and are dereferenced below, so the test has to stop here if one is
    // missing.
    ASSERT_TRUE(restart.button2Data && restart.backButtonClick);
    EXPECT_EQ(restart.button2Data->buttonTextKey, "noads_cancel_button");
    restart.button1Data.buttonClick();
    restart.button2Data->buttonClick();
    (*restart.backButtonClick)();
    EXPECT_EQ(ran, "ynb");

    struct Notice {
        kit::QuilPopupData data;
        const char* title;
        const char* text;
        const char* screenId;
        // Null for a popup with a single button.
        const char* secondButton;
    };
    // The two popups about a missing connection have the same title, text and buttons here, so the
    // screen id is what tells them apart.
    for (const Notice& notice : {
             Notice{PopupHelper::CreateSmthWrongPopupData(), "common_smth_wrong_popup_title",
                    "common_smth_wrong_popup_text", "something_wrong", "common_smth_wrong_popup_button"},
             Notice{PopupHelper::CreateNoInternetPopupData(), "um_no_internet_popup_title", "um_no_internet_popup_text",
                    "no_internet", nullptr},
             Notice{PopupHelper::CreateRestoreNoInternetPopupData(), "um_no_internet_popup_title",
                    "um_no_internet_popup_text", "restore_purchase_offline", nullptr},
         }) {
        EXPECT_EQ(notice.data.titleKey, notice.title) << notice.screenId;
        EXPECT_EQ(notice.data.textKey, notice.text) << notice.screenId;
        EXPECT_EQ(notice.data.screenId, notice.screenId);
        EXPECT_EQ(notice.data.button1Data.buttonTextKey, "common_ok") << notice.screenId;
        EXPECT_EQ(notice.data.button2Data.has_value(), notice.secondButton != nullptr) << notice.screenId;
        if (notice.secondButton) EXPECT_EQ(notice.data.button2Data->buttonTextKey, notice.secondButton);
    }
}

TEST_F(GameScreenPartsTest, TheProgressBarReportsItsTweenAndTakesBackOnlyTheMarksAboveIt) {
    auto* bar = ui::Build<GameWindowProgressBarContentView>(
        nullptr, GameWindowProgressBarContentView::Template({0.25f, 0.75f}).Size(200, 20));
    bar->Prepare();
    std::vector<float> reported;
    bar->ProgressChanged.Subscribe(Owner::Forever(), [&](float progress) { reported.push_back(progress); });
    bar->AnimateProgress(0, 1, 0.5f);
    RunFor(0.6);
    // With only the two end values the sorted order would say nothing about the steps between
    // them.
    ASSERT_GE(reported.size(), 3u);
    EXPECT_FLOAT_EQ(reported.front(), 0);
    EXPECT_FLOAT_EQ(reported.back(), 1);
    EXPECT_TRUE(std::ranges::is_sorted(reported));
    EXPECT_FLOAT_EQ(bar->CurrentProgress(), 1);

    std::vector<Node*> marks;
    // The search takes in switched-off images as well, and the node's name tells the marks from
    // the bar's other images.
    for (Image* image : bar->GetNode()->GetComponentsInChildren<Image>(true)) {
        if (image->GetNode()->Name() == "Mark") marks.push_back(image->GetNode());
    }
    ASSERT_EQ(marks.size(), 2u);
    EXPECT_TRUE(marks[0]->IsActiveSelf() && marks[1]->IsActiveSelf());
    // The marks stand at 0.25 and 0.75. With the progress back at 0.5, the first is still reached
    // and stays, while the second lies above it and has to go.
    bar->TryDeactivateMilestones(0.5f);
    RunFor(0.4);
    EXPECT_TRUE(marks[0]->IsActiveSelf());
    EXPECT_FALSE(marks[1]->IsActiveSelf());
}

TEST_F(GameScreenPartsTest, AClickWaitsForItsSoundAndHoldsTheInputOnlyWhenThereAreSounds) {
    kit::InputLocker::Template().Build(nullptr);
    RunFrames();
    int done = 0;
    const Action note(Owner::Forever(), [&] { ++done; });
    // With no sound manager bound there is nothing to wait for: both helpers run the action before
    // they return, and the one with the lock leaves the input free.
    PopupHelper::PlayClickWithLock(note, "click");
    PopupHelper::PlayClickSound(note);
    EXPECT_EQ(done, 2);
    EXPECT_FALSE(kit::InputLocker::IsLocked());

    // With a manager bound the action is put off and the input is locked meanwhile. The count goes
    // from 2 to 3, and the lock opens, only as time runs.
    test::TestContext::Get().BindNew<game_services::SoundManager>();
    PopupHelper::PlayClickWithLock(note, "click");
    EXPECT_EQ(done, 2);
    EXPECT_TRUE(kit::InputLocker::IsLocked());
    RunFor(1);
    EXPECT_EQ(done, 3);
    EXPECT_FALSE(kit::InputLocker::IsLocked());
}

TEST_F(GameScreenPartsTest, TournamentPopupsNeedTheirRewardAndWaitForTheirScreen) {
    ui::WindowsManager& windows = Windows();
    FakeTournaments tournaments;
    TournamentsPopUpProvider provider(tournaments, windows, *windows.Open<BlankWindow<1>>(),
                                      std::vector{PopupType::EventEnded}, true);
    // The two are refused for different reasons: Promo isn't among the types the provider was
    // given, while EventEnded is, but the tournament has no achievements yet.
    for (const PopupType refused : {PopupType::Promo, PopupType::EventEnded}) {
        tournaments.pending = refused;
        EXPECT_FALSE(provider.TryShowPopUp());
    }

    // EventEnded is still pending from the loop's last round, since a refusal doesn't take it. Now
    // that there are achievements, only the covering window can hold it back.
    tournaments.hasAchievements = true;
    provider.Subscribe();
    // The second window covers the one the provider belongs to, so the request leaves the popup
    // waiting. Going back uncovers that window and the popup is shown without a new request.
    windows.Open<BlankWindow<2>>(true);
    tournaments.OnRequestToShowPopup(PopupType::EventEnded);
    EXPECT_TRUE(tournaments.pending);
    windows.Back();
    EXPECT_FALSE(tournaments.pending);
}

TEST_F(GameScreenPartsTest, StatsBarTightensAsItNarrowsAndGrowsBack) {
    Ref<Label> label;
    Node* bar = ui::Row(ui::Text("1", {.size = 20}).Into(label))
                    .Size(500, 40)
                    .With<GameStatsBarResponsiveLayout>()
                    .Build(nullptr);
    // Width, spacing and font size, in an order that matters. At 320 the text shrinks to 17.2,
    // which is 0.86 of its 20. One unit more, at 321, has to bring it back to 20 while the spacing
    // stays at 8, so the size must be worked out from the original and not from the shrunken one.
    const std::tuple<float, float, float> cases[] = {{440, 24, 20}, {375, 16, 20}, {320, 8, 17.2f}, {321, 8, 20}};
    for (const auto& [width, spacing, fontSize] : cases) {
        bar->SetWidth(width);
        EXPECT_EQ(bar->GetComponent<HorizontalLayoutGroup>()->Spacing(), spacing) << width;
        EXPECT_FLOAT_EQ(label->FontSize(), fontSize) << width;
    }
}

TEST_F(GameScreenPartsTest, TheBarsWithAProgressBarShortenOnlyTheFourLongDifficultyNames) {
    // The type_identity argument carries the bar's type into the generic lambda, as a call can't
    // simply name a template argument for it. The result is the label's key and not its text, so
    // it doesn't depend on the language.
    const auto shownKey = [&]<class Bar>(std::type_identity<Bar>, const std::string& key) {
        Node* node = test::Show(*this, ui::Box(DifficultyChip::Template()).With<Bar>());
        node->GetComponent<Bar>()->SetDifficultyKey(key);
        return localization::LocalizedLabel::Of(*node->GetComponentInChildren<DifficultyChip>()->TextLabel()).Key();
    };
    // The last key is the beginning of the other four but names no difficulty, so it must come
    // through unchanged. A plain search and replace on the common part would spoil it.
    const std::pair<std::string, std::string> cases[] = {{"game_screen_difficulty_hard", "game_screen_hard"},
                                                         {"game_screen_difficulty_expert", "game_screen_expert"},
                                                         {"game_screen_difficulty_master", "game_screen_master"},
                                                         {"game_screen_difficulty_normal", "game_screen_normal"},
                                                         {"game_screen_difficulty", "game_screen_difficulty"}};
    for (const auto& [given, shown] : cases) {
        EXPECT_EQ(shownKey(std::type_identity<GameStatsBarCustomDifficultiesView>(), given), shown);
        EXPECT_EQ(shownKey(std::type_identity<GameStatsBarBaseView>(), given), given);
    }
}

TEST_F(GameScreenPartsTest, EmojisCheerEachMilestoneOnceAMinuteAndEveryLastArrow) {
    auto& view = Show<EmojiView>(EmojiView::Template());
    // Plays one correct move and returns the text of the cheer it brought, or an empty string if
    // no card is up. The card is dismissed before its labels are read, so it can't pass for the
    // next move's cheer, and the search for labels therefore includes inactive ones.
    const auto cheer = [&](int remaining, int total, int levelId = 2) {
        view.OnArrowMoveCorrect({.remaining = remaining, .total = total, .levelId = levelId});
        const auto* emoji = view.GetNode()->GetComponentInChildren<kit::QuilEmojiElementBase>(true);
        if (!emoji || !emoji->GetNode()->IsActiveSelf()) return std::string();
        view.DismissEmoji();
        std::string shown;
        for (const Label* label : emoji->GetNode()->GetComponentsInChildren<Label>(true)) shown += label->Text();
        return shown;
    };
    view.OnLevelStarted();
    // A small level only cheers its end, and the next milestone waits a minute after any cheer.
    EXPECT_EQ(cheer(10, 20), "");
    // The last arrow cheers in a small level too, and that cheer starts the minute in which the
    // 50% of the next line stays silent.
    EXPECT_NE(cheer(0, 20), "");
    EXPECT_EQ(cheer(25, 50), "");
    // A single long frame takes the clock past the minute.
    RunFrame(61);
    EXPECT_EQ(cheer(25, 50), "50% cleared!");
    // No time has passed since the 50% cheer, so this shows that the end of a level doesn't wait
    // for the minute.
    EXPECT_NE(cheer(0, 50), "");
    // 52% still lies on the milestone that was shown, and 54% is past it.
    RunFrame(61);
    // 24 left of 50 is 26 cleared, or 52%; 23 left is 54%. The minute is over by now, so the
    // silence comes from the milestone and not from the wait.
    EXPECT_EQ(cheer(24, 50), "");
    EXPECT_EQ(cheer(23, 50), "");
    // The same last arrow of a level of 20 cheered further up; only the level id is different, and
    // level 1 stays silent.
    EXPECT_EQ(cheer(0, 20, 1), "");
    // A move that jumps a milestone still cheers it up to two percent past, and no further.
    view.OnLevelStarted();
    // 47 left is 53%, three past the milestone and so too far, while 48 left is 52% and still
    // counts as 50. The minute is over here as well, so only the distance decides.
    EXPECT_EQ(cheer(47, 100), "");
    EXPECT_EQ(cheer(48, 100), "50% cleared!");

    // The percentage keeps the digits that it was written in.
    Strings().SetLanguage("ar");
    RunFrame(61);
    // 75 left of 100 is the 25% milestone. The second matcher looks for the Arabic-Indic digit
    // two, which would appear if the number were rewritten for the language.
    EXPECT_THAT(cheer(75, 100), testing::AllOf(testing::HasSubstr("25"), testing::Not(testing::HasSubstr("٢"))));

    const Ref<CanvasGroup> covered = Show<CanvasGroup>(ui::Box().With<CanvasGroup>());
    view.SetGroupsToHide({covered});
    // No time has been run since the Arabic cheer, so the cheer below gets through only because a
    // level's start also ends the minute's wait.
    view.OnLevelStarted();
    view.OnArrowMoveCorrect({.remaining = 50, .total = 100, .levelId = 2});
    RunFrames(3);
    EXPECT_LT(covered->Alpha(), 1);
    // A new level begins while the cheer is still up. With no frame run in between, the start
    // itself has to give the covered group its opacity back and switch the card off, or the new
    // level would begin with part of its screen faded.
    view.OnLevelStarted();
    EXPECT_EQ(covered->Alpha(), 1);
    const kit::QuilEmojiElementBase& card = *view.GetNode()->GetComponentInChildren<kit::QuilEmojiElementBase>(true);
    EXPECT_FALSE(card.GetNode()->IsActiveSelf());

    // A cheer has a background and no second line, burst, fitting or further Arabic fix.
    const kit::QuilEmojiData& data = *card.Data();
    EXPECT_TRUE(data.ShowBackground());
    EXPECT_FALSE(data.ShowParticles() || data.FitEmojiHeightInAreaSize() || data.NeedArabicFix());
    EXPECT_EQ(data.SubText(), "");
    EXPECT_EQ(data.CameraOrthographicSize(), 5);
}

TEST_F(GameScreenPartsTest, OnlyALevelThatCrossesTheHalfGetsItsBurst) {
    // Both levels go to 0.7 past a mark at 0.5. From 0.29 that crosses the mark; from 0.6 it was
    // already behind, so a resumed level must not celebrate it again.
    for (const auto& [start, isBurstDue] : {std::pair{0.29f, true}, std::pair{0.6f, false}}) {
        auto* bar = ui::Build<GameWindowProgressBarWithPercentView>(
            nullptr, GameWindowProgressBarWithPercentView::Template({0.5f}).Size(200, 20));
        bar->Prepare();
        bar->SetProgress(start);
        bar->SetRawProgress(start);
        // As a float 0.29 is slightly less than 0.29, so cutting off the decimals of an exact
        // product would give 28%.
        EXPECT_EQ(bar->GetNode()->GetComponentInChildren<Label>()->Text(), isBurstDue ? "29%" : "60%");
        bar->SetRawProgress(0.7f);
        EXPECT_EQ(bar->GetNode()->GetComponentInChildren<ParticleSystem>()->IsPlaying(), isBurstDue);
    }
}

TEST_F(GameScreenPartsTest, LivesChangedUnderAPopupPlayWhenTheWindowIsBack) {
    _save.Init("2", std::make_shared<levels::LevelData>(), 3, 0);
    auto& hearts = Show<GameWindowLivesContentView>(GameWindowLivesContentView::Template());
    auto& mistakes = Show<GameWindowErrorsContentView>(GameWindowErrorsContentView::Template());
    // One controller class serves both views from the same save. The hearts show the lives left
    // and the text the mistakes made out of 3, so 1 life left reads "2/3".
    const ContentControllerList controllers = {
        MakeContentController<GameWindowLivesContentController>(&hearts, {&_save}),
        MakeContentController<GameWindowLivesContentController>(&mistakes, {&_save})};
    const auto isFull = [&](int slot) {
        return hearts.GetNode()->Find("Life" + std::to_string(slot) + "/Full")->IsActiveSelf();
    };
    const auto mistakesText = [&] { return mistakes.GetNode()->Find("Text")->GetComponent<Label>()->Text(); };
    EXPECT_EQ(mistakesText(), "0/3");

    _save.WrongMove();
    _save.WrongMove();
    EXPECT_EQ(hearts.LivesCount(), 3) << "nothing plays while unsubscribed";
    // Subscribing makes up for what was missed: the two wrong moves made before it now take the
    // hearts from 3 to 1, emptying the slots from the last one down.
    for (const ContentControllerPtr& controller : controllers) controller->OnSubscribe();
    RunFor(0.7);
    EXPECT_EQ(hearts.LivesCount(), 1);
    EXPECT_TRUE(isFull(0));
    EXPECT_FALSE(isFull(1));
    EXPECT_FALSE(isFull(2));
    EXPECT_EQ(mistakesText(), "2/3");

    // This third mistake happens while subscribed, and its text is there without a frame being
    // run.
    _save.WrongMove();
    EXPECT_EQ(mistakesText(), "3/3");
    for (const ContentControllerPtr& controller : controllers) controller->OnUnsubscribe();
    // The lives come back while no controller listens, as under a popup. The hearts must then
    // refill when the window subscribes again.
    _save.SecondChanceUsed(3);
    for (const ContentControllerPtr& controller : controllers) controller->OnSubscribe();
    RunFor(1.1);
    for (int slot = 0; slot < 3; ++slot) EXPECT_TRUE(isFull(slot)) << slot;
    EXPECT_FALSE(hearts.GetNode()->Find("Life2/Empty")->IsActiveSelf());
    EXPECT_EQ(mistakesText(), "0/3");
}

TEST_F(GameScreenPartsTest, EveryHeartEndsItsAppearWholeEvenWhenTheCountChangesOrTheAppearIsCut) {
    auto& hearts = Show<GameWindowLivesContentView>(GameWindowLivesContentView::Template());
    // Whatever shows in the slot, at its full size and opacity, and only the heart of the count.
    const auto expectWhole = [&](int lives) {
        for (int slot = 0; slot < 3; ++slot) {
            SCOPED_TRACE(slot);
            Node* node = hearts.GetNode()->Find("Life" + std::to_string(slot));
            ASSERT_TRUE(node->IsActiveInHierarchy());
            EXPECT_EQ(node->Find("Full")->IsActiveSelf(), slot < lives);
            EXPECT_EQ(node->Find("Empty")->IsActiveSelf(), slot >= lives);
            // The slot, its full heart and its empty one are checked separately, since a leftover
            // scale or alpha on one of them would spoil the heart even if the others were whole.
            for (Node* part : {node, node->Find("Full"), node->Find("Empty")}) {
                EXPECT_FLOAT_EQ(part->LocalScale().x, 1);
                if (auto* group = part->GetComponent<CanvasGroup>()) EXPECT_FLOAT_EQ(group->Alpha(), 1);
            }
        }
    };

    hearts.SetLivesCount(2);
    hearts.Prepare();
    hearts.GetAppearTween();
    RunFor(0.1);
    // The count goes from 2 to 3 at 0.1 s, in the middle of the appear, so the third slot trades
    // its empty heart for a full one on the way. The full heart must not be left at whatever size
    // or opacity it had at that moment.
    hearts.SetLivesCount(3);
    RunFor(0.6);
    expectWhole(3);

    hearts.Prepare();
    const Tween appear = hearts.GetAppearTween();
    RunFor(0.25);
    // No frame runs after the kill, so the kill itself has to bring the hearts to their final
    // look.
    appear.Kill();
    expectWhole(3);
}

TEST_F(GameScreenPartsTest, TheMovesBlockKeepsTheWidthOfItsLongestCount) {
    // Start, left (a resumed level may have more), width.
    const std::tuple<int, int, float> cases[] = {{10, 10, 40}, {9, 10, 40}, {100, 7, 50}, {5, 5, 30}};
    // The widths come to 20 plus 10 for each digit of the larger number: 9 and 10 have two digits
    // at most and give 40, 100 and 7 have three and give 50, 5 and 5 have one and give 30.
    for (const auto& [start, left, width] : cases) {
        _save.Init("2", std::make_shared<levels::LevelData>(), 3, 0);
        _save.InitMoves(left);
        auto& moves = Show<GameWindowMovesContentView>(GameWindowMovesContentView::Template());
        const auto controller = MakeContentController<GameWindowMovesContentController>(&moves, {&_save, start});
        controller->OnSubscribe();
        // In the first two cases this takes 10 to 9 and the count loses a digit. The width must
        // stay what it was, or the block would jump during play.
        _save.SpendMove();
        RunFor(1);
        EXPECT_EQ(moves.GetNode()->Find("Counter")->Width(), width) << start << " " << left;
    }
}

TEST_F(GameScreenPartsTest, TheDifficultyBlockTakesTheWiderOfItsTextsAFrameLaterAndKeepsToTheRight) {
    Node& bar = *test::Show(*this, ui::Box().Size(300, 60));
    auto* difficulty = ui::Build<GameWindowDifficultyContentView>(&bar, GameWindowDifficultyContentView::Template());
    Node& block = *difficulty->GetNode()->Find("AnimationRoot");
    Node& title = *block.Find("Caption");
    Node& chip = *block.Find("DifficultyChip");
    const auto rightEdge = [](const Node& node) { return node.WorldCorners()[2].x; };

    // Sets a key, checks that the block isn't measured yet, and then that it has the width of the
    // wider text with its right edge on the bar's. The wider and the narrower node are passed in,
    // so the test covers both outcomes of the comparison.
    const auto check = [&](const std::string& key, const Node& wider, const Node& narrower) {
        difficulty->SetDifficultyKey(key);
        EXPECT_EQ(block.Width(), 0) << "the texts are laid out first";
        RunFrames(2);
        EXPECT_FLOAT_EQ(block.Width(), wider.Width()) << key;
        EXPECT_GT(block.Width(), narrower.Width()) << key;
        EXPECT_NEAR(rightEdge(block), rightEdge(bar), 0.01) << key;
    };
    check("game_screen_tip_zoom", chip, title);
    // The check below expects a width of 0 right after the key is set, and the block still has the
    // width of the first measurement.
    block.SetWidth(0);
    localization::ShowText(title.GetComponent<Label>(), "A title longer than the label");
    check("game_screen_difficulty_hard", title, chip);

    difficulty->SetDifficultyKey("game_screen_tip_remove");
    // The block goes off before the frames in which it would measure, so the measurement has to be
    // started again when it comes back on.
    difficulty->GetNode()->SetActive(false);
    difficulty->GetNode()->SetActive(true);
    RunFrames(2);
    EXPECT_FLOAT_EQ(block.Width(), std::max(title.Width(), chip.Width())) << "switched on again, it measures again";
}

TEST_F(GameScreenPartsTest, TheMovesCountPulsesDownCountsUpAndWarnsInTheLastFive) {
    _save.Init("2", std::make_shared<levels::LevelData>(), 3, 0);
    _save.InitMoves(7);
    auto& moves = Show<GameWindowMovesContentView>(GameWindowMovesContentView::Template());
    const auto controller = MakeContentController<GameWindowMovesContentController>(&moves, {&_save, 7});
    controller->OnSubscribe();
    Label& count = *moves.GetNode()->Find("Counter/Count")->GetComponent<Label>();
    const Color normal = count.GetColor();

    _save.SpendMove();
    EXPECT_EQ(count.Text(), "7") << "the new count comes just after the pulse has begun";
    RunFor(0.05);
    EXPECT_EQ(count.Text(), "6");
    EXPECT_EQ(count.GetColor(), normal);
    // Takes the count from 6 to 5. Six was still in the normal colour, so five is where the
    // warning begins.
    _save.SpendMove();
    RunFor(1);
    EXPECT_EQ(count.Text(), "5");
    EXPECT_NE(count.GetColor(), normal);

    controller->OnUnsubscribe();
    // Added while nothing listens, so the label stays at 5. On subscribing it has to run from 5 to
    // 15 instead of jumping: at 0.05 s it shows neither end.
    _save.SecondChanceMovesAdded(10);
    EXPECT_EQ(count.Text(), "5");
    controller->OnSubscribe();
    RunFor(0.05);
    EXPECT_NE(count.Text(), "5");
    EXPECT_NE(count.Text(), "15") << "it counts up";
    RunFor(0.5);
    EXPECT_EQ(count.Text(), "15");
    EXPECT_EQ(count.GetColor(), normal);
}

TEST_F(GameScreenPartsTest, TheWhiteThemeFadesTheBoardsEdgesInOneColour) {
    using board::GameBoardFadeType;
    EXPECT_EQ(GameScreenThemeExtension::GetBackgroundType(game_data::GameScreenTheme::white),
              GameWindowBackgroundType::SingleColor);
    // The value 7 names no known theme. Asking for its fade type throws, while the question about
    // the linear gradient below answers false for it.
    EXPECT_THROW(GameScreenThemeExtension::GetFadeType(static_cast<game_data::GameScreenTheme>(7)), std::out_of_range);
    // No theme, known or not, puts the linear gradient behind the camera.
    for (const auto theme : {game_data::GameScreenTheme::white, static_cast<game_data::GameScreenTheme>(7)}) {
        EXPECT_FALSE(GameScreenThemeExtension::UseLinearGradientGlobalFade(theme));
    }

    // Side, angle, and the alphas of the two colours.
    const std::tuple<GameBoardFadeType, float, float, float> cases[] = {{GameBoardFadeType::Top, 0, 1, 0},
                                                                        {GameBoardFadeType::Bottom, 0, 0, 1},
                                                                        {GameBoardFadeType::Left, 90, 0, 1},
                                                                        {GameBoardFadeType::Right, -90, 0, 1},
                                                                        {static_cast<GameBoardFadeType>(4), 0, 0, 0}};
    // Left and Right have the same alphas and opposite angles, while Top and Bottom have the same
    // angle and swapped alphas. The last side is none of the four: it still gets a gradient, but
    // one that is transparent at both ends and so covers nothing.
    for (const auto& [side, angle, alpha1, alpha2] : cases) {
        Node* root = test::Show(*this, ui::Box().Size(100, 20));
        GameBoardFade::Build(*root, side);
        const auto* gradient = root->GetComponentInChildren<ui::UIGradient>();
        ASSERT_NE(gradient, nullptr);
        EXPECT_EQ(gradient->angle, angle);
        EXPECT_EQ(gradient->color1.a, alpha1);
        EXPECT_EQ(gradient->color2.a, alpha2);
    }

    // In terms of the 1080 by 1920 window, the centre lies 0.09 of the height below the middle,
    // and the ellipse is 1.68 times as wide and 1.54 times as high. It reaches past the window on
    // all four sides.
    const Rect ellipse = EllipseRect({1080, 1920});
    EXPECT_FLOAT_EQ(ellipse.Center().y, -172.8f);
    EXPECT_FLOAT_EQ(ellipse.Size().x, 1814.4f);
    EXPECT_FLOAT_EQ(ellipse.Size().y, 2956.8f);
}

TEST_F(GameScreenPartsTest, InTheWhiteThemeTheCameraClearsToItsThemesColourWithNoGradientBehind) {
    Node* node = Node::Create("Camera");
    auto* camera = node->AddComponent<Camera>();
    auto* gradient = node->AddComponent<GradientCameraBackground>();
    // With a gradient behind the picture the camera must not clear, or its colour would wipe the
    // gradient out. Apply then goes by the theme, which has no gradient, and gives the colour
    // clear back.
    gradient->SetGradientOn(true);
    EXPECT_EQ(camera->ClearMode(), CameraClear::Nothing);
    gradient->Apply();
    EXPECT_EQ(camera->ClearMode(), CameraClear::Color);

    using Entry = GameScreenThemeCameraColorSetter::ThemeColorEntry;
    node->AddComponent<GameScreenThemeCameraColorSetter>(
        std::vector{Entry{game_data::GameScreenTheme::white, Color::Hex(0x123456)}});
    EXPECT_EQ(camera->BackgroundColor(), Color::Hex(0x123456));
    // A second setter on the same camera with no entry for the theme: it doesn't leave the first
    // one's colour but puts in the default.
    node->AddComponent<GameScreenThemeCameraColorSetter>(std::vector<Entry>{});
    EXPECT_EQ(camera->BackgroundColor(), Color::Hex(0x000000)) << "the default";

    // Brings the camera back to not clearing, so that the destruction has something to undo. Left
    // like that with no gradient drawn, the camera would paint over the remains of the previous
    // frame.
    gradient->SetGradientOn(true);
    Destroy(gradient);
    RunFrames();
    EXPECT_EQ(camera->ClearMode(), CameraClear::Color) << "a gradient that goes switches itself off";
}

TEST_F(GameScreenPartsTest, AThemesKindMissingFromTheTemplatesTakesTheDefaultWhateverItIs) {
    using enum GameWindowBackgroundType;
    const ThemeTemplates templates{
        ui::Element("Default"), {{EllipseGradient, ui::Element("Ellipse")}, {LinearGradient, ui::Element("Linear")}}};
    // The list has an ellipse and a linear gradient, and what the theme asks for is neither, so
    // both lookups end at the default. A kind that is listed gets its own template.
    EXPECT_EQ(test::Show(*this, templates.GetBackgroundTemplate())->Name(), "Default");
    EXPECT_EQ(test::Show(*this, templates.GetFadeTemplate())->Name(), "Default");
    EXPECT_EQ(test::Show(*this, templates.GetTemplate(LinearGradient))->Name(), "Linear");
}

TEST_F(GameScreenPartsTest, BackgroundsFollowTheDeviceAndTheWindowsEllipse) {
    const kit::BackgroundSettings settings{.items = {{0, ui::Element("Phone"), ui::Element("Tablet")}}};
    Node* root = test::Show(*this, ui::Box().With<GameWindowBackgroundSpawner>(settings));
    // The spawner has its background only after a frame has run.
    RunFrames();
    const auto* spawner = root->GetComponentInChildren<GameWindowBackgroundSpawner>();
    ASSERT_NE(spawner->SpawnedBackground(), nullptr);
    EXPECT_EQ(spawner->SpawnedBackground()->Name(), "Phone");
    EXPECT_EQ(spawner->SpawnedBackground()->Parent(), spawner->GetNode());
    // Settings without items are allowed and simply spawn nothing.
    Node* bare = test::Show(*this, ui::Box().With<GameWindowBackgroundSpawner>(kit::BackgroundSettings{}));
    RunFrames();
    EXPECT_EQ(bare->GetComponentInChildren<GameWindowBackgroundSpawner>()->SpawnedBackground(), nullptr);

    Node* window = test::Show(*this, ui::Box().Size(1080, 1920));
    Node* ellipse = Node::Create("Ellipse");
    ellipse->SetParent(window);
    ellipse->AddComponent<GameWindowViewColoredEllipseBackground>(window)->UpdateSize();
    // The ellipse's centre is taken into the window's own space and the window's centre
    // subtracted, so the result doesn't depend on pivots or on where the window is. What is left
    // is the same offset of 0.09 of the height downwards as in the rectangle test.
    const Vec2 centre = window->InverseTransformPoint(ellipse->WorldRect().Center()) - window->LocalRect().Center();
    EXPECT_NEAR(centre.x, 0, 0.01f);
    EXPECT_NEAR(centre.y, -172.8f, 0.01f);
    EXPECT_FLOAT_EQ(ellipse->Size().x, 1814.4f);
    EXPECT_FLOAT_EQ(ellipse->Size().y, 2956.8f);
}

TEST_F(GameScreenPartsTest, TheFingerEndsItsTapLoopForAFadeAndAMirroredOneSpreadsLeft) {
    auto& cursor = *test::Show(*this, ui::Box(CursorView::Template()))->GetComponentInChildren<CursorView>(true);
    // The finger is a child with a scale of its own for tapping. The position and the mirroring
    // belong to the parent, which the second half of the test moves.
    Node* finger = cursor.Rect()->Child(0);
    auto* image = finger->GetComponent<Image>();
    cursor.ShowFade(0);
    RunFor(0.4);
    cursor.AnimateTap();
    RunFor(0.25);
    // The finger has to be caught in the middle of a tap, or finding it at full size after the
    // next call would prove nothing.
    ASSERT_LT(finger->LocalScale().x, 1);
    cursor.ShowFade(0);
    EXPECT_FLOAT_EQ(finger->LocalScale().x, 1) << "the killed loop lets go of the finger";
    RunFor(0.1);
    EXPECT_LT(image->GetColor().a, 1) << "the fade starts again from nothing";
    RunFor(0.3);
    EXPECT_FLOAT_EQ(image->GetColor().a, 1);

    Node* node = cursor.Rect();
    // A negative x scale mirrors the cursor. The zoom has to scale it without losing the sign, to
    // -0.8 and not 0.8, and the spread along x has to turn left with it, while the first step of
    // 12 and the height stay as they are for both.
    node->SetLocalScale({-1, 1});
    const Vec2 start = node->AnchoredPosition();
    cursor.ShowZoomAnimation(0);
    RunFor(0.35);
    EXPECT_NEAR(node->AnchoredPosition().x, start.x + 12, 0.01f);
    EXPECT_NEAR(node->AnchoredPosition().y, start.y + 12, 0.01f);
    EXPECT_FLOAT_EQ(node->LocalScale().x, -0.8f);
    // Well into its second of spreading, less than the 60 units of the whole way.
    RunFor(0.65);
    EXPECT_LT(node->AnchoredPosition().x, start.x + 12 - 30);
    EXPECT_GT(node->AnchoredPosition().x, start.x + 12 - 60);
    EXPECT_NEAR(node->AnchoredPosition().y, start.y + 12, 0.01f);
}

TEST_F(GameScreenPartsTest, ATooltipShownAgainStartsAboveWhereItIsAndLetsGoOfItsTapWhenDestroyed) {
    auto& tooltip =
        *test::Show(*this, ui::Box(TooltipView::Template()).Size(360, 800))->GetComponentInChildren<TooltipView>(true);
    Node* node = tooltip.GetNode();
    const float rest = node->AnchoredPosition().y;
    int taps = 0;
    tooltip.Show("game_screen_tip_zoom", {.onTap = Action(Owner::Forever(), [&] { ++taps; })});
    EXPECT_FLOAT_EQ(node->AnchoredPosition().y, rest + 8);
    RunFor(0.1);
    const float midway = node->AnchoredPosition().y;
    tooltip.Show("game_screen_tip_zoom", {.onTap = Action(Owner::Forever(), [&] { ++taps; })});
    // The second show measures from where the tooltip is at that moment: it starts 8 above that
    // point and comes to rest on it, and not on the first show's resting place.
    EXPECT_FLOAT_EQ(node->AnchoredPosition().y, midway + 8);
    RunFor(0.4);
    EXPECT_FLOAT_EQ(node->AnchoredPosition().y, midway);

    auto* button = node->GetComponent<Button>();
    // Raised directly, without a touch. Both shows passed an action that counts, so a count of 1
    // means the second replaced the first.
    button->Clicked.Raise();
    EXPECT_EQ(taps, 1);
    // Only the tooltip component goes; its node and the button live on and can still be clicked.
    // An action left subscribed would run again here.
    Destroy(&tooltip);
    RunFrames();
    button->Clicked.Raise();
    EXPECT_EQ(taps, 1);
}

TEST_F(GameScreenPartsTest, AMenuTooltipSlidesEightInAndLeavesUpEightOrDownOne) {
    Node* node = test::Show(*this, ui::Box().Size(100, 40));
    auto* group = node->AddComponent<CanvasGroup>();
    const TooltipAnimation animation(group, node, node);
    const float rest = node->AnchoredPosition().y;
    // Direction, where the show starts and where the hide goes. A downward tooltip comes from 8
    // below and leaves only 1 down; the other comes from 8 above and goes 8 up again.
    const struct {
        bool downward;
        float showFrom;
        float hideTo;
    } cases[] = {{true, rest - 8, rest - 1}, {false, rest + 8, rest + 8}};
    for (const auto& [downward, showFrom, hideTo] : cases) {
        int started = 0, shown = 0, hidden = 0;
        animation.PlayShow(downward, Action(Owner::Forever(), [&] { ++started; }),
                           Action(Owner::Forever(), [&] { ++shown; }));
        // The start callback runs within the call, with the tooltip already at its starting place
        // and transparent, so nothing flashes up at the resting place first.
        EXPECT_EQ(started, 1);
        EXPECT_FLOAT_EQ(node->AnchoredPosition().y, showFrom);
        EXPECT_EQ(group->Alpha(), 0);
        RunFor(0.35);
        EXPECT_FLOAT_EQ(node->AnchoredPosition().y, rest);
        EXPECT_FLOAT_EQ(group->Alpha(), 1);
        EXPECT_EQ(shown, 1);

        animation.PlayHide(downward, Action(Owner::Forever(), [&] { ++hidden; }));
        // Most of the way, on a curve that ends slowly.
        RunFor(0.2);
        // The part of the way covered, so that one check serves both directions: the signs cancel
        // out. At 0.8 below the rest, on a way of 1 down, this gives -0.8 / -1 = 0.8.
        const float moved = (node->AnchoredPosition().y - rest) / (hideTo - rest);
        EXPECT_GT(moved, 0.5f) << downward;
        EXPECT_LE(moved, 1.0f) << downward;
        RunFor(0.15);
        EXPECT_EQ(hidden, 1);
        EXPECT_FLOAT_EQ(node->AnchoredPosition().y, rest) << "the place is kept for the next show";
        EXPECT_FLOAT_EQ(group->Alpha(), 0);
    }
}

TEST_F(GameScreenPartsTest, AHandPlaysItsClipAndAnIncompleteOneNothing) {
    Node* root = test::Show(*this, ui::Box());
    // Makes a switched-off node with a clip named "tap" that moves it along x from 0 to 10. Being
    // off at the start is what shows whether the player switches a hand on.
    const auto hand = [&](const char* name) {
        Node* node = Node::Create(name);
        node->SetParent(root);
        node->SetActive(false);
        return node->AddComponent<ClipPlayer>(
            std::vector<Clip>{{"tap", {{"", clip::X, Curve::Linear({{0, 0}, {1, 10}})}}}});
    };
    ClipPlayer* shown = hand("Shown");
    ClipPlayer* kept = hand("Kept");
    ClipPlayer* unnamed = hand("Unnamed");
    auto* player = root->AddComponent<TutorialHandPlayer>(std::vector<TutorialHandPlayer::Hand>{
        {shown, "tap", true}, {kept, "tap", false, false}, {unnamed, ""}, {nullptr, "tap"}});

    player->PlayHand();
    EXPECT_TRUE(shown->GetNode()->IsActiveSelf());
    EXPECT_TRUE(shown->IsPlaying("tap"));
    player->PlayHandAt(1);
    EXPECT_FALSE(kept->GetNode()->IsActiveSelf()) << "it leaves that hand's object as it is";
    EXPECT_TRUE(kept->IsPlaying("tap"));
    // Hand 2 has no clip name and hand 3 no player, while 4 and -1 are outside the list. All four
    // must be passed over without an error.
    for (const int index : {2, 3, 4, -1}) player->PlayHandAt(index);
    EXPECT_FALSE(unnamed->IsPlaying());
    EXPECT_FALSE(unnamed->GetNode()->IsActiveSelf());
}

TEST_F(GameScreenPartsTest, TheBoosterTutorialHoldsTheAppearOnlyWhenOpened) {
    Node* root = test::Show(*this, GameWindowBoosterTutorialContentView::Template().Hidden());
    auto& overlay = *root->GetComponentInChildren<GameWindowBoosterTutorialContentView>(true);

    // Not opened yet, so its part of the appear has to last 0 s. Once OnInit has given it a
    // booster, the same two calls return the full duration.
    overlay.Prepare();
    EXPECT_EQ(overlay.AnimateAppear().Duration(), 0) << "a level without a tutorial is shown without waiting for it";
    overlay.OnInit(BoosterTutorialData{.boosterType = game_data::BoosterType::Hint});
    overlay.Prepare();
    EXPECT_FLOAT_EQ(overlay.AnimateAppear().Duration(), GameWindowBoosterTutorialContentView::kAppearDuration);
}

TEST_F(GameScreenPartsTest, TheFingerOverTheBoardKeepsToTheBoardsPictureWhereTheCameraCannotSee) {
    Camera& camera = *Node::Create("Camera")->AddComponent<Camera>();
    // With a half-height of 1 and a square aspect the camera sees from -1 to 1 on both axes around
    // itself. It is moved off the origin, so offsets taken from the world's origin instead of the
    // camera would miss.
    camera.SetOrthographicSize(1);
    camera.SetAspect(1);
    camera.GetNode()->SetPosition({3, -2});
    const Node& picture = *test::Show(*this, ui::Box().Size(200, 100));
    const auto at = [&](Vec2 offset) { return PointOnBoardPicture(camera, picture, offset); };

    EXPECT_LT(glm::distance(at({0, 0}), picture.TransformPoint({0, 0})), 1e-3);
    // The corners of the camera's view have to lie as far apart as those of the 200 by 100
    // picture, so the whole view is stretched over the whole picture.
    EXPECT_NEAR(glm::distance(at({1, 1}), at({-1, -1})),
                glm::distance(picture.TransformPoint({100, 50}), picture.TransformPoint({-100, -50})), 1e-3);
    const struct {
        Vec2 offset;
        Vec2 edge;
    } cases[] = {{{5, 0}, {1, 0}}, {{-4, 0.5f}, {-1, 0.5f}}, {{0.5f, 9}, {0.5f, 1}}, {{-7, -7}, {-1, -1}}};
    // An offset past the edge is held at 1 or -1 on that axis alone: {-4, 0.5} becomes {-1, 0.5}
    // and keeps its height, and {-7, -7} ends in the corner.
    for (const auto& [offset, edge] : cases) {
        EXPECT_LT(glm::distance(at(offset), at(edge)), 1e-3) << offset.x << " " << offset.y;
    }
}

TEST_F(GameScreenPartsTest, PlainHudElementsHideForTheAppearAndComeInWithIt) {
    // Prepare has to hide the element at once, before the appear begins, or it would be seen for a
    // moment. The scale is read without a frame after AnimateAppear, so it is the starting one: 1
    // for the plain fade and 0.75 for the element that also grows.
    const auto check = [&]<class Element>(std::type_identity<Element>, float startScale) {
        Node* node = test::Show(*this, ui::Box().Size(40).With<Element>());
        auto* element = node->GetComponent<Element>();
        element->Prepare();
        EXPECT_EQ(node->GetComponent<CanvasGroup>()->Alpha(), 0);
        element->AnimateAppear();
        EXPECT_FLOAT_EQ(node->LocalScale().x, startScale);
        RunFor(0.35);
        EXPECT_FLOAT_EQ(node->GetComponent<CanvasGroup>()->Alpha(), 1);
        EXPECT_FLOAT_EQ(node->LocalScale().x, 1);
    };
    check(std::type_identity<GameWindowFadeInAnimatedElement>(), 1);
    check(std::type_identity<GameWindowAppearAnimatedElement>(), 0.75f);
}

// On a phone the strip's height is 5/32 of the width, so 360 gives 56.25 and 390 gives 60.9375. On
// a tablet it is 90 for both widths tested.
struct BannerAreaCase {
    bool isTablet;
    float width;
    float stripHeight;
};

// GoogleTest finds this by its name and argument type and uses it to print the parameter;
// otherwise a failure would show the struct as raw bytes.
void PrintTo(const BannerAreaCase& tested, std::ostream* out) {
    *out << (tested.isTablet ? "tablet " : "phone ") << tested.width;
}

class BannerAreaTest : public GameScreenPartsTest, public testing::WithParamInterface<BannerAreaCase> {};

TEST_P(BannerAreaTest, TheStripFollowsTheDeviceAndTheFieldTakesWhatIsLeftUnderABarlessTop) {
    const auto [isTablet, width, stripHeight] = GetParam();
    if (isTablet) UseTablet();
    Ref<Node> field;
    Ref<BannerAreaController> banner;
    Node* content = test::Show(*this, ui::Box(ui::Element("Field").Top().Left().Right().Height(0).Into(field),
                                              BannerAreaController::Template().Into(banner))
                                          .Size(width, 800));
    RunFrames();
    int resizes = 0;
    banner->OnSizeChanged.Subscribe(Action(Owner::Forever(), [&] { ++resizes; }));
    // Only the content, the field and the banner are handed over. The other parts stay unset,
    // among them the navigation bar, and the layout has to work without them.
    auto* layout = content->AddComponent<GameScreenLayoutController>();
    layout->parts.content = content;
    layout->parts.gameFieldContainer = field;
    layout->parts.bannerArea = banner;

    layout->UpdateLayout();
    EXPECT_FLOAT_EQ(banner->GetHeight(), stripHeight);
    // One layout pass must report the new size once, so that listeners don't lay themselves out
    // twice.
    EXPECT_EQ(resizes, 1);
    // Without a navigation bar the field starts below the bar's usual 44 and its gap of 8.
    EXPECT_FLOAT_EQ(field->AnchoredPosition().y, -52);
    // What remains of the 800 after the top, the strip and 5 units left free. On a phone 360 wide
    // that is 800 - 52 - 56.25 - 5 = 686.75.
    EXPECT_FLOAT_EQ(field->Height(), 800 - 52 - stripHeight - 5);
}

INSTANTIATE_TEST_SUITE_P(GameScreenParts, BannerAreaTest,
                         testing::Values(BannerAreaCase{false, 360, 56.25f}, BannerAreaCase{false, 390, 60.9375f},
                                         BannerAreaCase{true, 360, 90}, BannerAreaCase{true, 820, 90}));

TEST_F(GameScreenPartsTest, AFailurePopupGrowsFromHalfSizeAndHidesBackToTheLookItWokeWith) {
    SecondChancePopupAnimation::Parts parts;
    Node* root = test::Show(
        *this, ui::Box(kit::PopupDimmer().Into(parts.background),
                       ui::Box(ui::Element("Card").Size(100).Into(parts.scaledContent)).Into(parts.canvasGroup))
                   .Hidden());
    const Color dimmer = parts.background->GetColor();
    ASSERT_GT(dimmer.a, 0);
    auto* animation = root->AddComponent<SecondChancePopupAnimation>();
    // The window is still hidden, so the component hasn't woken yet. Its parts must be set before
    // the node is switched on, because on waking it remembers their look as the one to return to.
    animation->parts = parts;
    root->SetActive(true);
    RunFrames();
    std::string steps;
    const auto step = [&](const char* name) { return Action(Owner::Forever(), [&steps, name] { steps += name; }); };
    // Red is compared along with the alpha, since a fade may change only the dimmer's opacity and
    // not its colour.
    const auto expectLook = [&](float backgroundAlpha, float contentAlpha, float scale) {
        EXPECT_FLOAT_EQ(parts.background->GetColor().a, backgroundAlpha);
        EXPECT_FLOAT_EQ(parts.background->GetColor().r, dimmer.r);
        EXPECT_FLOAT_EQ(parts.canvasGroup->Alpha(), contentAlpha);
        EXPECT_FLOAT_EQ(parts.scaledContent[0]->LocalScale().x, scale);
    };

    animation->PlayShow(step("show "), step("shown "));
    // The first callback runs within PlayShow and the second at the end. The parts are at their
    // starting look by then too, without a frame having run.
    EXPECT_EQ(steps, "show ");
    expectLook(0, 0, 0.5f);
    RunFor(0.5);
    EXPECT_EQ(steps, "show shown ");
    expectLook(dimmer.a, 1, 1);

    // The content is gone after 0.2 s, the dimmer only after 0.3 s, and only then does the window hide.
    animation->PlayHide(step("hide "), step("hidden "));
    RunFor(0.25);
    EXPECT_EQ(steps, "show shown ");
    EXPECT_FLOAT_EQ(parts.canvasGroup->Alpha(), 0);
    EXPECT_FLOAT_EQ(parts.scaledContent[0]->LocalScale().x, 0.5f);
    EXPECT_GT(parts.background->GetColor().a, 0);
    RunFor(0.2);
    EXPECT_EQ(steps, "show shown hide hidden ");
    // Although the hide faded and shrank everything, the parts end with the dimmer's own alpha,
    // full opacity and full size, so nothing of the hide is left for a later show to start from.
    expectLook(dimmer.a, 1, 1);
}

TEST(FailurePopupFitTest, ShrinksOnlyOnPhonesThatAreTooShort) {
    // A tablet keeps full scale even when the popup is as high as the screen. The two phone cases
    // fit as they are: 691 in 812 and 505 in 600.
    EXPECT_EQ(FailurePopupFit::Compute(true, 400, 400, true).scale, 1);
    EXPECT_EQ(FailurePopupFit::Compute(false, 812, 652 + 23 + 16, true).scale, 1);
    EXPECT_EQ(FailurePopupFit::Compute(false, 600, 482 + 23, false).scale, 1);
    // Here 635 has to go into 600. That alone would need a scale of 0.945; the expected 0.920
    // makes the popup about 584 high and so leaves some 16 units free.
    const auto tight = FailurePopupFit::Compute(false, 600, 600 + 23 + 12, true);
    EXPECT_EQ(tight.spacing, 12);
    EXPECT_NEAR(tight.scale, 0.920, 0.001);
}

}  // namespace
}  // namespace veltrix::screens
