#pragma once

#include "engine/ui/layout/Fitters.h"

namespace veltrix::kit {

/// Grows its node to fit the content, and never shrinks it.
class ExpandOnlyContentSizeFitter : public ContentSizeFitter {
public:
    using ContentSizeFitter::ContentSizeFitter;

    void SetLayout(Axis axis) override;
};

}  // namespace veltrix::kit
