#include "ui/framework/effects/RendererMaterialFader.h"

#include "engine/scene/Node.h"
#include "engine/tween/Tweens.h"

namespace veltrix::ui {

void RendererMaterialFader::RestartFadeAnimation() {
    StopFadeAnimation();
    auto* renderer = GetNode()->GetComponent<Renderer>();
    if (!renderer) return;
    const MaterialPtr material = renderer->OwnMaterial();
    const auto setAlpha = [material, color = material->MainColor()](float alpha) {
        material->SetMainColor(color.WithAlpha(alpha));
    };
    setAlpha(1);
    _fadeTween = tween::Float(this, 1, 0, _fadeTime, setAlpha).SetDelay(_waitBeforeFadeTime);
}

}  // namespace veltrix::ui
