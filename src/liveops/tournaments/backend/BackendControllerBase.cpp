/*
 * Sends requests to the tournaments server, judges the answers and keeps the state that must
 * outlast them. A POST raises the clock and due-time events from the answer's headers, then hands
 * the answer on. For a failure, `RegisterFail` sets the next due time in `TimeStampController` and
 * calls the retry action; a good body goes to `BuildResponseData`, which checks it against the
 * stored answer without saving it. Token, last request, answer and maintenance state live in
 * storage wrappers, so a change made in memory needs a write after it.
 */
#include "liveops/tournaments/backend/BackendControllerBase.h"

#include <algorithm>
#include <random>
#include <stdexcept>

#include "liveops/tournaments/TournamentsAnalytics.h"
#include "liveops/tournaments/TournamentsConstants.h"
#include "liveops/tournaments/backend/Optimize.h"
#include "liveops/tournaments/data/TournamentsPaths.h"
#include "liveops/tournaments/event/TournamentEvent.h"
#include "net/http/IWebRequestProvider.h"
#include "net/http/ServerSettings.h"
#include "storage/Serializer.h"

namespace veltrix::tournaments {

using namespace constants;

namespace {

// On failure `code` is left untouched. The range test comes before the cast because a narrowed
// value could pass for a real code: 4294967798 would turn into 502.
bool TryGetResponseCode(const net::HttpHeaders& headers, int32_t& code) {
    int64_t value = 0;
    if (!RequestHeadersBuilder::RetrieveLongHeader(&headers, kResponseCodeHeaderKey, value)) return false;
    if (value < INT32_MIN || value > INT32_MAX) return false;
    code = static_cast<int32_t>(value);
    return true;
}

bool IsValidUtf8(std::string_view text) {
    for (size_t i = 0; i < text.size();) {
        const auto byte = static_cast<uint8_t>(text[i]);
        // The lead byte's top bits give the length: 0xC3 >> 5 is 0x6, so two bytes. A continuation
        // byte in lead position, such as 0x80, matches no case and gives 0.
        const size_t length = byte < 0x80           ? 1
                              : (byte >> 5) == 0x6  ? 2
                              : (byte >> 4) == 0xE  ? 3
                              : (byte >> 3) == 0x1E ? 4
                                                    : 0;
        // Length 0 has to fail here, or `i` would stop advancing and the loop would not end. The
        // second test keeps the inner loop from reading past a sequence cut off at the end.
        if (length == 0 || i + length > text.size()) return false;
        for (size_t k = 1; k < length; ++k) {
            if ((static_cast<uint8_t>(text[i + k]) >> 6) != 0x2) return false;
        }
        i += length;
    }
    return true;
}

/// The first `count` characters (code points) of valid UTF-8.
std::string_view FirstCharacters(std::string_view text, size_t count) {
    // Moves over a lead byte together with its continuation bytes, so the cut falls between
    // characters: a count of 2 on "é1x" gives three bytes, "é1".
    size_t at = 0;
    for (size_t characters = 0; at < text.size() && characters < count; ++characters) {
        ++at;
        while (at < text.size() && (static_cast<uint8_t>(text[at]) >> 6) == 0x2) ++at;
    }
    return text.substr(0, at);
}

}  // namespace

// ---- BackendControllerBase ---------------------------------------------------------------------------------------

BackendControllerBase::BackendControllerBase(std::string endpoint, const AppInfoProvider& appInfo,
                                             net::IWebRequestProvider& requests)
    : _endpoint(std::move(endpoint)),
      _appInfoProvider(appInfo),
      _requests(requests),
      _serverLink(net::ServerSettings::GetLinkObject(kModuleName)) {
    // The member is tested, not the parameter, which the initializer list has already moved from.
    if (_endpoint.empty()) {
        throw std::invalid_argument(std::string(constants::Logs::Tag) + " [Backend] Invalid endpoint: " + _endpoint);
    }
}

std::string BackendControllerBase::Url() const {
    return (_serverLink ? _serverLink->GetLink() : std::string()) + _endpoint;
}

int BackendControllerBase::Timeout() const {
    return _serverLink ? _serverLink->GetTimeout() : 5;
}

int64_t BackendControllerBase::RequestGet(const HeadersInfo& info) {
    const RequestHeadersBuilder builder(info, _appInfoProvider);
    // A GET has no receiver for its answer: what it brings is the server time in the headers.
    // Unlike a POST, it leaves the due time alone.
    const net::IWebRequestProvider::Handle request =
        _requests.Get(Url(), Timeout(), builder.BuildHeaders(),
                      {this, [this](const net::WebRequestResponse& response) { TryUpdateTimestamp(response.headers); }},
                      {.abortOnIncorrectHeader = true});
    return request ? request->Id() : 0;
}

int64_t BackendControllerBase::Request(const HeadersInfo& info, const TournamentsRequestData& body,
                                       BackendAnswer answer) {
    std::string error;
    std::optional<Bytes> bytes = storage::SerializeContainerSafe(body, &error);
    if (!bytes) {
        TournamentsAnalytics::GameHandledException("BackendControllerBase", ExceptionReason::write_exception,
                                                   "TournamentsRequestData", error);
        return 0;
    }
    return Request(RequestHeadersBuilder(info, _appInfoProvider), std::move(*bytes), std::move(answer));
}

int64_t BackendControllerBase::Request(const RequestHeadersBuilder& headers, Bytes body, BackendAnswer answer) {
    const net::IWebRequestProvider::Handle request =
        _requests.Post(Url(), Timeout(), headers.BuildHeaders(), std::move(body),
                       {this,
                        [this, answer](const net::WebRequestResponse& response) {
                            // Failed answers pass here too. The clock goes out first because
                            // `TimeStampController` measures a due time from it. Both go out
                            // before the answer, so a retry time that its receiver sets through
                            // `RegisterFail` comes last and is not overwritten by the one raised
                            // here.
                            TryUpdateTimestamp(response.headers);
                            TryUpdateNextTimeUpdate(response.headers);
                            answer(response.success, response.bytes, response.headers);
                        }},
                       {.abortOnIncorrectHeader = true});
    return request ? request->Id() : 0;
}

void BackendControllerBase::Abort(int64_t requestId) {
    _requests.Abort(requestId);
}

void BackendControllerBase::TryUpdateTimestamp(const net::HttpHeaders& headers) {
    int64_t time = 0;
    if (RequestHeadersBuilder::RetrieveLongHeader(&headers, kTimeHeader, time) ||
        RequestHeadersBuilder::RetrieveLongHeader(&headers, kTimestampTimeHeader, time)) {
        OnTimeStampReceived.Raise(time);
    }
}

// Raises its event on each call, since a missing or unreadable header falls back to the configured
// wait; `TryUpdateTimestamp` stays silent in that case.
void BackendControllerBase::TryUpdateNextTimeUpdate(const net::HttpHeaders& headers) {
    int64_t time = 0;
    if (!RequestHeadersBuilder::RetrieveLongHeader(&headers, kNextUpdateTimeHeader, time)) {
        // A negative configured value would put the next request in the past; it counts as no wait.
        const int32_t hours = std::max(0, _appInfoProvider.NextUpdateDefaultValueInHours());
        time = TimeStampController::DeviceUnixTime() + int64_t{3600} * hours;
    }
    OnNextUpdateTimeStampReceived.Raise(time);
}

// ---- BackendErrorResponseController ------------------------------------------------------------------------------

void BackendErrorResponseController::RegisterFail(const Bytes& body, const net::HttpHeaders& headers,
                                                  const Action& onRetry) {
    int32_t code = 0;
    // No readable code, as after a time-out with its empty headers: the retry action runs, but the
    // stored error, the retry count and the due time stay as they were.
    if (!TryGetResponseCode(headers, code)) {
        onRetry();
        return;
    }
    SetLastErrorData(code, body);
    if (code == 0 || code == 502 || code == 504) {
        DefaultRetry(onRetry);
        return;
    }
    int64_t updateTime = 0;
    if (!RequestHeadersBuilder::RetrieveLongHeader(&headers, kNextUpdateTimeHeader, updateTime)) {
        // `DefaultRetry` raises this to 3, which draws the longest wait, 300 to 359 minutes,
        // provided `kMaxRetryCount` is above 2. Being set afresh, the count does not climb when
        // such failures repeat.
        _currentRetry = 2;
        DefaultRetry(onRetry);
    } else if (code >= 400 && code <= 599) {
        // The server named the time, so no delay is drawn. A code outside 400 to 599, such as 302,
        // changes only the stored error and does not call `onRetry`.
        RetryAtTime(updateTime, onRetry);
    }
}

void BackendErrorResponseController::RegisterSuccess() {
    _currentRetry = 0;
    LastErrorCode = -1;
    // The message goes too: a later failure with an empty body would otherwise carry this one's text.
    LastErrorMessage.clear();
}

// The second flag guards the stored state: without a code above 0, as after a time-out,
// maintenance is to stay as it is. A positive code outside the range gives {false, true}.
std::pair<bool, bool> BackendErrorResponseController::IsOnMaintenance(const net::HttpHeaders& headers) {
    int32_t code = 0;
    if (!TryGetResponseCode(headers, code)) return {false, false};
    return {code >= kMaintenanceCodeFirst && code <= kMaintenanceCodeLast, code > 0};
}

void BackendErrorResponseController::SetLastErrorData(int32_t code, const Bytes& body) {
    LastErrorCode = code;
    // An empty body leaves the message as it was; a success clears it (`RegisterSuccess`).
    if (body.empty()) return;
    std::string_view text = AsText(body);
    if (!IsValidUtf8(text)) {
        TournamentsAnalytics::GameHandledException("string_serializer", ExceptionReason::parse_error, "last_error_data",
                                                   "the failure body is not UTF-8");
        text = {};
    }
    std::string kept;
    // The cut comes before the filter, so dropped characters count towards the limit: with a limit
    // of 5, `{"error"` keeps "err". No comma or line break survives, which matters because
    // `BuildHeaders` puts the message into a header, after a comma that parts it from the code.
    for (const char c : FirstCharacters(text, kMaxErrorMessageLength)) {
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == ' ') kept += c;
    }
    LastErrorMessage = std::move(kept);
}

// At the limit the due time is not moved and `onRetry` is not called, until `RegisterSuccess`,
// `ResetRetries` or `RetryAtTime` clears the count.
void BackendErrorResponseController::DefaultRetry(const Action& onRetry) {
    if (_currentRetry >= kMaxRetryCount) return;
    // Counted before the delay is drawn, so the first failure draws as retry 1: 4 minutes put the
    // due time 240 seconds ahead. It is set before `onRetry`, which may read it.
    ++_currentRetry;
    _timeStampController.UpdateNextUpdateTimeStamp(_timeStampController.ServerTimeStamp() +
                                                   int64_t{60} * GetDelayForRetry(_currentRetry));
    onRetry();
}

void BackendErrorResponseController::RetryAtTime(int64_t unixTime, const Action& onRetry) {
    // A time named by the server starts the growing delays over at the shortest.
    _currentRetry = 0;
    _timeStampController.UpdateNextUpdateTimeStamp(unixTime);
    onRetry();
}

int32_t BackendErrorResponseController::GetDelayForRetry(int32_t retry) {
    std::random_device device;
    std::mt19937 random(device());
    // Both bounds can be drawn. The random spread helps devices that failed together to come back
    // at different times.
    const auto [low, high] = retry <= 1 ? std::pair(3, 5) : retry == 2 ? std::pair(10, 15) : std::pair(300, 359);
    return std::uniform_int_distribution<int32_t>(low, high)(random);
}

// ---- TournamentsManagerData --------------------------------------------------------------------------------------

TournamentsManagerData::TournamentsManagerData(storage::LocalStorage& storage)
    : _userToken(UserTokenDataWrapper::Create(storage)),
      _lastRequest(LastRequestDataWrapper::Create(storage)),
      _response(TournamentsResponseDataWrapper::Create(storage)) {}

// Defined here because the header only forward-declares the wrappers, and `unique_ptr` needs the
// complete types to delete them.
TournamentsManagerData::~TournamentsManagerData() = default;

UserTokenData& TournamentsManagerData::GetUserTokenData() {
    return _userToken->Data();
}

LastRequestData& TournamentsManagerData::GetLastRequestData() {
    return _lastRequest->Data();
}

TournamentsResponseData& TournamentsManagerData::SingleResponse() {
    return _response->Data();
}

bool TournamentsManagerData::HasSavedBackendSingleResponse() const {
    return _response->IsExistsOnDisk();
}

void TournamentsManagerData::SaveUserTokenData() {
    _userToken->Write();
}

void TournamentsManagerData::SaveLastRequestData() {
    _lastRequest->Write();
}

void TournamentsManagerData::SaveSingleResponseData() {
    _response->Write();
}

void TournamentsManagerData::Clear() {
    _userToken->Delete();
    _response->Delete();
    _lastRequest->Delete();
}

// ---- SingleResponseBuilder ---------------------------------------------------------------------------------------

std::optional<TournamentsResponseData> SingleResponseBuilder::BuildResponseData(const Bytes& body) const {
    if (body.empty()) return std::nullopt;
    std::optional<TournamentsResponseData> received = storage::DeserializeContainerSafe<TournamentsResponseData>(body);
    if (!received) return std::nullopt;
    const bool valid = _data.HasSavedBackendSingleResponse() ? IsValidResponse(*received, _data.SingleResponse())
                                                             : IsValidFirstResponse(*received);
    if (!valid) return std::nullopt;
    return received;
}

bool SingleResponseBuilder::IsValidFirstResponse(const TournamentsResponseData& received) {
    if (received.Tournament() && !received.Tournament()->IsValid()) return false;
    return !(received.TournamentResult() && !received.TournamentResult()->IsValid());
}

bool SingleResponseBuilder::IsValidResponse(const TournamentsResponseData& received,
                                            const TournamentsResponseData& saved) {
    if (received.TournamentResult() && !received.IsForceKill()) {
        // A result has to belong to the saved tournament, so it is refused when none is saved. A
        // force kill skips this and the validity test.
        if (!saved.Tournament() || saved.Tournament()->Uuid != received.TournamentResult()->Uuid) return false;
        if (!received.TournamentResult()->IsValid()) return false;
    }
    if (!received.Tournament()) return true;
    // Another tournament may replace the saved one only along with a result: with A saved, B alone
    // is refused, while B with A's valid result goes on to B's own check.
    if (!received.TournamentResult() && saved.Tournament() && saved.Tournament()->Uuid != received.Tournament()->Uuid) {
        return false;
    }
    return received.Tournament()->IsValid();
}

// ---- TournamentsMaintenanceController ----------------------------------------------------------------------------

bool TournamentsMaintenanceController::IsOnMaintenance() const {
    return _persistent.Data().IsOnMaintenance;
}

void TournamentsMaintenanceController::SetMaintenanceState(bool isOnMaintenance) {
    CommonPersistentData& data = _persistent.Data();
    // A repeated state neither writes to storage nor raises the event, so listeners hear of real
    // changes only.
    if (data.IsOnMaintenance == isOnMaintenance) return;
    data.IsOnMaintenance = isOnMaintenance;
    if (!isOnMaintenance) data.WasMaintenancePopupShown = false;
    _persistent.Write();
    MaintenanceStateChanged.Raise();
}

bool TournamentsMaintenanceController::ShouldShowPopupFromEventScreen() const {
    return IsOnMaintenance() && !_persistent.Data().WasMaintenancePopupShown;
}

bool TournamentsMaintenanceController::IsOnMaintenanceAfterFinishedTournament(const TournamentEvent& tournament) const {
    return IsOnMaintenance() && tournament.State == TournamentState::Finished;
}

bool TournamentsMaintenanceController::IsOnMaintenanceAfterLocalCalibrationFinished(
    const TournamentEvent& tournament) const {
    return IsOnMaintenance() && tournament.CalibrationGamesLeft != 0 && tournament.GetLocalCalibrationGamesLeft() == 0;
}

bool TournamentsMaintenanceController::IsOnMaintenanceWithoutLeaderboards(const TournamentEvent& tournament) const {
    return IsOnMaintenance() && !tournament.HasLeaderboards();
}

bool TournamentsMaintenanceController::ShouldShowPopupFromMainScreen(const TournamentEvent& tournament) const {
    // Unlike the event screen's check, this ignores whether the popup was shown, so it stays true
    // for as long as one of the conditions lasts.
    return IsOnMaintenanceAfterFinishedTournament(tournament) ||
           IsOnMaintenanceAfterLocalCalibrationFinished(tournament) || IsOnMaintenanceWithoutLeaderboards(tournament);
}

bool TournamentsMaintenanceController::ShouldShowCalibration(const TournamentEvent& tournament) const {
    // Whenever this holds, `ShouldShowPopupFromMainScreen` holds as well, because there are no
    // leaderboards. A caller that prefers the calibration screen has to ask this first.
    return IsOnMaintenance() && tournament.CalibrationGamesLeft != 0 && !tournament.HasLeaderboards() &&
           tournament.GetLocalCalibrationGamesLeft() > 0 && tournament.State == TournamentState::Active;
}

void TournamentsMaintenanceController::SetPopupShown() {
    CommonPersistentData& data = _persistent.Data();
    // Meant for use during maintenance: the flag is cleared on leaving it, so one set outside
    // would still stand at the next maintenance and keep the event screen's popup away.
    if (data.WasMaintenancePopupShown) return;
    data.WasMaintenancePopupShown = true;
    _persistent.Write();
}

}  // namespace veltrix::tournaments
