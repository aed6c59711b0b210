/*
 * Keeps won levels and extra scores in local storage until the server confirms them, so that a
 * failed request loses nothing. Both providers follow one path: a record is saved with a time,
 * corrected once the server's time is known, collected for sending, marked as pending by the
 * caller, and released when the response arrives. Success also erases the record, while failure
 * leaves it to be collected again. Pending marks live only in memory, so after a restart
 * unconfirmed records can be sent again.
 */
#include "liveops/tournaments/data/SavedResultsProviders.h"

#include <algorithm>

#include "liveops/tournaments/backend/BackendControllerBase.h"
#include "liveops/tournaments/backend/Optimize.h"
#include "liveops/tournaments/data/TournamentsPaths.h"

namespace veltrix::tournaments {

namespace {

/// The server time of a device-clock time, never past the device's present.
int64_t ToServerTime(const TimeStampController& timeStamps, int64_t deviceTime) {
    const int64_t time = timeStamps.ApplyServerTimeStamp(deviceTime);
    // A corrected time that lies ahead of the device clock is replaced by the current server time,
    // since a result cannot have been won in the future.
    return time > TimeStampController::DeviceUnixTime() ? timeStamps.ServerTimeStamp() : time;
}

}  // namespace

// ---- SavedGamesProvider ------------------------------------------------------------------------------------------

SavedGamesProvider::SavedGamesProvider(storage::LocalStorage& storage, TimeStampController& timeStamps,
                                       const TournamentsMaintenanceController& maintenance)
    : _timestampController(timeStamps),
      _maintenanceController(maintenance),
      _dataWrapper(TournamentsSavedGameResultsDataWrapper::Create(storage)) {}

// Defined here because the header only declares the wrapper's type, and destroying a unique_ptr
// needs the complete one.
SavedGamesProvider::~SavedGamesProvider() = default;

// The reference points into the live list: saving or removing a result can invalidate its
// elements, so do neither while iterating over it.
const std::vector<TournamentsSavedGameResultData>& SavedGamesProvider::Stored() {
    return _dataWrapper->Data().GameResults;
}

bool SavedGamesProvider::HasSavedGameResults() {
    return !Stored().empty();
}

// The id has to be new, because SaveGameResult replaces a record of the same id. It starts from
// the clock and is raised above each stored id, which also covers a clock that was set back: with
// 100 and 105 stored and the clock at 103, the new id is 106. A score of 0 is saved.
void SavedGamesProvider::SavePassedLevel(int32_t score, const std::string& token) {
    if (score < 0) return;
    int64_t resultId = DateTime::UtcNow().ticks;
    // Two levels won within one tick would share an id and one would replace the other.
    for (const auto& stored : Stored()) resultId = std::max(resultId, stored.ResultId + 1);
    SaveGameResult(resultId, token, CreateGameResult(score));
}

// The flag tells whether the server's time was known at this moment. If not,
// TryApplyServerTimestamp corrects the time later.
SavedGameInfoData SavedGamesProvider::CreateGameResult(int32_t score) const {
    return {.GameInfo = {.Time = _timestampController.ServerTimeStamp(), .Score = score},
            .HasServerTimeStamp = _timestampController.HasServerTimeStamp};
}

void SavedGamesProvider::SaveGameResult(int64_t resultId, const std::string& token, const SavedGameInfoData& result) {
    std::vector<TournamentsSavedGameResultData>& results = _dataWrapper->Data().GameResults;
    TournamentsSavedGameResultData record{.ResultId = resultId, .Token = token, .Result = result};
    const auto same = std::ranges::find(results, resultId, &TournamentsSavedGameResultData::ResultId);
    if (same != results.end()) {
        *same = std::move(record);
    } else {
        results.push_back(std::move(record));
    }
    _dataWrapper->Write();
}

// Results saved without a user token are assigned to this one. Those that have a token keep it, so
// a change of user does not move them to another account.
void SavedGamesProvider::OverrideEmptyTokensForSavedGameResults(const std::string& token) {
    if (token.empty() || !HasSavedGameResults()) return;
    bool changed = false;
    for (auto& result : _dataWrapper->Data().GameResults) {
        if (!result.Token.empty()) continue;
        result.Token = token;
        changed = true;
    }
    if (changed) _dataWrapper->Write();
}

// No value means that nothing is stored, but the map can also be empty when the filters drop every
// result, so callers have to check for both. The results are copies, which stay valid when the
// store changes.
std::optional<std::map<std::string, TournamentsSavedGameResultsData>> SavedGamesProvider::GetGameResultsToSendPerUser(
    bool ignorePending, bool checkTimestamp) {
    if (!HasSavedGameResults()) return std::nullopt;
    // Correction comes before the filters, because it sets the flag that checkTimestamp reads
    // below.
    TryApplyServerTimestamp();
    std::map<std::string, TournamentsSavedGameResultsData> perUser;
    for (const auto& result : Stored()) {
        if (!result.IsValid()) continue;
        // Setting ignorePending leaves out results that already await a response, so they are not
        // sent twice.
        if (ignorePending && IsPending(result.ResultId)) continue;
        // Results still on device time are held back, except during maintenance.
        if (checkTimestamp && !result.Result.HasServerTimeStamp && !_maintenanceController.IsOnMaintenance()) continue;
        perUser[result.Token].GameResults.push_back(result);
    }
    return perUser;
}

void SavedGamesProvider::TryApplyServerTimestamp() {
    if (!HasSavedGameResults() || !_timestampController.HasServerTimeStamp) return;
    bool changed = false;
    for (auto& result : _dataWrapper->Data().GameResults) {
        if (result.Result.HasServerTimeStamp) continue;
        result.Result.GameInfo.Time = ToServerTime(_timestampController, result.Result.GameInfo.Time);
        // The flag is part of the stored record, so the shift is not applied again after a restart
        // either.
        result.Result.HasServerTimeStamp = true;
        changed = true;
    }
    if (changed) _dataWrapper->Write();
}

bool SavedGamesProvider::IsPending(int64_t resultId) const {
    return std::ranges::find(_pendingForResponse, resultId) != _pendingForResponse.end();
}

// Ids are added without a check for duplicates, and a removal takes away one entry per id. Each
// call therefore needs exactly one matching RemoveFromPending, or the results stay pending.
void SavedGamesProvider::AppToPending(const TournamentsSavedGameResultsData& results) {
    for (const auto& result : results.GameResults) _pendingForResponse.push_back(result.ResultId);
}

void SavedGamesProvider::RemoveFromPending(const TournamentsSavedGameResultsData& results) {
    for (const auto& result : results.GameResults) {
        if (const auto found = std::ranges::find(_pendingForResponse, result.ResultId);
            found != _pendingForResponse.end()) {
            _pendingForResponse.erase(found);
        }
    }
}

// The pending marks go whatever the outcome, otherwise a failed send would block its results from
// being collected with ignorePending for the rest of the run.
void SavedGamesProvider::RemoveFromPending(bool success, const TournamentsSavedGameResultsData& results) {
    RemoveFromPending(results);
    if (success) RemoveFromCache(results);
}

// Results are matched by id alone, and ids no longer stored are skipped. The store is written once
// for the whole batch.
void SavedGamesProvider::RemoveFromCache(const TournamentsSavedGameResultsData& results) {
    if (results.GameResults.empty() || !HasSavedGameResults()) return;
    std::vector<TournamentsSavedGameResultData>& stored = _dataWrapper->Data().GameResults;
    bool removed = false;
    for (const auto& result : results.GameResults) {
        const auto found = std::ranges::find(stored, result.ResultId, &TournamentsSavedGameResultData::ResultId);
        if (found == stored.end()) continue;
        stored.erase(found);
        removed = true;
    }
    if (removed) _dataWrapper->Write();
}

// ---- SavedExtraScoresProvider ------------------------------------------------------------------------------------

SavedExtraScoresProvider::SavedExtraScoresProvider(storage::LocalStorage& storage, TimeStampController& timeStamps)
    : _timeStampController(timeStamps), _dataWrapper(TournamentsSavedExtraScoresDataWrapper::Create(storage)) {}

SavedExtraScoresProvider::~SavedExtraScoresProvider() = default;

// Keeps _held as long as the stored list, so that an index means the same record in both. Anything
// that pairs the two by index has to call this first. With three records on disk and a fresh
// provider, they get the ids 1, 2 and 3.
void SavedExtraScoresProvider::SyncHeld() {
    // Records read from disk were stamped by the clock of their own run and count as corrected.
    while (_held.size() < _dataWrapper->Data().ExtraScores.size()) _held.push_back({_nextId++, true});
}

bool SavedExtraScoresProvider::HasSavedExtraScores() {
    return !_dataWrapper->Data().ExtraScores.empty();
}

void SavedExtraScoresProvider::SaveExtraScore(int32_t score, int32_t originalScore) {
    if (score < 0) return;
    // Older records need their entries before the new one is added. Otherwise the entry pushed
    // below would land beside the oldest record, and the new one would later be taken as already
    // corrected.
    SyncHeld();
    _dataWrapper->Data().ExtraScores.push_back(
        {.Time = _timeStampController.ServerTimeStamp(), .Score = score, .OriginalScore = originalScore});
    _held.push_back({_nextId++, _timeStampController.HasServerTimeStamp});
    _dataWrapper->Write();
}

void SavedExtraScoresProvider::TryApplyServerTimestamp() {
    if (!HasSavedExtraScores() || !_timeStampController.HasServerTimeStamp) return;
    SyncHeld();
    bool changed = false;
    std::vector<TournamentsRequestExtraScoreData>& scores = _dataWrapper->Data().ExtraScores;
    for (size_t i = 0; i < scores.size(); ++i) {
        if (_held[i].hasServerTime) continue;
        // Set even if the time turns out the same, since the record then counts as corrected too.
        // The flag lives only in memory, so an unchanged time needs no write.
        _held[i].hasServerTime = true;
        const int64_t time = ToServerTime(_timeStampController, scores[i].Time);
        if (time == scores[i].Time) continue;
        scores[i].Time = time;
        changed = true;
    }
    if (changed) _dataWrapper->Write();
}

// Returns ids instead of positions, because positions shift when a confirmed record is erased
// while the caller waits for another response.
std::vector<SavedExtraScoresProvider::ExtraScoreId> SavedExtraScoresProvider::GetScores() {
    std::vector<ExtraScoreId> ids;
    if (!HasSavedExtraScores()) return ids;
    TryApplyServerTimestamp();
    // Still needed after the call above, which returns before syncing when the server's time is
    // unknown.
    SyncHeld();
    const std::vector<TournamentsRequestExtraScoreData>& scores = _dataWrapper->Data().ExtraScores;
    for (size_t i = 0; i < scores.size(); ++i) {
        const bool pending = std::ranges::find(_pendingForResponse, _held[i].id) != _pendingForResponse.end();
        if (scores[i].Time >= 1 && scores[i].Score >= 1 && !pending) ids.push_back(_held[i].id);
    }
    return ids;
}

// Records come back in the order of the ids. An id that is no longer held is skipped, so the
// result can be shorter than the request.
TournamentsSavedExtraScoresData SavedExtraScoresProvider::Records(const std::vector<ExtraScoreId>& ids) {
    SyncHeld();
    TournamentsSavedExtraScoresData records;
    const std::vector<TournamentsRequestExtraScoreData>& scores = _dataWrapper->Data().ExtraScores;
    for (const ExtraScoreId id : ids) {
        const auto held = std::ranges::find(_held, id, &Held::id);
        if (held != _held.end()) records.ExtraScores.push_back(scores[held - _held.begin()]);
    }
    return records;
}

void SavedExtraScoresProvider::AddToPending(const std::vector<ExtraScoreId>& ids) {
    _pendingForResponse.insert(_pendingForResponse.end(), ids.begin(), ids.end());
}

// Both outcomes clear the pending marks, but only success erases the records.
void SavedExtraScoresProvider::RemoveFromPending(bool success, const std::vector<ExtraScoreId>& ids) {
    if (ids.empty()) return;
    SyncHeld();
    std::vector<TournamentsRequestExtraScoreData>& scores = _dataWrapper->Data().ExtraScores;
    bool removed = false;
    for (const ExtraScoreId id : ids) {
        if (const auto found = std::ranges::find(_pendingForResponse, id); found != _pendingForResponse.end()) {
            _pendingForResponse.erase(found);
        }
        if (!success) continue;
        const auto held = std::ranges::find(_held, id, &Held::id);
        if (held == _held.end()) continue;
        // The position in _held locates the stored record, so this erase comes first: the next one
        // invalidates the iterator. Both lists have to lose the same index. With ids 1, 2 and 3,
        // confirming 2 removes index 1 from each and leaves 3 beside its own record.
        scores.erase(scores.begin() + (held - _held.begin()));
        _held.erase(held);
        removed = true;
    }
    if (removed) _dataWrapper->Write();
}

// Pending records count too, since they stay stored until the server confirms them.
int32_t SavedExtraScoresProvider::GetSummaryScore() {
    int32_t sum = 0;
    for (const auto& score : _dataWrapper->Data().ExtraScores) sum += score.Score;
    return sum;
}

}  // namespace veltrix::tournaments
