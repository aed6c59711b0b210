/*
 * Builds the wand and eraser effects beneath one node and passes play requests on to them. The
 * wand has a stage of its own, fitted to the camera before it plays, while the eraser sits
 * directly beneath the root.
 */
#include "board/boosters/BoostersVfxHolder.h"

#include "board/boosters/EraserVfx.h"
#include "board/boosters/MagicWand.h"
#include "board/camera/CameraMoveSettings.h"
#include "board_view/BoardArt.h"

namespace veltrix::board {

BoostersVfxHolder* BoostersVfxHolder::Create(Node& parent, Camera* camera, const MagicWandSettings& wandSettings,
                                             const EraserSettings& eraserSettings) {
    Node& root = *board_view::AddPoint(parent, "Boosters");
    // Create fills in both effects, and the other methods use them without a null check, so a
    // holder has to be made here.
    auto* holder = root.AddComponent<BoostersVfxHolder>();
    holder->_camera = camera;
    holder->_wandStage = board_view::AddPoint(root, "WandStage");
    holder->_magicWand = MagicWand::Create(*holder->_wandStage, wandSettings);
    holder->_eraserVfx = EraserVfx::Create(root, eraserSettings);
    return holder;
}

bool BoostersVfxHolder::IsMagicWandInProgress() const {
    return _magicWand->IsInProgress();
}

bool BoostersVfxHolder::IsEraserInProgress() const {
    return _eraserVfx->IsInProgress();
}

float BoostersVfxHolder::EraserCellMoveDuration() const {
    return _eraserVfx->CellMoveDuration();
}

void BoostersVfxHolder::PlayMagicWandVfx(std::span<board_view::ArrowController* const> arrows,
                                         std::span<const Vec2> arrowCenters, Action onComplete) {
    // An ignored request drops its onComplete without calling it.
    if (IsMagicWandInProgress()) return;
    // Short of centres, the wand would read past their end.
    if (arrows.size() != arrowCenters.size()) throw std::invalid_argument("Each arrow needs its centre");
    // With an orthographic size equal to zoomOutMax the scale is 1, and at half that size it is
    // 0.5. Without a camera the stage stays as it is.
    if (_camera) {
        _wandStage->SetPosition(_camera->GetNode()->Position());
        _wandStage->SetLocalScale(_camera->OrthographicSize() / CameraMoveSettings().zoomOutMax);
    }
    std::vector<MagicTarget> targets;
    for (size_t i = 0; i < arrows.size(); ++i) targets.push_back({arrows[i], arrowCenters[i]});
    _magicWand->StartMagic(std::move(targets), std::move(onComplete));
}

void BoostersVfxHolder::PlayEraserVfx(const ArrowErasePlan& plan, Action onComplete) {
    _eraserVfx->StartEraseAnimation(plan, std::move(onComplete));
}

}  // namespace veltrix::board
