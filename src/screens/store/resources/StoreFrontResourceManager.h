#pragma once

#include <set>

#include "core/screen/ScreenUtils.h"
#include "engine/assets/BundleTemplate.h"
#include "engine/scene/Routine.h"
#include "screens/store/resources/StoreFrontAssets.h"

namespace veltrix::game_data {
class SystemProfileManager;
}

namespace veltrix::net {
class ResourcesProvider;
}

namespace veltrix::screens {

/// Keeps the store's art bundle loaded while it is wanted. Nothing here throws or reports: a failure gives nothing.
class StoreFrontResourceManager final : public Object {
public:
    static constexpr double kUnloadDelay = 15;

    StoreFrontResourceManager(net::ResourcesProvider& resourcesProvider,
                              game_data::SystemProfileManager& systemProfile);

    bool IsBundleCached(const std::string& bundleId) const;
    /// Either callback may run before this returns.
    void LoadAssetBundle(const std::string& bundleId, Action onComplete, Action onFail);

    // These load the bundle from the cache if they must. If it is not there, they start its download.
    /// Any asset that the bundle holds, under the name that this device class maps the name to.
    template <class T>
    auto GetResourceFromLoadedBundle(const std::string& bundleId, const std::string& name) {
        return GetResource(bundleId, name, [this](const std::string& asset) { return _bundle->Load<T>(asset); });
    }
    BundleTemplatePtr GetTemplate(const std::string& bundleId, const std::string& name);
    std::shared_ptr<Sprite> GetSprite(const std::string& bundleId, const std::string& name);
    std::optional<StoreFrontItemColorSettings> GetColors(const std::string& bundleId, const std::string& name);

    /// These unload after `kUnloadDelay`, unless the bundle is wanted again by then.
    void UnloadBundle(const std::string& bundleId);
    void UnloadLoadedBundle();
    /// Unloads now. What was taken from the bundle lives on.
    void Dispose();

private:
    template <class Load>
    auto GetResource(const std::string& bundleId, const std::string& name, Load load) -> decltype(load(name)) {
        if (bundleId.empty() || name.empty()) return {};
        DropStaleCopy(bundleId);
        if (_bundleId == bundleId) {
            _pendingUnload.Stop();
        } else if (!LoadFromCache(bundleId)) {
            return {};
        }
        try {
            if (!_mapper) _mapper = StoreFrontResourceMapper::Load(*_bundle);
            return load(_mapper->TryGetMappedName(name, core::ScreenUtils::IsTablet()).value_or(name));
        } catch (const std::exception&) {
            Dispose();
            return {};
        }
    }
    bool LoadFromCache(const std::string& bundleId);
    void DropStaleCopy(const std::string& bundleId);
    bool LoadFromFile(const std::string& bundleId, const std::string& path);

    Ref<net::ResourcesProvider> _resourcesProvider;
    Ref<game_data::SystemProfileManager> _systemProfile;
    BundlePtr _bundle;
    std::string _bundleId;
    std::optional<StoreFrontResourceMapper> _mapper;
    /// The bundle decodes a picture anew for each request.
    std::map<std::string, std::shared_ptr<Sprite>> _sprites;
    RoutineHandle _pendingUnload;
    std::set<std::string> _checkedForStaleness;
};

}  // namespace veltrix::screens
