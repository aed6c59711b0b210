#pragma once

#include <vector>

#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"

namespace veltrix::kit {

/// One alpha for all the sprite renderers under its node.
class SpriteGroup : public Component {
public:
    explicit SpriteGroup(bool includeInactive = true) : _includeInactive(includeInactive) {}

    float Alpha() const { return _alpha; }
    /// Clips and tweens animate it through here, so what they write is applied at once.
    void SetAlpha(float alpha);
    Tween TweenFade(float endValue, float duration);

    void Apply();
    /// Takes the renderers' present alphas as their own. Happens at every enable.
    void Collect();

private:
    struct Member {
        Ref<SpriteRenderer> renderer;
        float baseAlpha;
    };

    void OnEnable() override { Collect(); }

    std::vector<Member> _members;
    float _alpha = 1;
    bool _includeInactive;
};

}  // namespace veltrix::kit
