/*
 * Builds the two particle sets of a portal's mouth, each with a glow, a shadow and sparks, and
 * keeps pointers to the three so that a view can recolour them and turn the sparks around. The
 * idle set loops under its parent. The pass set is a short burst whose parts hang below the glow,
 * the system that BuildPass returns. Sparks leave towards +x in both, and a view reverses them
 * with the speed modifier.
 */
#include "board_view/portals/PortalParticle.h"

#include "board_view/BoardArt.h"

namespace veltrix::board_view {
namespace {

/// The length of one unit of the pass sparks, in cells.
constexpr float kSparkUnit = 0.04f;

/// Towards +x, from a band across the opening.
EmitterShape Opening(float width, float depth, float scatter) {
    return {.kind = EmitterShape::Kind::Box, .rotation = -90, .scale = {width, depth}, .randomDirection = scatter};
}

// One particle is born every 0.8 s and lives 1.6 s, so after the first loop two overlap, and the
// halo swells and fades without a gap.
ParticleSettings Breathing(float size, float aspect) {
    return {.duration = 0.8f,
            .loop = true,
            .bursts = {{1}},
            .lifetime = 1.6f,
            .size = size,
            .colorOverLife = FadeOverLife(0.5f, 0.5f),
            .sizeOverLife = {{0, 1.1f}, {1, 0.85f}},
            .look = ParticleLook::Glow,
            .aspect = aspect};
}

}  // namespace

PortalParticle* PortalParticle::CreateIdle(Node& parent) {
    Node& root = *AddPoint(parent, "Idle");
    ParticleSystem* glow = AddParticles(root, "Glow", Breathing(1.5f, 1.15f), sorting::kHintGlow);
    ParticleSystem* shadow = AddParticles(root, "Shadow", Breathing(0.8f, 1.7f), sorting::kHintGlow);
    ParticleSystem* sparks = AddParticles(root, "Sparks",
                                          {.loop = true,
                                           .rateOverTime = 8,
                                           .shape = Opening(0.66f, 0.2f, 0),
                                           .lifetime = {0.7f, 0.9f},
                                           .speed = {2.6f, 3.4f},
                                           .size = {0.06f, 0.12f},
                                           .colorOverLife = FadeOverLife(0.3f, 0.75f),
                                           .sizeOverLife = {{0, 1}, {1, 0.6f}}},
                                          sorting::kLinks);
    // Starts the sparks in front of the mouth, so that with a negative speed they drift into it.
    sparks->GetNode()->SetLocalPosition({0.55f, 0});
    return root.AddComponent<PortalParticle>(glow, shadow, sparks);
}

ParticleSystem* PortalParticle::BuildPass(Node& root) {
    ParticleSystem* glow =
        AddParticles(root, "Glow", Flash(ParticleLook::Glow, Color::White(), 2.8f, 0.45f), sorting::kHintGlow);
    ParticleSettings ripple = Flash(ParticleLook::Ring, Color::White(), 1.0f, 0.4f);
    ripple.aspect = 2;
    ParticleSystem* shadow = AddParticles(*glow->GetNode(), "Shadow", ripple, sorting::kHintGlow);

    Node& sparkSpace = *AddPoint(*glow->GetNode(), "SparkSpace");
    // Sizes, speeds and the emitter's offset below are in these units: speeds of 220 to 330 become
    // 8.8 to 13.2 cells a second before the speed modifier.
    sparkSpace.SetLocalScale(kSparkUnit);
    ParticleSystem* sparks = AddParticles(sparkSpace, "Sparks",
                                          {.duration = 0.15f,
                                           .rateOverTime = 70,
                                           .bursts = {{8}},
                                           .shape = Opening(20, 6, 0.08f),
                                           .lifetime = {0.28f, 0.4f},
                                           .speed = {220, 330},
                                           .size = {5, 9},
                                           .colorOverLife = FadeOverLife(0.15f, 0.6f),
                                           .sizeOverLife = {{0, 1}, {1, 0.5f}},
                                           .aspect = 0.38f,
                                           .alignToVelocity = true});
    // Sits on the root, where GetRootComponent finds it when PortalView has only the returned
    // glow.
    root.AddComponent<PortalParticle>(glow, shadow, sparks);
    return glow;
}

}  // namespace veltrix::board_view
