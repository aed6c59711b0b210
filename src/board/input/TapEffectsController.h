#pragma once

#include "board/input/GameTapView.h"
#include "board/input/GestureHandler.h"
#include "core/pools/ComponentPool.h"

namespace veltrix::board {

/// Shows a marker at every click on the board, while it is enabled. The markers are its node's children, so put that
/// on the canvas after the board's picture.
class TapEffectsController : public Component {
public:
    using Template = core::ComponentPool<kit::TapViewBase>::Template;

    /// Without a template taps show nothing.
    explicit TapEffectsController(GestureHandler* gestureHandler, Template tapEffectTemplate = &GameTapView::Create)
        : _gestureHandler(gestureHandler), _template(std::move(tapEffectTemplate)) {}

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnClick(Vec2 localPosition, GestureMode mode);

    Ref<GestureHandler> _gestureHandler;
    Template _template;
    std::optional<core::ComponentPool<kit::TapViewBase>> _pool;
};

}  // namespace veltrix::board
