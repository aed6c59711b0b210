/*
 * Runs a horizontal carousel of banners that providers ask to show or hide. Template builds the
 * scroll nodes, Initialize connects registry, layout, scroll and animator, and the first
 * ShowBanners collects the visible banners and subscribes to later requests. Both kinds of request
 * meet in `_banners`, which maps an id to its current holder, and the animator calls back when a
 * show or hide has ended. Show requests that arrive while the screen is hidden wait until
 * OnScreenShown replays them.
 */
#include "liveops/banners/ClientBannersController.h"

#include <stdexcept>

#include <fmt/format.h>

#include "engine/assets/Sprites.h"
#include "engine/ui/Ui.h"

namespace veltrix::banners {

namespace {

/// Above and below the banners, so that their shadows are not cut off.
constexpr float kShadowRoom = 16;

}  // namespace

ui::Element ClientBannersController::Template(DeviceSpecificBannersLayoutSettings layout) {
    const float height = layout.Value().preferredSize.y;
    const ui::Element viewport = ui::Element("Viewport").Clip().BlockInput().With<VeltrixBannersScrollController>();
    return ui::Element("Banners")
        .Height(height)
        .Add(viewport)
        .With<ScrollView>()
        .With<ClientBannersController>(std::move(layout))
        .Set<ClientBannersController>([](ClientBannersController& self) {
            // Relies on the viewport being the first child added above.
            Node* viewport = self.GetNode()->Child(0);
            // The viewport clips, so it reaches 16 past the row at the top and the bottom, 32 in
            // all.
            viewport->SetOffsets({0, -kShadowRoom}, {0, kShadowRoom});
            Node* content = Node::Create("Content", viewport);
            content->SetAnchors({0, 0}, {0, 1});
            // With anchors and pivot on the left edge, a wider content grows to the right and the
            // first banner stays put.
            content->SetPivot({0, 0.5f});

            ScrollView& scroll = *self.GetNode()->GetComponent<ScrollView>();
            scroll.SetViewport(viewport);
            scroll.SetContent(content);
            scroll.SetVertical(false);
            self._scrollController = viewport->GetComponent<BannersScrollController>();
        });
}

DeviceSpecificBannersLayoutSettings ClientBannersController::DefaultLayout() {
    // A phone's screenful holds two banners whole and no sliver of a third: the margin is no wider than the gap. A
    // phone's window widened holds more, still whole.
    const BannersLayoutSettings phone{
        .spacing = 20, .horizontalPadding = 20, .smallHorizontalPadding = 14, .maxBannersCount = 2};
    // A tablet's screenful holds three or four banners whole as well: the same margin as the gap, and a preferred
    // width above what any tablet window gives them, so that the width follows the window and no sliver of the next
    // banner shows at the edge.
    const BannersLayoutSettings portrait{.spacing = 20,
                                         .horizontalPadding = 20,
                                         .maxBannersCount = 3,
                                         .preferredSize = {320, 232},
                                         .bannerPercentToFocus = 0.75f};
    BannersLayoutSettings landscape = portrait;
    // Landscape differs from portrait in this count alone.
    landscape.maxBannersCount = 4;
    return {phone, portrait, landscape};
}

void ClientBannersController::Initialize(ClientBannersControllerData data) {
    if (IsInitialized()) return;
    _data = std::move(data);
    // Without its scroll, which the template makes, or a holder factory, the carousel stays uninitialised and a later
    // call tries again.
    if (!_scrollController || !_data.bannerHolderFactory) return;
    if (!_data.animator) _data.animator = std::make_shared<BannerAnimator>();
    if (!_data.bannerComparer) _data.bannerComparer = OrderComparer();
    // The order matters: the markup takes the registry, the positions take the markup, and the
    // scroll and the animator take what was made before them.
    _registry = std::make_unique<BannersRegistry>(_data.bannerComparer);
    _markup = std::make_unique<LayoutApiMarkup>(_layoutSettings, *_registry, _scrollController->Viewport());
    _positions = std::make_unique<LayoutApiPositions>(*_markup);
    _scrollController->Initialize(*_markup, *_positions);
    _scrollController->SetScrollEnabled(true);
    _data.animator->Initialize({*_registry, *_markup, *_positions, _scrollController, this}, {});
    if (!_focusStateController) {
        _focusStateController = std::make_unique<FocusStateController>(_scrollController->ScrollRect(), *_markup);
        // Passes the event on as this class's own, so listeners need not know the focus
        // controller.
        _focusStateController->NearFocus.Subscribe(this, [this](QuilBannerHolder& holder) { NearFocus.Raise(holder); });
    }
    _focusStateController->isScreenActive = _isScreenActive;
    _focusStateController->Initialize(_banners);
}

void ClientBannersController::Dispose() {
    if (std::exchange(_isDisposed, true) || !IsInitialized()) return;
    // Providers are cut off first, so that no request comes in while the parts below are being
    // taken down.
    for (IBannersProvider* provider : _data.providers) {
        if (!provider) continue;
        provider->OnBannerShowRequest.UnsubscribeAll(this);
        provider->UnsubscribeHideByIdRequest(HideByIdHandler());
    }
    _data.animator->Dispose();
    if (_focusStateController) _focusStateController->Dispose();
    _scrollController->Dispose();
    for (QuilBannerHolder* holder : HoldersWithViews()) {
        holder->BannerView()->Unsubscribe();
        holder->BannerView()->SetFocus(false);
    }
    // Searches the content and not `_banners`, because a holder whose hide is still running has
    // left the map but is still in the scene. Inactive holders are included.
    for (QuilBannerHolder* holder : _scrollController->Content().GetComponentsInChildren<QuilBannerHolder>(true)) {
        // Otherwise destroying the holder could call OnHolderDestroy, which uses the animator and
        // the scroll that were disposed above.
        holder->OnBeforeDestroy.UnsubscribeAll(this);
        DestroyHolderNode(*holder);
    }
    _banners.clear();
    _pendingShowRequests.clear();
    _showPerformed = false;
    _markup->Dispose();
    _positions->Dispose();
    _registry->Dispose();
    // Released in the reverse of the order they were made, as each refers to the one made before
    // it.
    _positions.reset();
    _markup.reset();
    _registry.reset();
}

// The providers are asked only the first time. Later calls just refresh scrolling and focus, and
// snap to a banner if asked to.
void ClientBannersController::ShowBanners(const std::optional<BannersShowData>& showData) {
    if (!_isScreenActive || !IsInitialized()) return;
    if (!_showPerformed) {
        for (IBannersProvider* provider : _data.providers) {
            if (!provider) continue;
            const std::vector<BannerCreationData> visible = provider->GetVisibleBanners();
            provider->OnBannerShowRequest.Subscribe(this, &ClientBannersController::ShowRequest);
            provider->SubscribeHideByIdRequest(HideByIdHandler());
            for (const BannerCreationData& request : visible) OnShowRequest(request, true);
        }
        // The menu's first showing follows a scene load, whose art nothing holds any more.
        engine::Sprites::UnloadUnused();
        // Waits until every provider's banners are in, so the first layout is worked out for the
        // whole set.
        _data.animator->UpdateBannersPositions();
        _data.animator->StartProcessingAnimations(true, false);
    }
    UpdateScrollEnable();
    if (showData) _scrollController->SnapToBanner(showData->snapIndex, showData->manner);
    UpdateFocusStates();
    // Set last on purpose: a show that completes during the first pass finds it false and skips
    // its own focus and scroll updates, which are made once above.
    _showPerformed = true;
}

void ClientBannersController::OnScreenShown() {
    if (!IsInitialized() || std::exchange(_isScreenActive, true)) return;
    _focusStateController->isScreenActive = true;
    for (QuilBannerHolder* holder : HoldersWithViews()) {
        holder->BannerView()->SetScreenActive(true);
        holder->BannerView()->OnScreenShown();
    }
    if (_showPerformed) _data.animator->StartProcessingAnimations(false, false);
    // The map is emptied before the walk, since a hide request raised on the way erases from it
    // and would upset the loop.
    for (const auto& [id, request] : std::exchange(_pendingShowRequests, {})) OnShowRequest(request, false);
    UpdateFocusStates();
}

void ClientBannersController::OnScreenHidden() {
    if (!IsInitialized() || !std::exchange(_isScreenActive, false)) return;
    _focusStateController->isScreenActive = false;
    // Animations stop before the views hear that the screen has gone.
    _data.animator->StopAnimating();
    for (QuilBannerHolder* holder : HoldersWithViews()) {
        holder->BannerView()->SetScreenActive(false);
        holder->BannerView()->SetFocus(false);
        holder->BannerView()->OnScreenHidden();
    }
}

void ClientBannersController::OnSubscribe() {
    if (std::exchange(_isSubscribed, true)) return;
    for (QuilBannerHolder* holder : HoldersWithViews()) {
        // Banners still on their way in are left out; OnCompleteBannerShow subscribes them when
        // their show ends.
        if (holder->currentState == BannerViewState::Shown) holder->BannerView()->Subscribe();
    }
}

void ClientBannersController::OnUnsubscribe() {
    if (!std::exchange(_isSubscribed, false)) return;
    // Goes to every view whatever its state, because GetOrCreateHolder may subscribe one before
    // its show has ended.
    for (QuilBannerHolder* holder : HoldersWithViews()) holder->BannerView()->Unsubscribe();
}

void ClientBannersController::OnOrientationChanged() {
    if (!IsInitialized()) return;
    // The markup goes first, as the scroll controller and the animator both work with it.
    _markup->OnOrientationChanged();
    _scrollController->OnOrientationChanged();
    _data.animator->OnOrientationChanged();
    UpdateScrollEnable();
    UpdateFocusStates();
}

void ClientBannersController::OnEnable() {
    // The animator may still be null here, as it can be set as late as Initialize.
    if (_data.animator) _data.animator->TryResumeRequestsProcessing();
}

void ClientBannersController::OnDisable() {
    if (_data.animator) _data.animator->PauseRequestsProcessing();
}

void ClientBannersController::ShowRequest(const BannerCreationData& request) {
    if (_isScreenActive) return OnShowRequest(request, false);
    // Kept by id, so of two requests for one banner made while the screen is hidden, only the
    // later is replayed. An invalid request is dropped.
    if (request.IsValid()) _pendingShowRequests[request.bannerData->quilId] = request;
}

void ClientBannersController::OnShowRequest(const BannerCreationData& request, bool isInitial) {
    QuilBannerHolder* holder = request.IsValid() ? GetOrCreateHolder(request) : nullptr;
    if (!holder) return;
    // A holder without a view has nothing to show by itself. It is added quietly in the first
    // pass; later the animator is told to process what it has.
    if (!holder->BannerView()) {
        return isInitial ? _data.animator->AddHolder(*holder) : _data.animator->StartProcessingAnimations(true, true);
    }
    // A repeated request gets the existing holder, whose show has already begun, and ends here.
    if (holder->currentState != BannerViewState::Undefined) return;

    holder->BannerView()->SetScreenActive(_isScreenActive);
    _data.animator->Show(*holder, {holder->BannerView(), &IBannerView::Show},
                         {this, [this, holder = Ref(holder)] { OnCompleteBannerShow(*holder); }});
}

// Gives the holder already known for the id, without calling the request's template, or makes a
// new one. Null means that the template was empty or the factory made nothing.
QuilBannerHolder* ClientBannersController::GetOrCreateHolder(const BannerCreationData& request) {
    const core::QuilId id = request.bannerData->quilId;
    if (_banners.contains(id)) return _banners.at(id);
    const ui::Element viewTemplate = request.viewTemplateGetter();
    // Checked before the factory is called, so an empty template leaves no bare holder in the
    // scroll.
    if (!viewTemplate) return nullptr;

    QuilBannerHolder* made =
        _data.bannerHolderFactory->GetBannerHolder(_scrollController->Content(), _markup->BannerSize());
    if (!made) return nullptr;
    QuilBannerHolder& holder = *made;
    // Starts fully transparent, so it is not seen before its show.
    holder.Group()->SetAlpha(0);
    holder.OnBeforeDestroy.Subscribe(this, &ClientBannersController::OnHolderDestroy);
    holder.SetCreationData(request);
    // Entered before the view is built, so a holder whose template has no IBannerView is still
    // tracked and can be hidden.
    _banners[id] = holder;
    // The factory may deliver a holder that already has its view, which then needs no building
    // here.
    if (holder.BannerView()) return &holder;
    IBannerView* view = viewTemplate.Build(holder.ContentRt())->GetComponent<IBannerView>();
    if (!view) return &holder;

    // The view lies inside the holder, so it cannot call these once that is gone.
    view->Initialize(request.bannerData,
                     {this, [this, &holder](Action done) { _data.animator->BannerPointerDownAnimation(holder, done); }},
                     {this, [this, &holder](Action done) { _data.animator->BannerPointerUpAnimation(holder, done); }});
    holder.Initialize(*view);
    if (_isSubscribed) {
        view->Subscribe();
        UpdateFocusStates();
    }
    view->Show();
    return &holder;
}

void ClientBannersController::OnCompleteBannerShow(QuilBannerHolder& holder) {
    // The banner may have been hidden during its show, and even shown again in another holder. A
    // late callback must not subscribe the view that is leaving.
    if (_isSubscribed && IsCurrent(holder)) holder.BannerView()->Subscribe();
    if (!_showPerformed) return;
    UpdateFocusStates();
    UpdateScrollEnable();
}

void ClientBannersController::OnHideRequest(core::QuilId id) {
    // A hide also cancels a show that is still waiting for the screen, even when no holder exists
    // yet.
    _pendingShowRequests.erase(id);
    if (!_banners.contains(id)) return;
    const Ref<QuilBannerHolder> holder = _banners.at(id);
    // The entry goes at the start of the hide, not at its end, so a new show of the same id during
    // the animation makes a new holder.
    _banners.erase(id);

    switch (holder->currentState) {
        case BannerViewState::Undefined:
            // No show has begun, so there is nothing to animate: queued requests are dropped and
            // the hide completes at once.
            _data.animator->ForgetRequestsAbout(*holder);
            return OnCompleteBannerHide(*holder);
        case BannerViewState::Showing:
        case BannerViewState::Shown: break;
        // A holder leaves the banners when its hide begins, so none of these can be met here.
        case BannerViewState::Hiding:
        case BannerViewState::Hidden:
        case BannerViewState::Destroying:
            throw std::out_of_range(fmt::format("A banner to hide is {}", static_cast<int>(holder->currentState)));
    }
    // Unsubscribed before the animation, so the view does not react to events on its way out.
    if (holder->BannerView()) holder->BannerView()->Unsubscribe();
    _data.animator->Hide(*holder, {}, {this, [this, holder] { OnCompleteBannerHide(*holder); }});
}

void ClientBannersController::OnCompleteBannerHide(QuilBannerHolder& holder) {
    UpdateFocusStates();
    // Runs while the holder and its view still exist, and removes the destroy subscription so that
    // the cleanup is not repeated when the node goes.
    OnHolderDestroy(holder);
    DestroyHolderNode(holder);
}

void ClientBannersController::DestroyHolderNode(QuilBannerHolder& holder) {
    if (IBannerView* view = holder.BannerView()) view->OnHolderLeaving();
    Destroy(holder.GetNode());
}

// Reached from a completed hide or from the holder's own event when something else destroys it.
void ClientBannersController::OnHolderDestroy(QuilBannerHolder& holder) {
    holder.OnBeforeDestroy.UnsubscribeAll(this);
    _data.animator->OnHolderDestroy(holder);
    if (IBannerView* view = holder.BannerView()) {
        view->SetFocus(false);
        view->Hide();
    }
    // The banner may have been shown again, in a new holder, while this one was leaving: only this holder's entry
    // goes, with any whose holder is already gone.
    std::vector<core::QuilId> gone;
    // Ids are collected first, because erasing inside this loop would invalidate its iterator.
    for (const auto& [id, entry] : _banners) {
        if (!entry || entry == &holder) gone.push_back(id);
    }
    for (const core::QuilId& id : gone) _banners.erase(id);
    UpdateScrollEnable();
    OnBeforeHolderDestroy(holder);
}

void ClientBannersController::UpdateScrollEnable() {
    // Equal widths mean that the content just fills the viewport and there is nowhere to scroll.
    _scrollController->SetScrollEnabled(_scrollController->Content().Width() != _scrollController->Viewport().Width());
}

void ClientBannersController::UpdateFocusStates() {
    if (_focusStateController) _focusStateController->UpdateFocusStates();
}

// Finding the id is not enough: the entry must point to this very holder, as a newer one may have
// taken its place.
bool ClientBannersController::IsCurrent(const QuilBannerHolder& holder) const {
    const auto found = _banners.find(holder.CreationData().bannerData->quilId);
    return found != _banners.end() && found->second == &holder;
}

// Returns a separate list, so callers can run view code that changes `_banners` without breaking
// their loop. Entries whose holder is gone or has no view are left out.
BannerHolders ClientBannersController::HoldersWithViews() const {
    BannerHolders holders;
    for (const auto& [id, holder] : _banners) {
        if (holder && holder->BannerView()) holders.push_back(holder);
    }
    return holders;
}

}  // namespace veltrix::banners
