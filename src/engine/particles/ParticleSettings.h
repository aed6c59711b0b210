#pragma once

#include <memory>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Math.h"

// Lengths are in the units of the emitter's node: points among the UI, cells on the board. Angles are in degrees.
namespace veltrix::engine {

class Mesh;
class Sprite;

/// A constant, or `{min, max}` for a value that each particle draws at random.
struct FloatRange {
    float min = 0;
    float max = 0;

    constexpr FloatRange(float value = 0) : min(value), max(value) {}
    constexpr FloatRange(float min, float max) : min(min), max(max) {}

    constexpr FloatRange operator*(float factor) const { return {min * factor, max * factor}; }
};

/// A value at a fraction of a particle's life.
template <class T>
struct LifeKey {
    float time = 0;
    T value{};
};

/// Keys in order of time, joined by straight lines.
template <class T>
using LifeCurve = std::vector<LifeKey<T>>;

/// Where particles are born and which way they leave.
struct EmitterShape {
    enum class Kind {
        /// In every direction.
        Point,
        /// Upwards from a rectangle the size of `scale`.
        Box,
        /// Outwards.
        Circle,
        /// Upwards within `angle` to either side, from a base that reaches `radius` to either side.
        Cone,
        /// Outwards from the opaque pixels of `sprite`, at its size in world units.
        Sprite,
        /// Outwards from the triangles or lines of `mesh`.
        Mesh,
    };

    Kind kind = Kind::Point;
    float radius = 0;
    /// The share of a circle's radius that emits, from its rim inwards.
    float thickness = 1;
    /// The part of a circle that emits, counter-clockwise from the right.
    float arc = 360;
    float angle = 25;
    Vec2 position{0, 0};
    float rotation = 0;
    Vec2 scale{1, 1};
    /// From 0 to 1: how far a direction may stray, up to any way at all.
    float randomDirection = 0;
    std::shared_ptr<Sprite> sprite;
    std::shared_ptr<Mesh> mesh;
};

struct ParticleBurst {
    int count = 0;
    /// Seconds into each cycle.
    float time = 0;
};

/// What a particle without a sprite looks like.
enum class ParticleLook { Disc, Glow, Square, Ring, Sparkle };

/// Live particles move with the node, or stay where they are in the world and so leave a trail.
enum class SimulationSpace { Local, World };

struct ParticleSettings {
    // Playback

    /// Seconds that one cycle emits for.
    float duration = 1;
    bool loop = false;
    /// Plays whenever the node becomes active.
    bool playOnAwake = true;
    float startDelay = 0;
    float simulationSpeed = 1;
    bool useRealTime = false;
    SimulationSpace space = SimulationSpace::Local;
    int maxParticles = 1000;

    // Emission

    float rateOverTime = 0;
    /// Particles for each unit that the node moves.
    float rateOverDistance = 0;
    std::vector<ParticleBurst> bursts;
    EmitterShape shape;

    // At birth

    FloatRange lifetime = 1;
    FloatRange speed = 0;
    /// The width.
    FloatRange size = 1;
    FloatRange rotation = 0;
    /// Degrees a second.
    FloatRange spin = 0;
    Color color;
    /// Each particle draws one of these, and `color` tints it.
    std::vector<Color> palette;

    // Over a particle's life

    /// Added to each particle's own velocity.
    Vec2 velocity{0, 0};
    /// A factor on all movement; a negative one runs it backwards.
    float speedModifier = 1;
    Vec2 acceleration{0, 0};
    /// Times 9.81 world units a second squared, downwards, whatever the node's scale and rotation.
    float gravityModifier = 0;
    /// How fast a particle loses its own velocity, per second.
    float drag = 0;
    /// Turns a second about the particle's horizontal axis, as falling paper makes.
    float flutter = 0;
    /// Factors on the colour and size at birth.
    LifeCurve<Color> colorOverLife;
    LifeCurve<float> sizeOverLife;

    // Drawing

    std::shared_ptr<Sprite> sprite;
    ParticleLook look = ParticleLook::Disc;
    /// A factor on the height.
    float aspect = 1;
    /// Turns a particle's width along its way.
    bool alignToVelocity = false;
    bool additive = false;
};

/// For `colorOverLife`: transparent at both ends, opaque between the two fractions of the life.
inline LifeCurve<Color> FadeOverLife(float opaqueFrom, float opaqueUntil) {
    const Color clear = Color::White().WithAlpha(0);
    return {{0, clear}, {opaqueFrom, Color::White()}, {opaqueUntil, Color::White()}, {1, clear}};
}

}  // namespace veltrix::engine
