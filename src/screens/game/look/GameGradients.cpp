/*
 * Keeps the elliptic background's shape and colours in one place, so that a drawn ellipse and a
 * colour sampled at a point agree. EllipseRect is the shared geometry: PlaceEllipse sizes a node
 * by it, and EllipseColorAt measures against it for the board's fades.
 */
#include "screens/game/look/GameGradients.h"

#include <algorithm>

#include "engine/ui/Ui.h"
#include "game_data/theme/GameColorsKey.h"
#include "themes/ThemeManager.h"
#include "ui/framework/effects/gradients/RadialGradients.h"
#include "ui/framework/effects/gradients/UIGradient.h"

namespace veltrix::screens {
namespace {

using enum game_data::GameColorsKey;

constexpr float kPosYMultiplier = 0.09f;
constexpr Vec2 kRadiusMultiplier{0.84f, 0.77f};

Color CenterColor() {
    return themes::ColorOf(game_colored_gamescreen_ellipse_gradient_start_background);
}

Color EdgeColor() {
    return themes::ColorOf(game_colored_gamescreen_ellipse_gradient_end_background);
}

}  // namespace

// Relative to the window's centre. A window of 1000 by 2000 gives radii of 840 and 1540 and a
// centre at {0, -180}.
Rect EllipseRect(Vec2 windowSize) {
    const Vec2 radius = windowSize * kRadiusMultiplier;
    return {-radius.x, -kPosYMultiplier * windowSize.y - radius.y, 2 * radius.x, 2 * radius.y};
}

void PlaceEllipse(Node& ellipse, const Node& window) {
    const Rect rect = EllipseRect(window.Size());
    ellipse.SetSize(rect.Size());
    ellipse.SetPosition(window.TransformPoint(window.LocalRect().Center() + rect.Center()));
}

Color EllipseColorAt(Vec2 point, Vec2 windowSize) {
    // Dividing by the radii turns the ellipse into a unit circle. In that same window {420, -180}
    // has length 0.5, an even mix, and points beyond the rim are capped at the edge colour.
    const Vec2 offset = (point - EllipseRect(windowSize).Center()) / (windowSize * kRadiusMultiplier);
    return Lerp(CenterColor(), EdgeColor(), std::min(glm::length(offset), 1.0f));
}

ui::Element EllipseGradientFill() {
    return ui::Fill(Color::White()).Name("Ellipse").IgnoreInput().Apply([](Node& node) {
        node.AddComponent<ui::QuilRadialGradientMeshEffect>(
            ui::QuilRadialGradientScriptable{.points = {{0, CenterColor()}, {1, EdgeColor()}}});
    });
}

ui::Element LinearGradientFill() {
    return ui::Fill(Color::White()).Name("Gradient").IgnoreInput().Apply([](Node& node) {
        node.AddComponent<ui::UIGradient>(themes::ColorOf(game_gamescreen_linear_gradient_start),
                                          themes::ColorOf(game_gamescreen_linear_gradient_end));
    });
}

}  // namespace veltrix::screens
