#pragma once

#include "engine/render/Renderer.h"
#include "engine/tween/Tween.h"

namespace veltrix::ui {

/// Holds the material of the renderer on its node opaque for a while, then fades it out. It starts when enabled.
class RendererMaterialFader final : public Component {
public:
    explicit RendererMaterialFader(float waitBeforeFadeTime = 4.5f, float fadeTime = 1)
        : _waitBeforeFadeTime(waitBeforeFadeTime), _fadeTime(fadeTime) {}

    void RestartFadeAnimation();
    void PauseFadeAnimation() { _fadeTween.Pause(); }
    void UnPauseFadeAnimation() { _fadeTween.Play(); }
    void StopFadeAnimation() { _fadeTween.Kill(); }

private:
    void OnEnable() override { RestartFadeAnimation(); }
    void OnDisable() override { StopFadeAnimation(); }

    /// The renderer on the same node, taken at the first fade.
    Ref<Renderer> _renderer;
    float _waitBeforeFadeTime;
    float _fadeTime;
    Tween _fadeTween;
    /// The renderer's own instance, so that the fade leaves a shared material alone.
    MaterialPtr _material;
};

}  // namespace veltrix::ui
