/*
 * Drives a banner carousel and its parts in simulated time: a test feeds banners in through a
 * provider, runs frames for a stated number of seconds, then reads positions, states and text back
 * from the scene. The fixture's Start brings the carousel up in the order it needs, after which
 * shows and hides arrive as provider events, just as they would from a feature. Further tests
 * build the registry, markup, comparers, animations and the hide-event bridge on their own,
 * without a carousel. Positions are checked against slots worked out from the viewport, margins
 * and gap, and times are chosen to fall clearly inside or clearly after an animation, so a change
 * of a duration or of the layout shows up here first.
 */
#include "core/screen/ScreenUtils.h"
#include "core/time/KTime.h"
#include "engine/assets/Sprites.h"
#include "engine/base/Clock.h"
#include "engine/scene/Input.h"
#include "engine/ui/Ui.h"
#include "liveops/banners/ClientBannersController.h"
#include "liveops/banners/views/BaseBanner.h"
#include "liveops/banners/views/TimerQuilBannerView.h"
#include "support/engine/UiTest.h"
#include "support/localization/BuiltInStrings.h"
#include "support/ui/WindowTest.h"

namespace veltrix::test {
namespace {

using namespace banners;
using testing::ElementsAre, testing::FloatNear;

// The smallest view with a countdown and a button. The label has to carry the timer component and
// be bound to _timer, and the root has to carry the button: TextOf finds the label by type and the
// press test finds the button the same way.
class ClockBanner : public TimerQuilBannerView {
public:
    ui::Element Compose() {
        return ui::Fill(Color::Black())
            .Add(ui::Text("").With<QuilBannerTimer>().Into(_timer))
            .With<QuilBannerButton>()
            .Into(_bannerButton);
    }
};

// A provider that tests steer by hand: fill visible before ShowBanners, then raise
// OnBannerShowRequest or call RequestHide. The using declaration makes RequestHide callable from
// the tests.
struct Provider : Object, BannersProviderById {
    std::vector<BannerCreationData> GetVisibleBanners() override { return visible; }
    using BannersProviderById::RequestHide;

    std::vector<BannerCreationData> visible;
};

/// A 360-point viewport with room for two banners of 160. A banner's number is its item id; lower ones are newer.
class BannerCarouselTest : public WindowTest {
protected:
    // The start date is 100 - number, so banner 1 is dated 99 and banner 2 is dated 98, and newest
    // first puts 1 before 2. Numbers must stay at or below 100, as the subtraction is unsigned.
    // The end is kept in whole Unix seconds. The default of 3601 leaves a second to spare, so the
    // text still reads a full hour when a test looks at it. Pass wasShownBefore as false for a
    // banner that should make an entrance.
    static BannerCreationData Banner(uint32_t number, bool wasShownBefore = true, double secondsLeft = 3601) {
        const uint32_t end = core::KTime::UtcNow().AddSeconds(secondsLeft).ToUnixSeconds();
        return {std::make_shared<QuilBannerTimerData>(wasShownBefore, core::QuilId(1, 1, number), 100 - number, end),
                [] { return ui::View<ClockBanner>(&ClockBanner::Compose); }};
    }

    // The order matters. The visible list is set before ShowBanners reads it, Initialize comes
    // before the screen calls, and OnScreenShown comes before ShowBanners, which shows nothing
    // while the screen is hidden. At 360 points the row is 16 + 160 + 8 + 160 + 16, so two banners
    // fill it exactly, with slots at 16 and 184.
    void Start(std::vector<BannerCreationData> visible,
               std::shared_ptr<BannerAnimator> animator = std::make_shared<BannerAnimator>()) {
        SetScreen(360, 700);
        provider.visible = std::move(visible);
        Show(*this,
             ClientBannersController::Template(BannersLayoutSettings{.preferredSize = {160, 200}}).Into(carousel));
        carousel->Initialize({{provider}, std::move(animator)});
        carousel->OnScreenShown();
        carousel->ShowBanners();
        carousel->OnSubscribe();
    }

    // Looks among the active banners, and a banner leaves those as soon as its hide is requested.
    // A test that wants to watch a holder go must take a Ref to it before the hide.
    QuilBannerHolder& Holder(uint32_t number) const { return *carousel->ActiveBanners().at({1, 1, number}); }
    // Reads the frame as drawn, scale included: a banner shrunk about its centre has its left edge
    // further right than its slot.
    float LeftOf(uint32_t number) const { return FrameOf(Holder(number).GetNode()).x; }
    // Passes true to search inactive nodes as well, because the label of an expired countdown is
    // switched off and its text is still wanted.
    std::string TextOf(uint32_t number) const {
        return Holder(number).GetNode()->GetComponentInChildren<Label>(true)->Text();
    }
    // Drags from the middle of the 360 by 700 screen, then runs a second so that the snap which
    // follows the release has come to rest before anything is measured.
    void Swipe(float distance) {
        Drag(*this, {180, 350}, {180 + distance, 350});
        RunFor(1);
    }

    Provider provider;
    Ref<ClientBannersController> carousel;
};

// A lone banner sits at (360 - 160) / 2 = 100, and a swipe must leave it there. When the second
// comes, the first moves from 100 to its slot at 16 while the newcomer travels to 184.
TEST_F(BannerCarouselTest, OneBannerIsCentredAndASecondSlidesInBesideIt) {
    Start({Banner(1)});
    Swipe(-60);
    EXPECT_NEAR(LeftOf(1), 100, 0.1);

    provider.OnBannerShowRequest.Raise(Banner(2, false));
    RunFrames();
    // Slot 1 starts at 16 + 160 + 8 = 184. The newcomer begins 197 to the right of it, at 381,
    // which is just past the screen's edge at 360.
    EXPECT_NEAR(LeftOf(2), 184 + 197, 0.1);
    RunFor(0.4);
    EXPECT_EQ(Holder(2).currentState, BannerViewState::Shown);
    EXPECT_THAT((std::array{LeftOf(1), LeftOf(2)}), ElementsAre(FloatNear(16, 0.1), FloatNear(184, 0.1)));
}

// A tablet's second banner does not slide: it waits in its slot, shrunk, and scales up there.
TEST_F(BannerCarouselTest, OnATabletASecondBannerScalesUpInItsSlot) {
    // Set before Start, so that the carousel is already built and shown as on a tablet.
    UseTablet();
    ASSERT_TRUE(core::ScreenUtils::IsTablet());
    Start({Banner(1)});
    RunFor(1);
    provider.OnBannerShowRequest.Raise(Banner(2, false));
    RunFrames(2);
    // Shrunk about its centre: an eighth of its 160 in from the slot's left, 184.
    EXPECT_NEAR(LeftOf(2), 204, 0.1);
    EXPECT_NEAR(Holder(2).GetNode()->LocalScale().x, 0.75f, 1e-4);
    RunFor(1.5);
    EXPECT_EQ(Holder(2).currentState, BannerViewState::Shown);
    EXPECT_EQ(Holder(2).GetNode()->LocalScale(), Vec2(1));
    EXPECT_NEAR(LeftOf(2), 184, 0.1);
}

// The banners are handed over as 3, 1, 2 to show that the row is sorted by date and not by
// arrival: 1, 2 and 3 stand at 16, 184 and 352.
TEST_F(BannerCarouselTest, ThreeBannersScrollAndSnapAndTheFocusFollows) {
    Start({Banner(3), Banner(1), Banner(2)});
    // Each pair is a swipe and the banner that must end up leftmost. 60 to the right finds nothing
    // further left; 18 to the left is too short to turn the page; 60 to the left turns it; the
    // same again stays, since that is the last page; 130 to the right turns back.
    const std::pair<float, uint32_t> swipes[] = {{60, 1}, {-18, 1}, {-60, 2}, {-60, 2}, {130, 1}};
    for (const auto& [distance, leftmost] : swipes) {
        Swipe(distance);
        EXPECT_NEAR(LeftOf(leftmost), 16, 0.1) << distance;
        // With banner 1 leftmost, banner 3 starts at 352 and shows 8 of its 160 points, so it has
        // no focus. With banner 2 leftmost it stands whole at 184.
        EXPECT_EQ(Holder(3).BannerView()->IsFocus(), leftmost == 2);
    }
}

// A player's fling from the last page, 60 -> 380 in three moves 10 ms apart. However the frames cut those moves up,
// even all into the frame that crosses the drag threshold, the page turns the way the finger went.
// However far the content is pulled, the page ends on a full screen: never left of the second banner, which two on
// screen put at the right edge, and never past the last.
TEST_F(BannerCarouselTest, TheSnapIndexKeepsAFullScreenAndStopsAtTheLastBanner) {
    Start({Banner(1), Banner(2), Banner(3), Banner(4), Banner(5)});
    // Lets the banners settle first, so the shifts below meet a row at rest.
    RunFor(2);
    BannersScrollController& scroll = carousel->ScrollController();
    // Index 1 is the second banner and 4 the fifth and last. A pull of 400 to the right asks for
    // less than the first full screen and gets 1; one of 3000 to the left asks for more than there
    // is and gets 4. The first pair fixes the element type, to which the braced ones convert.
    for (const auto& [shift, index] : {std::pair(400.0f, 1), {-3000.0f, 4}, {2800.0f, 1}}) {
        scroll.ShiftScrollDragSafe(shift);
        EXPECT_EQ(scroll.SnapIndex(), index) << shift;
    }
}

TEST_F(BannerCarouselTest, AQuickFlingTurnsThePageHoweverItsMovesFallIntoFrames) {
    Start({Banner(3), Banner(1), Banner(2)});
    using Frames = std::vector<std::vector<float>>;
    // The inner lists are the moves that fall into one frame: all three in one, one then two, two
    // then one, and one each. The last split ends with an empty frame, in which the finger lifts
    // without a move.
    const Frames splits[] = {{{167, 273, 380}}, {{167}, {273, 380}}, {{167, 273}, {380}}, {{167}, {273}, {380}, {}}};
    for (const Frames& frames : splits) {
        // Goes back to the last page before each split, as the fling of the round before has
        // turned to the first. The assertion after it stops the test if the starting point is
        // wrong, since the fling would then prove nothing.
        Swipe(-60);
        ASSERT_NEAR(LeftOf(2), 16, 0.1);
        Input::FeedTouch(0, TouchPhase::Began, {60, 350});
        RunFrames();
        for (size_t frame = 0; frame < frames.size(); ++frame) {
            for (const float x : frames[frame]) Input::FeedTouch(0, TouchPhase::Moved, {x, 350});
            // The release goes into the last frame together with that frame's moves, so in the
            // first split the whole fling and its end are handled at once.
            if (frame + 1 == frames.size()) Input::FeedTouch(0, TouchPhase::Ended, {380, 350});
            RunFrames();
        }
        RunFor(1);
        EXPECT_NEAR(LeftOf(1), 16, 0.1) << testing::PrintToString(frames);
    }
}

// Banner 2 arrives together with the others but has not been shown before, and belongs between
// them. The row scrolls first and the newcomer appears afterwards; on leaving, the banner goes
// first and the gap closes after it.
TEST_F(BannerCarouselTest, ANewcomerScalesUpAfterTheScrollAndALeaverClosesItsGap) {
    Start({Banner(1), Banner(3), Banner(2, false)});
    RunFor(0.85);
    // At 0.85 s the scroll still has the stage, so the newcomer already has its holder and its
    // place but is fully transparent.
    EXPECT_EQ(Holder(2).Group()->Alpha(), 0);
    RunFor(0.5);
    EXPECT_EQ(Holder(2).currentState, BannerViewState::Shown);
    EXPECT_EQ(Holder(2).index, 1);

    // A Ref turns false once its holder is destroyed, which a plain reference could not tell. It
    // is taken now because Holder(1) no longer finds the banner after the request.
    const Ref leaver = &Holder(1);
    provider.RequestHide(QuilBannerId{1, 1, 1});
    // After 0.95 s the holder must still be there, as closing the gap is part of the hide. A
    // second later it is gone and banner 2 has moved from 184 to 16.
    RunFor(0.95);
    EXPECT_TRUE(leaver);
    RunFor(1);
    EXPECT_FALSE(leaver);
    EXPECT_NEAR(LeftOf(2), 16, 0.1);
}

// With no gap to close, the hide is the scale-down alone.
TEST_F(BannerCarouselTest, TheLastBannerLeavesInOneScaleDown) {
    Start({Banner(1)});
    RunFor(1);
    const Ref leaver = &Holder(1);
    // Used for its count alone: by the time it is checked the holder is destroyed, so the pointers
    // in it must not be followed.
    std::vector<QuilBannerHolder*> told;
    carousel->BeforeHolderDestroy.Subscribe(this, [&told](QuilBannerHolder& holder) { told.push_back(&holder); });
    provider.RequestHide(QuilBannerId{1, 1, 1});
    // The scale-down ends between 0.3 and 0.5 s. Before that the holder lives and nobody has been
    // told; after it both have happened.
    RunFor(0.3);
    EXPECT_TRUE(leaver);
    EXPECT_TRUE(told.empty());
    RunFor(0.2);
    EXPECT_FALSE(leaver);
    EXPECT_EQ(told.size(), 1u) << "the carousel tells of the holder it takes out";
}

// A show that comes during a hide must neither be lost nor leave two holders behind. The second
// round repeats this on the banner that came back, whose own hide has to work like the first
// one's.
TEST_F(BannerCarouselTest, ABannerShownAgainWhileItLeavesCanStillBeHidden) {
    Start({Banner(1)});
    for (int round = 0; round < 2; ++round) {
        provider.RequestHide(QuilBannerId{1, 1, 1});
        // Three frames are far less than the scale-down needs, so the show below meets a holder
        // that is still on its way out.
        RunFrames(3);
        provider.OnBannerShowRequest.Raise(Banner(1));
        RunFor(2);
        // Counts inactive holders too, so an old one merely switched off would make this 2.
        EXPECT_EQ(carousel->GetNode()->GetComponentsInChildren<QuilBannerHolder>(true).size(), 1u);
    }
}

// The show and the hide come with no frame between them, so the entrance has not begun and there
// is nothing to play backwards. The holder goes within two frames, where a normal hide takes over
// 0.3 s, and banner 1 stands at the centre as if nothing had come.
TEST_F(BannerCarouselTest, ABannerHiddenBeforeItsEntranceGoesAtOnce) {
    Start({Banner(1)});
    RunFor(1);
    provider.OnBannerShowRequest.Raise(Banner(2, false));
    const Ref entering = &Holder(2);
    provider.RequestHide(QuilBannerId{1, 1, 2});
    RunFrames(2);
    EXPECT_FALSE(entering);
    EXPECT_NEAR(LeftOf(1), 100, 0.1);
}

// The second round has a new carousel and a new animator and still makes no entrance, so the
// memory of the first batch outlives both. The test therefore needs that memory to be fresh when
// it starts.
TEST_F(BannerCarouselTest, OnlyTheFirstBatchOfARunMakesAnEntrance) {
    for (const bool isFirst : {true, false}) {
        // There is no carousel yet in the first round. In the second, the old one has to go before
        // Start builds another for the same provider.
        if (carousel) Destroy(carousel->GetNode());
        Start({Banner(1), Banner(2)}, std::make_shared<VeltrixBannerAnimator>());
        RunFrames(2);
        // Two frames in, a banner that makes an entrance is still below full size, while one that
        // is simply shown already stands at 1.
        EXPECT_EQ(Holder(2).GetNode()->LocalScale().x < 1, isFirst);
        RunFor(1);
        EXPECT_EQ(Holder(2).currentState, BannerViewState::Shown);
    }
}

// Sets the carousel up by hand, since Start always passes an animator. Null is accepted for both
// arguments here, unlike a null holder factory, which leaves the carousel uninitialised.
TEST_F(BannerCarouselTest, AMissingAnimatorOrComparerIsTheDefaultOne) {
    SetScreen(360, 700);
    provider.visible = {Banner(2), Banner(1)};
    Show(*this, ClientBannersController::Template(BannersLayoutSettings{.preferredSize = {160, 200}}).Into(carousel));
    carousel->Initialize({{provider}, nullptr, nullptr});
    carousel->OnScreenShown();
    carousel->ShowBanners();
    RunFor(1);
    EXPECT_EQ(Holder(1).index, 0) << "newer first";
    EXPECT_EQ(Holder(2).currentState, BannerViewState::Shown);
}

TEST_F(BannerCarouselTest, RequestsWaitWhileTheScreenIsHiddenAndADestroyedViewFreesItsSlot) {
    Start({Banner(1)});
    // A cast to a reference throws if the view is of another type, so a wrong view fails the test
    // here rather than at a null pointer later.
    const auto& view = dynamic_cast<const QuilBannerViewBase&>(*Holder(1).BannerView());
    EXPECT_TRUE(view.IsInitialized());
    EXPECT_TRUE(view.IsSubscribed());
    EXPECT_TRUE(view.IsScreenActive());
    carousel->OnScreenHidden();
    EXPECT_FALSE(view.IsScreenActive());
    // Four requests reach a hidden screen and one banner is left waiting: the second request for 2
    // joins the first, and the hide for 3 withdraws its show before it was ever built.
    for (const uint32_t number : {2, 3, 2}) provider.OnBannerShowRequest.Raise(Banner(number));
    provider.RequestHide(QuilBannerId{1, 1, 3});
    EXPECT_EQ(carousel->PendingBanners().size(), 1u);

    carousel->OnScreenShown();
    EXPECT_TRUE(view.IsScreenActive());
    // Destroys the view and leaves its holder, as happens when something other than the carousel
    // takes a view down. The carousel must drop the holder by itself, or banner 2 would end up at
    // 184 beside an empty slot instead of at the centre, 100.
    Destroy(Holder(1).ContentRt()->Child(0));
    RunFor(2);
    EXPECT_EQ(carousel->ActiveBanners().size(), 1u);
    EXPECT_NEAR(LeftOf(2), 100, 0.1);
}

// Disabling the carousel finishes what is being animated and holds back what is queued; enabling
// it lets the queue go on.
TEST_F(BannerCarouselTest, PausingCompletesTheEntranceAndResumingTakesTheNextRequest) {
    Start({Banner(1)});
    RunFor(1);
    provider.OnBannerShowRequest.Raise(Banner(2, false));
    // 0.1 s is inside the entrance, and the assertion makes sure of it. Were the banner already
    // shown, the pause would have nothing to complete.
    RunFor(0.1);
    ASSERT_EQ(Holder(2).currentState, BannerViewState::Showing);

    // No frame runs between this and the checks, so the entrance must be completed within the
    // call, with state and position at their final values.
    carousel->SetEnabled(false);
    EXPECT_EQ(Holder(2).currentState, BannerViewState::Shown);
    EXPECT_NEAR(LeftOf(2), 184, 0.1);
    provider.OnBannerShowRequest.Raise(Banner(3, false));
    RunFor(2);
    // The holder of banner 3 is made at once, or the lookup would fail, but its entrance waits:
    // even after two seconds its state has not been touched.
    EXPECT_EQ(Holder(3).currentState, BannerViewState::Undefined);

    carousel->SetEnabled(true);
    RunFor(2);
    EXPECT_EQ(Holder(3).currentState, BannerViewState::Shown);
}

// A second Initialize gives the holder the new item id but does not replace the view it already
// has.
TEST_F(BannerCarouselTest, AHolderTakesTheItemIdAtEveryInitialisationButKeepsItsFirstView) {
    Start({Banner(7)});
    QuilBannerHolder& holder = Holder(7);
    EXPECT_EQ(holder.ItemId(), 7);
    EXPECT_TRUE(holder.IsInitialized());
    EXPECT_TRUE(holder.isViewCreated);
    IBannerView* first = holder.BannerView();
    ASSERT_NE(first, nullptr);

    const BannerCreationData other = Banner(8);
    // Builds a second view on a node outside the holder, so that it can later be destroyed without
    // touching the first one.
    Node* spare = other.viewTemplateGetter().Build(Node::Create("spare"));
    IBannerView* view = spare->GetComponent<IBannerView>();
    view->Initialize(other.bannerData, {}, {});
    holder.Initialize(*view);
    EXPECT_EQ(holder.ItemId(), 8);
    EXPECT_EQ(holder.BannerView(), first);

    // Only the first view takes the holder with it.
    Destroy(spare);
    // Gives the destruction a frame to take effect. The banner is still listed under item 7, the
    // id it was added with, although the holder now reports 8.
    RunFrames();
    EXPECT_TRUE(carousel->ActiveBanners().contains({1, 1, 7}));
}

// The animator is used here before it has a carousel and after its carousel is disposed. Each
// time, adding a holder and starting the queue must do nothing: the stray holder keeps the state
// it was created with.
TEST_F(BannerCarouselTest, AnAnimatorBeforeItsCarouselOrAfterItLeavesHoldersAlone) {
    const auto animator = std::make_shared<BannerAnimator>();
    Node* parent = Node::Create("holders");
    QuilBannerHolder& stray = QuilBannerHolder::Create(*parent, {}, Banner(9));
    animator->AddHolder(stray);
    animator->StartProcessingAnimations(true, false);
    EXPECT_FALSE(animator->IsActive());

    Start({Banner(1)}, animator);
    RunFor(1);
    ASSERT_TRUE(animator->IsActive());
    // Disposing the carousel also ends the animator it was given, even though the test still holds
    // a pointer to it. The Initialize after it must not bring the animator back.
    carousel->Dispose();
    EXPECT_FALSE(animator->IsActive());
    animator->Initialize({}, {});
    animator->AddHolder(stray);
    animator->OnOrientationChanged();
    animator->StartProcessingAnimations(true, false);
    EXPECT_FALSE(animator->IsActive());
    EXPECT_EQ(stray.currentState, BannerViewState::Undefined);
}

TEST_F(BannerCarouselTest, TheFirstShowingLetsGoOfArtThatNothingHolds) {
    // The handle that Get returns is gone at the end of this statement, so the catalogue's own
    // hold is the last one. The weak pointer then tells when the catalogue lets go.
    const std::weak_ptr<engine::Sprite> dropped = engine::Sprites::Get("gallery/sunset");
    ASSERT_FALSE(dropped.expired()) << "the catalogue holds it";
    Start({Banner(1)});
    EXPECT_TRUE(dropped.expired());
}

// Adds the component to a plain node instead of building the template, so there is no scroll to
// work with. The calls of a normal start, and an orientation change, must pass without an error
// and without a banner.
TEST_F(BannerCarouselTest, ACarouselWithoutItsScrollStaysUninitialised) {
    auto* bare = Node::Create("bare")->AddComponent<ClientBannersController>(ClientBannersController::DefaultLayout());
    provider.visible = {Banner(1)};
    bare->Initialize({{provider}});
    bare->OnScreenShown();
    bare->ShowBanners();
    bare->OnOrientationChanged();
    RunFor(1);
    EXPECT_TRUE(bare->ActiveBanners().empty());
}

TEST_F(BannerCarouselTest, HoldersComeFromTheFactoryWithoutWhichTheCarouselStaysUninitialised) {
    struct Factory : IBannerHolderFactory {
        // Hands the work to the standard factory with a template named "Made", by which the test
        // recognises its holders. With gives off it returns null, as a factory may when it cannot
        // make one.
        QuilBannerHolder* GetBannerHolder(Node& parent, Vec2 size) override {
            return gives ? BannerHolderFactory(QuilBannerHolder::Template().Name("Made")).GetBannerHolder(parent, size)
                         : nullptr;
        }
        void Dispose() override {}
        bool gives = true;
    };
    const auto factory = std::make_shared<Factory>();
    SetScreen(360, 700);
    provider.visible = {Banner(1)};
    Show(*this, ClientBannersController::Template(BannersLayoutSettings{.preferredSize = {160, 200}}).Into(carousel));
    // Leaving the factory out, as Start does, gives a default; passing null explicitly does not,
    // and the carousel stays uninitialised. It can still be initialised properly afterwards, as
    // the next block does.
    carousel->Initialize({.providers = {provider}, .bannerHolderFactory = nullptr});
    carousel->OnScreenShown();
    carousel->ShowBanners();
    EXPECT_TRUE(carousel->ActiveBanners().empty());

    carousel->Initialize({.providers = {provider}, .bannerHolderFactory = factory});
    carousel->OnScreenShown();
    carousel->ShowBanners();
    RunFor(1);
    EXPECT_EQ(Holder(1).GetNode()->Name(), "Made");
    EXPECT_EQ(Holder(1).GetNode()->Size(), Vec2(160, 200));
    EXPECT_EQ(Holder(1).CreationData().bannerData->quilId, core::QuilId(1, 1, 1));

    // A factory that returns null costs that one banner: the request is dropped and the banner is
    // not listed as active.
    factory->gives = false;
    provider.OnBannerShowRequest.Raise(Banner(2));
    EXPECT_FALSE(carousel->ActiveBanners().contains({1, 1, 2}));
    // A template without a holder on its root leaves nothing behind.
    Node* parent = Node::Create("holders");
    EXPECT_EQ(BannerHolderFactory(ui::Element("Plain")).GetBannerHolder(*parent, {10, 10}), nullptr);
    // The node built from the plain template is removed with the next frames, so the child count
    // is read after them.
    RunFrames();
    EXPECT_EQ(parent->ChildCount(), 0);
}

TEST_F(BannerCarouselTest, AHideInTheOlderFormHidesAndALeavingHolderStillAmongTheBannersIsAnError) {
    Start({Banner(1), Banner(2)});
    RunFor(1);
    // Calls the handler for the older id directly. The banner leaves the active list at once,
    // before any frame of its scale-down.
    carousel->OnHideRequest(QuilBannerId{1, 1, 1});
    EXPECT_FALSE(carousel->ActiveBanners().contains({1, 1, 1}));

    // Forces a state the carousel does not reach by itself: leaving, yet still listed. The event
    // calls its listeners directly, so the exception comes out of RequestHide.
    Holder(2).currentState = BannerViewState::Hiding;
    EXPECT_THROW(provider.RequestHide(QuilBannerId{1, 1, 2}), std::out_of_range);
}

// The screen hidden, nothing is shown and the providers are not heard; a show for a banner already shown changes
// nothing; of two requests waiting for the screen, the later one is built.
TEST_F(BannerCarouselTest, ShowingWaitsForTheScreenAndARepeatedRequestChangesNothing) {
    SetScreen(360, 700);
    provider.visible = {Banner(1)};
    Show(*this, ClientBannersController::Template(BannersLayoutSettings{.preferredSize = {160, 200}}).Into(carousel));
    carousel->Initialize({{provider}});
    // Called on purpose before OnScreenShown. It must show nothing and must not subscribe either,
    // so it has to be called again once the screen is there.
    carousel->ShowBanners();
    RunFor(1);
    EXPECT_TRUE(carousel->ActiveBanners().empty());
    EXPECT_EQ(provider.OnBannerShowRequest.SubscriberCount(), 0);

    carousel->OnScreenShown();
    carousel->ShowBanners();
    EXPECT_EQ(provider.OnBannerShowRequest.SubscriberCount(), 1);
    RunFor(1);
    // Kept to compare with the holder found after the repeated request: it has to be the same
    // object, not a new one for the same id.
    const Ref shown = &Holder(1);
    ASSERT_EQ(shown->currentState, BannerViewState::Shown);
    // One banner: the content is exactly as wide as the viewport.
    EXPECT_FALSE(carousel->ScrollController().IsScrollEnabled());

    // The same id with different data. The flag stays true below, which shows that the holder
    // keeps the data it was built from.
    provider.OnBannerShowRequest.Raise(Banner(1, false));
    RunFor(1);
    EXPECT_EQ(&Holder(1), shown.Get());
    EXPECT_EQ(shown->currentState, BannerViewState::Shown);
    EXPECT_TRUE(shown->CreationData().bannerData->wasShownBefore);
    EXPECT_EQ(carousel->GetNode()->GetComponentsInChildren<QuilBannerHolder>(true).size(), 1u);

    carousel->OnScreenHidden();
    // Two requests for one banner that differ only in the flag, so the flag of the holder built
    // later tells which of them was used.
    provider.OnBannerShowRequest.Raise(Banner(4, true));
    provider.OnBannerShowRequest.Raise(Banner(4, false));
    carousel->OnScreenShown();
    RunFor(2);
    EXPECT_FALSE(Holder(4).CreationData().bannerData->wasShownBefore);
    EXPECT_EQ(Holder(4).currentState, BannerViewState::Shown);
}

// A holder has one waiting request, its latest: a show and then a hide queued while the queue stands still leave only
// the hide to run.
TEST_F(BannerCarouselTest, AHideQueuedAfterAShowReplacesIt) {
    const auto animator = std::make_shared<BannerAnimator>();
    Start({Banner(1), Banner(2)}, animator);
    RunFor(2);
    carousel->SetEnabled(false);
    // The callbacks are bound to this object, so it has to outlive the frames in which they may
    // run.
    Object owner;
    std::vector<std::string> calls;
    // Copies call into the inner lambda, as the parameter is gone when the callback runs, but
    // refers to calls, which lives as long as the test.
    const auto note = [&](std::string call) { return Action(&owner, [&calls, call] { calls.push_back(call); }); };
    // Asks the animator directly rather than through the provider. The carousel therefore never
    // takes the banner out, and Holder(2) can still be read after the hide has finished.
    animator->Show(Holder(2), {}, note("show"));
    animator->Hide(Holder(2), {}, note("hide"));
    carousel->SetEnabled(true);
    RunFor(2);
    EXPECT_THAT(calls, ElementsAre("hide"));
    EXPECT_EQ(Holder(2).currentState, BannerViewState::Hidden);
}

// Each press-down lowers the content from where it stands, so a second one before the release would sink it further.
TEST_F(BannerCarouselTest, ASecondPressBeforeTheReleasePlaysNoSecondPressDown) {
    Start({Banner(1)});
    RunFor(1);
    // The button's events are raised directly, because a finger on the screen cannot go down twice
    // without being lifted in between.
    auto& button = *Holder(1).GetNode()->GetComponentInChildren<QuilBannerButton>();
    for (int press = 0; press < 2; ++press) {
        button.OnPointerDownAction.Raise();
        RunFor(0.2);
        // Two points down after the first press and still two after the second. A second animation
        // from where the content stands would give -4.
        EXPECT_EQ(Holder(1).ContentRt()->AnchoredPosition(), Vec2(0, -2)) << press;
    }
    button.OnPointerUpAction.Raise();
    RunFor(0.2);
    EXPECT_EQ(Holder(1).ContentRt()->AnchoredPosition(), Vec2(0, 0));
}

// While the player drags, the carousel does not pull the content elsewhere; once the finger is lifted it may.
TEST_F(BannerCarouselTest, AFocusRequestDuringADragDoesNothing) {
    Start({Banner(1), Banner(2), Banner(3)});
    RunFor(2);
    BannersScrollController& scroll = carousel->ScrollController();
    Input::FeedTouch(0, TouchPhase::Began, {180, 350});
    RunFrames();
    Input::FeedTouch(0, TouchPhase::Moved, {150, 350});
    RunFrames(3);
    // Taken after a few frames with the finger held still, so what is stored is the dragged
    // position itself, which the request below must not change by any amount.
    const float held = scroll.ScrollRect()->HorizontalNormalizedPosition();
    scroll.SnapRightTo(2);
    RunFor(0.8);
    EXPECT_EQ(scroll.ScrollRect()->HorizontalNormalizedPosition(), held);
    // Lifts the finger where it last was, so the release adds no movement of its own.
    Input::FeedTouch(0, TouchPhase::Ended, {150, 350});
    RunFor(1);
    scroll.SnapRightTo(2);
    RunFor(1);
    // Index 2 is the last banner. With it at the right edge the content, 528 wide in a viewport of
    // 360, is scrolled by its full 168, which is 1 on the normalised scale.
    EXPECT_NEAR(scroll.ScrollRect()->HorizontalNormalizedPosition(), 1, 1e-4);
}

// A completion that disposes the holder's animations, as a finished hide does, still lets the other sequence
// complete.
TEST_F(BannerCarouselTest, ForceKillCompletesBothSequencesWhenACompletionDisposesThem) {
    // Uses a holder outside any carousel, so nothing but the two sequences moves it. No frame is
    // run at all: whatever the checks find was done by ForceKill.
    Node* parent = Node::Create("holders");
    QuilBannerHolder& holder = QuilBannerHolder::Create(*parent, {100, 100}, Banner(1));
    Object owner;
    std::vector<std::string> calls;
    const AnimationsCreator creator;
    holder.animations.Animate(creator.GetFadeInSequence({.target = holder,
                                                         .duration = 1,
                                                         .onComplete = {&owner,
                                                                        [&] {
                                                                            calls.emplace_back("main");
                                                                            // Clears both sequences while ForceKill is still in
                                                                            // the middle of its work. If it looked the second
                                                                            // one up only after this, the move would never
                                                                            // complete.
                                                                            holder.animations.Dispose();
                                                                        }},
                                                         .value = 1}),
                              false);
    holder.animations.Move(creator.GetMoveSequence({.target = holder,
                                                    .duration = 1,
                                                    .onComplete = {&owner, [&] { calls.emplace_back("move"); }},
                                                    .value = {80, 0}}),
                           false);
    ASSERT_TRUE(holder.animations.IsAnimated());
    // With true the sequences are completed rather than dropped: both callbacks run, main before
    // move, and the holder jumps to the end of its move at 80.
    holder.animations.ForceKill(true);
    EXPECT_THAT(calls, ElementsAre("main", "move"));
    EXPECT_EQ(holder.GetNode()->AnchoredPosition(), Vec2(80, 0));
    EXPECT_FALSE(holder.animations.IsAnimated());
}

// A newcomer's index is 0 until the registry numbers it, so among equal dates it goes after the first banner and
// before the second.
TEST_F(BannerCarouselTest, ANewcomerDatedAsTheFirstTwoGoesBetweenThem) {
    Node* parent = Node::Create("holders");
    const auto holder = [&](uint32_t number) -> QuilBannerHolder& {
        return QuilBannerHolder::Create(*parent, {},
                                        {std::make_shared<BannerData>(true, core::QuilId(1, 1, number), 100)});
    };
    BannersRegistry registry{OrderComparer()};
    QuilBannerHolder& first = holder(1);
    QuilBannerHolder& second = holder(2);
    QuilBannerHolder& newcomer = holder(3);
    // Worked through for equal dates: the second comes with index 0 against the first's 0, goes
    // behind it and is numbered 1. The third also comes with 0, which ties with the first but is
    // below the second's 1, so it lands between them and the second becomes 2.
    for (QuilBannerHolder* each : {&first, &second, &newcomer}) registry.Add(*each);
    EXPECT_THAT(registry.Order(), ElementsAre(&first, &newcomer, &second));
    EXPECT_THAT((std::array{first.index, newcomer.index, second.index}), ElementsAre(0, 1, 2));

    // A holder destroyed without leaving is dropped at the next change, and the rest are numbered again; the next
    // newcomer goes between the first two once more.
    Destroy(newcomer.GetNode());
    // Lets the destruction happen before the next Add, which is the change that drops the dead
    // holder from the order.
    RunFrames();
    QuilBannerHolder& next = holder(4);
    EXPECT_TRUE(registry.Add(next));
    EXPECT_THAT(registry.Order(), ElementsAre(&first, &next, &second));
    EXPECT_THAT((std::array{first.index, next.index, second.index}), ElementsAre(0, 1, 2));
}

// Each holder's start date doubles as its item id, so the ids differ whenever the dates do. The
// registry keeps the newest first.
TEST_F(BannerCarouselTest, TheRegistryTellsItsCountAtEveryChangeAndANewcomersPlace) {
    Node* parent = Node::Create("holders");
    const auto holder = [&](uint32_t startDate) -> QuilBannerHolder& {
        return QuilBannerHolder::Create(*parent, {},
                                        {std::make_shared<BannerData>(true, core::QuilId(1, 1, startDate), startDate)});
    };
    BannersRegistry registry{OrderComparer()};
    Object listener;
    std::vector<int> counts;
    registry.ActiveBannersCountChanged.Subscribe(&listener, [&counts](int count) { counts.push_back(count); });
    QuilBannerHolder& oldest = holder(100);
    QuilBannerHolder& newest = holder(300);
    QuilBannerHolder& middle = holder(200);
    // A place that no Add below can give, so a call that failed to write its result would show.
    int place = 9;
    // The oldest goes in first and gets 0; the newest pushes ahead of it to 0; the middle one goes
    // between them to 1. The place is the one at the time of adding and is not updated later.
    for (const auto& [added, expected] : {std::pair{&oldest, 0}, {&newest, 0}, {&middle, 1}}) {
        EXPECT_TRUE(registry.Add(*added, place));
        EXPECT_EQ(place, expected);
    }
    // Adding a holder twice is refused. The place still reads 1 and, as the list at the end shows,
    // no count is raised.
    EXPECT_FALSE(registry.Add(middle, place));
    EXPECT_EQ(place, 1);
    EXPECT_THAT((std::array{newest.index, middle.index, oldest.index}), ElementsAre(0, 1, 2));

    EXPECT_TRUE(registry.Remove(newest));
    EXPECT_FALSE(registry.Remove(newest));
    registry.Clear();
    EXPECT_EQ(registry.ActiveBannersCount(), 0);
    EXPECT_EQ(oldest.index, 1) << "a cleared holder keeps its last place";
    // Three adds, one removal and the clearing. The repeated add and the repeated removal changed
    // nothing and so raised nothing.
    EXPECT_THAT(counts, ElementsAre(1, 2, 3, 2, 0));
}

// A delay of 0.2 s and a duration of 0.4 s put the start at 0.2 and the end at 0.6. The checks
// fall at 0.1, 0.4 and 0.7: before the start, on the way and after the end.
TEST_F(BannerCarouselTest, AHoldersSequenceStartsAfterItsDelayAndCompletesAtItsEnd) {
    Node* parent = Node::Create("holders");
    QuilBannerHolder& holder = QuilBannerHolder::Create(*parent, {100, 100}, Banner(1));
    Object owner;
    std::vector<std::string> calls;
    const auto note = [&](std::string call) { return Action(&owner, [&calls, call] { calls.push_back(call); }); };
    // The returned sequence is not kept: it runs by itself as frames pass.
    AnimationsCreator().GetMoveSequence({.target = holder,
                                         .duration = 0.4f,
                                         .onStart = note("start"),
                                         .onComplete = note("end"),
                                         .delay = 0.2f,
                                         .value = {80, 0}});
    RunFor(0.1);
    EXPECT_TRUE(calls.empty());
    RunFor(0.3);
    EXPECT_THAT(calls, ElementsAre("start"));
    EXPECT_GT(holder.GetNode()->AnchoredPosition().x, 0);
    RunFor(0.3);
    EXPECT_THAT(calls, ElementsAre("start", "end"));
    EXPECT_EQ(holder.GetNode()->AnchoredPosition(), Vec2(80, 0));
}

// Goes through real touch input at the middle of the lone banner, which covers 100 to 260. The
// content shrinks and sinks while the holder keeps its slot, so the row does not move.
TEST_F(BannerCarouselTest, APressShrinksTheBannerUntilItIsLetGo) {
    Start({Banner(1)});
    Press(*this, {180, 350});
    RunFor(0.2);
    EXPECT_EQ(Holder(1).ContentRt()->LocalScale(), Vec2(0.9f));
    EXPECT_EQ(Holder(1).ContentRt()->AnchoredPosition(), Vec2(0, -2));
    Lift(*this, {180, 350});
    RunFor(0.2);
    EXPECT_EQ(Holder(1).ContentRt()->LocalScale(), Vec2(1));
    EXPECT_EQ(Holder(1).ContentRt()->AnchoredPosition(), Vec2(0, 0));
}

TEST_F(BannerCarouselTest, TheTimerCountsDownFollowsTheLanguageAndHidesWhenPast) {
    Start({Banner(1, true, 3601), Banner(2, true, 53.5 * 3600), Banner(3, true, -5)});
    // 53.5 hours are two days and 5.5 hours, and the half hour is cut off, not rounded. A target
    // already past is written as zero rather than as a negative time.
    EXPECT_THAT((std::array{TextOf(1), TextOf(2), TextOf(3)}), ElementsAre("1h 00m", "2d 05h", "0m 00s"));
    // Without true the search skips inactive nodes, so finding no label means that the expired
    // countdown is switched off.
    EXPECT_FALSE(Holder(3).GetNode()->GetComponentInChildren<Label>());
    RunFor(2.5);
    // About 3598 seconds are left. Checking no further than the tens of seconds leaves room for
    // where exactly the frames fall.
    EXPECT_THAT(TextOf(1), testing::StartsWith("59m 5"));
    Strings().SetLanguage("de");
    // Read without running a frame, so the change of language itself must rewrite the text rather
    // than the next tick. The units are joined with no-break spaces.
    EXPECT_EQ(TextOf(2), "2\u00a0T. 05\u00a0Std.");
}

TEST_F(BannerCarouselTest, ABannerCountdownKeepsTheLowerUnitAtAWholeDayAndWritesTheDigitsOfTheLanguage) {
    {
        QuilBannerTimerFormatter formatter;
        formatter.Reset();
        // The order matters, as the formatter remembers what it wrote last. 3620 gives no value
        // because it reads "1h 00m" just like 3630 before it, so there is nothing to rewrite. A
        // full day stays "24h 00m" instead of moving up to days, and a negative time gives an
        // empty text, which is not the same as no value.
        const std::pair<double, std::optional<std::string>> cases[] = {
            {24 * 3600, "24h 00m"}, {3630, "1h 00m"}, {3620, std::nullopt}, {3599, "59m 59s"}, {-1, ""}};
        for (const auto& [seconds, text] : cases) EXPECT_EQ(formatter.Format(TimeSpan::FromSeconds(seconds)), text);
    }
    // Has to exist before the formatter below is used. The first formatter is confined to the
    // block above, so it never meets these digits.
    const EasternDigitArabic eastern;
    QuilBannerTimerFormatter formatter;
    formatter.Reset();
    // Seven hours and nine minutes: the checks look for the Arabic-Indic seven, and for zero and
    // nine side by side, so the minutes keep their leading zero in these digits too.
    const auto text = formatter.Format(TimeSpan::FromSeconds(7 * 3600 + 9 * 60));
    ASSERT_TRUE(text);
    EXPECT_THAT(*text, testing::AllOf(testing::HasSubstr("\u0667"), testing::HasSubstr("\u0660\u0669")));
}

// The target is a moment in Unix seconds; the device's zone must not move it.
TEST_F(BannerCarouselTest, ACountdownEndsAtTheSameMomentInEveryZone) {
    // Were the target taken for local time, the text would be off by the zone's hours. 7201
    // seconds leave one to spare, so it reads "2h 00m" in each round.
    for (const double hours : {-5.0, 0.0, 3.0}) {
        engine::Clock::SetZone(TimeSpan::FromHours(hours));
        if (carousel) Destroy(carousel->GetNode());
        Start({Banner(1, true, 7201)});
        EXPECT_EQ(TextOf(1), "2h 00m") << hours;
    }
}

// The game may sleep between ticks, so countdowns must ask for a frame only when their text
// changes, and all at the same moment. Both banners have over a minute left and show seconds, so
// each tick alters both.
TEST_F(BannerCarouselTest, AStillScreenWakesOnlyAsItsCountdownsTickTogetherOnTheSecond) {
    // The fractions differ, but Banner stores whole Unix seconds, so both countdowns turn over at
    // the same instant.
    Start({Banner(1, true, 65.4), Banner(2, true, 125.8)});
    RunFor(2);
    // Frames as long as the game can stand still, as a still window runs them.
    int frames = 0;
    for (double ran = 0; ran < 3;) {
        // How long the engine says it can stand still. It must not exceed a second by more than a
        // hair, or a tick would come late. The next frame is then given exactly this length.
        const double still = Engine::SecondsUntilNeeded();
        ASSERT_LE(still, 1.01);
        const std::string before = TextOf(1) + TextOf(2);
        RunFrame(static_cast<float>(still));
        ran += still;
        ++frames;
        // What is left of the current time after whole seconds. Under 5 ms means the frame fell
        // right on the turn of the second.
        const TimeSpan intoSecond{core::KTime::Now().TimeOfDay().ticks % TimeSpan::kTicksPerSecond};
        EXPECT_LT(intoSecond.TotalMilliseconds(), 5) << "frame " << frames;
        // A frame that changed no text would have been woken for nothing.
        EXPECT_NE(TextOf(1) + TextOf(2), before) << "frame " << frames;
    }
    // Three seconds take one shorter stretch up to the first full second and at most three whole
    // ones. Countdowns out of step would need nearly twice as many frames.
    EXPECT_LE(frames, 4);
}

TEST_F(BannerCarouselTest, BannersAreOrderedByOwnerPriorityLockAndAge) {
    // Reports event 9 as locked and no other, so in the comparisons below an item id of 9 stands
    // for a locked banner.
    struct Conditions : Object, IGradualConditions {
        bool IsEventLocked(uint32_t, uint32_t eventId) const override { return eventId == 9; }
    } conditions;
    Node* parent = Node::Create("holders");
    const auto holder = [&](core::QuilId id, uint32_t startDate,
                            BannerState state = BannerState::None) -> const QuilBannerHolder& {
        auto data = std::make_shared<BannerData>(true, id, startDate);
        data->currentBannerState = state;
        return QuilBannerHolder::Create(*parent, {}, {std::move(data)});
    };
    BannersSystemsLibrary library;
    // Owners can be entered for a whole system or for one subsystem, and the lookup prefers the
    // narrower entry: {7, 3} gives Tournaments, while {7, 5} has no entry of its own and falls
    // back to the one for 7.
    library.Add(core::QuilId(7), UiSystem::DailyChallenge);
    library.Add(core::QuilId(8), UiSystem::Events);
    library.Add({7, 3}, UiSystem::Tournaments);
    EXPECT_EQ(library.TryGetValue(QuilBannerId{7, 3, 1}), UiSystem::Tournaments);
    EXPECT_EQ(library.TryGetValue(QuilBannerId{7, 5, 1}), UiSystem::DailyChallenge);

    const BannersOrderComparer byOwner{library, {UiSystem::Events, UiSystem::DailyChallenge}};
    // Results below zero put the left banner first. System 8 belongs to Events, which is listed
    // ahead of DailyChallenge, so it wins although its date is older.
    EXPECT_LT(byOwner(holder({8, 1, 1}, 1), holder({7, 1, 1}, 2)), 0);
    // System 6 has no entry in the library. Its banner, which here is also the newer one, goes
    // before the one that has an owner.
    EXPECT_GT(byOwner(holder({8, 1, 1}, 1), holder({6, 1, 1}, 2)), 0);

    const GradualOrderComparer gradual{{.ignoredSystems = {5}, .prioritySubsystems = {2}}, conditions};
    // A priority subsystem outranks a locked event, and both outrank the date: the left banner is
    // the older of the two and not locked. The next line shows the lock alone beating a newer
    // date.
    EXPECT_LT(gradual(holder({1, 2, 1}, 1), holder({1, 1, 9}, 2)), 0);
    EXPECT_LT(gradual(holder({1, 1, 9}, 1), holder({1, 1, 1}, 2)), 0);
    // System 5 is ignored, so its lock does not count and the newer banner goes first.
    EXPECT_GT(gradual(holder({5, 1, 9}, 1), holder({1, 1, 1}, 2)), 0);
    // A banner's own state puts a locked one first, and otherwise leaves the order to the dates, gradual lock or not.
    EXPECT_LT(gradual(holder({1, 1, 1}, 1, BannerState::Locked), holder({1, 1, 2}, 2, BannerState::Active)), 0);
    EXPECT_LT(gradual(holder({1, 1, 1}, 2, BannerState::Active), holder({1, 1, 2}, 1, BannerState::Locked)), 0);
    EXPECT_GT(gradual(holder({1, 1, 9}, 1, BannerState::Active), holder({1, 1, 2}, 2)), 0);

    // A holder without data goes first, and two without are not told apart.
    const QuilBannerHolder& bare = QuilBannerHolder::Create(*parent, {}, {});
    const QuilBannerHolder& dated = holder({1, 1, 1}, 1);
    const BannerComparer comparers[] = {OrderComparer(), gradual};
    // Drops whatever was reported up to now, so that the six failures counted below come from the
    // comparisons in this loop.
    ClearEvents();
    for (const BannerComparer& compare : comparers) {
        EXPECT_LT(compare(bare, dated), 0);
        EXPECT_GT(compare(dated, bare), 0);
        EXPECT_EQ(compare(bare, bare), 0);
    }
    // Each such comparison is reported, and the order goes on.
    const auto failures = HandledFailures();
    // Two comparers with three comparisons each, bare against bare included. They are reported in
    // the order they ran, so the first three come from the order comparer and the rest from the
    // gradual one.
    ASSERT_EQ(failures.size(), 6u);
    for (size_t index = 0; index < failures.size(); ++index) {
        const desktop::AnalyticsEvent& failure = failures[index];
        EXPECT_EQ(failure.Param("source"), index < 3 ? "order_comparer" : "gradual_order_comparer");
        EXPECT_EQ(failure.Param("module") + " " + failure.Param("version"), "quilbanners 1.4.4");
        EXPECT_EQ(failure.Param("reason"), "invalid_usage");
        EXPECT_EQ(failure.Param("message"), "banner or meta to compare is null");
    }
}

TEST(BannerIdTest, IdsTellTheirPartsApartAndEveryFormOfBannerDataCarriesTheSameFields) {
    const QuilBannerId id{1, 2, 3};
    const QuilBannerId swapped{1, 3, 2};
    EXPECT_EQ(id.ToString(), "System: 1, Subsystem: 2, Item: 3");
    EXPECT_NE(id, swapped);
    // The two ids hold the same numbers in another order. A hash that merely added its parts up
    // would make them equal.
    EXPECT_NE(std::hash<QuilBannerId>()(id), std::hash<QuilBannerId>()(swapped));
    // A four-part id is cut to its first three parts, so the 9 leaves no trace in the hash.
    EXPECT_EQ(std::hash<QuilBannerId>()(id), std::hash<QuilBannerId>()(QuilBannerId::FromQuilId({1, 2, 3, 9})));

    // The three ways to construct the data. The leading 7 of the last one must not push the other
    // arguments out of place: the fields checked below are the same for each form.
    const BannerData forms[] = {{true, core::QuilId(1, 2, 3), 50}, {true, id, 50}, {7, true, id, 50}};
    for (const BannerData& data : forms) {
        EXPECT_EQ(data.quilId, core::QuilId(1, 2, 3));
        EXPECT_EQ(data.BannerId(), id);
        EXPECT_TRUE(data.wasShownBefore);
        EXPECT_EQ(data.startDate, 50u);
        EXPECT_EQ(data.currentBannerState, BannerState::None);
    }
}

/// Raises only the older hide event, as the newer event's listeners reach it through the bridge.
struct LegacyProvider : Object, IBannersProvider {
    std::vector<BannerCreationData> GetVisibleBanners() override { return {}; }
    void SubscribeHideRequest(HideHandler handler) override { OnBannerHideRequest.Subscribe(std::move(handler)); }
    void UnsubscribeHideRequest(const HideHandler& handler) override { OnBannerHideRequest.Unsubscribe(handler); }

    Event<QuilBannerId> OnBannerHideRequest;
};

// Keeps the two forms apart, so a test can tell not just that a hide arrived but through which
// kind of handler.
struct HideListener : Object {
    void OnById(core::QuilId id) { byId.push_back(id); }
    void OnLegacy(QuilBannerId id) { legacy.push_back(id); }

    std::vector<core::QuilId> byId;
    std::vector<QuilBannerId> legacy;
};

TEST(BannersProviderEventBridgeTest, AHandlerOfEitherFormHearsTheOneEventAProviderRaisesUntilItIsRemoved) {
    LegacyProvider older;
    HideListener carousel, other;
    // Kept in a variable because removal finds a handler by comparing it, so the same target and
    // method have to be given again.
    const IBannersProvider::HideByIdHandler byId(&carousel, &HideListener::OnById);
    older.SubscribeHideByIdRequest(byId);
    older.SubscribeHideByIdRequest({&other, &HideListener::OnById});
    // The provider raises the older three-part id, and the listener, which knows nothing of that
    // form, receives it as a QuilId with the same three parts.
    older.OnBannerHideRequest.Raise({7, 102, 15});
    ASSERT_THAT(carousel.byId, ElementsAre(core::QuilId(7, 102, 15)));
    EXPECT_EQ(carousel.byId[0].keyType, core::QuilIdKeyType::Triple);

    // Only the carousel's own wrapper leaves; a second removal and a handler never added change nothing.
    older.UnsubscribeHideByIdRequest(byId);
    older.UnsubscribeHideByIdRequest(byId);
    HideListener stranger;
    older.UnsubscribeHideByIdRequest({&stranger, &HideListener::OnById});
    EXPECT_FALSE(BannersProviderEventBridge::HasActualToLegacy(older, byId));
    // The one left belongs to other. The next hide reaches it and no longer reaches the carousel.
    EXPECT_EQ(older.OnBannerHideRequest.SubscriberCount(), 1);
    older.OnBannerHideRequest.Raise({7, 102, 16});
    EXPECT_EQ(carousel.byId.size(), 1u);
    EXPECT_EQ(other.byId.size(), 2u);

    // The mirror: a listener of the older form on a provider that raises the newer. Adding it again replaces it, so
    // one removal is enough.
    Provider newer;
    const IBannersProvider::HideHandler legacy(&carousel, &HideListener::OnLegacy);
    // A null handler is ignored rather than wrapped.
    newer.SubscribeHideRequest(nullptr);
    newer.SubscribeHideRequest(legacy);
    newer.SubscribeHideRequest(legacy);
    // The older id has no room for a fourth part, so the 4 is dropped on the way. One entry in the
    // list, despite two subscriptions, shows that the second replaced the first.
    newer.RequestHide(core::QuilId(1, 2, 3, 4));
    EXPECT_THAT(carousel.legacy, ElementsAre(QuilBannerId{1, 2, 3}));
    EXPECT_TRUE(BannersProviderEventBridge::HasLegacyToActual(newer, legacy));
    newer.UnsubscribeHideRequest(legacy);
    // With its last wrapper gone, the bridge leaves nothing subscribed on the provider's own
    // event.
    EXPECT_FALSE(newer.OnBannerHideByIdRequest.HasSubscribers());
    newer.RequestHide(core::QuilId(1, 2, 5));
    EXPECT_EQ(carousel.legacy.size(), 1u);
}

// Raising neither hide event, it would hand each wrapper over to the other form without end.
TEST(BannersProviderEventBridgeTest, AProviderThatRaisesNeitherHideEventTakesHandlersOfBothFormsAndHidesNothing) {
    struct Mute : Object, IBannersProvider {
        std::vector<BannerCreationData> GetVisibleBanners() override { return {}; }
    } mute;
    HideListener carousel;
    const IBannersProvider::HideByIdHandler byId(&carousel, &HideListener::OnById);
    const IBannersProvider::HideHandler legacy(&carousel, &HideListener::OnLegacy);
    mute.SubscribeHideByIdRequest(byId);
    mute.SubscribeHideRequest(legacy);
    // The handler is remembered although this provider will never call it, so that removing it
    // later finds it and clears the entry.
    EXPECT_TRUE(BannersProviderEventBridge::HasActualToLegacy(mute, byId));
    mute.UnsubscribeHideByIdRequest(byId);
    mute.UnsubscribeHideRequest(legacy);
    EXPECT_FALSE(BannersProviderEventBridge::HasActualToLegacy(mute, byId));
    EXPECT_FALSE(BannersProviderEventBridge::HasLegacyToActual(mute, legacy));
}

TEST_F(BannerCarouselTest, AStandAloneBannerSettlesInAndHidesAtOnce) {
    struct Lone : BaseBanner {
        // The banner serves as its own view here, so one component on one node is enough.
        void OnInitialize() override { _bannerView = this; }
        void OnBecomeVisible() override {}
        void OnSubscribe() override {}
        void OnUnsubscribe() override {}
        void OnFocused() override {}
        void UpdateBannerState() override { SetBannerState(BaseBannerState::Active, true); }
    };
    // Created inactive, so that being active during the animation is the work of Show. The
    // CanvasGroup is added before Initialize, as fading and blocking of touches go through it.
    Node* node = Node::Create("lone", nullptr, false);
    const auto* group = node->AddComponent<CanvasGroup>();
    auto* banner = node->AddComponent<Lone>();
    banner->Initialize();
    banner->Show();
    RunFor(0.4);
    // Part of the way in, the banner is larger than its final size, not yet opaque, and takes no
    // touches until it has settled.
    EXPECT_TRUE(node->LocalScale().x > 1 && group->Alpha() < 1 && !group->BlocksRaycasts());
    banner->Hide();
    // No frame runs after Hide, so it must break off the entrance and put scale and touches back
    // by itself. Otherwise the next show would start from a half-finished state.
    EXPECT_TRUE(!node->IsActiveSelf() && node->LocalScale() == Vec2(1) && group->BlocksRaycasts());
}

TEST_F(BannerCarouselTest, AChangeOfViewFadesOutSwapsTheViewsAndFadesBackIn) {
    Node* node = Node::Create("banner");
    const auto* group = node->AddComponent<CanvasGroup>();
    Node* from = Node::Create("from", node);
    Node* to = Node::Create("to", node, false);
    DefaultBannerAnimation animation(*node, nullptr);
    std::vector<std::string> calls;
    const auto note = [&](const char* name) { return Action(this, [&calls, name] { calls.emplace_back(name); }); };
    // The old view fades out, the views are swapped and "activate" is called while nothing can be
    // seen, then the new view fades in and "done" follows. The swap falls between 0.6 and 1 s and
    // the end before 1.8 s.
    animation.ChangeView(*from, *to, note("activate"), note("done"));
    RunFor(0.6);
    EXPECT_TRUE(group->Alpha() < 1 && from->IsActiveSelf() && calls.empty());
    RunFor(0.4);
    EXPECT_TRUE(!from->IsActiveSelf() && to->IsActiveSelf());
    EXPECT_THAT(calls, ElementsAre("activate"));
    RunFor(0.8);
    EXPECT_EQ(group->Alpha(), 1);
    EXPECT_THAT(calls, ElementsAre("activate", "done"));

    // Already on the new view: only the callback runs.
    animation.ChangeView(*from, *to, note("activate"), note("again"));
    // Nothing is faded a second time, so "again" has come before any frame was run, and "activate"
    // is not repeated.
    EXPECT_THAT(calls, ElementsAre("activate", "done", "again"));
}

// The phone's two banners keep their widths at 320 and 390 points; a wider window takes more banners rather than
// leaving margins wider than the gap, where a cut third one showed. Every row fills its viewport, margins and all.
TEST_F(BannerCarouselTest, APhonesRowFillsItsViewportWithWholeBannersAtAnyWidth) {
    const BannersLayoutSettings phone = ClientBannersController::DefaultLayout().phoneValue;
    // The expected widths follow from a gap of 20 and margins of 20, or 14 on the narrowest
    // screens. At 320 that is (320 - 28 - 20) / 2 = 136; half a point wider the larger margins
    // apply, and (320.5 - 40 - 20) / 2 = 130.25. At 600 three fit: (600 - 40 - 40) / 3, about
    // 173.3.
    const struct {
        float width;
        int count;
        float bannerWidth;
    } cases[] = {{320, 2, 136}, {320.5f, 2, 130.25f}, {390, 2, 165},
                 {450, 2, 195}, {600, 3, 520.0f / 3}, {1100, 6, 160}};
    BannersRegistry registry{OrderComparer()};
    for (const auto& [width, count, bannerWidth] : cases) {
        SCOPED_TRACE(width);
        Node& viewport = *Node::Create("viewport");
        viewport.SetSize({width, 232});
        const LayoutApiMarkup markup(phone, registry, viewport);
        EXPECT_EQ(markup.MaxBannersOnScreen(), count);
        EXPECT_NEAR(markup.BannerSize().x, bannerWidth, 0.01);
        const float margin =
            width <= phone.minWidthForSmallPadding ? phone.smallHorizontalPadding : phone.horizontalPadding;
        // The sum of margins, banners and gaps must give back the width of the viewport, so no
        // strip is left over in which part of another banner could show.
        EXPECT_NEAR(2 * margin + count * bannerWidth + (count - 1) * phone.spacing, width, 0.01);
        Destroy(&viewport);
    }
}

}  // namespace
}  // namespace veltrix::test

namespace veltrix::test {
namespace {

TEST(BannersProvidersRegistryTest, TheArrayIsSharedUntilAProviderIsAdded) {
    banners::BannersProvidersRegistry registry;
    EXPECT_TRUE(registry.ProvidersArray()->empty());

    Provider first, second;
    registry.Add(first);
    // The snapshot is the same shared array on each call as long as nothing is added, so asking
    // for it repeatedly copies nothing.
    const auto before = registry.ProvidersArray();
    EXPECT_EQ(registry.GetProvidersArray(), before);
    ASSERT_EQ(before->size(), 1u);

    // Adding makes a new array instead of growing the old one. Whoever still goes through the
    // earlier snapshot keeps its one entry undisturbed.
    registry.Add(second);
    const auto after = registry.ProvidersArray();
    EXPECT_NE(after, before);
    ASSERT_EQ(after->size(), 2u);
    EXPECT_EQ(&*after->back(), &second);
    EXPECT_EQ(before->size(), 1u);
}

// Viewport 360, margin 16, gap 8, banners 160 wide: two on a screen.
TEST_F(BannerCarouselTest, TheMarkupFollowsTheCountAndItsSlotsAreWorkedOutAgainInPlace) {
    BannersRegistry registry{OrderComparer()};
    Node& viewport = *Node::Create("viewport");
    viewport.SetSize({360, 200});
    LayoutApiMarkup markup(BannersLayoutSettings{.preferredSize = {160, 200}}, registry, viewport);
    // Made once and asked again after each change below: it works its answers out from the markup
    // as that stands at the time.
    const LayoutApiPositions positions(markup);
    EXPECT_EQ(markup.MaxBannersOnScreen(), 2);
    EXPECT_EQ(markup.BannerSize().x, 160);

    Node* parent = Node::Create("holders");
    const auto add = [&](uint32_t number) {
        registry.Add(QuilBannerHolder::Create(
            *parent, {}, {std::make_shared<BannerData>(true, core::QuilId(1, 1, number), 100 - number)}));
    };
    add(1);
    // One banner is centred: (360 - 160) / 2 = 100 on each side, which makes the content exactly
    // as wide as the viewport.
    EXPECT_EQ(markup.DynamicPadding(), 100);
    EXPECT_EQ(markup.ContentSize(), 360);
    EXPECT_EQ(positions.GetLeftCornerPosition(0), 100);
    add(2);
    add(3);
    EXPECT_EQ(markup.DynamicPadding(), 16);
    // 16 + 3 * 160 + 2 * 8 + 16 = 528. The third slot starts at 16 + 2 * 168 = 352, so its centre
    // is at 432 and its right edge at 512.
    EXPECT_EQ(markup.ContentSize(), 528);
    EXPECT_THAT((std::array{positions.GetLeftCornerPosition(0), positions.GetCenterPosition(2),
                            positions.GetRightCornerPosition(2)}),
                ElementsAre(16, 432, 512));

    // A wider viewport would hold three, but the count alone leaves the screenful and the size as they were.
    viewport.SetSize({600, 200});
    add(4);
    EXPECT_EQ(markup.MaxBannersOnScreen(), 2);
    // This is the call that measures the viewport again. Without it, a resized viewport keeps its
    // old screenful.
    markup.OnOrientationChanged();
    EXPECT_EQ(markup.MaxBannersOnScreen(), 3);
    EXPECT_EQ(positions.GetLeftCornerPosition(0), markup.DynamicPadding());
}

// Three banners from 16, 184 and 352, 160 wide, in a viewport of 360: the third shows 8 of its width at rest.
TEST_F(BannerCarouselTest, ABannerIsInFocusFromItsShareOnTheContentsScale) {
    Start({Banner(1), Banner(2), Banner(3)});
    RunFor(2);
    BannersScrollController& scroll = carousel->ScrollController();
    BannersRegistry registry{OrderComparer()};
    // A share of 0.6 of a banner 160 wide asks for 96 visible points. The registry is empty
    // because only the share and the viewport matter here.
    LayoutApiMarkup markup(BannersLayoutSettings{.bannerPercentToFocus = 0.6f}, registry, scroll.Viewport());
    FocusStateController focus(scroll.ScrollRect(), markup);
    const FocusStateController::Banners banners{{{1, 1, 2}, &Holder(2)}, {{1, 1, 3}, &Holder(3)}};
    focus.isScreenActive = true;
    focus.Initialize(banners);
    Object listener;
    int told = 0;
    focus.NearFocus.Subscribe(&listener, [&told](QuilBannerHolder&) { ++told; });

    ASSERT_NEAR(scroll.Content().AnchoredPosition().x, 0, 0.01);
    // The shifts add up. 8 points show at rest; 87 to the left makes 95, one too few; one more
    // makes 96 and brings focus; one back takes it away again.
    for (const auto& [shift, isFocus] : {std::pair(-87.0f, false), {-1.0f, true}, {1.0f, false}}) {
        scroll.Content().SetAnchoredPosition(scroll.Content().AnchoredPosition() + Vec2(shift, 0));
        focus.UpdateFocusStates();
        EXPECT_EQ(Holder(3).BannerView()->IsFocus(), isFocus) << "96 of 160 shown is just enough";
    }
    // Banner 2 is in view during all three updates, so an event raised at each update would have
    // come more often than this.
    EXPECT_EQ(told, 2);

    // Twice as large, the content shows only its first 180 points.
    scroll.Content().SetAnchoredPosition({0, scroll.Content().AnchoredPosition().y});
    // Set by hand, so that the check below sees a focus being taken away and not one that was
    // never there.
    Holder(2).BannerView()->SetFocus(true);
    // At twice the size the viewport covers 360 / 2 = 180 points of content, and banner 2 starts
    // at 184, just outside. Measuring without the scale would still find it in view.
    scroll.Content().SetLocalScale(2);
    focus.UpdateFocusStates();
    EXPECT_FALSE(Holder(2).BannerView()->IsFocus());
    focus.Dispose();
}

TEST_F(BannerCarouselTest, AScrollControllerOutsideAScrollViewNeverScrolls) {
    Node& bare = *Node::Create("bare");
    banners::BannersRegistry registry{banners::OrderComparer()};
    banners::LayoutApiMarkup markup({}, registry, bare);
    const banners::LayoutApiPositions positions(markup);
    // The node has no scroll view around it. Every call below has to cope with that, and the index
    // stays at 0.
    auto* scroll = bare.AddComponent<banners::VeltrixBannersScrollController>();
    scroll->Initialize(markup, positions);
    EXPECT_FALSE(scroll->IsScrollEnabled());
    scroll->UpdateSnapIndex();
    EXPECT_EQ(scroll->SnapIndex(), 0);
    // Nor has it a content to size or to put back at the start.
    scroll->SetScrollEnabled(true);
    scroll->ResetScrollPosition();
    EXPECT_EQ(scroll->SnapIndex(), 0);
}

TEST_F(BannerCarouselTest, TheSnapIndexIsClampedATurnMidScrollJumpsToItsEndAndADisposedScrollStaysInert) {
    Start({Banner(1), Banner(2), Banner(3), Banner(4)});
    RunFor(2);
    BannersScrollController& scroll = carousel->ScrollController();
    Object listener;
    std::vector<int> raised;
    scroll.OnSnapIndexChanged.Subscribe(&listener, [&raised](int index) { raised.push_back(index); });
    // Four banners end at index 3. Listeners get the clamped value and not the 10 that was asked
    // for, and get it once.
    scroll.SetSnapIndex(10);
    EXPECT_EQ(scroll.SnapIndex(), 3);
    EXPECT_THAT(raised, ElementsAre(3));

    // Jumps to the far end first, so that the slow scroll back has some way to go.
    scroll.SnapRightTo(3, {.instant = true});
    // Two seconds make sure that the scroll is still under way at 0.5 s, which the assertion then
    // confirms.
    scroll.SetScrollDuration(2);
    scroll.SnapLeftTo(0);
    RunFor(0.5);
    ASSERT_GT(scroll.ScrollRect()->HorizontalNormalizedPosition(), 0.01f);
    // The layout may change with the orientation, so a running scroll is taken straight to its
    // target. The position is read without another frame.
    carousel->OnOrientationChanged();
    EXPECT_NEAR(scroll.ScrollRect()->HorizontalNormalizedPosition(), 0, 1e-4);

    const float width = scroll.Content().Width();
    BannersRegistry registry{OrderComparer()};
    LayoutApiMarkup markup({}, registry, scroll.Viewport());
    const LayoutApiPositions positions(markup);
    EXPECT_TRUE(scroll.IsControllerValid());
    scroll.Dispose();
    // Disposal is final: a second Initialize, even with a fresh markup, does not make the
    // controller valid again.
    scroll.Initialize(markup, positions);
    EXPECT_TRUE(scroll.IsDisposed());
    EXPECT_FALSE(scroll.IsControllerValid());
    // The markup just passed in has an empty registry, so a controller that had accepted it would
    // have given the content another width.
    scroll.UpdateWidth();
    EXPECT_EQ(scroll.Content().Width(), width);
}

}  // namespace
}  // namespace veltrix::test
