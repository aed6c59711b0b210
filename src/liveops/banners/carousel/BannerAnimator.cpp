/*
 * Works off a queue of show and hide requests for the carousel's banners and keeps the banners in
 * their slots. `Show` and `Hide` only queue; `StartProcessingAnimations` brings in the batch, if
 * allowed, and starts the routine that takes the remaining requests in order. `_isActive` is the
 * switch shared by starting, stopping and that routine. Until `Initialize` has run, and after
 * `Dispose`, requests are still queued but none is played.
 */
#include "liveops/banners/carousel/BannerAnimator.h"

#include <limits>

#include "engine/scene/Engine.h"

namespace veltrix::banners {

namespace {

struct BatchBounce {
    bool wasPlayed = false;
};

}  // namespace

void BannerAnimator::Initialize(Carousel carousel, BannerAnimationSettings settings) {
    if (_isInitialized || _isDisposed) return;
    _carousel = std::move(carousel);
    _settings = std::move(settings);
    _isInitialized = true;
}

void BannerAnimator::Dispose() {
    if (std::exchange(_isDisposed, true)) return;
    // Runs before the holders are released, since it finishes the animations of those still in the
    // managed list. The disposed flag is already set, so a completion that calls back into
    // `OnHolderDestroy` returns at once.
    StopAnimating();
    // Walks a copy, because `Release` erases from the list itself.
    for (QuilBannerHolder* holder : BannerHolders(_managedBanners)) {
        if (holder) Release(*holder);
    }
    _requestsQueue.clear();
    _carousel = {};
    _isInitialized = false;
}

// The carousel's parts are owned by its controller, and the scroll lives on its own node.
bool BannerAnimator::IsAnimatorValid() const {
    // The routine runner is not required here: without it banners can still be placed and moved,
    // and only the queue stands still.
    return _isInitialized && !_isDisposed && _carousel.registry && _carousel.markup && _carousel.positions &&
           _carousel.scroll;
}

void BannerAnimator::Show(QuilBannerHolder& holder, Action onStart, Action onComplete) {
    ForgetRequestsAbout(holder);
    _requestsQueue.push_back({holder, std::move(onStart), std::move(onComplete), RequestType::Show});
}

void BannerAnimator::Hide(QuilBannerHolder& holder, Action onStart, Action onComplete) {
    ForgetRequestsAbout(holder);
    _requestsQueue.push_back({holder, std::move(onStart), std::move(onComplete), RequestType::Hide});
}

void BannerAnimator::ForgetRequestsAbout(const QuilBannerHolder& holder) {
    // The dropped request's callbacks are not called.
    std::erase_if(_requestsQueue, [&](const AnimationRequest& request) { return request.target == &holder; });
}

void BannerAnimator::StartProcessingAnimations(bool allowBatching, bool animateBatch) {
    // Validity is tested first, so a call made too early does not mark the animator active and a
    // later one can still start it.
    if (!IsAnimatorValid() || std::exchange(_isActive, true)) return;
    if (const auto batch = allowBatching ? SelectRequestsToShowBatch() : std::vector<AnimationRequest>();
        !batch.empty()) {
        animateBatch ? ShowBatchAnimated(batch) : ShowBatchNonAnimated(batch);
    }
    TryResumeRequestsProcessing();
}

void BannerAnimator::StopAnimating() {
    if (!std::exchange(_isActive, false)) return;
    // Stopped before the animations are completed, or the routine could take the next request as
    // soon as nothing is playing.
    _requestsProcessingRoutine.Stop();
    for (QuilBannerHolder* holder : BannerHolders(_managedBanners)) {
        if (holder) holder->animations.ForceKill(true);
    }
}

void BannerAnimator::PauseRequestsProcessing() {
    if (!IsAnimatorValid() || !_isActive) return;
    StopAnimating();
    // `StopAnimating` has cleared the flag; setting it again lets `TryResumeRequestsProcessing`
    // start a new routine over the requests still queued.
    _isActive = true;
}

void BannerAnimator::TryResumeRequestsProcessing() {
    // A running routine is left alone, so that two never take from the same queue.
    if (!IsAnimatorValid() || !_isActive || _requestsProcessingRoutine.IsRunning() || !_carousel.routineRunner ||
        !_carousel.routineRunner->IsActiveAndEnabled()) {
        return;
    }
    _requestsProcessingRoutine = _carousel.routineRunner->StartRoutine(CoAnimationCycle());
}

bool BannerAnimator::HasAnimatedBanners() const {
    return std::ranges::any_of(_managedBanners, [](const QuilBannerHolder* holder) {
        return holder && holder->BannerView() && holder->animations.IsAnimated();
    });
}

void BannerAnimator::AddHolder(QuilBannerHolder& holder) {
    if (!IsAnimatorValid()) return;
    PlaceAtOnce(holder);
    ScrollToStart();
    _carousel.scroll->UpdateSnapIndex();
}

void BannerAnimator::OnHolderDestroy(QuilBannerHolder& holder) {
    if (!IsAnimatorValid()) return;
    ForgetRequestsAbout(holder);
    Release(holder);
    // A holder that had no slot leaves no gap, so the scroll and the other banners stay as they
    // are.
    if (!_carousel.registry->Remove(holder)) return;
    _carousel.scroll->UpdateWidth();
    _carousel.scroll->UpdateSnapIndex();
    SafeSnapCall();
    AnimateMoveToDesiredPositions(_settings.moveCurve, 0);
}

void BannerAnimator::UpdateBannersPositions() {
    if (!IsAnimatorValid()) return;
    for (QuilBannerHolder* holder : _managedBanners) SetInDesiredPosition(*holder);
}

void BannerAnimator::OnOrientationChanged() {
    if (!IsAnimatorValid()) return;
    for (QuilBannerHolder* holder : _managedBanners) holder->GetNode()->SetSize(_carousel.markup->BannerSize());
    AnimateMoveToDesiredPositions(_settings.moveCurve, 0);
}

Routine BannerAnimator::CoAnimationCycle() {
    while (_isActive) {
        // Requests and the ends of animations come in frames, which need not run for this alone.
        co_await WaitUntil([this] { return !HasAnimatedBanners(); }, std::numeric_limits<double>::infinity());
        co_await WaitUntil([this] { return !_requestsQueue.empty(); }, std::numeric_limits<double>::infinity());
        const AnimationRequest request = std::move(_requestsQueue.front());
        // Taken off before it is handled, so that callbacks run meanwhile can change the queue
        // freely.
        _requestsQueue.pop_front();
        if (!request.target) continue;
        request.requestType == RequestType::Show ? ProcessShowRequest(request) : HideDownScaled(request);
    }
}

std::vector<BannerAnimator::AnimationRequest> BannerAnimator::SelectRequestsToShowBatch() {
    std::vector<AnimationRequest> batch;
    // The old queue is moved out and the requests left over go back into the emptied one, both
    // groups keeping their order. With show A (seen), hide B, show C (new) and show D (seen), the
    // batch is A, D and the queue B, C.
    for (AnimationRequest& request : std::exchange(_requestsQueue, {})) {
        if (!request.target) continue;
        const bool isKnown =
            request.requestType == RequestType::Show && request.target->CreationData().bannerData->wasShownBefore;
        isKnown ? batch.push_back(std::move(request)) : _requestsQueue.push_back(std::move(request));
    }
    return batch;
}

void BannerAnimator::Manage(QuilBannerHolder& holder) {
    // A holder is listed once, so its destruction is also subscribed to once.
    if (std::count(_managedBanners.begin(), _managedBanners.end(), &holder) > 0) return;
    _managedBanners.emplace_back(holder);
    holder.OnBeforeDestroy.Subscribe(this, &BannerAnimator::OnHolderDestroy);
}

void BannerAnimator::Release(QuilBannerHolder& holder) {
    // For a holder that is not managed nothing happens, which makes a second call harmless.
    if (std::erase(_managedBanners, &holder) == 0) return;
    holder.OnBeforeDestroy.UnsubscribeAll(this);
    holder.animations.Dispose();
}

void BannerAnimator::PlaceAtOnce(QuilBannerHolder& holder) {
    _carousel.registry->Add(holder);
    Manage(holder);
    holder.GetNode()->SetSize(_carousel.markup->BannerSize());
    // Full scale and alpha straight away: the banner appears without an entrance.
    holder.GetNode()->SetLocalScale(1);
    holder.Group()->SetAlpha(1);
    holder.currentState = BannerViewState::Showing;
}

void BannerAnimator::SetInDesiredPosition(QuilBannerHolder& holder) const {
    holder.GetNode()->SetAnchoredPosition(GetDesiredPosition(holder));
}

Vec2 BannerAnimator::GetDesiredPosition(const QuilBannerHolder& holder) const {
    if (!IsAnimatorValid()) return {};
    // A holder not yet in the registry takes the slot after the last.
    const int slot = holder.index >= 0 ? holder.index : _carousel.registry->ActiveBannersCount();
    const Node& node = *holder.GetNode();
    // The anchored position refers to the pivot, so the pivot's share of the width is added to the
    // slot's left edge: an edge at 400, a width of 200 and a pivot of 0.5 give x 500. The height
    // is left as it is.
    return {_carousel.positions->GetLeftCornerPosition(slot) + _carousel.markup->BannerSize().x * node.Pivot().x,
            node.AnchoredPosition().y};
}

void BannerAnimator::ScrollToStart() const {
    _carousel.scroll->UpdateWidth();
    _carousel.scroll->ResetScrollPosition();
}

void VeltrixBannerAnimator::StartProcessingAnimations(bool allowBatching, bool) {
    // The caller's choice about animating is ignored; the flag decides. It is kept in the engine's
    // state, not in the animator, so another animator sees it too.
    BannerAnimator::StartProcessingAnimations(allowBatching, !Engine::State<BatchBounce>().wasPlayed);
}

void VeltrixBannerAnimator::ShowBatchAnimated(const std::vector<AnimationRequest>& requests) {
    BannerAnimator::ShowBatchAnimated(requests);
    // An empty batch does not use up the entrance.
    if (!requests.empty()) Engine::State<BatchBounce>().wasPlayed = true;
}

}  // namespace veltrix::banners
