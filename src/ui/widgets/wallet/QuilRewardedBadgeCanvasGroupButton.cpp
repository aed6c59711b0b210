/*
 * Carries a button's colour change over to the alpha of whole canvas groups, so that everything
 * under them dims together; the colour itself doesn't reach them.
 */
#include "ui/widgets/wallet/QuilRewardedBadgeCanvasGroupButton.h"

#include "engine/tween/Tweens.h"
#include "ui/widgets/framework/Constants.h"

namespace veltrix::widgets {

void QuilRewardedBadgeCanvasGroupButton::CrossFadeColor(Color target, float duration, bool ignoreTimeScale,
                                                        bool useAlpha) {
    EmptyGraphic::CrossFadeColor(target, duration, ignoreTimeScale, useAlpha);
    for (const Ref<CanvasGroup>& group : groups) {
        if (group) CrossFadeColorTween(*group, target, duration, useAlpha);
    }
}

void QuilRewardedBadgeCanvasGroupButton::CrossFadeColorTween(CanvasGroup& group, Color target, float duration,
                                                             bool useAlpha) {
    // Every graphic draws through its canvas: there is no renderer of its own that could be missing.
    if (!useAlpha || group.Alpha() == target.a) return;
    // Ends the running fade first, since its kill handler sets the old target: a release during a
    // press jumps to 0.7 and fades to 1 from there. Afterwards that handler would spoil the new
    // fade.
    tween::Kill(GetNode());
    tween::Fade(&group, target.a, duration)
        .SetEase(Animations::DefaultCurve())
        .SetId(GetNode())
        .OnKill({&group, [&group, target] { group.SetAlpha(target.a); }});
}

}  // namespace veltrix::widgets
