#pragma once

#include "engine/scene/Node.h"
#include "engine/ui/controls/ScrollView.h"

namespace veltrix::kit {

/// Lets the scroll view on its node scroll only while the table is taller than the viewport.
class TableContentWrapScrollHandler : public Component {
public:
    void UpdateScrollAvailability() {
        ScrollView& scroll = *Ref(GetNode()->GetComponent<ScrollView>());
        scroll.SetVertical(scroll.Content()->Height() > scroll.Viewport()->Height());
    }
};

}  // namespace veltrix::kit
