/*
 * Runs a delayed action as a coroutine on a scene node that is created for the helper.
 */
#include "net/asset_service/RequestHelper.h"

#include "engine/scene/Node.h"

namespace veltrix::net {

namespace {

// Taken by value, the action lives in the coroutine's frame until the wait ends.
Routine WaitThenCall(double seconds, Action action) {
    co_await WaitSeconds(seconds);
    action();
}

}  // namespace

Ref<RequestHelper> RequestHelper::Create() {
    return Node::CreateKept<RequestHelper>(std::string(kNodeName));
}

RoutineHandle RequestHelper::CallAfter(double seconds, Action action) {
    return StartRoutine(WaitThenCall(seconds, std::move(action)));
}

}  // namespace veltrix::net
