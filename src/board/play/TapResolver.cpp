#include "board/play/TapResolver.h"

#include <utility>

#include "board/GameBoard.h"
#include "board/setup/BoardLevel.h"
#include "board_view/field/DotController.h"
#include "game_data/config/ConfigGroups.h"
#include "game_data/saves/GameSaveDataManager.h"
#include "ui/kit/input/InputLocker.h"

namespace veltrix::board {

using game_data::TouchNewType;
using levels::WayOutcome;

std::optional<int> TapResolver::FindClosestArrow(Vec2 point, Purpose purpose) const {
    const levels::BoardState& state = _level.field.State();
    const bool isPlainTouch = _level.config->TouchNew().Type() == TouchNewType::Default;
    // With the plain touch, the dots of a solved arrow swallow a tap, and those of a locked one a pick for the eraser.
    const bool seesSolved = isPlainTouch && purpose == Purpose::Tap;
    const bool seesLocked = isPlainTouch && purpose == Purpose::Erase;

    const float radius = GetDetectionRadius();
    float bestSquare = radius * radius;
    const DotController* best = nullptr;
    for (const ArrowController* arrow : _level.field.Arrows()) {
        if (!seesSolved && state.IsSolved(arrow->Index())) continue;
        for (const DotController* dot : arrow->GetDots()) {
            const float square = board_view::SquareLength(dot->GetPosition() - point);
            if (isPlainTouch ? square >= bestSquare : square > bestSquare) continue;
            if (!seesLocked && state.IsInAnyActiveLockedZone(dot->GetIndex())) continue;
            bestSquare = square;
            best = dot;
        }
    }
    return best ? state.ArrowAt(best->GetIndex()) : std::nullopt;
}

float TapResolver::GetDetectionRadius() const {
    const game_data::TouchNewConfigGroup& touch = _level.config->TouchNew();
    const float cell = _level.field.CellSize();
    const float zoomReach = _level.stage.cameraMove->ZoomRadiusFactor() * touch.ZoomDetectionScale();
    switch (touch.Type()) {
        case TouchNewType::Detection: return cell * touch.DetectionRadius();
        case TouchNewType::Zoom: return cell * (zoomReach + 1);
        case TouchNewType::All: return cell * (touch.DetectionRadius() + zoomReach);
        default: return cell;
    }
}

void TapResolver::OnClick(Vec2 point) {
    const std::optional<int> arrow = FindClosestArrow(point);
    // A tap on an arrow still flying to a stop point would launch it from where it no longer lies, and cost a move.
    if (!arrow || !_level.field.IsAtRest(*arrow)) return;
    const game_data::GameSaveDataManager* save = _level.board.GameSave();
    if (save && save->IsMovesLevel() && save->MovesRemaining() == 0) return;

    _level.board.ArrowTapped.Raise(*arrow);
    Resolve({*arrow, point});
}

void TapResolver::ReplayDeferredTap() {
    const std::optional<Tap> tap = std::exchange(_deferredTap, std::nullopt);
    if (!tap || !_level.field.IsAtRest(tap->arrow)) return;
    if (_level.eraser.IsEnabled() || _level.board.IsEraserInProgress() || kit::InputLocker::IsLocked()) return;
    // The loss follows the end of the last bounce, which a release of that arrow would cut short.
    const game_data::GameSaveDataManager* save = _level.board.GameSave();
    if (save && !save->IsMovesLevel() && save->LivesRemaining() == 0) return;
    Resolve(*tap);
}

void TapResolver::Resolve(Tap tap) {
    if (_level.bundles.TryHandleTap(tap.arrow)) return;

    BoardField& field = _level.field;
    field.Arrow(tap.arrow).AbortCollisionAnimation();
    const ArrowEnd end = field.TappedEnd(tap.arrow, tap.point);
    const levels::Way way = levels::FindWay(field.State(), tap.arrow, end);

    const bool isBlockerLeaving = way.outcome == WayOutcome::HitsArrow && !field.IsAtRest(*way.blocker);
    // A release onto the cells where another arrow is about to come to rest would lay two arrows over each other.
    if (isBlockerLeaving || _level.flights.WouldLandOnFlyingArrow(tap.arrow, end)) {
        _deferredTap = tap;
    } else if (way.IsMistake()) {
        _level.mistakes.PlayMistake(tap.arrow, end, way);
    } else {
        _level.flights.Release(tap.arrow, end);
    }
}

}  // namespace veltrix::board
