/*
 * Measures, at each movement of the scroll, how much of each banner lies inside the viewport, and
 * switches the focus of those whose answer has changed. The banner map is borrowed by pointer, so
 * it must stay alive from Initialize until Dispose. isScreenActive is a plain flag: a change to it
 * shows only at the next UpdateFocusStates.
 */
#include "liveops/banners/carousel/FocusStateController.h"

#include <limits>

namespace veltrix::banners {

void FocusStateController::Initialize(const Banners& banners) {
    if (std::exchange(_isInitialized, true)) return;
    _banners = &banners;
    if (_scrollRect) _scrollRect->ValueChanged.Subscribe(this, &FocusStateController::OnScrollValueChange);
}

void FocusStateController::Dispose() {
    if (!std::exchange(_isInitialized, false)) return;
    _banners = nullptr;
    if (_scrollRect) _scrollRect->ValueChanged.UnsubscribeAll(this);
}

void FocusStateController::UpdateFocusStates() {
    if (!_isInitialized || _banners->empty() || !_scrollRect || !_markup) return;
    const Node& viewport = *_scrollRect->Viewport();
    const Node& content = *_scrollRect->Content();
    // In the content's space, from its left edge; the viewport's left edge is where the content's x counts from.
    const float scale =
        std::abs(content.LocalScale().x) < std::numeric_limits<float>::denorm_min() ? 1 : content.LocalScale().x;
    const float shift = content.AnchoredPosition().x;
    // For a viewport of 1000, a shift of -320 and a scale of 1, the visible span runs from 320 to
    // 1320.
    const float left = -shift / scale;
    const float right = (viewport.Width() - shift) / scale;

    // A copy, as a view told of its focus may change the banners.
    BannerHolders holders;
    for (const auto& [id, holder] : *_banners) {
        if (holder && holder->BannerView()) holders.push_back(holder);
    }
    for (QuilBannerHolder* holder : holders) {
        if (!holder) continue;
        const Node& node = *holder->GetNode();
        const float holderScale = node.LocalScale().x;
        const float x = node.AnchoredPosition().x;
        const float leftEnd = -node.Pivot().x * node.Width() * holderScale + x;
        const float rightEnd = (1 - node.Pivot().x) * node.Width() * holderScale + x;
        // A negative scale swaps the two ends.
        const float lo = std::min(leftEnd, rightEnd);
        const float hi = std::max(leftEnd, rightEnd);
        const float visible = std::max(0.0f, std::min(right, hi) - std::max(left, lo));
        // bannerPercentToFocus is a fraction of the width. A banner from 1190 to 1490 shows 130 of
        // its 300 in that span, so at 0.5, which needs 150, it is out of focus.
        const bool isFocus = isScreenActive && visible >= (hi - lo) * _markup->Settings().bannerPercentToFocus;
        if (isFocus == holder->BannerView()->IsFocus()) continue;
        holder->BannerView()->SetFocus(isFocus);
        OnNearFocus(*holder);
    }
}

}  // namespace veltrix::banners
