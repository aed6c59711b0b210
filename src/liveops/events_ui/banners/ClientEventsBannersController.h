#pragma once

#include <map>

#include "engine/tween/Tween.h"
#include "engine/ui/builder/Element.h"
#include "liveops/banners/views/SimpleBannerHolder.h"
#include "liveops/events_ui/banners/EventBanners.h"

namespace veltrix::engine {
class CanvasGroup;
class LayoutElement;
}  // namespace veltrix::engine

namespace veltrix::events_ui {

using banners::SimpleBannerHolder;

/// Shows the framework's banners in holders that its screen supplies, without the carousel.
class ClientEventsBannersController final : public Component {
public:
    /// (event type, event id, start date) to a holder that the screen owns.
    using GetBannerHolderDelegate = std::function<IEventBannerHolder*(uint32_t, uint32_t, uint32_t)>;

    /// Once. The banners sub-controller belongs to the events UI and outlives the screen.
    void Initialize(GetBannerHolderDelegate bannerHolderProvider, SubControllerBannersAdapter& adapter);
    /// With `unloadAssets` the unused assets go now; otherwise when the screen chooses or the host is destroyed.
    void OnShow(bool unloadAssets);
    void OnSubscribe();
    void OnUnsubscribe();
    void OnHide();
    void DoUnloadResources();

    bool IsShown() const { return _isShown; }
    size_t BannerCount() const { return _banners.size(); }
    EventBannerBase* FindBanner(uint32_t eventType, uint32_t eventId) const;

    /// (event type, event id, start date, holder).
    Event<uint32_t, uint32_t, uint32_t, IEventBannerHolder*> OnBannerShown;

private:
    struct BannerKey {
        uint32_t eventType = 0;
        uint32_t eventId = 0;
        auto operator<=>(const BannerKey&) const = default;
    };

    void OnDestroy() override;
    void RemoveOthers(const std::vector<events::BannerRequestMeta>& visible);
    void ShowList(std::vector<events::BannerRequestMeta> visible);
    void CreateAndShow(uint32_t eventType, uint32_t eventId, uint32_t startDate, Ref<EventBannerBase> view);
    void OnRequestShow(uint32_t eventType, uint32_t eventId, uint32_t startDate, Ref<EventBannerBase> view);
    void OnRequestHide(uint32_t eventType, uint32_t eventId);
    void OnBannerShowCompleted(Ref<EventBannerBase> banner);
    void SubscribeAdapter(bool subscribe);

    std::map<BannerKey, Ref<EventBannerBase>> _banners;
    GetBannerHolderDelegate _bannerHolderProvider;
    Ref<SubControllerBannersAdapter> _adapter;
    bool _isShown = false;
    bool _isSubscribed = false;
    bool _isNeedUnloadResources = false;
};

}  // namespace veltrix::events_ui
