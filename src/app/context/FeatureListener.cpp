#include "app/context/FeatureListener.h"

#include "net/client/KNetwork.h"
#include "platform/app/IQuilAppController.h"
#include "platform/deeplinks/IQuilDeeplinkProvider.h"
#include "platform/helpdesk/QuilZendesk.h"
#include "platform/utils/IQuilUtils.h"
#include "storage/LocalStorage.h"

namespace veltrix::app {

using namespace platform;

FeatureListener::FeatureListener() {
    DependsOn<IQuilAppController, IQuilUtils, net::KNetwork, QuilZendesk, storage::LocalStorage>();
}

CheckpointDependencyListener::CheckpointDependencyListener() {
    DependsOn<IQuilAppController, IQuilDeeplinkProvider, net::KNetwork>();
}

}  // namespace veltrix::app
