#pragma once

#include "engine/scene/Node.h"

namespace veltrix::screens {

/// Something that shows an amount which an animation may count.
class ICurrencyCounter {
public:
    virtual ~ICurrencyCounter() = default;

    /// Its tweens end with this.
    virtual Node* SceneObject() const = 0;
    virtual void UpdateCount(int amount) = 0;
};

/// Where a flying currency lands.
class ICurrencyFlyTarget {
public:
    virtual ~ICurrencyFlyTarget() = default;

    virtual Node* Target() const = 0;
};

}  // namespace veltrix::screens
