#pragma once

namespace veltrix::board_view {

/// Something that a flying arrow can hit.
class IObstacle {
public:
    virtual ~IObstacle() = default;
    virtual void OnHitFromOutside() = 0;
};

}  // namespace veltrix::board_view
