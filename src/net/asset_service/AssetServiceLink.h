#pragma once

#include "net/asset_service/KGASServerLink.h"
#include "net/asset_service/RequestsHeaders.h"
#include "net/client/KNetwork.h"

namespace veltrix::net {

/// What the parts of the asset-service client need to reach the service.
struct AssetServiceLink {
    Ref<KNetwork> network;
    KGASServerLink settings;
    std::shared_ptr<IRequestsHeadersProvider> headersProvider;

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
