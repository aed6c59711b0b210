#pragma once

#include <memory>

namespace veltrix::core {

/// A wait that can be cancelled. Once stopped or completed it never fires.
class IStoppable {
public:
    virtual ~IStoppable() = default;

    virtual void Stop() = 0;
};

using StoppablePtr = std::shared_ptr<IStoppable>;

}  // namespace veltrix::core
