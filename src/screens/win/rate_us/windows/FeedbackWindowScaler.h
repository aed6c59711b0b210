#pragma once

#include "engine/scene/Node.h"

namespace veltrix::screens {

/// Sizes the feedback popup and its parts for the room that the keyboard leaves.
struct FeedbackWindowScaler {
    /// Without a parent nothing is resized.
    void ConfigureWidth(const Node* parent);
    void ConfigureHeight(float parentHeight, float titleHeight);

    Ref<Node> popup;
    /// The title hangs from the popup's top, the text box stretches over it, and the buttons stand on its bottom.
    Ref<Node> title;
    Ref<Node> inputField;
    Ref<Node> buttons;

    /// As last configured.
    float width = 0;
    float height = 0;
};

}  // namespace veltrix::screens
