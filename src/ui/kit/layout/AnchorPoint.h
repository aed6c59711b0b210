#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Node.h"

namespace veltrix::kit {

/// A place that something else, such as an action sheet, stays attached to.
class AnchorPoint : public Component {
public:
    Node* AnchorTransform() const { return GetNode(); }
    void MarkDirty() { _isDirty = true; }

    /// Late in each frame in which the node moved, turned or changed size.
    Event<> HasChanged;

private:
    void LateUpdate() override;
    /// What it follows moves only in frames.
    bool NeedsEveryFrame() const override { return false; }

    std::array<Vec2, 4> _corners{};
    bool _isDirty = true;
};

}  // namespace veltrix::kit
