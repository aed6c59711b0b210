#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Event.h"
#include "engine/scene/Component.h"
#include "liveops/banners/IBannersProvider.h"
#include "liveops/banners/carousel/QuilBannerHolder.h"
#include "liveops/banners/views/IBannerHolder.h"
#include "liveops/banners/views/IBannerView.h"
#include "liveops/banners/views/QuilBannerViewBase.h"
#include "liveops/events/EventTypeProviders.h"

namespace veltrix::events {
class EventsController;
}

// How the event types' banners reach the main menu's carousel.
namespace veltrix::events_ui {

/// What frames an older-form event banner: the host's holder, or the carousel adapter.
using IEventBannerHolder = banners::IBannerHolder;

/// An event's banner in the older form: the event type hands the live view over, and a host frames it.
class EventBannerBase : public Component {
public:
    /// `bannerType` is set by the banner's template.
    explicit EventBannerBase(std::string bannerType = {}) : _bannerType(std::move(bannerType)) {}

    const std::string& BannerType() const { return _bannerType; }
    IEventBannerHolder* Holder() const { return _holder; }
    uint32_t EventId() const { return _eventId; }
    bool IsSubscribed() const { return _isSubscribed; }

    /// Once, by the host that placed it.
    virtual void Configure(IEventBannerHolder& holder, uint32_t eventId);
    virtual void Show(Action done = {});
    virtual void Hide(Action done = {});
    void Subscribe();
    void Unsubscribe();
    /// Takes the banner out of its holder, unsubscribed and hidden, so that the holder can go while the event type
    /// keeps its banner for the next time it is shown.
    void Detach();
    virtual void OnFocusChanged(bool /*isFocus*/) {}
    virtual void OnScreenShown() {}
    virtual void OnScreenHidden() {}

protected:
    virtual void OnSubscribe() = 0;
    virtual void OnUnsubscribe() = 0;

private:
    std::string _bannerType;
    IEventBannerHolder* _holder = nullptr;
    uint32_t _eventId = 0;
    bool _isSubscribed = false;
};

/// An older-form banner inside the carousel: the carousel's view, and the banner's holder. The banner's node moves
/// under it when the carousel initialises it, so the view is framed once.
class EventBannerAdapter final : public Component, public banners::IBannerView, public IEventBannerHolder {
public:
    explicit EventBannerAdapter(Ref<EventBannerBase> view = {}) : _view(std::move(view)) {}

    void InitByView(Ref<EventBannerBase> view) { _view = std::move(view); }
    /// The carousel's holder is found among the parents at initialisation instead.
    void InitByHolder(banners::QuilBannerHolder& /*holder*/) {}

    void Initialize(std::shared_ptr<banners::BannerData> data, PressAnimation onDown, PressAnimation onUp) override;
    const std::shared_ptr<banners::BannerData>& GetBannerData() const override { return _data; }
    bool IsFirstShow() const override { return _data && !_data->wasShownBefore; }
    bool IsFocus() const override { return _isFocus; }
    void SetFocus(bool isFocus) override;
    void SetScreenActive(bool isActive) override { _isScreenActive = isActive; }
    bool IsScreenActive() const override { return _isScreenActive; }
    /// The carousel tracks the showing itself; the adapter never marks it.
    bool IsShown() const { return false; }
    /// Older-form banners carry no carousel banner type.
    std::optional<std::string> BannerType() const { return std::nullopt; }
    void Show() override;
    void Hide() override;
    void Subscribe() override;
    void Unsubscribe() override;
    /// The event type keeps its banner for the next time it is shown.
    void OnHolderLeaving() override;

    /// The content of the carousel's holder that frames this view; none outside the carousel.
    Node* ContentParent() const override { return _bannerHolder ? _bannerHolder->ContentRt() : nullptr; }
    void DoAnimationShow(bool, Action) override {}
    void DoAnimationHide(Action) override {}
    void DoDestroy() override {}

    EventBannerBase* BannerView() const { return _view.Get(); }

private:
    void OnDestroy() override { OnBeforeDestroy.Raise(*this); }

    Ref<EventBannerBase> _view;
    /// Found among the parents at initialisation.
    Ref<banners::QuilBannerHolder> _bannerHolder;
    std::shared_ptr<banners::BannerData> _data;
    /// Kept for the carousel; the older-form banner plays no press animation of its own.
    PressAnimation _onBannerDownAnim;
    PressAnimation _onBannerUpAnim;
    bool _isFocus = false;
    bool _isScreenActive = false;
};

/// A carousel view inside a host of older-form banners: the holder animates it, the view keeps its own look.
class EventBannerUiAdapter final : public EventBannerBase {
public:
    /// The event type id, set when the adapter is attached.
    uint32_t subSystemId = 0;

    void Configure(IEventBannerHolder& holder, uint32_t eventId) override;
    void Show(Action done = {}) override;
    void Hide(Action done = {}) override;
    void OnFocusChanged(bool isFocus) override;
    void OnScreenShown() override;
    void OnScreenHidden() override;

protected:
    void OnSubscribe() override;
    void OnUnsubscribe() override;

private:
    banners::IBannerView* View() const;
};

/// The newer form: an event type's carousel requests, offered through its controller's `UiBannerProvider`.
class IEventTypeProviderUiBanner {
public:
    virtual ~IEventTypeProviderUiBanner() = default;
    virtual std::vector<banners::BannerCreationData> GetVisibleBanners() const = 0;

    Event<const banners::BannerCreationData&> NewBannerRequestShow;
};

struct BannerMetaUtils {
    /// (banner system id, event type, event id).
    static banners::QuilBannerId CreateQuilBannerId(uint32_t eventType, uint32_t eventId);
    /// None for a view that is gone.
    static std::optional<banners::BannerCreationData> TryPrepareBannerMeta(const events::BannerRequestMeta& meta);
    static std::vector<banners::BannerCreationData> PrepareBannerList(const std::vector<events::BannerRequestMeta>&);
    /// Each call gives a new adapter framing the view; none for a view that is gone.
    static std::function<ui::Element()> TryPrepareBannerViewGetter(const Ref<Component>& bannerView);
    /// Builds the carousel view at once, detached and inactive, with an `EventBannerUiAdapter` on it; null when the
    /// getter gives no view.
    static Ref<EventBannerBase> TryPrepareBannerView(uint32_t eventType,
                                                     const std::function<ui::Element()>& viewTemplateGetter);
    static std::optional<events::BannerRequestMeta> TryPrepareNewBannerMeta(const banners::BannerCreationData& data);
    static std::vector<events::BannerRequestMeta> PrepareNewBannerList(const std::vector<banners::BannerCreationData>&);
};

/// Collects the banner requests of every event type, drops those of temporarily disabled types, and raises them in
/// the carousel's form. It subscribes once and stays subscribed, as long as the framework lives.
class SubControllerBannersAdapter final : public Object {
public:
    void Initialize(events::EventsController& controller);

    /// None when the framework has no event types; by type in their order, older-form entries first.
    std::optional<std::vector<banners::BannerCreationData>> GetVisibleBannersNew() const;
    /// The same in the older form, for hosts of their own.
    std::optional<std::vector<events::BannerRequestMeta>> GetVisibleBanners() const;

    // As with the event types' own, these signatures stand for the show, new-form show and hide request delegates.
    /// (event type, event id, start date, view): for hosts of older-form banners.
    Event<uint32_t, uint32_t, uint32_t, Ref<EventBannerBase>> BannerRequestShow;
    Event<const banners::BannerCreationData&> NewBannerRequestShow;
    /// (event type, event id); never held back.
    Event<uint32_t, uint32_t> BannerRequestHide;

private:
    /// Each enabled type's older-form list, then its newer-form list, in the processor's order.
    template <class Older, class Newer>
    void ForEachVisible(Older older, Newer newer) const;
    void OnBannerRequestShow(uint32_t type, uint32_t eventId, uint32_t startDate, Ref<Component> view);
    void OnNewBannerRequestShow(const banners::BannerCreationData& data);
    void OnBannerRequestHide(uint32_t type, uint32_t eventId) { BannerRequestHide.Raise(type, eventId); }
    bool IsTemporarilyDisabled(uint32_t type) const;

    events::EventsController* _controller = nullptr;
};

/// The events' source of banners for the main menu's carousel.
class ClientEventsBannersProvider final : public Object, public banners::BannersProviderByLegacyId {
public:
    explicit ClientEventsBannersProvider(SubControllerBannersAdapter& adapter);

    std::vector<banners::BannerCreationData> GetVisibleBanners() override;

private:
    void OnShow(const banners::BannerCreationData& data) { OnBannerShowRequest.Raise(data); }
    void OnHide(uint32_t type, uint32_t eventId) { RequestHide(BannerMetaUtils::CreateQuilBannerId(type, eventId)); }

    Ref<SubControllerBannersAdapter> _adapter;
};

}  // namespace veltrix::events_ui
