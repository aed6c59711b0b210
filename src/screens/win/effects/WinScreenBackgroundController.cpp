/*
 * Keeps a vertical gradient of three stops and changes either its colours or the height of its
 * middle stop. The setters start from ThreeStopData, change their own part and write the whole
 * back, so colours and position can be set in any order. The rectangle and world point overloads
 * convert their input down to the normalized one.
 */
#include "screens/win/effects/WinScreenBackgroundController.h"

#include "engine/ui/Ui.h"

namespace veltrix::screens {

namespace {

// Indexes into the gradient's points, in the order in which ThreeStopData lists them.
enum Stop { kBottom, kMiddle, kTop, kStopCount };

}  // namespace

ui::Element WinScreenBackgroundController::Template() {
    return ui::View<WinScreenBackgroundController>(&WinScreenBackgroundController::Compose).Name("Background");
}

ui::Element WinScreenBackgroundController::Compose() {
    return ui::Fill(Color::White()).With<ui::QuilLinearGradient>().Into(_gradient);
}

void WinScreenBackgroundController::SetColors(Color top, Color middle, Color bottom) {
    ui::QuilLinearGradientData data = ThreeStopData();
    data.points[kBottom].color = bottom;
    data.points[kMiddle].color = middle;
    data.points[kTop].color = top;
    _gradient->SetData(std::move(data));
}

void WinScreenBackgroundController::ApplyCenterOnRect(const Node* rect) {
    if (!rect) return;
    const auto corners = rect->WorldCorners();
    // Opposite corners average to the rectangle's centre.
    ApplyCenterPosition((corners[0] + corners[2]) / 2.0f);
}

void WinScreenBackgroundController::ApplyCenterPosition(Vec2 worldPoint) {
    const auto corners = GetNode()->WorldCorners();
    // On a page reaching from y = 0 to 800, a point at 600 gives 0.75.
    ApplyCenterPosition(InverseLerp(corners[0].y, corners[1].y, worldPoint.y));
}

void WinScreenBackgroundController::ApplyCenterPosition(float normalized) {
    ui::QuilLinearGradientData data = ThreeStopData();
    data.points[kMiddle].position = std::clamp(normalized, 0.0f, 1.0f);
    _gradient->SetData(std::move(data));
}

ui::QuilLinearGradientData WinScreenBackgroundController::ThreeStopData() const {
    // Falls back to the default stops until the gradient holds three of its own.
    if (_gradient->Data().points.size() == kStopCount) return _gradient->Data();
    const Color grey{0.5f, 0.5f, 0.5f, 1};
    return {.points = {{0, grey}, {0.5f, Color::White()}, {1, grey}}};
}

}  // namespace veltrix::screens
