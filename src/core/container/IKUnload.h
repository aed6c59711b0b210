#pragma once

namespace veltrix::core {

/// A service that its context unloads at its own end.
class IKUnload {
public:
    virtual ~IKUnload() = default;

    virtual bool IsUnloaded() const = 0;
    virtual void Unload() = 0;
};

}  // namespace veltrix::core
