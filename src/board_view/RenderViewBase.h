#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/Component.h"

namespace veltrix::board_view {

class FieldPointsParameters;

/// Base of the views that lie in the field's space.
class RenderViewBase : public Component {
public:
    /// The nearest one at or above this node. Without any, the parent gets one.
    FieldPointsParameters& FieldPoints() const;

private:
    mutable Ref<FieldPointsParameters> _fieldPointsParameters;
};

}  // namespace veltrix::board_view
