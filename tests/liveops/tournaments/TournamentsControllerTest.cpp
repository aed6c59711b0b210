/*
 * Drives the tournaments module through whole game sessions against a back end that answers its
 * requests, and checks what the player, the analytics and the stored data get to see. Most tests
 * start the module, pump frames until a tournament is there with its bundle, then win levels or
 * raise back end events and look at the result after some more frames. State that must outlive a
 * session goes through storage, so those tests stop the module, restart the game and take new
 * references from the new controller. A few tests at the end of each theme work on one part
 * directly, such as link parsing, resource ids or the queue of bundle opens.
 */
#include <algorithm>
#include <filesystem>
#include <stdexcept>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/data/PreferencesDataProvider.h"
#include "core/json/JsonProvider.h"
#include "engine/assets/BundleWriter.h"
#include "engine/base/Clock.h"
#include "engine/scene/Application.h"
#include "liveops/awards/AwardsManager.h"
#include "liveops/tournaments/TournamentsAwards.h"
#include "liveops/tournaments/TournamentsBannersProvider.h"
#include "liveops/tournaments/TournamentsController.h"
#include "liveops/tournaments/TournamentsModuleFixture.h"
#include "liveops/tournaments/backend/TournamentsBackendController.h"
#include "liveops/tournaments/data/TournamentsPaths.h"
#include "liveops/tournaments/event/TournamentEvent.h"
#include "liveops/tournaments/event/TournamentsEventController.h"
#include "liveops/tournaments/resources/TournamentsPresentation.h"
#include "liveops/tournaments/resources/TournamentsResourceLoader.h"
#include "liveops/tournaments/ui/TournamentsUiController.h"
#include "liveops/tournaments/ui/TournamentsUiWidgetsProvider.h"
#include "net/http/ServerSettings.h"
#include "platform/ab/IQuilAbController.h"
#include "platform/app/IQuilAppController.h"
#include "platform/config/IConfigController.h"
#include "platform/helpdesk/IQuilZendesk.h"
#include "storage/Serializer.h"
#include "support/localization/BuiltInStrings.h"
#include "support/net/BackendFixture.h"
#include "support/storage/StorageFixture.h"
#include "support/themes/BuiltInTheme.h"
#include "themes/BundleThemesProvider.h"
#include "themes/ThemeManager.h"

namespace veltrix::tournaments {
namespace {

// Requests are told apart by path: this one picks the module's own posts, while bundle downloads
// are counted by the bundle id at the end of theirs.
constexpr std::string_view kPost = "/tournaments/2.0";

// Takes the place of the game's UI. A popup request is written down and goes no further, so a
// popup does not open by itself here; a test that needs one shown or closed calls the event
// controller's handlers directly.
struct UiAdapter final : ITournamentsUiAdapter {
    ui::IWindowsManager* GetWindowsManager() override { return nullptr; }
    void RequestShowPopUp(TournamentsRequestedPopupType type) override { requested.push_back(type); }
    void CancelRequestShowPopup() override {}
    void OnLeaderboardsOpened() override {}
    void OnLeaderboardsClosed() override {}
    void OpenStartScreen() override {}
    void ReturnToWinScreen(ui::TransitionPtr) override {}

    // Filled in the order of the requests and not cleared by the fixture, so a missing entry
    // proves that the popup type was not asked for at any time in the test.
    std::vector<TournamentsRequestedPopupType> requested;
};

/// The whole module as the game starts it, against the real back end and its packed tournament bundle.
class TournamentsControllerTest : public test::BackendFixture {
protected:
    // Set before the module starts, because pending, running and finished are decided by comparing
    // dates with the current time. Tests that need the end of a tournament move this clock past
    // its finish date.
    TournamentsControllerTest() { Clock::SetManual(DateTime::From(2026, 3, 14, 12)); }

    // Whatever a test changes in the module's settings, modifiers or preference store factory has
    // to be in place before this call for the start to see it.
    TournamentsController& Start() { return _module.Start(*this, _ui); }

    // The module stops before the game goes down and comes up again after it. Controllers and
    // tournaments taken earlier belong to the stopped session, so callers take them anew. The
    // recorded events start over too, which lets an empty list after a restart mean that the event
    // was not sent a second time.
    TournamentsController& Restart() {
        _module.Stop();
        RestartGame();
        return Start();
    }

    /// Until the answer's tournament is there with its bundle.
    TournamentEvent& WaitForTournament() {
        // The wait covers both the server's answer and the opening of the bundle. The check after
        // it is an EXPECT because the fatal ASSERT macros of gtest can be used only in functions
        // that return void.
        RunUntil([this] { return _module.HasTournament(); });
        EXPECT_NE(_module.controller->CurrentTournament(), nullptr);
        return *_module.controller->CurrentTournament();
    }

    // Raises the same event the game raises for a won level; without modifiers the arrows are the
    // score. Three frames let the module act on it, but they do not promise an answer from the
    // server, so tests that read the boards also wait for WaitingForUpdate to fall.
    void Win(int32_t arrows) {
        _module.appState.OnLevelCompleted.Raise(arrows);
        RunFrames(3);
    }

    // The list is in order of arrival: index 0 is the request of the start, and the first won
    // level follows at index 1.
    std::vector<server::Request> Posts() { return Server().Requests(std::string(kPost)); }

    // Declared before the module on purpose of lifetime: members are destroyed in reverse order,
    // so the adapter handed over in Start outlives the module that was given it.
    UiAdapter _ui;
    test_support::TournamentsTestModule _module;
};

// Follows the ordinary course of a tournament: the answer arrives, the bundle opens, three wins
// end the calibration, and the boards come with the player on them. The restart at the end repeats
// the start with everything already stored.
TEST_F(TournamentsControllerTest, AnAnswerBecomesATournamentWithItsBundleAndWonLevelsClimbSortedBoards) {
    TournamentsController& controller = Start();
    TournamentEvent& tournament = WaitForTournament();
    EXPECT_TRUE(controller.IsEnabled());
    EXPECT_EQ(TournamentsController::Instance(), &controller);
    EXPECT_FALSE(tournament.Name.empty());
    EXPECT_EQ(tournament.State, TournamentState::Active);
    EXPECT_EQ(tournament.CalibrationGamesLeft, 3);
    EXPECT_EQ(controller.BannersProvider()->GetVisibleBanners().size(), 1u);
    ASSERT_EQ(Events("tournaments_new").size(), 1u);
    EXPECT_EQ(Events("tournaments_new")[0].Param("module_ver"), "2.13.0");
    EXPECT_EQ(Events("tournaments_new")[0].Param("state"), "active");

    std::vector<int32_t> scores;
    const Object owner;
    controller.LevelCompleted.Subscribe(&owner, [&scores](int32_t score) { scores.push_back(score); });
    // Three wins match the three calibration games left above. The scores differ from each other
    // so that the two boards can be told apart later: their sum is 66 and their largest is 24.
    for (const int32_t arrows : {20, 22, 24}) Win(arrows);
    // Calibration alone is not enough to wait for. Each added score sets WaitingForUpdate, and the
    // boards hold the last win only after the answer that clears it.
    RunUntil([&] { return tournament.IsCalibrated() && !tournament.WaitingForUpdate; });
    EXPECT_EQ(scores, (std::vector<int32_t>{20, 22, 24}));
    const std::vector<server::Request> posts = Posts();
    // The start's request and one for each of the three wins make four. More are allowed, so the
    // check is a lower bound, and it also guards the indexing below.
    ASSERT_GE(posts.size(), 4u);
    EXPECT_EQ(posts[1].headers.Get("X-Quil-Action"), "game");
    EXPECT_EQ(storage::DeserializeContainer<TournamentsRequestData>(posts[1].body).Games.at(0).Score, 20);

    ASSERT_TRUE(tournament.HasLeaderboards());
    ASSERT_EQ(tournament.Leaderboards->size(), 2u);
    for (size_t i = 0; i < tournament.Leaderboards->size(); ++i) {
        const LeaderboardData& board = (*tournament.Leaderboards)[i];
        // Each board in its own order: the server's is the total's.
        EXPECT_TRUE(std::ranges::is_sorted(board.data, std::greater<>(), &LeaderboardUserData::GetActualScore));
        const auto player = std::ranges::find_if(board.data, &LeaderboardUserData::IsPlayer);
        ASSERT_NE(player, board.data.end());
        // A rank is the zero-based index of the player's row in the sorted board, so the leader
        // has rank 0. Distance from the first row has to give the same number.
        EXPECT_EQ(tournament.GetPlayerRank(static_cast<int32_t>(i)), player - board.data.begin());
    }
    // The first board adds the scores up, 20 + 22 + 24 = 66, and the second keeps the best one,
    // 24.
    EXPECT_EQ(tournament.GetPlayerScore(0), 66);
    EXPECT_EQ(tournament.GetPlayerScore(1), 24);
    ASSERT_EQ(Events("tournaments_calibration_finish").size(), 1u);
    EXPECT_EQ(Events("tournaments_calibration_finish")[0].Param("loc"), "3");

    // Nothing goes out twice after a restart.
    Restart();
    WaitForTournament();
    RunFrames(5);
    EXPECT_TRUE(Events("tournaments_new").empty());
    EXPECT_TRUE(Events("tournaments_calibration_finish").empty());
}

// The progress comes back with its tournament; a mark set again writes nothing; another tournament's record goes.
TEST_F(TournamentsControllerTest, TheProgressIsSavedOnceForEachChangeAndARecordOfAnotherTournamentIsDropped) {
    // Searches the whole data folder with its subfolders and returns a finished list, so the
    // caller can delete the files without disturbing the directory walk. A match on the start of
    // the name is enough, whatever follows it.
    const auto progressFiles = [] {
        std::vector<std::filesystem::path> found;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(Application::DataFolder())) {
            if (entry.path().filename().string().starts_with("events_progress")) found.push_back(entry.path());
        }
        return found;
    };

    Start();
    TournamentEvent& tournament = WaitForTournament();
    tournament.Data->SetAchievementsApplied();
    ASSERT_FALSE(progressFiles().empty());
    // With the files gone, whether something was written becomes a question of whether a file is
    // there again.
    for (const auto& path : progressFiles()) std::filesystem::remove(path);
    // The mark is already set and a score of 0 adds nothing, so neither call changes the record
    // and neither may write it.
    tournament.Data->SetAchievementsApplied();
    tournament.Data->AddCalibrationScore(0);
    EXPECT_TRUE(progressFiles().empty()) << "nothing changed, nothing written";
    tournament.Data->SetVisitedTournamentScreen(true);
    EXPECT_FALSE(progressFiles().empty());
    tournament.Data->SetNeedShowCalibration(true);
    EXPECT_TRUE(tournament.Data->NeedShowCalibration());
    tournament.Data->SetNeedShowCalibration(false);
    EXPECT_FALSE(tournament.Data->NeedShowCalibration()) << "an empty value reads false";

    // The comma runs the restart first and drops its result; the reference is bound to the
    // tournament that the new session brings. Binding it before the wait would find no tournament
    // yet.
    TournamentEvent& again = (Restart(), WaitForTournament());
    EXPECT_TRUE(again.Data->AchievementsApplied()) << "the same tournament's record comes back";
    EXPECT_TRUE(again.Data->VisitedTournamentScreen());

    // Puts a foreign id into the record and saves it, as if the file had been left by another
    // tournament. The next start compares that id with the tournament of the answer and begins an
    // empty record under the right id.
    again.Data->Progress().TournamentId = "another";
    again.Data->OnProgressChanged();
    TournamentEvent& fresh = (Restart(), WaitForTournament());
    EXPECT_FALSE(fresh.Data->AchievementsApplied()) << "another tournament's record is not this one's";
    EXPECT_FALSE(fresh.Data->VisitedTournamentScreen());
    EXPECT_EQ(fresh.Data->Progress().TournamentId, fresh.Id);
}

// Any other number, here 2, counts as off, not as true. An off module has no tournament, takes no
// deep link and sends no request, even when a level is won.
TEST_F(TournamentsControllerTest, OnlyExactlyOneSwitchesTheModuleOn) {
    SetRemoteConfig(R"({"tournaments_enabled": 2})");
    TournamentsController& controller = Start();
    // Time for a late start to show itself; without these frames the checks for nothing would pass
    // too early.
    RunFrames(5);
    EXPECT_FALSE(controller.IsEnabled());
    EXPECT_EQ(controller.CurrentTournament(), nullptr);
    EXPECT_FALSE(controller.OpenTournamentsScreenFromDeeplink("game://tournaments"));
    _module.appState.OnLevelCompleted.Raise(10);
    RunFrames(3);
    EXPECT_TRUE(Posts().empty());
}

// Without a remote value the settings flag decides; a module that stays off answers every question with none.
TEST_F(TournamentsControllerTest, TheRemoteSwitchFallsBackToTheSettingsFlagAndAnOffModuleAnswersNone) {
    struct Case {
        std::string_view config;
        bool flag;
        bool enabled;
    };
    // The null leaves the decision to the flag, which is false, so the module is off. The remote 1
    // wins over the same false flag, so the module is on.
    for (const Case& c :
         {Case{R"({"tournaments_enabled": null})", false, false}, Case{R"({"tournaments_enabled": 1})", false, true}}) {
        SCOPED_TRACE(c.config);
        // The config and the flag are read by a start, so each pass needs a stopped module before
        // it changes them. In the first pass nothing has been started yet, and Stop has to bear
        // that.
        _module.Stop();
        SetRemoteConfig(c.config);
        _module.settings.IsTournamentsEnabled = c.flag;
        TournamentsController& controller = Start();
        EXPECT_EQ(controller.IsEnabled(), c.enabled);
        if (c.enabled) {
            WaitForTournament();
            continue;
        }
        EXPECT_EQ(controller.Data(), nullptr);
        EXPECT_EQ(controller.EventController(), nullptr);
        EXPECT_EQ(controller.GetWinScreenWidget(0), nullptr);
        EXPECT_EQ(controller.GetWallet(), nullptr);
        EXPECT_FALSE(controller.TryShowPendingPopUp());
        EXPECT_FALSE(controller.GetIsRankOnBannerEnabled());
        // There is no result to check: the call only has to return on a module that is off.
        controller.IsBannerActive(true);
        int raised = 0;
        const Object owner;
        controller.LevelCompleted.Subscribe(&owner, [&raised](int32_t) { ++raised; });
        _module.appState.OnLevelCompleted.Raise(10);
        RunFrames(3);
        EXPECT_EQ(raised, 0);
        EXPECT_TRUE(Posts().empty());
        // The callback refers to a counter of this pass, and the key is a local object as well.
        // The subscription has to go before both leave scope, since the controller is still there
        // until the next Stop.
        controller.LevelCompleted.UnsubscribeAll(&owner);
    }
}

/// Doubles every score of the tournaments' own ids.
struct DoublingModifiers final : events::IModifierController {
    // One multiplication by 2 is enough to tell a modified score from a raw one: 10 arrows come
    // out as 20. Another system gets an empty list, so the doubling also proves that the module
    // asks under its own id.
    std::vector<events::ModifierData> GetModifiers(const core::QuilId& moduleId) const override {
        if (moduleId.systemId != 100003) return {};
        return {{.id = {1, 1, 1}, .type = events::ModifierType::Multiplication, .value = 2}};
    }
    std::vector<events::ModifierBadgeDataPair> GetAllModifierBadges() const override { return {}; }
};

// The game's income modifiers count even when the settings keep stars off, and a won level of the tournament is
// raised with the modified score; the banner's show request goes before every update.
TEST_F(TournamentsControllerTest, IncomeModifiersCountWithoutStarsAndTheBannerIsAskedForBeforeEachUpdate) {
    DoublingModifiers modifiers;
    _module.modifiers = &modifiers;
    _module.settings.UseStars = false;
    TournamentsController& controller = Start();
    EXPECT_TRUE(controller.CanCountExtraScores());
    TournamentEvent& tournament = WaitForTournament();
    // Lets the events of the start pass first, so that the log holds only what the test itself
    // sets off.
    RunFrames(5);

    std::vector<std::string> log;
    controller.LevelCompleted.Subscribe(this, [&log](int32_t score) { log.push_back(std::to_string(score)); });
    _module.appState.OnLevelCompleted.Raise(10);
    // No frame runs between the win and this check, so the score is modified and passed on inside
    // the same call.
    EXPECT_THAT(log, ::testing::ElementsAre("20"));

    log.clear();
    // Both subscriptions write to one log, which is what makes their order visible. Two separate
    // counters would show that both came but not which was first.
    controller.BannersProvider()->OnBannerShowRequest.Subscribe(
        this, [&log](const banners::BannerCreationData&) { log.push_back("show"); });
    controller.TournamentUpdated.Subscribe(this, [&log] { log.push_back("updated"); });
    ASSERT_EQ(tournament.State, TournamentState::Active);
    // The tournament is already Active, so a recalculation is enough to send the pair; it does not
    // take a change from one state to another.
    tournament.TryCalculateState();
    EXPECT_THAT(log, ::testing::ElementsAre("show", "updated"));
    controller.LevelCompleted.UnsubscribeAll(this);
    controller.TournamentUpdated.UnsubscribeAll(this);
    controller.BannersProvider()->OnBannerShowRequest.UnsubscribeAll(this);
    // The module holds a pointer to the local modifiers object, while the fixture's module lives
    // on after the test body. Stopping it here ends the use of the pointer before the object is
    // destroyed.
    _module.Stop();
}

TEST_F(TournamentsControllerTest, ASecondInitializeChangesNothingAndEveryStartWritesTheModuleVersion) {
    {
        // An older version goes into the storage first, so that the check after the start can tell
        // a fresh write from a value left alone. The inner scope lets go of this wrapper before
        // the module opens its own on the same storage.
        const auto persistent = CommonPersistentDataWrapper::Create(test::StorageFixture::Storage());
        persistent->Data().ModuleVersion = "2.8.0";
        persistent->Write();
    }
    TournamentsController& controller = Start();
    EXPECT_EQ(CommonPersistentDataWrapper::Create(test::StorageFixture::Storage())->Data().ModuleVersion, "2.13.0");
    std::vector<int32_t> scores;
    const Object owner;
    controller.LevelCompleted.Subscribe(&owner, [&scores](int32_t score) { scores.push_back(score); });

    const TournamentsUiController* ui = controller.UiController();
    const TournamentsUiWidgetsProvider* widgets = controller.UiWidgetsProvider();
    // The pointers taken above must still be the ones in use, because a widget or screen may hold
    // on to them. Building the controllers anew would leave such holders with dead objects.
    controller.Initialize(*controller.Data(), controller.Settings());
    EXPECT_EQ(controller.UiController(), ui);
    EXPECT_EQ(controller.UiWidgetsProvider(), widgets);
    EXPECT_EQ(&controller.UiController()->WidgetsProvider(), widgets);

    // No tournament yet: the score goes on as the game sent it, once, for one subscription.
    ASSERT_EQ(controller.CurrentTournament(), nullptr);
    // A repeated Initialize that subscribed to the game again would show here as 7, 7. No frame
    // has run since the start, so the score is passed on without any tournament to count it.
    _module.appState.OnLevelCompleted.Raise(7);
    EXPECT_THAT(scores, ::testing::ElementsAre(7));
    controller.LevelCompleted.UnsubscribeAll(&owner);
}

/// A preference store whose disk fails while the older tournaments keys are looked up.
struct FailingPrefs final : core::PreferencesDataProvider {
    using PreferencesDataProvider::PreferencesDataProvider;
    // Only the tournaments keys fail; all others go to the real store, so the rest of the start
    // works as usual. The counter goes up before the throw and therefore counts tries.
    bool HasKey(const std::string& key) override {
        if (key.starts_with("Tournaments")) {
            ++failed;
            throw std::runtime_error("preferences unreadable");
        }
        return PreferencesDataProvider::HasKey(key);
    }
    // Static because the module creates the store through a factory, once more after a restart,
    // and a counter in the object would go with it. It also outlives the test, so the test sets it
    // to 0 first.
    inline static int failed = 0;
};

TEST_F(TournamentsControllerTest, AMoveOfTheOlderStoreThatFailsStillStartsTheModuleAndIsNotTriedAgain) {
    FailingPrefs::failed = 0;
    // The factory stays in place for the restart below, so the second session gets a failing store
    // as well.
    _module.makePrefs = [](std::shared_ptr<core::EngineJsonProvider> json) {
        return std::make_unique<FailingPrefs>(std::move(json));
    };
    TournamentsController& controller = Start();
    EXPECT_TRUE(controller.IsEnabled());
    // The first failing lookup ends the move: had it gone on to the next key, the count would be
    // higher than 1.
    ASSERT_EQ(FailingPrefs::failed, 1);
    const auto reports = HandledFailures();
    ASSERT_EQ(std::ranges::count_if(
                  reports, [](const auto& report) { return report.Param("source") == "tournaments_migration"; }),
              1);
    EXPECT_EQ(std::ranges::find_if(reports,
                                   [](const auto& report) { return report.Param("source") == "tournaments_migration"; })
                  ->Param("message"),
              "preferences unreadable");
    WaitForTournament();

    // The store would fail again if it were asked, so a second try would raise the count to 2. It
    // stays at 1 only because the failed move was stored as finished.
    Restart();
    EXPECT_EQ(FailingPrefs::failed, 1) << "the move is marked done";
    WaitForTournament();
}

TEST_F(TournamentsControllerTest, AnInvalidBundleSendsAContentErrorAndShowsNoBanner) {
    const std::string bundleId = TournamentsSettings().DefaultBundleDataName;
    // The broken bytes are published first and the cached copy is dropped after that, both before
    // the start. A copy left in the cache would open normally and hide the failure.
    Server().Publish(bundleId, std::string_view("not a bundle"));
    Resources().InvalidateResource(bundleId);
    TournamentsController& controller = Start();
    RunUntil([this] { return !Events("tournaments_content_error").empty(); });
    // The error is sent before these frames; they give a banner that comes late the chance to be
    // seen.
    RunFrames(3);
    EXPECT_EQ(controller.EventController()->ResourcesLoader().BundleDataController().CurrentBundleData(), nullptr);
    EXPECT_TRUE(controller.BannersProvider()->GetVisibleBanners().empty());
    EXPECT_EQ(Events("tournaments_content_error")[0].Param("content"), "resources");
}

// A banner type goes through two steps, finding its entry in the bundle settings and loading the
// asset the entry names. Each step has its own failure reason, and each banner type is reported
// once however often it is asked for.
TEST_F(TournamentsControllerTest, ABannerViewOfATypeComesFromTheBundleAndEachOfItsFailuresIsReportedOnce) {
    TournamentsController& controller = Start();
    TournamentsResourceLoader& loader = controller.EventController()->ResourcesLoader();
    // Asked before any bundle has come: nothing is missing yet, and the one report is kept for what really is.
    ASSERT_EQ(loader.BundleDataController().CurrentBundleData(), nullptr);
    EXPECT_EQ(loader.LoadBannerTemplate("Other"), nullptr);
    WaitForTournament();
    const std::shared_ptr<TournamentsBundleData>& data = loader.BundleDataController().CurrentBundleData();
    ASSERT_NE(data, nullptr);
    // Three entries for three outcomes: "Other" has no path and ends as no_data, "Main" names an
    // asset the bundle holds, and "Lost" names one it does not and ends as no_file. They replace
    // the settings of the bundle that is already open, and the loader finds them at the next
    // lookup.
    data->Settings.BannersUi = {{{.BannerType = "Other"},
                                 {.BannerType = "Main", .BannerPath = "banner"},
                                 {.BannerType = "Lost", .BannerPath = "no_such_banner"}}};
    EXPECT_NE(loader.LoadBannerTemplate("Main"), nullptr);
    data->StarBorderSprite = nullptr;
    EXPECT_EQ(loader.GetSpecialSpriteStar(true), data->StarSprite) << "the plain star stands in for a bordered one";
    // Drops what the start and the lookups so far recorded, so the failures counted below come
    // from the loop alone.
    ClearEvents();
    // Two rounds of two failing types make four lookups, all of them null, but only two reports.
    for (int look = 0; look < 2; ++look) {
        EXPECT_EQ(loader.LoadBannerTemplate("Other"), nullptr) << "an entry without a path is no entry";
        EXPECT_EQ(loader.LoadBannerTemplate("Lost"), nullptr);
    }
    const std::vector<desktop::AnalyticsEvent> failures = HandledFailures();
    ASSERT_EQ(failures.size(), 2u);
    EXPECT_EQ(failures[0].Param("source"), "TournamentsUiController");
    EXPECT_EQ(failures[0].Param("reason"), "no_data");
    EXPECT_EQ(failures[0].Param("object"), "TournamentUiBannerView");
    EXPECT_EQ(failures[0].Param("message"),
              "TryGetBannerPath - can't find banner settings in bundle data. Required banner type Other");
    EXPECT_EQ(failures[1].Param("reason"), "no_file");
    EXPECT_EQ(failures[1].Param("message"), "Banner loaded from bundle is null. Required banner type Lost");
}

// Follows one bundle through its two stages, the download that leaves bytes held by the loader and
// the open that uses them up. Each stage takes one request at a time, and clearing the data in the
// middle of a download makes its result unwanted.
TEST_F(TournamentsControllerTest, OneDownloadRunsAtATimeAndOneThatEndsAfterItsTournamentWasLeftIsDeleted) {
    TournamentsController& controller = Start();
    WaitForTournament();
    TournamentsResourceLoader& loader = controller.EventController()->ResourcesLoader();
    // A tournament that names no resources of its own takes the settings' default bundle.
    const std::string id = TournamentsSettings().DefaultBundleDataName;
    const TournamentsResponseTournamentInfoData info{.Name = "Cup"};
    TournamentsResponseTournamentData next{.Uuid = "tn-next"};
    next.SetInfo(&info);
    TournamentsResponseData answer;
    answer.SetTournament(&next);
    // The start has already fetched this bundle, so the tests below compare counts taken before
    // and after instead of expecting a fixed number.
    const auto downloads = [this, &id] {
        return std::ranges::count_if(Server().Requests(),
                                     [&id](const server::Request& request) { return request.path.ends_with(id); });
    };

    std::vector<std::string> held;
    const Object owner;
    Resources().InvalidateResource(id);
    const auto first = downloads();
    loader.DownloadTournamentResources(answer, {&owner, [&held](const std::string& got) { held.push_back(got); }});
    // No frame runs between the two calls, so the first download is still on its way. The second
    // call starts nothing and its callback is not kept; otherwise "again" would turn up in the
    // list.
    loader.DownloadTournamentResources(answer, {&owner, [&held](const std::string&) { held.push_back("again"); }});
    RunUntil([&held] { return !held.empty(); });
    RunFrames(5);
    EXPECT_THAT(held, ::testing::ElementsAre(id));
    EXPECT_EQ(downloads() - first, 1);

    // The held bytes open once: a load while they are opening calls back false at once.
    std::vector<bool> loaded;
    const auto load = [&] { loader.LoadBundleData("Cup", {&owner, [&loaded](bool ok) { loaded.push_back(ok); }}); };
    load();
    load();
    // The refusal comes inside the second call, before the first open has finished, so false
    // stands ahead of true in the list although its load was asked for later.
    EXPECT_THAT(loaded, ::testing::ElementsAre(false));
    ASSERT_TRUE(RunUntil([&loaded] { return loaded.size() == 2; }));
    EXPECT_THAT(loaded, ::testing::ElementsAre(false, true));
    EXPECT_EQ(loader.BundleDataController().ResourceId(), id);
    // The successful open took the held bytes, so there is nothing left to open and the third load
    // answers false at once. Another download has to come before the next load.
    load();
    EXPECT_THAT(loaded, ::testing::ElementsAre(false, true, false)) << "nothing is held once it is open";

    Resources().InvalidateResource(id);
    const auto before = downloads();
    loader.DownloadTournamentResources(answer, {&owner, [&held](const std::string& got) { held.push_back(got); }});
    loader.ClearAllData();
    // Waits until the request has reached the server. Without this the checks below could pass
    // merely because the download had not started.
    RunUntil([&] { return downloads() > before; });
    RunFrames(5);
    EXPECT_EQ(held.size(), 1u);
    EXPECT_FALSE(Resources().IsResourceCached(id)) << "not kept for a tournament that is gone";
}

// The list of downloaded resources is stored together with the application version that made it.
// When a start finds another version there, it resets the list and fetches the bundle again.
TEST_F(TournamentsControllerTest, AfterAnApplicationUpdateEveryEarlierDownloadIsFetchedAnew) {
    Start();
    WaitForTournament();
    const std::string id = TournamentsSettings().DefaultBundleDataName;
    const auto downloads = [this, &id] {
        return std::ranges::count_if(Server().Requests(),
                                     [&id](const server::Request& request) { return request.path.ends_with(id); });
    };
    ASSERT_TRUE(Resources().IsResourceCached(id));
    Restart();
    WaitForTournament();
    // Counted after a restart with the version unchanged, so the one further request below comes
    // from the changed version and not from restarting as such.
    const auto kept = downloads();

    // The list was last reset by an older release.
    const auto cached = CachedResourcesDataWrapper::Create(test::StorageFixture::Storage());
    const std::string current = cached->Data().CachedAppVersion;
    EXPECT_THAT(cached->Data().CachedResources, ::testing::ElementsAre(id));
    // Changing the stored version has the same effect as an update of the application, since the
    // start only sees that the two differ.
    cached->Data().CachedAppVersion = "0.0.1";
    cached->Write();
    Restart();
    WaitForTournament();
    EXPECT_EQ(downloads() - kept, 1);
    // Read anew because the module has rewritten the data since the first wrapper loaded it. The
    // bundle is listed once, not added beside its earlier entry.
    const auto after = CachedResourcesDataWrapper::Create(test::StorageFixture::Storage());
    EXPECT_EQ(after->Data().CachedAppVersion, current);
    EXPECT_THAT(after->Data().CachedResources, ::testing::ElementsAre(id));
}

TEST_F(TournamentsControllerTest, TheEndIsReportedOnceAcrossRestartsAndItsTrophyClaimedWhenTheBundleFails) {
    // A pointer, because every restart brings another controller and a reference could not be set
    // to it.
    TournamentsController* controller = &Start();
    TournamentEvent& tournament = WaitForTournament();
    // Four wins of the largest level served (35 by 45 arrows) lift the player above every rival.
    for (const int32_t arrows : {20, 22, 24, 1575, 1575, 1575, 1575}) Win(arrows);
    RunUntil([&] { return tournament.IsCalibrated() && !tournament.WaitingForUpdate; });
    ASSERT_EQ(tournament.GetPlayerRank(0), 0);
    // Copied out now, because the tournament object is not used beyond its end.
    const int64_t finish = tournament.FinishDate;

    // The end comes while the game has no slot for its popup: the result waits, stored.
    Clock::SetManual(DateTime::FromUnixSeconds(finish + 10));
    // Ten seconds past the finish, an ordinary session request is enough to bring the result. It
    // stays in the stored response until it has been dealt with, which the check after the events
    // confirms.
    controller->BackendController()->TrySendRequestToServer(RequestReason::session);
    RunUntil([this] { return !Events("tournaments_finish").empty(); });
    ASSERT_EQ(Events("tournaments_finish").size(), 1u);
    EXPECT_EQ(Events("tournaments_finish")[0].Param("award_sum"), "gold");
    EXPECT_EQ(Events("tournaments_finish")[0].Param("place_sum"), "1");
    ASSERT_NE(controller->BackendController()->ManagerData().SingleResponse().TournamentResult(), nullptr);

    // The next start cannot open the bundle: no popup can show, yet the trophy is the player's, and only once.
    const std::string bundleId = TournamentsSettings().DefaultBundleDataName;
    Server().Publish(bundleId, std::string_view("not a bundle"));
    Resources().InvalidateResource(bundleId);
    int claimed = 0;
    const auto count = [&claimed](const awards::AwardEvent&) { ++claimed; };
    // The subscription is made before any frame of the new session runs, so a claim made early in
    // it is still counted.
    controller = &Restart();
    controller->ApplyReward.Subscribe(this, count);
    // The stored result is removed once it has been dealt with, which makes its absence the sign
    // to wait for.
    RunUntil(
        [&] { return controller->BackendController()->ManagerData().SingleResponse().TournamentResult() == nullptr; });
    RunFrames(5);
    EXPECT_FALSE(Events("tournaments_content_error").empty());
    EXPECT_EQ(claimed, 1);
    EXPECT_EQ(_module.awards->GetAwards(awards::AwardsTabType::Events).size(), 1u);
    EXPECT_TRUE(Events("tournaments_finish").empty());
    EXPECT_EQ(controller->CurrentTournament(), nullptr);

    // The counter is shared by both sessions: had the result been stored again or left behind,
    // this start would raise it to 2.
    controller = &Restart();
    controller->ApplyReward.Subscribe(this, count);
    RunFrames(10);
    EXPECT_EQ(claimed, 1);
    EXPECT_TRUE(Events("tournaments_finish").empty());
}

TEST_F(TournamentsControllerTest, ATournamentTheServerNoLongerKnowsTakesItsBannerWithoutAPopup) {
    TournamentsController& controller = Start();
    const TournamentEvent& tournament = WaitForTournament();
    ASSERT_EQ(controller.BannersProvider()->GetVisibleBanners().size(), 1u);
    std::vector<banners::QuilBannerId> hidden;
    controller.BannersProvider()->SubscribeHideRequest(
        {this, [&hidden](banners::QuilBannerId id) { hidden.push_back(id); }});
    // Built while the tournament still exists. Once it is cleared the reference above must not be
    // read, so later checks compare against this copy.
    const banners::QuilBannerId banner = banners::QuilBannerId::FromQuilId(tournament.QuilBannerId);

    // Between two tournaments the server answers a state it never ran with "not.found" alone.
    TournamentsManagerData& data = controller.BackendController()->ManagerData();
    // The next request names the last known state, so rewriting it here makes the server look up a
    // tournament it never had. The clock then goes past the finish, so the current tournament is
    // over as well.
    data.GetLastRequestData().ServerState = "tn-999999";
    data.SaveLastRequestData();
    Clock::SetManual(DateTime::FromUnixSeconds(tournament.FinishDate + 60));
    controller.BackendController()->TrySendRequestToServer(RequestReason::session);
    RunUntil([&controller] { return controller.CurrentTournament() == nullptr; });
    RunFrames(5);
    EXPECT_TRUE(controller.BannersProvider()->GetVisibleBanners().empty());
    // Looks the banner up among all the hides rather than comparing the whole list, since other
    // hides may come along with it.
    EXPECT_NE(std::ranges::find(hidden, banner), hidden.end());
    // This is what sets the case apart from an ordinary end: without a result there is no place or
    // trophy to show, so neither the popup nor the finish event may come.
    EXPECT_EQ(std::ranges::find(_ui.requested, TournamentsRequestedPopupType::EventEnded), _ui.requested.end());
    EXPECT_TRUE(Events("tournaments_finish").empty());
    EXPECT_EQ(data.SingleResponse().Tournament(), nullptr);
    EXPECT_EQ(data.SingleResponse().TournamentResult(), nullptr);
}

TEST(TournamentsDeepLinkTest, ParsesLowerCasedLinksOfTheSupportedTargetsOnly) {
    const std::vector<std::string> targets = {"tournaments", "universal"};
    // Scheme, target, keys and values are all written with capitals here and come back in lower
    // case. The query also carries a key without an equals sign, a value without a key and a key
    // with nothing after its sign.
    const auto link = BaseDeepLink::ParseDeepLink("Game://Tournaments?From=Push&b&=x&c=", targets);
    ASSERT_TRUE(link);
    EXPECT_EQ(link->UrlScheme, "game");
    EXPECT_EQ(link->Target, "tournaments");
    std::optional<std::string> value;
    EXPECT_TRUE(link->TryGetParameter("from", value));
    EXPECT_EQ(value, "push");
    EXPECT_TRUE(link->TryGetParameter("b", value));
    // A key without a value is found, and the value is empty of content. A key that is not in the
    // link makes the call return false, as the bare link below shows, so callers have to look at
    // the result and not at the value alone.
    EXPECT_EQ(value, std::nullopt);
    EXPECT_TRUE(link->TryGetParameter("c", value));
    // The three are "from", "b" and "c"; the piece "=x" has no key and is left out.
    EXPECT_EQ(link->Parameters->size(), 3u);

    const auto bare = BaseDeepLink::ParseDeepLink("game://tournaments", targets);
    ASSERT_TRUE(bare);
    EXPECT_FALSE(bare->TryGetParameter("from", value));

    // A supported target is not enough: the link is refused for an https or ssh scheme, for a
    // question mark inside the scheme and for a line break in front of the target. A game link
    // with an unknown or empty target is refused too.
    for (const char* text : {"game://shop", "https://tournaments", "", "game?x://tournaments", "g?://tournaments",
                             "ssh://tournaments", "game://", "game://\ntournaments"}) {
        EXPECT_FALSE(BaseDeepLink::ParseDeepLink(text, targets)) << text;
    }
    // The looser of the two questions: it finds a link in the middle of a text and accepts the
    // https scheme that ParseDeepLink refused above. A true here does not promise that parsing
    // will succeed.
    EXPECT_TRUE(BaseDeepLink::IsDeepLink("see 1https://tournaments"));
    // A link from outside may be of any length.
    const auto longLink = BaseDeepLink::ParseDeepLink("game://tournaments?from=" + std::string(200000, 'a'), targets);
    ASSERT_TRUE(longLink);
    EXPECT_TRUE(longLink->TryGetParameter("from", value));
    // The value has to come back whole. A parser that went one call deeper for each character
    // could run out of stack on a text of this length.
    EXPECT_EQ(value->size(), 200000u);

    BaseDeepLink written{.UrlScheme = "game", .Target = "tournaments", .Parameters = {{{"a", "1"}, {"b", "2"}}}};
    EXPECT_EQ(written.ToString(), "game://tournaments?a=1&b=2");
}

TEST_F(TournamentsControllerTest, ASecondOpenWaitsForTheFirstToEndInsteadOfGivingItUp) {
    // A manager of its own, without the module being started; the fixture is needed only to run
    // the frames in which the opens finish.
    TournamentsAbResourceManager bundles;
    std::vector<std::string> ended;
    const Object owner;
    const auto open = [&](const std::string& name) {
        // Bundles without the tournament's asset: each open ends in its failure step.
        bundles.LoadBundleData(name, BundleWriter().AddData("text", AsBytes(name)).Finish(),
                               {&owner, [&ended, name](const auto&) { ended.push_back(name + " opened"); }},
                               {&owner, [&ended, name] { ended.push_back(name); }});
    };
    open("first");
    open("second");
    open("third");
    // All three are asked for before any frame runs, so two have to wait their turn. If a waiting
    // open were dropped, the list would not reach three entries and the wait itself would fail.
    ASSERT_TRUE(RunUntil([&ended] { return ended.size() == 3; }));
    EXPECT_THAT(ended, ::testing::ElementsAre("first", "second", "third"));
    EXPECT_FALSE(bundles.IsLoading());
}

TEST(TournamentsResourceIdTest, RefusesIdsThatLeaveTheCacheFolder) {
    EXPECT_TRUE(TournamentsResourceManager::IsSafeResourceId("liveops/tournaments/tournaments_default.bundle"));
    // The id is used as a path below the cache folder. Refused are an empty id, steps to a parent
    // at the front or in the middle, an absolute path, a "." step, backslashes as separators and a
    // trailing slash that leaves no file name.
    for (const char* id : {"", "../x", "liveops/../../x", "/etc/passwd", "a/./b", "a\\..\\b", "a/"}) {
        EXPECT_FALSE(TournamentsResourceManager::IsSafeResourceId(id)) << id;
    }
}

TEST_F(TournamentsControllerTest, TheStateWakeFiresASecondPastTheNextBoundaryAndAnEndedTournamentCancelsIt) {
    TournamentsController& controller = Start();
    TournamentEvent& tournament = WaitForTournament();
    // A scheduler of the test's own, so that the wakes counted here do not mix with those the
    // module plans for itself.
    EventStateController states(controller);
    int fired = 0;
    const auto schedule = [&] { states.TryScheduleStateChange(tournament, {this, [&fired] { ++fired; }}); };

    struct Case {
        int64_t start;
        int64_t finish;
        int64_t delay;
    };
    // Before the start, at its very second, and while running.
    for (const Case& c : {Case{10, 100, 11}, Case{0, 100, 1}, Case{-10, 100, 101}}) {
        // The offsets count from this moment. A start 10 seconds ahead gives 10 + 1 = 11. A start
        // at this very second still lies ahead, because that second counts as pending, so the
        // delay is 0 + 1 = 1. With the start 10 seconds behind, the finish is next: 100 + 1 = 101.
        const int64_t now = controller.TimeStamps()->ServerTimeStamp();
        tournament.StartDate = now + c.start;
        tournament.FinishDate = now + c.finish;
        fired = 0;
        // Planned twice on purpose: the second call replaces the first wake, so the count below is
        // 1 and not 2.
        schedule();
        schedule();
        // Stops 0.3 seconds short of the wake, and the next run ends 0.3 seconds past it. For a
        // delay of 11 that means nothing at 10.7 and one call at 11.3.
        RunFor(static_cast<double>(c.delay) - 0.3);
        EXPECT_EQ(fired, 0) << c.start;
        RunFor(0.6);
        EXPECT_EQ(fired, 1) << c.start;
    }

    const int64_t now = controller.TimeStamps()->ServerTimeStamp();
    tournament.StartDate = now - 100;
    tournament.FinishDate = now + 50;
    fired = 0;
    schedule();
    ASSERT_TRUE(states.IsScheduled());
    // A finish equal to now already counts as over. Planning again therefore finds no boundary
    // ahead and takes back the wake that is still waiting.
    tournament.FinishDate = now;
    schedule();
    EXPECT_FALSE(states.IsScheduled());
    // The cancelled wake was due after 50 + 1 = 51 seconds, so 60 are enough to see that it does
    // not come.
    RunFor(60);
    EXPECT_EQ(fired, 0);
}

// The start second itself is still Pending; a won level counts only once the tournament runs; the first calibration
// count is kept; a seen -1 never counts as a move.
TEST_F(TournamentsControllerTest, TheModelsStateCalibrationAndSeenPlacesFollowTheirBoundaries) {
    TournamentsController& controller = Start();
    TournamentEvent& tournament = WaitForTournament();
    const int64_t now = controller.TimeStamps()->ServerTimeStamp();
    const int64_t start = tournament.StartDate;
    const int64_t finish = tournament.FinishDate;
    struct Case {
        int64_t start;
        int64_t finish;
        TournamentState state;
    };
    // Together the cases pin the running span to start < now < finish. One second after the start
    // the tournament is Active, and at the finish second it is already Finished.
    for (const Case& c : {Case{0, 100, TournamentState::Pending}, Case{-1, 100, TournamentState::Active},
                          Case{-10, 0, TournamentState::Finished}, Case{10, 100, TournamentState::Pending}}) {
        tournament.StartDate = now + c.start;
        tournament.FinishDate = now + c.finish;
        tournament.CalculateState();
        EXPECT_EQ(tournament.State, c.state) << c.start << " " << c.finish;
    }
    // The last case left the start 10 seconds ahead. Without the real dates the recalculation
    // further down would give Pending instead of Active.
    tournament.StartDate = start;
    tournament.FinishDate = finish;

    TournamentsEventProgressData& progress = tournament.Data->Progress();
    const uint32_t total = progress.CalibrationScoreTotal;
    tournament.SetState(TournamentState::Pending);
    tournament.WaitingForUpdate = false;
    tournament.AddPendingScore(9);
    EXPECT_FALSE(tournament.WaitingForUpdate) << "a pending tournament takes nothing";
    EXPECT_EQ(progress.CalibrationScoreTotal, total);
    tournament.CalculateState();
    ASSERT_EQ(tournament.State, TournamentState::Active);
    // A score of 0 leaves the total as it is but still asks for an update, since a played level
    // counts as a calibration game whatever it brought.
    tournament.AddPendingScore(0);
    EXPECT_TRUE(tournament.WaitingForUpdate);
    EXPECT_EQ(progress.CalibrationScoreTotal, total);
    tournament.AddPendingScore(9);
    EXPECT_EQ(progress.CalibrationScoreTotal, total + 9);
    // A lower bound, because the maximum changes only when a score is higher than the one already
    // kept.
    EXPECT_GE(progress.CalibrationScoreMax, 9u);

    ASSERT_EQ(progress.InitialGamesToCalibrate, 3);
    TournamentsResponseTournamentData record{.Uuid = tournament.Id, .GamesLeft = 2};
    // The answer's count of games left is taken over into the tournament, while the progress
    // record keeps the 3 it was given first.
    tournament.UpdateWithResponse(&record, true);
    EXPECT_EQ(tournament.CalibrationGamesLeft, 2);
    EXPECT_EQ(progress.InitialGamesToCalibrate, 3) << "the first count stays";

    for (const int32_t arrows : {20, 22, 24}) Win(arrows);
    RunUntil([&] { return tournament.IsCalibrated() && !tournament.WaitingForUpdate; });
    ASSERT_EQ(tournament.Leaderboards->size(), 2u);
    progress.SeenPlayerRanks.clear();
    progress.SeenPlayerScores.clear();
    // With the seen lists emptied, marking the visit fills them with one -1 for each board, so
    // both lists get as many entries as there are boards.
    tournament.Data->SetVisitedLeaderboards(true);
    EXPECT_EQ(progress.SeenPlayerRanks, (std::vector<int32_t>{-1, -1})) << "every board starts never seen";
    EXPECT_EQ(progress.SeenPlayerScores, (std::vector<int32_t>{-1, -1}));
    const int32_t rank = tournament.GetPlayerRank(0);
    struct Seen {
        std::vector<int32_t> ranks;
        int32_t position;
        bool differs;
    };
    // Position -1 asks about all boards, any other position about that board alone. The seen rank
    // + 1 is a difference for board 0 but not when only board 1 is asked, since its -1 means never
    // seen. A list with fewer entries than there are boards counts as a difference even though the
    // rank it holds is right.
    for (const Seen& c : {Seen{{rank, -1}, -1, false}, Seen{{rank + 1, -1}, -1, true}, Seen{{rank + 1, -1}, 1, false},
                          Seen{{rank + 1, -1}, 0, true}, Seen{{rank}, -1, true}}) {
        progress.SeenPlayerRanks = c.ranks;
        EXPECT_EQ(tournament.LeaderboardProgressDiffers(c.position), c.differs) << c.ranks.size() << " " << c.position;
    }
}

// The screens' questions: 1-based places per board, the seen rank and score of a visited board, the calibration
// score of the first board and the calibrated score with the saved extra scores.
TEST_F(TournamentsControllerTest, TheModelAnswersPlacesSeenScoresAndCalibratedScoresFromItsBoards) {
    TournamentsController& controller = Start();
    TournamentEvent& tournament = WaitForTournament();
    EXPECT_EQ(tournament.GetPlaces(), std::pair(-1, -1)) << "no boards yet";
    for (const int32_t arrows : {20, 22, 24}) Win(arrows);
    RunUntil([&] { return tournament.IsCalibrated() && !tournament.WaitingForUpdate; });
    ASSERT_EQ(tournament.Leaderboards->size(), 2u);
    ASSERT_EQ((*tournament.Leaderboards)[0].type, LeaderboardType::total_score);
    EXPECT_EQ(tournament.GetPlaces(), std::pair(tournament.GetPlayerRank(0) + 1, tournament.GetPlayerRank(1) + 1));
    // One index below the first board and one past the last of the two. All three questions answer
    // -1 for both, so callers may pass an index without checking it first.
    for (const int32_t outside : {-1, 2}) {
        EXPECT_EQ(tournament.GetPlayerRank(outside), -1);
        EXPECT_EQ(tournament.GetPlayerScore(outside), -1);
        EXPECT_EQ(tournament.GetRankDelta(outside), -1);
    }

    TournamentsEventProgressData& progress = tournament.Data->Progress();
    progress.SeenPlayerRanks.clear();
    progress.SeenPlayerScores.clear();
    tournament.Data->SetVisitedLeaderboards(true);
    // A visit records the rank and score of that one board; the other keeps its -1 until it is
    // looked at itself.
    tournament.OnLeaderboardVisited(1);
    EXPECT_EQ(progress.SeenPlayerRanks, (std::vector<int32_t>{-1, tournament.GetPlayerRank(1)}));
    EXPECT_EQ(progress.SeenPlayerScores, (std::vector<int32_t>{-1, tournament.GetPlayerScore(1)}));
    EXPECT_FALSE(tournament.NeedShowBannerBadge()) << "the unseen board never counts";
    // Shifts the remembered place away from the current one, which is what a move on the board
    // looks like. The badge appears for this board because it has been seen.
    progress.SeenPlayerRanks[1] += 1;
    EXPECT_TRUE(tournament.NeedShowBannerBadge());

    // Two different numbers, so the answer shows which of the two was read.
    progress.CalibrationScoreTotal = 41;
    progress.CalibrationScoreMax = 17;
    EXPECT_EQ(tournament.GetCalibrationScoreForOneLeaderboard(), 41) << "the total board comes first";
    ASSERT_TRUE(controller.CanCountExtraScores());
    const int32_t calibrated = tournament.GetCalibratedScore();
    EXPECT_EQ(calibrated, tournament.GetPlayerScore(0) + controller.ExtraScores()->GetSummaryScore());
    // The calibrated score goes up by 5 and not by 10: the two values saved are not added together
    // for it.
    controller.ExtraScores()->SaveExtraScore(5, 5);
    EXPECT_EQ(tournament.GetCalibratedScore(), calibrated + 5);
}

// The end popup claims the trophies once however often it opens; while it shows, answers leave the tournament be, and
// its close ends the tournament with its stored progress.
TEST_F(TournamentsControllerTest, TheEndPopupClaimsOnceHoldsOffAnswersAndItsCloseEndsTheTournament) {
    TournamentsController& controller = Start();
    TournamentEvent& tournament = WaitForTournament();
    RunFrames(5);
    int claimed = 0;
    controller.ApplyReward.Subscribe(this, [&claimed](const awards::AwardEvent&) { ++claimed; });
    // The trophy needs both a medal and an award id other than 0 to reach the reward listeners, so
    // both are filled in here.
    tournament.Achievements = std::vector<AchievementInfo>{
        {.Medal = TrophyType::Gold, .Type = LeaderboardType::total_score, .AwardResourceId = 501, .Id = "gold"}};
    TournamentsEventController& events = *controller.EventController();
    // The first call claims the trophy and sets the stored mark; the second finds the mark and
    // claims nothing.
    events.OnEventEndedPopUpShown();
    events.OnEventEndedPopUpShown();
    EXPECT_EQ(claimed, 1);
    EXPECT_TRUE(tournament.Data->AchievementsApplied());
    EXPECT_TRUE(tournament.SkipTournamentUpdate);

    // A fresh answer without a tournament would normally clear the current one. Here it has no
    // effect, because the open popup has set SkipTournamentUpdate.
    TournamentsResponseData none;
    none.IsUpdatedFromServer = true;
    events.OnResponseUpdated(none);
    ASSERT_EQ(controller.CurrentTournament(), &tournament) << "answers wait for the popup to close";

    // Ends the tournament, so the reference taken at the start is not read after this line; the
    // checks below ask the controller for the current one.
    events.OnFinishPopUpClosed(&tournament);
    EXPECT_EQ(controller.CurrentTournament(), nullptr);
    // The stored answer still runs the tournament: it comes back as a new one, with a new record.
    RunUntil([this] { return _module.HasTournament(); });
    ASSERT_NE(controller.CurrentTournament(), nullptr);
    // The old record went with the tournament, so the new one starts with no marks. No trophy is
    // claimed for it, since its end popup has not been shown.
    EXPECT_FALSE(controller.CurrentTournament()->Data->AchievementsApplied());
    EXPECT_FALSE(controller.CurrentTournament()->SkipTournamentUpdate);
    EXPECT_EQ(claimed, 1);
    controller.ApplyReward.UnsubscribeAll(this);
}

// Participation is reported once, when the tournament is calibrated with points; the end carries the first board's
// place only then; a silent tournament reports neither.
TEST_F(TournamentsControllerTest, ParticipationAndTheEndReachTheRootOnceAndNeverForASilentTournament) {
    TournamentsController& controller = Start();
    TournamentEvent& tournament = WaitForTournament();
    std::vector<std::string> participants;
    std::vector<TournamentFinishedInfo> finished;
    controller.OnBecameTournamentParticipant.Subscribe(
        this, [&participants](const std::string& id) { participants.push_back(id); });
    controller.OnTournamentFinished.Subscribe(
        this, [&finished](const TournamentFinishedInfo& info) { finished.push_back(info); });
    ASSERT_FALSE(tournament.IsCalibrated());
    for (const int32_t arrows : {20, 22, 24}) Win(arrows);
    RunUntil([&] { return tournament.IsCalibrated() && !tournament.WaitingForUpdate; });
    ASSERT_TRUE(tournament.HasPoints);
    // The report comes with the update that ends the calibration; the controller passes on the id
    // and nothing else.
    EXPECT_THAT(participants, ::testing::ElementsAre(tournament.Id));

    TournamentsStatsEventsController& stats = *controller.StatsEvents();
    stats.ProceedTournamentUpdated(&tournament);
    EXPECT_EQ(participants.size(), 1u) << "once per tournament";
    // Both calls accept null, which stands for no current tournament, and tell the listeners
    // nothing.
    stats.ProceedTournamentUpdated(nullptr);
    stats.ProceedTournamentFinished(nullptr);
    EXPECT_TRUE(finished.empty());

    const int32_t rank = tournament.GetPlayerRank(0);
    ASSERT_GE(rank, 0);
    struct Case {
        bool silent;
        int32_t gamesLeft;
        bool points;
    };
    for (const Case& c : {Case{true, 0, true}, Case{false, 1, true}, Case{false, 0, false}, Case{false, 0, true}}) {
        SCOPED_TRACE(::testing::Message() << c.silent << c.gamesLeft << c.points);
        // The mark is what holds participation to one report. Without taking it off, the last case
        // would send nothing, as the tournament was already reported above.
        tournament.Data->Progress().CustomValues.erase("IsParticipant");
        tournament.Silent = c.silent;
        tournament.CalibrationGamesLeft = c.gamesLeft;
        tournament.HasPoints = c.points;
        participants.clear();
        finished.clear();
        stats.ProceedTournamentUpdated(&tournament);
        stats.ProceedTournamentFinished(&tournament);
        // Participation needs all three conditions. With a game left, or without points, the end
        // is still reported but with HasRank false and a rank of -1. A silent tournament does not
        // report even its end, although its other two values would count.
        const bool counts = !c.silent && c.gamesLeft == 0 && c.points;
        EXPECT_EQ(participants.size(), counts ? 1u : 0u);
        if (c.silent) {
            EXPECT_TRUE(finished.empty());
            continue;
        }
        ASSERT_EQ(finished.size(), 1u);
        EXPECT_EQ(finished[0].TournamentId, tournament.Id);
        EXPECT_EQ(finished[0].HasRank, counts);
        EXPECT_EQ(finished[0].Rank, counts ? rank : -1);
    }
    tournament.Silent = false;
    controller.OnBecameTournamentParticipant.UnsubscribeAll(this);
    controller.OnTournamentFinished.UnsubscribeAll(this);
}

// A log-out clears the tournament, hides its banner and tells the game of the new user; until a log-in with a token
// the answers reach no tournament.
TEST_F(TournamentsControllerTest, ALogOutClearsTheTournamentAndItsAnswersWaitForTheNextLogIn) {
    TournamentsController& controller = Start();
    // Copied, because the tournament is destroyed by the log-out and its id is needed to the end
    // of the test.
    const std::string id = WaitForTournament().Id;
    RunFrames(5);
    std::vector<std::string> log;
    controller.TournamentUpdated.Subscribe(this, [&log] { log.push_back("updated"); });
    controller.UserChanged.Subscribe(this, [&log] { log.push_back("user"); });
    const banners::QuilBannerId banner{100003, 117, TournamentEvent::HashId(id)};
    controller.BannersProvider()->OnBannerHideRequest.Subscribe(this, [&log, banner](banners::QuilBannerId hidden) {
        log.push_back(hidden == banner ? "hide" : "hide other");
    });

    TournamentsBackendController& backend = *controller.BackendController();
    // A copy of the stored response, kept so that the same answer can be sent again after the
    // log-out, whatever happens to the stored one.
    const TournamentsResponseData stored = backend.ManagerData().SingleResponse();
    const std::string token = backend.ManagerData().GetUserTokenData().Value;
    ASSERT_FALSE(token.empty());
    backend.OnUserLogOut.Raise();
    EXPECT_EQ(controller.CurrentTournament(), nullptr);
    // No frame runs after the log-out, so all three come inside that call. The tournament is
    // already gone when the listeners are told, and the new user is announced last.
    EXPECT_THAT(log, ::testing::ElementsAre("updated", "hide", "user"));

    for (const std::string& user : {std::string("none"), std::string()}) {
        // The "none" pass raises no log-in at all and so checks the state right after the log-out.
        // The second pass logs in with an empty token, which has to count as not being signed in.
        if (user.empty()) backend.OnUserLogIn.Raise(user);
        backend.OnResponseUpdated.Raise(stored);
        backend.OnResponseUpdated.Raise(TournamentsResponseData::Empty());
        RunFrames(10);
        EXPECT_EQ(controller.CurrentTournament(), nullptr) << "signed in as '" << user << "'";
        EXPECT_EQ(log.size(), 3u) << "nothing listens to the answers";
    }
    // With a token the same answer goes through again. The tournament is not there at once,
    // because its bundle has to be opened first.
    backend.OnUserLogIn.Raise(token);
    backend.OnResponseUpdated.Raise(stored);
    RunUntil([this] { return _module.HasTournament(); });
    ASSERT_NE(controller.CurrentTournament(), nullptr);
    EXPECT_EQ(controller.CurrentTournament()->Id, id);
    controller.TournamentUpdated.UnsubscribeAll(this);
    controller.UserChanged.UnsubscribeAll(this);
    controller.BannersProvider()->OnBannerHideRequest.UnsubscribeAll(this);
}

// The banner's show is reported once a session, and only while the banner is both shown and focused; a new session
// sends it again at once when it still is.
TEST_F(TournamentsControllerTest, TheBannerIsReportedOnceASessionWhileItIsShownAndFocused) {
    Start();
    TournamentEvent& tournament = WaitForTournament();
    RunFrames(5);
    ClearEvents();
    const auto shows = [this] { return Events("tournaments_show_banner"); };
    // Focus and showing are two separate conditions, and the report goes out at the moment the
    // second of them is met, in whichever call that happens.
    tournament.OnFocusChanged(true);
    EXPECT_TRUE(shows().empty()) << "focused but not shown";
    tournament.OnBannerShown();
    ASSERT_EQ(shows().size(), 1u);
    EXPECT_EQ(shows()[0].Param("mode"), "active");
    EXPECT_EQ(shows()[0].Param("id"), tournament.Name);
    EXPECT_TRUE(tournament.Data->IsBannerShown());

    tournament.OnFocusChanged(false);
    tournament.OnFocusChanged(true);
    // Even asking for the report directly sends nothing more, since the session flag is checked
    // there as well.
    tournament.OnBannerShown_Analytics();
    EXPECT_EQ(shows().size(), 1u) << "once a session";
    tournament.ResetSessionFlag();
    EXPECT_EQ(shows().size(), 2u) << "a new session, still shown and focused";

    tournament.OnFocusChanged(false);
    // With the progress flags cleared the next report gives the mode as "locked" instead of
    // "active".
    tournament.Data->Progress().Flags = 0;
    tournament.ResetSessionFlag();
    EXPECT_EQ(shows().size(), 2u) << "not focused";
    // The session flag was reset while the banner had no focus, so the report was still owed; the
    // returning focus sends it.
    tournament.OnFocusChanged(true);
    ASSERT_EQ(shows().size(), 3u);
    EXPECT_EQ(shows()[2].Param("mode"), "locked");
}

// Another tournament's answer leaves the current one be; an answer without one clears it, and asks the server again
// only when it came from storage.
TEST_F(TournamentsControllerTest, AnotherTournamentsAnswerChangesNothingAndOneWithoutATournamentClearsIt) {
    TournamentsController& controller = Start();
    // The address is kept, not only the values, so the check below can tell that the same object
    // stayed in place and was not replaced by an equal one.
    const TournamentEvent* tournament = &WaitForTournament();
    const std::string name = tournament->Name;
    RunFrames(5);
    TournamentsEventController& events = *controller.EventController();

    const TournamentsResponseTournamentInfoData info{.Name = "Other", .HasTotalScore = true};
    // The id, the name and the count of 7 games all differ from the current tournament, so
    // anything taken over from this answer would show.
    TournamentsResponseTournamentData other{.Uuid = "tn-other", .GamesLeft = 7};
    other.SetInfo(&info);
    TournamentsResponseData answer;
    answer.SetTournament(&other);
    answer.IsUpdatedFromServer = true;
    events.OnResponseUpdated(answer);
    RunFrames(5);
    ASSERT_EQ(controller.CurrentTournament(), tournament);
    EXPECT_EQ(tournament->Name, name);
    EXPECT_NE(tournament->CalibrationGamesLeft, 7);

    // The number of posts before the empty answers; both checks below measure against it.
    const size_t posts = Posts().size();
    TournamentsResponseData none;
    none.IsUpdatedFromServer = true;
    events.OnResponseUpdated(none);
    RunFrames(5);
    EXPECT_EQ(controller.CurrentTournament(), nullptr);
    EXPECT_EQ(Posts().size(), posts) << "a fresh answer only clears";

    // With no tournament left a hide needs the id to name the banner.
    std::vector<banners::QuilBannerId> hidden;
    controller.BannersProvider()->OnBannerHideRequest.Subscribe(
        this, [&hidden](banners::QuilBannerId id) { hidden.push_back(id); });
    // No id and an empty id both mean the current tournament. There is none now, so no banner can
    // be named and no request goes out.
    controller.BannersProvider()->RequestBannerHide(std::nullopt);
    controller.BannersProvider()->RequestBannerHide(std::string());
    EXPECT_TRUE(hidden.empty());
    // A given id is enough by itself: the banner id is made from the hash of the text, and the
    // tournament need not exist.
    controller.BannersProvider()->RequestBannerHide("tn-other");
    EXPECT_THAT(hidden,
                ::testing::ElementsAre(banners::QuilBannerId{100003, 117, TournamentEvent::HashId("tn-other")}));

    none.IsUpdatedFromServer = false;
    // The same empty answer as before, now marked as not coming from the server. It may be out of
    // date, so the module asks with a session request.
    events.OnResponseUpdated(none);
    RunUntil([&] { return Posts().size() > posts; });
    EXPECT_EQ(Posts().back().headers.Get("X-Quil-Action"), "session");
}

TEST_F(TournamentsControllerTest, OnlyTrophiesWithAnAwardAndAMedalReachTheRewardListeners) {
    TournamentsController& controller = Start();
    WaitForTournament();
    std::vector<std::string> rewarded;
    controller.ApplyReward.Subscribe(this, [&rewarded](const awards::AwardEvent& award) {
        EXPECT_EQ(award.award_id, 501u);
        rewarded.push_back(award.id);
    });
    // Each of the last two entries lacks one thing only, the award id or the medal, so each
    // condition is tested by itself.
    controller.AwardsController()->ApplyAchievements(
        {{.Medal = TrophyType::Gold, .Type = LeaderboardType::total_score, .AwardResourceId = 501, .Id = "gold"},
         {.Medal = TrophyType::Silver, .Type = LeaderboardType::max_score, .AwardResourceId = 0, .Id = "no award"},
         {.Medal = TrophyType::None, .Type = LeaderboardType::max_score, .AwardResourceId = 501, .Id = "no medal"}});
    EXPECT_THAT(rewarded, ::testing::ElementsAre("gold"));
}

// The bundle's colours answer for the game's theme; the game's own stand in only when asked, and only with a bundle.
TEST_F(TournamentsControllerTest, ATournamentColourFallsBackToTheGameThemeOnlyWhenAskedAndWithABundle) {
    const test::BuiltInTheme gameTheme;
    TournamentsThemesController& themes = *Start().ThemesController();
    constexpr std::string_view kThemes = R"({"$type": "ThemesProvider", "themes": [
        {"Key": "no such theme", "Theme": {"colors": {"tn_title": "#123456"}}}]})";
    const auto bundle =
        engine::Bundle::Open(engine::BundleWriter("tn").AddSettings("Themes", kThemes, "ThemesProvider").Finish());
    const std::shared_ptr<themes::BundleThemesProvider> provider = themes::BundleThemesProvider::LoadFirst(*bundle);
    ASSERT_TRUE(provider);
    // The game's own theme has to know the key, and in a colour other than the bundle's, or the
    // checks below could not tell which of the two answered.
    const std::optional<Color> game = themes::ThemeManager::GetColorStatic(themes::ThemeKey("tn_title"), true);
    ASSERT_TRUE(game);
    ASSERT_NE(*game, Color::Parse("#123456"));
    const Color none{0, 0, 0, 0};
    // Starts as white so that a refused lookup is seen to write the empty colour into it. The
    // caller's old colour does not survive a false result.
    Color color = Color::White();

    themes.SetProvider(nullptr);
    // Without a provider the answer is false even though the fallback is asked for and the game's
    // theme has the key.
    EXPECT_FALSE(themes.GetColor("tn_title", color, true));
    EXPECT_EQ(color, none);

    // The game's theme has no pair and there is no default one: the bundle answers nothing.
    themes.SetProvider(provider);
    EXPECT_FALSE(themes.GetColor("tn_title", color, false));
    EXPECT_EQ(color, none);
    EXPECT_TRUE(themes.GetColor("tn_title", color, true));
    EXPECT_EQ(color, *game);
    // Asking for the fallback does not help when the game's theme lacks the key too.
    EXPECT_FALSE(themes.GetColor("tn_no_such_key", color, true));
    EXPECT_EQ(color, none);

    // Selects the one pair the bundle has. From here on the bundle's colour answers by itself,
    // without the fallback.
    provider->SetTheme("no such theme");
    EXPECT_TRUE(themes.GetColor("tn_title", color, false));
    EXPECT_EQ(color, Color::Parse("#123456"));
}

TEST_F(TournamentsControllerTest, TextsComeAsTheyAreUnlessShapingIsAskedForInArabic) {
    const TournamentsLocalizationController& texts = *Start().LocalizationController();
    const std::string key = "tournaments_widget_maintenance_title";
    // A missing key gives an empty text and not the key itself, with shaping asked for or not
    // being no matter of the missing text.
    EXPECT_EQ(texts.GetTranslation("tournaments_no_such_text", true), "");
    EXPECT_EQ(texts.GetTranslation(key), "Tournament on a break");
    EXPECT_EQ(texts.GetTranslation(key, true), "Tournament on a break") << "only Arabic is shaped";

    // The language changes while the module runs, and the same controller answers in the new one
    // without a restart.
    _module.strings->SetLanguage("ar");
    ASSERT_TRUE(texts.IsArabic());
    const std::string arabic = texts.GetTranslation(key);
    EXPECT_EQ(arabic,
              "\u0627\u0644\u0628\u0637\u0648\u0644\u0629 \u0645\u062A\u0648\u0642\u0641\u0629 "
              "\u0645\u0624\u0642\u062A\u064B\u0627");
    // Shaping replaces letters by the forms they take at their place in a word, so the result has
    // other code points than the stored text. Text that is to be compared or searched has to be
    // taken without it.
    const std::string shaped = texts.GetTranslation(key, true);
    EXPECT_FALSE(shaped.empty());
    EXPECT_NE(shaped, arabic) << "joined letters take their presentation forms";
}

}  // namespace
}  // namespace veltrix::tournaments
