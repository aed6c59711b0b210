#include "app/scenes/GameSceneContext.h"

#include "board_view/colors/GameScreenColorsProvider.h"
#include "core/container/ProjectContext.h"
#include "game_services/scenes/AutoLockController.h"
#include "game_services/scenes/ConfigurableSceneSettingsController.h"
#include "ui/framework/windows/WindowsManager.h"

namespace veltrix::app {

using namespace game_services;

namespace {

template <class T>
T& ResolveRequired() {
    if (T* service = core::ProjectContext::GetInstance<T>()) return *service;
    throw std::logic_error("GameSceneContext: required dependency is not bound: " + TypeKey::Of<T>().Name());
}

}  // namespace

void GameSceneContext::InitContainer() {
    ui::WindowsManager& windows = *_stage.windows;
    _stage.cameraSetter.Apply();
    _stage.InitializeWindows();
    BindWithImplementation<ui::IWindowsManager>(&windows);
    BindNew<board_view::GameScreenColorsProvider>();

    ResolveRequired<ConfigurableSceneSettingsController>().AddSceneSettings(ProjectScenes::Game, windows);
    BindNew<AutoLockController>(windows, std::set<TypeKey>{});
}

}  // namespace veltrix::app
