#include "liveops/awards/backend/AwardsMetaManager.h"

#include "liveops/awards/AwardsConstants.h"
#include "liveops/awards/backend/AwardsBackendController.h"
#include "liveops/awards/data/AwardsDataManager.h"
#include "storage/Serializer.h"

namespace veltrix::awards {

AwardsMetaManager::AwardsMetaManager(AwardsBackendController& backend, AwardsDataManager& dataManager,
                                     core::IDataProvider& dataProvider, const core::IJsonProvider& jsonProvider)
    : _backend(backend), _dataManager(dataManager), _dataProvider(dataProvider), _jsonProvider(jsonProvider) {
    ApplyCatalog(_dataManager.GetSavedCatalogFileWithLocalStorage());
    _etag = _dataManager.GetCatalogEtag();
}

void AwardsMetaManager::Initialize() {
    _backend.NeedUpdateCatalog.Subscribe(this, &AwardsMetaManager::UpdateAwardsCatalog);
    UpdateAwardsCatalog();
}

void AwardsMetaManager::ApplyCatalog(AwardsCatalogResponseModel catalog) {
    _catalog = std::move(catalog);
    _awardsById.clear();
    for (const AwardsCatalogResponseAwardModel& entry : _catalog.content) {
        _awardsById.emplace(entry.meta.award_id, &entry);  // the first entry of an id wins
    }
}

void AwardsMetaManager::UpdateAwardsCatalog() {
    if (_isUpdating) {
        _isRequestNoted = true;
        OnUpdated.Raise(false);
        return;
    }
    // The tag means "what I hold": without any catalog entries there is nothing to match.
    const bool holdsCatalog = !_catalog.content.empty() || !_catalog.cdn.empty();
    const std::string etag = holdsCatalog ? _etag : std::string();
    _isUpdating =
        _backend.GetAwardMetas(etag, {this, &AwardsMetaManager::OnSuccess}, {this, &AwardsMetaManager::OnFailed});
    if (_isUpdating) CatalogUpdateStart.Raise();
}

void AwardsMetaManager::ForceLastAttemptUpdateAwardsCatalog() {
    if (_isUpdating) _backend.ForceLastAttemptGetAwardMetas();
}

void AwardsMetaManager::OnSuccess(const net::KNetworkRequestSucceedResult& result) {
    _isUpdating = false;
    const std::shared_ptr<net::DownloadHandler> handler = result.downloadHandler;
    bool success = false;
    if (result.responseCode == constants::kNotModified) {
        success = true;
    } else if (handler) {
        if (std::optional<AwardsCatalogResponseModel> catalog =
                storage::DeserializeContainerSafe<AwardsCatalogResponseModel>(handler->Data())) {
            _dataManager.SetSavedCatalogFileWithLocalStorage(*catalog);
            _etag = result.responseHeaders.Get(constants::kEtagHeader);
            _dataManager.SetCatalogEtag(_etag);
            ApplyCatalog(std::move(*catalog));
            success = true;
        }
    }
    if (handler) handler->Dispose();
    OnUpdated.Raise(success);
    SendNoted();
}

void AwardsMetaManager::OnFailed(const AwardsRequestFailedResult&) {
    _isUpdating = false;
    OnUpdated.Raise(false);
    SendNoted();
}

void AwardsMetaManager::SendNoted() {
    if (!_isRequestNoted) return;
    _isRequestNoted = false;
    UpdateAwardsCatalog();
}

const AwardsCatalogResponseAwardModel* AwardsMetaManager::ProvideResponseAwardModel(uint32_t awardId) const {
    if (awardId == 0) return nullptr;
    const auto found = _awardsById.find(awardId);
    return found != _awardsById.end() ? found->second : nullptr;
}

const AwardsCatalogAwardMetaModel* AwardsMetaManager::ProvideMeta(uint32_t awardId) const {
    const AwardsCatalogResponseAwardModel* entry = ProvideResponseAwardModel(awardId);
    return entry ? &entry->meta : nullptr;
}

}  // namespace veltrix::awards
