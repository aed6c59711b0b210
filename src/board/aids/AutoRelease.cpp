#include "board/aids/AutoRelease.h"

#include "board/GameBoard.h"
#include "board/setup/BoardLevel.h"
#include "engine/base/Random.h"
#include "game_data/saves/GameSaveDataManager.h"

namespace veltrix::board {

bool AutoRelease::IsMistaken(int index) const {
    const ArrowController* arrow = _level.field.FindArrow(index);
    if (!arrow) return false;
    if (arrow->State() == ArrowState::Mistake) return true;
    if (!_level.field.State().IsLinked(index)) return false;

    // Only the save remembers the mistake of a group.
    const game_data::GameSaveDataManager* save = _level.board.GameSave();
    const auto model = save ? save->Model() : nullptr;
    return model && index < std::ssize(model->arrows) && model->arrows[index].state == ArrowState::Mistake;
}

bool AutoRelease::IsReleasable(int index) const {
    const BoardField& field = _level.field;
    // An arrow already gone or still flying to a stop point would be launched a second time from where it no longer
    // lies.
    if (!field.IsAtRest(index) || field.State().Modifiers().HasStopPointAt(field.End(index).cell)) return false;
    return IsArrowAutoReleasable(index);
}

bool AutoRelease::IsArrowAutoReleasable(int index) const {
    return IsAutoReleaseDirectionUsable(index, ArrowEnd::Head, false) ||
           (_level.field.State().IsTwoSided(index) && IsAutoReleaseDirectionUsable(index, ArrowEnd::Tail, false));
}

bool AutoRelease::TryRelease(int index) {
    if (!IsMistaken(index) || !IsReleasable(index)) return false;
    if (!_level.bundles.TryReleaseByIndex(index)) _level.flights.Release(index, PickAutoReleaseDirection(index, false));
    return true;
}

ArrowEnd AutoRelease::PickAutoReleaseDirection(int index, bool mustLeaveField) const {
    const levels::BoardState& state = _level.field.State();
    if (!state.IsTwoSided(index) || state.IsLinked(index)) return ArrowEnd::Head;
    if (!IsAutoReleaseDirectionUsable(index, ArrowEnd::Tail, mustLeaveField)) return ArrowEnd::Head;
    if (!IsAutoReleaseDirectionUsable(index, ArrowEnd::Head, mustLeaveField)) return ArrowEnd::Tail;

    const bool isHeadClear = levels::IsDirectionClear(state, index, ArrowEnd::Head);
    const bool isTailClear = levels::IsDirectionClear(state, index, ArrowEnd::Tail);
    const bool takesTail = isHeadClear == isTailClear ? Random::Shared().Range(0, 2) == 1 : isTailClear;
    return takesTail ? ArrowEnd::Tail : ArrowEnd::Head;
}

bool AutoRelease::IsAutoReleaseDirectionUsable(int index, ArrowEnd end, bool mustLeaveField) const {
    const levels::BoardState& state = _level.field.State();
    if (mustLeaveField) return levels::IsDirectionClear(state, index, end);
    // Not onto the cells where an arrow flying to a stop point is about to be laid: two arrows would hold one cell.
    return levels::IsArrowSideTappable(state, index, end) && !_level.flights.WouldLandOnFlyingArrow(index, end);
}

Rect AutoRelease::GetAutoReleaseFocusBounds(int index) const {
    return _level.field.BoundsOf(_level.field.WithBundle(index));
}

bool AutoRelease::IsInView(int index) const {
    if (!_level.field.FindArrow(index)) return false;
    const Rect bounds = GetAutoReleaseFocusBounds(index);
    const CameraMoveController& camera = *_level.stage.cameraMove;
    return camera.IsLocalPointVisible(bounds.Min(), 0) && camera.IsLocalPointVisible(bounds.Max(), 0);
}

void AutoRelease::MoveCameraTo(int index, Action onComplete) {
    // Nothing to show: whoever waits for the camera goes on at once.
    if (!_level.field.FindArrow(index)) return onComplete();
    const std::vector<int> arrows = _level.field.WithBundle(index);
    _level.stage.cameraMove->MoveTo(_level.field.FocusOf(arrows), GetAutoReleaseFocusBounds(index),
                                    std::move(onComplete), /*forceMove=*/true);
}

}  // namespace veltrix::board
