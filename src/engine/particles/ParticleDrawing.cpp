/*
 * Draws a particle system as one batch of textured quads. A single picture is chosen for the
 * largest size a particle can reach, then each particle adds four corners, placed in the
 * simulation's space and brought back into the emitter's. Colour, size and flutter are worked out
 * per particle, while texture and blending are shared by the batch.
 */
#include <algorithm>

#include "engine/particles/ParticleLooks.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/DrawList.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Node.h"

namespace veltrix::engine {
namespace {

constexpr float kMinPicturePixels = 8;
constexpr float kMaxPicturePixels = 512;
constexpr uint32_t kFlutterPhases = 1024;

/// One picture serves all particles. Its size goes in doublings, so that a zoom repaints it only now and then.
TextureRegion PictureFor(Sprite& sprite, const ParticleSettings& settings, float pixelsPerUnit) {
    // With keys the largest of them counts, without any the size stays as it is.
    float growth = settings.sizeOverLife.empty() ? 1 : 0;
    for (const LifeKey<float>& key : settings.sizeOverLife) growth = std::max(growth, key.value);
    const float pixels = Clamp(settings.size.max * growth * pixelsPerUnit, kMinPicturePixels, kMaxPicturePixels);
    // A size of 100 pixels rounds up to 128, which for a sprite 64 wide is a scale of 2. The lower
    // clamp also keeps the logarithm away from zero.
    return sprite.Resolve(std::exp2(std::ceil(std::log2(pixels))) / sprite.Size().x);
}

float FlutterOf(const Particle& particle, float turnsPerSecond) {
    if (turnsPerSecond == 0) return 1;
    // The seed sets where the turn starts, so that particles born together do not flutter in step:
    // 256 starts a quarter turn in, edge on.
    const float phase = static_cast<float>(particle.randomSeed % kFlutterPhases) / kFlutterPhases;
    return std::cos(2 * kPi * (phase + particle.Age() * turnsPerSecond));
}

}  // namespace

void ParticleSystem::Draw(DrawList& list) {
    if (_particles.empty()) return;
    Sprite& sprite = _settings.sprite ? *_settings.sprite : *SpriteOf(_settings.look);
    const TextureRegion picture = PictureFor(sprite, _settings, list.PixelsPerUnit());
    const float aspect = _settings.aspect * sprite.Size().y / sprite.Size().x;
    const Affine toLocal = EmitterToSimulation().Inverse();
    const Vec2 drift = CurrentForces().velocity;

    std::vector<Vertex> vertices;
    vertices.reserve(_particles.size() * 4);
    for (const Particle& particle : _particles) {
        const float heading = _settings.alignToVelocity ? AngleOf(particle.velocity + drift) : 0;
        // Flutter scales the height alone; below zero it turns the quad over.
        const Vec2 size = Vec2(1, aspect * FlutterOf(particle, _settings.flutter)) * CurrentSize(particle);
        const Affine quad = toLocal * Affine::From(particle.position, particle.rotation + heading, size);
        const Color32 color = CurrentColor(particle);
        // The corners go round the square in order and serve twice: less a half they centre the
        // quad on the particle, and unchanged they pick the place in the picture.
        for (const Vec2& corner : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
            vertices.push_back({quad.Point(corner - 0.5f), picture.uv.Min() + corner * picture.uv.Size(), color});
        }
    }

    Paint paint = MakePaint();
    paint.texture = picture.texture;
    paint.additive = _settings.additive;
    list.AddQuads(vertices, paint);
}

}  // namespace veltrix::engine
