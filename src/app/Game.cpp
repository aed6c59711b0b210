#include "app/Game.h"

#include "desktop/DesktopPlatform.h"
#include "engine/scene/Application.h"
#include "net/transport/BackendAddress.h"
#include "net/transport/HttpTransport.h"
#include "server/LocalServer.h"

namespace veltrix::app {

Game::Game() = default;
Game::~Game() = default;

void Game::Start(const HostOptions& options, std::string launchLink) {
    if (options.serverUrl.empty()) {
        _server = std::make_unique<server::LocalServer>(
            server::ServerOptions{.dataFolder = Application::DataFolder() / "server"});
    }
    net::HttpTransport::Shared().MapHost(net::kBackendHost, _server ? _server->BaseUrl() : options.serverUrl);
    desktop::DesktopPlatform::Install({.language = options.language,
                                       .configFile = options.configFile,
                                       .launchLink = std::move(launchLink),
                                       .offline = options.offline});
}

}  // namespace veltrix::app
