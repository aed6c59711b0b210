/*
 * Splits the look of the rays between two objects: the theme's colour goes to the fan and the
 * scroll's fade to the canvas group around it, so that neither overwrites the other.
 */
#include "screens/win/effects/WinScreenRays.h"

#include "engine/ui/Ui.h"
#include "screens/win/effects/RayFan.h"
#include "screens/win/effects/RotatingScript.h"
#include "ui/kit/device/DeviceSpecificValue.h"

namespace veltrix::screens {

namespace {

constexpr float kFullFadeOffset = 50;
constexpr int kRayCount = 12;
constexpr float kRayStrength = 0.26f;
constexpr float kDegreesPerSecond = -6;

}  // namespace

ui::Element WinScreenRays::Template() {
    return ui::View<WinScreenRays>(&WinScreenRays::Compose);
}

ui::Element WinScreenRays::Compose() {
    ui::Element fan = ui::Element("Fan").With<RayFan>(kRayCount, kRayStrength).With<RotatingScript>(kDegreesPerSecond);
    return ui::Box(fan.Into(_rays)).Size(kit::ByDevice(920.0f, 1500.0f)).At(Align::Center).Into(_canvasGroup);
}

void WinScreenRays::ApplyColor(Color color) {
    _rays->SetColor(color.WithAlpha(1));
}

void WinScreenRays::PositionOnTarget(const Node& target, bool setAsDefault) {
    GetNode()->SetPosition(target.Position());
    // Without the flag the rays move but DefaultPosition() keeps its former answer.
    if (setAsDefault) _defaultPosition = target.Position();
}

void WinScreenRays::OnScrollValueChanged(const ScrollView& scroll) {
    const float alpha = CalculateAlpha(scroll);
    if (alpha != _canvasGroup->Alpha()) _canvasGroup->SetAlpha(alpha);
}

float WinScreenRays::CalculateAlpha(const ScrollView& scroll) {
    // The fade is complete after 50 units of travel: y = 20 gives 1 - 0.4 = 0.6, and y = 80 is
    // clamped to 0. A negative y stays at full opacity.
    return 1 - std::clamp(scroll.Content()->AnchoredPosition().y / kFullFadeOffset, 0.0f, 1.0f);
}

}  // namespace veltrix::screens
