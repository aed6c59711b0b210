#include "liveops/awards/backend/AwardsMetaManager.h"

#include <algorithm>

#include "liveops/awards/AwardsConstants.h"
#include "liveops/awards/backend/AwardsBackendController.h"
#include "liveops/awards/data/AwardsDataManager.h"
#include "liveops/awards/models/AwardsSerializers.h"

namespace veltrix::awards {

/// A lookup waiting for a refresh; its lifetime is that of its subscription.
struct AwardsMetaManager::MetasLookup final : Object {
    std::vector<uint32_t> ids;
    Entries entries;
    Callback<const Entries&> onSuccess;
    Action onInternetRequired;
    std::stop_token cancellation;
};

AwardsMetaManager::AwardsMetaManager(AwardsBackendController& backend, AwardsDataManager& dataManager,
                                     core::IDataProvider& dataProvider, const core::IJsonProvider& jsonProvider)
    : _backend(backend), _dataManager(dataManager), _dataProvider(dataProvider), _jsonProvider(jsonProvider) {
    LoadAwardsCatalog();
}

AwardsMetaManager::~AwardsMetaManager() = default;

void AwardsMetaManager::LoadAwardsCatalog() {
    // The data manager always holds the record, an empty one when nothing was stored.
    ApplyAwardsCatalog(_dataManager.GetSavedCatalogFileWithLocalStorage());
    _catalogEtag = _dataManager.GetCatalogEtag();
}

void AwardsMetaManager::Initialize() {
    _backend.NeedUpdateCatalog.Subscribe(this, &AwardsMetaManager::NeedUpdateCatalog);
    UpdateAwardsCatalog();
}

void AwardsMetaManager::ApplyAwardsCatalog(std::optional<AwardsCatalogResponseModel> catalog) {
    _catalog = std::move(catalog);
    _awardsById.clear();
    if (!_catalog) return;
    for (const AwardsCatalogResponseAwardModel& entry : _catalog->content) {
        if (entry.meta) _awardsById.emplace(entry.meta->award_id, &entry);  // the first entry of an id wins
    }
}

const std::vector<std::string>& AwardsMetaManager::ProvideCdns() const {
    static const std::vector<std::string> kNone;
    return _catalog ? _catalog->cdn : kNone;
}

void AwardsMetaManager::UpdateAwardsCatalog() {
    if (_isUpdating) {
        _requestInQueue = true;
        OnUpdated.Raise(false);
        return;
    }
    // The tag means "what I hold". Sent while the stored catalog is lost (a record that no longer reads falls back to
    // the empty default, the preference survives), it would be answered 304 for good and the catalog never
    // come back; so an empty catalog asks untagged.
    const bool holdsCatalog = _catalog && (!_catalog->content.empty() || !_catalog->cdn.empty());
    const std::string etag = holdsCatalog ? _catalogEtag : std::string();
    _isUpdating =
        _backend.GetAwardMetas(etag, {this, &AwardsMetaManager::OnSuccess}, {this, &AwardsMetaManager::OnFailed},
                               {this, &AwardsMetaManager::OnFailedAttempt});
    if (_isUpdating) OnCatalogUpdateStart();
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
                AwardsSystemSerializer::TryDeserialize<AwardsCatalogResponseModel>(handler->Data())) {
            _dataManager.SetSavedCatalogFileWithLocalStorage(*catalog);
            // Without the header the next request goes untagged, and the stored tag stays as it was.
            _catalogEtag = result.responseHeaders.Get(constants::kEtagHeader);
            if (!_catalogEtag.empty()) _dataManager.SetCatalogEtag(_catalogEtag);
            ApplyAwardsCatalog(std::move(catalog));
            success = true;
        }
    }
    if (handler) handler->Dispose();
    OnUpdated.Raise(success);
    UpdateCatalogIfRequestInQueue();
}

void AwardsMetaManager::OnFailed(const AwardsRequestFailedResult&) {
    _isUpdating = false;
    OnUpdated.Raise(false);
    UpdateCatalogIfRequestInQueue();
}

void AwardsMetaManager::OnFailedAttempt(const net::KNetworkRequestFailedResult&) {
    OnUpdatedAttempt.Raise(false);
}

void AwardsMetaManager::UpdateCatalogIfRequestInQueue() {
    if (!_requestInQueue) return;
    _requestInQueue = false;
    UpdateAwardsCatalog();
}

const AwardsCatalogResponseAwardModel* AwardsMetaManager::ProvideResponseAwardModel(uint32_t awardId) const {
    if (awardId == 0) return nullptr;
    const auto found = _awardsById.find(awardId);
    return found != _awardsById.end() ? found->second : nullptr;
}

const AwardsCatalogAwardMetaModel* AwardsMetaManager::ProvideMeta(uint32_t awardId) const {
    const AwardsCatalogResponseAwardModel* entry = ProvideResponseAwardModel(awardId);
    return entry ? &*entry->meta : nullptr;
}

void AwardsMetaManager::ProvideMetas(const std::vector<uint32_t>& awardIds, Callback<const Entries&> onSuccess,
                                     Action onInternetRequired, std::stop_token cancellation) {
    auto lookup = std::make_unique<MetasLookup>();
    lookup->ids = awardIds;
    lookup->entries.reserve(awardIds.size());
    for (const uint32_t id : awardIds) lookup->entries.push_back(ProvideResponseAwardModel(id));
    if (std::ranges::find(lookup->entries, nullptr) == lookup->entries.end()) {
        if (!cancellation.stop_requested()) onSuccess(lookup->entries);
        return;
    }
    lookup->onSuccess = std::move(onSuccess);
    lookup->onInternetRequired = std::move(onInternetRequired);
    lookup->cancellation = std::move(cancellation);
    MetasLookup* pending = lookup.get();
    _lookups.push_back(std::move(lookup));
    // Subscribed first, so that a refresh refused behind a running one answers it at once. Holding no award, the back
    // end starts nothing, and the lookup waits for the next refresh that ends.
    OnUpdated.Subscribe(pending, [this, pending](bool success) { AnswerLookup(*pending, success); });
    UpdateAwardsCatalog();
}

void AwardsMetaManager::AnswerLookup(MetasLookup& lookup, bool success) {
    OnUpdated.UnsubscribeAll(&lookup);
    const auto found = std::ranges::find(_lookups, &lookup, &std::unique_ptr<MetasLookup>::get);
    if (found == _lookups.end()) return;
    const std::unique_ptr<MetasLookup> owned = std::move(*found);
    _lookups.erase(found);
    if (owned->cancellation.stop_requested()) return;
    if (!success) return owned->onInternetRequired();
    Entries& entries = owned->entries;
    for (size_t i = 0; i < entries.size(); ++i) {
        if (!entries[i]) entries[i] = ProvideResponseAwardModel(owned->ids[i]);
    }
    std::erase(entries, nullptr);
    owned->onSuccess(entries);
}

}  // namespace veltrix::awards
