#pragma once

#include "engine/ui/Ui.h"

namespace veltrix::screens {

/// The popup's dimmer, in four strips so that it can leave a hole, and a ring that marks the hole.
class RewardedMask final : public Component {
public:
    static ui::Element Template();

    /// Leaves the target's rectangle clear, or dims everything when there is none.
    void UpdateMask(const Node* target);

    const Node& HolePart() const { return *_maskImagePart; }

private:
    ui::Element Compose();

    Ref<Node> _topPart;
    Ref<Node> _bottomPart;
    Ref<Node> _maskLeftPart;
    Ref<Node> _maskRightPart;
    Ref<Node> _maskImagePart;
};

}  // namespace veltrix::screens
