#pragma once

#include <array>

#include "engine/scene/Component.h"
#include "engine/ui/builder/Element.h"
#include "engine/ui/canvas/CanvasGroup.h"

namespace veltrix::board {

class CameraMoveController;

/// Chevrons at the board's sides that show where the field goes on beyond the view: a level that opens zoomed in
/// says so without a tip.
class BoardOverflowCues final : public Component {
public:
    enum Side { Left, Right, Top, Bottom };

    /// Over the board's rectangle, below its input.
    static ui::Element Template();

    void Initialize(CameraMoveController& camera) { _camera = &camera; }
    /// 0 hidden to 1 shown.
    float Visibility(Side side) const;

protected:
    void LateUpdate() override;

private:
    ui::Element Compose();

    Ref<CameraMoveController> _camera;
    /// Turned back under a mirrored window: the board never is, and each chevron must point at its side of it.
    Ref<Node> _frame;
    std::array<Ref<CanvasGroup>, 4> _cues;
    std::array<float, 4> _visibility{};
};

}  // namespace veltrix::board
