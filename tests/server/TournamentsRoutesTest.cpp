#include <filesystem>

#include <httplib.h>

#include "engine/base/Clock.h"
#include "liveops/tournaments/data/TournamentsRecords.h"
#include "server/LocalServer.h"
#include "storage/Serializer.h"
#include "support/engine/EngineTest.h"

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
                std::vector<TournamentsRequestGameData> games = {}) {
        httplib::Client client(server.BaseUrl());
        httplib::Headers headers = {{"X-Quil-Kuid", kuid}};
        if (!state.empty()) headers.emplace("X-Quil-State", state);
        const Bytes body =
            storage::SerializeContainer(TournamentsRequestData{.TimeZone = 1, .ScoreGroup = -100, .Games = games});
        const httplib::Result result =
            client.Post("/tournaments/2.0", headers, std::string(body.begin(), body.end()), "application/octet-stream");
        Answer answer{.status = result->status};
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

    std::string folder = (std::filesystem::temp_directory_path() / "veltrix_tournaments_routes").string();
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

// A client whose answer was cut off sends the same games again; the games that the request holds twice count twice.
TEST_F(TournamentsRoutesTest, GamesSentAgainAfterALostAnswerCountOnce) {
    LocalServer server;
    const Answer first = Post(server, "player", "");
    const std::vector<TournamentsRequestGameData> games = {{Now(), 5}, {Now(), 5}, {Now() - 60, 7}};
    Post(server, "player", first.state, games);
    Post(server, "player", first.state, games);
    Post(server, "player", first.state, {games[0]});
    EXPECT_EQ(server.Store().QueryOne("SELECT COUNT(*) FROM games WHERE kuid = 'player'")->Int(0), 3);
    Post(server, "player", first.state, {{Now() + 1, 5}});
    EXPECT_EQ(server.Store().QueryOne("SELECT COUNT(*) FROM games WHERE kuid = 'player'")->Int(0), 4);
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
    Answer climbed = Post(*server, "player", first.state, {{Now(), 5000}});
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
