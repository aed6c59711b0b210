#pragma once

#include "engine/base/Namespace.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Node.h"
#include "engine/text/TextRenderer.h"
#include "engine/tween/Tween.h"
#include "ui/kit/visual/SpriteGroup.h"

namespace veltrix::board_view {

/// Where the padlock and its counter stand, from their common centre, and the room that they need.
struct LockedZoneLockPositions {
    Vec2 lockerPoint;
    Vec2 textPoint;
    Vec2 size;
};

/// A zone's padlock with its counter of keys. Its node lies on the keyhole.
class LockedZoneLocker : public Component {
public:
    static LockedZoneLocker* Create(Node& parent);

    /// A missing sprite leaves its own.
    void Init(const LockedZoneLockPositions& positions, SpritePtr bodySprite, SpritePtr shackleSprite);
    void UpdateText(std::string text) { _text->SetText(std::move(text)); }

    void PlayKeyReceived();
    void PlayUnlock(Action onComplete);
    void RestoreClosedState();

private:
    void LateUpdate() override;
    void ResetPose();

    kit::SpriteGroup* _spriteGroup = nullptr;
    SpriteRenderer* _body = nullptr;
    SpriteRenderer* _shackle = nullptr;
    Node* _textAttachPoint = nullptr;
    TextRenderer* _text = nullptr;
    Sequence _animation;
};

}  // namespace veltrix::board_view
