#pragma once

#include "board_view/effects/WorldPositionTransmitter.h"
#include "engine/base/Event.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "ui/kit/visual/SpriteGroup.h"

namespace veltrix::board_view {

/// A key, threaded on its arrow by the ring at its node. When the arrow is solved it flies into its padlock.
class LockedZoneKeyView : public Component {
public:
    /// From the ring's centre to the tip.
    static constexpr float kKeyLength = 1;

    static LockedZoneKeyView* Create(Node& parent);

    /// The key has reached the padlock; with the lock's id.
    Event<int> KeyCollected;

    /// The node is in place already. The arrow's direction is on the grid. A missing sprite leaves its own.
    void Initialize(int lockId, Vec2 direction, Vec2 lockPosition, SpritePtr frontSprite, SpritePtr backSprite);
    /// Rests somewhere else until it is restored.
    void MoveTo(Vec2 position, Vec2 direction);

    /// From the start of its flight.
    bool IsCollected() const { return _isCollected; }
    void Collect();
    /// The direction is board-local.
    void PlayMistakeAnimation(Vec2 headDirection, float collisionDistance);
    void RestoreInitialState();

private:
    struct Pose {
        Vec2 position{0, 0};
        float rotation = 0;
        Vec2 scale{1, 1};
    };

    /// The scale's size is kept; only the side it faces turns with the arrow.
    static Pose PoseAlong(Vec2 position, Vec2 direction, Vec2 scale);
    void Rest();
    Tween FlyToLock();

    /// The tip, about which the key wiggles in the lock.
    Node* _keyPoint = nullptr;
    kit::SpriteGroup* _spriteGroup = nullptr;
    SpriteRenderer* _front = nullptr;
    SpriteRenderer* _back = nullptr;
    WorldPositionTransmitter* _transmitter = nullptr;

    int _lockId = 0;
    Vec2 _lockLocalPos{0, 0};
    float _keyLength = kKeyLength;
    Pose _initialPose;
    float _initialKeyPointRotation = 0;
    Vec2 _initialKeyPointScale{1, 1};
    int _initialFrontSortingOrder = 0;
    int _initialBackSortingOrder = 0;
    Pose _restPose;
    bool _isCollected = false;
    Sequence _animation;
};

}  // namespace veltrix::board_view
