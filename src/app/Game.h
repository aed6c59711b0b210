#pragma once

#include <memory>
#include <string>

#include "engine/host/HostOptions.h"

namespace veltrix::server {
class LocalServer;
}

namespace veltrix::app {

/// The game with everything around it: the local back end and the desktop modules. It must outlive the engine.
class Game {
public:
    Game();
    ~Game();

    /// Sets it all going in the running engine; the first scene loads with the next frame.
    void Start(const HostOptions& options, std::string launchLink = {});

    /// Null when the game was pointed at another server.
    server::LocalServer* Server() const { return _server.get(); }

private:
    std::unique_ptr<server::LocalServer> _server;
};

}  // namespace veltrix::app
