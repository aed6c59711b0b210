/*
 * Declares the token check and the controller that drives the exchange with the tournaments server
 * for the signed-in user. The auth manager turns a token into events, and the controller answers
 * them by creating, using or dropping the request manager of that user. Both work on the same
 * manager data, which holds the stored token and response. Callers construct the controller,
 * subscribe to its events and then call Initialize; after that, outcomes reach them through those
 * events or a one-time callback.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/base/Event.h"
#include "engine/base/Object.h"
#include "liveops/tournaments/backend/TournamentsRequestManager.h"

namespace veltrix::platform {
class IQuilAppController;
enum class QuilSessionState : int32_t;
enum class QuilAppState : int32_t;
}  // namespace veltrix::platform

namespace veltrix::tournaments {

class CommonPersistentDataWrapper;

/// Tells a new user, a continued session and a sign-out apart.
class TournamentsAuthManager {
public:
    // Keeps a reference, so the data has to outlive this object.
    explicit TournamentsAuthManager(TournamentsManagerData& data) : _data(data) {}

    void OnAuth(const std::string& token);

    // Raised for a non-empty token before it is known whether a log-in or a session follows.
    Event<const std::string&> OnUserStartLogIn;
    Event<const std::string&> OnUserLogIn;
    Event<const std::string&> OnUserSession;
    // Raised when the token is gone, and also between two users, just before OnUserLogIn for the
    // new one.
    Event<> OnUserLogOut;

private:
    TournamentsManagerData& _data;
};

/// What the exchange needs of the module.
struct TournamentsBackendServices {
    // References only, nothing is owned. The controller keeps a copy of this struct, so the
    // objects behind it have to outlive the controller.
    storage::LocalStorage& localStorage;
    net::IWebRequestProvider& requestsProvider;
    ITournamentsAppStateSender& appStateSender;
    platform::IQuilAppController& appController;
    const AppInfoProvider& appInfo;
    TimeStampController& timeStamps;
};

/// The exchange with the tournaments server for the signed-in user: when a request goes out and why, merging each
/// valid answer into the stored one, maintenance and the next request.
class TournamentsBackendController final : public Object {
public:
    TournamentsBackendController(TournamentsBackendServices services, CommonPersistentDataWrapper& persistent,
                                 TournamentsMaintenanceController& maintenance, SavedGamesProvider& games,
                                 SavedExtraScoresProvider& extraScores);
    ~TournamentsBackendController() override;

    // Runs the first auth pass, which can raise the events below; listeners that need the first
    // response subscribe before this call.
    void Initialize();
    // Does nothing while signed out or while another request is running.
    void TrySendRequestToServer(RequestReason reason);
    /// The callback hears the next outcome, success or failure, once.
    void RequestTournamentInfo(RequestReason reason, Callback<bool> done);
    void FinishCurrentTournament();
    void ClearTournamentFinishData();
    void PrepareNextTournament();
    void ProceedResponse(const TournamentsResponseData& response);
    // Call it when the assets of a raised response are ready; the next request is scheduled from
    // here rather than on arrival of the answer.
    void OnTournamentAssetsLoaded(const TournamentsResponseData& response);
    /// The module root's won level, after its income modifiers.
    void OnLevelCompleted(int32_t score);

    // Nullopt when there is no user or no result; an empty list is not returned.
    std::optional<TournamentsSavedGameResultsData> GetLocalGameResults();
    std::optional<TournamentsSavedGameResultData> GetLastLocalGameResult();
    int32_t GetLocalPlayedGamesCount();

    TournamentsManagerData& ManagerData() { return _managerData; }
    TournamentsRequestScheduler& Scheduler() { return *_scheduler; }
    // Null while signed out, and replaced at the next sign-in, so the pointer is not to be kept.
    TournamentsRequestManager* RequestManager() { return _requestManager.get(); }

    Event<> OnTournamentSingleUpdatedFailed;
    // Raised for stored and empty responses too; IsUpdatedFromServer tells whether the data is
    // fresh.
    Event<const TournamentsResponseData&> OnResponseUpdated;
    // Follows the creation of a request manager, so a returning user triggers it once after a
    // start.
    Event<const std::string&> OnUserLogIn;
    Event<> OnUserLogOut;

private:
    void OnSessionState(platform::QuilSessionState state);
    void OnAppState(platform::QuilAppState state);
    void OnTimestamp();
    void CreateRequestManager(const std::string& token);
    void SignIn(const std::string& token);
    void ContinueSession(const std::string& token);
    void SignOut();
    void SendSavedGameResultsForPreviousUsers(const std::string& token);
    void OverrideEmptyTokens(const std::string& token);
    void DoTimeStamp();
    void OnTournamentResponse(const TournamentsResponseData& response);
    void OnTournamentFail(const TournamentsResponseFailData& fail);
    void OnRetry(const TournamentsResponseData& response);
    void OnUpgradeSucceeded(const TournamentsResponseData& response);
    /// The old data's tournament id has served its purpose.
    void FinishMigration();
    void RetryScheduled();
    void RaiseResponseUpdated(const TournamentsResponseData& response);
    void AnswerInfoListeners(bool success);

    TournamentsBackendServices _services;
    CommonPersistentDataWrapper& _persistent;
    TournamentsMaintenanceController& _maintenance;
    SavedGamesProvider& _games;
    SavedExtraScoresProvider& _extraScores;
    // Declared before the auth manager, which is built with a reference to it.
    TournamentsManagerData _managerData;
    TournamentsAuthManager _authManager;
    std::unique_ptr<TournamentsRequestScheduler> _scheduler;
    std::unique_ptr<BackendControllerBase> _backend;
    std::unique_ptr<BackendControllerBase> _timeStampBackend;
    // Declared after the backend it refers to, so it is destroyed first. Empty while signed out.
    std::unique_ptr<TournamentsRequestManager> _requestManager;
    // Holds a value until the first successful answer or a sign-out finishes the migration.
    std::optional<std::string> _tournamentIdToMigrate;
    // Callbacks waiting for the next outcome; the list is emptied before they are called.
    std::vector<Callback<bool>> _infoListeners;
};

}  // namespace veltrix::tournaments
