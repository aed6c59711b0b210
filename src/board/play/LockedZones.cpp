/*
 * Connects the view of the locked zones with the board state. The constructor creates the view
 * only when the level has zones, so the public methods check it for null, while the private
 * helpers run only once it exists. The view drives the unlocking: its flight event may move the
 * camera, and its unlock event then opens the zone in the state and shows what no closed zone
 * covers any more.
 */
#include "board/play/LockedZones.h"

#include "board/GameBoard.h"
#include "board/setup/BoardLevel.h"
#include "board_view/zones/LockedZonesRendererView.h"

namespace veltrix::board {

LockedZones::LockedZones(BoardLevel& level, const levels::LevelData& data) : _level(level) {
    if (data.lockedZones.empty()) return;
    _view = level.views.Add<board_view::LockedZonesRendererView>("LockedZones");
    _view->SetZones(data.lockedZones, data.arrows, data.fieldWidth, data.fieldHeight, data.id);
    _view->ZoneUnlockFlightStarted.Subscribe(this, &LockedZones::OnZoneUnlockFlightStarted);
    _view->ZoneUnlocked.Subscribe(this, &LockedZones::OnLockedZoneUnlocked);
    HideElementsInLockedZones();
}

void LockedZones::OnArrowSolved(int index) {
    if (_view) _view->OnArrowSolved(index);
}

void LockedZones::OnArrowMoved(int index) {
    if (_view) _view->MoveKeysToArrow(index, {.positions = _level.field.State().Body(index).ToPositions()});
}

void LockedZones::OnHitFromOutside(int zone, Vec2Int approachDirection) {
    if (_view) _view->PlayBounce(zone, approachDirection);
}

void LockedZones::PlayKeyMistake(int index, Vec2Int direction, float collisionDistance) {
    if (_view) _view->PlayKeyMistakeAnimation(index, board_view::GridDirToLocal(direction), collisionDistance);
}

void LockedZones::ShowClosed(const levels::LevelData* original) {
    if (!_view) return;
    // Unsubscribing first keeps later unlock events of the view from changing the board while the
    // zones are shown shut.
    _view->ZoneUnlockFlightStarted.UnsubscribeAll(this);
    _view->ZoneUnlocked.UnsubscribeAll(this);
    // With a null `original`, the view keeps the zones and arrows it already has and only returns
    // to its closed state.
    if (original) {
        _view->SetZones(original->lockedZones, original->arrows, original->fieldWidth, original->fieldHeight,
                        _level.levelId);
    }
    _view->RestoreClosedState();
}

void LockedZones::HideElementsInLockedZones() {
    const BoardField& field = _level.field;
    for (ArrowController* arrow : field.Arrows()) {
        if (field.State().IsArrowInActiveZone(arrow->Index())) arrow->SetHidden(true);
    }
    for (DotController* dot : field.Dots()) {
        if (field.State().IsInAnyActiveLockedZone(dot->GetIndex())) dot->SetEnabled(false);
    }
    ShowMechanicsOutsideZones();
}

// Mechanics and key views are both switched by the same test on the current state, so this must
// run again after each change of the active zones.
void LockedZones::ShowMechanicsOutsideZones() {
    const auto isOutside = [this](Vec2Int cell) { return !_level.field.State().IsInAnyActiveLockedZone(cell); };
    _level.mechanics.SetActiveByPredicate(isOutside);
    _view->SetKeyViewsActiveByPredicate(isOutside);
}

void LockedZones::OnZoneUnlockFlightStarted(Vec2 center) {
    CameraMoveController& camera = *_level.stage.cameraMove;
    // The camera stays put when the padlock's flight can already be seen; the target rectangle has
    // no size, just a centre.
    if (!camera.IsLocalPointVisible(center)) camera.MoveTo(center, Rect::FromCenter(center, Vec2(0)));
}

void LockedZones::OnLockedZoneUnlocked(int zone) {
    levels::BoardState& state = _level.field.State();
    // The state is unlocked first, as the checks below ask it which zones are still active; done
    // later, they would leave this zone's content hidden.
    state.Unlock(zone);
    for (ArrowController* arrow : _level.field.Arrows()) {
        // Solved arrows are hidden as well, but for good, so opening a zone must not bring them
        // back.
        if (!arrow->Model().IsHidden() || state.IsSolved(arrow->Index())) continue;
        // An arrow that still lies in another active zone stays hidden until that one opens.
        if (state.IsArrowInActiveZone(arrow->Index())) continue;
        // Arrows are placed with a clear colour and the appear animation skips hidden ones, so
        // without this line the arrow would be shown but remain invisible.
        arrow->SetColor(arrow->State());
        arrow->SetHidden(false);
    }
    for (DotController* dot : _level.field.Dots()) {
        if (!dot->IsEnabled() && !state.IsInAnyActiveLockedZone(dot->GetIndex())) dot->SetEnabled(true);
    }
    ShowMechanicsOutsideZones();
    _level.grid.Refresh();
    // Raised last, so that listeners find the state, the arrows and the grid already up to date.
    _level.board.LockedZoneUnlocked.Raise(zone);
}

}  // namespace veltrix::board
