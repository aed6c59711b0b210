#pragma once

#include "engine/base/Namespace.h"
#include "engine/render/SpriteRenderer.h"
#include "ui/kit/visual/TapViewBase.h"

namespace veltrix::board {

/// The ripple where the player taps the board. It belongs under a canvas.
class GameTapView : public kit::TapViewBase {
public:
    static kit::TapViewBase* Create(Node* parent);

    void Initialize() override;
    void Animate(Callback<kit::TapViewBase*> onComplete) override;

private:
    SpriteRenderer* _innerCircle = nullptr;
    SpriteRenderer* _outerCircle = nullptr;
};

}  // namespace veltrix::board
