#pragma once

#include "board_view/particles/PooledMechanicEffect.h"
#include "engine/base/Event.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"

namespace veltrix::board_view {

class LockedZoneLocker;

/// One locked zone: a panel with a padlock, which breaks once all its keys have arrived.
class LockedZoneView : public Component {
public:
    /// The centre and the size are board-local.
    struct Setup {
        Vec2 center{0, 0};
        Vec2 size{1, 1};
        int lockId = 0;
        int requiredKeys = 0;
        int collectedKeys = 0;
        SpritePtr bodySprite;
        SpritePtr shackleSprite;
    };

    static LockedZoneView* Create(Node& parent);
    /// The pool's template of the panel's shards.
    static ParticleSystem* BuildBreakEffect(Node& root);

    /// The last key has arrived; with the lock's id.
    Event<int> LockOpened;

    void Initialize(const Setup& setup);
    /// The keyhole, in the space of the zone's parent.
    Vec2 LockPosition() const { return _lockerLocalPos; }

    /// Ignores the keys of other locks.
    void OnKeyCollected(int lockId);
    void PlayBounce(Vec2Int approachDirection);
    void Hide() { StartRoutine(Break()); }
    /// With no key collected.
    void RestoreClosedState();

private:
    void OnDisable() override { _break.Release(); }
    Routine Break();
    void UpdateText();
    void StopBounce();

    SpriteRenderer* _background = nullptr;
    LockedZoneLocker* _locker = nullptr;
    PooledMechanicEffect _break{this, levels::ArrowMechanic::LockedZone};
    Tween _bounce;
    Vec2 _size{1, 1};
    Vec2 _lockerLocalPos{0, 0};
    int _lockId = 0;
    int _neededKeys = 0;
    int _collectedKeys = 0;
};

}  // namespace veltrix::board_view
