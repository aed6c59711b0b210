/*
 * Carries a tournament's bundle from a server answer to assets that screens can use.
 * `DownloadTournamentResources` fetches the bytes into `_data`, `LoadBundleData` opens them into a
 * `TournamentsBundleData`, and the getters at the end read that data or load assets from the open
 * bundle. `_loadingKgasResourceId` and `_loadingAssetResourceId` serve both as busy flags and as
 * tickets: a result whose id no longer matches was given up meanwhile and is thrown away. Bytes
 * must be held before an open is asked for, and `ClearAllData` gives up both stages at once.
 */
#include "liveops/tournaments/resources/TournamentsResourceLoader.h"

#include <exception>
#include <filesystem>

#include "core/files/SafePath.h"
#include "engine/assets/Bundle.h"
#include "liveops/tournaments/TournamentsAnalytics.h"
#include "liveops/tournaments/TournamentsBannersProvider.h"
#include "liveops/tournaments/TournamentsController.h"
#include "liveops/tournaments/backend/RequestHeaders.h"
#include "liveops/tournaments/data/TournamentsPaths.h"
#include "liveops/tournaments/resources/TournamentsPresentation.h"
#include "liveops/tournaments/ui/TournamentsPopupsContent.h"
#include "net/asset_service/ResourcesProvider.h"

namespace veltrix::tournaments {

// ---- TournamentsResourceManager ----------------------------------------------------------------------------------

TournamentsResourceManager::TournamentsResourceManager(TournamentsController& controller)
    : _controller(controller), _dataWrapper(CachedResourcesDataWrapper::Create(controller.Data()->LocalStorage)) {
    // Needs both members: it reads the application version through `_controller` and the stored
    // list through `_dataWrapper`.
    InvalidateResourcesFromOldVersion();
}

// Defined here because the header only forward-declares `CachedResourcesDataWrapper`, and
// `unique_ptr` needs the whole type to delete it.
TournamentsResourceManager::~TournamentsResourceManager() = default;

// Comparing with the normalised form leaves one spelling per file: "a/../b" becomes "b", "./a"
// becomes "a" and "a//b" becomes "a/b", so all three are refused. Two cases need tests of their
// own: "a/" is already normal although it names a folder, and on POSIX a backslash is an ordinary
// character that normalising leaves in place.
bool TournamentsResourceManager::IsSafeResourceId(const std::string& resourceId) {
    // The id comes from the server and becomes a file that is written and deleted: it must name one inside the cache.
    return !resourceId.empty() && core::SafePath::IsSafeRelative(resourceId) &&
           std::filesystem::path(resourceId).lexically_normal().generic_string() == resourceId &&
           resourceId.find('\\') == std::string::npos && !resourceId.ends_with('/');
}

void TournamentsResourceManager::DownloadResource(const std::string& resourceId, const std::string& tournamentName,
                                                  Callback<const Bytes&> success, Callback<const std::string&> fail) {
    if (!IsSafeResourceId(resourceId)) {
        // An empty id fails without a report; one that is present but refused is reported first.
        // Either way `fail` runs before this method returns, so the caller's state must be ready
        // before the call.
        if (!resourceId.empty()) {
            TournamentsAnalytics::GameHandledException("TournamentsResourceManager", ExceptionReason::invalid_value,
                                                       "resourceId", "Resource id leaves the cache folder");
        }
        fail(resourceId);
        return;
    }
    _controller.Data()->ResourcesProvider.GetResourceAsBytesArray(resourceId,
                                                                  {this,
                                                                   [this, resourceId, success](const Bytes& bytes) {
                                                                       // Listed before `success` runs, because that
                                                                       // callback may reject the bytes and call
                                                                       // `UnloadKgasResource`. In the reverse order the id
                                                                       // would be put back on the list after its file had
                                                                       // been invalidated.
                                                                       AddToCachedResource(resourceId);
                                                                       success(bytes);
                                                                   }},
                                                                  {this, [resourceId, tournamentName, fail] {
                                                                       TournamentsAnalytics::DownLoadError(
                                                                           tournamentName, "");
                                                                       fail(resourceId);
                                                                   }});
}

void TournamentsResourceManager::UnloadKgasResource(const std::string& resourceId) {
    if (resourceId.empty()) return;
    // For an id that `IsSafeResourceId` refuses, this step does nothing, yet the next one still
    // takes the id off the stored list.
    InvalidateResource(resourceId);
    RemoveFromCachedResources(resourceId);
}

void TournamentsResourceManager::InvalidateResource(const std::string& resourceId) {
    if (!IsSafeResourceId(resourceId)) return;
    _controller.Data()->ResourcesProvider.InvalidateResource(resourceId);
}

void TournamentsResourceManager::AddToCachedResource(const std::string& resourceId) {
    _dataWrapper->Add(resourceId);
    // The list must outlive the run: an update of the application invalidates what it names.
    _dataWrapper->Write();
}

void TournamentsResourceManager::RemoveFromCachedResources(const std::string& resourceId) {
    _dataWrapper->Remove(resourceId);
    _dataWrapper->Write();
}

void TournamentsResourceManager::InvalidateResourcesFromOldVersion() {
    const std::string version = _controller.AppInfo()->AppVersion();
    CachedResourcesData& data = _dataWrapper->Data();
    // The test is for a different version, not a newer one, so going back to an earlier
    // application version drops the downloads too.
    if (data.CachedAppVersion == version) return;
    // Calls `InvalidateResource` and not `UnloadKgasResource`, which would remove entries from the
    // list while this loop walks it and write the list once per id.
    for (const std::string& id : data.CachedResources) InvalidateResource(id);
    data.CachedResources.clear();
    // The new version and the emptied list go out in the same write. If the run ends before it,
    // the stored version still differs and the next start goes through the list again.
    data.CachedAppVersion = version;
    _dataWrapper->Write();
}

// ---- TournamentsAbResourceManager --------------------------------------------------------------------------------

TournamentsAbResourceManager::~TournamentsAbResourceManager() {
    // The open reports back to this object, so it is cancelled before the members go. Requests
    // still in `_waiting` are dropped without hearing an answer.
    if (_opening) _opening->Cancel();
}

void TournamentsAbResourceManager::LoadBundleData(const std::string& tournamentName, Bytes bytes,
                                                  Callback<const std::shared_ptr<TournamentsBundleData>&> success,
                                                  Action fail) {
    if (_isLoading && _opening) {
        // The earlier open runs to its end first; this one then unloads its bundle and opens.
        _waiting.push_back(Request{tournamentName, std::move(bytes), std::move(success), std::move(fail)});
        return;
    }
    LoadResourcesAsync(tournamentName, std::move(bytes), std::move(success), std::move(fail));
}

// There is one slot for the name and the callbacks, so this must not be entered while another open
// runs: the earlier caller's callbacks would be overwritten. `LoadBundleData` and the loop in
// `OnOpened` see to that.
void TournamentsAbResourceManager::LoadResourcesAsync(const std::string& tournamentName, Bytes bytes,
                                                      Callback<const std::shared_ptr<TournamentsBundleData>&> success,
                                                      Action fail) {
    _isLoading = true;
    _isCanceled = false;
    _tournamentName = tournamentName;
    _success = std::move(success);
    _fail = std::move(fail);
    try {
        _opening = engine::Bundle::OpenAsync(std::move(bytes), {this, &TournamentsAbResourceManager::OnOpened});
    } catch (const std::exception&) {
        // An open that cannot start fails like one that cannot read its bundle; otherwise the loader would wait on
        // it for good.
        _isLoading = false;
        _isCanceled = false;
        _success = {};
        TournamentsAnalytics::ContentError(_tournamentName);
        // `_fail` is emptied before it is called, and `_isLoading` is already false. The callback
        // may therefore start another open, whose own callbacks then stay in place.
        if (const Action failed = std::exchange(_fail, {})) failed();
    }
}

// With B and C waiting while A opens, A's end starts B, which sets `_isLoading` and stops the
// loop; C goes when B ends. If B cannot start, `_isLoading` is false again and the loop takes C in
// the same call.
void TournamentsAbResourceManager::OnOpened(const std::shared_ptr<engine::Bundle>& bundle) {
    Finish(bundle);
    // A callback above may have dropped the waiting ones (`UnloadData`) or started an open of its own.
    // An open that fails to start leaves the next waiting one to go at once.
    while (!_waiting.empty() && !_isLoading) {
        // Moved out and popped before the open starts, since a failing start calls the request's
        // `fail` at once, and that may clear `_waiting` through `UnloadData`.
        Request next = std::move(_waiting.front());
        _waiting.pop_front();
        UnloadBundle();
        LoadResourcesAsync(next.tournamentName, std::move(next.bytes), std::move(next.success), std::move(next.fail));
    }
}

// All state of the open is reset and both callbacks are moved into locals before either is called,
// so a callback can ask for a new open and find the manager idle. A cancelled open calls neither
// of them.
void TournamentsAbResourceManager::Finish(const std::shared_ptr<engine::Bundle>& bundle) {
    _opening.reset();
    const bool canceled = std::exchange(_isCanceled, false);
    _isLoading = false;
    const auto success = std::exchange(_success, {});
    const auto fail = std::exchange(_fail, {});
    if (canceled) {
        // A cancelled bundle is not stored in `_bundleData`, so `UnloadBundle` could not reach it
        // later; it has to be unloaded here.
        if (bundle) bundle->Unload();
        return;
    }
    // Stored before the data is read and before `success` runs, so that the listener can already
    // load assets through `OpenBundle`. If the bundle is null or holds no data, `UnloadBundle`
    // empties the field again before `fail` is called.
    _bundleData = bundle;
    std::shared_ptr<TournamentsBundleData> data = bundle ? TournamentsBundleData::Load(*bundle) : nullptr;
    if (!data) {
        UnloadBundle();
        TournamentsAnalytics::ContentError(_tournamentName);
        if (fail) fail();
        return;
    }
    if (success) success(data);
}

// `_isUnloading` turns a nested call into a no-op. `_bundleData` is emptied before `Unload` runs,
// so after an exception the manager no longer holds the bundle and the error is reported instead
// of passed on.
void TournamentsAbResourceManager::UnloadBundle() {
    if (_isUnloading) return;
    _isUnloading = true;
    // What was taken out, such as the bundle data, stays usable.
    if (const std::shared_ptr<engine::Bundle> bundle = std::exchange(_bundleData, nullptr)) {
        try {
            bundle->Unload();
        } catch (const std::exception& error) {
            TournamentsAnalytics::GameHandledException("TournamentsAbResourceManager", ExceptionReason::invalid_value,
                                                       "_bundleData",
                                                       std::string("Exception on bundle unloading: ") + error.what());
        }
    }
    _isUnloading = false;
}

void TournamentsAbResourceManager::UnloadData() {
    UnloadBundle();
    // Set before `Cancel`, and the queue is emptied before it too: should `OnOpened` still arrive
    // during the cancel, it discards its bundle and finds no request to start. The flag stays set
    // until `Finish` or the next `LoadResourcesAsync` clears it.
    _isCanceled = true;
    _waiting.clear();
    if (_opening) _opening->Cancel();
    _opening.reset();
    _isLoading = false;
}

// ---- TournamentsBundleDataController -----------------------------------------------------------------------------

bool TournamentsBundleDataController::HasGradualSettings() const {
    return _loadedBundleData && _loadedBundleData->Settings.GradualLaunchSettings.has_value();
}

// `HasGradualSettings` must come first: it proves that both the data and the optional settings
// exist before they are dereferenced.
bool TournamentsBundleDataController::HasGradualPopup() const {
    return HasGradualSettings() && !_loadedBundleData->Settings.GradualLaunchSettings->LockedPopupContent.empty();
}

// Replaces the data, or clears it when `data` is null. The old texts are removed while
// `_loadedBundleData` still tells whether any were added, so each `AddProvider` here is matched by
// one removal before the next.
void TournamentsBundleDataController::SetCurrentBundleData(const std::string& resourceId,
                                                           std::shared_ptr<TournamentsBundleData> data) {
    // The windows manager's copy of the old bundle's window templates is taken back by the UI controller when it
    // next hands the manager out.
    if (_loadedBundleData) _controller.LocalizationController()->TryRemoveProvider();
    _loadedBundleData = std::move(data);
    _resourceId = resourceId;
    if (_loadedBundleData) _controller.LocalizationController()->AddProvider(_loadedBundleData->Localization);
    // Cleared with the data too: a left tournament's colours would otherwise stay in the game's theme.
    _controller.ThemesController()->SetProvider(_loadedBundleData ? _loadedBundleData->ThemesProvider : nullptr);
}

// ---- TournamentsResourceLoader -----------------------------------------------------------------------------------

TournamentsResourceLoader::TournamentsResourceLoader(TournamentsController& controller)
    : _controller(controller),
      _kgasResourceLoader(std::make_unique<TournamentsResourceManager>(controller)),
      _bundlesResourceLoader(std::make_unique<TournamentsAbResourceManager>()),
      _bundleDataController(controller) {}

TournamentsResourceLoader::~TournamentsResourceLoader() = default;

std::string TournamentsResourceLoader::GetResourceName(const std::string& kgasId) const {
    return kgasId.empty() ? _controller.AppInfo()->DefaultBundleDataName() : kgasId;
}

// Without an actual tournament, or with an empty `Kgas`, the default bundle name is downloaded
// instead; without info the tournament name passed on for error reports is empty.
void TournamentsResourceLoader::DownloadTournamentResources(const TournamentsResponseData& singleResponse,
                                                            Callback<const std::string&> onSuccess) {
    if (!_loadingKgasResourceId.empty()) return;
    const TournamentsResponseTournamentData* actual = singleResponse.GetActualTournamentResponse();
    const TournamentsResponseTournamentInfoData* info = actual ? actual->Info() : nullptr;
    const std::string id = GetResourceName(info ? info->Kgas : std::string());
    const std::string name = info ? info->Name : std::string();
    // Must be set before `DownloadResource`, which fails at once for a refused id. The fail
    // callback then clears it; if it were set afterwards, it would stay set and block later
    // downloads.
    _loadingKgasResourceId = id;
    _kgasResourceLoader->DownloadResource(
        id, name, {this, [this, id, name, onSuccess](const Bytes& bytes) { OnDownloaded(id, name, bytes, onSuccess); }},
        {this, [this](const std::string& failed) {
             if (_loadingKgasResourceId == failed) _loadingKgasResourceId.clear();
         }});
}

void TournamentsResourceLoader::OnDownloaded(const std::string& id, const std::string& tournamentName,
                                             const Bytes& bytes, const Callback<const std::string&>& onSuccess) {
    // Read before the next line clears the id, or the answer would come out as no longer needed
    // each time. If X was given up and Y is loading now, X's answer does not match, leaves Y's
    // ticket alone and has its own cached file removed.
    const bool stillNeeded = IsKgasResourceStillNeeded(id);
    if (_loadingKgasResourceId == id) _loadingKgasResourceId.clear();
    // An empty download counts as a content error and is removed from the cache; `onSuccess` is
    // not called.
    if (bytes.empty()) {
        TournamentsAnalytics::ContentError(tournamentName);
        _kgasResourceLoader->UnloadKgasResource(id);
        return;
    }
    if (!stillNeeded) {
        _kgasResourceLoader->UnloadKgasResource(id);
        return;
    }
    // Keeps its own copy, replacing any bytes held from an earlier download that were not opened.
    _data = RawBundleData{id, bytes};
    if (onSuccess) onSuccess(id);
}

void TournamentsResourceLoader::LoadBundleData(const std::string& eventName, Callback<bool> callback) {
    if (!_data || _data->rawAbData.empty() || _data->resourceId.empty() || !_loadingAssetResourceId.empty()) {
        callback(false);
        return;
    }
    // A copy, because `_data` may be reset before the open ends, and the callbacks still need the
    // id.
    const std::string id = _data->resourceId;
    _loadingAssetResourceId = id;
    _bundlesResourceLoader->LoadBundleData(
        eventName, _data->rawAbData,
        {this,
         [this, id, eventName, callback](const std::shared_ptr<TournamentsBundleData>& data) {
             // Tells whether `ClearAllData` gave this open up in the meantime. If so, its bundle
             // and file are cleaned up and `callback` hears nothing, neither true nor false.
             const bool stillNeeded = IsBundleStillNeeded(id);
             if (_loadingAssetResourceId == id) _loadingAssetResourceId.clear();
             if (!stillNeeded) {
                 CleanUpAfterLoadToMemory(id);
                 return;
             }
             if (data && data->IsValid(_controller.Data()->BannerType)) {
                 // The raw bytes are no longer needed once the bundle is open. The new data
                 // becomes current before `callback(true)` and the banner request, so both find
                 // its texts, colours and banners in place.
                 _data.reset();
                 _bundleDataController.SetCurrentBundleData(id, data);
                 callback(true);
                 _controller.BannersProvider()->RequestBannerShow();
                 return;
             }
             // An invalid bundle is deleted, so that the next answer fetches it anew, and shows nothing.
             TournamentsAnalytics::ContentError(eventName);
             CleanUpAfterLoadToMemory(id);
             callback(false);
         }},
        {this, [this, id, callback] {
             CleanUpAfterDownload(id);
             if (_loadingAssetResourceId == id) _loadingAssetResourceId.clear();
             callback(false);
         }});
}

void TournamentsResourceLoader::CleanUpAfterDownload(const std::string& resourceId) {
    _kgasResourceLoader->UnloadKgasResource(resourceId);
    // `resourceId` picks the cached file alone; the held bytes are dropped whatever id they carry.
    _data.reset();
}

void TournamentsResourceLoader::CleanUpAfterLoadToMemory(const std::string& resourceId) {
    CleanUpAfterDownload(resourceId);
    _bundlesResourceLoader->UnloadData();
}

void TournamentsResourceLoader::ClearAllData() {
    // Copied, since `SetCurrentBundleData` overwrites the stored id that `ResourceId` refers to.
    // With no current bundle the id is empty: no file is deleted, but held bytes, the open bundle
    // and waiting opens still go.
    const std::string id = _bundleDataController.ResourceId();
    // Clearing both ids makes the answers of a running download or open count as no longer needed,
    // and lets a new download start without waiting for the old one.
    _loadingKgasResourceId.clear();
    _loadingAssetResourceId.clear();
    _bundleDataController.SetCurrentBundleData({}, nullptr);
    CleanUpAfterLoadToMemory(id);
}

std::shared_ptr<engine::Sprite> TournamentsResourceLoader::GetSpecialSpriteStar(bool withBorder) const {
    const auto& data = _bundleDataController.CurrentBundleData();
    if (!data) return nullptr;
    // A bundle without a bordered star gives the plain one, even when the border was asked for.
    return withBorder && data->StarBorderSprite ? data->StarBorderSprite : data->StarSprite;
}

std::shared_ptr<engine::Sprite> TournamentsResourceLoader::GetSpecialSpriteCup() const {
    const auto& data = _bundleDataController.CurrentBundleData();
    return data ? data->CupSprite : nullptr;
}

bool TournamentsResourceLoader::TryGetBannerPath(const std::string& requiredType, std::string& path,
                                                 std::string& message) const {
    // Cleared first, so a false result leaves an empty path. `message` is written on failure and
    // left as it was on success.
    path.clear();
    const auto& data = _bundleDataController.CurrentBundleData();
    if (!data || !data->Settings.BannersUi || data->Settings.BannersUi->empty()) {
        message =
            "TryGetBannerPath - banners list in bundle data is null or empty. Required banner type " + requiredType;
        return false;
    }
    std::string check;
    for (const TournamentsBundleUiBannerData& banner : *data->Settings.BannersUi) {
        // The first valid entry of the type wins, so a later duplicate is ignored and an invalid
        // one is passed over. The text put into `check` is not used.
        if (banner.IsValid(check) && banner.BannerType == requiredType) {
            path = banner.BannerPath;
            return true;
        }
    }
    message = "TryGetBannerPath - can't find banner settings in bundle data. Required banner type " + requiredType;
    return false;
}

std::shared_ptr<const engine::BundleTemplate> TournamentsResourceLoader::LoadBannerTemplate(
    const std::string& requiredType) {
    // Before a bundle has come there is no banner to miss: the once-only report waits for a bundle that lacks it.
    if (!_bundleDataController.CurrentBundleData()) return nullptr;
    std::string path;
    std::string message;
    if (!TryGetBannerPath(requiredType, path, message)) {
        // `exchange` returns the old flag and sets it in one step: the first miss gets false and
        // reports, the second gets true and stays quiet. A later bundle's miss is quiet too, as
        // the flag is not reset.
        if (!std::exchange(_bannerTypeIsNotFoundExceptionSent, true)) {
            TournamentsAnalytics::GameHandledException("TournamentsUiController", ExceptionReason::no_data,
                                                       "TournamentUiBannerView", message);
        }
        return nullptr;
    }
    // Tested apart from the data, because unloading a bundle leaves its data current: the path may
    // be known while no bundle is open.
    const std::shared_ptr<engine::Bundle>& bundle = OpenBundle();
    std::shared_ptr<const engine::BundleTemplate> view = bundle ? bundle->LoadTemplate(path) : nullptr;
    // The view is tested first, so a successful load does not use up the single report.
    if (!view && !std::exchange(_bannerIsNullExceptionSent, true)) {
        TournamentsAnalytics::GameHandledException(
            "TournamentsUiController", ExceptionReason::no_file, "TournamentUiBannerView",
            "Banner loaded from bundle is null. Required banner type " + requiredType);
    }
    return view;
}

// The return type is deduced, so this definition has to stand above the getters that call it.
// `Asset` names the type that `LoadResource` returns, which lets the empty result and the loaded
// one agree.
template <class T>
auto TournamentsResourceLoader::LoadBundleAsset(std::string_view path) const {
    using Asset = decltype(_bundlesResourceLoader->LoadResource<T>(path));
    if (!_bundleDataController.CurrentBundleData() || path.empty()) return Asset{};
    return _bundlesResourceLoader->LoadResource<T>(path);
}

std::shared_ptr<engine::Sprite> TournamentsResourceLoader::LoadPromoWidgetSprite(bool isArabic) const {
    const auto& data = _bundleDataController.CurrentBundleData();
    if (!data || !data->Settings.PromoWidgetScriptable || !data->Settings.PromoWidgetScriptable->IsValid()) {
        return nullptr;
    }
    const TournamentsPromoWidgetScriptable& promo = *data->Settings.PromoWidgetScriptable;
    // The chosen path is final: if it is empty the result is null, and the other sprite is not
    // tried.
    return LoadBundleAsset<engine::Sprite>(isArabic ? promo.SpriteArabicPath : promo.SpritePath);
}

std::shared_ptr<const engine::BundleTemplate> TournamentsResourceLoader::LoadPromoPopupContent(
    bool& isGradient, bool& withCloseButton) const {
    // Both flags are reset before any return, so the caller need not initialise them. They follow
    // the popup type and not the load: with an empty content path the result is null while a flag
    // may be true.
    isGradient = false;
    withCloseButton = false;
    const auto& data = _bundleDataController.CurrentBundleData();
    if (!data) return nullptr;
    using Type = TournamentsPromoPopupType;
    const TournamentsBundleDataSettings& settings = data->Settings;
    switch (settings.PromoPopupType) {
        case Type::Default: return LoadBundleAsset<engine::BundleTemplate>(settings.PromoPopupContentPath);
        case Type::DefaultWithCloseButton:
            withCloseButton = true;
            return LoadBundleAsset<engine::BundleTemplate>(settings.PromoPopupContentPath);
        // Shares the gradient case below: `GradientWithCloseButton` ends with both flags true and
        // the gradient content, `Gradient` with `isGradient` alone.
        case Type::GradientWithCloseButton: withCloseButton = true; [[fallthrough]];
        case Type::Gradient:
            isGradient = true;
            return LoadBundleAsset<engine::BundleTemplate>(settings.PromoPopupContentGradient);
        default: return nullptr;
    }
}

std::shared_ptr<TournamentsNextTimePopupScriptable> TournamentsResourceLoader::GetNextTimePopupScriptable() const {
    const auto& data = _bundleDataController.CurrentBundleData();
    // `LoadBundleAsset` checks for data as well, but the path argument reads `data->Settings`
    // before that call, so the test is needed here and in the two getters below.
    return data ? LoadBundleAsset<TournamentsNextTimePopupScriptable>(data->Settings.NextTimePopupContentPath)
                : nullptr;
}

std::shared_ptr<TournamentsTutorialPagesScriptable> TournamentsResourceLoader::GetTutorialPopupScriptable() const {
    const auto& data = _bundleDataController.CurrentBundleData();
    return data ? LoadBundleAsset<TournamentsTutorialPagesScriptable>(data->Settings.TutorialScriptablePath) : nullptr;
}

std::shared_ptr<TournamentsPopupsPagesScriptable> TournamentsResourceLoader::GetPopupsPagesScriptable() const {
    const auto& data = _bundleDataController.CurrentBundleData();
    return data ? LoadBundleAsset<TournamentsPopupsPagesScriptable>(data->Settings.PopupsScriptablePath) : nullptr;
}

}  // namespace veltrix::tournaments
