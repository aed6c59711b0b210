/*
 * Takes postcard events from delivery of their configuration to their end and checks what each
 * step leaves behind. A test delivers configurations, registers packages, then moves the manual
 * clock, reports wins or shows banners. It reads the outcome from the event's state and flags, the
 * recorded states, the analytics sent and the fake banner and popup lists. Calling StartType again
 * within a test stands for a restart: the objects are new, while the saved records and the
 * recorded states carry over. An event can be gone after any step that ends it, so the tests fetch
 * Event() again instead of keeping an earlier reference.
 */
#include <algorithm>

#include <gmock/gmock.h>

#include "liveops/postcard/PostcardFixture.h"
#include "liveops/postcard/packages/PostcardEventPackages.h"
#include "liveops/postcard/rewarded/SubControllerRewarded.h"

namespace veltrix::postcard::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::MatchesRegex;
using testing::SizeIs;

// Each test begins with a started type that has been given no configuration, so it decides itself
// what is delivered and when.
class PostcardStateTest : public PostcardFixture {
protected:
    void SetUp() override {
        PostcardFixture::SetUp();
        StartType();
    }

    /// The finish date passes while the game runs.
    void PassFinish(const PostcardEvent& event) {
        // Sixty seconds past the finish leaves no doubt about the boundary. Moving the clock does
        // nothing by itself; the frames after it let the event notice. The event passed in may be
        // destroyed by then, so it must not be used after this returns.
        Clock::SetManual(core::FromUnixTimestamp(event.FinishDate() + 60));
        RunFrames(3);
    }
};

TEST_F(PostcardStateTest, ANewEventWaitsForItsPackagesThenGoesActiveWithOneStart) {
    // Delivery alone creates the event, passes its conditions and dates its start, yet it stays
    // Idle, because the packages are registered separately below.
    Deliver({Config()});
    ASSERT_NE(Event(), nullptr);
    EXPECT_EQ(Event()->GeneralState(), PostcardGeneralState::Idle);
    EXPECT_TRUE(Event()->MetaData().HasFlag(PostcardEventFlags::ConditionsPassed));
    EXPECT_EQ(Event()->StartDate(), NowUnix());

    Registrar().RegisterAll(Balance({9, 4}));
    EXPECT_EQ(Event()->GeneralState(), PostcardGeneralState::Active);
    EXPECT_TRUE(Event()->IsCanShowFullUi());
    // Waiting for its conditions, then for its packages.
    EXPECT_THAT(States(), ElementsAre("new", "wait", "wait", "active"));
    // The analytics are read only after the event is Active; the start belongs to the launch, not
    // to the delivery of the configuration.
    const auto starts = Sent("lo_start");
    ASSERT_THAT(starts, SizeIs(1));
    EXPECT_EQ(starts[0].Param("module_ver"), "1.9.0");
    EXPECT_EQ(starts[0].Param("lo_type"), "postcard");
    EXPECT_THAT(_banner->shown, Contains(kEventId));
    // The count is kept so that the repeated registration and delivery below can be compared with
    // it; checking only that the id is contained would not reveal a second show.
    const size_t shown = _banner->shown.size();
    EXPECT_THAT(_type->GetCachedEvents(), ElementsAre(kEventId)) << "live and cached, listed once";

    // A second registration, or the same configuration again, launches nothing more.
    Registrar().RegisterAll(nullptr);
    Deliver({Config()});
    EXPECT_THAT(Sent("lo_start"), SizeIs(1));
    EXPECT_THAT(_banner->shown, SizeIs(shown));
}

// A clock set back before the start of a postcard under way holds it back until its start.
TEST_F(PostcardStateTest, AClockSetBackBeforeTheStartHoldsThePostcardBackUntilIt) {
    ExpectHeldBackUntilItsStart(Balance({4}));
}

TEST_F(PostcardStateTest, TheModuleKeepsRotatingCopiesOfItsRecords) {
    // Balance lists the number of levels in each stage, and a level id names its stage and level
    // from zero: with {4}, s0_0 is the first of four levels, so one win leaves the event running.
    PostcardEvent& event = Launch(Balance({4}));
    event.Progress().LevelCompleted(Won("s0_0"), 30);
    // The session change comes before the folders are read and before the next StartType, so the
    // win reported just above is already on disk for both.
    _type->OnSessionStateChanged(platform::QuilSessionState::may_stop);

    // The module record is one set of copies in the module folder, while the progress has its own
    // folder and a file name that begins with the event's id.
    EXPECT_THAT(veltrix::test::StorageFixture::FileNames(ModuleFolder()), Contains("common_data_back00"));
    EXPECT_THAT(veltrix::test::StorageFixture::FileNames(ModuleFolder("progresses")),
                Contains(MatchesRegex(std::to_string(kEventId) + "_back[0-9][0-9]")));

    // A new run reads them back.
    StartType();
    // No packages are registered in this run: the delivery alone brings the event back to Active
    // with its one win.
    Deliver({Config()});
    EXPECT_EQ(Event()->GeneralState(), PostcardGeneralState::Active);
    EXPECT_EQ(Event()->Progress().CurrentStageCompletedCounter(), 1u);
    // The list spans both runs. Its four states all come from the first launch, so the restart
    // recorded none.
    EXPECT_THAT(States(), ElementsAre("new", "wait", "wait", "active")) << "no second new";
}

TEST_F(PostcardStateTest, AnUnseenEventThatTimesOutEndsSilently) {
    // OnBannerShown is deliberately not called here. An event the player never saw has no finish
    // to show, so it goes straight to the finished list without a popup.
    PostcardEvent& event = Launch(Balance({4}));
    PassFinish(event);

    EXPECT_EQ(Event(), nullptr);
    EXPECT_THAT(_ui->opened, IsEmpty());
    EXPECT_THAT(States(), ElementsAre("new", "wait", "wait", "active", "time_out"));
    EXPECT_EQ(Sent("lo_finish")[0].Param("reason"), "time");
    EXPECT_TRUE(_type->CommonData().IsInFinished(kEventId));
    EXPECT_THAT(_banner->hidden, Contains(kEventId));
}

TEST_F(PostcardStateTest, ASeenEventThatTimesOutShowsItsFinishOnceAndEndsWhenItsBannerGoes) {
    PostcardEvent& event = Launch(Balance({4}));
    // This one call makes the event count as seen; without it the timeout would end the event at
    // once, as in the test before.
    event.OnBannerShown("", "");
    PassFinish(event);

    ASSERT_NE(Event(), nullptr);
    // Finished is not the end: the event object stays alive, with the reason it finished, until
    // its popup and its banner have been dealt with.
    EXPECT_EQ(Event()->GeneralState(), PostcardGeneralState::Finished);
    EXPECT_EQ(Event()->MetaData().finishReason, PostcardFinishReason::Timeout);
    EXPECT_TRUE(Event()->TryShowFinishPopupFromStartScreen({}));
    EXPECT_THAT(_ui->opened, ElementsAre("lose:g_startscreen"));
    // Opened, it waits in pre-removed: a kill now still ends it at the next start.
    EXPECT_EQ(_type->CommonData().TryGetMetaData(Config()), nullptr);
    // The second request is refused although the first popup is still open, so asking at every
    // visit to the start screen cannot stack popups.
    EXPECT_FALSE(Event()->TryShowFinishPopupFromStartScreen({}));

    // Closing the popup only asks the banner to hide. The event outlives that request and goes
    // when OnBannerHide reports that the banner is gone.
    _ui->CloseTop();
    EXPECT_THAT(_banner->hidden, Contains(kEventId));
    Event()->OnBannerHide();
    EXPECT_EQ(Event(), nullptr);
    EXPECT_TRUE(_type->CommonData().IsInFinished(kEventId));
}

TEST_F(PostcardStateTest, ABannerShownAgainAfterItsFinishPopupEndsTheEvent) {
    PostcardEvent& event = Launch(Balance({4}));
    event.OnBannerShown("", "");
    PassFinish(event);
    ASSERT_TRUE(Event()->TryShowFinishPopupFromStartScreen({}));
    _ui->CloseTop();
    // With the popup closed and no OnBannerHide reported, the event is still there. That makes the
    // banner call below the step that ends it.
    ASSERT_NE(Event(), nullptr);

    Event()->OnBannerShown("", "");
    EXPECT_EQ(Event(), nullptr);
    EXPECT_TRUE(_type->CommonData().IsInFinished(kEventId));
    // The record outlives the event object: FindMeta still returns it by id once the event is
    // listed as finished, so the flag that ended it can be read.
    EXPECT_TRUE(_type->CommonData().FindMeta(kEventId)->HasFlag(PostcardEventFlags::BannerShownAfterFinish));
}

TEST_F(PostcardStateTest, CompletingAfterATimeoutMakesTheFinishAWin) {
    // One stage with one level, so the single win below completes the whole event.
    PostcardEvent& event = Launch(Balance({1}));
    event.OnBannerShown("", "");
    PassFinish(event);
    ASSERT_EQ(Event()->MetaData().finishReason, PostcardFinishReason::Timeout);

    // The timeout does not stop a level already being played: its win still counts.
    Event()->FinishConditions().StartCheckComplete([&] { return Event()->Progress().IsComplete(); },
                                                   Event()->Progress().Complete);
    Event()->Progress().LevelCompleted(Won("s0_0"), 12);
    EXPECT_EQ(Event()->MetaData().finishReason, PostcardFinishReason::Complete);
    // The timeout stays in the record and the completion is added after it. Only the finish reason
    // is replaced, and the popup is chosen by that reason.
    EXPECT_THAT(States(), ElementsAre("new", "wait", "wait", "active", "time_out", "completed"));
    // Comparing the chosen method first shows that the choice is made before anything opens; the
    // prefix in the opened list then shows that the same method was called.
    EXPECT_EQ(Event()->SelectFinishPopupMethod(), &IPostcardUi::OpenFinishPopupWin);
    EXPECT_TRUE(Event()->TryShowFinishPopupFromStartScreen({}));
    EXPECT_THAT(_ui->opened, ElementsAre("win:g_startscreen"));
}

TEST_F(PostcardStateTest, AStartedEventFoundPastItsFinishAtStart) {
    // The callback marks the event as seen before it is found past its finish, since an event
    // never seen ends by a different path.
    ExpectEndedWhenFoundPastItsFinish(Balance({4}), [](PostcardEvent& event) { event.OnBannerShown("", ""); });
}

// A postcard on a local date opens and ends at the same wall-clock time in every zone: moved fourteen hours east,
// whether while it runs or between two starts, it ends fourteen hours earlier in UTC.
TEST_F(PostcardStateTest, AMovedZoneMovesTheLocalFinishWithIt) {
    const TimeSpan east = TimeSpan::FromHours(14);
    // Taking the test's present as T, the start is T minus 1 hour and the local finish T plus 23
    // hours. Fourteen hours east that finish comes at T plus 9 hours in UTC, still ahead, so the
    // change of zone alone must not end the event.
    const uint32_t start = core::ToUnixTimestamp(kNow) - 3600;
    const uint32_t localFinish = start + 86400;
    const DateTime utcFinish = core::FromUnixTimestamp(localFinish) - east;
    for (const bool acrossRestart : {false, true}) {
        SCOPED_TRACE(acrossRestart ? "across a restart" : "while running");
        StartType();
        // The first pass leaves the clock near the finish, so each pass puts it back to the same
        // present before launching.
        Clock::SetManual(kNow);
        // Each pass has its own id. The first pass ends its event, and the second must not meet
        // one already listed as finished.
        const uint32_t id = kEventId + (acrossRestart ? 1 : 0);
        const events::MasterConfigEvent config = Config(id, 86400, {{1, start}});
        Launch(Balance({4}), config).OnBannerShown("", "");
        ASSERT_EQ(Event(id)->FinishDate(), localFinish);

        // Only the zone changes here; the present moment in UTC does not. Any difference that
        // follows comes from how the finish is read.
        Clock::SetZone(east);
        if (acrossRestart) {
            _type->OnSessionStateChanged(platform::QuilSessionState::may_stop);
            StartType();
            Launch(Balance({4}), config);
        }
        RunFrames(3);
        ASSERT_NE(Event(id), nullptr);
        // The finish keeps its number, since it is a local date. What moves is the moment at which
        // local time reaches it.
        EXPECT_EQ(Event(id)->FinishDate(), localFinish);

        // One minute before and one minute after enclose the finish closely: nothing may be sent
        // at the first time, and exactly one finish at the second.
        Clock::SetManual(utcFinish - TimeSpan::FromMinutes(1), east);
        RunFrames(3);
        EXPECT_THAT(Sent("lo_finish", id), IsEmpty());
        Clock::SetManual(utcFinish + TimeSpan::FromMinutes(1), east);
        RunFrames(3);
        ASSERT_THAT(Sent("lo_finish", id), SizeIs(1));
        EXPECT_EQ(Sent("lo_finish", id)[0].Param("reason"), "time");
    }
}

TEST_F(PostcardStateTest, APlayerWaitingForThePackagesGoesBackToTheStartScreenWhenTheEventEnds) {
    // The callback has to be set before the delivery, because the event gets its packages object
    // when it is created. The opener can then be reached although the packages themselves have not
    // been registered.
    _packages->extend = [](PostcardEvent& event, PostcardEventPackages& packages) {
        packages.screenOpener = std::make_shared<PostcardEventScreenOpener>(event, nullptr);
    };
    Deliver({Config()});
    ASSERT_NE(Event(), nullptr);
    PostcardEventScreenOpener* opener = Event()->ScreenOpener();
    ASSERT_NE(opener, nullptr);
    int loadingScreens = 0;
    int startScreens = 0;
    // With the packages still unregistered, TryOpen takes the loading callback. That callback
    // counts its calls and returns true, so TryOpen succeeds and the opener stays waiting. The
    // action after the callbacks is the way back to the start screen.
    const bool waiting = opener->TryOpen(
        [](PostcardEvent&, const std::string&) { return false; },
        [&](PostcardEvent&, Action) { return ++loadingScreens > 0; },
        [](PostcardEvent&, events_ui::EventsAlertPopupType, Action, Action, const std::string&, bool) { return false; },
        {Owner::Forever(), [&] { ++startScreens; }}, "banner");
    ASSERT_TRUE(waiting);
    ASSERT_TRUE(opener->IsWaiting());

    // The opener belongs to the event, which ends here, so from now on only the two local counters
    // are read. One loading screen and one return show that neither was repeated.
    PassFinish(*Event());
    EXPECT_EQ(loadingScreens, 1);
    EXPECT_EQ(startScreens, 1);
}

TEST_F(PostcardStateTest, AGradualLockWithItsPopupHoldsTheBannerUntilTheLaunchLetsItShow) {
    GradualGate gate;
    // The gate is in place before the delivery, so the event meets it from its creation.
    _adapters.gradual = &gate;
    Deliver({Config()});
    Registrar().gradualPopup = true;
    Registrar().RegisterAll(Balance({4}));
    PostcardEvent& event = *Event();
    // The lock does not stop the launch: the event is Active and its full interface is allowed.
    // Only what would draw attention to it, the banner and the promo popup, is held back.
    EXPECT_EQ(event.GeneralState(), PostcardGeneralState::Active);
    EXPECT_TRUE(event.IsCanShowFullUi());
    EXPECT_FALSE(event.IsCanShowBanner());
    EXPECT_THAT(_banner->shown, IsEmpty());
    EXPECT_FALSE(event.TryShowPromoPopupFromStartScreen({}));

    // The value is set before the signal is raised, so a listener that reads the gate when called
    // finds it already open.
    gate.banner = true;
    gate.BannerShowConditionReached.Raise();
    EXPECT_TRUE(event.IsCanShowBanner());
    // Letting the banner show and passing the gradual conditions are separate steps, each with its
    // own signal. The first must not set the flag that belongs to the second.
    EXPECT_FALSE(event.MetaData().HasFlag(PostcardEventFlags::GradualConditionsPassed));

    // Nothing was shown locked, so there is no unlock to play either.
    gate.unlocked = true;
    gate.EventUnlockConditionsReached.Raise();
    EXPECT_TRUE(event.MetaData().HasFlag(PostcardEventFlags::GradualConditionsPassed |
                                         PostcardEventFlags::GradualAnimationShown |
                                         PostcardEventFlags::GradualBannerAnimationShown));
    EXPECT_TRUE(event.TryShowPromoPopupFromStartScreen({}));
    // The events let go of the gate before it goes.
    _type.reset();
    _adapters.gradual = nullptr;
}

TEST_F(PostcardStateTest, TheWinScreenCardIsLockedUntilTheGateOpensThenUnlocksOnce) {
    namespace F = PostcardEventFlags;
    using State = PostcardWinScreenWidgetState;
    PostcardEvent& free = Launch(Balance({4}));
    // Both flags are cleared to make the event look locked. Without a gate they are not consulted,
    // and the card is Active all the same.
    free.MetaData().flags &= ~(F::GradualConditionsPassed | F::GradualAnimationShown);
    EXPECT_EQ(free.Progress().GetWidgetState(), State::Active) << "no gradual conditions";

    GradualGate gate;
    _adapters.gradual = &gate;
    // The type is started again so that the event launched next meets the gate from the beginning;
    // the one above was launched without it.
    StartType();
    PostcardEvent& event = Launch(Balance({4}));
    struct Case {
        const char* name;
        uint64_t flags;
        State state;
    };
    // The four cases are all combinations of two flags. The conditions flag decides whether the
    // card is locked; the animation flag matters only once that is set, where it tells Unlocking
    // from Active.
    for (const Case& c :
         {Case{"gate closed", 0, State::Locked}, Case{"animation alone", F::GradualAnimationShown, State::Locked},
          Case{"gate passed", F::GradualConditionsPassed, State::Unlocking},
          Case{"unlock seen", F::GradualConditionsPassed | F::GradualAnimationShown, State::Active}}) {
        // Only the two gradual bits are replaced. The other flags stay as the launch left them, so
        // the state depends on nothing else.
        event.MetaData().flags =
            (event.MetaData().flags & ~(F::GradualConditionsPassed | F::GradualAnimationShown)) | c.flags;
        EXPECT_EQ(event.Progress().GetWidgetState(), c.state) << c.name;
    }
    // The events let go of the gate before it goes.
    _type.reset();
    _adapters.gradual = nullptr;
}

TEST_F(PostcardStateTest, TheScreenOpensOnlyForAStartedEventWhoseFinishWasNotSeen) {
    PostcardEvent& event = Launch(Balance({4}));
    // The opener is built once while the flags change under it in each case, so its answers must
    // come from the event's present flags and not from a copy taken here.
    const PostcardEventScreenOpener opener(event, nullptr);
    const uint64_t started = event.MetaData().flags;
    struct Case {
        uint64_t set;
        uint64_t cleared;
        std::string reason;
    };
    // The cases also fix the order of the checks: missing start conditions win over a finish popup
    // already shown, and that popup wins over a banner shown after the finish.
    const Case cases[] = {
        {0, 0, ""},
        {0, PostcardEventFlags::ConditionsPassed, "Before start conditions passed"},
        {PostcardEventFlags::BannerShownAfterFinish, 0, "After visit main screen on finish event"},
        // The finish popup is tested first, and a banner still showing does not let the screen open.
        {PostcardEventFlags::FinishPopupShown | PostcardEventFlags::BannerShownAfterFinish |
             PostcardEventFlags::BannerShown,
         0, "After finish popup shown"},
        {PostcardEventFlags::FinishPopupShown, PostcardEventFlags::ConditionsPassed, "Before start conditions passed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reason);
        event.MetaData().flags = (started | c.set) & ~c.cleared;
        // The filler shows that the reason is written on every call. In the first case, where the
        // screen may open, it has to be emptied, not left alone.
        std::string reason = "unset";
        EXPECT_EQ(opener.NeedTryOpenEventScreen(reason), c.reason.empty());
        EXPECT_EQ(reason, c.reason);
    }
}

TEST_F(PostcardStateTest, ANewPackageWaitsAsAnUpdateThatIsSavedAndTakenBackWhenTheOldReturns) {
    Launch(Balance({4}));
    // It goes through the current type at each call, so after a restart it reads what was loaded
    // from disk and not what the earlier run held in memory.
    const auto saved = [this] { return _type->CommonData().TryGetMetaData(Config())->packagesData.update; };
    std::vector<events::MasterConfigEventPackage> configured = Config().packages;
    // One package gets an id the event does not have; the others stay equal, so the update should
    // hold just this one.
    configured[3].packageId += 100;
    // Prepare returns whether it changed what is waiting, not whether an update exists: the second
    // call returns false with the update still there.
    EXPECT_TRUE(PostcardEventPackagesUpdatesPreparer::Prepare(Event()->MetaData().packagesData, configured, *_type));
    EXPECT_FALSE(PostcardEventPackagesUpdatesPreparer::Prepare(Event()->MetaData().packagesData, configured, *_type))
        << "an update already waiting changes nothing";

    // What is waiting survives a restart, so it was saved.
    StartType();
    ASSERT_THAT(saved(), ElementsAre(configured[3]));
    EXPECT_TRUE(PostcardEventPackagesUpdatesPreparer::Prepare(
        _type->CommonData().TryGetMetaData(Config())->packagesData, Config().packages, *_type))
        << "the old package is back: the waiting one goes";
    // A second restart shows that the removal was saved too; otherwise the waiting package would
    // come back from disk.
    StartType();
    EXPECT_THAT(saved(), IsEmpty());
}

TEST_F(PostcardStateTest, LeavingTheConfigurationAndComingBackKeepsTheProgress) {
    PostcardEvent& event = Launch(Balance({4}));
    // The stage's second level is won while the first is not. The counter tells how many levels
    // are complete, so it reads 1 whichever was won.
    event.Progress().LevelCompleted(Won("s0_1"), 5);

    Deliver({});
    EXPECT_THAT(States(), Contains("disappeared"));
    // While the event is out of the configuration its record cannot be reached through that
    // configuration, yet the progress below survives.
    EXPECT_EQ(_type->CommonData().TryGetMetaData(Config()), nullptr);

    Deliver({Config()});
    ASSERT_NE(Event(), nullptr);
    EXPECT_EQ(Event()->Progress().CurrentStageCompletedCounter(), 1u);
    // Coming back also has to clear the removal mark, or the event would still count as taken out.
    EXPECT_FALSE(Event()->MetaData().HasFlag(PostcardEventFlags::RemovedFromConfig));
}

TEST_F(PostcardStateTest, APromoPopupOpensOnceForTheFirstEventOnly) {
    PostcardEvent& first = Launch(Balance({4}));
    EXPECT_TRUE(first.TryShowPromoPopupFromStartScreen({}));
    EXPECT_FALSE(first.TryShowPromoPopupFromStartScreen({}));
    EXPECT_TRUE(_type->CommonData().HasFlag(PostcardCommonFlags::PromoPopupShown));

    // The second event has shown nothing itself. It is refused because the mark for a shown promo
    // popup is in the data common to all events.
    PostcardEvent& second = Launch(Balance({4}), Config(kEventId + 1));
    EXPECT_FALSE(second.TryShowPromoPopupFromStartScreen({}));
    EXPECT_THAT(_ui->opened, ElementsAre("promo:g_startscreen"));

    // Every event, but none whose screen was seen, nor a finished one.
    StartType();
    // Clearing the common flags removes that reason, so the refusals below can only come from the
    // events themselves.
    _type->CommonData().SetFlagsEnum(0);
    PostcardEvent& seen = Launch(Balance({4}), Config(kEventId + 2));
    seen.MetaData().SetFlag(PostcardEventFlags::ScreenShown);
    EXPECT_FALSE(seen.TryShowPromoPopupFromStartScreen({}));
    PostcardEvent& finished = Launch(Balance({1}), Config(kEventId + 3));
    finished.OnBannerShown("", "");
    finished.Progress().LevelCompleted(Won("s0_0"), 1);
    ASSERT_EQ(finished.GeneralState(), PostcardGeneralState::Finished);
    EXPECT_FALSE(finished.TryShowPromoPopupFromStartScreen({}));
}

TEST_F(PostcardStateTest, TheOnboardingStepsGoOutOnceEachAcrossRestarts) {
    Launch(Balance({4}));
    Event()->Onboarding().BannerClick();
    Event()->Onboarding().WidgetClick();
    Event()->Onboarding().OpenEventScreen();
    Event()->Onboarding().OpenTutorial();
    Event()->Onboarding().ChangeTutorialSlide(0);

    // The restart falls between two tutorial slides, so the steps already sent must be read back
    // from the saved record for the later calls to continue from them.
    StartType();
    Launch(Balance({4}));
    Event()->Onboarding().ChangeTutorialSlide(1);
    Event()->Onboarding().ChangeTutorialSlide(0);
    Event()->Onboarding().LevelStarted();
    Event()->Onboarding().LevelFinished();
    Event()->Onboarding().OpenEventScreen();
    Event()->Onboarding().LevelStarted();

    std::vector<std::string> steps;
    // Eleven calls in two runs leave eight steps. Slide 0 and LevelStarted are each called twice
    // and go out once, whereas opening the screen again after a level is a step of its own.
    for (const auto& event : Sent("lo_onboarding")) steps.push_back(event.Param("step"));
    EXPECT_THAT(steps, ElementsAre("1.1", "2", "3", "3.1", "3.2", "4", "5", "6"));
    // One byte each: general 6, welcome 0, tutorial 2.
    EXPECT_EQ(Event()->DataProvider().Record().onboarding, 0x020006u);
}

TEST_F(PostcardStateTest, TheFrameworkSeesPlayableEventsAndCountsFinishedOnes) {
    // This event gets no packages, so it stays waiting beside the one launched below.
    Deliver({Config(kEventId + 1)});
    PostcardEvent& live = Launch(Balance({1}));
    live.OnBannerShown("", "");
    const auto infos = _type->Processor().GetEventsInfos();
    ASSERT_TRUE(infos);
    ASSERT_THAT(*infos, SizeIs(1)) << "the one still waiting for its packages is not playable";
    EXPECT_EQ((*infos)[0].eventId, kEventId);
    EXPECT_EQ((*infos)[0].finishDateUnixSec, live.FinishDate());

    live.Progress().LevelCompleted(Won("s0_0"), 4);
    EXPECT_EQ(_type->Processor().GetFinishedEventsCount(events::EventFinishFilter::Win), 1u);
    // The waiting event is left out of this delivery and so counts as finished, but not as won:
    // two for All, still one for Win.
    Deliver({Config()});
    EXPECT_EQ(_type->Processor().GetFinishedEventsCount(events::EventFinishFilter::All), 2u);
    EXPECT_EQ(_type->Processor().GetFinishedEventsCount(events::EventFinishFilter::Win), 1u);
}

// A module record that no copy gives back lists no event. The event won before it stays won, whether or not its
// finish popup had opened, and ends as a won event does; the one beside it keeps its progress and plays on.
TEST_F(PostcardStateTest, AModuleRecordLostInEveryCopyLeavesAWonEventWon) {
    for (const bool popupOpened : {false, true}) {
        SCOPED_TRACE(popupOpened ? "finish popup opened" : "before the finish popup");
        StartType();
        // The passes use the id pairs 7001 and 7002, then 7011 and 7012, so the events of one do
        // not meet the records of the other.
        const uint32_t won = kEventId + (popupOpened ? 10 : 0);
        const uint32_t running = won + 1;
        Launch(Balance({4}), Config(running)).Progress().LevelCompleted(Won("s0_0"), 3);
        PostcardEvent& event = Launch(Balance({1}), Config(won));
        event.OnBannerShown("", "");
        event.Progress().LevelCompleted(Won("s0_0"), 1);
        ASSERT_EQ(event.MetaData().finishReason, PostcardFinishReason::Complete);
        if (popupOpened) ASSERT_TRUE(event.TryShowFinishPopupFromStartScreen({}));
        _type->OnSessionStateChanged(platform::QuilSessionState::may_stop);
        // The type is destroyed before the copies are damaged, so nothing in memory can write a
        // good record over them.
        _type.reset();
        // At least one copy must really have been damaged, or the rest would pass without testing
        // the loss. The progress files have their own folder and are left as they are; the won
        // event is recognised again from what remains.
        ASSERT_GT(veltrix::test::StorageFixture::GarbleCopies(ModuleFolder(), "common_data"), 0);

        StartType();
        Deliver({Config(running), Config(won)});
        Registrar(running).RegisterAll(Balance({4}));
        // Here no package is on disk, so the won event ends at once instead of waiting for its finish popup.
        EXPECT_EQ(Event(won), nullptr);
        ASSERT_TRUE(_type->CommonData().IsInFinished(won));
        EXPECT_EQ(_type->CommonData().FindMeta(won)->finishReason, PostcardFinishReason::Complete);
        // The count covers both runs, so a second finish sent after the loss would show here.
        EXPECT_THAT(Sent("lo_finish", won), SizeIs(1)) << "won once";
        EXPECT_EQ(std::ranges::count(States(won), "active"), 1) << "never played again";
        ASSERT_NE(Event(running), nullptr);
        EXPECT_EQ(Event(running)->GeneralState(), PostcardGeneralState::Active);
        EXPECT_EQ(Event(running)->Progress().CurrentStageCompletedCounter(), 1u);
        for (const uint32_t id : {won, running}) EXPECT_EQ(std::ranges::count(States(id), "new"), 1) << id;
    }
}

TEST_F(PostcardStateTest, TheTypeSwitchFollowsTheRemoteConfiguration) {
    struct Case {
        const char* json;
        bool byDefault;
        bool enabled;
    };
    // A null leaves the choice to the default, so it is tried with both. The numbers decide for
    // themselves, 1 for on and 2 for off, and each is paired with the opposite default to show
    // that it wins.
    for (const Case& test : {Case{R"({"events_postcard_enabled": null})", true, true},
                             Case{R"({"events_postcard_enabled": null})", false, false},
                             Case{R"({"events_postcard_enabled": 2})", true, false},
                             Case{R"({"events_postcard_enabled": 1})", false, true}}) {
        SetRemoteConfig(test.json);
        StartType(test.byDefault);
        EXPECT_EQ(_type->IsEnabled(), test.enabled) << test.json;
    }
}

TEST_F(PostcardStateTest, TheStartDataSaysWhatItLacks) {
    // The text that `Validate` throws, empty when it passes.
    const auto refusal = [](const PostcardControllerInitializationData& data) -> std::string {
        try {
            data.Validate();
        } catch (const std::logic_error& thrown) {
            // Only std::logic_error becomes text. Any other exception leaves the lambda and fails
            // the test.
            return thrown.what();
        }
        return {};
    };
    struct Case {
        const char* clickSoundId;
        float winDelay;
        const char* error;
    };
    // Two faults are reported together, joined by a comma, with the click sound first. A delay of
    // exactly 0 is accepted; only values below it are refused.
    for (const Case& test : {Case{"button_click", 0, ""}, Case{"", 0, "ClickSoundId didn't setted up"},
                             Case{"button_click", -0.5f, "PostcardWinDelay less than 0"},
                             Case{"", -1, "ClickSoundId didn't setted up, PostcardWinDelay less than 0"}}) {
        // Each case starts from a fresh copy of the type's own data, so the fields emptied in one
        // case are whole again in the next.
        PostcardControllerInitializationData data = _type->InitializationData();
        data.settings.clickSoundId = test.clickSoundId;
        data.settings.postcardWinDelay = test.winDelay;
        // The filler shows that IsValid empties the error when the settings pass as well as
        // filling it when they do not.
        std::string error = "stale";
        EXPECT_EQ(data.settings.IsValid(error), std::string_view(test.error).empty()) << test.error;
        EXPECT_EQ(error, test.error);
        EXPECT_EQ(refusal(data), test.error);
        // The settings come first: a configuration missing as well is not what is said.
        data.configController = nullptr;
        EXPECT_EQ(refusal(data), *test.error ? test.error : "IConfigController is null");
    }
}

TEST_F(PostcardStateTest, TheNoAdsStateReachesTheRewardedPartWhenItChanges) {
    std::unique_ptr<PostcardController> type = MakeController();
    type->SetNoAds(true);
    type->Attach({.rewarded = std::make_shared<SubControllerRewarded>(*type, nullptr)});
    // Both assertions follow a change made after the part was attached, one in each direction, so
    // neither can pass on the part's starting value alone.
    type->SetNoAds(false);
    EXPECT_FALSE(type->Rewarded()->IsNoAds());
    type->SetNoAds(true);
    EXPECT_TRUE(type->Rewarded()->IsNoAds());
}

}  // namespace
}  // namespace veltrix::postcard::test
