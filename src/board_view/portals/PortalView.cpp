/*
 * Draws one mouth as a tinted ring below the arrows and a shell above them, with an idle particle
 * loop and a pooled burst for each pass. Initialize places, turns and colours the mouth, then
 * restarts the idle loop. Flights dim that loop through a count of holders: FadeOutIdleParticles
 * adds one, RestoreIdleParticlesWhenPassFinished takes one away, and Update brings the light back
 * once the count is zero and the swelling and the burst have ended. The idle loop stays invisible
 * until RevealIdleParticles.
 */
#include "board_view/portals/PortalView.h"

#include "board_view/BoardArt.h"
#include "board_view/particles/MechanicParticlesPool.h"
#include "board_view/portals/PortalRingUvBinder.h"
#include "engine/tween/Tweens.h"
#include "themes/Palette.h"

namespace veltrix::board_view {
namespace {

/// The middle of the opening. Arrows vanish just behind it, under the shell.
constexpr Vec2 kOpening{0.3f, 0};
constexpr float kEntryEmitterOffset = 30.4f;
constexpr float kExitEmitterOffset = 4.5f;
constexpr float kSparkSpeed = 0.3f;
constexpr float kIdleSparkSpeed = 0.2f;
constexpr float kIdleFadeDuration = 0.3f;
const PropertyId kTintColorId("_TintColor");

/// The ring's sprite is white on the rim and black inside it, where the glow pales towards the middle.
MaterialPtr RingMaterial() {
    // The sprite's rectangle maps to -1..1, so reach is 0 in its middle, where the inside is
    // white, and the glow colour is full from 0.7 outwards.
    static const ShaderPtr shader = Shader::Create("PortalRing", R"(
        uniform vec4 _RingColor;
        uniform vec4 _GlowColor;
        uniform vec4 _SpriteUvRect;
        vec4 Shade(vec4 texel, vec4 color) {
            float reach = length((vUv - _SpriteUvRect.xy) / _SpriteUvRect.zw * 2.0 - 1.0);
            vec4 inside = mix(vec4(1.0), _GlowColor, smoothstep(0.0, 0.7, reach));
            return mix(inside, _RingColor, texel.r) * vec4(1.0, 1.0, 1.0, texel.a) * color;
        }
    )");
    MaterialPtr material = Material::Create(shader);
    material->SetColor("_RingColor", palette::kBlue);
    material->SetColor("_GlowColor", palette::kDivider);
    return material;
}

}  // namespace

PortalView* PortalView::Create(Node& parent) {
    // Built inactive, since OnEnable restarts the idle particles and would meet null pointers
    // before the parts below exist.
    Node& root = *Node::Create("Portal", &parent, false);
    auto* view = root.AddComponent<PortalView>();

    Node& body = *AddPoint(root, "Body", kOpening);
    view->_portalInAnimation = body.AddComponent<PortalInAnimation>();
    view->_ringSpriteRenderer = AddSprite(body, "Ring", BoardSprite("portal_ring"), sorting::kUnderArrows);
    view->_ringSpriteRenderer->SetSharedMaterial(RingMaterial());
    view->_ringSpriteRenderer->GetNode()->AddComponent<PortalRingUvBinder>();
    view->_portalSprite = AddSprite(body, "Shell", BoardSprite("portal_blue"), sorting::kOverArrows);

    view->_particlesTransform = AddPoint(root, "Particles", kOpening);
    view->_idleParticles = PortalParticle::CreateIdle(*view->_particlesTransform);
    root.SetActive(true);
    return view;
}

void PortalView::Initialize(Vec2 localPosition, Vec2Int direction, bool isEntry,
                            const game_data::PortalColorsData* colors) {
    GetNode()->SetLocalPosition(localPosition);
    // Local +x is the opening and must face the oncoming arrow: arrows going in along (0, 1) give
    // a mouth that opens along (0, -1).
    GetNode()->SetLocalRotation(AngleOf(-direction));
    _isEntry = isEntry;
    _direction = direction;
    if (colors) _colors = *colors;
    ApplyColors();
    RestartIdleParticles();
}

void PortalView::ApplyColors() {
    if (!_colors) return;
    _portalSprite->SetSprite(_colors->sprite);
    _ringSpriteRenderer->GetNode()->GetComponent<PortalRingUvBinder>()->Bind();
    Material& ring = *_ringSpriteRenderer->OwnMaterial();
    ring.SetColor("_RingColor", _colors->ringColor);
    ring.SetColor("_GlowColor", _colors->innerGlowColor);
}

void PortalView::ColorParticles(PortalParticle& set, bool isIdle) const {
    if (!_colors) return;
    set.Glow().Settings().color = _colors->portalGlowStartColor;
    set.Shadow().Settings().color = _colors->portalShadowStartColor;
    set.Sparks().Settings().color = isIdle ? _colors->portalSparkIdleColor : _colors->portalSparkStartColor;
}

void PortalView::PlayParticles(bool isEntry, Vec2 moveDirection) {
    ParticleSystem* instance = _effect.Take(_particlesTransform);
    if (!instance) return;
    if (auto* set = MechanicParticlesPool::Instance()->GetRootComponent<PortalParticle>(instance)) {
        ColorParticles(*set, false);
        // An arrow going in moves against local +x, so sign is -1: its sparks start at 30.4 units
        // of 0.04, about 1.2 cells in front, and fly inwards. An arrow coming out gives 1, and
        // they start 0.18 cells behind the opening and fly outwards.
        const float sign = glm::dot(moveDirection, Rotated({1, 0}, GetNode()->LocalRotation())) >= 0 ? 1 : -1;
        set->Sparks().Settings().speedModifier = sign * kSparkSpeed;
        Node& emitter = *set->Sparks().GetNode();
        emitter.SetLocalPosition(
            {-sign * (isEntry ? kEntryEmitterOffset : kExitEmitterOffset), emitter.LocalPosition().y});
    }
    _effect.Restart();
}

void PortalView::RestartIdleParticles() {
    _idleFadeTween.Kill();
    _idleRestorePending = false;
    _idleFadeHolders = 0;
    SetIdleAlpha(_idleRevealed ? 1 : 0);
    ColorParticles(*_idleParticles, true);
    _idleParticles->Sparks().Settings().speedModifier = _isEntry ? -kIdleSparkSpeed : kIdleSparkSpeed;
    for (ParticleSystem* system : _idleParticles->Systems()) {
        system->StopAndClear();
        system->Play();
    }
}

void PortalView::FadeOutIdleParticles() {
    _idleRestorePending = false;
    // Only the first holder starts the fade; with two flights the count goes 1, 2, 1, 0 and the
    // light returns after the last release.
    if (++_idleFadeHolders == 1) FadeIdleTo(0);
}

void PortalView::RestoreIdleParticlesWhenPassFinished() {
    // A restart may have zeroed the count while a flight still held the mouth, so a late release
    // must not push it below zero, or the next hold would not reach 1 and start the fade.
    _idleFadeHolders = std::max(_idleFadeHolders - 1, 0);
    _idleRestorePending = true;
}

void PortalView::RevealIdleParticles() {
    _idleRevealed = true;
    if (_idleFadeHolders == 0) FadeIdleTo(1);
}

void PortalView::Update() {
    if (!_idleRevealed || !_idleRestorePending || _idleFadeHolders > 0) return;
    if (_portalInAnimation->IsPlaying() || _effect.Instance()) return;
    _idleRestorePending = false;
    FadeIdleTo(1);
}

void PortalView::SetIdleAlpha(float alpha) {
    _idleAlpha = alpha;
    for (ParticleSystem* system : _idleParticles->Systems()) {
        // The override takes the material's place, so it carries the material's own colour. A particle material's
        // tint wins; else its main colour, which every material has here (a renderer without one draws white), so
        // the case of neither cannot arise.
        const MaterialPtr& material = system->SharedMaterial();
        const bool isTinted = material && material->HasProperty(kTintColorId);
        const PropertyId id = isTinted ? kTintColorId : PropertyId::MainColor();
        const Color base = material ? material->GetColor(id) : Color::White();
        // Starts from the material's colour on each call, so alphas do not multiply up over a
        // fade: 0.8 at a half gives 0.4.
        system->Properties().SetColor(id, base.WithAlpha(base.a * alpha));
    }
}

void PortalView::FadeIdleTo(float alpha) {
    _idleFadeTween.Kill();
    // Starts from the present alpha, so turning a fade around midway makes no jump.
    _idleFadeTween =
        tween::Float(this, _idleAlpha, alpha, kIdleFadeDuration, [this](float value) { SetIdleAlpha(value); });
}

}  // namespace veltrix::board_view
