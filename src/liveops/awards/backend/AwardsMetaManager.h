#pragma once

#include <memory>
#include <optional>
#include <stop_token>
#include <unordered_map>

#include "engine/base/Event.h"
#include "liveops/awards/models/WireModels.h"
#include "net/client/KNetworkResults.h"

namespace veltrix::core {
class IDataProvider;
class IJsonProvider;
}  // namespace veltrix::core

namespace veltrix::awards {

class AwardsBackendController;
class AwardsDataManager;
struct AwardsRequestFailedResult;

/// Holds the catalog: the stored one from the start, then each readable answer, kept with its tag.
class AwardsMetaManager final : public Object {
public:
    AwardsMetaManager(AwardsBackendController& backend, AwardsDataManager& dataManager,
                      core::IDataProvider& dataProvider, const core::IJsonProvider& jsonProvider);
    ~AwardsMetaManager() override;

    /// The stored catalog and its tag.
    void LoadAwardsCatalog();
    /// Follows language changes and asks for the catalog.
    void Initialize();
    /// A request during a running one is sent after it, and reports false now.
    void UpdateAwardsCatalog();
    /// The interface language changed: the catalog's texts are asked for again.
    void NeedUpdateCatalog() { UpdateAwardsCatalog(); }
    /// Sends the request that waited behind the one that ended.
    void UpdateCatalogIfRequestInQueue();
    /// The awards screen's retry: the running request's next attempt is its last.
    void ForceLastAttemptUpdateAwardsCatalog();

    /// Null while none is held.
    const AwardsCatalogResponseModel* AwardsCatalog() const { return _catalog ? &*_catalog : nullptr; }
    /// Makes it the current one, or holds none.
    void ApplyAwardsCatalog(std::optional<AwardsCatalogResponseModel> catalog);
    const std::unordered_map<uint32_t, const AwardsCatalogResponseAwardModel*>& RuntimeAwardsDict() const {
        return _awardsById;
    }
    bool IsUpdating() const { return _isUpdating; }

    /// Null for 0 or an id that the catalog lacks.
    const AwardsCatalogResponseAwardModel* ProvideResponseAwardModel(uint32_t awardId) const;
    const AwardsCatalogAwardMetaModel* ProvideMeta(uint32_t awardId) const;
    /// Empty without a catalog.
    const std::vector<std::string>& ProvideCdns() const;

    using Entries = std::vector<const AwardsCatalogResponseAwardModel*>;
    /// The entries of these ids in their order, after one refresh when some are missing; ids that the refreshed
    /// catalog still lacks are left out. A failed or refused refresh calls `onInternetRequired`. A cancelled token
    /// silences both.
    void ProvideMetas(const std::vector<uint32_t>& awardIds, Callback<const Entries&> onSuccess,
                      Action onInternetRequired, std::stop_token cancellation = {});
    void ProvideMeta(uint32_t awardId, Callback<const Entries&> onSuccess, Action onInternetRequired,
                     std::stop_token cancellation = {}) {
        ProvideMetas({awardId}, std::move(onSuccess), std::move(onInternetRequired), std::move(cancellation));
    }

    /// Success; also for 304, and false when only queued behind a running request.
    Event<bool> OnUpdated;
    /// False for each failed attempt that a retry follows.
    Event<bool> OnUpdatedAttempt;
    Event<> CatalogUpdateStart;

    /// Raises `CatalogUpdateStart` when a request went out.
    void OnCatalogUpdateStart() { CatalogUpdateStart.Raise(); }

private:
    struct MetasLookup;

    void AnswerLookup(MetasLookup& lookup, bool success);
    void OnSuccess(const net::KNetworkRequestSucceedResult& result);
    void OnFailed(const AwardsRequestFailedResult& result);
    void OnFailedAttempt(const net::KNetworkRequestFailedResult& result);

    AwardsBackendController& _backend;
    AwardsDataManager& _dataManager;
    core::IDataProvider& _dataProvider;
    const core::IJsonProvider& _jsonProvider;
    std::unordered_map<uint32_t, const AwardsCatalogResponseAwardModel*> _awardsById;
    bool _isUpdating = false;
    bool _requestInQueue = false;
    std::optional<AwardsCatalogResponseModel> _catalog;
    std::string _catalogEtag;
    std::vector<std::unique_ptr<MetasLookup>> _lookups;
};

}  // namespace veltrix::awards
