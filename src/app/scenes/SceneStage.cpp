#include "app/scenes/SceneStage.h"

#include "core/container/ProjectContext.h"
#include "core/text/ILocalizationListener.h"
#include "engine/render/Camera.h"
#include "themes/ThemeManager.h"
#include "ui/framework/windows/DefaultBackButtonListener.h"
#include "ui/framework/windows/UiRoot.h"
#include "ui/framework/windows/WindowsManager.h"

namespace veltrix::app {

void CameraColorThemeSetter::Apply() const {
    camera->SetBackgroundColor(themes::ColorOf(colorKey));
}

SceneStage SceneStage::Create() {
    return {{Node::Create("Main Camera")->AddComponent<Camera>()}, ui::CreateUiRoot({.listensToBackKey = false})};
}

void SceneStage::ListenToBackKey() const {
    Node& node = *windows->GetNode();
    if (!node.GetComponent<ui::IBackButtonListener>()) node.AddComponent<ui::DefaultBackButtonListener>();
}

void SceneStage::InitializeWindows() const {
    windows->Initialize(core::ProjectContext::GetInstance<core::ILocalizationListener>());
}

}  // namespace veltrix::app
