/*
 * Shows the marker of a stop point, with a centre that is hidden on its own while a head lies over
 * it. The centre is a child of the marker, so it appears, vanishes and grows with it but keeps a
 * scale of its own. Create must be followed by Initialize, which records the marker's full scale
 * that later calls return to.
 */
#include "board_view/stop_points/StopPointView.h"

#include "board_view/BoardArt.h"
#include "engine/tween/Tweens.h"
#include "themes/Palette.h"

namespace veltrix::board_view {
namespace {

constexpr float kRestoreDelay = 0.5f;
constexpr float kAppearDuration = 0.2f;

}  // namespace

StopPointView* StopPointView::Create(Node& parent) {
    Node& root = *AddPoint(parent, "StopPoint");
    auto* view = root.AddComponent<StopPointView>();
    view->_visual = AddSprite(root, "Marker", BoardSprite("stop_point"), sorting::kUnderArrows)->GetNode();
    Node* center = AddSprite(*view->_visual, "Center", BoardSprite("stop_center"), sorting::kUnderArrows)->GetNode();
    view->_centerAnimation = center->AddComponent<StopPointCenterAnimation>();
    return view;
}

ParticleSystem* StopPointView::BuildBounceEffect(Node& root) {
    ParticleSystem* ring = AddParticles(
        root, "Ring", Flash(ParticleLook::Ring, palette::kPink.WithAlpha(0.6f), 2.3f, 0.45f), sorting::kHintGlow);
    AddParticles(*ring->GetNode(), "Drops",
                 {.duration = 0.1f,
                  .bursts = {{12}},
                  .shape = {.kind = EmitterShape::Kind::Circle, .radius = 0.45f, .thickness = 0},
                  .lifetime = {0.35f, 0.5f},
                  .speed = {3, 5},
                  .size = {0.1f, 0.2f},
                  .palette = {palette::kPink, Color::Hex(0xFFA3CB)},
                  .drag = 5,
                  .sizeOverLife = {{0, 1}, {0.5f, 1}, {1, 0}}});
    return ring;
}

void StopPointView::Initialize(Vec2 localPosition) {
    GetNode()->SetLocalPosition(localPosition);
    _startVisualScale = _visual->LocalScale();
}

void StopPointView::ShowInstantly(bool isShown) {
    // Ends a waiting return and a running growth first, as either would change the marker again
    // afterwards.
    _restoreRoutine.Stop();
    _appearTween.Kill();
    _visual->SetLocalScale(_startVisualScale);
    _visual->SetActive(isShown);
}

void StopPointView::NotifyArrowLeft() {
    if (IsShown()) return;
    // A second call within the 0.5 s starts the wait again, so the marker appears once.
    _restoreRoutine.Stop();
    _restoreRoutine = CallAfter(kRestoreDelay, {this, &StopPointView::PlayStopPointAppear});
}

void StopPointView::PlayStopPointAppear() {
    AppearInstantly();
    // The ease runs a little past full size before it settles.
    _appearTween = tween::Scale(_visual, _startVisualScale, kAppearDuration).From(0).SetEase(Ease::InOutBack);
}

void StopPointView::PlayBounce() {
    _bounce.Play(GetNode());
    HideCenterAnimated();
}

void StopPointView::RestoreInitialState() {
    AppearInstantly();
    // The marker's scale does not touch the centre's, which a hide may have left at 0.
    _centerAnimation->Reset();
}

}  // namespace veltrix::board_view
