/*
 * Hosts one level at a time on a stage of camera, picture, gestures and rectangle: it sizes them,
 * has the camera draw into the texture that the picture shows, and passes taps and holds to the
 * parts of the level. Gesture points arrive in rectangle space and are converted through the
 * camera to board space before a part sees them. Taps and holds are dropped until the level has
 * appeared.
 */
#include "board/GameBoard.h"

#include <utility>

#include "board/picture/RenderTextureCache.h"
#include "board/setup/BoardLevel.h"
#include "board/setup/LevelAdmission.h"
#include "core/container/ProjectContext.h"
#include "game_data/saves/GameSaveDataManager.h"

namespace veltrix::board {

using core::ProjectContext;

GameBoard::GameBoard(BoardStage stage) : _stage(std::move(stage)) {}

// Defined here, where BoardLevel is a complete type, as the unique_ptr needs that to delete it.
GameBoard::~GameBoard() = default;

void GameBoard::Awake() {
    OnRectSizeChanged();
}

void GameBoard::OnRectSizeChanged() {
    // The picture is square, so in a wide room the board is no wider than it is high.
    const Vec2 room = glm::max(GetNode()->Size(), Vec2(0));
    // A room of 1200 by 800 gives a rectangle of 800 by 800, and one of 600 by 800 keeps 600 by
    // 800; the picture is 800 by 800 in both.
    _stage.rect->SetSize({std::min(room.x, room.y), room.y});
    _stage.picture->GetNode()->SetSize(Vec2(room.y));
    // A mirrored window would swap left and right on the board, and in every drag.
    _stage.rect->SetLocalScale({GetNode()->LossyScale().x < 0 ? -1 : 1, 1});
}

void GameBoard::OnDestroy() {
    if (_stage.camera) _stage.camera->SetEnabled(false);
    Destroy(_stage.content);
}

BoardLevel& GameBoard::Level() const {
    if (!_level) throw std::logic_error("GameBoard has no level yet");
    return *_level;
}

game_data::GameSaveDataManager* GameBoard::GameSave() const {
    return _gameSave;
}

void GameBoard::SetGameSave(game_data::GameSaveDataManager* save) {
    _gameSave = save;
}

void GameBoard::InitializeWithLevelData(const levels::LevelData& level) {
    _stage.tabletGradient->Initialize();
    SetTexture(ProjectContext::Require<RenderTextureCache>().GetGameBoardTexture());
    // The old level is destroyed first, as the assignment alone would build the new one while the
    // old was still on the same stage.
    _level.reset();
    _level = std::make_unique<BoardLevel>(*this, _stage, AdmitLevel(level));
}

void GameBoard::RefreshRenderTextureSize() {
    OnRectSizeChanged();
    _stage.tabletGradient->Initialize();
    auto* cache = ProjectContext::GetInstance<RenderTextureCache>();
    const Canvas* canvas = GetNode()->Root()->GetComponent<Canvas>();
    if (!cache || !canvas) return;
    // Rounded up to whole pixels: a height of 333.5 at a scale of 1.5 is 500.25, so 501 is asked
    // for. A null from the cache keeps the present texture.
    const int pixelSize = CeilToInt(_stage.picture->GetNode()->Height() * canvas->ScaleFactor());
    if (const RenderTexturePtr texture = cache->EnsureBoardPixelSize(pixelSize)) SetTexture(texture);
}

void GameBoard::SetTexture(const RenderTexturePtr& texture) {
    _stage.picture->SetTexture(texture);
    _stage.camera->SetTargetTexture(texture);
}

// Input

void GameBoard::Subscribe() {
    // Keeps a second call from handling each gesture twice.
    Unsubscribe();
    _stage.gestures->OnClick.Subscribe(this, &GameBoard::OnInputClick);
    _stage.gestures->OnHold.Subscribe(this, &GameBoard::OnHold);
    _stage.gestures->OnInteractionEnd.Subscribe(this, &GameBoard::OnHoldEnd);
    // A second finger turns a hold into a zoom, after which no release is reported.
    _stage.gestures->OnZoomFinished.Subscribe(this, &GameBoard::OnHoldEnd);
    _isSubscribed = true;
}

void GameBoard::Unsubscribe() {
    // The exchange clears the flag even when the gesture handler is gone, so a repeated call does
    // nothing.
    if (!std::exchange(_isSubscribed, false) || !_stage.gestures) return;
    _stage.gestures->OnClick.UnsubscribeAll(this);
    _stage.gestures->OnHold.UnsubscribeAll(this);
    _stage.gestures->OnInteractionEnd.UnsubscribeAll(this);
    _stage.gestures->OnZoomFinished.UnsubscribeAll(this);
}

bool GameBoard::HasAppeared() const {
    return _level && _level->presentation.HasAppeared();
}

bool GameBoard::TakesInput() const {
    return HasAppeared() && _isSubscribed && _stage.gestures->IsActiveAndEnabled() && !kit::InputLocker::IsLocked();
}

void GameBoard::OnInputClick(Vec2 point, GestureMode mode) {
    if (!HasAppeared()) return;
    if (mode == GestureMode::Eraser) {
        _level->eraser.OnClick(RectToBoard(point));
    } else {
        _level->taps.OnClick(RectToBoard(point));
    }
}

void GameBoard::OnHold(Vec2 point) {
    if (HasAppeared()) _level->longTap.OnHoldOnBoard(RectToBoard(point));
}

void GameBoard::OnHoldEnd() {
    // Passed on whether or not the level has appeared, unlike the hold itself.
    if (_level) _level->longTap.OnHoldEnd();
}

Vec2 GameBoard::BoardUnitsPerPoint() const {
    // The camera sees twice its orthographic size from bottom to top: a size of 5 over a height of
    // 1000 points makes 0.01 units a point.
    const float perPoint = 2 * _stage.camera->OrthographicSize() / _stage.rect->Height();
    return {perPoint * _stage.camera->Aspect(), perPoint};
}

Vec2 GameBoard::RectToBoard(Vec2 rectPoint) const {
    // At 0.01 units a point on both axes and a camera at (2, 3), the point (100, 0) becomes (3,
    // 3).
    return rectPoint * BoardUnitsPerPoint() + _stage.camera->GetNode()->LocalPosition();
}

void GameBoard::ReleaseGroup(const std::function<void()>& release) {
    _isReleasingGroup = true;
    try {
        release();
    } catch (...) {
        _isReleasingGroup = false;
        throw;
    }
    // Lowered before the event, so listeners find the release over. When a member throws, the flag
    // is lowered too but the event is not raised.
    _isReleasingGroup = false;
    GroupReleased.Raise();
}

Vec2 GameBoard::BoardToRect(Vec2 boardPoint) const {
    return (boardPoint - _stage.camera->GetNode()->LocalPosition()) / BoardUnitsPerPoint();
}

Vec2 GameBoard::GridToRect(Vec2 gridPoint) const {
    return BoardToRect(Level().field.GridToLocal(gridPoint));
}

Vec2 GameBoard::GetLowestPartOnGrid(const Node& pictureRect) const {
    const Vec2 viewport = _stage.camera->WorldToViewportPoint(Level().views.arrows->GetLowestPartOfMesh());
    // Viewport coordinates run from 0 to 1, so with a centred pivot and a picture 800 high, a
    // viewport y of 0.25 lies 200 below the pivot.
    return _stage.rect->TransformPoint((viewport - pictureRect.Pivot()) * pictureRect.Size());
}

}  // namespace veltrix::board
