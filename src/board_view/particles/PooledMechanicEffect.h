#pragma once

#include "engine/base/Namespace.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Node.h"
#include "levels/model/ArrowMechanic.h"

namespace veltrix::board_view {

/// A view's hold on one pooled effect, which goes back by itself once it has died out. Keep it as a member of the
/// view, and call `Release` when the view is disabled. Without a pool nothing plays.
class PooledMechanicEffect : public Object {
public:
    PooledMechanicEffect(Component* owner, levels::ArrowMechanic mechanic, int templateIndex = 0)
        : _owner(owner), _mechanic(mechanic), _templateIndex(templateIndex) {}

    /// The copy in use, or null.
    ParticleSystem* Instance() const { return _instance; }

    /// Rents a copy unless one is held, and puts it under the anchor.
    ParticleSystem* Take(Node* anchor);
    /// Plays the held copy from its start; live particles stay.
    void Restart();
    void Play(Node* anchor);
    void PlayAt(Node* anchor, Vec2 worldPosition);
    void Release();

private:
    Routine ReleaseWhenFinished();

    Component* _owner;
    levels::ArrowMechanic _mechanic;
    int _templateIndex;
    Ref<ParticleSystem> _instance;
    RoutineHandle _releaseRoutine;
};

}  // namespace veltrix::board_view
