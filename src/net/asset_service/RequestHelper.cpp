#include "net/asset_service/RequestHelper.h"

#include "engine/scene/Node.h"

namespace veltrix::net {

namespace {

Routine WaitThenCall(double seconds, Action action) {
    co_await WaitSeconds(seconds);
    action();
}

}  // namespace

Ref<RequestHelper> RequestHelper::Create() {
    Node* node = Node::Create(std::string(kNodeName));
    node->KeepAcrossScenes();
    return node->AddComponent<RequestHelper>();
}

RoutineHandle RequestHelper::CallAfter(double seconds, Action action) {
    return StartRoutine(WaitThenCall(seconds, std::move(action)));
}

}  // namespace veltrix::net
