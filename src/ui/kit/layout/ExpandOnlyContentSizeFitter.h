#pragma once

#include "engine/ui/layout/Fitters.h"

namespace veltrix::kit {

/// Grows its node to fit the content, and never shrinks it. The node is its own rect, and this engine keeps no record
/// of driven sizes (an editor's lock), so there is no rect or tracker to hold.
class ExpandOnlyContentSizeFitter : public ContentSizeFitter {
public:
    using ContentSizeFitter::ContentSizeFitter;

    void SetLayout(Axis axis) override;
};

}  // namespace veltrix::kit
