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

    float _waitBeforeFadeTime;
    float _fadeTime;
    Tween _fadeTween;
};

}  // namespace veltrix::ui
