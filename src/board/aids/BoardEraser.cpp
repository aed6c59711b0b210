#include "board/aids/BoardEraser.h"

#include "board/GameBoard.h"
#include "board/setup/BoardLevel.h"
#include "board_view/links/BindedArrowsRendererView.h"
#include "game_services/feedback/SoundManager.h"

namespace veltrix::board {

bool BoardEraser::IsEnabled() const {
    return _level.stage.gestures->GetGestureMode() == GestureMode::Eraser;
}

void BoardEraser::SetEnabled(bool enabled, bool isUsedUp) {
    if (enabled) {
        _level.sounds->PlayGridToggle();
        _level.stage.gestures->SetGestureMode(GestureMode::Eraser);
    } else if (IsEnabled()) {
        _level.stage.gestures->SetGestureMode(GestureMode::Default);
        _level.board.EraserDisabled.Raise(isUsedUp);
    }
}

void BoardEraser::OnClick(Vec2 point) {
    if (const std::optional<int> picked = GetClosestDotForEraser(point)) return OnEraserDotClicked(*picked);
    SetEnabled(false, false);
}

std::optional<int> BoardEraser::GetClosestDotForEraser(Vec2 point) const {
    const std::optional<int> picked = _level.taps.FindClosestArrow(point, TapResolver::Purpose::Erase);
    if (!picked || _level.field.State().IsArrowInActiveZone(*picked)) return std::nullopt;
    return picked;
}

void BoardEraser::OnEraserDotClicked(int index) {
    // An arrow still flying to a stop point is not erased, and takes no lock: a lock without the confirmation that
    // gives it back would leave the board taking no input.
    if (_level.board.IsEraserInProgress() || !_level.field.IsAtRest(index)) return;
    if (!_eraserLock.IsActiveLock()) _eraserLock = kit::InputLocker::Lock("eraser");
    _level.board.ArrowToEraseSelected.Raise(_level.field.Arrow(index));
}

void BoardEraser::StartEraseProcess(int index, Action onComplete) {
    BoostersVfxHolder& effects = *_level.stage.boostersVfx;
    // The running sweep would ignore this plan, and its arrows would be marked solved and never settled.
    if (effects.IsEraserInProgress()) return;
    // An automatic release that was already due may have taken the arrow since it was picked.
    if (!_level.field.IsAtRest(index)) {
        _eraserLock.Unlock();
        onComplete();
        return;
    }
    if (!_eraseGeometryWorld) {
        _eraseGeometryWorld.emplace(
            [this](const DotController& dot) { return _level.views.dots->GetDotWorldPosition(dot); });
    }
    const ArrowErasePlan plan = BuildPlan(index, *_eraseGeometryWorld);

    std::vector<int> erased = _level.field.WithBundle(index);
    if (erased.size() > 1) StartLinkEraseWipe(index, plan);
    // The picked arrow is settled last.
    std::erase(erased, index);
    erased.push_back(index);
    for (const int member : erased) _level.field.State().Solve(member);

    const auto settle = [this, erased, onComplete] {
        for (const int member : erased) EraseArrow(member);
        onComplete();
    };
    effects.PlayEraserVfx(plan, {this, settle});
}

void BoardEraser::StartLinkEraseWipe(int index, const ArrowErasePlan& plan) {
    board_view::BindedArrowsRendererView* links = _level.mechanics.Links();
    if (!links || plan.iconPath.size() < 2) return;
    const float duration = _level.stage.boostersVfx->EraserCellMoveDuration() * (plan.iconPath.size() - 1);
    links->StartEraseWipe(_level.field.Arrow(index), plan.iconPath.back(), plan.iconPath.front(), duration);
}

std::vector<Vec2> BoardEraser::GetEraseIconPath(int index) const {
    if (!_eraseGeometryBoard) _eraseGeometryBoard.emplace([](const DotController& dot) { return dot.GetPosition(); });
    return BuildPlan(index, *_eraseGeometryBoard).iconPath;
}

ArrowErasePlan BoardEraser::BuildPlan(int index, const EraserGeometryController& geometry) const {
    const BoardField& field = _level.field;
    return geometry.BuildPlan(field.Arrow(index), field.Arrows(field.WithBundle(index)));
}

void BoardEraser::EraseArrow(int index) {
    _eraserLock.Unlock();
    SetEnabled(false, true);
    _level.grid.SetEnabled(false);
    _level.mechanics.RestoreFreedStopPoints();
    _level.flights.AnnounceSolved(index);
}

}  // namespace veltrix::board
