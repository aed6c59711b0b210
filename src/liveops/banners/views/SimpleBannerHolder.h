#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "engine/ui/builder/Element.h"
#include "liveops/banners/views/IBannerHolder.h"

namespace veltrix::engine {
class CanvasGroup;
class LayoutElement;
}  // namespace veltrix::engine

namespace veltrix::banners {

/// A ready slot for a screen's own banners, outside the carousel: it fades its banner in on its first show and out
/// on its hide, and takes the width it is given.
class SimpleBannerHolder final : public Component, public IBannerHolder {
public:
    static constexpr float kFadeDuration = 0.5f;

    /// A holder whose banner goes on the "Content" child.
    static ui::Element Template();

    /// Before a banner is placed: invisible, at that width.
    void PreConfigure(float width);
    Node* ContentParent() const override { return _contentParent.Get(); }
    bool IsFocus() const override { return _isFocus; }
    void DoAnimationShow(bool isFirstShow, Action done) override;
    void DoAnimationHide(Action done) override;
    void DoDestroy() override;
    /// Raised even when the value stays; the screen that owns the holders calls it.
    void FocusChanged(bool isFocus);

    float Alpha() const;

private:
    void Awake() override;
    void OnDestroy() override;
    void Fade(float alpha, Action done);

    Ref<engine::CanvasGroup> _canvasGroup;
    Ref<engine::LayoutElement> _layoutElement;
    Ref<Node> _contentParent;
    engine::Tween _tween;
    bool _isFocus = false;
};

}  // namespace veltrix::banners
