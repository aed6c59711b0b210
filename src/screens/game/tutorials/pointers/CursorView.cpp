/*
 * Composes the tutorial finger and plays one tween at a time on it: each animation kills the one
 * before, so two never pull at the same alpha, scale or position. A followed node is compared with
 * its last known place in the late update, and the finger is moved only when that has changed.
 * Hiding the finger or placing it at a point lets go of the node.
 */
#include "screens/game/tutorials/pointers/CursorView.h"

#include "engine/tween/Tweens.h"
#include "game_services/AnimationConstants.h"
#include "ui/framework/tween/AnimationUtils.h"

namespace veltrix::screens {
namespace {

namespace curves = game_services::curves;

constexpr Vec2 kFingerSize{64, 72};
// In fractions of the picture, so it holds at any finger scale.
constexpr Vec2 kFingertip{0.36f, 0.93f};
constexpr float kFadeDuration = 0.3f;
constexpr float kPressedScale = 0.8f;
constexpr float kTapDuration = 0.5f;

constexpr float kRaisedScale = 1.3f;
constexpr Vec2 kLandingShift{-12, 12};
constexpr float kLandingDuration = 0.3f;
constexpr float kRestDuration = 0.1f;
constexpr Vec2 kSpread{60, 0};
constexpr float kSpreadDuration = 1;
constexpr float kZoomFadeInTime = 0.05f;
constexpr float kZoomFadeOutTime = 1.04f;

}  // namespace

ui::Element CursorView::Finger(float scale) {
    const Vec2 size = kFingerSize * scale;
    return ui::Picture("tutorials/finger").Name("Finger").Size(size.x, size.y).Anchor(Vec2(0.5f)).Pivot(kFingertip);
}

ui::Element CursorView::Compose() {
    return ui::Element("Cursor").Size(0).Anchor(Vec2(0.5f)).Hidden().IgnoreInput().Add(Finger().Into(_image));
}

void CursorView::Follow(Node& target) {
    _target = &target;
    PlaceOnTarget();
}

void CursorView::PlaceAt(Vec2 worldPoint) {
    _target = nullptr;
    GetNode()->SetPosition(worldPoint);
}

void CursorView::LateUpdate() {
    // Compares the target with its own last place, not with the finger's, so a tween that shifts
    // the finger isn't undone while the target stands still.
    if (_target && _target->Position() != _placedAt) PlaceOnTarget();
}

void CursorView::PlaceOnTarget() {
    _placedAt = _target->Position();
    GetNode()->SetPosition(_placedAt);
}

void CursorView::ShowFade(float delay, Action onComplete) {
    GetNode()->SetActive(true);
    _tween.Kill();
    _tween = tween::Fade(_image, 1, kFadeDuration).From(0).SetDelay(delay).SetEase(Ease::Linear);
    _tween.OnComplete(std::move(onComplete));
}

void CursorView::AnimateTap() {
    _tween.Kill();
    Node* finger = _image->GetNode();
    // Scales the picture and not the cursor's node, whose x scale may be mirrored. The loop has no
    // end, so the kill handler puts the scale back to 1 for whatever comes next.
    _tween = Sequence::Create(this)
                 .Append(tween::Scale(finger, kPressedScale, kTapDuration).SetEase(curves::DefaultCurve()))
                 .Append(tween::Scale(finger, 1, kTapDuration).SetEase(curves::DefaultCurve()))
                 .SetLoops(-1)
                 .OnKill({finger, [finger] { finger->SetLocalScale(1); }});
}

void CursorView::ShowZoomAnimation(float delay) {
    Node* node = GetNode();
    node->SetActive(true);
    _image->SetAlpha(0);
    _tween.Kill();

    // Carries the mirroring into scale and movement: with an x scale of -1 the finger lands by
    // (12, 12) and spreads by -60, away from its twin.
    const Vec2 one{node->LocalScale().x < 0 ? -1 : 1, 1};
    const Vec2 start = node->AnchoredPosition();
    const Vec2 landing = start + kLandingShift * one;
    const Easing scaleIn = ui::AnimationUtils::CreateCurve(0.42f, 1.32f, 0.94f, 1.2f);
    const Tween land = tween::Scale(node, one * kPressedScale, kLandingDuration).From(one * kRaisedScale);
    // After the delay the finger lands by 0.3, rests until 0.4 and spreads until 1.4; it fades in
    // from 0.05 and out from 1.04 to 1.34, so it is unseen when the loop starts over. The delay is
    // part of the sequence and is repeated in each round.
    _tween =
        Sequence::Create(this)
            .AppendInterval(delay)
            .Append(land.SetEase(scaleIn))
            .Join(tween::AnchorPos(node, landing, kLandingDuration).From(start).SetEase(scaleIn))
            .AppendInterval(kRestDuration)
            .Append(tween::AnchorPos(node, landing + kSpread * one, kSpreadDuration).SetEase(curves::DefaultCurve()))
            .Insert(delay + kZoomFadeInTime, tween::Fade(_image, 1, kFadeDuration).SetEase(Ease::Linear))
            .Insert(delay + kZoomFadeOutTime, tween::Fade(_image, 0, kFadeDuration).SetEase(Ease::Linear))
            .SetLoops(-1);
}

void CursorView::Hide() {
    _target = nullptr;
    _tween.Kill();
    _tween = tween::Fade(_image, 0, kFadeDuration).SetEase(Ease::Linear);
    // The node is switched off only when the fade is over, or the finger would vanish at once.
    _tween.OnComplete({this, [this] { GetNode()->SetActive(false); }});
}

}  // namespace veltrix::screens
