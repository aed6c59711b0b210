// The operations that the board hands on to the parts of its level.

#include <set>

#include "board/GameBoard.h"
#include "board/setup/BoardLevel.h"

namespace veltrix::board {

// Level() throws while no level is set, and so does each operation below that goes straight
// through it. Those that test _level first answer zero, null or false instead.
void GameBoard::RestoreInitialArrowGeometry(std::span<const levels::ArrowData> arrows) {
    Level().presentation.RestoreInitialArrowGeometry(arrows);
}

const levels::BoardState& GameBoard::State() const {
    return Level().field.State();
}

// The test has to come before State(), which would throw without a level.
int GameBoard::TotalArrows() const {
    return _level ? State().TotalArrows() : 0;
}

int GameBoard::RemainingArrows() const {
    return _level ? State().RemainingArrows() : 0;
}

ArrowController* GameBoard::GetArrowByIndex(int index) const {
    return _level ? _level->field.FindArrow(index) : nullptr;
}

bool GameBoard::HasArrowFlyingToStopPoint() const {
    return _level && _level->flights.HasArrowFlyingToStopPoint();
}

bool GameBoard::HasZoneUnlockInProgress() const {
    return _level && State().HasZoneUnlockInProgress();
}

std::vector<int> GameBoard::ShowHint(const std::set<int>& skipIndices) {
    return Level().hints.ShowHint(skipIndices);
}

// Can be asked at any time, whereas ShowHint needs a level.
bool GameBoard::HasHintableArrow(const std::set<int>& skipIndices) const {
    return _level && _level->hints.HasHintableArrow(skipIndices);
}

bool GameBoard::IsGridEnabled() const {
    return _level && _level->grid.IsEnabled();
}

void GameBoard::SetGridEnabled(bool enabled) {
    Level().grid.SetEnabled(enabled);
}

void GameBoard::SetEraserEnabled(bool enabled, bool isUsedUp) {
    Level().eraser.SetEnabled(enabled, isUsedUp);
}

// Asks the stage's effects and not the level, so it also answers on an empty board.
bool GameBoard::IsEraserInProgress() const {
    return _stage.boostersVfx->IsEraserInProgress();
}

// Only the index is handed on, so the eraser is not tied to this controller, which is replaced
// when the arrow is laid anew.
void GameBoard::StartEraseProcess(const ArrowController& arrow, Action onComplete) {
    Level().eraser.StartEraseProcess(arrow.Index(), std::move(onComplete));
}

std::vector<Vec2> GameBoard::GetEraseIconPath(const ArrowController& arrow) const {
    return Level().eraser.GetEraseIconPath(arrow.Index());
}

bool GameBoard::HasMagicStickArrows() const {
    return _level && _level->magicStick.HasArrows();
}

// Call it before the wand is played and the selection released, since both work on what is chosen
// here. The list comes back by reference, so copy it if it has to outlast the level.
const std::vector<int>& GameBoard::GetMagicStickArrows() {
    return Level().magicStick.Select();
}

void GameBoard::PlayMagicWandVfx(Action onComplete) {
    Level().magicStick.PlayWand(std::move(onComplete));
}

std::vector<int> GameBoard::ReleaseMagicStickArrows() {
    return Level().magicStick.ReleaseSelection();
}

bool GameBoard::IsMagicWandInProgress() const {
    return _stage.boostersVfx->IsMagicWandInProgress();
}

// This and the other automatic-release operations throw without a level and do not answer false.
bool GameBoard::IsArrowMistakenByIndex(int index) const {
    return Level().autoRelease.IsMistaken(index);
}

bool GameBoard::IsCellTakenByUnsolvedArrow(Vec2Int cell) const {
    return Level().field.IsCellTakenByUnsolvedArrow(cell);
}

bool GameBoard::IsAutoReleasableByIndex(int index) const {
    return Level().autoRelease.IsReleasable(index);
}

bool GameBoard::TryReleaseArrowByIndex(int index) {
    return Level().autoRelease.TryRelease(index);
}

bool GameBoard::IsArrowInView(int index) const {
    return Level().autoRelease.IsInView(index);
}

void GameBoard::MoveCameraToArrow(int index, Action onComplete) {
    Level().autoRelease.MoveCameraTo(index, std::move(onComplete));
}

// The camera's movement belongs to the stage, so neither this nor the return needs a level.
void GameBoard::AnimateToCenterAndZoomOut(Action onComplete) {
    _stage.cameraMove->AnimateToCenterAndZoomOut(std::move(onComplete));
}

void GameBoard::ReturnFromZoomOut() {
    _stage.cameraMove->ReturnFromZoomOut();
}

Sequence GameBoard::AnimateFinish(float duration) {
    return Level().presentation.AnimateFinish(duration);
}

// The arrows are laid out first, then the camera's own target is returned. It is no snapshot:
// whatever the camera draws later shows in it as well.
RenderTexturePtr GameBoard::ResetArrowsAndGetTexture() {
    Level().presentation.PrepareMiniature();
    return _stage.camera->TargetTexture();
}

// Expects ResetArrowsAndGetTexture to have been called, as that prepares the miniature played
// here.
void GameBoard::PlayArrowsAppearForWinScreen() {
    Level().presentation.PlayMiniatureAppear();
}

}  // namespace veltrix::board
