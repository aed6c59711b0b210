/*
 * Picks at most one lesson as the window opens, tapping or zooming, and runs it between
 * subscribing and unsubscribing. OnInit stores the choice in _lesson, which the other overrides
 * read, so it has to come first. The view draws the cursor and the tooltip, while the board's
 * events, the boosters and the tooltip's tap tell that the player has understood. Both lessons end
 * in EndHint, which drops the board and booster handlers and hides the hints. The profile
 * subscription outlives that and lasts until OnUnsubscribe.
 */
#include "screens/game/first_levels/GameWindowTutorialContentController.h"

#include "core/container/ProjectContext.h"
#include "game_data/profiles/GameProfileManager.h"
#include "game_services/Constants.h"
#include "game_services/analytics/GameAnalyticsController.h"
#include "game_services/modes/GameModeController.h"
#include "screens/game/window/GameWindowView.h"

namespace veltrix::screens {
namespace {

namespace tutorial = game_services::constants::tutorial;
using core::ProjectContext;

constexpr float kCursorDelayFirst = 0.6f;
constexpr float kTooltipDelayFirst = 0.4f;
constexpr float kCursorDelaySecond = 0.9f;
constexpr float kTooltipDelaySecond = 0.2f;

// The steps, as analytics knows them.
constexpr char kTapScreen[] = "1";
constexpr char kRestOfLevelScreen[] = "2";
constexpr char kZoomScreen[] = "3";
constexpr char kContinue[] = "continue";

}  // namespace

GameWindowTutorialContentController::GameWindowTutorialContentController(GameWindowTutorialContentView* view)
    : AbstractWindowContentController(view),
      _analytics(&ProjectContext::Require<game_services::GameAnalyticsController>()),
      _profile(&ProjectContext::Require<game_data::GameProfileManager>()) {}

void GameWindowTutorialContentController::OnInit(Data data) {
    AbstractWindowContentController::OnInit(data);
    // Chosen once and kept. Completing the zoom lesson changes the profile but not _lesson, so
    // IsEnabled stays true and OnUnsubscribe still cleans up.
    _lesson = ChooseLesson();
    _view->GetNode()->SetActive(IsEnabled());
}

GameWindowTutorialContentController::Lesson GameWindowTutorialContentController::ChooseLesson() const {
    const auto mode = ProjectContext::Require<game_services::GameModeController>().ActualGameMode();
    if (mode != game_data::GameMode::Default) return Lesson::None;
    if (_model.levelIndex == tutorial::kFirstTutorialLevelIndex && _model.isNewGame) return Lesson::Tap;
    const bool isZoomLevel = _model.levelIndex == tutorial::kSecondTutorialLevelIndex;
    return isZoomLevel && !_profile->IsZoomTutorialCompleted() ? Lesson::Zoom : Lesson::None;
}

void GameWindowTutorialContentController::ShowLogic() {
    AbstractWindowContentController::ShowLogic();
    if (IsUiBlocked()) _view->SetUiDisabled();
}

void GameWindowTutorialContentController::OnSubscribe() {
    AbstractWindowContentController::OnSubscribe();
    if (!IsEnabled()) return;
    if (_lesson == Lesson::Tap) {
        StartTapLesson();
    } else {
        StartZoomLesson();
    }
    _profile->LevelsCompletedCountChanged.Subscribe(
        this, &GameWindowTutorialContentController::OnLevelsCompletedCountChanged);
}

void GameWindowTutorialContentController::OnUnsubscribe() {
    AbstractWindowContentController::OnUnsubscribe();
    if (!IsEnabled()) return;
    // EndHint works through the view, hence the check before it. It runs here too because the
    // window may close before the player has done what the lesson asks.
    if (_view) EndHint();
    if (_profile) _profile->LevelsCompletedCountChanged.UnsubscribeAll(this);
}

void GameWindowTutorialContentController::StartTapLesson() {
    _view->GameBoard()->ArrowMoveCorrect.Subscribe(this, [this](const auto&) { OnFirstArrowSolved(); });
    _view->ShowCursorTapAnimation({0, 0}, kCursorDelayFirst);
    _view->ShowTooltip(_view->TooltipPosition1(), "game_screen_tip_remove",
                       {.delay = kTooltipDelayFirst, .showTip = true, .offsetY = 8});
    _analytics->SendTutorialDisplay(kTapScreen);
}

// Closes step 1 before opening step 2. EndHint then drops the ArrowMoveCorrect handler that led
// here, so later arrows report nothing.
void GameWindowTutorialContentController::OnFirstArrowSolved() {
    _analytics->SendTutorialAction(kTapScreen, kContinue);
    _analytics->SendTutorialDisplay(kRestOfLevelScreen);
    EndHint();
}

// Subscribed for either lesson, but only a count of exactly 1 ends the tutorial in analytics. A
// total of 6 during the zoom lesson, say, returns at once.
void GameWindowTutorialContentController::OnLevelsCompletedCountChanged(uint32_t total) {
    if (total != 1) return;
    _analytics->SendTutorialAction(kRestOfLevelScreen, kContinue);
    _analytics->SendTutorialFinish();
}

void GameWindowTutorialContentController::StartZoomLesson() {
    // The flag may have been set since OnInit chose the lesson, for instance when the window
    // subscribes again after the lesson was completed.
    if (_profile->IsZoomTutorialCompleted()) return;
    const Action complete{this, &GameWindowTutorialContentController::CompleteZoomLesson};
    // Takes and ignores whatever arguments an event passes, so one handler fits all three
    // gestures.
    const auto onGesture = [complete](auto...) { complete(); };
    board::GestureHandler& gestures = *_view->GameBoard()->Gestures();
    gestures.OnZoom.Subscribe(this, onGesture);
    gestures.OnDragDelta.Subscribe(this, onGesture);
    gestures.OnClick.Subscribe(this, onGesture);
    // A booster's tap ends the lesson too, and the booster goes on as usual.
    _boosterClick = complete;
    if (BoostersContentView* boosters = Boosters()) boosters->SubscribeBoostersForTutorial(_boosterClick);

    _view->ShowCursorZoomAnimation({0, 0}, kCursorDelaySecond);
    _view->ShowTooltip(_view->TooltipPosition2(), "game_screen_tip_zoom",
                       {.delay = kTooltipDelaySecond, .onTap = complete});
    _analytics->SendTutorialDisplay(kZoomScreen);
}

// Reached from a gesture, a booster or the tooltip, whichever comes first. EndHint then removes
// the gesture and booster handlers, so a drag that follows a zoom doesn't complete the lesson
// twice.
void GameWindowTutorialContentController::CompleteZoomLesson() {
    _profile->SetIsZoomTutorialCompleted(true);
    _analytics->SendTutorialAction(kZoomScreen, kContinue);
    EndHint();
}

BoostersContentView* GameWindowTutorialContentController::Boosters() const {
    auto* window = _view->GetNode()->GetComponentInParent<GameWindowView>();
    return window ? window->BoostersContent() : nullptr;
}

// Serves both lessons and may run twice, at completion and again from OnUnsubscribe, so each step
// has to bear having nothing left to undo.
void GameWindowTutorialContentController::EndHint() {
    board::GameBoard& gameBoard = *_view->GameBoard();
    gameBoard.ArrowMoveCorrect.UnsubscribeAll(this);
    gameBoard.Gestures()->OnZoom.UnsubscribeAll(this);
    gameBoard.Gestures()->OnDragDelta.UnsubscribeAll(this);
    gameBoard.Gestures()->OnClick.UnsubscribeAll(this);
    // _boosterClick is empty in the tap lesson, and the exchange empties it after the zoom lesson,
    // so the boosters are asked to unsubscribe only an action they were given.
    if (BoostersContentView* boosters = Boosters(); boosters && _boosterClick) {
        boosters->UnsubscribeBoostersForTutorial(std::exchange(_boosterClick, {}));
    }
    _view->HideCursor();
    _view->HideTooltip();
}

}  // namespace veltrix::screens
