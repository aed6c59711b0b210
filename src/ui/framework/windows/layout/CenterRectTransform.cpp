#include "ui/framework/windows/layout/CenterRectTransform.h"

namespace veltrix::ui {

namespace {

constexpr float kMinMove = 0.01f;

}  // namespace

void CenterRectTransform::SetBorders(Node* topBorder, Node* bottomBorder) {
    _topBorder = topBorder;
    _bottomBorder = bottomBorder;
    _previous.reset();
}

void CenterRectTransform::Update() {
    Node& node = *GetNode();
    if (!_topBorder || !_bottomBorder || !node.Parent()) return;
    const Node& upper = *_topBorder;
    const Node& lower = *_bottomBorder;
    const float height = node.Parent()->Height();

    // The parent's height counts as well as the borders: borders anchored to its edges keep their anchored y when it
    // grows or shrinks, as in a turn of the screen, and a node anchored off the parent's middle would stay where the
    // old height put it, off the middle or off the screen, until a border moved.
    const Vec3 now(upper.AnchoredPosition().y, lower.AnchoredPosition().y, height);
    if (_previous && glm::all(glm::lessThan(glm::abs(now - *_previous), Vec3(kMinMove)))) return;
    _previous = now;

    const float bottom = now.y + height * lower.AnchorMin().y + lower.Height() * (1 - lower.Pivot().y);
    const float top = now.x + height * upper.AnchorMax().y - upper.Height() * (1 - upper.Pivot().y);
    node.SetAnchoredPosition({node.AnchoredPosition().x, (bottom + top) / 2 - height * node.AnchorMin().y});
}

}  // namespace veltrix::ui
