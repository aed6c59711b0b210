#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "liveops/tournaments/data/TournamentsRecords.h"

namespace veltrix::storage {
class LocalStorage;
}

namespace veltrix::tournaments {

class TimeStampController;
class TournamentsMaintenanceController;
class TournamentsSavedGameResultsDataWrapper;
class TournamentsSavedExtraScoresDataWrapper;

/// Won levels that the server has not confirmed, each with the user token of its time. File "saved_game_results".
class SavedGamesProvider {
public:
    SavedGamesProvider(storage::LocalStorage& storage, TimeStampController& timeStamps,
                       const TournamentsMaintenanceController& maintenance);
    ~SavedGamesProvider();

    bool HasSavedGameResults();
    /// A negative score saves nothing.
    void SavePassedLevel(int32_t score, const std::string& token);
    SavedGameInfoData CreateGameResult(int32_t score) const;
    void SaveGameResult(int64_t resultId, const std::string& token, const SavedGameInfoData& result);
    void OverrideEmptyTokensForSavedGameResults(const std::string& token);
    /// None when nothing is stored.
    std::optional<std::map<std::string, TournamentsSavedGameResultsData>> GetGameResultsToSendPerUser(
        bool ignorePending, bool checkTimestamp);
    /// Gives device-clock results their server time, once each.
    void TryApplyServerTimestamp();
    bool IsPending(int64_t resultId) const;
    void AppToPending(const TournamentsSavedGameResultsData& results);
    void RemoveFromPending(bool success, const TournamentsSavedGameResultsData& results);
    void RemoveFromPending(const TournamentsSavedGameResultsData& results);
    void RemoveFromCache(const TournamentsSavedGameResultsData& results);
    const std::vector<TournamentsSavedGameResultData>& Stored();

private:
    TimeStampController& _timestampController;
    const TournamentsMaintenanceController& _maintenanceController;
    std::vector<int64_t> _pendingForResponse;
    std::unique_ptr<TournamentsSavedGameResultsDataWrapper> _dataWrapper;
};

/// Extra scores that the server has not confirmed. File "saved_extra_scores".
class SavedExtraScoresProvider {
public:
    SavedExtraScoresProvider(storage::LocalStorage& storage, TimeStampController& timeStamps);
    ~SavedExtraScoresProvider();

    bool HasSavedExtraScores();
    void SaveExtraScore(int32_t score, int32_t originalScore);
    /// A stored record's identity for this run: two records of equal values are two records.
    using ExtraScoreId = uint64_t;

    /// The stored records to send: a time and a score of at least 1, not on their way.
    std::vector<ExtraScoreId> GetScores();
    TournamentsSavedExtraScoresData Records(const std::vector<ExtraScoreId>& scores);
    void AddToPending(const std::vector<ExtraScoreId>& scores);
    void RemoveFromPending(bool success, const std::vector<ExtraScoreId>& scores);
    int32_t GetSummaryScore();
    /// Gives device-clock records their server time. A record is corrected once, so that the offset does not
    /// add up at each call.
    void TryApplyServerTimestamp();

private:
    struct Held {
        uint64_t id;
        bool hasServerTime;
    };

    TimeStampController& _timeStampController;
    std::unique_ptr<TournamentsSavedExtraScoresDataWrapper> _dataWrapper;
    /// Beside each stored record: its identity, and whether its time is already the server's.
    std::vector<Held> _held;
    std::vector<uint64_t> _pendingForResponse;
    uint64_t _nextId = 1;
    void SyncHeld();
};

}  // namespace veltrix::tournaments
