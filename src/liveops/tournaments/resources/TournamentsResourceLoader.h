#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string>

#include "engine/assets/Bundle.h"
#include "engine/base/Bytes.h"
#include "engine/base/Callback.h"
#include "engine/base/Object.h"
#include "liveops/tournaments/data/TournamentsRecords.h"
#include "liveops/tournaments/resources/TournamentsBundleData.h"

namespace veltrix::engine {
class BundleOpening;
}  // namespace veltrix::engine

namespace veltrix::tournaments {

class CachedResourcesDataWrapper;
class TournamentsController;
struct TournamentsNextTimePopupScriptable;
struct TournamentsPopupsPagesScriptable;
struct TournamentsTutorialPagesScriptable;

/// Downloads through the asset service and keeps the list of what was downloaded, "cached_resources".
class TournamentsResourceManager final : public Object {
public:
    /// After an application update every earlier download is fetched anew.
    explicit TournamentsResourceManager(TournamentsController& controller);
    ~TournamentsResourceManager() override;

    /// An id that would leave the asset service's cache fails at once.
    void DownloadResource(const std::string& resourceId, const std::string& tournamentName,
                          Callback<const Bytes&> success, Callback<const std::string&> fail);
    void UnloadKgasResource(const std::string& resourceId);
    void InvalidateResource(const std::string& resourceId);
    void AddToCachedResource(const std::string& resourceId);
    void RemoveFromCachedResources(const std::string& resourceId);
    /// A plain relative path that stays inside the cache folder.
    static bool IsSafeResourceId(const std::string& resourceId);

private:
    void InvalidateResourcesFromOldVersion();

    TournamentsController& _controller;
    std::unique_ptr<CachedResourcesDataWrapper> _dataWrapper;
};

/// Opens a downloaded bundle and takes its `TournamentsBundleData` out; one at a time.
class TournamentsAbResourceManager final : public Object {
public:
    static constexpr std::string_view DefaultBundleResourceName = TournamentsBundleData::kAssetName;

    ~TournamentsAbResourceManager() override;

    /// While a bundle is opening, this one waits for it to end, then unloads it and opens.
    void LoadBundleData(const std::string& tournamentName, Bytes bytes,
                        Callback<const std::shared_ptr<TournamentsBundleData>&> success, Action fail);
    void UnloadBundle();
    void UnloadData();
    bool IsLoading() const { return _isLoading; }
    const std::shared_ptr<engine::Bundle>& OpenBundle() const { return _bundleData; }
    /// None while no bundle is open; else its asset of `T` at `path`, or for a component type the one on the root
    /// of the tree that the template of that name makes under `parent`.
    template <class T>
    auto LoadResource(std::string_view path, Node* parent = nullptr) const {
        using Asset = decltype(std::declval<const engine::Bundle&>().template Load<T>(path, parent));
        return _bundleData ? _bundleData->template Load<T>(path, parent) : Asset{};
    }

private:
    struct Request {
        std::string tournamentName;
        Bytes bytes;
        Callback<const std::shared_ptr<TournamentsBundleData>&> success;
        Action fail;
    };

    /// The open routine: the engine opens the bytes on its own and `OnOpened` ends it. The asset taken out is
    /// always `DefaultBundleResourceName`, so it is not passed.
    void LoadResourcesAsync(const std::string& tournamentName, Bytes bytes,
                            Callback<const std::shared_ptr<TournamentsBundleData>&> success, Action fail);
    void OnOpened(const std::shared_ptr<engine::Bundle>& bundle);
    void Finish(const std::shared_ptr<engine::Bundle>& bundle);

    bool _isLoading = false;
    bool _isCanceled = false;
    std::shared_ptr<engine::Bundle> _bundleData;
    bool _isUnloading = false;
    std::shared_ptr<engine::BundleOpening> _opening;
    std::string _tournamentName;
    Callback<const std::shared_ptr<TournamentsBundleData>&> _success;
    Action _fail;
    /// Opens asked for while another runs, in their order.
    std::deque<Request> _waiting;
};

/// The current tournament's bundle data, whose texts and colours the module uses while it is current.
class TournamentsBundleDataController {
public:
    explicit TournamentsBundleDataController(TournamentsController& controller) : _controller(controller) {}

    const std::shared_ptr<TournamentsBundleData>& CurrentBundleData() const { return _loadedBundleData; }
    bool HasGradualSettings() const;
    bool HasGradualPopup() const;
    const std::string& ResourceId() const { return _resourceId; }
    void SetCurrentBundleData(const std::string& resourceId, std::shared_ptr<TournamentsBundleData> data);

private:
    TournamentsController& _controller;
    std::string _resourceId;
    std::shared_ptr<TournamentsBundleData> _loadedBundleData;
};

/// A tournament's resources in two stages: the bytes are downloaded when a server answer names a new tournament, and
/// opened when it starts.
class TournamentsResourceLoader final : public Object {
public:
    explicit TournamentsResourceLoader(TournamentsController& controller);
    ~TournamentsResourceLoader() override;

    /// Nothing while a download runs; `onSuccess` hears the id once the bytes are held.
    void DownloadTournamentResources(const TournamentsResponseData& singleResponse,
                                     Callback<const std::string&> onSuccess);
    /// False at once without held bytes or while a bundle is opening.
    void LoadBundleData(const std::string& eventName, Callback<bool> callback);
    void CleanUpAfterDownload(const std::string& resourceId);
    void CleanUpAfterLoadToMemory(const std::string& resourceId);
    void UnloadKgasResource(const std::string& resourceId) { _kgasResourceLoader->UnloadKgasResource(resourceId); }
    /// Also deletes the downloaded bundle.
    void ClearAllData();
    std::string GetResourceName(const std::string& kgasId) const;
    bool IsKgasResourceStillNeeded(const std::string& id) const {
        return !_loadingKgasResourceId.empty() && _loadingKgasResourceId == id;
    }
    bool IsBundleStillNeeded(const std::string& id) const {
        return !_loadingAssetResourceId.empty() && _loadingAssetResourceId == id;
    }

    TournamentsBundleDataController& BundleDataController() { return _bundleDataController; }
    /// The current tournament's opened bundle, for the assets that the screens load when they show; null without one.
    const std::shared_ptr<engine::Bundle>& OpenBundle() const { return _bundlesResourceLoader->OpenBundle(); }
    TournamentsResourceManager& ResourceManager() { return *_kgasResourceLoader; }

    std::shared_ptr<engine::Sprite> GetSpecialSpriteStar(bool withBorder) const;
    std::shared_ptr<engine::Sprite> GetSpecialSpriteCup() const;
    /// (path, found); the message says why not.
    bool TryGetBannerPath(const std::string& requiredType, std::string& path, std::string& message) const;
    /// The current bundle's banner view of the type, or null. Each of its two failures is reported once in the
    /// loader's life: a bundle that lacks the type lacks it at every look-up.
    std::shared_ptr<const engine::BundleTemplate> LoadBannerTemplate(const std::string& requiredType);
    /// None without bundle data or with a promo widget record that fails its check.
    std::shared_ptr<engine::Sprite> LoadPromoWidgetSprite(bool isArabic) const;
    /// The promo popup's content by the bundle's `PromoPopupType`; none, with both flags false, for any other kind.
    std::shared_ptr<const engine::BundleTemplate> LoadPromoPopupContent(bool& isGradient, bool& withCloseButton) const;
    /// The bundle's page records; none without bundle data or for an empty path.
    std::shared_ptr<TournamentsNextTimePopupScriptable> GetNextTimePopupScriptable() const;
    std::shared_ptr<TournamentsTutorialPagesScriptable> GetTutorialPopupScriptable() const;
    std::shared_ptr<TournamentsPopupsPagesScriptable> GetPopupsPagesScriptable() const;

private:
    struct RawBundleData {
        std::string resourceId;
        Bytes rawAbData;
    };

    /// None without bundle data or for an empty path.
    template <class T>
    auto LoadBundleAsset(std::string_view path) const;
    void OnDownloaded(const std::string& id, const std::string& tournamentName, const Bytes& bytes,
                      const Callback<const std::string&>& onSuccess);

    TournamentsController& _controller;
    std::unique_ptr<TournamentsResourceManager> _kgasResourceLoader;
    std::unique_ptr<TournamentsAbResourceManager> _bundlesResourceLoader;
    TournamentsBundleDataController _bundleDataController;
    std::string _loadingKgasResourceId;
    std::string _loadingAssetResourceId;
    std::optional<RawBundleData> _data;
    bool _bannerIsNullExceptionSent = false;
    bool _bannerTypeIsNotFoundExceptionSent = false;
};

}  // namespace veltrix::tournaments
