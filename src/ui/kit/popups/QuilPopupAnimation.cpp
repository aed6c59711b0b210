/*
 * Plays a popup's show and hide, each as one sequence that moves the dimmer, the content and the
 * companion together. `SetParts` must come first, because both plays use the content without a
 * check. The two share the dimmer's shown alpha, which is read only while nothing runs, and a
 * count of running sequences, which goes up at the start and down in the kill callback.
 */
#include "ui/kit/popups/QuilPopupAnimation.h"

#include "engine/scene/Node.h"
#include "engine/tween/Tweens.h"
#include "ui/framework/tween/AnimationUtils.h"

namespace veltrix::kit {

void QuilPopupAnimation::SetParts(Node* back, CanvasGroup* content) {
    _backGroup = back ? back->GetComponent<CanvasGroup>() : nullptr;
    // The graphic is used only when there is no group, so at most one of the two refs is set and
    // the alpha has a single source.
    _back = back && !_backGroup ? back->GetComponent<Graphic>() : nullptr;
    _content = content;
}

void QuilPopupAnimation::PlayShow(Action showLogic, Action onComplete) {
    // Must come before the dimmer is cleared, or 0 would be noted as its shown alpha.
    NoteShownAlpha();
    SetBackAlpha(0);
    _content->SetAlpha(0);
    _content->GetNode()->SetLocalScale(kStartScale);
    if (_companion) _companion->SetAlpha(0);
    showLogic();
    // Waking may have coloured the dimmer anew.
    SetBackAlpha(0);

    const Easing pop(Ease::OutBack, _options.overshoot);
    // The completion may destroy this component, so the event is raised only if the ref still
    // holds.
    const auto finish = [this, onComplete, self = Ref(this)] {
        onComplete();
        if (self) ShowCompleted.Raise();
    };
    ++_runningCount;
    CreateSequence()
        .Join(FadeBack(0, _shownAlpha, kBackAnimationDuration).SetEase(Ease::InOutCirc))
        .Join(tween::Fade(_content, 1, kShowAnimationDuration).From(0).SetEase(pop))
        .Join(tween::Scale(_content->GetNode(), 1, kShowAnimationDuration).From(kStartScale).SetEase(pop))
        .Join(FadeCompanion(1))
        .OnComplete({this, finish})
        .OnKill({this, [this] { --_runningCount; }});
}

void QuilPopupAnimation::PlayHide(Action hideLogic, Action onComplete) {
    NoteShownAlpha();
    const float duration = _options.hideDuration;
    const Action reportFade(this, [this] { Fading.Raise(_content->Alpha()); });
    const auto finish = [this, hideLogic, onComplete] {
        // A plain 0, sent before the look is restored, since that puts the content's alpha back to
        // 1.
        Fading.Raise(0);
        // Before the callbacks, which may show the popup again.
        RestoreLook();
        hideLogic();
        onComplete();
    };
    const auto release = [this] {
        // A hide that is killed halfway leaves the parts half faded, so the look is restored here
        // too. If a show still runs, the count goes from 2 to 1 and its values are left alone.
        if (--_runningCount == 0) RestoreLook();
    };
    ++_runningCount;
    CreateSequence()
        .Join(FadeBack(_shownAlpha, 0, duration).SetEase(Ease::OutCubic))
        .Join(tween::Fade(_content, 0, duration).SetEase(Ease::OutCubic).OnUpdate(reportFade))
        .Join(tween::Scale(_content->GetNode(), kStartScale, duration).SetEase(Ease::OutCubic))
        .Join(FadeCompanion(0))
        .OnComplete({this, finish})
        .OnKill({this, release});
}

Sequence QuilPopupAnimation::CreateSequence() {
    const Sequence sequence = Sequence::Create(this);
    sequence.SetId(GetNode()).SetRealTime(_options.realTime);
    return sequence;
}

void QuilPopupAnimation::NoteShownAlpha() {
    // A dimmer caught in mid-fade would stay that pale for good.
    if (_runningCount > 0) return;
    if (_backGroup) _shownAlpha = _backGroup->Alpha();
    if (_back) _shownAlpha = _back->Alpha();
}

void QuilPopupAnimation::SetBackAlpha(float alpha) {
    if (_backGroup) _backGroup->SetAlpha(alpha);
    if (_back) _back->SetAlpha(alpha);
}

Tween QuilPopupAnimation::FadeBack(float from, float to, float duration) {
    return tween::Float(this, from, to, duration, [this](float alpha) { SetBackAlpha(alpha); });
}

Tween QuilPopupAnimation::FadeCompanion(float to) const {
    return tween::Fade(_companion, to, kBackAnimationDuration).SetEase(ui::AnimationUtils::StandardCurve());
}

void QuilPopupAnimation::RestoreLook() {
    SetBackAlpha(_shownAlpha);
    if (_companion) _companion->SetAlpha(1);
    if (!_content) return;
    _content->SetAlpha(1);
    _content->GetNode()->SetLocalScale(1);
}

}  // namespace veltrix::kit
