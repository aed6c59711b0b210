#include "liveops/banners/carousel/QuilBannerHolder.h"

namespace veltrix::banners {

void QuilBannerAnimations::ForceKill(bool complete) {
    if (std::exchange(_isKillingSequences, true)) return;
    std::exchange(_animationSequence, nullptr).Kill(complete);
    std::exchange(_moveSequence, nullptr).Kill(complete);
    _isKillingSequences = false;
}

void QuilBannerAnimations::Replace(Sequence& slot, Sequence sequence, bool completeOld) {
    std::exchange(slot, nullptr).Kill(completeOld);
    slot = std::move(sequence);
}

ui::Element QuilBannerHolder::Template() {
    // After the builder has placed it, which would centre it.
    return ui::Element("BannerHolder").Finish([](Node& node) {
        node.SetAnchors({0, 0.5f}, {0, 0.5f});
        node.AddComponent<QuilBannerHolder>()->Build();
    });
}

QuilBannerHolder& QuilBannerHolder::Create(Node& parent, Vec2 size, BannerCreationData creationData) {
    QuilBannerHolder& holder = *BannerHolderFactory().GetBannerHolder(parent, size);
    holder.SetCreationData(std::move(creationData));
    return holder;
}

void QuilBannerHolder::Build() {
    _canvasGroup = GetNode()->AddComponent<CanvasGroup>(0);
    // Until its entrance it is unseen, and must not take the taps of the banner that it lies on.
    _canvasGroup->SetBlocksRaycasts(false);
    _contentRt = Node::Create("Content", GetNode());
    _contentRt->Stretch();
}

QuilBannerHolder* BannerHolderFactory::GetBannerHolder(Node& parent, Vec2 size) {
    if (!_holderTemplate) return nullptr;
    Node* node = _holderTemplate.Build(&parent);
    auto* holder = node->GetComponent<QuilBannerHolder>();
    if (!holder) {
        // A copy that frames nothing would lie in the row unseen and unmanaged.
        Destroy(node);
        return nullptr;
    }
    node->SetSize(size);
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
    animations.Dispose();
    OnBeforeDestroy.Raise(*this);
}

}  // namespace veltrix::banners
