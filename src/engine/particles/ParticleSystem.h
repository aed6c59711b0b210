#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/particles/ParticleSettings.h"
#include "engine/particles/ShapeSampler.h"
#include "engine/render/Renderer.h"

namespace veltrix::engine {

/// Lengths are in the simulation space.
struct Particle {
    Vec2 position{0, 0};
    Vec2 velocity{0, 0};
    float startSize = 1;
    Color startColor;
    float rotation = 0;
    float spin = 0;
    float startLifetime = 1;
    float remainingLifetime = 1;
    uint32_t randomSeed = 0;

    float Age() const { return startLifetime - remainingLifetime; }
};

enum class ParticleStop { StopEmitting, StopEmittingAndClear };

/// Emits, moves and draws particles, on the board or among the graphics of a canvas (see `Renderer`).
/// It moves them in the update, so a late update can adjust them before they are drawn.
/// Deactivating the node stops and clears a system, unless it is paused.
class ParticleSystem : public Renderer {
public:
    explicit ParticleSystem(ParticleSettings settings = {}) : _settings(std::move(settings)) {}

    /// May be changed at any time. What is given "at birth" reaches only later particles.
    ParticleSettings& Settings() { return _settings; }
    const ParticleSettings& Settings() const { return _settings; }

    /// Resumes when paused; otherwise starts a new cycle, unless it is emitting. Does nothing while inactive.
    void Play(bool withChildren = true);
    void Pause(bool withChildren = true);
    void Stop(bool withChildren = true, ParticleStop behaviour = ParticleStop::StopEmitting);
    void StopAndClear(bool withChildren = true) { Stop(withChildren, ParticleStop::StopEmittingAndClear); }
    /// Removes the live particles; emission goes on.
    void Clear(bool withChildren = true);
    /// Adds particles now, playing or not.
    void Emit(int count);
    /// Moves this system on, as a frame of that length would.
    void Simulate(float seconds);

    /// It has particles or will emit more.
    bool IsAlive(bool withChildren = true) const;
    bool IsEmitting() const { return _isEmitting && !_isPaused; }
    /// With children: any of the group plays, or is paused; stopped only when all are.
    bool IsPlaying(bool withChildren = true) const;
    bool IsPaused(bool withChildren = true) const;
    bool IsStopped(bool withChildren = true) const { return !IsAlive(withChildren); }

    /// The live particles, oldest first, to read and to change. One whose lifetime is set to 0 goes in the next step.
    std::span<Particle> Particles() { return _particles; }
    std::span<const Particle> Particles() const { return _particles; }
    int ParticleCount() const { return static_cast<int>(_particles.size()); }
    Color CurrentColor(const Particle& particle) const;
    float CurrentSize(const Particle& particle) const;

    void Draw(DrawList& list) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    /// The settings' motion, turned into the simulation space.
    struct Forces {
        Vec2 velocity;
        Vec2 acceleration;
    };

    void Update() override;

    std::vector<ParticleSystem*> Group(bool withChildren) const;
    Affine EmitterToSimulation() const;
    Forces CurrentForces() const;
    void Move(Particle& particle, const Forces& forces, float seconds) const;
    void RunEmission(float seconds);
    int BurstsBetween(float from, float to) const;
    /// With `spread`, the births lie evenly over that many past seconds and along the way back to `travel` ago.
    void Spawn(int count, float spread = 0, Vec2 travel = {0, 0});

    ParticleSettings _settings;
    std::vector<Particle> _particles;
    ShapeSampler _sampler;
    bool _isEmitting = false;
    bool _isPaused = false;
    /// Seconds into the cycle; negative during the start delay.
    float _time = 0;
    /// The part of a particle that the rates still owe.
    float _owed = 0;
    std::optional<Vec2> _lastPosition;
};

}  // namespace veltrix::engine
