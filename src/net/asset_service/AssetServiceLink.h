#pragma once

#include "net/asset_service/KGASServerLink.h"
#include "net/asset_service/RequestHelper.h"
#include "net/asset_service/RequestsHeaders.h"
#include "net/client/KNetwork.h"

namespace veltrix::net {

/// What the parts of the asset-service client need to reach the service.
struct AssetServiceLink {
    Ref<KNetwork> network;
    KGASServerLink settings;
    std::shared_ptr<IRequestsHeadersProvider> headersProvider;
    /// Where every routine of the client runs.
    Ref<RequestHelper> helper;

    /// These run on the helper. Once it is gone, as while the engine shuts down, they do not start, like a
    /// component's routine on an inactive node.
    RoutineHandle StartRoutine(Routine routine) const {
        RequestHelper* host = helper;
        return host ? host->StartRoutine(std::move(routine)) : RoutineHandle();
    }
    RoutineHandle CallAfter(double seconds, Action action) const {
        RequestHelper* host = helper;
        return host ? host->CallAfter(seconds, std::move(action)) : RoutineHandle();
    }

    /// A request of one attempt: the client does its own retrying, at the settings' delays.
    KNetworkRequestModel SingleAttempt(std::string url, int priority) const {
        return {.url = std::move(url),
                .downloadHandlerProvider = KNetworkDownloadHandlerProviders::BufferHandlerProvider(),
                .priority = priority,
                .timeOutSeconds = static_cast<float>(settings.timeOut),
                .internetCheck = false};
    }
};

}  // namespace veltrix::net
