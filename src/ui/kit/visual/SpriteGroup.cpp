/*
 * Keeps each renderer's alpha from the time of collecting and writes that value times the group's
 * alpha whenever either is set.
 */
#include "ui/kit/visual/SpriteGroup.h"

#include "engine/scene/Node.h"
#include "engine/tween/Tweens.h"

namespace veltrix::kit {

void SpriteGroup::SetAlpha(float alpha) {
    _alpha = Clamp01(alpha);
    Apply();
}

Tween SpriteGroup::TweenFade(float endValue, float duration) {
    return tween::Fade(this, endValue, duration);
}

void SpriteGroup::Apply() {
    for (const auto& [renderer, baseAlpha] : _members) {
        // A base of 0.8 under a group alpha of 0.5 gives 0.4. Empty references are skipped.
        if (renderer) renderer->SetColor(renderer->GetColor().WithAlpha(baseAlpha * _alpha));
    }
}

void SpriteGroup::Collect() {
    _members.clear();
    for (SpriteRenderer* renderer : GetNode()->GetComponentsInChildren<SpriteRenderer>(_includeInactive)) {
        _members.push_back({renderer, renderer->GetColor().a});
    }
    Apply();
}

}  // namespace veltrix::kit
