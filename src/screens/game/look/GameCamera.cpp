/*
 * Gives cameras the background of the game-screen theme, either a plain colour or a gradient
 * layer. CameraController survives scene changes and applies the theme when the configuration
 * arrives and after later scene loads, through the GradientCameraBackground on the main camera, if
 * there is one. GameScreenThemeCameraColorSetter works apart from it, once, in Awake.
 */
#include "screens/game/look/GameCamera.h"

#include <algorithm>
#include <utility>

#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Ui.h"
#include "screens/game/look/GameGradients.h"
#include "screens/game/look/GameScreenThemeExtension.h"

namespace veltrix::screens {
namespace {

constexpr int kBehindEverything = -30000;

}  // namespace

void GradientCameraBackground::Apply() {
    SetGradientOn(GameScreenThemeExtension::UseLinearGradientGlobalFade(GameScreenThemeExtension::Current()));
}

void GradientCameraBackground::SetGradientOn(bool isOn) {
    GetNode()->GetComponent<Camera>()->SetClearMode(isOn ? CameraClear::Nothing : CameraClear::Color);
    if (!isOn) {
        Destroy(std::exchange(_gradient, nullptr).Get());
    } else if (!_gradient) {
        // Built without a parent, so it doesn't go away with the camera's node and OnDestroy has
        // to remove it.
        _gradient = ui::Layer(kBehindEverything, LinearGradientFill()).Name("GradientCameraBackground").Build(nullptr);
    }
}

// Dropping only the layer left a camera that clears nothing, smearing every frame over the last.
void GradientCameraBackground::OnDestroy() {
    // The camera component may be gone before this one, and SetGradientOn would then call through
    // null.
    if (GetNode()->GetComponent<Camera>()) {
        SetGradientOn(false);
    } else {
        Destroy(std::exchange(_gradient, nullptr).Get());
    }
}

void GameScreenThemeCameraColorSetter::Awake() {
    const auto entry = std::ranges::find(_themeColors, GameScreenThemeExtension::Current(), &ThemeColorEntry::theme);
    GetNode()->GetComponent<Camera>()->SetBackgroundColor(entry == _themeColors.end() ? _defaultColor : entry->color);
}

CameraController* CameraController::Create() {
    return Node::Create("CameraController")->AddComponent<CameraController>();
}

void CameraController::Awake() {
    GetNode()->KeepAcrossScenes();
    Scenes::Loaded().Subscribe(this, [this](const std::string&) { Apply(); });
}

void CameraController::OnConfigGroupsInitialized() {
    // Only the first call applies. The flag is set before Apply runs, because Apply does nothing
    // without it.
    if (!std::exchange(_isInitialized, true)) Apply();
}

void CameraController::Apply() const {
    const Camera* camera = Camera::Main();
    // A scene loaded before the configuration is skipped here, and OnConfigGroupsInitialized makes
    // up for it.
    if (!_isInitialized || !camera) return;
    if (auto* background = camera->GetNode()->GetComponent<GradientCameraBackground>()) background->Apply();
}

}  // namespace veltrix::screens
