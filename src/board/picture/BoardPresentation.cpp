#include "board/picture/BoardPresentation.h"

#include <algorithm>

#include "board/GameBoard.h"
#include "board/camera/CameraMoveController.h"
#include "board/setup/BoardLevel.h"
#include "board_view/effects/BoardFinishAnimation.h"
#include "engine/tween/Tweens.h"
#include "game_data/saves/GameSaveDataManager.h"
#include "game_services/AnimationConstants.h"

namespace veltrix::board {
namespace {

/// A field that overflows the view by less than this is not worth a zoom.
constexpr float kZoomThreshold = 1.1f;
constexpr float kZoomOutDuration = 1.5f;
constexpr float kZoomBackDuration = 1.2f;

}  // namespace

void BoardPresentation::PlayLevelAppear() {
    const BoardAppearAnimation::Options options{
        .delay = kAppearDelay,
        .owner = _level.stage.content.Get(),
        .isCameraZoomNeeded = [this] { return IsCameraZoomNeeded(); },
        .playCameraZoom = [this] { return PlayCameraAppearAnimation(); },
        .onComplete = {this, &BoardPresentation::OnLevelAppeared},
        .onArrowArrived = {this, [this](ArrowController& arrow) { _level.mechanics.OnArrowAppeared(arrow); }},
    };
    _appearAnimation.Play(_level.field.Arrows(), options);
    _level.stage.cameraMove->SetEnabled(false);
}

float BoardPresentation::CalculateAppearOrthoSize() const {
    const Vec2 rect = _level.stage.rect->Size();
    const Vec2 visible(rect.x, rect.y - 2 * _level.stage.fadeSize);
    if (visible.x <= 0 || visible.y <= 0) return 0;
    const Vec2 cellsPerPoint = Vec2(_level.field.Size()) / visible;
    return _level.field.CellSize() * rect.y / 2 * std::max(cellsPerPoint.x, cellsPerPoint.y);
}

float BoardPresentation::CalculateFittedOrthoSize() const {
    const CameraMoveController& cameraMove = *_level.stage.cameraMove;
    const float cell = _level.field.CellSize();
    const float start = cameraMove.BaseDefaultOrthoSize() * cell;
    const float whole = CalculateAppearOrthoSize();
    if (whole <= 0 || whole >= start) return start;
    // Half a cell of room on each side, as the size that shows the whole field leaves none.
    const Vec2 field(_level.field.Size());
    const float roomy = whole * std::max((field.x + 1) / field.x, (field.y + 1) / field.y);
    return std::clamp(roomy, cameraMove.BaseZoomInMax() * cell, start);
}

bool BoardPresentation::IsCameraAppearAnimationNeeded() const {
    return CalculateAppearOrthoSize() > _level.stage.camera->OrthographicSize() * kZoomThreshold;
}

bool BoardPresentation::IsCameraZoomNeeded() {
    // A field that the camera's own view holds with room to spare opens as large as the closest zoom allows; at the
    // camera's size a small field filled a corner of a tablet. A larger one opens at that size, after a look at the
    // whole.
    _level.stage.camera->SetOrthographicSize(CalculateFittedOrthoSize());
    return IsCameraAppearAnimationNeeded();
}

Tween BoardPresentation::PlayCameraAppearAnimation() {
    Camera* camera = _level.stage.camera;
    const float restSize = camera->OrthographicSize();
    const float appearSize = CalculateAppearOrthoSize();
    const auto zoomTo = [camera](float size, float duration) {
        const auto get = [camera] { return camera->OrthographicSize(); };
        return tween::ToFloat(
            camera, get, [camera](float value) { camera->SetOrthographicSize(value); }, size, duration);
    };
    return Sequence::Create(this)
        .Append(zoomTo(appearSize, kZoomOutDuration).SetEase(game_services::curves::DefaultCurve()))
        .Append(zoomTo(restSize, kZoomBackDuration).SetEase(game_services::curves::EaseBoth()));
}

void BoardPresentation::OnLevelAppeared() {
    _hasAppeared = true;
    _level.hints.RestoreHints();
    AnnounceAppeared();

    CameraMoveController& camera = *_level.stage.cameraMove;
    camera.ApplyDensityScale(_level.field.CellSize());
    camera.SetFieldLimits(Vec2(_level.field.Size()) * _level.field.CellSize());
    camera.SetEnabled(true);
}

void BoardPresentation::AnnounceAppeared() {
    _level.board.AppearAnimationFinished.Raise();
    _level.mechanics.RevealIdleParticles();
}

Sequence BoardPresentation::AnimateFinish(float duration) {
    for (ArrowController* arrow : _level.field.Arrows()) {
        if (arrow->State() != ArrowState::Solved) arrow->LaunchArrow();
    }
    _level.grid.SetEnabled(false);
    _level.eraser.SetEnabled(false, true);

    const std::vector<DotController*>& dots = _level.field.Dots();
    Vec2 center(0);
    for (const DotController* dot : dots) center += dot->GetPosition() / static_cast<float>(dots.size());

    const Sequence sequence = Sequence::Create(this);
    const board_view::BoardFinishAnimation wave(sequence, center);
    for (DotController* dot : dots) {
        dot->SetEnabled(true);
        wave.AppendDisappear(this, dot->GetPosition(), [dot](float factor) { dot->SetRadius(factor * kDotRadius); });
    }
    _level.mechanics.AnimateFinish(wave);

    if (duration > 0) {
        sequence.SetRealTime();
        if (sequence.Duration() > 0) sequence.SetTimeScale(sequence.Duration() / duration);
    }
    return sequence;
}

void BoardPresentation::RestoreInitialArrowGeometry(std::span<const levels::ArrowData> records) {
    const BoardField& field = _level.field;
    for (ArrowController* arrow : field.Arrows()) {
        if (arrow->Index() >= std::ssize(records)) break;
        // A record without two corners has no shape to restore, and the arrow keeps the one it has.
        const std::vector<int32_t>& positions = records[arrow->Index()].positions;
        if (positions.size() < 4) continue;
        const auto body = levels::ArrowBody::FromPositions(positions, field.State().Modifiers());
        board_view::Polyline path;
        // A body that passes through a portal comes in chunks, one each side; a break between them keeps the line
        // from crossing the board from one mouth to the other.
        for (const levels::CornerChunk& chunk : body.Chunks()) {
            if (path.Count() > 0) path.breaks.push_back(path.Count());
            for (const Vec2Int& corner : chunk) path.points.push_back(field.GridToLocal(corner));
        }
        arrow->Model().InheritLevelStartGeometry(std::move(path.points), std::move(path.breaks));
    }
}

void BoardPresentation::PrepareMiniature() {
    const game_data::GameSaveDataManager* save = _level.board.GameSave();
    const auto original = save ? save->OriginalLevelData() : nullptr;
    if (original) RestoreInitialArrowGeometry(original->arrows);

    // A glide that is still running would carry the picture out of its frame.
    _level.stage.cameraMove->SetEnabled(false);
    tween::Kill(_level.stage.camera->GetNode());
    for (ArrowController* arrow : _level.field.Arrows()) {
        tween::Kill(arrow);
        arrow->SetState(ArrowState::Default);
        // Unseen until the win screen's appear gives each arrow its state's colour; an opaque colour here would
        // flash in the picture before the arrows grow.
        arrow->SetColor(Color::Clear());
        // A launch by the tail, or the magic stick, has changed how its halves are coloured.
        arrow->Model().SetHalfColorsReversed(false);
        arrow->Model().SetUseSingleColor(false);
    }
    _level.views.arrows->PrepareWinState(*_level.stage.camera, _level.mechanics.FramingPoints());
    _level.mechanics.RestoreLevelStart(original.get());
    _level.zones.ShowClosed(original.get());
}

void BoardPresentation::PlayMiniatureAppear() {
    const std::vector<ArrowController*> arrows = _level.field.Arrows();
    for (ArrowController* arrow : arrows) arrow->SetHidden(false);
    _appearAnimation.Play(arrows, {.owner = _level.stage.content.Get(),
                                   .skipCameraZoom = true,
                                   .onComplete = {this, &BoardPresentation::AnnounceAppeared}});
}

}  // namespace veltrix::board
