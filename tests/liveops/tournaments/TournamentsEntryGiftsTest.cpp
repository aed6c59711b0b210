/*
 * Drives the tournament leaderboard screen through a fake host and checks the gifts on its prize
 * rows: their popovers, avatar and medal pictures, place in the row and fly-in. The fixture puts
 * one AvatarsHost into the global host slot before a screen opens, so picture requests reach the
 * fake, which answers at once, fails, or keeps the callback for the test to call. Tests then move
 * time on and read rows through the page's DataList. Many checks sit just before or just after a
 * timed step, so the waits and the checks depend on their order.
 */
#include <gtest/gtest.h>

#include "engine/assets/Sprites.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/canvas/ScreenSpace.h"
#include "liveops/tournaments/event/TournamentEvent.h"
#include "liveops/tournaments/leaderboards/LeaderboardEntryGift.h"
#include "liveops/tournaments/leaderboards/LeaderboardView.h"
#include "liveops/tournaments/leaderboards/TournamentsLeaderboardsScreen.h"
#include "liveops/tournaments/leaderboards/TournamentsScreensHost.h"
#include "support/engine/UiTest.h"
#include "support/liveops/tournaments/TournamentsScreensFixture.h"

namespace veltrix::tournaments {
namespace {

/// A game with an avatar service: the avatar 9001 loads, every other fails.
class AvatarsHost final : public PlainTournamentsScreensHost {
public:
    bool HasAvatars() override { return true; }
    // Answers inside the call unless holdAvatars is set, so a gift can already have its sprite
    // when SetAvatarId returns. The failing ids are sorted out before the hold is looked at:
    // avatar 7 fails at once even while requests for 9001 are being held.
    void LoadAvatar(uint32_t avatarId, Callback<std::shared_ptr<Sprite>> onLoaded, Action onFailure) override {
        // Counted before any branch, so failed and held requests count as well. The retry tests
        // need this, as they compare differences of this number for an avatar that fails.
        ++loads;
        if (avatarId != 9001) return onFailure();
        if (holdAvatars) return pendingAvatars.push_back(std::move(onLoaded));
        onLoaded(Picture());
    }
    // Does not answer by itself: the request is stored with its medal id and the popover's medal
    // part goes on loading until a test calls the stored callback.
    void LoadMedalSprite(uint32_t medalId, Callback<std::shared_ptr<Sprite>> onLoaded) override {
        medals.emplace_back(medalId, std::move(onLoaded));
    }
    // Keeps the sprites in the order they were handed back, so that back() is the latest one.
    void UnloadMedalSprite(const std::shared_ptr<Sprite>& sprite) override { unloaded.push_back(sprite); }

    static std::shared_ptr<Sprite> Picture() {
        return Sprites::FromSvg(R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"/>)");
    }

    // Due for the total score board alone, and only until the popup has been shown, because
    // ShowPromotionPopup clears the flag. A screen that asks again gets no second promotion.
    bool CanShowPromotionPopup(LeaderboardType type) override {
        return promotionDue && type == LeaderboardType::total_score;
    }
    // Stores the close action instead of running it, so the promotion counts as open until the
    // test calls closePromotion.
    void ShowPromotionPopup(LeaderboardType, const TournamentsAvatarInfo& avatar, Action onClose) override {
        promoted = avatar.Id;
        promotionDue = false;
        closePromotion = std::move(onClose);
    }

    int loads = 0;
    /// The avatars come only when a test hands them out.
    bool holdAvatars = false;
    std::vector<Callback<std::shared_ptr<Sprite>>> pendingAvatars;
    // Entries stay here after they are answered, in the order of asking. A test can therefore call
    // an old callback once more to play an answer that comes too late.
    std::vector<std::pair<uint32_t, Callback<std::shared_ptr<Sprite>>>> medals;
    std::vector<std::shared_ptr<Sprite>> unloaded;
    bool promotionDue = false;
    // 0 means that no promotion has been shown yet.
    uint32_t promoted = 0;
    Action closePromotion;
};

// Owns the fake host and the opened screen. A test normally starts from OpenAtTheTop, which
// returns a board that has stopped moving and shows the prize rows.
class TournamentsEntryGiftsTest : public test::TournamentsScreensFixture {
protected:
    void SetUp() override {
        TournamentsScreensFixture::SetUp();
        // The screens find their host through this one slot, so it has to be filled before a test
        // opens a screen.
        ITournamentsScreensHost::Set(&_host);
    }

    void TearDown() override {
        // The slot holds a plain pointer to a member of the fixture. It is emptied here because
        // the fixture object, and _host with it, is destroyed after TearDown.
        ITournamentsScreensHost::Set(nullptr);
        TournamentsScreensFixture::TearDown();
    }

    /// The board from its top, the player by default far below the prizes.
    LeaderboardView& OpenAtTheTop(int32_t playerPlace = 40) {
        // playerPlace counts from 0, as RowAt does: OpenAtTheTop(1) makes row 1 the player's.
        _screen = TournamentsLeaderboardsScreenController::OpenScreen(
            Windows(), {.Tournament = &Sample(SampleData(playerPlace), playerPlace), .Placement = "test"});
        Settle();
        // Back is called only with the tutorial on top; otherwise it would be spent on the
        // leaderboard screen itself.
        if (TopScreen() == "tournaments_tutorial_popup") {
            Windows().Back();
            Settle();
        }
        LeaderboardView& page = *_screen->WindowView()->TryGetLeaderboardView();
        // The opening animation has to end before the scroll position is set, or it could carry
        // the list away from the top again. The 5 bounds the wait.
        RunUntil([&] { return !page.Animating(); }, 5);
        page.ListView().SetScrollPosition(0);
        // Gives the list frames to lay out the rows of its new position, since the callers ask for
        // RowAt(0) straight away.
        RunFrames(2);
        return page;
    }

    // Declared before _screen, so that the reference to the screen is dropped first when the
    // fixture is destroyed.
    AvatarsHost _host;
    Ref<TournamentsLeaderboardsScreenController> _screen;
};

TEST_F(TournamentsEntryGiftsTest, ThePrizePlacesShowTheirGiftAndItsPopoverClosesByItself) {
    LeaderboardView& page = OpenAtTheTop();
    // Places count from 0: rows 0, 1 and 2 carry gifts, and row 3 is the first one without.
    for (const int place : {0, 1, 2, 3}) {
        LeaderboardPlayerEntryView* row = page.DataList().RowAt(place);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->HasGiftToReceive(), place < 3) << place;
        EXPECT_EQ(row->Gift() && row->Gift()->IsActive(), place < 3) << place;
    }
    EXPECT_EQ(page.GetPrizesElements().size(), 3u);
    EXPECT_TRUE(page.CanPlayFlyGiftAnimation());

    // Place 4 has no medal of its own here: the popover of place 1 has one, so it is the wider form.
    LeaderboardPlayerEntryGift& gift = *page.DataList().RowAt(0)->Gift();
    // Raising Clicked goes straight to the gift's button, whatever lies over it on the screen. The
    // tests about taps that pass through use test::Tap instead.
    gift.GetNode()->GetComponent<engine::Button>()->Clicked.Raise();
    LeaderboardPlayerEntryGiftPopover& popover = gift.Popover();
    EXPECT_TRUE(popover.IsShown());
    // The host has only stored the medal request, so the wide form is taken before any medal
    // picture has come.
    EXPECT_FLOAT_EQ(popover.Width(), LeaderboardPlayerEntryGiftPopover::kAvatarSize + 12 +
                                         LeaderboardPlayerEntryGiftPopover::kMedalSize + 30);
    // Another gift's tap closes this popover.
    page.DataList().RowAt(1)->Gift()->GetNode()->GetComponent<engine::Button>()->Clicked.Raise();
    // Long enough for the first popover to finish closing, and far short of the 5 s after which
    // the second closes by itself.
    RunFor(0.4);
    EXPECT_FALSE(popover.IsShown());
    LeaderboardPlayerEntryGiftPopover& second = page.DataList().RowAt(1)->Gift()->Popover();
    EXPECT_TRUE(second.IsShown());
    // 0.4 + 5.8 makes 6.2 s since the second tap: the 5 s of showing and then some time for the
    // closing.
    RunFor(5.8);
    EXPECT_FALSE(second.IsShown()) << "gone 5 s after it appeared";
}

// The popover takes the form of its medal state: the medal part, the width and the places of card and arrow.
TEST_F(TournamentsEntryGiftsTest, APopoverWithoutAMedalIsTheNarrowFormAtTheWithoutMedalPlaces) {
    LeaderboardView& page = OpenAtTheTop();
    LeaderboardPlayerEntryGift& gift = *page.DataList().RowAt(0)->Gift();
    LeaderboardPlayerEntryGiftPopover& popover = gift.Popover();
    using P = LeaderboardPlayerEntryGiftPopover;
    // 0 stands for no medal. Going from none to a medal and back to none shows that each opening
    // sets the form anew and keeps nothing of the one before.
    for (const uint32_t medal : {0u, 5001u, 0u}) {
        SCOPED_TRACE(medal);
        gift.SetMedalId(medal);
        gift.GetNode()->GetComponent<engine::Button>()->Clicked.Raise();
        RunFor(0.4);
        ASSERT_TRUE(popover.IsShown());
        // Looks at the whole hierarchy, so the image also counts as hidden when it is a parent
        // that is switched off.
        EXPECT_EQ(popover.MedalImage()->GetNode()->IsActiveInHierarchy(), medal != 0);
        EXPECT_FLOAT_EQ(popover.Width(), medal ? P::kAvatarSize + 12 + P::kMedalSize + 30 : P::kAvatarSize + 24);
        EXPECT_FLOAT_EQ(popover.GetNode()->Width(), popover.Width());
        EXPECT_FLOAT_EQ(popover.GetNode()->AnchoredPosition().x, medal ? -33.8f : 0);
        EXPECT_NEAR(popover.GetNode()->AnchoredPosition().y, popover.popupPositionY, 0.01);
        // Closes the popover between the rounds, so that each tap starts from a hidden one.
        gift.HidePopover();
        RunFor(0.4);
        EXPECT_FALSE(popover.IsShown());
    }
}

// The shadows count their second from the last move of a drag, whether or not the finger is still down.
TEST_F(TournamentsEntryGiftsTest, TheEdgeShadowsFadeASecondAfterTheLastDragMoveThoughTheFingerStaysDown) {
    LeaderboardView& page = OpenAtTheTop();
    const Vec2 centre = ScreenRectOf(*page.ListView().GetNode()).Center();
    test::Press(*this, centre);
    // Each step is measured from the centre, not from the step before, so the finger ends 80 above
    // it: 8 steps of 10. The lift at the end uses the same point and so adds no move of its own.
    for (int step = 1; step <= 8; ++step) test::MoveFinger(*this, centre + Vec2(0, 10.f * static_cast<float>(step)));
    EXPECT_TRUE(page.ShadowsVisible());
    // One second since the last move, and half a second more for the fade, with the finger down
    // all the while.
    RunFor(1.5);
    EXPECT_FALSE(page.ShadowsVisible());
    test::Lift(*this, centre + Vec2(0, 80));
}

TEST_F(TournamentsEntryGiftsTest, AGiftWhosePictureHasNotComeOpensItsPopoverWithLoadersUntilThePicturesCome) {
    // Has to be set before the screen opens, because the gifts ask for their avatars while the
    // board is being built.
    _host.holdAvatars = true;
    LeaderboardView& page = OpenAtTheTop();
    LeaderboardPlayerEntryView& row = *page.DataList().RowAt(0);
    LeaderboardPlayerEntryGift& gift = *row.Gift();
    ASSERT_FALSE(gift.HasAvatarSprite());
    gift.GetNode()->GetComponent<engine::Button>()->Clicked.Raise();
    LeaderboardPlayerEntryGiftPopover& popover = gift.Popover();
    ASSERT_TRUE(popover.IsShown());
    EXPECT_TRUE(popover.IsAvatarLoading());
    EXPECT_TRUE(popover.IsMedalLoading());

    // The first place's medal is asked for through the awards.
    ASSERT_EQ(_host.medals.size(), 1u);
    ASSERT_FALSE(row.Config()->RanksData.empty());
    // Three gifts are on the board, yet there is one request: a medal is asked for when a popover
    // opens, not when its row is built.
    EXPECT_EQ(_host.medals[0].first, row.Config()->RanksData[0].MedalId);
    const std::shared_ptr<Sprite> medal = AvatarsHost::Picture();
    _host.medals[0].second(medal);
    EXPECT_FALSE(popover.IsMedalLoading());
    EXPECT_EQ(popover.MedalImage()->GetSprite(), medal);
    EXPECT_TRUE(popover.IsAvatarLoading()) << "each part waits for its own picture";

    // The list is swapped for an empty one before the callbacks run, so a callback that asks for
    // another avatar would add to the new list and not to the one being walked.
    for (const auto& loaded : std::exchange(_host.pendingAvatars, {})) loaded(AvatarsHost::Picture());
    EXPECT_FALSE(popover.IsAvatarLoading());
    EXPECT_TRUE(gift.HasAvatarSprite());

    // A medal that comes for an earlier opening is given back at once; the hidden screen gives back the shown one.
    gift.GetNode()->GetComponent<engine::Button>()->Clicked.Raise();
    ASSERT_EQ(_host.medals.size(), 2u);
    // Opening the popover afresh hands back the medal of the earlier opening, which is the only
    // sprite returned so far.
    EXPECT_EQ(_host.unloaded, (std::vector{medal}));
    const std::shared_ptr<Sprite> late = AvatarsHost::Picture();
    // Calls the first opening's callback while the second opening waits for its own. The popover
    // has to tell the two apart: it returns this sprite and goes on loading.
    _host.medals[0].second(late);
    EXPECT_EQ(_host.unloaded.back(), late);
    EXPECT_TRUE(popover.IsMedalLoading());
    const std::shared_ptr<Sprite> again = AvatarsHost::Picture();
    _host.medals[1].second(again);
    // Calls the hide hook directly, in place of closing the screen. The image must let go of its
    // sprite as well, since a sprite that was given back is no longer the popover's to draw.
    popover.OnHide();
    EXPECT_EQ(_host.unloaded.back(), again);
    EXPECT_EQ(popover.MedalImage()->GetSprite(), nullptr);
}

// Left to right: the nickname, its padding, the gift, then the score's mark and the score.
TEST_F(TournamentsEntryGiftsTest, TheGiftSitsBetweenTheNicknameAndTheScoreOverlappingNeither) {
    LeaderboardView& page = OpenAtTheTop();
    for (const int place : {0, 1, 2}) {
        SCOPED_TRACE(place);
        LeaderboardPlayerEntryView& row = *page.DataList().RowAt(place);
        // The rectangles below say something only for a gift that is there and switched on, so
        // this is asserted first.
        ASSERT_TRUE(row.Gift() && row.Gift()->IsActive());
        const Rect name = row.Username()->GetNode()->WorldRect();
        const Rect gift = row.Gift()->GetNode()->WorldRect();
        const Rect score = row.Score()->GetNode()->WorldRect();
        // x grows to the right, so x + width is a right edge. The gap from the end of the name to
        // the gift may be larger than the padding but not smaller.
        EXPECT_GE(gift.x - (name.x + name.width), LeaderboardPlayerEntryView::kNicknamePaddingToRight);
        EXPECT_LE(gift.x + gift.width, score.x);
        // The popover and the fly-in aim at the gift's centre.
        EXPECT_NEAR(row.GetGiftPosition().x, gift.x + gift.width / 2, 0.01);
    }
}

// On the player's own prize row: the nickname, its padding, the change-nickname button, the gift, the score.
TEST_F(TournamentsEntryGiftsTest, OnThePlayersPrizeRowTheButtonSitsBetweenTheNameAndTheGift) {
    // Row 1 is a prize row, so the player's row has to find room for both the gift and the
    // change-nickname button.
    LeaderboardView& page = OpenAtTheTop(1);
    LeaderboardPlayerEntryView& player = *page.DataList().RowAt(1);
    ASSERT_TRUE(player.IsPlayer());
    ASSERT_TRUE(player.Gift() && player.Gift()->IsActive());
    Node* button = player.ChangeNicknameButton();
    ASSERT_TRUE(button && button->IsActiveSelf());
    const Rect name = player.Username()->GetNode()->WorldRect();
    const Rect at = button->WorldRect();
    const Rect gift = player.Gift()->GetNode()->WorldRect();
    const Rect score = player.Score()->GetNode()->WorldRect();
    // The button keeps the padding itself, to within 0.5, while on the other prize rows the gift
    // need only be at least that far from the name.
    EXPECT_NEAR(at.x - (name.x + name.width), LeaderboardPlayerEntryView::kNicknamePaddingToRight, 0.5f);
    EXPECT_LE(at.x + at.width, gift.x) << "the button left of the gift";
    EXPECT_LE(gift.x + gift.width, score.x);
}

TEST_F(TournamentsEntryGiftsTest, ATapBesideAnOpenPopoverClosesItAndReachesTheGiftBeneath) {
    LeaderboardView& page = OpenAtTheTop();
    // Rows count from 0: upper is the gift of place 1 and lower that of place 2.
    LeaderboardPlayerEntryGift& upper = *page.DataList().RowAt(0)->Gift();
    LeaderboardPlayerEntryGift& lower = *page.DataList().RowAt(1)->Gift();
    lower.GetNode()->GetComponent<engine::Button>()->Clicked.Raise();
    RunFor(0.4);
    ASSERT_TRUE(lower.Popover().IsShown());

    // The popover of place 2 lies over the row of place 1, so the tap lands on its close area first.
    test::Tap(*this, upper.GetNode());
    RunFor(0.4);
    EXPECT_FALSE(lower.Popover().IsShown());
    EXPECT_TRUE(upper.Popover().IsShown()) << "the gift beneath got the tap too";

    // A tap on the own gift closes its popover and, reaching the gift beneath, opens it afresh; a tap on the
    // popover itself only closes it.
    test::Tap(*this, upper.GetNode());
    RunFor(0.4);
    EXPECT_TRUE(upper.Popover().IsShown());
    test::Tap(*this, upper.Popover().GetNode());
    RunFor(0.4);
    EXPECT_FALSE(upper.Popover().IsShown());
}

TEST_F(TournamentsEntryGiftsTest, TheTapThroughPassesTheModalWindowsCloseBackgroundBy) {
    int plain = 0;
    int modalClose = 0;
    int closed = 0;
    // CloseArea comes last and covers both boxes, so a tap on either one meets it first and is
    // then passed on to what lies beneath.
    Node* root = test::Show(
        *this,
        ui::Box(ui::Fill(Color::White())
                    .Size(100, 100)
                    .At(Align::Left)
                    .Name("Plain")
                    .OnTap({Owner::Forever(), [&] { ++plain; }}),
                ui::Fill(Color::White())
                    .Size(100, 100)
                    .At(Align::Right)
                    .Name("ModalClose")
                    .OnTap({Owner::Forever(), [&] { ++modalClose; }})
                    .With<TournamentsLeaderboardsModalWindowCloseButtonTag>(),
                ui::Fill(Color::Clear()).Inset().Name("CloseArea").With<LeaderboardPlayerEntryGiftPopoverCloseButton>())
            .Size(300, 100));
    auto* area = root->Find("CloseArea")->GetComponent<LeaderboardPlayerEntryGiftPopoverCloseButton>();
    area->Subscribe({Owner::Forever(), [&] { ++closed; }});
    test::Tap(*this, root->Find("Plain"));
    test::Tap(*this, root->Find("ModalClose"));
    // Both taps close. The first is passed on to Plain, so plain becomes 1; the second would reach
    // ModalClose, whose tag holds it back, so modalClose stays 0.
    EXPECT_EQ(closed, 2);
    EXPECT_EQ(plain, 1);
    EXPECT_EQ(modalClose, 0);
}

TEST_F(TournamentsEntryGiftsTest, TheGiftsFlyInTogetherLandAtOnceAndThenTheListReturns) {
    LeaderboardView& page = OpenAtTheTop();
    _screen->WindowView()->PlayFlyGiftAnimation();
    EXPECT_TRUE(page.Animating());
    EXPECT_TRUE(page.IsFlyAnimationPlaying());
    LeaderboardPlayerEntryGift& first = *page.DataList().RowAt(0)->Gift();
    EXPECT_EQ(first.GetNode()->GetComponent<CanvasGroup>()->Alpha(), 0) << "hidden until its item lands";

    // Stops just short of the landing at 0.8 s, while the items are still counted as flying but
    // have begun to fade, so their alpha lies strictly between 0 and 1.
    RunFor(0.75);
    TournamentsFlyGiftAnimation& fly =
        *_screen->WindowView()->GetNode()->GetComponentInChildren<TournamentsFlyGiftAnimation>();
    EXPECT_EQ(fly.FlyingItems(), 3);
    const std::vector<TournamentsFlyGiftAnimationItem*> items = fly.Items();
    ASSERT_EQ(items.size(), 3u);
    EXPECT_TRUE(items[0]->Shadow()->IsActiveSelf()) << "the lowest row's item casts the shadow";
    EXPECT_FALSE(items[1]->Shadow()->IsActiveSelf());
    EXPECT_FALSE(items[2]->Shadow()->IsActiveSelf());
    for (const TournamentsFlyGiftAnimationItem* item : items) {
        EXPECT_LT(item->Group()->Alpha(), 1) << "each item fades whole, its shadow too, as it lands";
        EXPECT_GT(item->Group()->Alpha(), 0);
    }
    // 0.75 + 0.35 makes 1.1 s, past the landing and with time left for the row's own gift to reach
    // full alpha and scale 1.
    RunFor(0.35);
    EXPECT_EQ(fly.FlyingItems(), 0) << "all three landed 0.8 s in";
    EXPECT_FLOAT_EQ(first.GetNode()->GetComponent<CanvasGroup>()->Alpha(), 1);
    EXPECT_FLOAT_EQ(first.GetNode()->LocalScale().x, 1);

    // The page goes on animating after the landing, while the list scrolls back, so this wait is
    // for the end of the whole sequence.
    RunUntil([&] { return !page.Animating(); }, 5);
    EXPECT_FALSE(page.IsFlyAnimationPlaying());
}

TEST_F(TournamentsEntryGiftsTest, ADuePromotionOpensAfterTheTutorialAndItsClosingFliesTheGiftsIn) {
    _host.promotionDue = true;
    // Opened by hand, because OpenAtTheTop would close the tutorial before the test could see that
    // the list and the promotion both wait for it.
    _screen = TournamentsLeaderboardsScreenController::OpenScreen(
        Windows(), {.Tournament = &Sample(SampleData(40), 40), .Placement = "test"});
    Settle();
    ASSERT_EQ(TopScreen(), "tournaments_tutorial_popup");
    LeaderboardView& page = *_screen->WindowView()->TryGetLeaderboardView();
    EXPECT_FALSE(page.Animating()) << "the list waits for the fly-in";
    EXPECT_EQ(_host.promoted, 0u);
    Windows().Back();
    Settle();
    RunFrames(2);
    EXPECT_EQ(_host.promoted, 9001u) << "one frame after the screen takes input again";
    // The player is at place 40, so the list is brought to the top to have the row of the first
    // gift built.
    page.ListView().SetScrollPosition(0);
    RunFrames(2);
    ASSERT_NE(page.DataList().RowAt(0), nullptr);
    CanvasGroup& gift = *page.DataList().RowAt(0)->Gift()->GetNode()->GetComponent<CanvasGroup>();
    EXPECT_EQ(gift.Alpha(), 0) << "hidden until the fly-in";
    ASSERT_TRUE(_host.closePromotion);
    _host.closePromotion();
    EXPECT_TRUE(page.IsFlyAnimationPlaying());
    RunFor(1.2);
    EXPECT_FLOAT_EQ(gift.Alpha(), 1);
    RunUntil([&] { return !page.Animating(); }, 5);
    // The list was put at 0 above, so a position greater than 0 shows that it moved once the gifts
    // had landed.
    EXPECT_GT(page.ListView().ScrollPosition(), 0) << "back to the player";
}

TEST_F(TournamentsEntryGiftsTest, AnAvatarThatFailsToLoadIsAskedForAgainEveryFiveSeconds) {
    LeaderboardView& page = OpenAtTheTop();
    LeaderboardPlayerEntryGift& gift = *page.DataList().RowAt(0)->Gift();
    // The fake refuses avatar 7 inside this call, so the count read on the next line already
    // includes the first failed request.
    gift.SetAvatarId(7);
    const int loads = _host.loads;
    EXPECT_FALSE(gift.HasAvatarSprite());
    RunFor(5.2);
    EXPECT_EQ(_host.loads, loads + 1);
    // 10.2 s have passed in all, with retries at about 5 and 10 s: one more request for each
    // interval.
    RunFor(5);
    EXPECT_EQ(_host.loads, loads + 2);
    gift.SetAvatarId(9001);
    EXPECT_TRUE(gift.HasAvatarSprite());
    RunFor(6);
    // The third request is the one made by SetAvatarId(9001) itself; the 6 s after it, longer than
    // an interval, add none.
    EXPECT_EQ(_host.loads, loads + 3) << "no retries once loaded";
}

TEST_F(TournamentsEntryGiftsTest, ASwitchedOffGiftGivesUpItsRetriesUntilItIsGivenAnAvatarAgain) {
    LeaderboardView& page = OpenAtTheTop();
    LeaderboardPlayerEntryGift& gift = *page.DataList().RowAt(0)->Gift();
    gift.SetAvatarId(7);
    const int loads = _host.loads;
    // The gift is off for 3 s and on again for 6. A retry that had merely been paused, or had run
    // on, would have come due within that time.
    gift.SetState(false);
    RunFor(3);
    gift.SetState(true);
    RunFor(6);
    EXPECT_EQ(_host.loads, loads) << "the retry ended when the gift left the scene";
    // Starts with a full interval of waiting. A request made at once would bring the count to
    // loads + 2 after 5.2 s.
    gift.StartRetryAvatarLoad();
    RunFor(5.2);
    EXPECT_EQ(_host.loads, loads + 1);
    gift.StopRetryAvatarLoad();
    RunFor(6);
    EXPECT_EQ(_host.loads, loads + 1);
}

}  // namespace
}  // namespace veltrix::tournaments
