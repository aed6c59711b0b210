/*
 * Describes the four short bursts of the bound arrows' links. Each slot starts from one shared
 * sparkle recipe and differs in count and colours; the stars also get their own emitter shape and
 * speed.
 */
#include "board_view/links/LinkEffects.h"

#include "themes/Palette.h"

namespace veltrix::board_view {

namespace {

ParticleSettings Sparkles(int count, std::vector<Color> colors) {
    return {.duration = 0.1f,
            .playOnAwake = false,
            .bursts = {{count}},
            .lifetime = {0.3f, 0.55f},
            .speed = {2, 4.5f},
            .size = {0.25f, 0.5f},
            .spin = {-180, 180},
            .palette = std::move(colors),
            .drag = 5,
            .sizeOverLife = {{0, 0.5f}, {0.2f, 1}, {1, 0}},
            .look = ParticleLook::Sparkle};
}

}  // namespace

ParticleSettings LinkEffect(LinkEffectSlot slot) {
    if (slot == LinkEffectSlot::BreakLeft) return Sparkles(14, {palette::kRed, palette::kRed, palette::kGold});
    if (slot == LinkEffectSlot::BreakRight) return Sparkles(14, {palette::kBlue, palette::kBlueTop, palette::kGold});
    if (slot == LinkEffectSlot::MistakeStars) return Sparkles(7, {palette::kGold, palette::kOrange});

    // The link stretches this box along its arc.
    ParticleSettings stars = Sparkles(22, {palette::kGold, palette::kBlueTop});
    // Whatever slot the tests above do not match ends here, so a new one needs its own line before
    // this. The shape and speed are set on a finished copy, which leaves the other slots' recipe
    // untouched.
    stars.shape = {.kind = EmitterShape::Kind::Box, .scale = {1, 0.3f}, .randomDirection = 1};
    stars.speed = {0.3f, 1.2f};
    return stars;
}

}  // namespace veltrix::board_view
