#pragma once

#include <deque>
#include <vector>

#include "engine/base/Event.h"
#include "liveops/awards/backend/AwardsRequests.h"
#include "liveops/awards/models/WireModels.h"
#include "net/client/KNetworkResults.h"

namespace veltrix::net {
class KNetwork;
}
namespace veltrix::localization {
class LocalizationControllerBase;
}
namespace veltrix::platform {
class IQuilAbController;
}
namespace veltrix::core {
class IJsonProvider;
}

namespace veltrix::awards {

class AwardsDataManager;

struct AwardsRequestFailedResult {
    net::KNetworkRequestFailedReason reason = net::KNetworkRequestFailedReason::Undefined;
    int64_t responseCode = 0;
};

/// The client of the user-profile and the catalog servers. After an answer from 500 to 599 it sends nothing more to
/// that server in this run; claim posts never set that stop. The catalog request carries the language, and a change
/// of language raises `NeedUpdateCatalog`.
class AwardsBackendController final : public Object {
public:
    using UserAwards = std::vector<UserAwardsResponseAwardModel>;
    using ClaimedAwards = std::vector<UserClaimedAwardModel>;
    using MigratedAwards = std::vector<AwardsMigrationResponseAwardModel>;

    AwardsBackendController(net::KNetwork& network, localization::LocalizationControllerBase& localization,
                            AwardsDataManager& dataManager, const platform::IQuilAppController& appController,
                            const platform::IQuilAbController& abController, const core::IJsonProvider& jsonProvider);
    ~AwardsBackendController() override;

    /// Sends the stored timestamp in "x-quil-from", and stores the answer's.
    void GetUserAwards(Callback<const std::string&, const UserAwards&> onSuccess,
                       Callback<const AwardsRequestFailedResult&> onFailed, Action notModified);
    /// Asks for every owned and pending award; false, with no callback, when there are none. The success callback
    /// gets the answer as it stands (304 too) and reads it.
    bool GetAwardMetas(const std::string& entityTag, Callback<const net::KNetworkRequestSucceedResult&> onSuccess,
                       Callback<const AwardsRequestFailedResult&> onFailed,
                       Callback<const net::KNetworkRequestFailedResult&> onFailedAttempt = {});
    /// Makes the running catalog request's current or next attempt its last.
    void ForceLastAttemptGetAwardMetas();
    /// Sends the user-awards read and the claim post that wait out a retry delay now, as their last attempts. A
    /// server error's stop stays.
    void RunWaitingUserProfileRequestsNow();
    void Migrate(const std::vector<std::string>& legacyIds, Callback<const MigratedAwards&> onSuccess, Action onFailed);
    /// Posts one after another, in call order.
    void PostUserClaimedAwards(ClaimedAwards awards, Callback<const ClaimedAwards&> onSuccess);

    bool RequestsIsAllowedToAwards() const { return _requestsIsAllowedToAwards; }
    int64_t ErrorCodeToAwards() const { return _errorCodeToAwards; }
    bool RequestsIsAllowedToUp() const { return _requestsIsAllowedToUp; }
    int64_t ErrorCodeToUp() const { return _errorCodeToUp; }
    void CheckAwardsRequestsPossibility(int64_t responseCode);
    void CheckUpRequestsPossibility(int64_t responseCode);
    bool IsCatalogRequestInProgress() const { return _catalogRequestInProgress; }

    Event<> NeedUpdateCatalog;

private:
    struct UserProfilePostRequestData {
        ClaimedAwards userAwards;
        Callback<const ClaimedAwards&> onSuccess;
    };

    std::vector<uint32_t> GetRequestContent() const;
    void OnLanguageChange();
    void CheckLanguage();
    void EndCatalogRequest(int64_t responseCode);
    void OnReadyToPostUserAwardsRequest();

    uint64_t _getAwardMetasRequestId = 0;
    std::deque<UserProfilePostRequestData> _requestsList;
    bool _userProfilePostInProgress = false;
    uint64_t _userProfilePostRequestId = 0;
    uint64_t _getUserAwardsRequestId = 0;
    net::KNetwork& _network;
    AwardsRequests _upRequests;
    AwardsRequests _awardsRequests;
    /// The language controller may go first at the end of a run.
    Ref<localization::LocalizationControllerBase> _localizationController;
    AwardsDataManager& _dataManager;
    const platform::IQuilAbController& _abController;
    const core::IJsonProvider& _jsonProvider;
    std::string _actualLocalizationCode;
    bool _catalogRequestInProgress = false;
    bool _catalogRequestInQueue = false;
    bool _requestsIsAllowedToAwards = true;
    int64_t _errorCodeToAwards = 0;
    bool _requestsIsAllowedToUp = true;
    int64_t _errorCodeToUp = 0;
};

}  // namespace veltrix::awards
