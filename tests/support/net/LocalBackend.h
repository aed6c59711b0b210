#pragma once

#include "server/LocalServer.h"

namespace veltrix::test {

using server::Fault;

/// The real back end on a free loopback port, recording its requests, with this run's transport pointed at it.
/// It can be a member of any fixture that has an engine.
class LocalBackend : public server::LocalServer {
public:
    explicit LocalBackend(server::ServerOptions options = {});
    ~LocalBackend();

    /// Points the transport at it again, after the engine was restarted.
    void Connect();

    /// Makes requests whose paths start with the prefix fail, stall or answer badly. Frames run on while one stalls.
    void Break(std::string pathPrefix, Fault fault) { Faults().Add(std::move(pathPrefix), fault); }
    /// Removes every fault. Stalled answers arrive before the next frame.
    void Mend();

    /// Serves a resource through the asset service and the CDNs.
    void Publish(const std::string& id, ByteView bytes) { Content().Publish(id, {bytes.begin(), bytes.end()}); }
    void Publish(const std::string& id, std::string_view text) { Publish(id, AsBytes(text)); }

    /// The paths of the requests so far, which are then forgotten.
    std::vector<std::string> TakePaths();
};

}  // namespace veltrix::test
