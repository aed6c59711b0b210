#pragma once

#include <string_view>

#include "engine/base/Ref.h"
#include "engine/scene/Component.h"

namespace veltrix::net {

/// The scene object on which every routine of the asset-service client runs: update checks, waits for files,
/// cool-downs, wait-list time-outs and retries. It survives scene loads, so a scene change ends none of them, and
/// destroying it ends them all. It has no behaviour of its own.
class RequestHelper final : public Component {
public:
    static constexpr std::string_view kNodeName = "[KGAS]RequestHelper";

    /// Components are made by their node, so the helper's own node is made here rather than in a constructor.
    static Ref<RequestHelper> Create();

    /// Calls the action after that many seconds of scaled frame time, if both the helper and the action's owner still
    /// live by then.
    RoutineHandle CallAfter(double seconds, Action action);
};

}  // namespace veltrix::net
