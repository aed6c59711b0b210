/*
 * Fades a coloured cover over an event screen, out to reveal the screen and in to hide it.
 * `Template` builds a node with the cover as its child, and the launch methods animate that
 * child's alpha. `LaunchHide` prepares the curves and the cover itself, while `LaunchShow` uses
 * the curve that an earlier `PrepareToHide` left. Both share `_tween` and kill the running fade
 * before starting theirs.
 */
#include "liveops/events_ui/common/CommonEventScreenFader.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/graphics/Graphic.h"
#include "ui/framework/tween/AnimationUtils.h"

namespace veltrix::events_ui {

namespace {

Curve CurveOf(const CommonEventScreenFaderTimings& timings, const Vec4& points) {
    if (timings.createCurve) return timings.createCurve(points);
    return ui::AnimationUtils::CreateCurve(points.x, points.y, points.z, points.w);
}

}  // namespace

ui::Element CommonEventScreenFader::Template(Color color, Timings timings) {
    // The outer node lets input through and only the cover blocks it, so the screen can be touched
    // as soon as the cover is inactive. `Cover` takes the first child, so the cover has to stay
    // first.
    return ui::Element("Fader")
        .Inset()
        .IgnoreInput()
        .Add(ui::Fill(color).Name("Cover").Inset().BlockInput())
        .With<CommonEventScreenFader>(timings);
}

Node* CommonEventScreenFader::Cover() const {
    return GetNode()->ChildCount() > 0 ? GetNode()->Child(0) : nullptr;
}

void CommonEventScreenFader::PrepareToHide(bool useFader) {
    _hideEase = CurveOf(_timings, _timings.hideFadeEase);
    _showEase = CurveOf(_timings, _timings.showFadeEase);
    Node* cover = Cover();
    if (!cover) return;
    // The alpha is restored before the cover is activated, since an earlier fade out leaves it at
    // 0.
    if (useFader) {
        if (auto* graphic = cover->GetComponent<Graphic>()) graphic->SetAlpha(1);
    }
    cover->SetActive(useFader);
}

void CommonEventScreenFader::LaunchHide(Action onDone) {
    _tween.Kill();
    // Puts the cover back to full alpha, so a fade in that was cut at 0.4 jumps to 1 and then
    // fades out over the whole duration.
    PrepareToHide(true);
    Node* cover = Cover();
    auto* graphic = cover ? cover->GetComponent<Graphic>() : nullptr;
    // With nothing to fade, the callback runs at once, so a caller waiting for it still goes on.
    if (!graphic) return onDone();
    _tween =
        tween::Fade(graphic, 0, _timings.hideFadeDuration).SetEase(_hideEase).OnComplete({this, [this, onDone] {
                                                                                              // Dropped before `onDone`, which may launch another
                                                                                              // fade: clearing it afterwards would lose the new
                                                                                              // fade's handle.
                                                                                              _tween = nullptr;
                                                                                              if (Node* shown = Cover())
                                                                                                  shown->SetActive(
                                                                                                      false);
                                                                                              onDone();
                                                                                          }});
}

void CommonEventScreenFader::LaunchShow(Action onDone) {
    _tween.Kill();
    Node* cover = Cover();
    auto* graphic = cover ? cover->GetComponent<Graphic>() : nullptr;
    if (!graphic) return onDone();
    // Made transparent before it is activated, so the cover does not flash at its old alpha.
    graphic->SetAlpha(0);
    cover->SetActive(true);
    _tween = tween::Fade(graphic, 1, _timings.showFadeDuration).SetEase(_showEase).OnComplete({this, [this, onDone] {
                                                                                                   _tween = nullptr;
                                                                                                   onDone();
                                                                                               }});
}

bool CommonEventScreenFader::IsCoverShown() const {
    const Node* cover = Cover();
    // Tells the active flag, not the alpha: it is already true at the start of a fade in, when the
    // alpha is 0.
    return cover && cover->IsActiveSelf();
}

float CommonEventScreenFader::CoverAlpha() const {
    const Node* cover = Cover();
    const auto* graphic = cover ? cover->GetComponent<Graphic>() : nullptr;
    return graphic ? graphic->GetColor().a : 0;
}

}  // namespace veltrix::events_ui
