#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Ui.h"
#include "liveops/banners/IBannersProvider.h"
#include "liveops/banners/views/IBannerHolder.h"
#include "liveops/banners/views/IBannerView.h"
#include "liveops/banners/views/SimpleBannerHolder.h"

namespace veltrix::tournaments {

class TournamentsController;

/// Turns a host slot's events into the carousel view interface that the tournament's banner speaks.
class BannerUiAdapter : public Component {
public:
    /// `bannerType` names the look a view template carries its adapter for; an adapter added at need has none.
    explicit BannerUiAdapter(std::string bannerType = {}) : _bannerType(std::move(bannerType)) {}

    void Configure(banners::IBannerHolder& holder, uint32_t eventId);
    virtual void Show(Action done);
    void Hide(Action done);
    void OnScreenShown();
    void OnScreenHidden();
    virtual void Subscribe();
    virtual void Unsubscribe();

    /// Null once the slot is gone.
    banners::IBannerHolder* Holder() const { return _holderLife.IsAlive() ? _holder : nullptr; }
    const std::string& BannerType() const { return _bannerType; }
    uint32_t EventId() const { return _eventId; }
    bool IsSubscribed() const { return _isSubscribed; }
    banners::IBannerView* BannerView() const { return _bannerView; }

private:
    void OnFocusChanged(bool focus);

    banners::IBannerView* _bannerView = nullptr;
    std::string _bannerType;
    banners::IBannerHolder* _holder = nullptr;
    Owner _holderLife;
    uint32_t _eventId = 0;
    bool _isSubscribed = false;
};

using banners::SimpleBannerHolder;

/// Shows the tournament's banners in slots that the host makes itself, rather than in the shared carousel. The host
/// gives the slot maker; the banners follow the module's banner source while shown.
class ClientTournamentsBannersController final : public Component {
public:
    /// (item id, start date).
    using GetBannerHolderDelegate = std::function<banners::IBannerHolder*(uint32_t, uint32_t)>;

    void Initialize(GetBannerHolderDelegate holderProvider);
    /// Without `unloadAssets` the unused sprites are let go at destruction instead.
    void OnShow(bool unloadAssets);
    void OnHide();
    void OnSubscribe();
    void OnUnsubscribe();

    const std::map<uint32_t, Ref<BannerUiAdapter>>& Banners() const { return _banners; }

    /// (item id, start date, holder).
    Event<uint32_t, uint32_t, banners::IBannerHolder&> OnBannerShown;

private:
    bool HasSource() const;
    void ShowBanners(const std::vector<banners::BannerCreationData>& banners);
    void HideOthersBanners(const std::vector<banners::BannerCreationData>& banners);
    void CreateAndShowBanner(const banners::BannerCreationData& data);
    void ShowHeld(BannerUiAdapter& adapter, const banners::BannerCreationData& data);
    void OnBannerRequestHide(banners::QuilBannerId id);
    void DoUnloadResources();
    void OnDestroy() override;

    std::map<uint32_t, Ref<BannerUiAdapter>> _banners;
    GetBannerHolderDelegate _bannerHolderProvider;
    TournamentsController* _eventsController = nullptr;
    bool _isShown = false;
    bool _isSubscribed = false;
    bool _isNeedUnloadResources = false;
};

}  // namespace veltrix::tournaments
