#pragma once

#include "engine/base/Callback.h"
#include "engine/base/Namespace.h"
#include "engine/scene/Node.h"

namespace veltrix::kit {

/// A pooled marker that shows where the player tapped.
class TapViewBase : public Component {
public:
    /// Once, when it is made.
    virtual void Initialize() = 0;
    virtual void ApplyScale(float scale) { GetNode()->SetLocalScale(scale); }
    virtual void Animate(Callback<TapViewBase*> onComplete) = 0;
};

}  // namespace veltrix::kit
