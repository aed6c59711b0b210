/*
 * Sets the game going inside a running engine: it settles which server answers, installs the
 * desktop platform, then registers the scenes and asks for the first. The server comes first
 * because its address is needed for the host mapping, and both precede the scene load so that
 * scene code finds them in place. The local server exists only when the options name no other, and
 * its opening is put off until after the start.
 */
#include "app/Game.h"

#include "app/scenes/BootstrapSceneController.h"
#include "app/scenes/FrameRateConfigurator.h"
#include "app/scenes/GameSceneContext.h"
#include "app/scenes/MenuSceneContext.h"
#include "core/runtime/MainThreadDispatcher.h"
#include "desktop/DesktopPlatform.h"
#include "engine/base/Enum.h"
#include "engine/scene/Application.h"
#include "engine/scene/Node.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Scenes.h"
#include "game_services/scenes/SceneHelper.h"
#include "net/transport/BackendAddress.h"
#include "net/transport/HttpTransport.h"
#include "platform/analytics/TolvaneAnalytics.h"
#include "platform/crash/QuilCrashlytics.h"
#include "server/LocalServer.h"

namespace veltrix::app {

namespace {

using game_services::ProjectScenes;

// The scene's content is built in code each time the callback runs: a new stage, and one node
// whose controller receives it. The enumerator's name is the key, so loading must use the same
// EnumName.
template <class Controller>
void RegisterScene(ProjectScenes scene) {
    Scenes::Register(EnumName(scene), [] {
        const SceneStage stage = SceneStage::Create();
        Node::Create("SceneContext")->AddComponent<Controller>(stage);
    });
}

// All three scenes are registered before Bootstrap is requested, so a later switch finds its
// builder.
void LoadFirstScene() {
    FrameRateConfigurator::OnInitializeBeforeSceneLoad();
    platform::TolvaneAnalytics::OnInitializeBeforeSceneLoad();
    core::MainThreadDispatcher::Create();
    Node::CreateKept<platform::QuilCrashlytics>("QuilCrashlytics");

    RegisterScene<BootstrapSceneController>(ProjectScenes::Bootstrap);
    RegisterScene<MenuSceneContext>(ProjectScenes::Menu);
    RegisterScene<GameSceneContext>(ProjectScenes::Game);
    Scenes::Load(EnumName(ProjectScenes::Bootstrap));
}

}  // namespace

// Defined here because the header only forward-declares LocalServer, and unique_ptr needs the
// complete type to delete it.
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
    LoadFirstScene();
    if (_server) {
        // Its HTTP module is opened once the first frame is drawn: loading the module's libraries beside that frame
        // slows it, and waiting for the first request keeps that request waiting for them.
        // The game outlives the engine and so its routines.
        server::LocalServer* server = _server.get();
        // The inner call is queued from within the outer one, so OpenSoon comes one frame later
        // than a single call would bring it. The raw pointer holds as long as _server keeps its
        // object.
        engine::CallNextFrame({engine::Owner::Forever(), [server] {
                                   engine::CallNextFrame({engine::Owner::Forever(), [server] { server->OpenSoon(); }});
                               }});
    }
}

}  // namespace veltrix::app
