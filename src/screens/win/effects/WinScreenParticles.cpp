/*
 * Builds the win screen's confetti from two particle systems, a double burst and a steady fall,
 * and passes playback calls on to them. Both start from the look in Paper and add their own
 * emission and movement. Initialize creates them once under a common root and scales them to the
 * view. Until then the playback methods do nothing.
 */
#include "screens/win/effects/WinScreenParticles.h"

#include "core/screen/ScreenUtils.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Node.h"
#include "themes/Palette.h"

namespace veltrix::screens {

namespace {

/// The effect is laid out for this half height, and scaled to any other.
constexpr float kReferenceHalfHeight = 422;

ParticleSettings Paper() {
    return {.playOnAwake = false,
            .size = {8, 13},
            .rotation = {0, 360},
            .spin = {-200, 200},
            .palette = {palette::kGold, palette::kGold, palette::kPink, palette::kWhite, Color::Hex(0x5AD45A)},
            .flutter = 1.1f,
            .colorOverLife = FadeOverLife(0.01f, 0.8f),
            .look = ParticleLook::Square,
            .aspect = 0.55f};
}

ParticleSettings Burst(float width) {
    ParticleSettings burst = Paper();
    // 90 pieces at once and 50 more after a quarter of a second.
    burst.bursts = {{90, 0}, {50, 0.25f}};
    burst.shape = {.kind = EmitterShape::Kind::Circle, .radius = 130, .thickness = 0.3f};
    burst.lifetime = {2.2f, 3.6f};
    // Wider layouts throw the paper faster: the top speed is 880 for a width of 460 and 1270 for
    // 1240.
    burst.speed = {250, 650 + width / 2};
    burst.acceleration = {0, -300};
    burst.drag = 2.4f;
    return burst;
}

ParticleSettings Fall(float width) {
    ParticleSettings fall = Paper();
    fall.loop = true;
    // Keeps the density alike across widths: about 7 pieces a second for 460 and 19 for 1240.
    fall.rateOverTime = width / 65;
    // A flat strip 20 units above the upper edge, so that pieces appear out of sight.
    fall.shape = {.kind = EmitterShape::Kind::Box,
                  .position = {0, kReferenceHalfHeight + 20},
                  .scale = {width, 10},
                  .randomDirection = 1};
    fall.lifetime = {5, 7};
    fall.speed = {5, 30};
    fall.velocity = {0, -105};
    return fall;
}

}  // namespace

void WinScreenParticles::Initialize(float halfViewHeight) {
    // A repeated call is ignored, even with another height.
    if (_instance) return;
    const bool isTablet = core::ScreenUtils::IsTablet();
    const float portraitWidth = isTablet ? 620 : 460;
    // Landscape counts for tablets alone; a phone gets 460 either way.
    const float width = isTablet && core::ScreenUtils::IsLandscape() ? 1240 : portraitWidth;

    using Setter = ui::ParticleSystemScaleSetter;
    Node* const root = Node::Create("Confetti", GetNode());
    const auto add = [root](const char* name, ParticleSettings settings) {
        return Setter::ParticleSystemLifetimeLerpParams{
            Node::Create(name, root)->AddComponent<ParticleSystem>(std::move(settings))};
    };
    // The scale grows in proportion to the half height, from 0 at 0 to 1 at 422, so 211 gives 0.5.
    _instance = root->AddComponent<Setter>(root, Setter::LerpParams{0, 0, kReferenceHalfHeight, 1},
                                           std::vector{add("Burst", Burst(width)), add("Fall", Fall(width))});
    _instance->Setup(halfViewHeight);
}

void WinScreenParticles::StartParticles() {
    if (_instance) _instance->PlayParticles(false);
}

void WinScreenParticles::StopParticles() {
    if (_instance) _instance->StopParticles();
}

void WinScreenParticles::PauseParticles() {
    if (!_instance) return;
    _instance->PauseParticles();
    // Paused paper would stay frozen in view, so the node is hidden as well.
    _instance->GetNode()->SetActive(false);
}

void WinScreenParticles::UnPauseParticles() {
    if (!_instance) return;
    // The reverse order of pausing: the node is active again before its systems go on.
    _instance->GetNode()->SetActive(true);
    _instance->UnPauseParticles();
}

}  // namespace veltrix::screens
