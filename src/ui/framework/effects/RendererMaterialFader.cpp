/*
 * Fades a renderer's material by replacing the alpha of the main colour it had at the restart;
 * without a renderer nothing happens.
 */
#include "ui/framework/effects/RendererMaterialFader.h"

#include "engine/scene/Node.h"
#include "engine/tween/Tweens.h"

namespace veltrix::ui {

void RendererMaterialFader::RestartFadeAnimation() {
    if (!_renderer) _renderer = GetNode()->GetComponent<Renderer>();
    if (!_renderer) return;
    _material = _renderer->OwnMaterial();
    const auto setAlpha = [material = _material, color = _material->MainColor()](float alpha) {
        material->SetMainColor(color.WithAlpha(alpha));
    };
    // Opaque at once, because the tween first waits out its delay.
    setAlpha(1);
    StopFadeAnimation();
    _fadeTween = tween::Float(this, 1, 0, _fadeTime, setAlpha).SetDelay(_waitBeforeFadeTime);
}

}  // namespace veltrix::ui
