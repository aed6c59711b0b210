/*
 * Binds the network client and, on top of it, the asset service. KNetworkContext needs only the
 * app controller and the configuration, while KgasContext also waits for the client, the JSON
 * provider and the localization listener. Their constructors list what the set-up looks up.
 */
#include "app/context/modules/ModuleContexts.h"
#include "core/container/ProjectContext.h"
#include "core/json/JsonProvider.h"
#include "core/text/ILocalizationListener.h"
#include "net/asset_service/RequestsHeaders.h"
#include "net/asset_service/ResourcesProvider.h"
#include "net/client/KNetwork.h"
#include "platform/app/IQuilAppController.h"
#include "platform/config/IConfigController.h"

namespace veltrix::app {

using core::ProjectContext;
using platform::IConfigController;
using platform::IQuilAppController;

KNetworkContext::KNetworkContext() {
    DependsOn<IQuilAppController, IConfigController>();
}

void KNetworkContext::InitContainer() {
    constexpr int kDefaultConcurrentRequestsLimit = 7;
    BindNew<net::KNetwork>(ProjectContext::Require<IQuilAppController>(), ProjectContext::Require<IConfigController>(),
                           kDefaultConcurrentRequestsLimit);
}

KgasContext::KgasContext() {
    // The listener is needed for the request headers, which ties the asset service to the
    // localization being set up first.
    DependsOn<core::ILocalizationListener, core::IJsonProvider, IQuilAppController, IConfigController, net::KNetwork>();
}

void KgasContext::InitContainer() {
    auto headers = std::make_shared<net::DefaultRequestsHeadersProvider>(
        ProjectContext::Require<IQuilAppController>(), ProjectContext::Require<core::ILocalizationListener>());
    // Must come before the provider is made, since the link is passed to its constructor.
    _kgasServerLink.link = _kgasProdUrl;
    BindNew<net::ResourcesProvider>(ProjectContext::Require<IConfigController>(), _kgasServerLink,
                                    ProjectContext::Require<core::IJsonProvider>(), std::move(headers),
                                    ProjectContext::Require<net::KNetwork>(),
                                    net::ResourcesProvider::kDefaultRequestsQueueSize);
}

}  // namespace veltrix::app
