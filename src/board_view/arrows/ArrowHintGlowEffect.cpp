/*
 * Draws a halo around a hinted arrow and fades it in and out twice. `Attach` binds the model and
 * the view, copies the view's sorting layer and starts the blink, while the mesh waits for the
 * next `LateUpdate`. The blink drives only `_AlphaMultiplier`, so one mesh serves the whole
 * attachment. The end of the blink, a launch, and a frame in which the model is gone or no longer
 * in `Hint` all lead to `Remove`.
 */
#include "board_view/arrows/ArrowHintGlowEffect.h"

#include "board_view/BoardLayers.h"
#include "board_view/arrows/mesh/HintGlowGeometry.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tweens.h"

namespace veltrix::board_view {

namespace {

// One fade, up or down. A blink takes two, so the whole effect lasts 2 * 2 * 0.2 = 0.8.
constexpr float kBlinkStepDuration = 0.2f;
constexpr int kBlinkCount = 2;
constexpr float kHalfWidthWithoutMesh = 0.1f;

// Created on the first call and shared by every glow. The alpha is full up to `vUv.x` = 0.6 and
// gone at 1; at 0.8 the smoothstep gives 0.5, so half of it is left.
const ShaderPtr& GlowShader() {
    static const ShaderPtr shader = Shader::Create("ArrowHintGlow", R"(
        uniform vec4 _GlowColor;
        uniform float _AlphaMultiplier;
        vec4 Shade(vec4 texel, vec4 color) {
            return vec4(_GlowColor.rgb, _GlowColor.a * _AlphaMultiplier * (1.0 - smoothstep(0.6, 1.0, vUv.x)));
        }
    )");
    return shader;
}

}  // namespace

ArrowHintGlowEffect* ArrowHintGlowEffect::Create(ArrowController& arrow, ArrowRendererView& rendererView,
                                                 ArrowHintGlowSettings settings) {
    auto* glow = Node::Create("ArrowHintGlow", rendererView.GetNode())->AddComponent<ArrowHintGlowEffect>(settings);
    glow->Attach(arrow, rendererView);
    return glow;
}

void ArrowHintGlowEffect::Awake() {
    _glowRenderer = Node::Create("ArrowHintGlow_Renderer", GetNode())->AddComponent<MeshRenderer>();
    _glowRenderer->SetMesh(Mesh::Create("ArrowHintGlowMesh"));
    _glowRenderer->SetSharedMaterial(Material::Create(GlowShader()));
    _glowRenderer->SetSortingOrder(sorting::kHintGlow);
    _glowRenderer->Properties().SetColor("_GlowColor", _settings.glowColor);
}

// The arrow must be in the `Hint` state by the next `LateUpdate`, or the glow is removed before
// its mesh is built.
void ArrowHintGlowEffect::Attach(ArrowController& arrow, ArrowRendererView& rendererView) {
    _model = arrow.Model();
    _rendererView = rendererView;
    _isAttached = true;
    _rebuildRequested = true;

    Node* const node = GetNode();
    node->SetLayer((node->Parent() ? node->Parent() : node)->Layer(), true);
    if (_glowRenderer && rendererView.GetRenderer()) {
        _glowRenderer->SetSortingLayer(rendererView.GetRenderer()->SortingLayer());
    }
    SetAlpha(0);
    arrow.OnLaunched.Subscribe(this, [this](bool) { Remove(); });

    const auto setAlpha = [this](float alpha) { SetAlpha(alpha); };
    const Sequence blink = Sequence::Create(this);
    for (int i = 0; i < kBlinkCount; ++i) {
        blink.Append(tween::Float(this, 0, 1, kBlinkStepDuration, setAlpha));
        blink.Append(tween::Float(this, 1, 0, kBlinkStepDuration, setAlpha));
    }
    blink.OnComplete({this, &ArrowHintGlowEffect::Remove});
}

void ArrowHintGlowEffect::SetAlpha(float alpha) {
    if (_glowRenderer) _glowRenderer->Properties().SetFloat("_AlphaMultiplier", alpha);
}

void ArrowHintGlowEffect::LateUpdate() {
    if (!_isAttached) return;
    // Asked each frame rather than on the model's changes: a change of state alone is not announced, and the glow
    // would stay on an arrow that is no longer hinted until its blink ended.
    if (!_model || _model->State() != ArrowState::Hint) return Remove();
    // Taking the flag clears it, so later changes to the arrow's shape do not reach the glow until
    // `Attach` asks again.
    if (std::exchange(_rebuildRequested, false)) Rebuild();
}

void ArrowHintGlowEffect::Rebuild() {
    const float scale = _model->scale * _model->geometryScale;
    std::vector<Vec2> headOutline;
    float halfWidth = kHalfWidthWithoutMesh;
    float headOffset = 0;
    // A glow attached away from the mesh may outlive it; it then has no head to hug.
    if (_rendererView) {
        _rendererView->FillArrowHeadBoundary(*_model, headOutline);
        halfWidth = _rendererView->LineWidth() / 2;
        // A negative head scale counts as zero.
        headOffset = std::max(_model->HeadScale(), 0.0f) * _rendererView->HeadOffset();
    }
    BuildHintGlowMesh({.path = _model->Path(),
                       .halfWidth = scale * halfWidth,
                       .glowWidth = scale * _settings.glowRadius,
                       .capSegments = _settings.capSegments,
                       .headOutline = headOutline,
                       .headOffset = scale * headOffset},
                      *_glowRenderer->GetMesh());
}

void ArrowHintGlowEffect::Remove() {
    if (_glowRenderer) _glowRenderer->SetEnabled(false);
    Destroy(GetNode());
}

}  // namespace veltrix::board_view
