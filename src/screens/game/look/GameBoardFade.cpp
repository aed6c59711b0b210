#include "screens/game/look/GameBoardFade.h"

#include "engine/ui/Ui.h"
#include "game_data/theme/GameColorsKey.h"
#include "screens/game/look/GameGradients.h"
#include "themes/ThemeManager.h"
#include "themes/Themed.h"
#include "ui/framework/effects/gradients/UIGradient.h"
#include "ui/kit/visual/ScreenSpaceLinearGradientMeshEffect.h"
#include "ui/kit/visual/UIVertexAlphaRamp.h"

namespace veltrix::screens {
namespace {

using board::GameBoardFadeType;
using enum game_data::GameColorsKey;

void AddAlphaRamp(Node& node, GameBoardFadeType side) {
    const bool isVertical = side == GameBoardFadeType::Top || side == GameBoardFadeType::Bottom;
    const float endAlpha = side == GameBoardFadeType::Top || side == GameBoardFadeType::Right ? 1 : 0;
    node.AddComponent<kit::UIVertexAlphaRamp>(isVertical ? Axis::Vertical : Axis::Horizontal, 1 - endAlpha, endAlpha);
}

float AngleOf(GameBoardFadeType side) {
    if (side == GameBoardFadeType::Left) return 90;
    return side == GameBoardFadeType::Right ? -90 : 0;
}

}  // namespace

ThemeTemplates GameBoardFade::Templates() {
    const ui::Element singleColor =
        ui::Fill(ui::Themed(game_gamescreen_board_gradient)).With<GameBoardFadeSingleColor>();
    return {singleColor,
            {{GameWindowBackgroundType::SingleColor, singleColor},
             {GameWindowBackgroundType::EllipseGradient, ui::Fill({}).With<GameBoardFadeEllipseGradient>()},
             {GameWindowBackgroundType::LinearGradient, ui::Fill({}).With<GameBoardFadeLinearGradient>()}}};
}

void GameBoardFade::Build(Node& root, GameBoardFadeType side) {
    ui::Build<GameBoardFade>(&root, Templates().GetBackgroundTemplate().IgnoreInput())->Initialize(side);
}

void GameBoardFadeSingleColor::Initialize(GameBoardFadeType side) {
    const float firstAlpha = side == GameBoardFadeType::Top ? 1 : 0;
    GetNode()->AddComponent<ui::UIGradient>(Color::White().WithAlpha(firstAlpha),
                                            Color::White().WithAlpha(1 - firstAlpha), AngleOf(side));
}

void GameBoardFadeEllipseGradient::Initialize(GameBoardFadeType side) {
    AddAlphaRamp(*GetNode(), side);
}

void GameBoardFadeEllipseGradient::LateUpdate() {
    const Rect screen = GetNode()->Root()->WorldRect();
    const Vec2 point = GetNode()->WorldRect().Center() - screen.Center();
    GetNode()->GetComponent<Graphic>()->SetColor(EllipseColorAt(point, screen.Size()));
}

void GameBoardFadeLinearGradient::Initialize(GameBoardFadeType side) {
    GetNode()->AddComponent<kit::ScreenSpaceLinearGradientMeshEffect>(
        themes::ColorOf(game_gamescreen_linear_gradient_end), themes::ColorOf(game_gamescreen_linear_gradient_start));
    AddAlphaRamp(*GetNode(), side);
}

}  // namespace veltrix::screens
