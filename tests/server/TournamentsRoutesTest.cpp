#include <filesystem>
#include <optional>
#include <thread>

#include <httplib.h>

#include "engine/base/Clock.h"
#include "liveops/tournaments/data/TournamentsRecords.h"
#include "server/LocalServer.h"
#include "storage/Serializer.h"
#include "support/engine/EngineTest.h"
#include "support/net/StoreFaults.h"

namespace veltrix::server {
namespace {

using namespace tournaments;

class TournamentsRoutesTest : public test::EngineTest {
protected:
    TournamentsRoutesTest() { Clock::SetManual(DateTime::From(2026, 3, 14, 12)); }

    struct Answer {
        int status = 0;
        TournamentsResponseData body;
        std::string state;
        int64_t updateTime = 0;
    };

    Answer Post(LocalServer& server, const std::string& kuid, const std::string& state,
                std::vector<TournamentsRequestGameData> games = {},
                std::vector<TournamentsRequestExtraScoreData> extras = {}) {
        httplib::Client client(server.BaseUrl());
        httplib::Headers headers = {{"X-Quil-Kuid", kuid}};
        if (!state.empty()) headers.emplace("X-Quil-State", state);
        const Bytes body = storage::SerializeContainer(TournamentsRequestData{
            .TimeZone = 1, .ScoreGroup = -100, .Games = std::move(games), .ExtraScores = std::move(extras)});
        const httplib::Result result =
            client.Post("/tournaments/2.0", headers, std::string(body.begin(), body.end()), "application/octet-stream");
        Answer answer{.status = result ? result->status : 0};
        if (!result) return answer;
        if (result->status == 200)
            answer.body = storage::DeserializeContainer<TournamentsResponseData>(AsBytes(result->body));
        answer.state = result->get_header_value("X-Quil-State");
        const std::string update = result->get_header_value("X-Quil-Update-Time");
        answer.updateTime = update.empty() ? 0 : std::stoll(update);
        return answer;
    }

    static int64_t Now() { return DateTime::UtcNow().ToUnixSeconds(); }

    static int PlayerPlace(const TournamentsResponseTournamentData& tournament) {
        for (size_t i = 0; i < tournament.Scores.size(); ++i) {
            if (tournament.Scores[i].P) return static_cast<int>(i) + 1;
        }
        return 0;
    }

    // A folder of each test's own, as the tests that keep a store run side by side.
    const test::TemporaryFolder temporary;
    std::string folder = (temporary.Path() / "server").string();
};

TEST_F(TournamentsRoutesTest, AnsweringTheTimeTakesNoBody) {
    LocalServer server;
    httplib::Client client(server.BaseUrl());
    const httplib::Result result = client.Get("/tournaments/timestamp");
    EXPECT_EQ(result->status, 200);
    EXPECT_TRUE(result->body.empty());
    EXPECT_EQ(result->get_header_value("X-Quil-Time"), std::to_string(Now()));
    EXPECT_EQ(Post(server, "", "").status, 401);
}

// A client whose answer was cut off sends the same games and extra scores again; what the request holds twice counts
// twice, as two equal extra scores are two.
TEST_F(TournamentsRoutesTest, GamesAndExtraScoresSentAgainAfterALostAnswerCountOnce) {
    LocalServer server;
    const Answer first = Post(server, "player", "");
    const std::vector<TournamentsRequestGameData> games = {{Now(), 5}, {Now(), 5}, {Now() - 60, 7}};
    const std::vector<TournamentsRequestExtraScoreData> extras = {{Now(), 100, 100}, {Now(), 100, 100}, {Now(), 9, 9}};
    Post(server, "player", first.state, games, extras);
    Post(server, "player", first.state, games, extras);
    Post(server, "player", first.state, {games[0]}, {extras[0]});
    const auto kept = [&] {
        std::vector<std::pair<int64_t, int64_t>> rows;
        for (const SqlRow& row : server.Store().Query(
                 "SELECT COUNT(*), SUM(score) FROM games WHERE kuid = 'player' GROUP BY extra ORDER BY extra")) {
            rows.emplace_back(row.Int(0), row.Int(1));
        }
        return rows;
    };
    EXPECT_THAT(kept(), testing::ElementsAre(std::pair(3, 17), std::pair(3, 209)));
    Post(server, "player", first.state, {{Now() + 1, 5}}, {{Now() + 1, 100, 100}});
    EXPECT_THAT(kept(), testing::ElementsAre(std::pair(4, 22), std::pair(4, 309)));
}

// A score that no level gives is dropped; a sum beyond what the answer's field holds shows as its largest value, so
// that the answer stays one that the game accepts.
TEST_F(TournamentsRoutesTest, ScoresThatNoLevelGivesAreDroppedAndTotalsNeverWrap) {
    LocalServer server;
    const Answer first = Post(server, "player", "");
    // The largest field served is 35 by 45 cells, and the rewarded video triples at most.
    Post(server, "player", first.state, {{Now(), INT32_MAX}, {Now(), 5}, {Now(), 5}, {Now(), 5}, {Now(), 4726}},
         {{Now(), INT32_MAX, 1}, {Now(), 30, 15}, {Now(), 4725, 1575}});
    const SqlRow kept = *server.Store().QueryOne("SELECT COUNT(*), SUM(score) FROM games WHERE kuid = 'player'");
    EXPECT_EQ(kept.Int(0), 5);
    EXPECT_EQ(kept.Int(1), 45 + 4725);

    // Kept before scores were bounded: 2^32 - 1 in all, which 32 bits would show as -1.
    for (const int64_t score : {int64_t{INT32_MAX}, int64_t{INT32_MAX} - 44}) {
        server.Store().Execute("INSERT INTO games VALUES ('player', ?1, ?2, ?3, 0)", {first.state, Now(), score});
    }
    const Answer answer = Post(server, "player", first.state);
    ASSERT_NE(answer.body.Tournament(), nullptr);
    EXPECT_TRUE(answer.body.Tournament()->IsValid());
    EXPECT_EQ(PlayerPlace(*answer.body.Tournament()), 1);
    const auto& row = answer.body.Tournament()->Scores.front();
    EXPECT_EQ(row.Ts, INT32_MAX);
    EXPECT_EQ(row.Ms, INT32_MAX);
}

// A database that another process holds keeps nothing and answers nothing: the client hears when to send again,
// and what it sends then is kept once.
TEST_F(TournamentsRoutesTest, WhatTheRecordsCannotKeepIsRefusedWithATimeToSendItAgain) {
    std::filesystem::remove_all(folder);
    std::string state;
    {
        LocalServer server(ServerOptions{.dataFolder = folder});
        state = Post(server, "player", "", {{Now(), 5}}).state;
    }
    std::optional<test::HeldDatabase> held(std::in_place, std::filesystem::path(folder) / "players.sqlite");
    {
        LocalServer server(ServerOptions{.dataFolder = folder, .storeRetryEvery = {}});
        const Answer refused = Post(server, "player", state, {{Now(), 7}});
        EXPECT_EQ(refused.status, 503);
        EXPECT_EQ(refused.updateTime, Now() + 60);

        held.reset();
        const Answer kept = Post(server, "player", state, {{Now(), 7}});
        EXPECT_EQ(kept.status, 200);
        EXPECT_EQ(kept.body.Tournament()->GamesLeft, 1);
    }
    EXPECT_FALSE(std::filesystem::exists(folder + "/players.sqlite.damaged"));
    std::filesystem::remove_all(folder);
}

// A stamp is the client's: a game counts only when it is no later than the server's present (give or take a few
// minutes of clock) and its run is on, or ended no longer ago than the client's retries wait for a held-back result.
TEST_F(TournamentsRoutesTest, GamesCountOnlyInTheirRunWhileItTakesThem) {
    LocalServer server;
    const Answer first = Post(server, "player", "");
    const TournamentsResponseTournamentInfoData info = *first.body.Tournament()->Info();
    const int64_t start = info.StartTime;
    const int64_t end = info.EndTime;
    const int64_t now = Now();
    const struct {
        std::string what;
        int64_t now;
        int64_t stamp;
        bool counts;
    } cases[] = {
        {"won now", now, now, true},
        {"stamped by a clock a little ahead", now, now + 4 * 60, true},
        {"stamped after the present", now, now + 3600, false},
        {"stamped two days after the present", now, now + 2 * 86400, false},
        {"in a run that has not begun", start - 60, start + 60, false},
        {"held back and sent within the grace", end + 6 * 3600, end - 60, true},
        {"held back and sent after the grace", end + 6 * 3600 + 30 * 60, end - 60, false},
        {"in a run that ended days ago", end + 2 * 86400, end - 3600, false},
    };
    for (const auto& each : cases) {
        Clock::SetManual(DateTime::FromUnixSeconds(each.now));
        const std::string kuid = "player " + each.what;
        Post(server, kuid, "", {{each.stamp, 5}}, {{each.stamp, 10, 5}});
        const int64_t kept = server.Store().QueryOne("SELECT COUNT(*) FROM games WHERE kuid = ?1", {kuid})->Int(0);
        EXPECT_EQ(kept, each.counts ? 2 : 0) << each.what;
    }

    // A newcomer who sends games of a run that ended days ago, with its state, is not ranked in it: no medal.
    Clock::SetManual(DateTime::FromUnixSeconds(end + 2 * 86400));
    const int64_t played = end - 3600;
    const Answer answer = Post(server, "late", first.state, {{played, 4000}, {played + 1, 4000}, {played + 2, 4000}});
    ASSERT_NE(answer.body.TournamentResult(), nullptr);
    EXPECT_EQ(answer.body.TournamentResult()->Uuid, first.state);
    EXPECT_TRUE(answer.body.TournamentResult()->Achievements.empty());
    EXPECT_EQ(PlayerPlace(*answer.body.TournamentResult()), 0);
}

TEST_F(TournamentsRoutesTest, APlayerCalibratesClimbsAndFinishesWithATrophyThenTheNextBegins) {
    std::filesystem::remove_all(folder);
    std::optional<LocalServer> server(std::in_place, ServerOptions{.dataFolder = folder});
    Answer first = Post(*server, "player", "");
    ASSERT_EQ(first.status, 200);
    const TournamentsResponseTournamentData* joined = first.body.Tournament();
    ASSERT_NE(joined, nullptr);
    EXPECT_TRUE(joined->IsValid());
    EXPECT_EQ(joined->GamesLeft, 3);
    EXPECT_TRUE(joined->Scores.empty());
    EXPECT_EQ(first.state, joined->Uuid);
    EXPECT_TRUE(joined->Info()->HasTotalScore && joined->Info()->HasMaxScore);
    for (const auto& trophy : joined->Info()->Trophies) EXPECT_GE(trophy.AwardResourceId, 2001u);
    EXPECT_LE(first.updateTime, joined->Info()->EndTime + 5);

    // Calibration, then a board of rivals where the player starts low.
    Answer calibrated = Post(*server, "player", first.state, {{Now(), 5}, {Now(), 5}, {Now(), 5}});
    ASSERT_EQ(calibrated.body.Tournament()->GamesLeft, 0);
    ASSERT_TRUE(calibrated.body.Tournament()->IsValid());
    const int startPlace = PlayerPlace(*calibrated.body.Tournament());
    EXPECT_GT(startPlace, 10);

    // The games outlive the server; the rivals are the same for everyone at one moment.
    server.emplace(ServerOptions{.dataFolder = folder});
    Answer climbed = Post(*server, "player", first.state, {{Now(), 2500}, {Now(), 2500}});
    EXPECT_EQ(PlayerPlace(*climbed.body.Tournament()), 1);
    const Answer other = Post(*server, "other", "");
    EXPECT_EQ(other.body.Tournament()->Uuid, joined->Uuid);

    // Rivals keep growing, at their own rates, until the end.
    Clock::SetManual(DateTime::FromUnixSeconds(joined->Info()->EndTime - 3600));
    const Answer late = Post(*server, "player", first.state);
    int32_t grown = 0;
    for (size_t i = 0; i < late.body.Tournament()->Scores.size(); ++i) {
        if (!late.body.Tournament()->Scores[i].P)
            grown += late.body.Tournament()->Scores[i].Ts - climbed.body.Tournament()->Scores[i].Ts;
    }
    EXPECT_NE(grown, 0);

    // After the end: the result with its trophy, once the client still holds the old tournament.
    Clock::SetManual(DateTime::FromUnixSeconds(joined->Info()->EndTime + 60));
    const Answer ended = Post(*server, "player", first.state);
    ASSERT_NE(ended.body.TournamentResult(), nullptr);
    EXPECT_EQ(ended.body.TournamentResult()->Uuid, joined->Uuid);
    ASSERT_EQ(ended.body.TournamentResult()->Achievements.size(), 1u);
    EXPECT_EQ(ended.body.TournamentResult()->Achievements[0].Medal, "gold");
    EXPECT_EQ(ended.body.TournamentResult()->Achievements[0].Award, 2001u);

    Clock::SetManual(DateTime::FromUnixSeconds(joined->Info()->EndTime + 6 * 3600));
    const Answer next = Post(*server, "player", ended.state);
    ASSERT_NE(next.body.Tournament(), nullptr);
    EXPECT_NE(next.body.Tournament()->Uuid, joined->Uuid);

    // A tournament that the server no longer knows, or never ran, ends by force.
    const uint64_t nextId = std::stoull(next.body.Tournament()->Uuid.substr(3));
    for (const std::string& state : {std::string("tn-999"), "tn-" + std::to_string(nextId + (uint64_t{1} << 32))}) {
        const Answer unknown = Post(*server, "player", state);
        ASSERT_NE(unknown.body.TournamentResult(), nullptr) << state;
        EXPECT_TRUE(unknown.body.IsForceKill()) << state;
    }
    server.reset();
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace veltrix::server
