/*
 * Holds at most one rented copy for a view and gives it back when its particles have died. `Take`
 * rents or moves the copy, `Restart` plays it and starts a routine that checks it every frame, and
 * `Release` ends both the routine and the hold.
 */
#include "board_view/particles/PooledMechanicEffect.h"

#include "board_view/particles/MechanicParticlesPool.h"

namespace veltrix::board_view {

ParticleSystem* PooledMechanicEffect::Take(Node* anchor) {
    MechanicParticlesPool* pool = MechanicParticlesPool::Instance();
    if (!pool) return nullptr;
    if (_instance) {
        pool->Place(_instance, anchor);
    } else {
        _instance = pool->Rent(_mechanic, anchor, _templateIndex);
    }
    return _instance;
}

void PooledMechanicEffect::Restart() {
    if (!_instance) return;
    // A hidden owner runs no routine, so the copy would never go back.
    if (!_owner->GetNode()->IsActiveInHierarchy()) return Release();
    _instance->Stop();
    _instance->Play();
    // The former wait ends first, so a replayed copy has just one routine watching it.
    _releaseRoutine.Stop();
    _releaseRoutine = _owner->StartRoutine(ReleaseWhenFinished());
}

void PooledMechanicEffect::Play(Node* anchor) {
    if (Take(anchor)) Restart();
}

void PooledMechanicEffect::PlayAt(Node* anchor, Vec2 worldPosition) {
    if (!Take(anchor)) return;
    // `Take` has put the copy at the anchor's origin, so the world position has to follow it.
    MechanicParticlesPool::Instance()->Place(_instance, anchor, worldPosition);
    Restart();
}

void PooledMechanicEffect::Release() {
    _releaseRoutine.Stop();
    // The hold is emptied before the pool is called, so a repeated release finds nothing to
    // return.
    ParticleSystem* instance = std::exchange(_instance, nullptr);
    if (!instance) return;
    if (MechanicParticlesPool* pool = MechanicParticlesPool::Instance()) pool->Release(instance);
}

Routine PooledMechanicEffect::ReleaseWhenFinished() {
    while (_instance && _instance->IsAlive()) co_await NextFrame();
    Release();
}

}  // namespace veltrix::board_view
