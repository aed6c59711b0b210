/*
 * Gives tests a Menu and a Game scene with a working windows manager, and turns ad states and
 * analytics into plain strings. Building a scene runs its context, which raises SceneBinding so
 * that a test can add its own services; handlers must therefore be attached before the scene is
 * entered.
 */
#include "support/game_services/GameServicesFixture.h"

#include <nlohmann/json.hpp>

#include "core/container/SceneContext.h"
#include "engine/scene/Scenes.h"
#include "ui/framework/windows/UiRoot.h"

namespace veltrix::test {

using game_services::ProjectScenes;

namespace {

class BareSceneContext final : public core::SceneContext {
public:
    explicit BareSceneContext(GameServicesFixture& fixture) : _fixture(fixture) {}

private:
    void InitContainer() override {
        ui::WindowsManager& windows = ui::CreateUiRoot();
        windows.Initialize(core::ProjectContext::GetInstance<core::ILocalizationListener>());
        BindWithImplementation<ui::IWindowsManager>(&windows);
        // Raised last, so handlers run when the windows manager is already initialised and bound.
        _fixture.SceneBinding.Raise(*this);
    }

    GameServicesFixture& _fixture;
};

}  // namespace

GameServicesFixture::GameServicesFixture() {
    for (const ProjectScenes scene : {ProjectScenes::Menu, ProjectScenes::Game}) {
        Scenes::Register(EnumName(scene),
                         {this, [this] { Node::Create("Scene")->AddComponent<BareSceneContext>(*this); }});
    }
}

void GameServicesFixture::EnterScene(ProjectScenes scene) {
    game_services::SceneHelper::LoadScene(scene);
    RunFrames(2);
}

std::string GameServicesFixture::TopScreen() {
    // Empty both when no windows manager is bound and when it has no top window.
    const auto* const windows = core::ProjectContext::GetInstance<ui::IWindowsManager>();
    return windows && windows->GetTop() ? windows->GetTop()->ScreenId() : "";
}

void GameServicesFixture::SendAdState(const char* message, std::string_view state) {
    // The state "shown" is sent as {"state":"shown"}.
    SendNative(message, Json{{"state", state}}.dump());
}

std::vector<std::string> GameServicesFixture::TakeEvents() {
    std::vector<std::string> lines;
    for (const desktop::AnalyticsEvent& event : Events()) {
        std::string& line = lines.emplace_back(event.name);
        // Held in a local because items() only refers to the object it walks, which has to outlive
        // the loop.
        const Json params = event.Params();
        for (const auto& [key, value] : params.items()) line += ' ' + key + '=' + event.Param(key);
    }
    // The lines hold their own copies of the text, so the events can go; the next take starts from
    // none.
    ClearEvents();
    return lines;
}

}  // namespace veltrix::test
