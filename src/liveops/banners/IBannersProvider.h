#pragma once

#include <memory>
#include <vector>

#include "engine/base/Event.h"
#include "liveops/banners/BannerData.h"

namespace veltrix::banners {

/// A feature's source of banners.
class IBannersProvider {
public:
    virtual ~IBannersProvider() = default;

    virtual std::vector<BannerCreationData> GetVisibleBanners() = 0;

    Event<const BannerCreationData&> OnBannerShowRequest;
    /// The same request in the older and the newer form; `RequestHide` raises both.
    Event<QuilBannerId> OnBannerHideRequest;
    Event<core::QuilId> OnBannerHideByIdRequest;

protected:
    void RequestHide(QuilBannerId id) const { RequestHide(id.ToQuilId()); }
    void RequestHide(core::QuilId id) const {
        OnBannerHideByIdRequest.Raise(id);
        OnBannerHideRequest.Raise(QuilBannerId::FromQuilId(id));
    }
};

/// Where the features leave their providers for the main menu.
class BannersProvidersRegistry final : public Object {
public:
    using ProviderList = std::vector<Ref<IBannersProvider>>;

    void Add(IBannersProvider& provider) {
        _providers.emplace_back(provider);
        _isDirty = true;
    }
    const ProviderList& Providers() const { return _providers; }
    /// A snapshot of the list, built again only after an `Add`: readers share it, and one taken earlier keeps its
    /// providers when more are added.
    std::shared_ptr<const ProviderList> ProvidersArray() {
        if (_isDirty) {
            _providersArray = std::make_shared<const ProviderList>(_providers);
            _isDirty = false;
        }
        return _providersArray;
    }
    std::shared_ptr<const ProviderList> GetProvidersArray() { return ProvidersArray(); }

private:
    ProviderList _providers;
    std::shared_ptr<const ProviderList> _providersArray = std::make_shared<const ProviderList>();
    bool _isDirty = false;
};

}  // namespace veltrix::banners
