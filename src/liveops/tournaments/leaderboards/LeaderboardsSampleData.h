#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "liveops/tournaments/data/TournamentsRecords.h"

namespace veltrix::tournaments {

class TournamentEvent;
class TournamentsController;

/// A tournament answer of made-up rivals, for the samples that show the boards and for their benchmark.
struct LeaderboardsSampleData {
    int32_t rows = 300;
    /// 0-based place of the player on the total board.
    int32_t playerPlace = 3;
    bool twoBoards = true;
    int32_t gamesLeft = 0;
    int64_t start = 0;
    int64_t end = 0;
    std::string uuid = "sample-board";

    /// The score a place has: every place below has fewer points.
    static int32_t ScoreOfPlace(int32_t place, int32_t rows) { return 40 * (rows - place); }
    TournamentsResponseTournamentData Record() const;
    TournamentsResponseData Response() const;
    /// A tournament on the module's root; the player last looked at the total board from `seenPlace`.
    std::unique_ptr<TournamentEvent> Create(TournamentsController& controller, int32_t seenPlace) const;
};

}  // namespace veltrix::tournaments
