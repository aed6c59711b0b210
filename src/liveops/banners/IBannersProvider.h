#pragma once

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

/// Where the features leave their providers for the main menu. The menu takes its own copy of the list when it
/// starts, which is the snapshot a cached array would give, so the registry keeps none.
class BannersProvidersRegistry final : public Object {
public:
    void Add(IBannersProvider& provider) { _providers.emplace_back(provider); }
    const std::vector<Ref<IBannersProvider>>& Providers() const { return _providers; }

private:
    std::vector<Ref<IBannersProvider>> _providers;
};

}  // namespace veltrix::banners
