/*
 * Builds the templates behind the board and the matching edge fades, and keeps them aligned with
 * the game field and window. A view gets its two nodes through Initialize, and UpdateLayout then
 * copies the field's place to an inner frame and lays the gradient. The linear kind works in two
 * steps, because its mask is cut from where the frame ends up a frame later.
 */
#include "screens/game/look/GameWindowBackground.h"

#include "game_data/theme/GameColorsKey.h"
#include "screens/game/look/GameGradients.h"
#include "themes/Themed.h"
#include "ui/kit/utils/RoutineUtils.h"

namespace veltrix::screens {
namespace {

using enum game_data::GameColorsKey;
using enum GameWindowBackgroundType;

constexpr float kEdgeFadeHeight = 24;

// Has no size until UpdateLayout gives it the game field's.
ui::Element Frame() {
    return ui::Element("Frame").Size(0);
}

}  // namespace

ThemeTemplates GameWindowBackground::Backgrounds() {
    const ui::Element singleColor = ui::View<GameWindowBackground>([](GameWindowBackground& view) {
        return ui::Fill(ui::Themed(game_colored_gamescreen_standard_background)).Add(Frame().Into(view._frame));
    });
    return {singleColor,
            {{SingleColor, singleColor},
             {EllipseGradient, GameWindowBackgroundEllipseGradient::Template(false)},
             {LinearGradient, GameWindowBackgroundLinearGradient::Template(false)}}};
}

ThemeTemplates GameWindowBackground::Fades() {
    // On one colour, the board's own fades are all that it takes.
    const ui::Element singleColor = ui::Element("Fade").With<GameWindowBackground>();
    return {singleColor,
            {{SingleColor, singleColor},
             {EllipseGradient, GameWindowBackgroundEllipseGradient::Template(true)},
             {LinearGradient, GameWindowBackgroundLinearGradient::Template(true)}}};
}

// Has to come before UpdateLayout, which reads both nodes without checking them.
void GameWindowBackground::Initialize(Node* gameFieldContainer, Node* gameWindow) {
    _gameFieldContainer = gameFieldContainer;
    _gameWindow = gameWindow;
}

void GameWindowBackground::UpdateLayout() {
    // The single-colour and elliptic fades are built without a frame, so there is nothing to lay
    // for them.
    if (!_frame) return;
    _frame->SetPivot(_gameFieldContainer->Pivot());
    _frame->SetSize(_gameFieldContainer->Size());
    _frame->SetPosition(_gameFieldContainer->Position());
}

ui::Element GameWindowBackgroundEllipseGradient::Template(bool isFade) {
    return ui::View<GameWindowBackgroundEllipseGradient>([isFade](GameWindowBackgroundEllipseGradient& view) {
        const ui::Element ellipse = EllipseGradientFill().Size(0).Into(view._ellipse);
        // The clipped strip is only a slot at the lower edge. The ellipse in it is still placed by
        // the whole window, so the strip shows the part of the gradient that belongs there.
        if (isFade) return ui::Box(ui::Box(ellipse).Left().Right().Bottom().Height(kEdgeFadeHeight).Clip());
        return ui::Box(ui::Fill(ui::Themed(game_colored_gamescreen_ellipse_gradient_end_background)), ellipse,
                       Frame().Into(view._frame));
    });
}

void GameWindowBackgroundEllipseGradient::UpdateLayout() {
    GameWindowBackground::UpdateLayout();
    PlaceEllipse(*_ellipse, *_gameWindow);
}

ui::Element GameWindowBackgroundLinearGradient::Template(bool isFade) {
    return ui::View<GameWindowBackgroundLinearGradient>([isFade](GameWindowBackgroundLinearGradient& view) {
        // Kept in the view because FitMask needs it long after the template has run.
        view._isFade = isFade;
        return ui::Box(ui::When(!isFade, ui::Fill(ui::Themed(game_gamescreen_linear_gradient_end))),
                       ui::Box(LinearGradientFill().Size(0).Into(view._gradient)).Clip().Into(view._mask),
                       Frame().Into(view._frame));
    });
}

void GameWindowBackgroundLinearGradient::UpdateLayout() {
    GameWindowBackground::UpdateLayout();
    // While the node is inactive the mask keeps its last fit, until a later call finds it active.
    if (!GetNode()->IsActiveInHierarchy()) return;
    kit::RoutineUtils::DoAfterFrame(this, {this, &GameWindowBackgroundLinearGradient::FitMask});
}

void GameWindowBackgroundLinearGradient::FitMask() {
    const Node& room = *GetNode();
    // Height of the field's lower edge above the room's. If the room is 800 high with its local
    // bottom at -400, and the frame's corner is at -250, this gives 150. The fade then pulls the
    // mask's top down by 650 and shows the lowest 150, while the background lifts the mask's
    // bottom by 150 and shows the upper 650.
    const float fieldBottom = room.InverseTransformPoint(_frame->WorldCorners()[0]).y - room.LocalRect().y;
    if (_isFade) {
        _mask->SetOffsetMax({0, fieldBottom - room.Height()});
    } else {
        _mask->SetOffsetMin({0, fieldBottom});
    }
    // The gradient takes the whole room's size and place, not the mask's, so cropping does not
    // squeeze its colours and the fade continues the background.
    _gradient->SetSize(room.Size());
    _gradient->SetPosition(room.Position());
}

void GameWindowViewColoredEllipseBackground::UpdateSize() {
    if (_gameWindow) PlaceEllipse(*GetNode(), *_gameWindow);
}

}  // namespace veltrix::screens
