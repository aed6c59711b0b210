/*
 * Keeps one banner per event type and event id, framed in a holder from the screen's delegate,
 * until the event leaves the adapter's visible list or asks to hide. Initialize must come first;
 * OnShow then matches the stored banners to the visible list, and both that list and later show
 * requests end in CreateAndShow. Once OnSubscribe has run, banners that finish showing are
 * subscribed as they complete. OnHide keeps the banners, so the next OnShow can reuse them.
 */
#include "liveops/events_ui/banners/ClientEventsBannersController.h"

#include <algorithm>

#include "engine/assets/Sprites.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/layout/LayoutElement.h"
#include "liveops/events/EventsController.h"

namespace veltrix::events_ui {

namespace {

/// The engine cannot copy a live banner, so the host frames the event type's own one: it leaves its holder before the
/// holder goes. A carousel view that the bridge built for this host alone goes with it.
void DestroyHolder(EventBannerBase& banner) {
    IEventBannerHolder* holder = banner.Holder();
    if (!holder) return;
    if (!dynamic_cast<EventBannerUiAdapter*>(&banner)) banner.Detach();
    holder->DoDestroy();
}

}  // namespace

// --- Host ---

void ClientEventsBannersController::Initialize(GetBannerHolderDelegate bannerHolderProvider,
                                               SubControllerBannersAdapter& adapter) {
    if (_adapter) return;
    _bannerHolderProvider = std::move(bannerHolderProvider);
    _adapter = &adapter;
}

void ClientEventsBannersController::SubscribeAdapter(bool subscribe) {
    SubControllerBannersAdapter* adapter = _adapter.Get();
    if (!adapter) return;
    if (subscribe) {
        adapter->BannerRequestShow.Subscribe(this, &ClientEventsBannersController::OnRequestShow);
        adapter->BannerRequestHide.Subscribe(this, &ClientEventsBannersController::OnRequestHide);
    } else {
        adapter->BannerRequestShow.Unsubscribe(this, &ClientEventsBannersController::OnRequestShow);
        adapter->BannerRequestHide.Unsubscribe(this, &ClientEventsBannersController::OnRequestHide);
    }
}

void ClientEventsBannersController::OnShow(bool unloadAssets) {
    if (_isShown || !_adapter || !events::EventsController::Instance() || !events::EventsController::IsEnabled() ||
        !events::EventsController::IsInitialized()) {
        return;
    }
    _isShown = true;
    SubscribeAdapter(true);
    // No list counts as an empty one, so RemoveOthers then takes every banner down.
    std::vector<events::BannerRequestMeta> visible =
        _adapter->GetVisibleBanners().value_or(std::vector<events::BannerRequestMeta>());
    // Must run before ShowList, which is given the list by move; it also releases the holders of
    // gone events before new ones are asked for.
    RemoveOthers(visible);
    ShowList(std::move(visible));
    if (unloadAssets) {
        DoUnloadResources();
    } else {
        _isNeedUnloadResources = true;
    }
}

// Null both for an unknown key and for an entry whose Ref gives null, so CreateAndShow treats the
// two alike and frames the view it was offered.
EventBannerBase* ClientEventsBannersController::FindBanner(uint32_t eventType, uint32_t eventId) const {
    const auto found = _banners.find({eventType, eventId});
    return found == _banners.end() ? nullptr : found->second.Get();
}

void ClientEventsBannersController::RemoveOthers(const std::vector<events::BannerRequestMeta>& visible) {
    // Holders go at once here, without the Hide that OnRequestHide waits for. erase_if is still
    // walking the map, so nothing that DestroyHolder sets off may change _banners.
    std::erase_if(_banners, [&](const auto& entry) {
        const BannerKey& key = entry.first;
        const bool isVisible = std::ranges::any_of(visible, [&](const events::BannerRequestMeta& meta) {
            return meta.eventType == key.eventType && meta.eventId == key.eventId;
        });
        if (isVisible) return false;
        if (EventBannerBase* banner = entry.second.Get()) DestroyHolder(*banner);
        return true;
    });
}

void ClientEventsBannersController::ShowList(std::vector<events::BannerRequestMeta> visible) {
    // Oldest start first, with ties in the adapter's order: start dates 30, 10, 10 are shown as
    // the two 10s, then 30.
    std::ranges::stable_sort(visible, {}, &events::BannerRequestMeta::startDate);
    for (events::BannerRequestMeta& meta : visible) {
        CreateAndShow(meta.eventType, meta.eventId, meta.startDate,
                      Ref<EventBannerBase>(dynamic_cast<EventBannerBase*>(meta.view.Get())));
    }
}

void ClientEventsBannersController::CreateAndShow(uint32_t eventType, uint32_t eventId, uint32_t startDate,
                                                  Ref<EventBannerBase> view) {
    const BannerKey key{eventType, eventId};
    EventBannerBase* banner = FindBanner(eventType, eventId);
    // A carousel view built for this request that no host framed is nobody's.
    const auto dropBuilt = [&view] {
        if (view && !view->Holder() && dynamic_cast<EventBannerUiAdapter*>(view.Get())) Destroy(view->GetNode());
    };
    // The banner already framed for this key wins over a different view offered for it.
    if (banner && view.Get() != banner) dropBuilt();
    if (!banner) {
        IEventBannerHolder* holder =
            _bannerHolderProvider ? _bannerHolderProvider(eventType, eventId, startDate) : nullptr;
        // Without a view, a holder or a content parent nothing is stored, so a later request for
        // the key tries again.
        if (!view || !holder || !holder->ContentParent()) return dropBuilt();
        // The event type hands over its live view, so it is framed once rather than copied.
        Node& node = *view->GetNode();
        node.SetParent(holder->ContentParent());
        node.Stretch();
        node.SetActive(true);
        view->Configure(*holder, eventId);
        banner = view.Get();
        _banners[key] = view;
    }
    banner->OnScreenShown();
    banner->Show({this, [this, shown = Ref<EventBannerBase>(banner)] { OnBannerShowCompleted(shown); }});
    OnBannerShown.Raise(eventType, eventId, startDate, banner->Holder());
}

void ClientEventsBannersController::OnBannerShowCompleted(Ref<EventBannerBase> banner) {
    // Before OnSubscribe nothing is done here, since OnSubscribe itself goes through the stored
    // banners.
    if (_isSubscribed && banner) banner->Subscribe();
}

void ClientEventsBannersController::OnRequestShow(uint32_t eventType, uint32_t eventId, uint32_t startDate,
                                                  Ref<EventBannerBase> view) {
    CreateAndShow(eventType, eventId, startDate, std::move(view));
}

void ClientEventsBannersController::OnRequestHide(uint32_t eventType, uint32_t eventId) {
    const auto found = _banners.find({eventType, eventId});
    if (found == _banners.end()) return;
    // The copy keeps hold of the banner once its entry is erased. Erasing before the hide means
    // that a show request for the same key in the meantime finds no entry and asks for a holder
    // afresh.
    const Ref<EventBannerBase> banner = found->second;
    _banners.erase(found);
    if (!banner) return;
    banner->Unsubscribe();
    // The callback captures the banner and not this host, so removing the holder after the hide
    // needs nothing from the controller.
    banner->Hide({banner.Get(), [banner] {
                      if (banner) DestroyHolder(*banner);
                  }});
}

void ClientEventsBannersController::OnSubscribe() {
    if (!_isShown || _isSubscribed) return;
    _isSubscribed = true;
    // Subscribe may lead to a request that changes _banners, so the loop runs over a copy and
    // skips banners that have left the map meanwhile.
    std::vector<Ref<EventBannerBase>> snapshot;
    for (const auto& [key, banner] : _banners) snapshot.push_back(banner);
    for (const Ref<EventBannerBase>& banner : snapshot) {
        if (banner && std::ranges::any_of(_banners, [&](const auto& entry) { return entry.second == banner; })) {
            banner->Subscribe();
        }
    }
}

void ClientEventsBannersController::OnUnsubscribe() {
    // Call it before OnHide: with _isShown cleared it returns without unsubscribing anything.
    if (!_isShown || !_isSubscribed) return;
    _isSubscribed = false;
    for (const auto& [key, banner] : _banners) {
        if (banner) banner->Unsubscribe();
    }
}

void ClientEventsBannersController::OnHide() {
    _isShown = false;
    SubscribeAdapter(false);
    for (const auto& [key, banner] : _banners) {
        if (banner) banner->OnScreenHidden();
    }
}

void ClientEventsBannersController::DoUnloadResources() {
    engine::Sprites::UnloadUnused();
    _isNeedUnloadResources = false;
}

void ClientEventsBannersController::OnDestroy() {
    if (_isNeedUnloadResources) DoUnloadResources();
    _isShown = false;
    SubscribeAdapter(false);
}

}  // namespace veltrix::events_ui
