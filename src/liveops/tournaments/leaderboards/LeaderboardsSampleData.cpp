/*
 * Builds a made-up tournament answer whose rows follow from place and row count alone, so the same
 * settings give the same boards. `Record` fills one tournament and `Response` wraps it. `Create`
 * feeds two such answers to one `TournamentEvent`, with the boards marked visited in between, so
 * that the player has a rank change to show.
 */
#include "liveops/tournaments/leaderboards/LeaderboardsSampleData.h"

#include "liveops/tournaments/event/TournamentEvent.h"

namespace veltrix::tournaments {

namespace {

constexpr const char* kNames[] = {"Mila", "Jonas", "Ayla", "Theo",  "Noor", "Lukas", "Sofia", "Emre", "Lena", "Omar",
                                  "Ines", "Pavel", "Zoe",  "Karim", "Hana", "Felix", "Yara",  "Arto", "Nina", "Dario"};

}  // namespace

TournamentsResponseTournamentData LeaderboardsSampleData::Record() const {
    TournamentsResponseTournamentInfoData info;
    info.Name = "Arrow Cup";
    info.StartTime = start;
    info.EndTime = end;
    info.HasTotalScore = true;
    info.HasMaxScore = twoBoards;
    info.Trophies = {{.AwardResourceId = 5001, .Type = "total_score", .Medal = "gold", .MaxPlace = 1},
                     {.AwardResourceId = 5002, .Type = "total_score", .Medal = "silver", .MaxPlace = 3},
                     {.AwardResourceId = 5003, .Type = "total_score", .Medal = "bronze", .MaxPlace = 10}};
    // The first three places win an avatar, where the game has avatars.
    info.Avatars = {{.Id = 9001, .BoardType = "total_score", .MaxPlace = 3, .GiveType = 2}};
    TournamentsResponseTournamentData record;
    record.Uuid = uuid;
    record.Status = "active";
    record.GamesLeft = gamesLeft;
    record.InfoOptionalField = {info};
    // A `playerPlace` outside 0 to `rows` - 1 leaves the board without a player row.
    for (int32_t place = 0; place < rows; ++place) {
        const bool player = place == playerPlace;
        TournamentsResponseTournamentLeaderboardData row;
        // The number keeps rivals apart once the 20 names repeat: place 0 is "Mila 1", place 20 is
        // "Mila 21".
        row.U = player ? "Me" : std::string(kNames[place % std::size(kNames)]) + " " + std::to_string(place + 1);
        row.P = player;
        // Points hang on the place, not on who holds it: with 300 rows, place 0 has 12000 and
        // place 299 has 40.
        row.Ts = ScoreOfPlace(place, rows);
        row.Tt = start + place;
        // The best level puts the board in another order: the player's best is modest.
        row.Ms = player ? 60 : 30 + (place * 37) % 90;
        row.Mt = start + place;
        record.Scores.push_back(std::move(row));
    }
    return record;
}

TournamentsResponseData LeaderboardsSampleData::Response() const {
    TournamentsResponseData response;
    response.TournamentOptionalField = {Record()};
    return response;
}

std::unique_ptr<TournamentEvent> LeaderboardsSampleData::Create(TournamentsController& controller,
                                                                int32_t seenPlace) const {
    // The copy differs in the player's place alone; the shared uuid keeps both answers about the
    // same tournament.
    LeaderboardsSampleData seen = *this;
    seen.playerPlace = seenPlace;
    const TournamentsResponseData first = seen.Response();
    auto tournament = std::make_unique<TournamentEvent>(first, controller);
    tournament->UpdateWithResponse(&first.TournamentOptionalField[0], true);
    tournament->Data->SetVisitedLeaderboards(true);
    // The visits must fall between the two updates: later, they would mark the new place as seen,
    // not `seenPlace`. Board 1 counts only when `Record` announces a max score.
    for (int32_t board = 0; board < (twoBoards ? 2 : 1); ++board) tournament->OnLeaderboardVisited(board);
    const TournamentsResponseData now = Response();
    tournament->UpdateWithResponse(&now.TournamentOptionalField[0], true);
    return tournament;
}

}  // namespace veltrix::tournaments
