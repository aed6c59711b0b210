/*
 * Builds the strip that blends one edge of the board's picture into the background, in the variant
 * that the theme's background calls for. Build creates the component from its template and then
 * calls Initialize with the side, which adds the mesh effects. The single colour fades through one
 * gradient's alpha, while the other two combine a colour effect with an alpha ramp. Only the
 * elliptic variant works on after that, repainting in LateUpdate when its rectangle changes.
 */
#include "screens/game/look/GameBoardFade.h"

#include "engine/ui/Ui.h"
#include "game_data/theme/GameColorsKey.h"
#include "screens/game/look/GameGradients.h"
#include "themes/ThemeManager.h"
#include "themes/Themed.h"
#include "ui/framework/effects/gradients/StripGradients.h"
#include "ui/framework/effects/gradients/UIGradient.h"
#include "ui/kit/visual/ScreenSpaceLinearGradientMeshEffect.h"
#include "ui/kit/visual/UIVertexAlphaRamp.h"

namespace veltrix::screens {
namespace {

using board::GameBoardFadeType;
using enum game_data::GameColorsKey;

// The two ends are always opposites: Top and Right run from 0 to 1, Bottom and Left from 1 to 0.
void AddAlphaRamp(Node& node, GameBoardFadeType side) {
    const bool isVertical = side == GameBoardFadeType::Top || side == GameBoardFadeType::Bottom;
    const float endAlpha = side == GameBoardFadeType::Top || side == GameBoardFadeType::Right ? 1 : 0;
    node.AddComponent<kit::UIVertexAlphaRamp>(isVertical ? Axis::Vertical : Axis::Horizontal, 1 - endAlpha, endAlpha);
}

// Top and Bottom share the angle 0. The single-colour fade tells them apart by swapping its alphas
// instead.
float AngleOf(GameBoardFadeType side) {
    if (side == GameBoardFadeType::Left) return 90;
    return side == GameBoardFadeType::Right ? -90 : 0;
}

}  // namespace

GameBoardFadeSettings GameBoardFade::Templates() {
    const ui::Element singleColor =
        ui::Fill(ui::Themed(game_gamescreen_board_gradient)).With<GameBoardFadeSingleColor>();
    return {singleColor,
            {{GameWindowBackgroundType::SingleColor, singleColor},
             {GameWindowBackgroundType::EllipseGradient, ui::Fill({}).With<GameBoardFadeEllipseGradient>()},
             {GameWindowBackgroundType::LinearGradient, ui::Fill({}).With<GameBoardFadeLinearGradient>()}}};
}

void GameBoardFade::Build(Node& root, GameBoardFadeType side) {
    ui::Build<GameBoardFade>(&root, Templates().GetFadeTemplate().IgnoreInput())->Initialize(side);
}

void GameBoardFadeSingleColor::Initialize(GameBoardFadeType side) {
    // Relies on the enum keeping the four sides together, with Top first and Right last. Any other
    // value gets 0 for both alphas, which leaves the strip invisible.
    const bool isSide = side >= GameBoardFadeType::Top && side <= GameBoardFadeType::Right;
    const float firstAlpha = side == GameBoardFadeType::Top ? 1 : 0;
    const float secondAlpha = isSide ? 1 - firstAlpha : 0;
    GetNode()->AddComponent<ui::UIGradient>(Color::White().WithAlpha(firstAlpha), Color::White().WithAlpha(secondAlpha),
                                            AngleOf(side));
}

void GameBoardFadeEllipseGradient::Initialize(GameBoardFadeType side) {
    // Added without colours, since these depend on where the strip lies on the screen. LateUpdate
    // supplies them.
    GetNode()->AddComponent<ui::QuilGradientMeshEffect>();
    AddAlphaRamp(*GetNode(), side);
}

void GameBoardFadeEllipseGradient::LateUpdate() {
    const Rect strip = GetNode()->WorldRect();
    // Stores the new rectangle and compares the old one in a single step, so a strip that stays
    // put costs no new gradient.
    if (std::exchange(_paintedRect, strip) == strip) return;

    constexpr int kSteps = 12;
    const Rect screen = GetNode()->Root()->WorldRect();
    const bool isWide = strip.Size().x > strip.Size().y;
    // Keeps only the longer side: a strip of 400 by 50 gives {400, 0}.
    const Vec2 length = strip.Size() * (isWide ? Vec2(1, 0) : Vec2(0, 1));
    ui::QuilGradientScriptable gradient{isWide ? ui::QuilGradientType::HorizontalLinear
                                               : ui::QuilGradientType::VerticalLinear};
    // Samples 13 points along the strip's middle line: step 0 is one end, step 6 the centre and
    // step 12 the other end. Subtracting the screen's centre gives the origin that EllipseColorAt
    // measures from.
    for (int step = 0; step <= kSteps; ++step) {
        const float position = static_cast<float>(step) / kSteps;
        const Vec2 point = strip.Center() + length * (position - 0.5f) - screen.Center();
        gradient.points.push_back({position, EllipseColorAt(point, screen.Size())});
    }
    GetNode()->GetComponent<ui::QuilGradientMeshEffect>()->SetScriptable(std::move(gradient));
}

void GameBoardFadeLinearGradient::Initialize(GameBoardFadeType side) {
    // The end colour goes in first here, whereas LinearGradientFill passes the start colour first.
    GetNode()->AddComponent<kit::ScreenSpaceLinearGradientMeshEffect>(
        themes::ColorOf(game_gamescreen_linear_gradient_end), themes::ColorOf(game_gamescreen_linear_gradient_start));
    AddAlphaRamp(*GetNode(), side);
}

}  // namespace veltrix::screens
