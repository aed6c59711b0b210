/*
 * Keeps a tournament's banners in slots that the host makes: the controller follows a banner
 * source, holds one view per item id, and wraps each in an adapter that relays show, hide, focus
 * and subscription to the view and its slot. Initialize comes first, since it supplies the slot
 * maker and the source's owner. OnShow then attaches to the source's requests and draws what is
 * visible, while OnSubscribe and OnUnsubscribe act only between OnShow and OnHide. The _banners
 * map is the shared state that show requests, hide requests and screen events all work on.
 */
#include "liveops/tournaments/banner/ClientTournamentsBannersController.h"

#include <algorithm>

#include "engine/assets/Sprites.h"
#include "engine/tween/Tweens.h"
#include "liveops/tournaments/TournamentsBannersProvider.h"
#include "liveops/tournaments/TournamentsController.h"
#include "liveops/tournaments/event/TournamentEvent.h"

namespace veltrix::tournaments {

namespace tween = engine::tween;

// ---- BannerUiAdapter ---------------------------------------------------------------------------------------------

void BannerUiAdapter::Configure(banners::IBannerHolder& holder, uint32_t eventId) {
    // The view is looked up on the adapter's own node, so the template has to be built before this
    // call.
    _bannerView = GetNode()->GetComponent<banners::IBannerView>();
    const TournamentsController* controller = TournamentsController::Instance();
    const TournamentEvent* tournament = controller ? controller->CurrentTournament() : nullptr;
    if (_bannerView) {
        // With no current tournament the first argument is false and Data is not read, but the
        // view still gets its id.
        _bannerView->Initialize(std::make_shared<banners::BannerData>(
                                    tournament && tournament->Data->IsBannerShown(),
                                    core::QuilId(constants::kSystemId, constants::kSubsystemId, eventId), 0),
                                {}, {});
    }
    _holder = &holder;
    // Holder() tests this owner before it hands out the raw pointer, so the two are set together.
    _holderLife = Owner(&holder);
    _eventId = eventId;
    holder.OnFocusChanged.Subscribe(this, &BannerUiAdapter::OnFocusChanged);
    // The subscription brings later changes only, so the present focus is passed on by hand.
    OnFocusChanged(holder.IsFocus());
}

void BannerUiAdapter::OnFocusChanged(bool focus) {
    if (_bannerView) _bannerView->SetFocus(focus);
}

void BannerUiAdapter::Show(Action done) {
    // IsFirstShow is read before the view's own Show runs. If the slot is gone, done is dropped
    // without being called.
    if (banners::IBannerHolder* holder = Holder())
        holder->DoAnimationShow(_bannerView && _bannerView->IsFirstShow(), std::move(done));
    if (_bannerView) _bannerView->Show();
}

void BannerUiAdapter::Hide(Action done) {
    if (_bannerView) _bannerView->Hide();
    if (banners::IBannerHolder* holder = Holder()) holder->DoAnimationHide(std::move(done));
}

void BannerUiAdapter::OnScreenShown() {
    if (_bannerView) _bannerView->OnScreenShown();
}

void BannerUiAdapter::OnScreenHidden() {
    if (_bannerView) _bannerView->OnScreenHidden();
}

void BannerUiAdapter::Subscribe() {
    // Only the step from false to true reaches the view, so OnSubscribe and the end of a show
    // animation may both call this.
    if (std::exchange(_isSubscribed, true)) return;
    if (_bannerView) _bannerView->Subscribe();
}

void BannerUiAdapter::Unsubscribe() {
    if (!std::exchange(_isSubscribed, false)) return;
    if (_bannerView) _bannerView->Unsubscribe();
}

// ---- ClientTournamentsBannersController --------------------------------------------------------------------------

void ClientTournamentsBannersController::Initialize(GetBannerHolderDelegate holderProvider) {
    _bannerHolderProvider = std::move(holderProvider);
    _eventsController = TournamentsController::Instance();
}

// The saved pointer is compared with the live instance before it is dereferenced. A disabled
// module counts as having no source.
bool ClientTournamentsBannersController::HasSource() const {
    // The root may have gone before this component.
    return _eventsController && _eventsController == TournamentsController::Instance() &&
           _eventsController->BannersProvider() && _eventsController->IsEnabled();
}

void ClientTournamentsBannersController::OnShow(bool unloadAssets) {
    if (std::exchange(_isShown, true) || !HasSource()) return;
    TournamentsBannersProvider& source = *_eventsController->BannersProvider();
    source.OnBannerShowRequest.Subscribe(this, &ClientTournamentsBannersController::CreateAndShowBanner);
    source.SubscribeHideRequest({this, &ClientTournamentsBannersController::OnBannerRequestHide});
    const std::vector<banners::BannerCreationData> visible = source.GetVisibleBanners();
    // Banners that left the list give up their slots before the remaining ones are shown or made.
    HideOthersBanners(visible);
    ShowBanners(visible);
    if (unloadAssets) {
        DoUnloadResources();
    } else {
        // OnDestroy does the unload that is put off here.
        _isNeedUnloadResources = true;
    }
}

void ClientTournamentsBannersController::DoUnloadResources() {
    engine::Sprites::UnloadUnused();
    _isNeedUnloadResources = false;
}

void ClientTournamentsBannersController::OnHide() {
    // Clearing _isShown also turns OnUnsubscribe into a no-op, so a host that wants the adapters
    // unsubscribed calls that first.
    if (!std::exchange(_isShown, false) || !HasSource()) return;
    _eventsController->BannersProvider()->OnBannerShowRequest.UnsubscribeAll(this);
    _eventsController->BannersProvider()->UnsubscribeHideRequest(
        {this, &ClientTournamentsBannersController::OnBannerRequestHide});
    for (const auto& [id, adapter] : _banners)
        if (adapter) adapter->OnScreenHidden();
}

void ClientTournamentsBannersController::OnSubscribe() {
    if (!_isShown || std::exchange(_isSubscribed, true)) return;
    for (const auto& [id, adapter] : _banners)
        if (adapter) adapter->Subscribe();
}

void ClientTournamentsBannersController::OnUnsubscribe() {
    if (!_isShown || !std::exchange(_isSubscribed, false)) return;
    for (const auto& [id, adapter] : _banners)
        if (adapter) adapter->Unsubscribe();
}

void ClientTournamentsBannersController::ShowBanners(const std::vector<banners::BannerCreationData>& banners) {
    for (const banners::BannerCreationData& banner : banners) CreateAndShowBanner(banner);
}

void ClientTournamentsBannersController::HideOthersBanners(const std::vector<banners::BannerCreationData>& banners) {
    for (auto it = _banners.begin(); it != _banners.end();) {
        // The match is by item id alone; an entry without bannerData keeps nothing.
        const bool kept = std::ranges::any_of(banners, [&](const banners::BannerCreationData& banner) {
            return banner.bannerData && banner.bannerData->BannerId().itemId == it->first;
        });
        if (kept) {
            ++it;
            continue;
        }
        // The slot goes at once, without the hide animation that a hide request plays.
        if (it->second)
            if (banners::IBannerHolder* holder = it->second->Holder()) holder->DoDestroy();
        it = _banners.erase(it);
    }
}

void ClientTournamentsBannersController::ShowHeld(BannerUiAdapter& adapter, const banners::BannerCreationData& data) {
    adapter.OnScreenShown();
    const Ref<BannerUiAdapter> shown(&adapter);
    // The adapter and the screen's subscription are both tested when the animation ends, since
    // either may be gone by then. A banner shown before OnSubscribe is picked up by that call
    // instead.
    adapter.Show({this, [this, shown] {
                      if (shown && _isSubscribed) shown->Subscribe();
                  }});
    if (banners::IBannerHolder* holder = adapter.Holder())
        OnBannerShown.Raise(data.bannerData->BannerId().itemId, data.bannerData->startDate, *holder);
}

// Also handles the source's show request, so the id may be held already: an active banner is left
// alone, an inactive one is shown again in its old slot, and otherwise a new slot and view are
// made.
void ClientTournamentsBannersController::CreateAndShowBanner(const banners::BannerCreationData& data) {
    if (!data.bannerData) return;
    const uint32_t itemId = data.bannerData->BannerId().itemId;
    if (const auto held = _banners.find(itemId); held != _banners.end() && held->second) {
        if (held->second->GetNode()->IsActiveInHierarchy()) return;
        ShowHeld(*held->second, data);
        return;
    }
    if (!data.viewTemplateGetter || !_bannerHolderProvider) return;
    // The view comes before the slot, so a template that yields nothing costs the host no slot.
    ui::Element view = data.viewTemplateGetter();
    if (!view) return;
    banners::IBannerHolder* holder = _bannerHolderProvider(itemId, data.bannerData->startDate);
    if (!holder || !holder->ContentParent()) return;
    Node* node = view.Build(holder->ContentParent());
    // A view that is no banner could not be configured; its slot goes with it, not left empty in the host's row.
    if (!node || !node->GetComponent<banners::IBannerView>()) {
        Destroy(node);
        holder->DoDestroy();
        return;
    }
    auto* adapter = node->GetOrAddComponent<BannerUiAdapter>();
    adapter->Configure(*holder, itemId);
    // This also replaces an entry whose adapter has died.
    _banners[itemId] = adapter;
    ShowHeld(*adapter, data);
}

void ClientTournamentsBannersController::OnBannerRequestHide(banners::QuilBannerId id) {
    const auto held = _banners.find(id.itemId);
    if (held == _banners.end()) return;
    const Ref<BannerUiAdapter> adapter = held->second;
    // The entry goes before the animation starts, so a show request for the same id in the
    // meantime builds a new banner rather than finding the one on its way out.
    _banners.erase(held);
    if (!adapter) return;
    adapter->Unsubscribe();
    // The slot is destroyed at the end of the animation that plays in it, if adapter and slot
    // still exist.
    adapter->Hide({this, [adapter] {
                       if (!adapter) return;
                       if (banners::IBannerHolder* holder = adapter->Holder()) holder->DoDestroy();
                   }});
}

void ClientTournamentsBannersController::OnDestroy() {
    if (_isNeedUnloadResources) DoUnloadResources();
    _isShown = false;
    // A source that was switched off meanwhile still holds the subscriptions.
    if (!_eventsController || _eventsController != TournamentsController::Instance() ||
        !_eventsController->BannersProvider())
        return;
    _eventsController->BannersProvider()->OnBannerShowRequest.UnsubscribeAll(this);
    _eventsController->BannersProvider()->UnsubscribeHideRequest(
        {this, &ClientTournamentsBannersController::OnBannerRequestHide});
}

}  // namespace veltrix::tournaments
