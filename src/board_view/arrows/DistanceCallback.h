#pragma once

#include <vector>

#include "engine/base/Callback.h"
#include "engine/base/Namespace.h"

namespace veltrix::board_view {

/// Runs once, when a flying arrow passes the distance. One at 0 never runs.
struct DistanceCallback {
    float distance = 0;
    Action action;
};

using DistanceCallbacks = std::vector<DistanceCallback>;

}  // namespace veltrix::board_view
