#pragma once

namespace veltrix::core {

/// An optional feature; its dummy twin answers false.
class IFeature {
public:
    virtual ~IFeature() = default;
    virtual bool IsEnabled() const = 0;
};

}  // namespace veltrix::core
