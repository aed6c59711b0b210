#pragma once

#include "net/asset_service/ResourcesProvider.h"
#include "net/client/KNetwork.h"
#include "net/http/IWebRequestProvider.h"
#include "support/net/LocalBackend.h"
#include "support/platform/PlatformFixture.h"

namespace veltrix::test {

/// The platform, a running back end that serves the built content folder, and the game's network services.
/// Each service is made and bound in `TestContext` when first asked for.
///
///     Server().Publish("fonts/arabic", bytes);
///     Server().Break("/cdn/a/", Fault::Corrupt());
///     Resources().GetResourcePathAsync("fonts/arabic", ...);
///     RunUntil(...);
class BackendFixture : public PlatformFixture {
public:
    explicit BackendFixture(server::ServerOptions options = {}) : _server(std::move(options)) {}

    LocalBackend& Server() { return _server; }

    net::KNetwork& Network();
    net::ResourcesProvider& Resources();
    /// With gzip on, like the game's.
    net::IWebRequestProvider& WebRequests();

    /// Ends the run and starts another on the same data folder, against the same server.
    void RestartGame();
    /// Like `RunFor` in quarter-second frames, for retry delays of minutes.
    void FastForward(double seconds);

private:
    LocalBackend _server;
};

}  // namespace veltrix::test
