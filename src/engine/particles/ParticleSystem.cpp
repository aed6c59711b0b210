/*
 * Moves the live particles of an emitter, drops the expired ones and gives birth to new ones.
 * `Update` hands a capped step to `Simulate`, which goes through `Move` and `RunEmission` to
 * `Spawn`. Emitting and being paused are separate flags, so particles can outlive the emission
 * that made them, and a paused system keeps its place in the cycle. Births and forces pass through
 * `EmitterToSimulation`, so that they share one space with the live particles.
 */
#include "engine/particles/ParticleSystem.h"

#include <algorithm>

#include "engine/scene/Engine.h"
#include "engine/scene/Node.h"
#include "engine/scene/Time.h"

namespace veltrix::engine {
namespace {

constexpr float kGravity = 9.81f;
// Keeps the loop in `RunEmission` finite: taking a duration of 0 off the time would get it
// nowhere.
constexpr float kMinDuration = 0.01f;
constexpr float kMaxStep = 1.0f / 3;

/// Apart from the game's generator, so that an effect more or less never changes the course of a seeded run.
struct ParticleRandom {
    Random random{0x9E3779B97F4A7C15};
};

float Pick(FloatRange range, Random& random) {
    return Lerp(range.min, range.max, random.Value());
}

// One factor for a transform that may stretch unevenly: scales of 4 and 1 give 2. Mirroring makes
// the determinant negative, hence the absolute value.
float ScaleOf(const Affine& transform) {
    return std::sqrt(std::abs(transform.Determinant()));
}

template <class T>
T Evaluate(const LifeCurve<T>& curve, const Particle& particle, T neutral) {
    if (curve.empty()) return neutral;
    const float time = InverseLerp(0, particle.startLifetime, particle.Age());
    const auto next = std::ranges::upper_bound(curve, time, {}, &LifeKey<T>::time);
    if (next == curve.begin()) return next->value;
    const LifeKey<T>& previous = *(next - 1);
    if (next == curve.end()) return previous.value;
    return Lerp(previous.value, next->value, InverseLerp(previous.time, next->time, time));
}

}  // namespace

void ParticleSystem::Play(bool withChildren) {
    for (ParticleSystem* system : Group(withChildren)) {
        if (!system->IsActiveAndEnabled()) continue;
        // The exchange lifts the pause in either case. A resumed system keeps its time and owed
        // fraction; a fresh start below resets both.
        if (std::exchange(system->_isPaused, false) || system->_isEmitting) continue;
        system->_isEmitting = true;
        system->_time = -system->_settings.startDelay;
        system->_owed = 0;
        system->_lastPosition.reset();
    }
}

void ParticleSystem::Pause(bool withChildren) {
    for (ParticleSystem* system : Group(withChildren)) {
        // One with nothing left to emit or move does not become paused, so a later `Play` starts
        // it anew.
        system->_isPaused = system->IsAlive(false);
        system->_lastPosition.reset();
    }
}

void ParticleSystem::Stop(bool withChildren, ParticleStop behaviour) {
    for (ParticleSystem* system : Group(withChildren)) {
        system->_isEmitting = false;
        system->_isPaused = false;
    }
    if (behaviour == ParticleStop::StopEmittingAndClear) Clear(withChildren);
}

void ParticleSystem::Clear(bool withChildren) {
    for (ParticleSystem* system : Group(withChildren)) {
        system->_particles.clear();
        system->_isPaused &= system->_isEmitting;
    }
}

void ParticleSystem::Emit(int count) {
    if (IsActiveAndEnabled()) Spawn(count);
}

bool ParticleSystem::IsAlive(bool withChildren) const {
    if (_isEmitting || !_particles.empty()) return true;
    return withChildren && std::ranges::any_of(Group(true), [](auto* system) { return system->IsAlive(false); });
}

bool ParticleSystem::IsPlaying(bool withChildren) const {
    return std::ranges::any_of(Group(withChildren),
                               [](auto* system) { return system->IsAlive(false) && !system->_isPaused; });
}

bool ParticleSystem::IsPaused(bool withChildren) const {
    return std::ranges::any_of(Group(withChildren), [](auto* system) { return system->_isPaused; });
}

Color ParticleSystem::CurrentColor(const Particle& particle) const {
    return particle.startColor * Evaluate(_settings.colorOverLife, particle, Color::White());
}

float ParticleSystem::CurrentSize(const Particle& particle) const {
    return particle.startSize * Evaluate(_settings.sizeOverLife, particle, 1.0f);
}

void ParticleSystem::OnEnable() {
    if (_settings.playOnAwake && !_isPaused) Play(false);
}

void ParticleSystem::OnDisable() {
    if (!_isPaused) StopAndClear(false);
}

void ParticleSystem::Update() {
    if (!IsPlaying(false)) return;
    Simulate(std::min(_settings.useRealTime ? Time::RealDelta() : Time::Delta(), kMaxStep) * _settings.simulationSpeed);
}

void ParticleSystem::Simulate(float seconds) {
    if (seconds <= 0) return;
    const Forces forces = CurrentForces();
    for (Particle& particle : _particles) Move(particle, forces, seconds);
    std::erase_if(_particles, [](const Particle& particle) { return particle.remainingLifetime <= 0; });
    // Comes after the moves, as `Spawn` already moves newborns by their share of this step; before
    // them, they would move twice.
    if (_isEmitting) RunEmission(seconds);
}

std::vector<ParticleSystem*> ParticleSystem::Group(bool withChildren) const {
    if (withChildren) return GetNode()->GetComponentsInChildren<ParticleSystem>(true);
    return {const_cast<ParticleSystem*>(this)};
}

Affine ParticleSystem::EmitterToSimulation() const {
    return _settings.space == SimulationSpace::World ? GetNode()->LocalToWorld() : Affine{};
}

ParticleSystem::Forces ParticleSystem::CurrentForces() const {
    const Affine emitter = EmitterToSimulation();
    Vec2 gravity(0, -kGravity * _settings.gravityModifier);
    // Gravity is given in world units, so the inverse cancels the node's own transform: at a scale
    // of 2, 9.81 becomes 4.905 here.
    if (_settings.space == SimulationSpace::Local) gravity = GetNode()->LocalToWorld().Inverse().Vector(gravity);
    return {emitter.Vector(_settings.velocity), emitter.Vector(_settings.acceleration) + gravity};
}

// Moves by the mean of the old and new velocity, which is exact for constant acceleration without
// drag: from rest at 10 units a second squared, one second covers 5. The settings' velocity stays
// out of `particle.velocity`, so drag does not wear it down.
void ParticleSystem::Move(Particle& particle, const Forces& forces, float seconds) const {
    const Vec2 before = particle.velocity;
    particle.velocity = (before + forces.acceleration * seconds) * std::exp(-_settings.drag * seconds);
    particle.position += ((before + particle.velocity) / 2.0f + forces.velocity) * (_settings.speedModifier * seconds);
    particle.rotation += particle.spin * seconds;
    particle.remainingLifetime -= seconds;
}

void ParticleSystem::RunEmission(float seconds) {
    const Vec2 position = GetNode()->Position();
    // Taken before the delay is checked, so that steps spent wholly in the delay leave no travel
    // to make up for. The first step after a reset has none.
    const Vec2 travel = position - std::exchange(_lastPosition, position).value_or(position);

    const float duration = std::max(_settings.duration, kMinDuration);
    const float from = std::max(_time, 0.0f);
    _time += seconds;
    if (_time <= 0) return;

    // Without a loop, the rate stops at the end of the cycle: from 0.9, a step of 0.2 with a
    // duration of 1 counts 0.1 seconds. At 25 a second that owes 2.5 particles, so 2 come now and
    // 0.5 waits.
    const float emitted = std::max(0.0f, (_settings.loop ? _time : std::min(_time, duration)) - from);
    _owed += _settings.rateOverTime * emitted;
    _owed += _settings.rateOverDistance * glm::length(GetNode()->LocalToWorld().Inverse().Vector(travel));
    const int steady = FloorToInt(_owed);
    _owed -= std::floor(_owed);
    Spawn(steady, emitted, _settings.space == SimulationSpace::World ? travel : Vec2(0));

    Spawn(BurstsBetween(from, _time));
    while (_settings.loop && _time >= duration) {
        _time -= duration;
        Spawn(BurstsBetween(0, _time));
    }
    _isEmitting = _time < duration;
}

int ParticleSystem::BurstsBetween(float from, float to) const {
    int count = 0;
    for (const ParticleBurst& burst : _settings.bursts) {
        // The start counts and the end does not, so a burst on the border of two steps fires once.
        if (burst.time >= from && burst.time < to) count += burst.count;
    }
    return count;
}

void ParticleSystem::Spawn(int count, float spread, Vec2 travel) {
    count = std::min(count, _settings.maxParticles - ParticleCount());
    if (count <= 0) return;
    Random& random = Engine::State<ParticleRandom>().random;
    const Affine emitter = EmitterToSimulation();
    const Forces forces = CurrentForces();
    const std::vector<Color>& palette = _settings.palette;

    for (int i = 1; i <= count; ++i) {
        // Four births get 0.75, 0.5, 0.25 and 0. The oldest comes first, which keeps `_particles`
        // in order of birth.
        const float earliness = 1 - static_cast<float>(i) / static_cast<float>(count);
        const ShapeSampler::Sample birth = _sampler.Draw(_settings.shape, random);
        const Color color =
            palette.empty() ? Color::White() : palette[random.Range(0, static_cast<int>(palette.size()))];
        Particle particle{.position = emitter.Point(birth.position) - travel * earliness,
                          .velocity = emitter.Vector(birth.direction * Pick(_settings.speed, random)),
                          .startSize = Pick(_settings.size, random) * ScaleOf(emitter),
                          .startColor = color * _settings.color,
                          .rotation = Pick(_settings.rotation, random),
                          .spin = Pick(_settings.spin, random),
                          .startLifetime = Pick(_settings.lifetime, random),
                          .randomSeed = static_cast<uint32_t>(random.Next())};
        // Must be set before `Move`, which takes the head start off it. A life shorter than its
        // head start is not added.
        particle.remainingLifetime = particle.startLifetime;
        Move(particle, forces, spread * earliness);
        if (particle.remainingLifetime > 0) _particles.push_back(particle);
    }
}

}  // namespace veltrix::engine
