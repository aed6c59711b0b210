/*
 * Plays a planned sweep: the arrows wipe themselves dot by dot while a carrier node takes the icon
 * and its crumb trail along the plan's path at the same pace. One sequence holds the path moves
 * and the closing hop, and its end hides the icon, lets the trail burn out and calls back. A
 * single in-progress flag guards the whole run, so a second start is dropped until the first has
 * finished.
 */
#include "board/boosters/EraserVfx.h"

#include "board_view/BoardArt.h"
#include "engine/tween/Tweens.h"
#include "themes/Palette.h"

namespace veltrix::board {
namespace {

// The longest life in Crumbs, which Finish also hands to BurnOut, so the two must change together.
constexpr float kCrumbLifetime = 0.7f;

std::vector<ParticleSettings> Crumbs() {
    return {{.loop = true,
             .space = SimulationSpace::World,
             .rateOverDistance = 3,
             .lifetime = 0.35f,
             .size = {0.8f, 1.1f},
             .color = palette::kDivider.WithAlpha(0.6f),
             .colorOverLife = FadeOverLife(0, 0.2f),
             .look = ParticleLook::Glow},
            {.loop = true,
             .space = SimulationSpace::World,
             .rateOverDistance = 5,
             .shape = {.kind = EmitterShape::Kind::Circle, .radius = 0.25f},
             .lifetime = {0.35f, kCrumbLifetime},
             .speed = {1, 3},
             .size = {0.1f, 0.24f},
             .rotation = {0, 180},
             .spin = {-200, 200},
             .palette = {Color::Hex(0xFF8FBF), palette::kInactive, palette::kDivider},
             .acceleration = {0, -5},
             .drag = 3,
             .sizeOverLife = {{0, 1}, {0.6f, 1}, {1, 0}},
             .aspect = 0.6f}};
}

}  // namespace

EraserVfx* EraserVfx::Create(Node& parent, const EraserSettings& settings) {
    Node& root = *board_view::AddPoint(parent, "Eraser");
    auto* eraser = root.AddComponent<EraserVfx>(settings);
    eraser->_vfxRoot = board_view::AddPoint(root, "Carrier");
    eraser->_vfx = BoosterBaseVfx::Create(*eraser->_vfxRoot, "Trail", Crumbs());
    eraser->_eraserIcon = board_view::AddSprite(*eraser->_vfxRoot, "Icon", board_view::BoardSprite("eraser"),
                                                board_view::sorting::kEffects + 1)
                              ->GetNode();
    eraser->_eraserIcon->SetActive(false);
    return eraser;
}

void EraserVfx::StartEraseAnimation(const ArrowErasePlan& plan, Action onComplete) {
    if (_isInProgress) return;
    if (plan.steps.empty()) return onComplete();
    _isInProgress = true;
    _onComplete = std::move(onComplete);

    const float step = CellMoveDuration();
    // The wipes and the icon share one step, which keeps them together: with a step of 0.03 s, an
    // arrow with a delay of 5 steps starts at 0.15 s, just as the icon reaches the sixth point.
    for (const ArrowEraseStep& erased : plan.steps) {
        if (erased.arrow) erased.arrow->AnimateErasePerDot(step, erased.fromHead, step * erased.delaySteps);
    }
    if (plan.iconPath.empty()) return Finish();

    _vfxRoot->SetPosition(plan.iconPath.back());
    // The last run's impact left the icon tilted and at its final scale, so its whole pose is set
    // anew.
    _eraserIcon->SetLocalPosition({0, 0});
    _eraserIcon->SetLocalRotation(0);
    _eraserIcon->SetLocalScale(_settings.worldEraserIconScaleDefault);
    _eraserIcon->SetActive(true);
    _vfx->ShowImmediate();

    const Sequence sweep = Sequence::Create(this);
    // The path is stored backwards and the carrier already stands on its last entry, so the moves
    // start one entry in. For {A, B, C} it begins at C and goes to B, then A; a single point gives
    // no move, only the impact.
    for (auto point = plan.iconPath.rbegin() + 1; point != plan.iconPath.rend(); ++point) {
        sweep.Append(tween::Move(_vfxRoot, *point, step).SetEase(Ease::Linear));
    }
    AppendFinalImpact(sweep, plan.iconPath.front());
    sweep.OnComplete({this, &EraserVfx::Finish});
}

// Only the icon hops, so the carrier stays on the path's end. Each Join runs alongside the Append
// before it, which makes two phases: 0.15 s to grow, rise and tilt, then 0.1 s to shrink and drop
// back.
void EraserVfx::AppendFinalImpact(const Sequence& sweep, Vec2 point) const {
    const float grow = _settings.finalGrowDuration;
    const float shrink = _settings.finalShrinkDuration;
    sweep.Append(tween::Scale(_eraserIcon, _settings.finalIconScaleUp, grow))
        .Join(tween::Move(_eraserIcon, point + Vec2(0, _settings.liftHeightInCells), grow))
        .Join(tween::Rotate(_eraserIcon, -_settings.iconRotationDegree, grow))
        .Append(tween::Scale(_eraserIcon, _settings.finalIconScaleDown, shrink))
        .Join(tween::Move(_eraserIcon, point, shrink));
}

void EraserVfx::Finish() {
    // Left showing, the icon would stay on the board at its last, small scale, and the trail with it.
    _eraserIcon->SetActive(false);
    _vfx->BurnOut(kCrumbLifetime);
    _isInProgress = false;
    // The flag is cleared and the callback taken out before the call, so a sweep started from
    // within it is accepted and keeps its own callback.
    std::exchange(_onComplete, nullptr)();
}

}  // namespace veltrix::board
