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

    /// In canvas units; a template may set its own.
    float minWidthPadding = 16;
    float maxWidth = 327;
    float minHeightPadding = 16;
    float maxHeight = 395;
    /// Kept for templates: no computation caps a small screen's height with it.
    float maxHeightSmall = 232;
    float minHeightDefault = 296;
    float heightBeforeTitle = 44;
    float heightBeforeTitleSmall = 32;
    float heightAfterTitle = 16;
    /// Kept for templates: the text box's bottom follows the button row instead.
    float heightAfterInputField = 98;
    float bottomOffset = 24;
    float bottomOffsetSmall = 16;

    /// As last configured.
    float width = 0;
    float height = 0;
};

}  // namespace veltrix::screens
