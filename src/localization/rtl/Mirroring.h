#pragma once

#include "engine/base/Namespace.h"
#include "engine/ui/graphics/Label.h"

namespace veltrix::localization {

/// The nine places of a plain text in its box, row by row.
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

/// These swap left and right, and keep anything else.
TextAlignment InvertHorizontalTextAlignment(TextAlignment alignment);
TextAnchor InvertHorizontalTextAnchor(TextAnchor anchor);

/// Mirrors a node, and its label if it has one, from defaults that are recorded once, so mirrors never add up.
class MirroredLayout {
public:
    /// What is mirrored besides the x scale and the label's alignment.
    struct Parts {
        bool pivot = false;
        bool position = false;
    };

    /// Later calls do nothing. `label` may be null.
    void RecordDefaults(Node* node, Label* label);
    /// Writes only when the state changes, so that layout and animations keep what they have set since.
    void SetMirrored(bool mirrored, Parts parts);

private:
    Ref<Node> _node;
    Ref<Label> _label;
    Vec2 _defaultScale{1};
    Vec2 _defaultPivot{0.5f};
    Vec2 _defaultPosition{0};
    TextAlignment _defaultAlignment = TextAlignment::Center;
    bool _isMirrored = false;
};

/// The node's own label or, while the node is inactive, the first among its children.
Label* FindLabel(const Node& node);

}  // namespace veltrix::localization
