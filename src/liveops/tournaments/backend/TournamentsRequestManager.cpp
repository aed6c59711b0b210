/*
 * Builds the requests of one user, keeps track of what each carries, and handles the answers.
 * Results are marked pending as they enter a body and released when the answer arrives or nothing
 * could be sent, so the same level does not go out in two requests at once. SendRequestToServer
 * stores the reason, body and results of the active request, and OnAnswer uses them to settle it
 * before raising success, failure or retry. The scheduler is a separate timer that calls back when
 * the next request is due.
 */
#include "liveops/tournaments/backend/TournamentsRequestManager.h"

#include <algorithm>

#include "core/extensions/ComponentExt.h"
#include "core/runtime/RoutineManager.h"
#include "liveops/tournaments/TournamentsAdapters.h"
#include "liveops/tournaments/TournamentsConstants.h"
#include "liveops/tournaments/backend/Optimize.h"

namespace veltrix::tournaments {

using constants::kDefaultIntValue;

// ---- SimpleRequestManager ----------------------------------------------------------------------------------------

void SimpleRequestManager::AddGamesToRequest(const TournamentsSavedGameResultsData& games,
                                             TournamentsRequestData& body) {
    GamesProvider.AppToPending(games);
    // The list is rebuilt from the same games that were just marked, so body and pending marks
    // match.
    body.Games.clear();
    for (const auto& game : games.GameResults) body.Games.push_back(game.Result.GameInfo);
}

void SimpleRequestManager::AddExtraScoresToRequest(const std::vector<SavedExtraScoresProvider::ExtraScoreId>& scores,
                                                   TournamentsRequestData& body) {
    ExtraScoresProvider.AddToPending(scores);
    body.ExtraScores = ExtraScoresProvider.Records(scores).ExtraScores;
}

void SimpleRequestManager::SendGamesRequestToServerForPreviousUsers(const TournamentsSavedGameResultsData& games) {
    // Zone and score group get the value that stands for nothing to report; this upload is about
    // another user's games only.
    TournamentsRequestData body{.TimeZone = kDefaultIntValue, .ScoreGroup = kDefaultIntValue};
    AddGamesToRequest(games, body);
    const HeadersInfo info{.authToken = Token, .reason = RequestReason::game};
    // The upload outlives this manager: the answer belongs to the sender, which the providers outlive.
    SavedGamesProvider* provider = &GamesProvider;
    // The games are captured by value, because the caller's list is gone by the time the answer
    // arrives.
    const int64_t id = BackendController.Request(
        info, body, {&BackendController, [provider, games](bool success, const Bytes&, const net::HttpHeaders&) {
                         provider->RemoveFromPending(success, games);
                     }});
    // Nothing went out and no answer will come: left marked, these levels would wait for the next start of the game,
    // possibly past their tournament's end.
    if (id == 0) GamesProvider.RemoveFromPending(false, games);
}

// ---- TournamentsRequestManager -----------------------------------------------------------------------------------

TournamentsRequestManager::TournamentsRequestManager(std::string token, TimeStampController& timeStamps,
                                                     TournamentsManagerData& data, SingleResponseBuilder builder,
                                                     ITournamentsAppStateSender& appState, SavedGamesProvider& games,
                                                     SavedExtraScoresProvider& extraScores,
                                                     BackendControllerBase& backend)
    : SimpleRequestManager(std::move(token), games, backend, extraScores),
      _errorController(timeStamps),
      _builder(builder),
      _data(data),
      _appState(appState) {}

// Zone and score group are filled in only when they differ from what the last successful request
// reported; otherwise they get kDefaultIntValue.
TournamentsRequestData TournamentsRequestManager::CreateRequestWithGeneralData() const {
    const LastRequestData& last = _data.GetLastRequestData();
    TournamentsRequestData body;
    // Whole hours, with the fraction cut off, held to -12 to 12: an offset of 5 h 30 min gives 5,
    // -3 h 30 min gives -3, and 14 h gives 12.
    body.TimeZone =
        std::clamp(static_cast<int32_t>(Optimize::GetTimeZoneOffset().ticks / TimeSpan::kTicksPerHour), -12, 12);
    if (body.TimeZone == last.TimeZone) body.TimeZone = kDefaultIntValue;
    body.ScoreGroup = _appState.ScoreGroup();
    // A group below 1 is not reported, just like an unchanged one.
    if (body.ScoreGroup < 1 || body.ScoreGroup == last.ScoreGroup) body.ScoreGroup = kDefaultIntValue;
    return body;
}

void TournamentsRequestManager::SendRequestToServer(RequestReason reason, const std::string& tournamentId) {
    // A call during an active request is dropped, not queued. Levels won meanwhile are not lost:
    // OnAnswer looks for them after a success.
    if (_activeRequestId > 0) return;
    TournamentsRequestData body = CreateRequestWithGeneralData();

    // Collected before anything is marked, since AddGamesToRequest makes these games pending and
    // they would no longer count as ready.
    TournamentsSavedGameResultsData games = GamesToSend();
    if (!games.GameResults.empty()) AddGamesToRequest(games, body);
    const std::vector<SavedExtraScoresProvider::ExtraScoreId> scores = ExtraScoresProvider.GetScores();
    AddExtraScoresToRequest(scores, body);

    std::string sentId;
    // The id goes out only with a click or an upgrade. An upgrade without an id becomes a session
    // request, and the remaining reasons ignore the id passed in.
    if (reason == RequestReason::click) sentId = tournamentId;
    if (reason == RequestReason::upgrade) {
        if (tournamentId.empty()) {
            reason = RequestReason::session;
        } else {
            sentId = tournamentId;
        }
    }
    const HeadersInfo info{.authToken = Token,
                           .lastState = _data.GetLastRequestData().ServerState,
                           .reason = reason,
                           .tournamentId = sentId,
                           .lastErrorCode = _errorController.LastErrorCode,
                           .lastErrorMessage = _errorController.LastErrorMessage};
    // Kept before the request starts, because OnAnswer reads these fields. The reason is the final
    // one, after a possible change from upgrade to session.
    _activeReason = reason;
    _activeBody = body;
    _activeGames = games;
    _activeScores = scores;
    _activeRequestId = BackendController.Request(info, body, {this, &TournamentsRequestManager::OnAnswer});
    if (_activeRequestId == 0) {
        // Nothing went out and no answer will come: left marked, these results would wait for the next start of the
        // game, possibly past their tournament's end.
        GamesProvider.RemoveFromPending(false, _activeGames);
        ExtraScoresProvider.RemoveFromPending(false, _activeScores);
    }
}

// No token, no results and no entry for this user all give an empty list, which callers read as
// nothing to send.
TournamentsSavedGameResultsData TournamentsRequestManager::GamesToSend() const {
    if (Token.empty()) return {};
    auto perUser = GamesProvider.GetGameResultsToSendPerUser(true, true);
    if (!perUser) return {};
    const auto found = perUser->find(Token);
    return found != perUser->end() ? found->second : TournamentsSavedGameResultsData{};
}

void TournamentsRequestManager::CancelActiveRequest() {
    if (_activeRequestId > 0) BackendController.Abort(_activeRequestId);
    // With the id back at 0, the next SendRequestToServer is no longer turned away.
    _activeRequestId = 0;
}

void TournamentsRequestManager::ResetAllActions() {
    OnResponseSuccess.Clear();
    OnResponseRetry.Clear();
    OnResponseFail.Clear();
}

void TournamentsRequestManager::RaiseRetry() {
    // A failed request has no response of its own, so the stored one is passed on; the scheduler
    // reads from it whether a tournament is still running.
    OnResponseRetry.Raise(_data.SingleResponse());
}

void TournamentsRequestManager::OnAnswer(bool success, const Bytes& body, const net::HttpHeaders& headers) {
    // Cleared first, so that handlers raised below, and the follow-up at the end, can send a new
    // request.
    _activeRequestId = 0;
    // The exchange empties the active lists, so these results are released once. The success flag
    // tells the providers whether they were delivered or have to go out again.
    GamesProvider.RemoveFromPending(success, std::exchange(_activeGames, {}));
    ExtraScoresProvider.RemoveFromPending(success, std::exchange(_activeScores, {}));

    if (!success) {
        const auto [isMaintenance, shouldUpdate] = BackendErrorResponseController::IsOnMaintenance(headers);
        OnResponseFail.Raise({isMaintenance, shouldUpdate});
        // Only failures of scheduled requests, which have the empty reason, add up. If two of
        // those fail and then a click fails, the count starts over with the click.
        if (_activeReason != RequestReason::empty) _errorController.ResetRetries();
        _errorController.RegisterFail(body, headers, {this, &TournamentsRequestManager::RaiseRetry});
        return;
    }
    _errorController.RegisterSuccess();
    std::optional<TournamentsResponseData> response = _builder.BuildResponseData(body);
    // An unreadable body counts as a failure that says nothing about maintenance. The last request
    // data is not updated, so zone and score group are reported again.
    if (!response) {
        OnResponseFail.Raise({false, false});
        RaiseRetry();
        return;
    }
    // Comes before the event, because a handler may send the next request, which replaces the
    // active body and reads the server state saved here.
    UpdateLastRequestData(_activeBody, headers);
    OnResponseSuccess.Raise(*response);
    // A level won while this request was on its way, or before the server's time was known, went without it: it
    // goes now rather than at the next scheduled request, which may be hours or a restart away.
    if (!GamesToSend().GameResults.empty()) SendRequestToServer(RequestReason::game, {});
}

void TournamentsRequestManager::UpdateLastRequestData(const TournamentsRequestData& body,
                                                      const net::HttpHeaders& headers) {
    LastRequestData& last = _data.GetLastRequestData();
    // The placeholder must not overwrite a real value. If zone 2 was reported before and this body
    // left it out, 2 stays and the next request still compares against it.
    if (body.TimeZone != kDefaultIntValue) last.TimeZone = body.TimeZone;
    if (body.ScoreGroup != kDefaultIntValue) last.ScoreGroup = body.ScoreGroup;
    RequestHeadersBuilder::RetrieveStringHeader(&headers, constants::kStateHeader, last.ServerState);
    _data.SaveLastRequestData();
}

// ---- TournamentsRequestScheduler ---------------------------------------------------------------------------------

void TournamentsRequestScheduler::ScheduleNextSingleRequest(const TournamentsResponseData* response) {
    // Null leaves a running wait as it is, unlike a finished response, which ends it below.
    if (!response) return;
    // Stopped before the checks, so an old wait does not survive a response that calls for no
    // further request.
    TryStopScheduledRequest();
    if (response->IsFinished() || !response->Tournament()) return;
    const int64_t delay = _timeStampController.GetNextRequestDelay();
    // A delay under one second schedules nothing, rather than firing at once.
    if (delay < 1) return;
    _scheduledDelay = delay;
    _routine = core::InvokeAction(core::RoutineManager::Instance(), {this, [this] { _retry(); }},
                                  static_cast<float>(delay), true);
}

// Called before each new wait and on sign-out, whether or not a wait is running.
void TournamentsRequestScheduler::TryStopScheduledRequest() {
    _routine.Stop();
    _routine = {};
    _scheduledDelay = 0;
}

}  // namespace veltrix::tournaments
