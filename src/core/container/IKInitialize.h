#pragma once

#include "core/container/Dependency.h"
#include "engine/base/Event.h"

namespace veltrix::core {

class IKInitialize;

using KInitializedDelegate = Callback<IKInitialize&>;

/// A service that its context starts, and that reports when it is ready.
/// An interface that extends this one inherits it `public virtual`, so `KInitializeBase` can implement it.
class IKInitialize {
public:
    virtual ~IKInitialize() = default;

    virtual bool IsInitialized() const = 0;
    /// Raised once. A later subscriber is never called, so test `IsInitialized` first.
    virtual Event<IKInitialize&>& Initialized() = 0;
    virtual void Initialize() = 0;
    /// What the context waits for before it calls `Initialize`.
    virtual std::vector<Dependency> Dependencies() const { return {}; }
};

}  // namespace veltrix::core
