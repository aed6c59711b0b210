/*
 * Talks to two servers, one for the user's profile and one for the award catalog, and hands
 * decoded answers to the callers' callbacks. Each server has its own stop, set by a 5xx answer and
 * tested before a request goes out. Profile reads start from the timestamp of the last merged
 * answer, while claims wait in a list and go out one at a time. The catalog request remembers the
 * language it was sent in, so that a later language change can be told from a change back. Request
 * ids are kept while a read, catalog request or claim post runs, and 0 means there is nothing to
 * hurry.
 */
#include "liveops/awards/backend/AwardsBackendController.h"

#include <fmt/format.h>

#include "liveops/awards/AwardsConstants.h"
#include "liveops/awards/AwardsLogs.h"
#include "liveops/awards/data/AwardsDataManager.h"
#include "liveops/awards/models/AwardsSerializers.h"
#include "localization/controller/LocalizationControllerBase.h"
#include "net/client/KNetwork.h"
#include "net/transport/BackendAddress.h"
#include "platform/ab/IQuilAbController.h"

namespace veltrix::awards {

namespace {

using Reason = net::KNetworkRequestFailedReason;

// Both ends count: 500 and 599 are server errors, 499 and 600 are not.
bool IsServerError(int64_t code) {
    return code >= 500 && code <= 599;
}

/// Takes the body and frees the handler.
Bytes TakeBody(const net::KNetworkRequestSucceedResult& result) {
    // A missing handler gives the same empty body as an empty answer, and the callers treat both
    // as no answer.
    if (!result.downloadHandler) return {};
    Bytes body = result.downloadHandler->Data();
    result.downloadHandler->Dispose();
    return body;
}

/// The settings that every awards request shares; the caller adds its callbacks.
net::KNetworkRequestModel MakeRequest(std::string url, net::HttpHeaders headers, Bytes body) {
    // The network layer is told not to dispose the download handler after a success, so each
    // success path has to free it: most through TakeBody, the 304 branch by itself, and the
    // catalog request by passing the result on.
    return {.url = std::move(url),
            .downloadHandlerProvider = net::KNetworkDownloadHandlerProviders::BufferHandlerProvider(),
            .headers = std::move(headers),
            .data = std::move(body),
            .timeOutSeconds = constants::kRequestTimeoutSeconds,
            .disposeDownloadHandlerAfterSuccess = false};
}

// The log lines give sizes where a dump of the records would: the records have no JSON form, and the product's log
// switch is off, so no line is ever made.
void LogBody(std::string_view what, size_t awards) {
    Logs::Log(Logs::SubTags::BackendApi, [&] { return fmt::format("{}: {} awards", what, awards); });
}

template <class T>
Bytes Encode(const T& record) {
    // A body that does not encode goes out empty; the server refuses it.
    return AwardsSystemSerializer::TrySerialize(record).value_or(Bytes());
}

}  // namespace

AwardsBackendController::AwardsBackendController(net::KNetwork& network,
                                                 localization::LocalizationControllerBase& localization,
                                                 AwardsDataManager& dataManager,
                                                 const platform::IQuilAppController& appController,
                                                 const platform::IQuilAbController& abController,
                                                 const core::IJsonProvider& jsonProvider)
    : _network(network),
      _upRequests(net::BackendUrl(constants::kUpServerPath), appController),
      _awardsRequests(net::BackendUrl(constants::kAwardsServerPath), appController),
      _localizationController(&localization),
      _dataManager(dataManager),
      _abController(abController),
      _jsonProvider(jsonProvider) {
    // The handler is a member of this object, so the destructor has to take it off again while the
    // language controller still exists.
    _localizationController->OnLanguageChange.Subscribe(this, &AwardsBackendController::OnLanguageChange);
}

AwardsBackendController::~AwardsBackendController() {
    // The reference is tested first because the language controller may already be gone, and its
    // event with it.
    if (_localizationController) {
        _localizationController->OnLanguageChange.Unsubscribe(this, &AwardsBackendController::OnLanguageChange);
    }
}

void AwardsBackendController::CheckAwardsRequestsPossibility(int64_t responseCode) {
    // Only the first server error is kept. After a 502, a later 503 changes nothing, and refused
    // calls go on reporting 502.
    if (!IsServerError(responseCode) || !_requestsIsAllowedToAwards) return;
    _errorCodeToAwards = responseCode;
    _requestsIsAllowedToAwards = false;
}

void AwardsBackendController::CheckUpRequestsPossibility(int64_t responseCode) {
    // Separate from the catalog's stop: a 500 from the catalog server leaves profile requests
    // running, and the other way round.
    if (!IsServerError(responseCode) || !_requestsIsAllowedToUp) return;
    _errorCodeToUp = responseCode;
    _requestsIsAllowedToUp = false;
}

void AwardsBackendController::GetUserAwards(Callback<const std::string&, const UserAwards&> onSuccess,
                                            Callback<const AwardsRequestFailedResult&> onFailed, Action notModified) {
    if (!_requestsIsAllowedToUp) {
        // The refusal is reported before this method returns, with the code that set the stop, so
        // callers must be ready for the callback inside their own call.
        onFailed({Reason::ResponseCode, _errorCodeToUp});
        return;
    }
    net::HttpHeaders headers = _upRequests.GetHeaders();
    const int64_t timestamp = _dataManager.GetUserAwardsRequestTimestamp();
    // Without a stored timestamp of at least 1 the header is left out, and the request names no
    // starting point.
    if (timestamp >= 1) headers.Set(constants::kFromHeader, std::to_string(timestamp));

    net::KNetworkRequestModel model = MakeRequest(_upRequests.ServerUrl(), std::move(headers), {});
    model.onSuccess = {this, [this, onSuccess, onFailed, notModified](const net::KNetworkRequestSucceedResult& result) {
                           // Cleared before any callback runs, so RunWaitingUserProfileRequestsNow
                           // can't pick up a request that has already ended.
                           _getUserAwardsRequestId = 0;
                           // Handled before the body is read, since a 304 has nothing to decode.
                           // The stored timestamp stays as it was.
                           if (result.responseCode == constants::kNotModified) {
                               if (result.downloadHandler) result.downloadHandler->Dispose();
                               notModified();
                               return;
                           }
                           CheckUpRequestsPossibility(result.responseCode);
                           const Bytes body = TakeBody(result);
                           std::optional<UserAwardsResponseModel> answer;
                           if (!body.empty())
                               answer = AwardsSystemSerializer::TryDeserialize<UserAwardsResponseModel>(body);
                           // An empty body and one that can't be decoded end alike, as Undefined
                           // with code 0. The timestamp is not moved, so the next read asks from
                           // the same point.
                           if (!answer) {
                               onFailed({Reason::Undefined, 0});
                               return;
                           }
                           LogBody("user awards answer", answer->awards.size());
                           // Stored once the answer is merged, so that an answer that failed to merge is asked
                           // for again.
                           onSuccess(result.url, answer->awards);
                           _dataManager.SetUserAwardsRequestTimestamp(answer->timestamp);
                       }};
    model.onFailed = {this, [this, onFailed](const net::KNetworkRequestFailedResult& result) {
                          _getUserAwardsRequestId = 0;
                          CheckUpRequestsPossibility(result.responseCode);
                          onFailed({result.reason, result.responseCode});
                      }};
    _getUserAwardsRequestId = _network.Get(std::move(model));
}

// Challenge awards come first, then event awards, then those cached awards not yet listed. With
// challenges 5 and 7, event 9 and cached 7 and 12, the result is 5, 7, 9, 12. Only cached ids are
// tested for repeats, and the pointers in both lists must not be null.
std::vector<uint32_t> AwardsBackendController::GetRequestContent() const {
    const AwardsDataModel& data = _dataManager.Data();
    std::vector<uint32_t> ids;
    // An upper bound: the repeats that are skipped below leave some of it unused.
    ids.reserve(data.challengeModels.size() + data.eventModels.size() + data.cachedAwards.size());
    for (const AwardChallengePtr& award : data.challengeModels) ids.push_back(award->awardId);
    for (const AwardEventPtr& award : data.eventModels) ids.push_back(award->awardId);
    for (const auto& [id, cached] : data.cachedAwards) {
        if (std::find(ids.begin(), ids.end(), id) == ids.end()) ids.push_back(id);
    }
    return ids;
}

bool AwardsBackendController::GetAwardMetas(const std::string& entityTag,
                                            Callback<const net::KNetworkRequestSucceedResult&> onSuccess,
                                            Callback<const AwardsRequestFailedResult&> onFailed,
                                            Callback<const net::KNetworkRequestFailedResult&> onFailedAttempt) {
    if (!_requestsIsAllowedToAwards) {
        onFailed({Reason::ResponseCode, _errorCodeToAwards});
        return false;
    }
    std::vector<uint32_t> ids = GetRequestContent();
    // Has to come before the progress flag is set, because no callback would follow to clear it.
    if (ids.empty()) return false;

    _catalogRequestInProgress = true;
    net::HttpHeaders headers = _awardsRequests.GetHeaders(entityTag);
    // Kept as the language of the latest catalog request; CheckLanguage compares against it.
    _actualLocalizationCode = _localizationController->GetActualFileCode();
    headers.Set(constants::kLanguageHeader, _actualLocalizationCode);
    const AwardsCatalogRequestModel body{.ab = _abController.ActualGroups(), .content = std::move(ids)};
    LogBody("catalog request", body.content.size());

    net::KNetworkRequestModel model = MakeRequest(_awardsRequests.ServerUrl() + std::string(constants::kAwardMetaCall),
                                                  std::move(headers), Encode(body));
    model.onSuccess = {this, [this, onSuccess](const net::KNetworkRequestSucceedResult& result) {
                           // The request is closed before the callback runs, so the callback
                           // already sees no catalog request in progress.
                           EndCatalogRequest(result.responseCode);
                           // The handler goes on undisposed, so the receiver has to read the body
                           // and free it.
                           onSuccess(result);
                           // Comes after the callback, so if that has started a new request, the
                           // comparison is with the new request's language.
                           if (_catalogRequestInQueue) CheckLanguage();
                       }};
    model.onFailed = {this, [this, onFailed](const net::KNetworkRequestFailedResult& result) {
                          EndCatalogRequest(result.responseCode);
                          onFailed({result.reason, result.responseCode});
                          // A failed request must also look at the waiting language change, or
                          // that change would be lost.
                          if (_catalogRequestInQueue) CheckLanguage();
                      }};
    model.onFailedAttempt = onFailedAttempt;
    _getAwardMetasRequestId = _network.Post(std::move(model));
    // True says only that the request was handed to the network; its outcome comes through the
    // callbacks.
    return true;
}

void AwardsBackendController::EndCatalogRequest(int64_t responseCode) {
    CheckAwardsRequestsPossibility(responseCode);
    _catalogRequestInProgress = false;
    _getAwardMetasRequestId = 0;
}

void AwardsBackendController::ForceLastAttemptGetAwardMetas() {
    if (_getAwardMetasRequestId != 0) _network.ForceRunLastAttempt(_getAwardMetasRequestId);
}

void AwardsBackendController::RunWaitingUserProfileRequestsNow() {
    // The catalog request is left out here, as ForceLastAttemptGetAwardMetas deals with it
    // separately.
    for (const uint64_t id : {_getUserAwardsRequestId, _userProfilePostRequestId}) {
        if (id != 0) _network.ForceRunLastAttempt(id);
    }
}

void AwardsBackendController::OnLanguageChange() {
    // The first change during a request waits for its end; from then on every change is tested at once.
    if (_catalogRequestInProgress && !_catalogRequestInQueue) {
        // Both end callbacks of the catalog request read this flag and then compare languages. If
        // the request went out in "en" and the player goes to "de" and back before it ends, the
        // codes match again and no update is raised.
        _catalogRequestInQueue = true;
        return;
    }
    CheckLanguage();
}

void AwardsBackendController::CheckLanguage() {
    if (_localizationController->GetActualFileCode() != _actualLocalizationCode) NeedUpdateCatalog.Raise();
}

void AwardsBackendController::Migrate(const std::vector<std::string>& legacyIds,
                                      Callback<const MigratedAwards&> onSuccess, Action onFailed) {
    // Migration shares the catalog server's stop: it is refused after a catalog 5xx, and its own
    // 5xx stops catalog requests too. The failure callback carries no code.
    if (!_requestsIsAllowedToAwards) {
        onFailed();
        return;
    }
    const AwardsMigrationRequestModel body{.legacy_awards_ids = legacyIds};
    LogBody("migration request", legacyIds.size());
    net::KNetworkRequestModel model = MakeRequest(_awardsRequests.ServerUrl() + std::string(constants::kMigrateCall),
                                                  _awardsRequests.GetHeaders(), Encode(body));
    model.onSuccess = {this, [this, onSuccess, onFailed](const net::KNetworkRequestSucceedResult& result) {
                           CheckAwardsRequestsPossibility(result.responseCode);
                           const Bytes bytes = TakeBody(result);
                           std::optional<AwardsMigrationResponseModel> answer;
                           if (!bytes.empty()) {
                               answer = AwardsSystemSerializer::TryDeserialize<AwardsMigrationResponseModel>(bytes);
                           }
                           // A missing or undecodable answer counts as a failure, so the caller
                           // hears of it even when the transfer itself succeeded.
                           if (answer) {
                               onSuccess(answer->awards);
                           } else {
                               onFailed();
                           }
                       }};
    model.onFailed = {this, [this, onFailed](const net::KNetworkRequestFailedResult& result) {
                          CheckAwardsRequestsPossibility(result.responseCode);
                          onFailed();
                      }};
    _network.Post(std::move(model));
}

void AwardsBackendController::PostUserClaimedAwards(ClaimedAwards awards, Callback<const ClaimedAwards&> onSuccess) {
    // Once the profile stop is set, the awards are not queued and `onSuccess` is not called.
    if (!_requestsIsAllowedToUp) return;
    _requestsList.push_back({std::move(awards), std::move(onSuccess)});
    OnReadyToPostUserAwardsRequest();
}

// Runs after each new entry and at the end of each post, which keeps the list moving. If A and B
// are queued together, A goes out at once and B only when A has ended, whether well or badly.
void AwardsBackendController::OnReadyToPostUserAwardsRequest() {
    if (_userProfilePostInProgress || _requestsList.empty() || !_requestsIsAllowedToUp) return;
    // The entry leaves the list before it is sent, and neither callback puts it back.
    UserProfilePostRequestData entry = std::move(_requestsList.front());
    _requestsList.pop_front();

    // Set before the post starts, because a refusal can run the failure callback inside Post, and
    // that callback has to find the flag set in order to clear it.
    _userProfilePostInProgress = true;
    const UserClaimedAwardsModel body{.awards = std::move(entry.userAwards)};
    LogBody("claim post", body.awards.size());
    net::KNetworkRequestModel model = MakeRequest(_upRequests.ServerUrl(), _upRequests.GetHeaders(), Encode(body));
    model.onSuccess = {this, [this, onSuccess = entry.onSuccess](const net::KNetworkRequestSucceedResult& result) {
                           const Bytes bytes = TakeBody(result);
                           std::optional<UserClaimedAwardsModel> answer;
                           if (!bytes.empty())
                               answer = AwardsSystemSerializer::TryDeserialize<UserClaimedAwardsModel>(bytes);
                           // Without a readable answer the caller's callback is skipped, but the
                           // next entry is still sent.
                           if (answer) {
                               LogBody("claim answer", answer->awards.size());
                               onSuccess(answer->awards);
                           }
                           // Cleared only after the callback, so claims posted from inside it just
                           // join the list and go out in order through the call below.
                           _userProfilePostInProgress = false;
                           _userProfilePostRequestId = 0;
                           OnReadyToPostUserAwardsRequest();
                       }};
    model.onFailed = {this, [this](const net::KNetworkRequestFailedResult&) {
                          _userProfilePostInProgress = false;
                          _userProfilePostRequestId = 0;
                          OnReadyToPostUserAwardsRequest();
                      }};
    // If A is refused inside Post and B is started from its callback, B's id is already stored
    // when A's comes back, and the test below keeps it. If the list was empty instead, the flag is
    // false and the id stays 0.
    const uint64_t id = _network.Post(std::move(model));
    // A refusal may have ended the post, and started the next, before the id came back.
    if (_userProfilePostInProgress && _userProfilePostRequestId == 0) _userProfilePostRequestId = id;
}

}  // namespace veltrix::awards
