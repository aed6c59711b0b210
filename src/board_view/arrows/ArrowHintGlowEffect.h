#pragma once

#include "board_view/arrows/ArrowRendererView.h"

namespace veltrix::board_view {

struct ArrowHintGlowSettings {
    /// How far the glow reaches beyond the arrow.
    float glowRadius = 0.2f;
    int capSegments = 8;
    Color glowColor{0.796f, 0.882f, 0.984f, 1};
};

/// A halo that blinks twice around a hinted arrow. It destroys its node then, or once the arrow is no longer hinted.
class ArrowHintGlowEffect : public Component {
public:
    /// Makes one beneath the view and attaches it.
    static ArrowHintGlowEffect* Create(ArrowController& arrow, ArrowRendererView& rendererView,
                                       ArrowHintGlowSettings settings = {});

    explicit ArrowHintGlowEffect(ArrowHintGlowSettings settings = {}) : _settings(settings) {}

    void Attach(ArrowController& arrow, ArrowRendererView& rendererView);
    void SetAlpha(float alpha);

private:
    void Awake() override;
    void LateUpdate() override;
    void Rebuild();
    void Remove();

    ArrowHintGlowSettings _settings;
    Ref<ArrowModel> _model;
    Ref<ArrowRendererView> _rendererView;
    Ref<MeshRenderer> _glowRenderer;
    bool _isAttached = false;
    bool _rebuildRequested = false;
};

}  // namespace veltrix::board_view
