#pragma once

#include "engine/scene/Node.h"
#include "engine/ui/controls/ScrollView.h"

namespace veltrix::kit {

/// Lets the scroll view on its node scroll only while the table is taller than the viewport.
class TableContentWrapScrollHandler : public Component {
public:
    /// Those a template leaves empty are the scroll view on this node and its viewport and content.
    Ref<ScrollView> scrollRect;
    Ref<Node> viewportRectTransform;
    Ref<Node> contentRectTransform;

    void UpdateScrollAvailability() {
        if (!scrollRect) scrollRect = GetNode()->GetComponent<ScrollView>();
        if (!viewportRectTransform) viewportRectTransform = scrollRect->Viewport();
        if (!contentRectTransform) contentRectTransform = scrollRect->Content();
        scrollRect->SetVertical(contentRectTransform->Height() > viewportRectTransform->Height());
    }
};

}  // namespace veltrix::kit
