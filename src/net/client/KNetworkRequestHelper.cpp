/*
 * Creates the helper through `Node::CreateKept`, under the fixed name `kNodeName`.
 */
#include "net/client/KNetworkRequestHelper.h"

#include "engine/scene/Node.h"

namespace veltrix::net {

Ref<KNetworkRequestHelper> KNetworkRequestHelper::Create() {
    return Node::CreateKept<KNetworkRequestHelper>(std::string(kNodeName));
}

}  // namespace veltrix::net
