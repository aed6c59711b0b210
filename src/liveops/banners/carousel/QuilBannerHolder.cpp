#include "liveops/banners/carousel/QuilBannerHolder.h"

namespace veltrix::banners {

void QuilBannerAnimations::ForceKill(bool complete) {
    std::exchange(_animationSequence, nullptr).Kill(complete);
    std::exchange(_moveSequence, nullptr).Kill(complete);
}

void QuilBannerAnimations::Replace(Sequence& slot, Sequence sequence) {
    std::exchange(slot, nullptr).Kill(true);
    slot = std::move(sequence);
}

QuilBannerHolder& QuilBannerHolder::Create(Node& parent, Vec2 size, BannerCreationData creationData) {
    Node* node = Node::Create("BannerHolder", &parent);
    node->SetAnchors({0, 0.5f}, {0, 0.5f});
    node->SetSize(size);

    auto& holder = *node->AddComponent<QuilBannerHolder>();
    holder._creationData = std::move(creationData);
    holder._canvasGroup = node->AddComponent<CanvasGroup>(0);
    // Until its entrance it is unseen, and must not take the taps of the banner that it lies on.
    holder._canvasGroup->SetBlocksRaycasts(false);
    holder._contentRt = Node::Create("Content", node);
    holder._contentRt->Stretch();
    return holder;
}

void QuilBannerHolder::Initialize(IBannerView& view) {
    if (const std::shared_ptr<BannerData>& data = view.GetBannerData()) {
        _itemId = static_cast<int32_t>(data->quilId.itemId);
    }
    if (_isInitialized) return;
    _bannerView = view;
    _isInitialized = true;
    isViewCreated = true;
    view.OnBeforeDestroy.Subscribe(this, [this](IBannerView&) { Destroy(GetNode()); });
}

void QuilBannerHolder::OnDestroy() {
    if (_bannerView) _bannerView->OnBeforeDestroy.UnsubscribeAll(this);
    currentState = BannerViewState::Destroying;
    animations.ForceKill(false);
    OnBeforeDestroy.Raise(*this);
}

}  // namespace veltrix::banners
