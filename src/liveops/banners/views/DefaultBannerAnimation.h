#pragma once

#include "engine/tween/Tweens.h"
#include "engine/ui/canvas/CanvasGroup.h"

namespace veltrix::banners {

class IBannerAnimation {
public:
    virtual ~IBannerAnimation() = default;

    virtual void Show(bool animated, Action done) = 0;
    virtual void Hide(bool animated, Action done) = 0;
    /// Jumps to the end of whatever is playing.
    virtual void DoFinalize() = 0;
};

/// Settles in from a little too large, and fades out.
class DefaultBannerAnimation final : public Object, public IBannerAnimation {
public:
    static constexpr float kAnimationShowBanner = 0.8f;
    static constexpr float kAnimationHideLoadingBanner = 0.8f;

    /// Without a group, the first one in the banner's tree serves.
    DefaultBannerAnimation(Node& banner, CanvasGroup* canvasGroup);

    void Show(bool animated, Action done) override;
    void Hide(bool animated, Action done) override;
    void DoFinalize() override { _sequence.Complete(); }
    /// Fades out, swaps the two views and fades in again. It needs the group.
    void ChangeView(Node& from, Node& to, Action onActivate, Action done);

private:
    Sequence Begin();
    void Finish(bool isShown, const Action& done);

    Ref<Node> _banner;
    Ref<CanvasGroup> _canvasGroup;
    Sequence _sequence;
};

}  // namespace veltrix::banners
