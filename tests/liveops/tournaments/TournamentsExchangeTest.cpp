/*
 * Runs the tournaments exchange from a won level to the server's records and back, and checks
 * which requests go out, when, and what stays on disk. The fixture builds the saved games, saved
 * extra scores, time stamps, maintenance state and backend controller over one storage, with
 * ServerBehind between the controller and the test server. A test plays levels or calls the
 * controller, lets frames or seconds pass, and reads the requests the server has recorded. Restart
 * destroys these objects and builds them anew over the same storage, so what is found afterwards
 * was saved. A fault set with Break holds until Mend, unless Times limits it.
 */
#include <filesystem>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include "core/files/File.h"
#include "engine/base/Clock.h"
#include "liveops/tournaments/TournamentsAdapters.h"
#include "liveops/tournaments/TournamentsSettings.h"
#include "liveops/tournaments/backend/Optimize.h"
#include "liveops/tournaments/backend/TournamentsBackendController.h"
#include "liveops/tournaments/data/TournamentsPaths.h"
#include "net/http/ServerSettings.h"
#include "platform/ab/IQuilAbController.h"
#include "platform/app/IQuilAppController.h"
#include "platform/config/IConfigController.h"
#include "storage/Serializer.h"
#include "support/engine/EngineTest.h"
#include "support/net/BackendFixture.h"
#include "support/storage/StorageFixture.h"

namespace veltrix::tournaments {
namespace {

using server::Fault;
using ::testing::AllOf;
using ::testing::Ge;
using ::testing::Le;

// Used both to pick out recorded requests and to aim the faults. Requests for the time go to
// another path, so they are neither counted by Posts nor hit by a fault set here.
constexpr std::string_view kPost = "/tournaments/2.0";

// A group of 0 is below 1, so the requests of this fixture carry the score group -100, which
// stands for unchanged.
struct NoScoreGroup final : ITournamentsAppStateSender {
    int32_t ScoreGroup() const override { return 0; }
    void PlayLevelRequested(Node*) override {}
};

/// The back end's answers as from a server whose clock runs 120 s behind the device's.
class ServerBehind final : public net::IWebRequestProvider, public Object {
public:
    static constexpr int64_t kBehind = 120;

    // Keeps only a reference, so the wrapped provider has to outlive this object.
    explicit ServerBehind(net::IWebRequestProvider& requests) : _requests(requests) {}

    // Passes the request on untouched and changes only the time headers of its answer. The handle
    // is the wrapped provider's own, which is why Abort can hand its id straight on.
    Handle Request(net::RequestType type, const std::string& url, int timeOut, const net::HttpHeaders& headers,
                   std::optional<Bytes> data, Completion callback, const net::WebRequestOptions& options) override {
        // Reading the flag also clears it, so exactly one request is refused and the next goes
        // through.
        if (std::exchange(refuseNext, false)) {
            // As the transport refuses a request: it answers at once and gives no handle.
            callback(net::WebRequestResponse{});
            return std::nullopt;
        }
        // The callback is captured by value, because the answer may come after this call has
        // returned and its parameters are gone.
        return _requests.Request(type, url, timeOut, headers, std::move(data),
                                 {this,
                                  [callback](const net::WebRequestResponse& response) {
                                      net::WebRequestResponse behind = response;
                                      // Both times move by the same amount, so the span between
                                      // them stays as the server meant it. A header that is absent
                                      // stays absent. A time of 1000 becomes 880.
                                      for (const std::string_view name : {"X-Quil-Time", "X-Quil-Update-Time"}) {
                                          if (const std::string* time = response.headers.Find(name))
                                              behind.headers.Set(name, std::to_string(std::stoll(*time) - kBehind));
                                      }
                                      callback(behind);
                                  }},
                                 options);
    }
    void Abort(int64_t requestId) override { _requests.Abort(requestId); }
    void AbortAll() override { _requests.AbortAll(); }

    bool refuseNext = false;

private:
    net::IWebRequestProvider& _requests;
};

/// The module's exchange as the root builds it, against the real back end, on a device whose clock runs ahead.
class TournamentsExchangeTest : public test::BackendFixture {
protected:
    TournamentsExchangeTest() {
        // The clock is fixed before anything reads it, so the stored times and the scheduled
        // delays do not depend on when the test runs.
        Clock::SetManual(DateTime::From(2026, 3, 14, 12));
        // The server links have to be registered before Start, because the controller it starts
        // goes on to send the sign-in request.
        net::ServerSettings::Init({{std::make_shared<TournamentsServerLink>()}});
        Start();
    }

    // Builds each part after those it takes references to, with the controller last. The two
    // emplace calls destroy the earlier ServerBehind and AppInfoProvider, so a controller that
    // still used them has to be gone by then, as Restart sees to.
    void Start() {
        storage::LocalStorage& storage = test::StorageFixture::Storage();
        _serverBehind.emplace(WebRequests());
        _appInfo.emplace(Service<platform::IQuilAppController>(), Service<platform::IQuilAbController>(),
                         Service<platform::IConfigController>(), _settings);
        _persistent = CommonPersistentDataWrapper::Create(storage);
        _maintenance = std::make_unique<TournamentsMaintenanceController>(*_persistent);
        _timeStamps = std::make_unique<TimeStampController>();
        _games = std::make_unique<SavedGamesProvider>(storage, *_timeStamps, *_maintenance);
        _extraScores = std::make_unique<SavedExtraScoresProvider>(storage, *_timeStamps);
        _backend = std::make_unique<TournamentsBackendController>(
            TournamentsBackendServices{storage, *_serverBehind, _scoreGroup, Service<platform::IQuilAppController>(),
                                       *_appInfo, *_timeStamps},
            *_persistent, *_maintenance, *_games, *_extraScores);
        // A step apart from construction, so the controller and all it refers to are complete
        // before the exchange begins.
        _backend->Initialize();
    }

    // Takes the parts down in the reverse of the order in which Start builds them, since the later
    // ones hold references to the earlier. Tests that change the user id do so before this call,
    // so that the new run starts with it.
    void Restart() {
        _backend.reset();
        _extraScores.reset();
        _games.reset();
        _timeStamps.reset();
        _maintenance.reset();
        _persistent.reset();
        RestartGame();
        net::ServerSettings::Init({{std::make_shared<TournamentsServerLink>()}});
        Start();
    }

    // Holds what was recorded since the last ForgetRequests, oldest first.
    std::vector<server::Request> Posts() { return Server().Requests(std::string(kPost)); }
    // Enough for a request that the server answers or refuses at once. One that stalls needs
    // FastForward(6) to run into its time-out.
    void Settle() { RunFrames(3); }

    static TournamentsRequestData Body(const server::Request& request) {
        return storage::DeserializeContainer<TournamentsRequestData>(request.body);
    }

    /// Plays calibration to the end so that the stored answer has a tournament with its board.
    void Calibrate() {
        // Scores 20, 21 and 22, each with frames of its own: only one request is out at a time, so
        // each level gets its answer before the next one is played.
        for (int i = 0; i < 3; ++i) {
            _backend->OnLevelCompleted(20 + i);
            Settle();
        }
    }

    // Members are destroyed from the last to the first, so _backend goes before the parts it
    // refers to. Keep this order in step with Start.
    TournamentsSettings _settings;
    NoScoreGroup _scoreGroup;
    std::optional<ServerBehind> _serverBehind;
    std::optional<AppInfoProvider> _appInfo;
    std::unique_ptr<CommonPersistentDataWrapper> _persistent;
    std::unique_ptr<TournamentsMaintenanceController> _maintenance;
    std::unique_ptr<TimeStampController> _timeStamps;
    std::unique_ptr<SavedGamesProvider> _games;
    std::unique_ptr<SavedExtraScoresProvider> _extraScores;
    std::unique_ptr<TournamentsBackendController> _backend;
};

TEST_F(TournamentsExchangeTest, FirstStartSignsInAndTheNextRequestEchoesTheServerState) {
    Settle();
    std::vector<server::Request> posts = Posts();
    ASSERT_EQ(posts.size(), 1u);
    EXPECT_EQ(posts[0].headers.Get("X-Quil-Action"), "session");
    EXPECT_FALSE(posts[0].headers.Get("X-Quil-Kuid").empty());
    // No answer is stored yet, so there is no tournament whose id could be sent as the state.
    EXPECT_FALSE(posts[0].headers.Contains("X-Quil-State"));
    // -100 goes in place of a value that has nothing new to tell; the test's sender gives group 0.
    EXPECT_EQ(Body(posts[0]).ScoreGroup, -100);
    ASSERT_NE(_backend->ManagerData().SingleResponse().Tournament(), nullptr);
    EXPECT_FALSE(_maintenance->IsOnMaintenance());
    // Countdowns run on the server's clock, not the device's.
    EXPECT_NEAR(static_cast<double>(_timeStamps->ServerTimeStamp()),
                static_cast<double>(TimeStampController::DeviceUnixTime() - ServerBehind::kBehind), 1);

    _backend->OnLevelCompleted(12);
    Settle();
    posts = Posts();
    ASSERT_EQ(posts.size(), 2u);
    EXPECT_EQ(posts[1].headers.Get("X-Quil-Action"), "game");
    // The state is the id of the tournament that the sign-in's answer brought and the manager
    // stored.
    EXPECT_EQ(posts[1].headers.Get("X-Quil-State"), _backend->ManagerData().SingleResponse().Tournament()->Uuid);
    const TournamentsRequestData body = Body(posts[1]);
    // The device's zone equals the stored one, so it too goes as -100.
    EXPECT_EQ(body.TimeZone, -100);
    ASSERT_EQ(body.Games.size(), 1u);
    EXPECT_EQ(body.Games[0].Score, 12);

    // A continued session sends nothing until the model asks, and then "session".
    Restart();
    Settle();
    EXPECT_EQ(Posts().size(), 2u);
}

TEST_F(TournamentsExchangeTest, ALevelWonOfflineSurvivesARestartAndIsUploadedOnceWithServerTime) {
    Settle();
    // A run that does not reach the server: the level keeps the device's time.
    Restart();
    // The new run has sent nothing by itself, so no server time is known when the level is won.
    Server().Break(std::string(kPost), Fault::Stall());
    const int64_t wonAt = TimeStampController::DeviceUnixTime();
    _backend->OnLevelCompleted(31);
    // Lets the stalled request reach its time-out, so the level is still saved when the game
    // restarts.
    FastForward(6);
    Restart();
    Server().Mend();
    // Cleared after the failed attempt, so that only requests of the new run are searched for the
    // level.
    Server().ForgetRequests();
    ASSERT_EQ(_games->Stored().size(), 1u);
    EXPECT_FALSE(_games->Stored()[0].Result.HasServerTimeStamp);
    EXPECT_EQ(_games->Stored()[0].Result.GameInfo.Time, wonAt);

    // The first answer brings the server's time; the level goes up with it, once.
    for (const RequestReason reason : {RequestReason::game, RequestReason::click, RequestReason::click}) {
        // The first request may go without the level, the second can carry it, and the third would
        // show it if it were sent twice.
        _backend->TrySendRequestToServer(reason);
        Settle();
    }
    // Collects the games of all the posts, so a level that went up in two different requests would
    // make the size 2.
    std::vector<TournamentsRequestGameData> uploaded;
    for (const server::Request& post : Posts()) {
        for (const TournamentsRequestGameData& game : Body(post).Games) uploaded.push_back(game);
    }
    ASSERT_EQ(uploaded.size(), 1u);
    EXPECT_EQ(uploaded[0].Score, 31);
    // The time is moved by the gap between the clocks: a level won at 1000 by the device goes up
    // as 880. One second is allowed for rounding.
    EXPECT_NEAR(static_cast<double>(uploaded[0].Time), static_cast<double>(wonAt - ServerBehind::kBehind), 1);
    EXPECT_FALSE(_games->HasSavedGameResults());
}

TEST_F(TournamentsExchangeTest, AnEarlierPlayersLevelsGoUpUnderTheirOwnIdWhenAnotherSignsIn) {
    Settle();
    platform::IQuilAppController& app = Service<platform::IQuilAppController>();
    // A copy, since the controller's id is replaced below and the posts are sorted by the old one.
    const std::string earlier = app.Kuid();
    Server().Break(std::string(kPost), Fault::Stall());
    _backend->OnLevelCompleted(7);
    FastForward(6);
    Server().Mend();
    Settle();
    Server().ForgetRequests();

    // Set while the level with score 7 is still saved, so the new run finds a result that belongs
    // to another user id.
    app.SetKuid("another-player");
    Restart();
    Settle();
    std::vector<server::Request> theirs;
    std::vector<server::Request> mine;
    // Sorts by the id in the header, since the order of the two requests is not what this test is
    // about.
    for (const server::Request& post : Posts()) {
        (post.headers.Get("X-Quil-Kuid") == earlier ? theirs : mine).push_back(post);
    }
    ASSERT_EQ(theirs.size(), 1u);
    EXPECT_EQ(theirs[0].headers.Get("X-Quil-Action"), "game");
    // The saved level goes up under its owner's id alone. The request echoes no tournament, and
    // its zone and score group go as unchanged.
    EXPECT_FALSE(theirs[0].headers.Contains("X-Quil-State"));
    const TournamentsRequestData body = Body(theirs[0]);
    EXPECT_EQ(body.TimeZone, -100);
    EXPECT_EQ(body.ScoreGroup, -100);
    ASSERT_EQ(body.Games.size(), 1u);
    EXPECT_EQ(body.Games[0].Score, 7);
    ASSERT_EQ(mine.size(), 1u);
    EXPECT_EQ(mine[0].headers.Get("X-Quil-Action"), "session");
    // The earlier player's level must not be counted for the one who signs in now.
    EXPECT_TRUE(Body(mine[0]).Games.empty());
    EXPECT_FALSE(_games->HasSavedGameResults());
    EXPECT_EQ(_backend->ManagerData().GetUserTokenData().Value, "another-player");
}

TEST_F(TournamentsExchangeTest, FailuresRetryOnTheLadderThenStopAndMaintenanceOutlivesARestart) {
    Settle();
    Calibrate();
    // Without Times the fault meets every request, so each retry below fails in turn and leads on
    // to the next step.
    Server().Break(std::string(kPost), Fault::Status(502));
    _backend->OnLevelCompleted(5);
    Settle();
    EXPECT_TRUE(_maintenance->IsOnMaintenance());

    // Minutes, lowest and highest, for each retry in turn; the delay itself is in seconds. The
    // first step allows 180 to 300 s, the last 18000 to 21540 s.
    const std::array<std::pair<int, int>, 3> ladder = {{{3, 5}, {10, 15}, {300, 359}}};
    for (const auto& [low, high] : ladder) {
        ASSERT_TRUE(_backend->Scheduler().IsScheduled());
        EXPECT_THAT(_backend->Scheduler().ScheduledDelay(), AllOf(Ge(low * 60), Le(high * 60)));
        Server().ForgetRequests();
        // One second past the delay, so that the retry is certainly due. The delay is read afresh
        // in each round, as it can be anywhere within its range.
        FastForward(static_cast<double>(_backend->Scheduler().ScheduledDelay()) + 1);
        Settle();
        const std::vector<server::Request> retries = Posts();
        ASSERT_EQ(retries.size(), 1u);
        // A retry names no action; in its place it tells the server the status that the last
        // attempt ended with.
        EXPECT_FALSE(retries[0].headers.Contains("X-Quil-Action"));
        EXPECT_EQ(retries[0].headers.Get("X-Quil-Last-Error"), "502");
    }
    // The third retry has failed too, and no fourth is planned: the next request needs another
    // cause, such as a level.
    EXPECT_FALSE(_backend->Scheduler().IsScheduled());

    // A bare 503 waits the longest at once.
    Server().Mend();
    Server().Break(std::string(kPost), Fault::Status(503));
    // A new level gets the exchange going again after the ladder has run out.
    _backend->OnLevelCompleted(5);
    Settle();
    // The first delay after a 503 is already 18000 to 21540 s, without the two shorter steps
    // before it.
    EXPECT_THAT(_backend->Scheduler().ScheduledDelay(), AllOf(Ge(300 * 60), Le(359 * 60)));

    Restart();
    // Nothing has been answered in this run, so the state can only have come from storage.
    EXPECT_TRUE(_maintenance->IsOnMaintenance());
    // A time-out tells nothing of maintenance.
    Server().Mend();
    Server().Break(std::string(kPost), Fault::Stall());
    _backend->OnLevelCompleted(5);
    FastForward(6);
    Server().Mend();
    // The time-out neither set nor ended the state: it is still the one read after the restart.
    EXPECT_TRUE(_maintenance->IsOnMaintenance());
}

TEST_F(TournamentsExchangeTest, MaintenanceWithAnUpdateTimeWaitsUntilThenAndASuccessEndsIt) {
    Settle();
    Calibrate();
    // Times(1) spends the fault on the first request, so the second level below meets a working
    // server.
    Server().Break(std::string(kPost), Fault::Maintenance(45).Times(1));
    _backend->OnLevelCompleted(5);
    Settle();
    EXPECT_TRUE(_maintenance->IsOnMaintenance());
    // 45 minutes are 2700 s. ServerBehind moves the server's time and the update time by the same
    // 120 s, so the wait is not shortened by the gap between the clocks.
    EXPECT_NEAR(static_cast<double>(_backend->Scheduler().ScheduledDelay()), 45 * 60, 2);
    // A level is sent at once even while the long wait is running, and its success ends
    // maintenance early.
    _backend->OnLevelCompleted(5);
    Settle();
    EXPECT_FALSE(_maintenance->IsOnMaintenance());
}

// What the back end could not keep (503 with a time to send again, as from records that another process holds or a
// folder that takes no writes) stays saved and goes at that time, counted once.
TEST_F(TournamentsExchangeTest, WhatTheBackEndCouldNotKeepStaysSavedAndGoesAtTheTimeItGives) {
    Settle();
    Calibrate();
    Server().Break(std::string(kPost), Fault::Maintenance(1).Times(1));
    // Saved before the level is completed, so that the level's request takes the extra score
    // along.
    _extraScores->SaveExtraScore(40, 20);
    _backend->OnLevelCompleted(9);
    Settle();
    EXPECT_TRUE(_games->HasSavedGameResults());
    EXPECT_TRUE(_extraScores->HasSavedExtraScores());
    // The fault gives one minute, so the next attempt is due in 60 s.
    EXPECT_NEAR(static_cast<double>(_backend->Scheduler().ScheduledDelay()), 60, 2);

    Server().ForgetRequests();
    // Five seconds past the due time. No level is played here, so the request can only come from
    // the scheduler.
    FastForward(65);
    Settle();
    const std::vector<server::Request> sent = Posts();
    // Games and extra scores travel together in one request, and its success clears both stores.
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(Body(sent[0]).Games.size(), 1u);
    EXPECT_EQ(Body(sent[0]).ExtraScores.size(), 1u);
    EXPECT_FALSE(_games->HasSavedGameResults());
    EXPECT_FALSE(_extraScores->HasSavedExtraScores());
    // Asks the server's own records, with extra telling the two kinds of score apart. A COUNT
    // query gives a row even when nothing matches, so the result can be read without a check.
    const auto kept = [&](int64_t score, int64_t extra) {
        return Server()
            .Store()
            .QueryOne("SELECT COUNT(*) FROM games WHERE score = ?1 AND extra = ?2", {score, extra})
            ->Int(0);
    };
    // Exactly 1: the refused attempt left no record, and the second one did not add the level
    // twice.
    EXPECT_EQ(kept(9, 0), 1);
    EXPECT_EQ(kept(40, 1), 1);
}

TEST_F(TournamentsExchangeTest, ReturningToTheForegroundAsksForTheServerTime) {
    Settle();
    Server().ForgetRequests();
    // Raised by hand, as the platform would do when the player comes back to the game.
    Service<platform::IQuilAppController>().AppStateChanged.Raise(platform::QuilAppState::foreground);
    Settle();
    // A GET to a path of its own, which Posts would not show.
    const std::vector<server::Request> asked = Server().Requests("/tournaments/timestamp");
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].method, "GET");
    EXPECT_TRUE(_timeStamps->HasServerTimeStamp);
}

TEST_F(TournamentsExchangeTest, OneRequestGoesAtATimeWithTheReasonTournamentAndZoneAsSettled) {
    Settle();
    Server().ForgetRequests();
    TournamentsRequestManager& manager = *_backend->RequestManager();
    // Copied, because the answers that come in during the test replace the stored tournament.
    const std::string id = _backend->ManagerData().SingleResponse().Tournament()->Uuid;

    // The second call finds the first on its way and changes nothing of it.
    manager.SendRequestToServer(RequestReason::upgrade, "");
    manager.SendRequestToServer(RequestReason::click, id);
    Settle();
    // Each row gives what the caller passes and then what goes out. A click or an upgrade names
    // the tournament it is given, a game does not even when it has an id, and an empty id sends no
    // tournament header.
    const struct {
        RequestReason reason;
        std::string id;
        std::string action;
        std::optional<std::string> tournament;
    } cases[] = {
        {RequestReason::click, id, "click", id},
        {RequestReason::click, "", "click", std::nullopt},
        {RequestReason::game, id, "game", std::nullopt},
        {RequestReason::upgrade, id, "upgrade", id},
    };
    for (const auto& c : cases) {
        manager.SendRequestToServer(c.reason, c.id);
        Settle();
    }
    const std::vector<server::Request> posts = Posts();
    // Four cases and the first call. The click sent while that one was out has left no post of its
    // own.
    ASSERT_EQ(posts.size(), std::size(cases) + 1);
    // An upgrade asked for without a tournament id goes out as "session", while a click without
    // one stays "click".
    EXPECT_EQ(posts[0].headers.Get("X-Quil-Action"), "session");
    EXPECT_FALSE(posts[0].headers.Contains("X-Quil-Tournament"));
    for (size_t i = 0; i < std::size(cases); ++i) {
        // The first post belongs to the two calls above, so case i is found at i + 1.
        const server::Request& post = posts[i + 1];
        EXPECT_EQ(post.headers.Get("X-Quil-Action"), cases[i].action) << i;
        EXPECT_EQ(post.headers.Contains("X-Quil-Tournament"), cases[i].tournament.has_value()) << i;
        if (cases[i].tournament) EXPECT_EQ(post.headers.Get("X-Quil-Tournament"), *cases[i].tournament) << i;
    }

    // Whole hours of the zone, within -12..12; the stored zone (0 here) and a score group below 1 go as unchanged.
    const std::pair<double, int32_t> zones[] = {{13, 12}, {-12.5, -12}, {5.5, 5}, {-3.5, -3}, {0, -100}};
    // Part hours are cut towards zero, so -3.5 gives -3 and not -4, and 5.5 gives 5. 13 and -12.5
    // end at the limits 12 and -12. Zone 0 equals the stored one and goes as -100.
    for (const auto& [hours, sent] : zones) {
        Clock::SetZone(TimeSpan::FromHours(hours));
        const TournamentsRequestData body = manager.CreateRequestWithGeneralData();
        EXPECT_EQ(body.TimeZone, sent) << hours;
        EXPECT_EQ(body.ScoreGroup, -100) << hours;
    }
    // The zone is set on the Clock class and not on the fixture, so it is put back for the tests
    // that follow.
    Clock::SetZone(TimeSpan{});
}

TEST_F(TournamentsExchangeTest, InfoRequestsAlwaysHearAnOutcome) {
    Settle();
    std::vector<bool> outcomes;
    // Adds to a list instead of setting a flag, so that an outcome told twice or in the wrong
    // order would show.
    const Callback<bool> record(this, [&outcomes](bool success) { outcomes.push_back(success); });
    _backend->RequestTournamentInfo(RequestReason::click, record);
    Settle();
    Server().Break(std::string(kPost), Fault::Status(500).Times(1));
    _backend->RequestTournamentInfo(RequestReason::click, record);
    Settle();
    // Here the answer comes while the request is still being made, before any handle exists, and
    // the caller must hear of it all the same.
    _serverBehind->refuseNext = true;
    _backend->RequestTournamentInfo(RequestReason::click, record);
    Settle();
    // One entry for each request, in order: the success, the status 500, the refusal.
    EXPECT_EQ(outcomes, (std::vector<bool>{true, false, false}));
}

TEST_F(TournamentsExchangeTest, AnInfoRequestHearsTheNextHandedOverAnswerOnce) {
    Settle();
    std::vector<bool> outcomes;
    const Callback<bool> record(this, [&outcomes](bool success) { outcomes.push_back(success); });
    _backend->RequestTournamentInfo(RequestReason::click, record);
    // The stored answer handed over while the request is out is the outcome; the server's answer is not heard again.
    _backend->PrepareNextTournament();
    // Checked before any frame has run, so the outcome was given within PrepareNextTournament
    // itself.
    EXPECT_EQ(outcomes, (std::vector<bool>{true}));
    Settle();
    EXPECT_EQ(outcomes, (std::vector<bool>{true}));
}

TEST_F(TournamentsExchangeTest, TheUserIdIsKeptOwnerOnly) {
    Settle();
    _backend->OnLevelCompleted(3);
    Settle();
    namespace fs = std::filesystem;
    const fs::path folder(TournamentsPaths::Directory());
    // The mask takes in the special mode bits as well as the usual nine, so the folder's mode has
    // to be exactly 0700.
    EXPECT_EQ(fs::status(folder).permissions() & fs::perms::all, fs::perms::owner_all);
    for (const fs::directory_entry& file : fs::directory_iterator(folder)) {
        const std::string name = file.path().filename().string();
        // Compared by prefix, so files whose names carry more after it are held to the same rule.
        if (name.starts_with("user_token") || name.starts_with("saved_game_results")) {
            EXPECT_EQ(file.status().permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write)
                << name;
        }
    }
}

// The next request waits only while a tournament runs, and only for a whole second or more; a missing answer leaves a
// running wait be, and any other schedule stops it.
TEST_F(TournamentsExchangeTest, TheSchedulerWaitsOnlyForARunningTournamentAndAWholeSecond) {
    // The scheduler is tested by itself, with a clock and a callback of its own, away from the
    // controller's requests.
    TimeStampController clock;
    int fired = 0;
    TournamentsRequestScheduler scheduler(clock, Action(this, [&fired] { ++fired; }));
    const TournamentsResponseTournamentData tournament{.Uuid = "tn-1"};
    TournamentsResponseData running;
    running.SetTournament(&tournament);
    // Still has the current tournament and gets a result besides: the result alone is enough for
    // it no longer to count as running.
    TournamentsResponseData finished = running;
    finished.SetTournamentResult(&tournament);
    const TournamentsResponseData empty;
    // All rows run on one scheduler, so their order matters. The null answer finds the 30 s wait
    // of the row before still running, and each row that must stop a wait comes after one that
    // began it.
    const struct {
        const TournamentsResponseData* response;
        int64_t delay;
        bool scheduled;
    } cases[] = {{&running, 30, true},   {nullptr, 30, true},  {&running, 0, false}, {&running, 30, true},
                 {&finished, 30, false}, {&running, 30, true}, {&empty, 30, false}};
    for (const auto& c : cases) {
        // The delay is given as a point in server time, from which the scheduler works out how
        // long to wait.
        clock.UpdateNextUpdateTimeStamp(clock.ServerTimeStamp() + c.delay);
        scheduler.ScheduleNextSingleRequest(c.response);
        EXPECT_EQ(scheduler.IsScheduled(), c.scheduled) << c.delay << " " << (c.response == &finished);
    }
    EXPECT_EQ(fired, 0);

    clock.UpdateNextUpdateTimeStamp(clock.ServerTimeStamp() + 30);
    scheduler.ScheduleNextSingleRequest(&running);
    // 29 s falls just short of the 30; the 2 s after it make 31, so the wait fires once and then
    // counts as no longer scheduled.
    FastForward(29);
    EXPECT_EQ(fired, 0);
    FastForward(2);
    EXPECT_EQ(fired, 1);
    EXPECT_FALSE(scheduler.IsScheduled());
}

// Each answer is merged into the stored one as it comes; one that does not fit it changes nothing and is not handed
// over, yet still ends maintenance, since the server answered.
TEST_F(TournamentsExchangeTest, AnAnswerMergesIntoTheStoredOneOnlyWhereItFits) {
    Settle();
    TournamentsManagerData& data = _backend->ManagerData();
    TournamentsRequestManager& manager = *_backend->RequestManager();
    std::vector<TournamentsResponseData> handed;
    _backend->OnResponseUpdated.Subscribe(
        this, [&handed](const TournamentsResponseData& answer) { handed.push_back(answer); });
    // Builds a new manager from storage for each look, so it shows what was written and not what
    // the controller holds in memory.
    const auto onDisk = [] { return TournamentsManagerData(test::StorageFixture::Storage()).SingleResponse(); };
    // Either side may be null: an answer can carry the current tournament, a result, or both.
    const auto answer = [](const TournamentsResponseTournamentData* current,
                           const TournamentsResponseTournamentData* result) {
        TournamentsResponseData response;
        response.SetTournament(current);
        response.SetTournamentResult(result);
        return response;
    };

    const TournamentsResponseTournamentInfoData info{.Name = "Stored", .HasTotalScore = true};
    TournamentsResponseTournamentData stored{.Uuid = "tn-1", .GamesLeft = 4};
    stored.SetInfo(&info);
    data.SingleResponse() = answer(&stored, nullptr);
    // The assignment above changes only memory, so the stored answer is written out before the
    // test looks on the disk.
    data.SaveSingleResponseData();

    const TournamentsResponseTournamentData other{.Uuid = "tn-2", .GamesLeft = 9};
    // Both speak of tn-2 while tn-1 is stored, once as a result and once as the current
    // tournament, and neither may replace it.
    for (const TournamentsResponseData& misfit : {answer(nullptr, &other), answer(&other, nullptr)}) {
        // Set again in each round, so that each misfit has to end maintenance by itself.
        _maintenance->SetMaintenanceState(true);
        // Raises the event a successful answer would raise, which lets the test choose its content
        // without the server.
        manager.OnResponseSuccess.Raise(misfit);
        EXPECT_FALSE(_maintenance->IsOnMaintenance());
    }
    EXPECT_TRUE(handed.empty());
    ASSERT_NE(onDisk().Tournament(), nullptr);
    EXPECT_EQ(onDisk().Tournament()->Uuid, "tn-1");
    EXPECT_EQ(onDisk().TournamentResult(), nullptr);

    // The same tournament without its info keeps the stored info.
    const TournamentsResponseTournamentData update{.Uuid = "tn-1", .GamesLeft = 2};
    manager.OnResponseSuccess.Raise(answer(&update, nullptr));
    ASSERT_EQ(handed.size(), 1u);
    EXPECT_TRUE(handed[0].IsUpdatedFromServer);
    ASSERT_NE(onDisk().Tournament(), nullptr);
    // Games left go from 4 to 2 as the update says, while the info it lacks is kept from the
    // stored tournament.
    EXPECT_EQ(onDisk().Tournament()->GamesLeft, 2);
    ASSERT_NE(onDisk().Tournament()->Info(), nullptr);
    EXPECT_EQ(onDisk().Tournament()->Info()->Name, "Stored");

    // Its result takes the stored info and games left, and the current tournament goes.
    const TournamentsResponseTournamentData ended{.Uuid = "tn-1", .Status = "finished", .GamesLeft = 0};
    manager.OnResponseSuccess.Raise(answer(nullptr, &ended));
    ASSERT_EQ(handed.size(), 2u);
    const TournamentsResponseData finished = onDisk();
    EXPECT_EQ(finished.Tournament(), nullptr);
    ASSERT_NE(finished.TournamentResult(), nullptr);
    EXPECT_EQ(finished.TournamentResult()->Uuid, "tn-1");
    // The result itself came with 0 games left; the 2 is what the stored tournament had when it
    // ended.
    EXPECT_EQ(finished.TournamentResult()->GamesLeft, 2);
    ASSERT_NE(finished.TournamentResult()->Info(), nullptr);
    EXPECT_EQ(finished.TournamentResult()->Info()->Name, "Stored");

    // A forced end is stored with no current tournament to match.
    data.SingleResponse() = TournamentsResponseData();
    const TournamentsResponseTournamentData gone{.Uuid = "tn-9", .Status = "not.found"};
    manager.OnResponseSuccess.Raise(answer(nullptr, &gone));
    // Handed over although no tournament was stored: the status "not.found" lets in a result that
    // has nothing to match.
    ASSERT_EQ(handed.size(), 3u);
    ASSERT_NE(onDisk().TournamentResult(), nullptr);
    EXPECT_EQ(onDisk().TournamentResult()->Uuid, "tn-9");
}

// A run that starts without a user id signs the stored user out: their three files and their tournament's progress
// go, and nothing is sent; a level won meanwhile stays saved without an owner.
TEST_F(TournamentsExchangeTest, WithoutAUserIdTheStoredUserIsSignedOutAndTheirFilesGo) {
    Settle();
    {
        // Writes progress for the current tournament, so that there is a file for the signing out
        // to remove. The block lets go of the wrapper before the game restarts.
        auto progress =
            TournamentsEventProgressDataWrapper::Create(test::StorageFixture::Storage(), std::nullopt, nullptr);
        progress->Data().TournamentId = _backend->ManagerData().SingleResponse().Tournament()->Uuid;
        progress->Write();
    }

    // A result on its way counts as played.
    Server().Break(std::string(kPost), Fault::Stall());
    _backend->OnLevelCompleted(7);
    Settle();
    // The request is stalled and so still out. The level in it is counted already, before the
    // server has confirmed it.
    EXPECT_TRUE(_backend->RequestManager()->HasActiveRequest());
    EXPECT_EQ(_backend->GetLocalPlayedGamesCount(), 1);
    Server().Mend();
    FastForward(6);
    Settle();

    // An empty id is what makes the next run start without a user.
    Service<platform::IQuilAppController>().SetKuid("");
    Restart();
    Server().ForgetRequests();
    storage::LocalStorage& storage = test::StorageFixture::Storage();
    // Without a user id there is no request manager at all, so code that asks for it has to allow
    // for null.
    EXPECT_EQ(_backend->RequestManager(), nullptr);
    // Read through a new manager, so this speaks of the files and not of what the controller
    // remembers.
    EXPECT_TRUE(TournamentsManagerData(storage).GetUserTokenData().Value.empty());
    EXPECT_FALSE(TournamentsManagerData(storage).HasSavedBackendSingleResponse());
    EXPECT_FALSE(TournamentsEventProgressDataWrapper::Create(storage, std::nullopt, nullptr)->IsExistsOnDisk());

    _backend->OnLevelCompleted(8);
    // Has to do nothing and return, as there is no manager to send with.
    _backend->TrySendRequestToServer(RequestReason::click);
    Settle();
    EXPECT_TRUE(Posts().empty());
    // The saved level has no owner, so it counts for nobody, though it is kept.
    EXPECT_EQ(_backend->GetLocalPlayedGamesCount(), 0);
    EXPECT_TRUE(_games->HasSavedGameResults());
}

// A link or a second name beside the saved results, left by whoever could write to the folder, names a file elsewhere
// whose mode is not the game's to change.
TEST_F(TournamentsExchangeTest, KeepingTheSavedResultsOwnerOnlyChangesNoFileElsewhere) {
    Settle();
    namespace fs = std::filesystem;
    const test::TemporaryFolder outside;
    const fs::path folder(TournamentsPaths::Directory());
    // Does nothing if the folder is already there, and lets the links be made if it is not.
    fs::create_directories(folder);
    const fs::path linked = outside.Path() / "linked";
    const fs::path second = outside.Path() / "second";
    // Both files get mode 0644, which differs from the 0600 of the game's own files, so a change
    // made through either link would show.
    for (const fs::path& file : {linked, second}) {
        core::File::WriteAllText(file.string(), "precious");
        fs::permissions(
            file, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read);
    }
    fs::create_symlink(linked, folder / "saved_game_results.linked");
    // A hard link is the same file under a second name, so unlike the symbolic link it cannot be
    // told by its type. It needs both folders on one file system, which the assertion checks.
    ASSERT_EQ(::link(second.c_str(), (folder / "saved_game_results.second").c_str()), 0);

    // Saving this result is what makes the game set the modes in its folder while the two links
    // lie there.
    _backend->OnLevelCompleted(3);
    Settle();
    for (const fs::path& file : {linked, second}) {
        EXPECT_EQ(fs::status(file).permissions() & fs::perms::all,
                  fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read)
            << file;
    }
    // The folder itself is still brought to 0700, so leaving the links alone does not mean
    // skipping the rest.
    EXPECT_EQ(fs::status(folder).permissions() & fs::perms::all, fs::perms::owner_all);
}

}  // namespace
}  // namespace veltrix::tournaments
