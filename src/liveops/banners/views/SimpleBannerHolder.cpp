/*
 * Fades a banner in and out through the alpha of its canvas group. One tween handle serves both
 * directions, and a show, a hide or a destroy kills the running tween before going on, so two
 * fades do not pull at the same alpha. The width is set beforehand, through the layout element.
 */
#include "liveops/banners/views/SimpleBannerHolder.h"

#include "engine/scene/Node.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/layout/LayoutElement.h"

namespace veltrix::banners {

ui::Element SimpleBannerHolder::Template() {
    return ui::Element("BannerHolder")
        .With<CanvasGroup>(0.f)
        .With<LayoutElement>()
        .With<SimpleBannerHolder>()
        .Add(ui::Element("Content"));
}

void SimpleBannerHolder::Awake() {
    _canvasGroup = GetNode()->GetComponent<CanvasGroup>();
    _layoutElement = GetNode()->GetComponent<LayoutElement>();
    // The name must match the child that Template adds.
    _contentParent = GetNode()->Find("Content");
}

void SimpleBannerHolder::PreConfigure(float width) {
    if (CanvasGroup* group = _canvasGroup.Get()) group->SetAlpha(0);
    if (LayoutElement* layout = _layoutElement.Get()) {
        layout->SetMinWidth(width);
        layout->SetPreferredWidth(width);
    }
}

float SimpleBannerHolder::Alpha() const {
    const CanvasGroup* group = _canvasGroup.Get();
    return group ? group->Alpha() : 1;
}

void SimpleBannerHolder::Fade(float alpha, Action done) {
    // The handle is cleared before `done` runs: a `done` that starts the next fade would otherwise
    // have its new handle wiped.
    _tween = tween::Fade(_canvasGroup, alpha, kFadeDuration).OnComplete({this, [this, done = std::move(done)] {
                                                                             _tween = {};
                                                                             done();
                                                                         }});
}

void SimpleBannerHolder::DoAnimationShow(bool isFirstShow, Action done) {
    _tween.Kill();
    // A later show, or a holder with no canvas group, skips the fade and finishes at once.
    if (isFirstShow && _canvasGroup) return Fade(1, std::move(done));
    if (CanvasGroup* group = _canvasGroup.Get()) group->SetAlpha(1);
    done();
}

void SimpleBannerHolder::DoAnimationHide(Action done) {
    _tween.Kill();
    if (!_canvasGroup) return done();
    Fade(0, std::move(done));
}

void SimpleBannerHolder::DoDestroy() {
    _tween.Kill();
    Destroy(GetNode());
}

void SimpleBannerHolder::FocusChanged(bool isFocus) {
    _isFocus = isFocus;
    OnFocusChanged.Raise(isFocus);
}

void SimpleBannerHolder::OnDestroy() {
    // Listeners hear of the loss of focus even if it was not held.
    FocusChanged(false);
    _tween.Kill();
}

}  // namespace veltrix::banners
