#include "screens/store/resources/StoreFrontResourceManager.h"

#include "game_data/profiles/SystemProfileManager.h"
#include "net/asset_service/ResourcesProvider.h"

namespace veltrix::screens {

// A bundle holds single sprites, which the engine packs into its shared atlas itself. Nothing asks for an atlas by its
// tag, so the manager has no late atlas requests to answer.
StoreFrontResourceManager::StoreFrontResourceManager(net::ResourcesProvider& resourcesProvider,
                                                     game_data::SystemProfileManager& systemProfile)
    : _resourcesProvider(resourcesProvider), _systemProfile(systemProfile) {}

bool StoreFrontResourceManager::IsBundleCached(const std::string& bundleId) const {
    return _resourcesProvider->IsResourceCached(bundleId);
}

void StoreFrontResourceManager::LoadAssetBundle(const std::string& bundleId, Action onComplete, Action onFail) {
    if (bundleId.empty()) return onFail();
    DropStaleCopy(bundleId);
    if (_pendingUnload.IsRunning() && _bundleId == bundleId) {
        _pendingUnload.Stop();
        return onComplete();
    }
    Dispose();
    const auto onPath = [=, this](const std::string& path) { LoadFromFile(bundleId, path) ? onComplete() : onFail(); };
    _resourcesProvider->GetResourcePathAsync(bundleId, {this, onPath}, {this, [onFail] { onFail(); }});
}

// A bundle made for an older version of the game may name templates that this one builds differently.
void StoreFrontResourceManager::DropStaleCopy(const std::string& bundleId) {
    if (!_systemProfile->IsFirstRunAfterUpdate() || !_checkedForStaleness.insert(bundleId).second) return;
    Dispose();
    // The asset service drops the file with its meta. Deleting the file alone would keep the meta's ETag, which the
    // service sends with the next request: told the copy is current, the server lists nothing, and the art would never
    // come back.
    if (IsBundleCached(bundleId)) _resourcesProvider->InvalidateResource(bundleId);
}

bool StoreFrontResourceManager::LoadFromFile(const std::string& bundleId, const std::string& path) {
    Dispose();
    if (!path.empty()) _bundle = Bundle::LoadFromFile(path);
    if (_bundle) _bundleId = bundleId;
    return _bundle != nullptr;
}

bool StoreFrontResourceManager::LoadFromCache(const std::string& bundleId) {
    const auto path = _resourcesProvider->GetResourcePath(bundleId);
    return path && LoadFromFile(bundleId, *path);
}

BundleTemplatePtr StoreFrontResourceManager::GetTemplate(const std::string& bundleId, const std::string& name) {
    return GetResourceFromLoadedBundle<BundleTemplate>(bundleId, name);
}

std::shared_ptr<Sprite> StoreFrontResourceManager::GetSprite(const std::string& bundleId, const std::string& name) {
    return GetResource(bundleId, name, [this](const std::string& asset) {
        std::shared_ptr<Sprite>& sprite = _sprites[asset];
        if (!sprite) sprite = _bundle->LoadSprite(asset);
        return sprite;
    });
}

std::optional<StoreFrontItemColorSettings> StoreFrontResourceManager::GetColors(const std::string& bundleId,
                                                                                const std::string& name) {
    return GetResource(bundleId, name,
                       [this](const std::string& asset) { return StoreFrontItemColorSettings::Load(*_bundle, asset); });
}

void StoreFrontResourceManager::UnloadBundle(const std::string& bundleId) {
    if (_bundleId == bundleId) UnloadLoadedBundle();
}

void StoreFrontResourceManager::UnloadLoadedBundle() {
    _pendingUnload.Stop();
    if (_bundle) _pendingUnload = CallAfter(kUnloadDelay, {this, &StoreFrontResourceManager::Dispose});
}

void StoreFrontResourceManager::Dispose() {
    _pendingUnload.Stop();
    _bundle.reset();
    _bundleId.clear();
    _mapper.reset();
    _sprites.clear();
}

}  // namespace veltrix::screens
