/*
 * Plays the "x2" burst: rays and label swell up together, the label springs back to its normal
 * size, and after a pause both grow and fade out. The node stays hidden until Play switches it on.
 * The returned sequence lasts about 1.36 s, and its completion tells the caller that the burst is
 * over.
 */
#include "screens/win/double_coins/DoubleCoinsVcX2Animation.h"

#include "engine/tween/Tweens.h"
#include "game_services/AnimationConstants.h"

namespace veltrix::screens {

namespace curves = game_services::curves;

ui::Element DoubleCoinsVcX2Animation::Template() {
    return ui::View<DoubleCoinsVcX2Animation>(&DoubleCoinsVcX2Animation::Compose);
}

ui::Element DoubleCoinsVcX2Animation::Compose() {
    return ui::Element("Burst")
        .Add(ui::Picture("rewarded/rays").Name("Rays").Size(240).Into(_raysCanvasGroup),
             ui::Picture("rewarded/x2").Name("X2").Size(140, 84).NeverMirrored().Into(_x2Image))
        .Size(0)
        .Hidden()
        .Into(_rootCanvasGroup);
}

Sequence DoubleCoinsVcX2Animation::Play() {
    constexpr float kIn = 0.2f;
    constexpr float kOut = 0.3f;
    constexpr float kSwollenScale = 1.6f;

    Node* rays = _raysCanvasGroup->GetNode();
    Node* x2 = _x2Image->GetNode();
    // The start values are set before the node is switched on, so that it does not flash at full
    // size.
    rays->SetLocalScale(0);
    x2->SetLocalScale(0);
    _rootCanvasGroup->SetAlpha(0);
    GetNode()->SetActive(true);

    // Runs beside the sequence, not in it. Its delay equals the length of the first swell, so it
    // takes over the label's scale when that ends.
    const Tween spring = tween::Scale(x2, 1, curves::kSpringDuration)
                             .From(kSwollenScale, false)
                             .SetDelay(kIn)
                             .SetEase(curves::Spring1());
    // Called at 0.66 s. It ends the spring whatever kSpringDuration is, so that the spring cannot
    // write the scale while the closing swell does.
    const auto settle = [spring, x2] {
        spring.Kill();
        x2->SetLocalScale(1);
    };
    return Sequence::Create(this)
        .Append(tween::Scale(rays, 1, kIn).SetEase(curves::EaseOut()))
        .Join(tween::Scale(x2, kSwollenScale, kIn).SetEase(curves::EaseOut()))
        .Join(tween::Fade(_rootCanvasGroup, 1, kIn).SetEase(curves::EaseOut()))
        .AppendInterval(0.46f)
        .AppendCallback({x2, settle})
        .AppendInterval(0.4f)
        .Append(tween::Scale(x2, kSwollenScale, kOut).SetEase(curves::EaseIn()))
        .Join(tween::Scale(rays, 1.3f, kOut).SetEase(curves::DefaultCurve()))
        .Join(tween::Fade(_raysCanvasGroup, 0, kOut).SetEase(curves::DefaultCurve()))
        .Join(tween::Fade(_x2Image, 0, kOut).SetEase(curves::DefaultCurve()));
}

}  // namespace veltrix::screens
