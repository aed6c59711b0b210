/*
 * Declares the request managers and the timer that paces them. The simple manager holds what both
 * kinds of upload share: a token, the result providers and the backend. The derived one adds
 * answers, errors and the record of the single active request, while the scheduler knows nothing
 * of requests and just calls its action when the delay is over. The owner links them by passing
 * the retry event to the scheduler and the scheduler's action back to SendRequestToServer.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/base/Event.h"
#include "engine/base/Object.h"
#include "engine/scene/Routine.h"
#include "liveops/tournaments/backend/BackendControllerBase.h"
#include "liveops/tournaments/data/SavedResultsProviders.h"

namespace veltrix::tournaments {

class ITournamentsAppStateSender;

struct TournamentsResponseFailData {
    // Read only when ShouldUpdateMaintenance is true; otherwise the current state stays.
    bool IsMaintenance = false;
    bool ShouldUpdateMaintenance = false;
};

/// Uploads the saved games of a user who is no longer signed in: one request, no retry.
class SimpleRequestManager : public Object {
public:
    // The token is the manager's own copy, while the providers and the backend are referenced and
    // have to outlive it.
    SimpleRequestManager(std::string token, SavedGamesProvider& games, BackendControllerBase& backend,
                         SavedExtraScoresProvider& extraScores)
        : Token(std::move(token)), GamesProvider(games), BackendController(backend), ExtraScoresProvider(extraScores) {}

    // Marks the games as pending besides filling the body, so each call needs a matching
    // RemoveFromPending on the provider.
    void AddGamesToRequest(const TournamentsSavedGameResultsData& games, TournamentsRequestData& body);
    void AddExtraScoresToRequest(const std::vector<SavedExtraScoresProvider::ExtraScoreId>& scores,
                                 TournamentsRequestData& body);
    void SendGamesRequestToServerForPreviousUsers(const TournamentsSavedGameResultsData& games);

    // Fixed for the manager's life: another user gets another manager.
    const std::string Token;
    SavedGamesProvider& GamesProvider;
    BackendControllerBase& BackendController;
    SavedExtraScoresProvider& ExtraScoresProvider;
    // Raised by the derived manager; uploads for previous users settle their games without it.
    Event<const TournamentsResponseData&> OnResponseSuccess;
};

/// The signed-in user's "/2.0" requests, one at a time.
class TournamentsRequestManager final : public SimpleRequestManager {
public:
    TournamentsRequestManager(std::string token, TimeStampController& timeStamps, TournamentsManagerData& data,
                              SingleResponseBuilder builder, ITournamentsAppStateSender& appState,
                              SavedGamesProvider& games, SavedExtraScoresProvider& extraScores,
                              BackendControllerBase& backend);

    // Ignored while a request is active. The id matters for click and upgrade only.
    void SendRequestToServer(RequestReason reason, const std::string& tournamentId);
    bool HasActiveRequest() const { return _activeRequestId > 0; }
    const std::string& GetUserToken() const { return Token; }
    void CancelActiveRequest();
    // Drops every subscriber of the three events, not just those of one owner, so it belongs to
    // taking the manager down.
    void ResetAllActions();
    TournamentsRequestData CreateRequestWithGeneralData() const;
    const BackendErrorResponseController& ErrorController() const { return _errorController; }

    // Carries the stored response, not the one that failed.
    Event<const TournamentsResponseData&> OnResponseRetry;
    Event<const TournamentsResponseFailData&> OnResponseFail;

private:
    void OnAnswer(bool success, const Bytes& body, const net::HttpHeaders& headers);
    void UpdateLastRequestData(const TournamentsRequestData& body, const net::HttpHeaders& headers);
    void RaiseRetry();
    /// The signed-in user's won levels that are ready to go and not already on their way.
    TournamentsSavedGameResultsData GamesToSend() const;

    BackendErrorResponseController _errorController;
    SingleResponseBuilder _builder;
    TournamentsManagerData& _data;
    ITournamentsAppStateSender& _appState;
    // Above 0 while a request is on its way, otherwise 0; this is what keeps requests to one at a
    // time.
    int64_t _activeRequestId = 0;
    RequestReason _activeReason = RequestReason::empty;
    // What the active request reported, kept so that a success can record it as the last known
    // values.
    TournamentsRequestData _activeBody;
    // The results marked pending for the active request, needed to release exactly those when it
    // ends.
    TournamentsSavedGameResultsData _activeGames;
    std::vector<SavedExtraScoresProvider::ExtraScoreId> _activeScores;
};

/// Waits until the next request is due and then asks for one.
class TournamentsRequestScheduler final : public Object {
public:
    TournamentsRequestScheduler(TimeStampController& timeStamps, Action retry)
        : _timeStampController(timeStamps), _retry(std::move(retry)) {}

    // Replaces a running wait. No new one starts for a finished response, for one without a
    // tournament, or when the delay is below one second.
    void ScheduleNextSingleRequest(const TournamentsResponseData* response);
    void TryStopScheduledRequest();
    bool IsScheduled() const { return _routine.IsRunning(); }
    /// Seconds of the running wait.
    int64_t ScheduledDelay() const { return _scheduledDelay; }

private:
    TimeStampController& _timeStampController;
    Action _retry;
    RoutineHandle _routine;
    // Set back to 0 when the wait is stopped.
    int64_t _scheduledDelay = 0;
};

}  // namespace veltrix::tournaments
