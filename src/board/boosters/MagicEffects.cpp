/*
 * Builds the particle recipes of the magic stick from two private bases, a looping pulse and a
 * spray of sparkles. The public functions scale these by a size in cells and add what the bases
 * leave open, such as how the sparkles are emitted.
 */
#include "board/boosters/MagicEffects.h"

#include "board_view/BoardArt.h"
#include "themes/Palette.h"

namespace veltrix::board::magic {
namespace {

constexpr Color kPaleGold = Color::Hex(0xFFDD85);
constexpr Color kAmber = Color::Hex(0xFFA51F);

/// One particle at a time, each fading in as the last fades out.
ParticleSettings Pulse(ParticleLook look, Color color, float size) {
    // Each 0.15 s loop puts out one particle that lives 0.35 s, so once it is under way two or
    // three overlap and the light has no gaps.
    return {.duration = 0.15f,
            .loop = true,
            .bursts = {{1}},
            .lifetime = 0.35f,
            .size = size,
            .spin = 160,
            .color = color,
            .colorOverLife = FadeOverLife(0.1f, 0.55f),
            .sizeOverLife = {{0, 0.8f}, {0.4f, 1}, {1, 0.7f}},
            .look = look};
}

// Sets no emission of its own: Tail adds a rate over distance, Burst a single burst and Nest a
// rate over time.
ParticleSettings Sparkles(FloatRange size, FloatRange speed, float radius) {
    return {.shape = {.kind = EmitterShape::Kind::Circle, .radius = radius},
            .lifetime = {0.4f, 0.75f},
            .speed = speed,
            .size = size,
            .spin = {-120, 120},
            .palette = {palette::kGold, kPaleGold, kAmber},
            .drag = 4,
            .sizeOverLife = {{0, 0.5f}, {0.2f, 1}, {1, 0}},
            .look = ParticleLook::Sparkle};
}

}  // namespace

// Three pulses of one rhythm and falling size: for a size of 1.4 the glow is 2.1, the amber
// sparkle 1.4 and the white heart 0.63.
std::vector<ParticleSettings> Star(float size) {
    return {Pulse(ParticleLook::Glow, palette::kGold.WithAlpha(0.55f), size * 1.5f),
            Pulse(ParticleLook::Sparkle, kAmber, size), Pulse(ParticleLook::Sparkle, Color::White(), size * 0.45f)};
}

std::vector<ParticleSettings> Tail(float size) {
    // The rate is divided by the size so that the haze is equally dense at any scale. At 0.8 it is
    // 5 particles per unit, each 1.04 wide; at any size about five overlap.
    ParticleSettings haze{.loop = true,
                          .space = SimulationSpace::World,
                          .rateOverDistance = 4 / size,
                          .lifetime = 0.3f,
                          .size = size * 1.3f,
                          .color = palette::kGold.WithAlpha(0.45f),
                          .colorOverLife = FadeOverLife(0, 0.2f),
                          .sizeOverLife = {{0, 1}, {1, 0.2f}},
                          .look = ParticleLook::Glow};
    ParticleSettings dust = Sparkles(FloatRange(0.4f, 0.9f) * size, {0.3f, 1.5f}, size * 0.35f);
    dust.loop = true;
    dust.space = SimulationSpace::World;
    dust.rateOverDistance = 2.2f / size;
    dust.acceleration = {0, -3};
    return {haze, dust};
}

std::vector<ParticleSettings> Burst(float size, int sparkleCount) {
    // Speed and starting radius grow with the size, but the sparkles themselves stay 0.5 to 1.1. A
    // size of 7.5 throws them at 9 to 21.
    ParticleSettings sparkles = Sparkles({0.5f, 1.1f}, FloatRange(1.2f, 2.8f) * size, size * 0.08f);
    sparkles.duration = 0.1f;
    sparkles.bursts = {{sparkleCount}};
    return {board_view::Flash(ParticleLook::Glow, palette::kGold.WithAlpha(0.8f), size * 1.2f, 0.45f),
            board_view::Flash(ParticleLook::Ring, palette::kGold.WithAlpha(0.55f), size, 0.4f), sparkles};
}

std::vector<ParticleSettings> Nest() {
    ParticleSettings swirl = Sparkles({0.5f, 1}, {1, 3}, 0.9f);
    swirl.loop = true;
    // With lives of 0.4 to 0.75 s, this keeps roughly 18 to 34 sparkles in the swirl.
    swirl.rateOverTime = 45;
    std::vector<ParticleSettings> systems = Star(2.2f);
    systems.push_back(swirl);
    return systems;
}

}  // namespace veltrix::board::magic
