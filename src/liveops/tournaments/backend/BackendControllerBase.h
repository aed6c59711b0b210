#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/base/Bytes.h"
#include "engine/base/Callback.h"
#include "engine/base/Event.h"
#include "engine/base/Object.h"
#include "liveops/tournaments/backend/RequestHeaders.h"
#include "liveops/tournaments/data/TournamentsRecords.h"

namespace veltrix::net {
class IWebRequestProvider;
class BaseServerLink;
struct WebRequestResponse;
}  // namespace veltrix::net

namespace veltrix::storage {
class LocalStorage;
}

namespace veltrix::tournaments {

class TimeStampController;
class CommonPersistentDataWrapper;
class LastRequestDataWrapper;
class UserTokenDataWrapper;
class TournamentsResponseDataWrapper;

/// (success, body, headers); the headers are empty after a time-out.
using BackendAnswer = Callback<bool, const Bytes&, const net::HttpHeaders&>;

/// Sends one request to one path of the tournaments server and reads the server's time headers from every answer.
class BackendControllerBase final : public Object {
public:
    /// Throws `std::invalid_argument` for an empty endpoint.
    BackendControllerBase(std::string endpoint, const AppInfoProvider& appInfo, net::IWebRequestProvider& requests);

    /// Gives the request's id, or 0 when none was made.
    int64_t RequestGet(const HeadersInfo& info);
    /// Gives 0, and never answers, when the body cannot be written.
    int64_t Request(const HeadersInfo& info, const TournamentsRequestData& body, BackendAnswer answer);
    int64_t Request(const RequestHeadersBuilder& headers, Bytes body, BackendAnswer answer);
    void Abort(int64_t requestId);

    void TryUpdateTimestamp(const net::HttpHeaders& headers);
    void TryUpdateNextTimeUpdate(const net::HttpHeaders& headers);

    Event<int64_t> OnTimeStampReceived;
    Event<int64_t> OnNextUpdateTimeStampReceived;

private:
    std::string Url() const;
    int Timeout() const;

    std::string _endpoint;
    const AppInfoProvider& _appInfoProvider;
    net::IWebRequestProvider& _requests;
    net::BaseServerLink* _serverLink;
};

/// The last failure, for the next request's headers, and when the next "/2.0" request is due after a failure.
class BackendErrorResponseController {
public:
    explicit BackendErrorResponseController(TimeStampController& timeStamps) : _timeStampController(timeStamps) {}

    int32_t LastErrorCode = -1;
    std::string LastErrorMessage;

    void RegisterFail(const Bytes& body, const net::HttpHeaders& headers, const Action& onRetry);
    void RegisterSuccess();
    void ResetRetries() { _currentRetry = 0; }
    /// (is maintenance, should update maintenance).
    static std::pair<bool, bool> IsOnMaintenance(const net::HttpHeaders& headers);

    void SetLastErrorData(int32_t code, const Bytes& body);
    void DefaultRetry(const Action& onRetry);
    void RetryAtTime(int64_t unixTime, const Action& onRetry);
    /// Whole minutes, drawn anew on each call.
    static int32_t GetDelayForRetry(int32_t retry);
    int32_t CurrentRetry() const { return _currentRetry; }

private:
    TimeStampController& _timeStampController;
    int32_t _currentRetry = 0;
};

/// The module's stored exchange: the user token, the last accepted request and the merged answer.
class TournamentsManagerData {
public:
    explicit TournamentsManagerData(storage::LocalStorage& storage);
    ~TournamentsManagerData();

    // "Get": the plain names are the records' own types.
    UserTokenData& GetUserTokenData();
    LastRequestData& GetLastRequestData();
    TournamentsResponseData& SingleResponse();
    bool HasSavedBackendSingleResponse() const;
    void SaveUserTokenData();
    void SaveLastRequestData();
    void SaveSingleResponseData();
    /// Deletes all three files.
    void Clear();

private:
    std::unique_ptr<UserTokenDataWrapper> _userToken;
    std::unique_ptr<LastRequestDataWrapper> _lastRequest;
    std::unique_ptr<TournamentsResponseDataWrapper> _response;
};

/// Decodes a "/2.0" answer and accepts it only when it fits the answer saved before.
class SingleResponseBuilder {
public:
    explicit SingleResponseBuilder(TournamentsManagerData& data) : _data(data) {}

    std::optional<TournamentsResponseData> BuildResponseData(const Bytes& body) const;
    static bool IsValidResponse(const TournamentsResponseData& received, const TournamentsResponseData& saved);
    static bool IsValidFirstResponse(const TournamentsResponseData& received);

private:
    TournamentsManagerData& _data;
};

class TournamentEvent;

/// The server's maintenance, kept in "persistent_data" so that it outlives a restart.
class TournamentsMaintenanceController {
public:
    explicit TournamentsMaintenanceController(CommonPersistentDataWrapper& persistent) : _persistent(persistent) {}

    bool IsOnMaintenance() const;
    /// Leaving maintenance forgets that its popup was shown.
    void SetMaintenanceState(bool isOnMaintenance);
    bool ShouldShowPopupFromEventScreen() const;
    bool IsOnMaintenanceAfterFinishedTournament(const TournamentEvent& tournament) const;
    /// The server still counts calibration games that the player has all played here.
    bool IsOnMaintenanceAfterLocalCalibrationFinished(const TournamentEvent& tournament) const;
    bool IsOnMaintenanceWithoutLeaderboards(const TournamentEvent& tournament) const;
    bool ShouldShowPopupFromMainScreen(const TournamentEvent& tournament) const;
    bool ShouldShowMaintenanceStateOnWidget(const TournamentEvent& tournament) const {
        return ShouldShowPopupFromMainScreen(tournament);
    }
    /// Calibration games are left here, so the calibration screen still makes sense.
    bool ShouldShowCalibration(const TournamentEvent& tournament) const;
    void SetPopupShown();
    Event<> MaintenanceStateChanged;

private:
    CommonPersistentDataWrapper& _persistent;
};

}  // namespace veltrix::tournaments
