#pragma once

#include <memory>
#include <vector>

#include "engine/base/Event.h"
#include "liveops/banners/BannerData.h"

namespace veltrix::banners {

class IBannersProvider;

/// Lets a listener take either form of a hide request from a provider that raises only one of them: a handler of the
/// other form is wrapped, the wrapper converting the id, and subscribed to the event that the provider raises.
class BannersProviderEventBridge {
public:
    using HideHandler = Callback<QuilBannerId>;
    using HideByIdHandler = Callback<core::QuilId>;

    /// A provider's wrappers, by the handler that each stands for.
    struct Maps;

    static void AddLegacyToActual(IBannersProvider& provider, HideHandler handler);
    static void RemoveLegacyFromActual(IBannersProvider& provider, const HideHandler& handler);
    static void AddActualToLegacy(IBannersProvider& provider, HideByIdHandler handler);
    static void RemoveActualFromLegacy(IBannersProvider& provider, const HideByIdHandler& handler);

    static QuilBannerId ToLegacy(const core::QuilId& id) { return QuilBannerId::FromQuilId(id); }
    static core::QuilId ToActual(const QuilBannerId& id) { return id.ToQuilId(); }

    /// Whether the provider keeps a wrapper for this handler.
    static bool HasLegacyToActual(const IBannersProvider& provider, const HideHandler& handler);
    static bool HasActualToLegacy(const IBannersProvider& provider, const HideByIdHandler& handler);

private:
    static Maps& CreateMaps(IBannersProvider& provider);
};

/// A feature's source of banners.
class IBannersProvider {
public:
    using HideHandler = BannersProviderEventBridge::HideHandler;
    using HideByIdHandler = BannersProviderEventBridge::HideByIdHandler;

    IBannersProvider();
    virtual ~IBannersProvider();

    /// May be empty.
    virtual std::vector<BannerCreationData> GetVisibleBanners() = 0;

    Event<const BannerCreationData&> OnBannerShowRequest;

    /// The older (`QuilBannerId`) and the newer (`QuilId`) form of the hide request. A provider raises one of them and
    /// overrides its pair; by default a handler goes through the bridge onto the other. One that overrides neither
    /// hides nothing.
    virtual void SubscribeHideRequest(HideHandler handler) {
        BannersProviderEventBridge::AddLegacyToActual(*this, std::move(handler));
    }
    virtual void UnsubscribeHideRequest(const HideHandler& handler) {
        BannersProviderEventBridge::RemoveLegacyFromActual(*this, handler);
    }
    virtual void SubscribeHideByIdRequest(HideByIdHandler handler) {
        BannersProviderEventBridge::AddActualToLegacy(*this, std::move(handler));
    }
    virtual void UnsubscribeHideByIdRequest(const HideByIdHandler& handler) {
        BannersProviderEventBridge::RemoveActualFromLegacy(*this, handler);
    }

private:
    friend class BannersProviderEventBridge;
    /// Made on first use; kept in the provider so that it lives exactly as long as the provider does.
    std::unique_ptr<BannersProviderEventBridge::Maps> _bridgeMaps;
};

/// A provider that raises the newer form of the hide request.
class BannersProviderById : public IBannersProvider {
public:
    void SubscribeHideByIdRequest(HideByIdHandler handler) override {
        OnBannerHideByIdRequest.Subscribe(std::move(handler));
    }
    void UnsubscribeHideByIdRequest(const HideByIdHandler& handler) override {
        OnBannerHideByIdRequest.Unsubscribe(handler);
    }

    Event<core::QuilId> OnBannerHideByIdRequest;

protected:
    void RequestHide(QuilBannerId id) const { RequestHide(id.ToQuilId()); }
    void RequestHide(core::QuilId id) const { OnBannerHideByIdRequest.Raise(id); }
};

/// A provider that raises the older form of the hide request.
class BannersProviderByLegacyId : public IBannersProvider {
public:
    void SubscribeHideRequest(HideHandler handler) override { OnBannerHideRequest.Subscribe(std::move(handler)); }
    void UnsubscribeHideRequest(const HideHandler& handler) override { OnBannerHideRequest.Unsubscribe(handler); }

    Event<QuilBannerId> OnBannerHideRequest;

protected:
    void RequestHide(core::QuilId id) const { RequestHide(QuilBannerId::FromQuilId(id)); }
    void RequestHide(QuilBannerId id) const { OnBannerHideRequest.Raise(id); }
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
