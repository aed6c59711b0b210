#pragma once

#include "engine/scene/Node.h"

namespace veltrix::ui {

/// Keeps its node vertically centred between two siblings, such as a header and a footer.
class CenterRectTransform final : public Component {
public:
    /// Without both, the node stays where it is.
    void SetBorders(Node* topBorder, Node* bottomBorder);

private:
    void Awake() override { Update(); }
    void Update() override;

    Ref<Node> _topBorder;
    Ref<Node> _bottomBorder;
    /// The borders' anchored y, and the parent's height, at the last placement.
    std::optional<Vec3> _previous;
};

}  // namespace veltrix::ui
