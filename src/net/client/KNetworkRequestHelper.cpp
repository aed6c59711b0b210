#include "net/client/KNetworkRequestHelper.h"

#include "engine/scene/Node.h"

namespace veltrix::net {

Ref<KNetworkRequestHelper> KNetworkRequestHelper::Create() {
    Node* node = Node::Create(std::string(kNodeName));
    node->KeepAcrossScenes();
    return node->AddComponent<KNetworkRequestHelper>();
}

}  // namespace veltrix::net
