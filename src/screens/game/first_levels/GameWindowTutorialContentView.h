#pragma once

#include <vector>

#include "screens/game/content/AbstractWindowContent.h"
#include "screens/game/tutorials/pointers/CursorView.h"
#include "screens/game/tutorials/pointers/TooltipView.h"

namespace veltrix::board {
class GameBoard;
}

namespace veltrix::screens {

class NavBarController;

/// The fingers and the tooltip of the first levels' lessons. It lies over the game field.
class GameWindowTutorialContentView final : public AbstractWindowContent {
public:
    static ui::Element Template() {
        return ui::View<GameWindowTutorialContentView>(&GameWindowTutorialContentView::Compose);
    }

    /// `disabledUi` is what the first lesson hides, along with the navigation bar's buttons.
    void SetSurroundings(board::GameBoard* gameBoard, NavBarController* navBar, std::vector<Ref<Node>> disabledUi);
    board::GameBoard* GameBoard() const { return _gameBoard; }

    /// Beneath the lowest arrow.
    Vec2 TooltipPosition1() const;
    /// Near the bottom of the field.
    Vec2 TooltipPosition2() const { return _tooltipPosition2->Position(); }

    /// The offset is in the board's units, from the camera's centre.
    void ShowCursorTapAnimation(Vec2 offset, float delay);
    void ShowCursorZoomAnimation(Vec2 point, float delay);
    void ShowTooltip(Vec2 point, const std::string& textKey, const TooltipView::AppearSettings& settings);
    void HideCursor();
    void HideTooltip() { _tooltipView->Hide(); }
    void SetUiDisabled();

    /// A window opened again starts without the last level's hints.
    void OnInit(const std::any& data) override;

private:
    ui::Element Compose();

    Ref<board::GameBoard> _gameBoard;
    Ref<NavBarController> _navBar;
    std::vector<Ref<Node>> _disabledUi;
    Ref<CursorView> _cursorView;
    /// Made on first use.
    Ref<CursorView> _cursorMirrored;
    Ref<TooltipView> _tooltipView;
    Ref<Node> _tooltipPosition2;
};

}  // namespace veltrix::screens
