/*
 * Turns session starts, app state changes, won levels and screen requests into requests to the
 * tournaments server, and merges the answers into one stored response. OnAuth compares the current
 * token with the stored one and raises events that lead to SignOut, SignIn or ContinueSession; the
 * last two make sure a request manager for that token exists. Its events come back here: a success
 * is merged, saved and raised to listeners, a retry goes to the scheduler, and a failure answers
 * the waiting callbacks. The constructor only wires the handlers; Initialize then runs the first
 * OnAuth.
 */
#include "liveops/tournaments/backend/TournamentsBackendController.h"

#include "engine/base/Log.h"
#include "liveops/tournaments/TournamentsConstants.h"
#include "liveops/tournaments/backend/Optimize.h"
#include "liveops/tournaments/data/TournamentsPaths.h"
#include "liveops/tournaments/migrations/TournamentsMigrations.h"
#include "platform/app/IQuilAppController.h"

namespace veltrix::tournaments {

// ---- TournamentsAuthManager --------------------------------------------------------------------------------------

void TournamentsAuthManager::OnAuth(const std::string& token) {
    // A copy, because the handlers raised below change this field: SignOut clears the manager data
    // and CreateRequestManager writes the new token.
    const std::string stored = _data.GetUserTokenData().Value;
    // With no token, a stored user is signed out; if nothing was stored either, nothing is raised.
    if (token.empty()) {
        if (!stored.empty()) OnUserLogOut.Raise();
        return;
    }
    // Raised before the tokens are compared, so its handlers run for a continued session as well
    // as for a new user, ahead of that user's first request.
    OnUserStartLogIn.Raise(token);
    if (!stored.empty()) {
        if (stored == token) {
            OnUserSession.Raise(token);
            return;
        }
        // Stored A and token B give start(B), log-out, log-in(B). Log-out has to come first, since
        // SignOut destroys the request manager and clears the data that SignIn then sets up.
        OnUserLogOut.Raise();
    }
    OnUserLogIn.Raise(token);
}

// ---- TournamentsBackendController --------------------------------------------------------------------------------

TournamentsBackendController::TournamentsBackendController(TournamentsBackendServices services,
                                                           CommonPersistentDataWrapper& persistent,
                                                           TournamentsMaintenanceController& maintenance,
                                                           SavedGamesProvider& games,
                                                           SavedExtraScoresProvider& extraScores)
    : _services(services),
      _persistent(persistent),
      _maintenance(maintenance),
      _games(games),
      _extraScores(extraScores),
      _managerData(services.localStorage),
      _authManager(_managerData) {
    _scheduler = std::make_unique<TournamentsRequestScheduler>(
        services.timeStamps, Action(this, &TournamentsBackendController::RetryScheduled));
    _backend = std::make_unique<BackendControllerBase>(std::string(constants::kBackendEndpoint), services.appInfo,
                                                       services.requestsProvider);
    // Time-only requests have their own endpoint and backend. Just the time stamp event is wired
    // for it, so its answers do not move the next-update time.
    _timeStampBackend = std::make_unique<BackendControllerBase>(std::string(constants::kEndPointTimeStamp),
                                                                services.appInfo, services.requestsProvider);
    // The handlers capture a pointer to the controller itself rather than the services parameter,
    // which ends with this constructor.
    TimeStampController* timeStamps = &services.timeStamps;
    _backend->OnTimeStampReceived.Subscribe(this, [timeStamps](int64_t time) { timeStamps->UpdateTimeStamp(time); });
    _backend->OnNextUpdateTimeStampReceived.Subscribe(
        this, [timeStamps](int64_t time) { timeStamps->UpdateNextUpdateTimeStamp(time); });
    _timeStampBackend->OnTimeStampReceived.Subscribe(this,
                                                     [timeStamps](int64_t time) { timeStamps->UpdateTimeStamp(time); });
    services.timeStamps.OnTimestamp.Subscribe(this, &TournamentsBackendController::OnTimestamp);
    // Read before Initialize, because ContinueSession may need the id in the first auth pass.
    _tournamentIdToMigrate = TournamentsApiMigration(services.localStorage).GetTournamentIdToMigrate();

    _authManager.OnUserLogOut.Subscribe(this, &TournamentsBackendController::SignOut);
    _authManager.OnUserLogIn.Subscribe(this, &TournamentsBackendController::SignIn);
    _authManager.OnUserSession.Subscribe(this, &TournamentsBackendController::ContinueSession);
    // Results saved without a token are handed to the arriving user before the upload for previous
    // users, which would otherwise meet them under a token that is not the current one.
    _authManager.OnUserStartLogIn.Subscribe(this, &TournamentsBackendController::OverrideEmptyTokens);
    _authManager.OnUserStartLogIn.Subscribe(this, &TournamentsBackendController::SendSavedGameResultsForPreviousUsers);
}

TournamentsBackendController::~TournamentsBackendController() = default;

void TournamentsBackendController::Initialize() {
    // The session handler is subscribed after this pass; each later session start repeats the
    // pass.
    _authManager.OnAuth(_services.appInfo.Kuid());
    _services.appController.SessionStateChanged.Subscribe(this, &TournamentsBackendController::OnSessionState);
    _services.appController.AppStateChanged.Subscribe(this, &TournamentsBackendController::OnAppState);
}

void TournamentsBackendController::OnSessionState(platform::QuilSessionState state) {
    if (state != platform::QuilSessionState::started) return;
    // The known server time is dropped with the old session, so DoTimeStamp is free to ask again.
    _services.timeStamps.HasServerTimeStamp = false;
    _authManager.OnAuth(_services.appInfo.Kuid());
}

void TournamentsBackendController::OnAppState(platform::QuilAppState state) {
    if (state != platform::QuilAppState::foreground) return;
    // Must be cleared before DoTimeStamp, which returns at once while a server time is held.
    _services.timeStamps.HasServerTimeStamp = false;
    DoTimeStamp();
}

void TournamentsBackendController::OnTimestamp() {
    _games.TryApplyServerTimestamp();
    _extraScores.TryApplyServerTimestamp();
}

void TournamentsBackendController::OverrideEmptyTokens(const std::string& token) {
    _games.OverrideEmptyTokensForSavedGameResults(token);
}

// Also reached from ContinueSession when the module has just started, so OnUserLogIn is raised for
// a returning user too, once the manager exists. The token is stored and saved before that event,
// so listeners that read the manager data find the new user.
void TournamentsBackendController::CreateRequestManager(const std::string& token) {
    _requestManager = std::make_unique<TournamentsRequestManager>(
        token, _services.timeStamps, _managerData, SingleResponseBuilder(_managerData), _services.appStateSender,
        _games, _extraScores, *_backend);
    _requestManager->OnResponseSuccess.Subscribe(this, &TournamentsBackendController::OnTournamentResponse);
    _requestManager->OnResponseRetry.Subscribe(this, &TournamentsBackendController::OnRetry);
    _requestManager->OnResponseFail.Subscribe(this, &TournamentsBackendController::OnTournamentFail);
    _managerData.GetUserTokenData().Value = token;
    _managerData.SaveUserTokenData();
    OnUserLogIn.Raise(token);
}

void TournamentsBackendController::SignIn(const std::string& token) {
    CreateRequestManager(token);
    _requestManager->SendRequestToServer(RequestReason::session, {});
}

// Picks one of three ways on: with no saved response it asks the server, with a pending upgrade it
// sends the stored tournament's id, and otherwise it replays the stored response.
void TournamentsBackendController::ContinueSession(const std::string& token) {
    if (!_requestManager) CreateRequestManager(token);
    if (!_managerData.HasSavedBackendSingleResponse()) {
        // Without a migrated id the empty string makes the request manager turn this upgrade into
        // a session request.
        _requestManager->SendRequestToServer(RequestReason::upgrade, _tournamentIdToMigrate.value_or(""));
        return;
    }
    TournamentsResponseData& stored = _managerData.SingleResponse();
    // The active-request check matters because SendRequestToServer ignores calls while one is
    // running: OnUpgradeSucceeded would then take the other request's success for the upgrade's
    // and clear the flag.
    if (_persistent.Data().ShouldUpgradeEvent && stored.Tournament() && !stored.Tournament()->Uuid.empty() &&
        !_requestManager->HasActiveRequest()) {
        _requestManager->OnResponseSuccess.Subscribe(this, &TournamentsBackendController::OnUpgradeSucceeded);
        _requestManager->SendRequestToServer(RequestReason::upgrade, stored.Tournament()->Uuid);
        return;
    }
    // Marks the data as coming from disk. OnTournamentAssetsLoaded reads this flag and follows up
    // with a session request to refresh it.
    stored.IsUpdatedFromServer = false;
    RaiseResponseUpdated(stored);
}

// Runs on the first successful answer or on sign-out, whichever comes first; the reset id turns
// later calls into no-ops.
void TournamentsBackendController::FinishMigration() {
    if (!_tournamentIdToMigrate) return;
    _tournamentIdToMigrate.reset();
    TournamentsApiMigration(_services.localStorage).FinishMigration();
}

void TournamentsBackendController::OnUpgradeSucceeded(const TournamentsResponseData&) {
    // Subscribed for a single upgrade, so it takes itself off before clearing the flag and writing
    // it to disk.
    _requestManager->OnResponseSuccess.Unsubscribe({this, &TournamentsBackendController::OnUpgradeSucceeded});
    _persistent.Data().ShouldUpgradeEvent = false;
    _persistent.Write();
}

// The order counts: the scheduled wait and the active request end first, the last tournament id is
// read while the data still holds it, and OnUserLogOut goes out when everything is cleared.
void TournamentsBackendController::SignOut() {
    FinishMigration();
    _scheduler->TryStopScheduledRequest();
    if (_requestManager) {
        // Aborted before the manager is destroyed, because the request's answer is addressed to
        // that manager.
        _requestManager->CancelActiveRequest();
        _requestManager->ResetAllActions();
        _requestManager.reset();
    }
    if (const auto uuid = _managerData.SingleResponse().GetLastTournamentUuid(); uuid && !uuid->empty()) {
        auto progress = TournamentsEventProgressDataWrapper::Create(_services.localStorage, std::nullopt, nullptr);
        // Progress is deleted only when it belongs to the last stored tournament; progress of
        // another tournament stays on disk.
        if (progress->IsExistsOnDisk() && progress->Data().TournamentId == *uuid) progress->Delete();
    }
    _managerData.Clear();
    OnUserLogOut.Raise();
}

// Uploads what other users of this device left behind. With 3 results for A, none for B and 2 for
// the current user C, only A's go out here; C's travel with the regular requests.
void TournamentsBackendController::SendSavedGameResultsForPreviousUsers(const std::string& token) {
    const auto perUser = _games.GetGameResultsToSendPerUser(true, true);
    if (!perUser) return;
    for (const auto& [user, games] : *perUser) {
        if (user == token || games.GameResults.empty()) continue;
        // The manager is a temporary that is gone after this statement, while its upload goes on.
        SimpleRequestManager(user, _games, *_backend, _extraScores).SendGamesRequestToServerForPreviousUsers(games);
    }
}

void TournamentsBackendController::TrySendRequestToServer(RequestReason reason) {
    if (!_requestManager) return;
    std::string tournamentId;
    // Only a click looks up the tournament id. An upgrade asked for through this method has an
    // empty id and therefore goes out as a session request.
    if (reason == RequestReason::click)
        tournamentId = _managerData.SingleResponse().GetLastTournamentUuid().value_or("");
    _requestManager->SendRequestToServer(reason, tournamentId);
}

// If a request is already running, no second one is sent; the callback joins the list and hears
// the outcome of the running one.
void TournamentsBackendController::RequestTournamentInfo(RequestReason reason, Callback<bool> done) {
    if (!_requestManager) {
        // Signed out, nothing will answer: say so rather than leave the caller waiting.
        if (done) done(false);
        return;
    }
    // Listening before the send hears a request that the transport refuses at once, which would otherwise leave the
    // caller waiting for an outcome that never comes.
    if (done) _infoListeners.push_back(std::move(done));
    TrySendRequestToServer(reason);
    // A body that could not be written sent nothing, and nothing will answer.
    if (!_requestManager->HasActiveRequest()) AnswerInfoListeners(false);
}

void TournamentsBackendController::RaiseResponseUpdated(const TournamentsResponseData& response) {
    // The event comes before the callbacks, so a waiting screen is answered after the listeners
    // have taken in the response.
    OnResponseUpdated.Raise(response);
    // Any answer handed over is the outcome an info request waits for, not only one fresh from the server.
    AnswerInfoListeners(true);
}

void TournamentsBackendController::AnswerInfoListeners(bool success) {
    // The list is emptied before the calls. A listener that asks again joins the fresh list
    // instead of changing the one being walked, and none is called twice for one request.
    for (Callback<bool>& listener : std::exchange(_infoListeners, {})) listener(success);
}

// Hands listeners a response without a tournament or result; the stored response is left as it is,
// and PrepareNextTournament can raise it afterwards.
void TournamentsBackendController::FinishCurrentTournament() {
    TournamentsResponseData empty;
    empty.IsUpdatedFromServer = true;
    RaiseResponseUpdated(empty);
}

void TournamentsBackendController::ClearTournamentFinishData() {
    TournamentsResponseData& stored = _managerData.SingleResponse();
    // Without a stored result there is nothing to clear, and the write to disk is skipped.
    if (!stored.TournamentResult()) return;
    stored.ClearFinish();
    _managerData.SaveSingleResponseData();
}

void TournamentsBackendController::PrepareNextTournament() {
    RaiseResponseUpdated(_managerData.SingleResponse());
}

// Raises the given response as it is, neither merged into the stored one nor saved.
void TournamentsBackendController::ProceedResponse(const TournamentsResponseData& response) {
    RaiseResponseUpdated(response);
}

void TournamentsBackendController::OnTournamentAssetsLoaded(const TournamentsResponseData& response) {
    const TournamentsResponseTournamentData* actual = response.GetActualTournamentResponse();
    // With no valid tournament in the response, neither the next request is scheduled nor a
    // refresh sent.
    if (!actual || !actual->IsValid()) return;
    _scheduler->ScheduleNextSingleRequest(&response);
    // Stored data needs a refresh, while a response fresh from the server does not; sending for
    // that as well would start another round with each answer.
    if (!response.IsUpdatedFromServer && _requestManager) {
        _requestManager->SendRequestToServer(RequestReason::session, {});
    }
}

void TournamentsBackendController::OnLevelCompleted(int32_t score) {
    // Saved before the send, which collects its games from the same provider. If a request is
    // already running, the send is ignored and the level goes out once that request succeeds.
    _games.SavePassedLevel(score, _managerData.GetUserTokenData().Value);
    if (_requestManager) _requestManager->SendRequestToServer(RequestReason::game, {});
}

void TournamentsBackendController::DoTimeStamp() {
    // A running main request makes this one needless, since its backend reports the server time as
    // well.
    if (_services.timeStamps.HasServerTimeStamp || !_requestManager || _requestManager->HasActiveRequest()) return;
    _timeStampBackend->RequestGet({.authToken = _managerData.GetUserTokenData().Value});
}

void TournamentsBackendController::OnTournamentResponse(const TournamentsResponseData& response) {
    // Any readable success proves that the server is working, even if the answer is dropped below.
    _maintenance.SetMaintenanceState(false);
    FinishMigration();
    TournamentsResponseData& stored = _managerData.SingleResponse();
    // An answer that does not fit the stored one schedules no retry, so a screen waiting for an outcome would wait for
    // ever: it hears a failure instead.
    const auto dropped = [this] { AnswerInfoListeners(false); };
    if (const TournamentsResponseTournamentData* result = response.TournamentResult()) {
        // A force kill replaces the stored result without comparing ids.
        if (response.IsForceKill()) {
            stored.SetTournamentResult(result);
        } else {
            // A regular result has to belong to the running tournament. With A stored, a result
            // for B is dropped and the stored data stays untouched.
            if (!stored.Tournament() || stored.Tournament()->Uuid != result->Uuid) return dropped();
            TournamentsResponseTournamentData merged = *result;
            // Info and GamesLeft are taken over from the running tournament, whatever the result
            // carried in them.
            merged.SetInfo(stored.Tournament()->Info());
            merged.GamesLeft = stored.Tournament()->GamesLeft;
            stored.SetTournamentResult(&merged);
        }
        // The finished tournament leaves before the next block compares ids. With A stored, an
        // answer holding A's result and a new tournament B therefore passes: A becomes the result
        // and B the running one.
        stored.SetTournament(nullptr);
    }
    if (const TournamentsResponseTournamentData* tournament = response.Tournament()) {
        const TournamentsResponseTournamentData* current = stored.Tournament();
        // Without a result, a running tournament can only be updated by itself; one with another
        // id is dropped.
        if (current && current->Uuid != tournament->Uuid) return dropped();
        TournamentsResponseTournamentData merged = *tournament;
        // An update may leave out the info, in which case the info already held is kept.
        if (current && !merged.Info()) merged.SetInfo(current->Info());
        stored.SetTournament(&merged);
    }
    stored.IsUpdatedFromServer = true;
    // Saved before it is raised, so what listeners act on is already on disk.
    _managerData.SaveSingleResponseData();
    RaiseResponseUpdated(stored);
}

void TournamentsBackendController::OnTournamentFail(const TournamentsResponseFailData& fail) {
    // An unreadable body reports false for both flags and so leaves the maintenance state alone.
    if (fail.ShouldUpdateMaintenance) _maintenance.SetMaintenanceState(fail.IsMaintenance);
    OnTournamentSingleUpdatedFailed.Raise();
    AnswerInfoListeners(false);
}

void TournamentsBackendController::OnRetry(const TournamentsResponseData& response) {
    _scheduler->ScheduleNextSingleRequest(&response);
}

void TournamentsBackendController::RetryScheduled() {
    // The empty reason marks a scheduled request: when it fails, the request manager keeps its
    // retry count instead of starting over.
    if (_requestManager) _requestManager->SendRequestToServer(RequestReason::empty, {});
}

// Gives either a list with at least one result or nothing: a missing token, a missing entry and an
// empty list all end as nullopt. GetLastLocalGameResult relies on this.
std::optional<TournamentsSavedGameResultsData> TournamentsBackendController::GetLocalGameResults() {
    const std::string& token = _managerData.GetUserTokenData().Value;
    if (token.empty()) return std::nullopt;
    auto perUser = _games.GetGameResultsToSendPerUser(false, false);
    if (!perUser) return std::nullopt;
    const auto found = perUser->find(token);
    if (found == perUser->end() || found->second.GameResults.empty()) return std::nullopt;
    return found->second;
}

std::optional<TournamentsSavedGameResultData> TournamentsBackendController::GetLastLocalGameResult() {
    const auto results = GetLocalGameResults();
    if (!results) return std::nullopt;
    // Taking the last element needs no size check, because GetLocalGameResults does not hand out
    // an empty list.
    return results->GameResults.back();
}

int32_t TournamentsBackendController::GetLocalPlayedGamesCount() {
    const auto results = GetLocalGameResults();
    return results ? static_cast<int32_t>(results->GameResults.size()) : 0;
}

}  // namespace veltrix::tournaments
