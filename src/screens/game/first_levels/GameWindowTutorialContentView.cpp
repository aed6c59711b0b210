/*
 * Holds the lesson's cursor, tooltip and a marker for the tooltip's place, and moves or hides them
 * when the controller asks. Compose fills the references to these nodes. SetSurroundings supplies
 * the board and the navigation bar, and must come before the calls that read them, such as
 * ShowCursorTapAnimation and SetUiDisabled. The second cursor exists only after the first pinch,
 * so code shared with the tap lesson checks it for null.
 */
#include "screens/game/first_levels/GameWindowTutorialContentView.h"

#include "board/GameBoard.h"
#include "screens/game/tutorials/pointers/BoardPointing.h"
#include "screens/menu/nav_bar/NavBarController.h"

namespace veltrix::screens {
namespace {

// Each finger stands this far from the pinch's centre: around {0, 0} they sit at x = 45 and x =
// -45, 90 apart.
constexpr Vec2 kPinchHalfGap{45, 0};
constexpr float kZoomTooltipHeight = 76;

}  // namespace

ui::Element GameWindowTutorialContentView::Compose() {
    return ui::Box(ui::Element("ZoomTooltipPlace").At(Align::Bottom, {0, kZoomTooltipHeight}).Into(_tooltipPosition2),
                   TooltipView::Template().Into(_tooltipView), CursorView::Template().Into(_cursorView));
}

void GameWindowTutorialContentView::SetSurroundings(board::GameBoard* gameBoard, NavBarController* navBar,
                                                    std::vector<Ref<Node>> disabledUi) {
    _gameBoard = gameBoard;
    _navBar = navBar;
    _disabledUi = std::move(disabledUi);
}

void GameWindowTutorialContentView::OnInit(const std::any& data) {
    AbstractWindowContent::OnInit(data);
    _cursorView->GetNode()->SetActive(false);
    if (_cursorMirrored) _cursorMirrored->GetNode()->SetActive(false);
    _tooltipView->GetNode()->SetActive(false);
}

Vec2 GameWindowTutorialContentView::TooltipPosition1() const {
    return _gameBoard->GetLowestPartOnGrid(*_gameBoard->Picture()->GetNode());
}

void GameWindowTutorialContentView::ShowCursorTapAnimation(Vec2 offset, float delay) {
    // The target lies on the board's picture, seen through the board's own camera, so it is
    // converted first and set as a position. The pinch below uses anchored positions instead.
    const Vec2 point = PointOnBoardPicture(*_gameBoard->RenderCamera(), *_gameBoard->Picture()->GetNode(), offset);
    _cursorView->Rect()->SetPosition(point);
    _cursorView->ShowFade(delay, {_cursorView, &CursorView::AnimateTap});
}

void GameWindowTutorialContentView::ShowCursorZoomAnimation(Vec2 point, float delay) {
    // Built once and reused by later pinches. The negative x scale flips it into the opposite
    // finger.
    if (!_cursorMirrored) {
        _cursorMirrored = ui::Build<CursorView>(GetNode(), CursorView::Template());
        _cursorMirrored->Rect()->SetLocalScale({-1, 1});
    }
    _cursorView->Rect()->SetAnchoredPosition(point + kPinchHalfGap);
    _cursorMirrored->Rect()->SetAnchoredPosition(point - kPinchHalfGap);
    _cursorView->ShowZoomAnimation(delay);
    _cursorMirrored->ShowZoomAnimation(delay);
}

void GameWindowTutorialContentView::ShowTooltip(Vec2 point, const std::string& textKey,
                                                const TooltipView::AppearSettings& settings) {
    _tooltipView->SetPosition(point, settings.offsetY);
    _tooltipView->Show(textKey, settings);
}

void GameWindowTutorialContentView::HideCursor() {
    _cursorView->Hide();
    if (_cursorMirrored) _cursorMirrored->Hide();
}

// Works one way: this class has no call that switches these nodes on again.
void GameWindowTutorialContentView::SetUiDisabled() {
    for (const Ref<Node>& node : _disabledUi) node->SetActive(false);
    for (NavBarButton* button : _navBar->GetNode()->GetComponentsInChildren<NavBarButton>()) {
        button->GetNode()->SetActive(false);
    }
}

}  // namespace veltrix::screens
