/*
 * Runs the preparation event's screens, popups, banner and widget in a test UI and checks what is
 * on top, what is stored and what is reported. A test starts the module, usually with
 * StartDefaultEvent, opens something through Ui(), Screens() or a banner strategy, and then lets
 * time run until the windows settle. The fixture's _type, _windows and Event() are the shared
 * state, and Event() has to be looked up again after a restart or a change of configuration.
 * Popups, badges or themes local to a test are lent to the module by pointer where a case needs
 * them. Where the lent object is a plain local, the test takes it back before its end.
 */
#include <algorithm>
#include <cmath>

#include <gmock/gmock.h>

#include "engine/base/Problems.h"
#include "engine/ui/controls/Button.h"
#include "liveops/events/modifiers/ModifierController.h"
#include "liveops/events_ui/FixedTheme.h"
#include "liveops/events_ui/common/CommonEventsLocalizedRichText.h"
#include "liveops/events_ui/core/SubControllerUi.h"
#include "liveops/preparation/PreparationFixture.h"
#include "liveops/preparation/banner/EventPreparationBannerStrategy.h"
#include "liveops/preparation/banner/PreparationUiBanners.h"
#include "liveops/preparation/popups/PreparationPopupContents.h"
#include "liveops/preparation/popups/PreparationPopups.h"
#include "liveops/preparation/screen/EventPreparationScreenView.h"
#include "liveops/preparation/ui/PreparationScreenEvent.h"
#include "liveops/preparation/ui/PreparationScreens.h"
#include "liveops/preparation/widgets/EventPreparationGameScreenWidget.h"
#include "localization/files/LocalizationFiles.h"
#include "support/engine/UiTest.h"
#include "support/sound/BuiltInSounds.h"

namespace veltrix::preparation {
namespace {

using events::PackageCallbackReason;
using State = PreparationEventState;

// The WCAG ratio between two opaque colours: 3 is the least for a large label.
double ContrastRatio(Color a, Color b) {
    // Each channel goes from its sRGB value to linear light before it is weighted. The weights add
    // up to 1, so black gives 0 and white gives 1.
    const auto luminance = [](Color c) {
        const auto linear = [](float v) { return v <= 0.04045f ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * linear(c.r) + 0.7152 * linear(c.g) + 0.0722 * linear(c.b);
    };
    const double la = luminance(a), lb = luminance(b);
    // The lighter colour is the dividend, so the order of the arguments does not matter and the
    // result is at least 1. White with black gives 1.05 / 0.05 = 21, and two equal colours give 1.
    // The added 0.05 also keeps black from dividing by zero.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

/// The preparation module with its real screens on the local back end, in a phone's UI.
class PreparationUiTest : public test::PreparationFixture {
protected:
    // The banners are attached inside the callback given to StartType. The result is returned, not
    // asserted, so that Restart can pass it on and the calling test stops at its own line.
    bool StartDefaultEvent() {
        StartType([](EventPreparationController& type) { PreparationUiBanners::Attach(type); });
        return IsPrepared();
    }
    /// The running currency event's screen, open past its tutorial.
    void OpenCurrencyScreen() {
        // The clock is set before the module starts, so the start already sees the time at which
        // the currency event runs.
        Clock::SetManual(kCurrencyRunning);
        StartType([](EventPreparationController& type) { PreparationUiBanners::Attach(type); });
        // An ASSERT in a helper leaves the helper alone, not the test. Callers therefore wrap this
        // method in ASSERT_NO_FATAL_FAILURE.
        ASSERT_TRUE(IsPrepared(kCurrencyEvent));
        // The mark is stored before the opening, because a first opening can put the tutorial on
        // top of the event's screen.
        PreparationScreenModuleData(_type->Storage().Module()).SetTutorialPopUpShown();
        ASSERT_TRUE(_type->Ui().OpenEventScreen(kCurrencyEvent, "banner", false));
        ASSERT_TRUE(Opened());
    }
    /// Ends the run as a kill would, without the session's last save, and starts again.
    bool Restart() {
        // Callers look up Event() and the module's data again afterwards and build new views on
        // them.
        Kill();
        return StartDefaultEvent();
    }

    /// The handled failures since the last call.
    std::vector<desktop::AnalyticsEvent> Failures() {
        // The failures are taken before the clear, which drops all recorded analytics, not just
        // the failures. A second call in a row therefore returns an empty list.
        auto failures = HandledFailures();
        ClearEvents();
        return failures;
    }

    // The sounds played in the test. TakePlayed empties the record, so a test drains it before a
    // tap and then reads what the tap alone added.
    test::BuiltInSounds _sounds;
};

// The test covers two runs of the module. The first writes the marks through the view and the
// module's data. Restart skips the session's last save, so whatever the second run reads back must
// have been stored when it was written.
TEST_F(PreparationUiTest, TheScreenFollowsTheLiveEventAndWhatItMarksOutlivesAKill) {
    ASSERT_TRUE(StartDefaultEvent());
    ASSERT_EQ(_type->Ui().Screens(), &_type->Screens()) << "the module's screens are bound from the start";
    PreparationEvent& event = *Event();
    PreparationScreenEvent view(event);
    EXPECT_EQ(view.EventId(), kDefaultEvent);
    EXPECT_EQ(view.State(), PreparationScreenEventState::Active);
    EXPECT_EQ(view.LevelsMode(), PreparationScreenLevelsMode::Default);
    // An event with no step shown yet reads -1. The test stores 1 further down and expects that
    // value after the restart.
    EXPECT_EQ(view.LastAwardedEventProgress(), -1);

    // The balance's steps reach the screen as they are, in order.
    const SegmentBalance& segment = *event.GetSegmentBalance();
    // Without this check, two empty lists would pass the size check and the loop would compare
    // nothing.
    ASSERT_FALSE(view.RewardSteps().empty());
    ASSERT_EQ(view.RewardSteps().size(), segment.rewardsInfo.size());
    for (size_t i = 0; i < segment.rewardsInfo.size(); ++i) {
        EXPECT_EQ(view.RewardSteps()[i].eventProgressFrom, segment.rewardsInfo[i].eventProgressFrom);
        EXPECT_EQ(view.RewardSteps()[i].eventProgressTo, segment.rewardsInfo[i].eventProgressTo);
        EXPECT_EQ(view.RewardSteps()[i].showItemIds, segment.rewardsInfo[i].showItemIds);
    }
    EXPECT_EQ(view.StartItemIds(), segment.preparedStartItemIds);

    // Play asks the game for the event's next level; a win moves the progress that the screen reads.
    std::vector<uint32_t> requested;
    // The subscriber stands in for the game: it notes the event's id and starts no level, so the
    // completion below is reported by hand.
    _type->Levels().RequestLevelStart.Subscribe(
        Owner::Forever(), [&](const events::EventPlayRequest& request) { requested.push_back(request.eventId); });
    view.RequestLevel(nullptr);
    EXPECT_THAT(requested, testing::ElementsAre(kDefaultEvent));
    events::EventPlayRequest request;
    request.eventType = kEventTypeId;
    request.eventId = kDefaultEvent;
    _type->Levels().EventLevelCompleted(request, 30, {});
    // The view was built before the win, so a 1 here shows that it reads the event's progress live
    // and not from a copy made at construction.
    EXPECT_EQ(view.EventProgress(), 1);

    std::vector<PreparationScreenEventState> states;
    view.StateChanged().Subscribe(Owner::Forever(),
                                  [&](PreparationScreenEventState state) { states.push_back(state); });
    // The event's own signal is raised directly, without playing the event to its end. The view
    // has to translate State::Completed into the screen's enum and pass it on exactly once.
    event.StateChanged.Raise(State::Completed);
    EXPECT_THAT(states, testing::ElementsAre(PreparationScreenEventState::Completed));

    view.SetLastAwardedEventProgress(1);
    view.OnEventScreenOpened();
    PreparationScreenModuleData module(_type->Storage().Module());
    // Opening the screen does not mark the tutorial as shown. Both module marks come from the
    // explicit setters below.
    EXPECT_FALSE(module.IsTutorialPopUpShown());
    module.SetTutorialPopUpShown();
    module.SetPlayButtonPressed();

    ASSERT_TRUE(Restart());
    PreparationScreenEvent again(*Event());
    EXPECT_EQ(again.LastAwardedEventProgress(), 1) << "a shown step is never replayed";
    EXPECT_TRUE(Event()->EventData().Fields().isEventScreenShown);
    PreparationScreenModuleData reread(_type->Storage().Module());
    EXPECT_TRUE(reread.IsTutorialPopUpShown());
    EXPECT_TRUE(reread.IsPlayButtonPressed());
}

TEST_F(PreparationUiTest, TheScreenSortsItsCanvasAndParticlesAsTheFrameworkSettingsSay) {
    ASSERT_TRUE(StartDefaultEvent());
    const auto plain = _type->Screens().LoadScreen(*Event(), "banner", false);
    ASSERT_TRUE(plain);
    EXPECT_FALSE(plain->IsOverrideSortingOrder);
    EXPECT_FALSE(plain->IsOverrideParticlesSortingLayer);
    // The screen was loaded through Screens() and not opened in a window, so the test unloads it
    // by hand.
    plain->OnUnload();
    // Its unload takes the screen's colours and sounds, and leaves the texts the event's title is read from.
    EXPECT_FALSE(Event()->HasSettings(SettingsType::Theme, events::EventPackageType::Resources));
    EXPECT_FALSE(Event()->HasSettings(SettingsType::Sound, events::EventPackageType::Resources));
    EXPECT_TRUE(Event()->HasSettings(SettingsType::Localization, events::EventPackageType::Resources));

    // This is a reference into the controller's live settings, so the next LoadScreen sees the
    // changes without a restart. The two numbers differ, so a mix-up of canvas order and particle
    // layer would show.
    events::EventCoreSettingsUi& ui = *_controller->Settings()->ui;
    ui.isOverrideSorting = true;
    ui.sortingIndex = 7;
    ui.isOverrideParticlesSortingLayer = true;
    ui.particlesSortingLayer = 3;
    const auto sorted = _type->Screens().LoadScreen(*Event(), "banner", false);
    ASSERT_TRUE(sorted);
    EXPECT_TRUE(sorted->IsOverrideSortingOrder);
    EXPECT_EQ(sorted->SortingOrder, 7);
    EXPECT_TRUE(sorted->IsOverrideParticlesSortingLayer);
    EXPECT_EQ(sorted->ParticlesSortingLayer, 3);
    sorted->OnUnload();
}

TEST_F(PreparationUiTest, EveryEndOfTheBannersWaitShowsTheScreenOrAnAlert) {
    ASSERT_TRUE(StartDefaultEvent());
    // A download that succeeded opens the screen; one for an event that cannot open ends in the alert. A broken file
    // or a reason of no kind shows nothing.
    struct Case {
        // One way for the wait to end and the screen it should lead to. An empty screen name means
        // that no window may appear.
        PackageCallbackReason reason;
        uint32_t eventId;
        const char* screen;
    };
    const Case cases[] = {
        {PackageCallbackReason::Success, kDefaultEvent, "ge_screen"},
        {PackageCallbackReason::Success, kDefaultEvent + 1, "smth_wrong_popup"},
        {PackageCallbackReason::NoInternet, kDefaultEvent, "no_internet_popup"},
        {PackageCallbackReason::NoSpace, kDefaultEvent, "storage_full_popup"},
        {PackageCallbackReason::BadFile, kDefaultEvent, ""},
        {PackageCallbackReason::Error, kDefaultEvent, "smth_wrong_popup"},
        {static_cast<PackageCallbackReason>(9), kDefaultEvent, ""},
    };
    // The Banner package brings the event's click, which the alerts' buttons sound.
    ASSERT_FALSE(_type->UiBannerProvider()->GetVisibleBanners().empty());
    for (const auto& [reason, eventId, screen] : cases) {
        SCOPED_TRACE(screen);
        _type->Screens().OpenEventScreenFromBanner(reason, eventId);
        // The result is ignored on purpose, because some cases open nothing. The check of
        // TopScreen below decides.
        Opened();
        EXPECT_EQ(TopScreen(), screen);
        if (TopScreen().empty()) continue;
        if (TopScreen() == "ge_screen") {
            _windows->Back();
        } else {
            // Drains the sounds made while the alert opened, so that the count below covers the
            // button alone.
            _sounds.TakePlayed();
            // The first button closes the alert as it goes back.
            _windows->GetTop()->GetView()->GetComponentInChildren<engine::Button>()->Clicked.Raise();
            RunFor(0.1);
            // The comparison turns into 1 or 0: exactly one click for the default event, and none
            // for kDefaultEvent + 1, which has no package to bring the sound.
            EXPECT_EQ(std::ranges::count(_sounds.TakePlayed(), "um_ev_preparation_click"), eventId == kDefaultEvent);
        }
        // The window must be gone before the next case. Otherwise a case that expects nothing
        // would find the previous screen still on top.
        RunUntil([this] { return !_windows->GetTop(); }, 5);
        EXPECT_EQ(TopScreen(), "");
    }
}

TEST_F(PreparationUiTest, ATapWithoutTheResourcesWaitsBehindTheLoadingScreenForASecondAndOfflineAlertsAtOnce) {
    ASSERT_TRUE(StartDefaultEvent());
    PackagesController& packages = Event()->Packages();
    // Removes the Resources package so that a tap has to fetch it again. The lookup's result is
    // dereferenced unchecked, so the package must be on disk when this is called.
    const auto dropResources = [&] {
        packages.RemovePackage(*packages.GetDownloadedPackage(events::EventPackageType::Resources));
        ASSERT_FALSE(packages.IsAllPackagesLoaded());
    };
    dropResources();
    Application::SetOnline(false);
    EventPreparationBannerStrategyDefault opener(*_type, nullptr);
    // The strategy is given its event here, before the first TryOpenEvent.
    opener.Initialize(kDefaultEvent);
    opener.TryOpenEvent();
    // Waits for a window that is subscribed, not merely present, before Back is sent to it.
    RunUntil([this] { return _windows->GetTop() && _windows->GetTop()->IsSubscribed(); }, 5);
    EXPECT_EQ(TopScreen(), "no_internet_popup") << "offline, no loading screen comes first";
    EXPECT_FALSE(opener.IsWaiting());
    _windows->Back();
    RunUntil([this] { return !_windows->GetTop(); }, 5);

    Application::SetOnline(true);
    // The same strategy is used again: the offline attempt left it not waiting, and the package is
    // still missing, so this tap starts a real download.
    opener.TryOpenEvent();
    ASSERT_TRUE(opener.IsWaiting());
    // The loading screen's name is remembered rather than spelled out, and compared again while
    // the finished download is held back.
    const std::string loading = TopScreen();
    EXPECT_FALSE(loading.empty());
    // The local back end answers at once; the answer still waits for the loading screen's second.
    RunUntil([&] { return !opener.IsWaiting(); }, 5);
    EXPECT_TRUE(packages.GetDownloadedPackage(events::EventPackageType::Resources).has_value());
    // Half a second in, the loading screen must still be up. The next 0.7 makes at least 1.2
    // seconds in all, past the one-second minimum, so the event's screen may follow.
    RunFor(0.5);
    EXPECT_EQ(TopScreen(), loading);
    RunFor(0.7);
    RunUntil([this] { return _windows->GetTop() && _windows->GetTop()->IsSubscribed(); }, 5);
    EXPECT_EQ(TopScreen(), "ge_screen");
}

TEST_F(PreparationUiTest, APopupSlotOverTheEventScreenShowsNothing) {
    ASSERT_TRUE(StartDefaultEvent());
    // The slot sees the windows through the framework that the module joined at its initialisation.
    EXPECT_EQ(_type->Ui().GetWindowManager(), _windows);
    // A freshly built sub-controller that has not joined the framework has no window manager. The
    // match above therefore comes from the module's initialisation and not from a default.
    EXPECT_EQ(preparation::SubControllerUi(*_type).GetWindowManager(), nullptr);
    events::EventPlayRequest request;
    request.eventType = kEventTypeId;
    request.eventId = kDefaultEvent;
    // LevelsToWin is read once, before the loop, so the bound stays fixed while the wins move the
    // event's progress.
    for (int level = 0, levels = LevelsToWin(); level < levels; ++level)
        _type->Levels().EventLevelCompleted(request, 30, {});
    ASSERT_TRUE(Event()->EventData().IsWin());
    _type->Screens().OpenEventScreenFromBanner(PackageCallbackReason::Success, kDefaultEvent);
    RunUntil([this] { return _windows->GetTop() && _windows->GetTop()->IsSubscribed(); }, 5);
    ASSERT_EQ(TopScreen(), "ge_screen");

    // Popups that open whenever asked: only the slot's own check holds the win back.
    struct Popups : IPreparationScreens {
        bool OpenEventScreen(PreparationEvent&, const std::string&, bool) override { return false; }
        // Counts the call and reports the popup as opened, which is what lets TryShowPopup return
        // true later.
        bool OpenFinishWinPopup(PreparationEvent&, Action) override { return ++wins, true; }
        bool OpenFinishLosePopup(PreparationEvent&, Action) override { return false; }
        ui::IWindowController* OpenPromoPopup(PreparationEvent&, const std::string&, Action) override {
            return nullptr;
        }
        int wins = 0;
    } popups;
    // The module now holds a plain pointer to a local object, so its own screens are put back at
    // the end of the test, before popups goes out of scope.
    _type->Ui().SetScreens(&popups);
    EXPECT_FALSE(_type->Ui().TryShowPopup({}));
    EXPECT_EQ(popups.wins, 0);
    // The refused slot leaves the event in place, so its win can still be shown. The same call
    // succeeds once the event screen is closed.
    EXPECT_NE(Event(), nullptr);
    _windows->Back();
    RunUntil([this] { return !_windows->GetTop(); }, 5);
    EXPECT_TRUE(_type->Ui().TryShowPopup({}));
    EXPECT_EQ(popups.wins, 1);
    _type->Ui().SetScreens(&_type->Screens());
}

TEST_F(PreparationUiTest, AnEventAsksForAPopupSlotOnlyWithAllItsPackagesOnDisk) {
    ASSERT_TRUE(StartDefaultEvent());
    Object listener;
    int requests = 0;
    // The request leaves the module through the framework's public signal, so it is counted there:
    // 1 after the first request, still 1 with a package missing, and 2 after the module's own.
    events::EventsController::Instance()->PublicApi().Ui().ShowPopupRequest.Subscribe(&listener,
                                                                                      [&requests] { ++requests; });
    _type->Ui().RequestShowPopup(*Event());
    EXPECT_EQ(requests, 1);
    PackagesController& packages = Event()->Packages();
    packages.RemovePackage(*packages.GetDownloadedPackage(events::EventPackageType::Resources));
    ASSERT_FALSE(packages.IsAllPackagesLoaded());
    _type->Ui().RequestShowPopup(*Event());
    EXPECT_EQ(requests, 1) << "dropped, not held back for later";
    // The module's own request needs no event.
    _type->Ui().RequestShowPopup();
    EXPECT_EQ(requests, 2);
}

TEST_F(PreparationUiTest, AScreenLeftInItsSpendPlaysNoMoreOfItOnceItsEventIsGone) {
    // The start value goes to the first step as the screen opens: the wallet flies it there once it takes taps.
    ASSERT_NO_FATAL_FAILURE(OpenCurrencyScreen());
    // Long enough for the spend to start, yet short enough that units are still in flight when the
    // screen is left.
    RunFor(0.3);
    EXPECT_EQ(Event(kCurrencyEvent)->EventData().GetLastAwardedEventProgress(), 20) << "stored as the spend starts";

    // The window is kept, hidden; its event leaves the configuration while the units are still in the air.
    _windows->Back();
    RunUntil([this] { return !_windows->GetTop(); }, 5);
    // After this call the event can no longer be looked up, but it is not released until the
    // second call. The test needs both steps to reach the state where the hidden screen outlives
    // its event.
    _type->SetEvents(nullptr);
    ASSERT_EQ(Event(kCurrencyEvent), nullptr);
    // The next configuration lets the dropped event go for good.
    _type->SetEvents(nullptr);
    // Gives any step of the spend still queued on the hidden screen time to run. One that reached
    // for the released event would be expected to leave an entry in Problems.
    RunFor(5);
    EXPECT_THAT(Problems::All(), testing::IsEmpty());
}

TEST_F(PreparationUiTest, TheScreensViewComesFromItsPackageThroughTheFrameworkUntilTheScreenUnloads) {
    ASSERT_TRUE(StartDefaultEvent());
    PreparationScreenModuleData(_type->Storage().Module()).SetTutorialPopUpShown();
    events_ui::EventsUiSceneSettingsProcessor& processor = events_ui::SubControllerUi::Instance().SceneSettings();
    const std::shared_ptr<events::EventCoreSettingsScene> asset = processor.Settings();
    // As the game's scenes add it.
    _windows->AddUiSceneSettings(asset);
    const TypeKey view = TypeKey::Of<EventPreparationScreenView>();
    // Asks the asset anew at each call, so the same check reads true while the screen is loaded
    // and false after its unload.
    const auto fromPackage = [&] { return bool(asset->GetView(view, false, ui::QuilScreenOrientation::Portrait)); };

    // A closed screen gives its settings back, and the next opening is built from the package again.
    for (int opening = 0; opening < 3; ++opening) {
        SCOPED_TRACE(opening);
        ASSERT_TRUE(_type->Ui().OpenEventScreen(kDefaultEvent, "banner", false));
        ASSERT_TRUE(Opened());
        EXPECT_TRUE(fromPackage()) << "the event is current and its package names the view";
        EXPECT_TRUE(processor.GetCurrent().eventSettings);
        EXPECT_TRUE(Event()->HasSettings(SettingsType::Theme, events::EventPackageType::Resources));
        if (opening == 2) break;

        _windows->CloseTopmost(/*withOpenPrevious=*/true);
        // The settings are released once the close has run its course, not at the call itself.
        RunFor(2);
        EXPECT_FALSE(processor.GetCurrent().eventSettings) << "the close unloads the screen";
        EXPECT_FALSE(Event()->HasSettings(SettingsType::Theme, events::EventPackageType::Resources));
        EXPECT_TRUE(Event()->HasSettings(SettingsType::Localization, events::EventPackageType::Resources));
    }

    _windows->Unload();
    RunFrames();
    EXPECT_FALSE(processor.GetCurrent().eventSettings) << "the unload removes the event's settings";
    EXPECT_FALSE(fromPackage());
}

TEST_F(PreparationUiTest, TheScreenOpensItsTutorialWithThePagesLoadedWithIt) {
    // The popups are attached as well as the banners, because the tutorial is a popup.
    // StartDefaultEvent attaches the banners alone.
    StartType([](EventPreparationController& type) {
        PreparationUiBanners::Attach(type);
        PreparationPopups::Attach(type);
    });
    ASSERT_TRUE(IsPrepared());
    const auto pagesOnTop = [&] {
        return _windows->GetTop()->GetView()->GetComponentsInChildren<EventPreparationTutorialSliderPage>(true).size();
    };
    // The tutorial mark is left unset here, so this first opening leads to the tutorial without a
    // tap.
    ASSERT_TRUE(_type->Ui().OpenEventScreen(kDefaultEvent, "banner", false));
    ASSERT_TRUE(RunUntil([&] { return TopScreen() == "events_tutorial_common"; }, 5)) << "the first screen's tutorial";
    ASSERT_TRUE(Opened());
    const size_t pages = pagesOnTop();
    EXPECT_GT(pages, 0u);
    // Closing the tutorial with the previous window reopened brings the event screen back, and its
    // help button is used next.
    _windows->CloseTopmost(/*withOpenPrevious=*/true);
    ASSERT_TRUE(RunUntil([&] { return TopScreen() == "ge_screen"; }, 5));
    ASSERT_TRUE(Opened());

    // The help button opens it again from the same pages, the package no longer read.
    auto* view = _windows->GetTop()->GetView()->GetComponentInChildren<EventPreparationScreenView>(true);
    ASSERT_NE(view, nullptr);
    ASSERT_NE(view->HelpButton(), nullptr);
    RunFor(3);
    test::Tap(*this, view->HelpButton());
    ASSERT_TRUE(RunUntil([&] { return TopScreen() == "events_tutorial_common"; }, 5));
    ASSERT_TRUE(Opened());
    // An equal count shows that the second tutorial was built with the full set of pages.
    EXPECT_EQ(pagesOnTop(), pages);
}

TEST_F(PreparationUiTest, TheWinScreenTakesTheEventsSevenColoursOrNoneWhenOneIsMissing) {
    ASSERT_TRUE(StartDefaultEvent());
    // Drops what the start recorded, so that Failures() returns what the calls below cause. The
    // unknown event is asked for after this point, and it too must report nothing.
    ClearEvents();
    EXPECT_EQ(_type->Ui().GetWinScreenData(kDefaultEvent + 1), std::nullopt) << "an unknown event";
    // The served scene's theme carries all seven.
    const std::optional<events::EventWinScreenData> served = _type->Ui().GetWinScreenData(kDefaultEvent);
    ASSERT_TRUE(served);
    EXPECT_NE(served->gradientTop, served->gradientBottom);
    // The win screen writes the button's label in white over this fill.
    EXPECT_GE(ContrastRatio(served->buttonFill, Color::White()), 3.0) << "a blank pill";
    EXPECT_THAT(Failures(), testing::IsEmpty());

    const char* keys[] = {
        "um_event_preparation_win_screen_gradient_top",    "um_event_preparation_win_screen_gradient_center",
        "um_event_preparation_win_screen_gradient_bottom", "um_event_preparation_win_screen_overlay_top",
        "um_event_preparation_win_screen_overlay_bottom",  "um_event_preparation_win_screen_button",
        "um_event_preparation_win_screen_shadow"};
    std::map<std::string, Color> colors;
    // Each key gets its own grey by its position: the first is 0x101010, the sixth, the button, is
    // 0x606060, and the seventh, the shadow, is 0x707070. A colour read under the wrong key would
    // therefore show. Reordering the keys changes the values expected below.
    for (size_t i = 0; i < std::size(keys); ++i) colors[keys[i]] = Color::Hex(0x101010 * uint32_t(i + 1));
    auto theme = std::make_shared<test::FixedTheme>(colors);
    // The key is removed from the theme alone. The full table stays in colors and is put back
    // later.
    theme->colors.erase("um_event_preparation_win_screen_shadow");
    // In place of the served theme, as a package whose theme lacks the colour would be.
    Event()->RemoveThemeLocalizationAndSoundSettings(events::EventPackageType::Resources);
    Event()->AddThemeSettings(theme, events::EventPackageType::Resources);
    EXPECT_EQ(_type->Ui().GetWinScreenData(kDefaultEvent), std::nullopt)
        << "the app's own shadow does not stand in for the event's";
    auto failures = Failures();
    // One failure is reported for the whole request. Its message gives the event's id and then the
    // missing key, followed by a comma.
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0].Param("message"),
              "event_id:" + std::to_string(kDefaultEvent) + ". error: um_event_preparation_win_screen_shadow,");

    // The event shares this theme object, so the change takes effect without adding the theme
    // again.
    theme->colors = colors;
    const std::optional<events::EventWinScreenData> data = _type->Ui().GetWinScreenData(kDefaultEvent);
    ASSERT_TRUE(data);
    EXPECT_EQ(data->gradientTop, Color::Hex(0x101010));
    EXPECT_EQ(data->buttonFill, Color::Hex(0x606060));
    EXPECT_EQ(data->shadow, Color::Hex(0x707070));
    EXPECT_THAT(Failures(), testing::IsEmpty());
    EXPECT_EQ(_type->Ui().GetActionSheetData(kDefaultEvent), std::nullopt)
        << "its packages ask for no sheet of its own";
}

// The game screen's bubble names the event in its own words, as wide as that name needs up to its parent's width,
// with the step's message on a line of its own below.
TEST_F(PreparationUiTest, TheGameScreenBubbleIsAsWideAsTheEventsNameAndCarriesTheMessageBelowIt) {
    ASSERT_TRUE(StartDefaultEvent());
    // The scene's texts must be added before the name is read, or the lookup could not find the
    // event's own wording.
    ASSERT_TRUE(PreparationWidgetEvent(*Event()).TryAddSettings());
    const std::string name = PreparationEventText("um_holiday_title", kDefaultEvent);
    ASSERT_FALSE(name.empty());
    // The app has a text under the same key. The two must differ, or a bubble that fell back to
    // the app's text would pass unnoticed.
    ASSERT_NE(name, localization::Localize("um_holiday_title")) << "the scene names itself";
    // Two more texts of the scene's, for the narrowest bubble and the widest.
    events::EventsController::Instance()->Localization().AddEventFiles(
        kEventTypeId, kDefaultEvent, localization::LocalizationTextFiles::FromTable(R"({"test_bubble_short": "!",
            "test_bubble_long": "The Lantern Festival"})"),
        "bubble");
    // Which rule sets the width: Min is the bubble's own lower bound, Words the width of the name,
    // and Max the given limit, where the text shrinks instead.
    enum class Fit { Min, Words, Max };
    const struct {
        std::string key;
        float maxWidth;
        Fit fit;
    } cases[] = {{"um_holiday_title", 300, Fit::Words},
                 {"test_bubble_short", 300, Fit::Min},
                 {"test_bubble_long", 240, Fit::Max}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        Ref<EventPreparationGameScreenWidgetMessage> bubble;
        Node* root = Show(*this, ui::Box(EventPreparationGameScreenWidgetMessage::Template().Into(bubble)));
        // The key is changed before Init, because Init sizes the bubble by the title it finds.
        // With "!" the minimum wins, while the long name is stopped at 240.
        bubble->_title->GetNode()->GetComponent<events_ui::CommonEventsLocalizedRichText>()->SetNewKey(c.key);
        ASSERT_TRUE(bubble->Init(EventPreparationGameScreenWidgetMessageData{
            kEventTypeId, kDefaultEvent, 5,
            [](uint32_t, int32_t points) { return localization::Localize("um_holiday_widget_message_text", points); },
            nullptr, c.maxWidth}));
        // The width is read before a frame runs, so Init itself must have set it.
        const float width = bubble->GetNode()->Width();
        RunFrames(1);
        // The 5 given in the data reaches the text through the formatter passed beside it.
        EXPECT_EQ(bubble->_text->Text(), localization::Localize("um_holiday_widget_message_text", 5));
        const Label& title = *bubble->_title;
        EXPECT_FALSE(title.IsTruncated());
        switch (c.fit) {
            case Fit::Words:
                EXPECT_EQ(title.Text(), name);
                EXPECT_NEAR(title.GetNode()->Width(), title.PreferredWidth(), 0.5f) << "no wider than the name";
                // The font keeps its full size here, so the match in width does not come from
                // shrinking the text.
                EXPECT_FLOAT_EQ(title.LaidOut().fontSize, title.FontSize());
                EXPECT_LT(width, c.maxWidth);
                break;
            case Fit::Min: EXPECT_FLOAT_EQ(width, bubble->_minWidth); break;
            case Fit::Max:
                EXPECT_FLOAT_EQ(width, c.maxWidth);
                EXPECT_LT(title.LaidOut().fontSize, title.FontSize()) << "the name shrinks to fit";
                break;
        }
        Destroy(root);
    }
    // This bubble is built bare, outside any node tree, so Init has to turn down the empty data
    // before it needs a title or a text.
    EXPECT_FALSE(EventPreparationGameScreenWidgetMessage().Init(std::nullopt)) << "no data, no bubble";
}

TEST_F(PreparationUiTest, OpeningTheScreenClearsTheWidgetsBadgeWhereTheBalanceInUseKeepsIt) {
    ASSERT_TRUE(StartDefaultEvent());
    EventDataController& data = Event()->EventData();
    // The base balance keeps the badge among the record's bits, a variant among its own.
    for (const uint32_t balanceIndex : {0u, 2u}) {
        SCOPED_TRACE(balanceIndex);
        // The index is set before the badge, so that the badge is written where the balance now in
        // use keeps it.
        data.Fields().balanceIndex = balanceIndex;
        data.SetNeedBadgeOnWidget(true);
        // Makes sure the badge was really on, since otherwise the check after the opening would
        // prove nothing.
        ASSERT_TRUE(data.NeedBadgeOnWidget());
        PreparationScreenEvent(*Event()).OnEventScreenOpened();
        EXPECT_FALSE(data.NeedBadgeOnWidget());
    }
}

TEST_F(PreparationUiTest, TheFrameworksFirstModifierBadgeShowsOnTheCurrencyScreensPlayButton) {
    // Writes its calls to a log owned by Modifiers, so the order can still be read after the badge
    // itself is gone.
    struct Badge final : events::ModifierBadgeBase {
        explicit Badge(std::vector<std::string>& log) : log(log) {}
        void Init(const events::ModifierBadgeData& data) override {
            ModifierBadgeBase::Init(data);
            log.push_back("init " + data.id.ToStringDotted());
        }
        void Show() override { log.emplace_back("show"); }
        void Hide() override { log.emplace_back("hide"); }
        std::vector<std::string>& log;
    };
    struct Modifiers final : events::IModifierController {
        std::vector<events::ModifierData> GetModifiers(const core::QuilId&) const override { return {}; }
        // Offers two badges, with ids 7 and 8, as factories. A badge object does not exist until
        // the framework calls one of them.
        std::vector<events::ModifierBadgeDataPair> GetAllModifierBadges() const override {
            return {{[this] { return std::make_unique<Badge>(log); }, {core::QuilId(7)}},
                    {[this] { return std::make_unique<Badge>(log); }, {core::QuilId(8)}}};
        }
        // It is mutable because GetAllModifierBadges is const, while the badges it creates need a
        // writable reference to the log.
        mutable std::vector<std::string> log;
    } modifiers;
    // Set before OpenCurrencyScreen, which starts the module, so that the controller is in place
    // from the start.
    _modifiers = &modifiers;
    ASSERT_NO_FATAL_FAILURE(OpenCurrencyScreen());
    Node* view = _windows->GetTop()->GetView();
    ASSERT_TRUE(view);
    // A depth-first search by node name. It is a std::function because a lambda held in an auto
    // variable could not call itself by name here.
    std::function<bool(const Node&)> badgeIn = [&](const Node& node) {
        return node.Name() == "ModifierBadge" ||
               std::ranges::any_of(node.Children(), [&](const Node* child) { return badgeIn(*child); });
    };
    EXPECT_TRUE(badgeIn(*view)) << "under the play button";
    // Two entries are the init and show of one badge. The badge with id 8 would have added its
    // own, so the size proves that the first alone was used. It also guards the indexing below.
    ASSERT_EQ(modifiers.log.size(), 2u);
    EXPECT_EQ(modifiers.log[0], "init " + core::QuilId(7).ToStringDotted());
    EXPECT_EQ(modifiers.log[1], "show");

    CloseAll();
    _windows->Unload();
    EXPECT_EQ(modifiers.log.back(), "hide") << "its view goes with the screen";
    // The module is stopped before the pointer is cleared and before modifiers, a local, goes out
    // of scope.
    StopType();
    _modifiers = nullptr;
}

}  // namespace
}  // namespace veltrix::preparation
