/*
 * Plays the pop-up of a granted factor: a picture over two shines and a set of rays. ShowSequence
 * activates the node, loads the sprite and swells everything in; HideSequence fades it out on the
 * spot, and MoveAndHideSequence sends the picture to a target as the rest fades. All three are
 * built on EndingAt, whose kill callback puts the images into a known resting state. A show
 * sequence should therefore be over before a hide begins, since its late end would bring the
 * images back to full alpha.
 */
#include "ui/widgets/collect/multiplier/QuilWalletsRewardedMultiplierAnimation.h"

#include "engine/tween/Tweens.h"
#include "themes/Palette.h"
#include "ui/widgets/framework/Constants.h"

namespace veltrix::widgets {

namespace {

constexpr int kPathResolution = 10;

Tween FadeTo(Image* image, float alpha, float duration, const Curve& ease) {
    return tween::Fade(image, alpha, duration).SetEase(ease);
}

Tween ScaleTo(Image* image, float scale, float duration, const Curve& ease) {
    return tween::Scale(image->GetNode(), scale, duration).SetEase(ease);
}

}  // namespace

ui::Element QuilWalletsRewardedMultiplierAnimation::Template() {
    return ui::View<QuilWalletsRewardedMultiplierAnimation>(&QuilWalletsRewardedMultiplierAnimation::Compose);
}

ui::Element QuilWalletsRewardedMultiplierAnimation::Compose() {
    return ui::Element("Multiplier")
        .Add(ui::Picture("rewarded/shine", palette::kOrange).Name("Shine1").Size(200).Into(_shineImage1),
             ui::Picture("rewarded/rays").Name("Rays").Size(240).Into(_rays),
             ui::Picture("rewarded/shine", palette::kGold).Name("Shine2").Size(130).Into(_shineImage2),
             ui::Picture().Name("Factor").Size(140, 84).NeverMirrored().Into(_multiplierImage))
        .Size(140, 80)
        .Hidden();
}

// Works on the images found under this node, so a picture added in Compose is covered too. Only
// the factor gets its position reset, as it is the only one that the sequences move.
void QuilWalletsRewardedMultiplierAnimation::ResetValues(float alpha) {
    for (Image* image : GetNode()->GetComponentsInChildren<Image>()) {
        image->SetColor(image->GetColor().WithAlpha(alpha));
        image->GetNode()->SetLocalScale(1);
    }
    _multiplierImage->GetNode()->SetAnchoredPosition({0, 0});
}

Sequence QuilWalletsRewardedMultiplierAnimation::EndingAt(float alpha) {
    const Sequence sequence = Sequence::Create(this);
    // Resting values are set on kill, so a sequence that is cut short does not leave images half
    // faded, scaled or away from the centre.
    sequence.OnKill({this, [this, alpha] { ResetValues(alpha); }});
    return sequence;
}

Sequence QuilWalletsRewardedMultiplierAnimation::ShowSequence(const MultiplierSettings* settings) {
    // An unknown factor yields an empty sequence and leaves the node as it was.
    if (!settings) return {};
    GetNode()->SetActive(true);
    ResetValues(0);
    _multiplierImage->SetSprite(settings->sprite.Load());
    // Has to follow ResetValues, which sets the scale to 1; the factor is meant to grow from
    // nothing.
    _multiplierImage->GetNode()->SetLocalScale(0);

    const Curve& usual = Animations::DefaultCurve();
    const Curve& out = Animations::QuilOutCurve();
    // The outer shine swells from 0 to 0.4 s, and the inner shine and the factor from 0.2 to 0.4
    // s. The factor then springs back from 1.6 to 1 while the rays fade in. Rays and shines all
    // settle at 1 s (0.4 + 0.6, 0.6 + 0.4, 0.7 + 0.3), so only a spring longer than 0.6 s would
    // make the sequence longer.
    const Sequence sequence = EndingAt(1);
    for (Image* ray : _rays) sequence.Insert(0.4f, FadeTo(ray, 1, 0.6f, usual));
    return sequence.Insert(0, FadeTo(_shineImage1, 1, 0.4f, usual))
        .Insert(0, ScaleTo(_shineImage1, 1.3f, 0.4f, usual))
        .Insert(0.2f, FadeTo(_shineImage2, 1, 0.2f, out))
        .Insert(0.2f, ScaleTo(_shineImage2, 1.3f, 0.2f, out))
        .Insert(0.2f, FadeTo(_multiplierImage, 1, 0.2f, out))
        .Insert(0.2f, ScaleTo(_multiplierImage, 1.6f, 0.2f, out))
        .Insert(0.4f, ScaleTo(_multiplierImage, 1, Animations::kSpringCurveDuration, Animations::SpringCurve1()))
        .Insert(0.6f, ScaleTo(_shineImage2, 1, 0.4f, usual))
        .Insert(0.7f, ScaleTo(_shineImage1, 1, 0.3f, usual));
}

// Adds to the caller's sequence, with `at` counted from its start.
void QuilWalletsRewardedMultiplierAnimation::DisperseRays(const Sequence& sequence, float at, float duration) const {
    for (Image* ray : _rays) {
        sequence.Insert(at, ScaleTo(ray, 1.3f, duration, Animations::QuilInCurve()))
            .Insert(at, FadeTo(ray, 0, duration, Animations::QuilInCurve()));
    }
}

Sequence QuilWalletsRewardedMultiplierAnimation::HideSequence() {
    const Curve& in = Animations::QuilInCurve();
    // The factor is gone at 0.3 s. The shines fade in the last 0.1 s and end with the rays at 0.4
    // s.
    const Sequence sequence = EndingAt(0);
    DisperseRays(sequence, 0, 0.4f);
    return sequence.Insert(0, ScaleTo(_shineImage2, 1.6f, 0.4f, in))
        .Insert(0, ScaleTo(_multiplierImage, 1.6f, 0.3f, in))
        .Insert(0.1f, FadeTo(_multiplierImage, 0, 0.2f, in))
        .Insert(0.3f, FadeTo(_shineImage1, 0, 0.1f, in))
        .Insert(0.3f, FadeTo(_shineImage2, 0, 0.1f, in));
}

Sequence QuilWalletsRewardedMultiplierAnimation::MoveAndHideSequence(const Node& target) {
    const Curve& in = Animations::QuilInCurve();
    // The flight takes 0.6 s and the fades inserted beside it end by 0.55 s, so the flight sets
    // the length. The outer sequence's kill callback then brings the factor, by now transparent,
    // back from the target to the centre.
    const Sequence sequence = EndingAt(0).Append(MoveToTargetAndHideSequence(target));
    DisperseRays(sequence, 0.2f, 0.3f);
    return sequence.Insert(0.2f, FadeTo(_shineImage1, 0, 0.25f, in))
        .Insert(0.2f, FadeTo(_shineImage2, 0, 0.25f, in))
        .Insert(0.25f, ScaleTo(_shineImage2, 1.6f, 0.3f, in));
}

Sequence QuilWalletsRewardedMultiplierAnimation::MoveToTargetAndHideSequence(const Node& target) {
    Node* picture = _multiplierImage->GetNode();
    // Read once as the sequence is built: a target that moves later is not followed.
    const Vec2 end = target.Position();
    // It draws back to the far corner, and swings in from there.
    const bool isLeft = picture->Position().x < end.x + 0.1f;
    // Mirrors the curve for a target on the other side. The 0.1 tolerance makes a target straight
    // in line count as being to the right.
    const float side = isLeft ? 1 : -1;
    const Rect area = GetNode()->WorldRect();
    const Vec2 corner{isLeft ? area.x : area.x + area.width, area.y};
    const Vec2 half = (corner - end) / 2.0f;
    // A cubic Bézier segment: the end point, then the control points of the start and of the end.
    // With the corner at (0, 0) and the target at (100, 100), `half` is (-50, -50) and the
    // controls are (0, 50) and (50, 100), so the factor leaves the corner vertically and arrives
    // horizontally. The segment starts where the picture is, which is why the move to the corner
    // must come first.
    std::vector<Vec2> path{end, corner + Vec2(0, -side * half.x), end + Vec2(side * half.y, 0)};

    const Curve& usual = Animations::DefaultCurve();
    const Curve& dive = Animations::CustomCurve4();
    // Draws back until 0.2 s, rests until 0.3 s and dives until 0.6 s. The rest is a scale tween
    // to the 1.2 already reached, and the fade covers the last 0.05 s.
    return Sequence::Create(this)
        .Append(tween::Move(picture, corner, 0.2f).SetEase(usual))
        .Join(ScaleTo(_multiplierImage, 1.2f, 0.2f, usual))
        .Append(ScaleTo(_multiplierImage, 1.2f, 0.1f, usual))
        .Append(
            tween::Path(picture, std::move(path), 0.3f, tween::PathType::CubicBezier, kPathResolution).SetEase(dive))
        .Join(ScaleTo(_multiplierImage, 0.2f, 0.3f, dive))
        .Insert(0.55f, FadeTo(_multiplierImage, 0, 0.05f, usual));
}

}  // namespace veltrix::widgets
