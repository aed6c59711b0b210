/*
 * Turns a step's authored fields into what a tween is given: loops, vector values, a path origin
 * and an ease. The lane or action passed in decides which fields count. Loop counts and curve
 * handles are brought into range as they are read, and the step itself stays unchanged.
 */
#include "ui/framework/tween/model/QuilTweenStep.h"

#include "ui/framework/tween/AnimationUtils.h"
#include "ui/framework/tween/model/QuilTweenTrack.h"

namespace veltrix::ui {

namespace {

// The ids after the engine's own are flashes; a single flash is one of these.
constexpr int kFirstFlashEase = 32;
constexpr std::array kFlashEases{Ease::Linear, Ease::InQuad, Ease::OutQuad, Ease::InOutQuad};

}  // namespace

int QuilTweenStep::Loops(QuilTweenStepAction action) const {
    return QuilTweenActions::SupportsLoops(action) ? ClampLoops(loops) : 1;
}

bool QuilTweenStep::IsMarker(QuilTweenStepAction action) const {
    // A clip or nested sequence is never a marker, even at zero duration, since its length comes
    // from elsewhere.
    return action == QuilTweenStepAction::SetActive || (!QuilTweenActions::HasFixedDuration(action) && duration <= 0);
}

Vec3 QuilTweenStep::VectorValue(const QuilTweenTrack* lane) const {
    if (!lane) return Vec3(0);
    if (lane->action == QuilTweenStepAction::Move && lane->TargetKind() != QuilTweenTargetKind::Transform) {
        return Vec3(vector2Value, 0);
    }
    return vector3Value;
}

Vec3 QuilTweenStep::PathOrigin(const QuilTweenTrack* lane) const {
    const Node* node = lane ? lane->TransformTarget() : nullptr;
    if (!node) return Vec3(0);
    const bool relative = IsRelative(lane->action);
    if (lane->TargetKind() == QuilTweenTargetKind::Transform)
        return relative ? Vec3(node->LocalPosition(), 0) : Vec3(0);
    // On a rect with local 30 and anchored 10 the origin is 20, so an anchored value of 15 lies at
    // local 35.
    return Vec3(relative ? node->LocalPosition() : node->LocalPosition() - node->AnchoredPosition(), 0);
}

Curve QuilTweenStep::BuildEaseCurve() const {
    return curveMode == QuilTweenCurveMode::AnimationCurve ? BuildAnimationCurve() : BuildCustomCurve();
}

Curve QuilTweenStep::BuildAnimationCurve() const {
    return std::ssize(animationCurve.Keys()) >= kMinAnimationCurveKeys ? animationCurve : DefaultAnimationCurve();
}

Curve QuilTweenStep::BuildCustomCurve() const {
    // Four zeros count as unset and give the default handles.
    if (curveX1 == 0 && curveY1 == 0 && curveX2 == 0 && curveY2 == 0) {
        return AnimationUtils::CreateCurve(kDefaultCurveX1, kDefaultCurveY1, kDefaultCurveX2, kDefaultCurveY2);
    }
    // Only x is clamped, so 0 becomes 0.0001; y passes through as authored.
    return AnimationUtils::CreateCurve(Clamp(curveX1, kMinCurveX, kMaxCurveX), curveY1,
                                       Clamp(curveX2, kMinCurveX, kMaxCurveX), curveY2);
}

void QuilTweenStep::ApplyEase(const Tween& tween) const {
    const int flash = static_cast<int>(ease) - kFirstFlashEase;
    // Tested first, because 37 - 32 = 5 would otherwise be taken for a flash and end as `Unset`.
    // Id 33 gives index 1, `InQuad`.
    if (ease == kCustomEase) {
        tween.SetEase(BuildEaseCurve());
    } else if (flash < 0) {
        tween.SetEase(ease);
    } else {
        tween.SetEase(flash < std::ssize(kFlashEases) ? kFlashEases[flash] : Ease::Unset);
    }
}

void QuilTweenStep::ApplyLoops(QuilTweenStepAction action, const Tween& tween) const {
    // The test passes only if `loops` itself exceeds 1, so the raw count equals the clamped one.
    if (Loops(action) > 1) tween.SetLoops(loops, LoopTypeOf(action));
}

}  // namespace veltrix::ui
