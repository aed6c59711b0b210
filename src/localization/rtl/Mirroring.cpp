/*
 * Swaps left and right for alignments, anchors and whole nodes. MirroredLayout works out each
 * state from the recorded defaults and never from the node's current values, so switching back
 * restores them exactly.
 */
#include "localization/rtl/Mirroring.h"

#include "engine/scene/Node.h"

namespace veltrix::localization {

TextAlignment InvertHorizontalTextAlignment(TextAlignment alignment) {
    return MirroredAlignment(alignment);
}

TextAnchor InvertHorizontalTextAnchor(TextAnchor anchor) {
    if (anchor < TextAnchor::UpperLeft || anchor > TextAnchor::LowerRight) return anchor;
    const int row = static_cast<int>(anchor) / 3;
    const int column = static_cast<int>(anchor) % 3;
    // MiddleRight is 5, so row 1 and column 2 become 1 * 3 + 0 = 3, MiddleLeft.
    return static_cast<TextAnchor>(row * 3 + (2 - column));
}

void MirroredLayout::RecordDefaults(Node* node, Label* label) {
    if (_node) return;
    _node = node;
    _label = label;
    _defaultScale = node->LocalScale();
    _defaultPivot = node->Pivot();
    _defaultPosition = node->AnchoredPosition();
    if (label) _defaultAlignment = label->Alignment();
}

void MirroredLayout::SetMirrored(bool mirrored, Parts parts) {
    // Without a node the exchange is not reached, so a call made before RecordDefaults leaves no
    // state behind.
    if (!_node || std::exchange(_isMirrored, mirrored) == mirrored) return;
    const Vec2 flip{mirrored ? -1 : 1, 1};
    if (_label) _label->SetAlignment(mirrored ? InvertHorizontalTextAlignment(_defaultAlignment) : _defaultAlignment);
    _node->SetLocalScale(_defaultScale * flip);
    // The pivot runs from 0 to 1 across the box, so 0.2 becomes 0.8, while the position just
    // changes sign.
    if (parts.pivot) _node->SetPivot({mirrored ? 1 - _defaultPivot.x : _defaultPivot.x, _defaultPivot.y});
    if (parts.position) _node->SetAnchoredPosition(_defaultPosition * flip);
}

Label* FindLabel(const Node& node) {
    return node.IsActiveInHierarchy() ? node.GetComponent<Label>() : node.GetComponentInChildren<Label>(true);
}

}  // namespace veltrix::localization
