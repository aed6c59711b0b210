/*
 * Shows a locked zone's panel, counts the arriving keys and breaks the panel when enough are in.
 * OnKeyCollected either lets the padlock react or raises LockOpened and starts the unlock
 * animation, whose end calls Hide and so Break. The burst is borrowed from a pool and OnDisable
 * gives it back, which is why the node stays active until the burst is over.
 */
#include "board_view/zones/LockedZoneView.h"

#include <fmt/format.h>

#include "board_view/BoardArt.h"
#include "board_view/zones/LockedZoneLocker.h"
#include "engine/tween/Tweens.h"
#include "themes/Palette.h"

namespace veltrix::board_view {
namespace {

constexpr LockedZoneLockPositions kHorizontalPositions{{-0.75f, -0.27f}, {0.72f, -0.2f}, {3.6f, 2.2f}};
constexpr LockedZoneLockPositions kVerticalPositions{{0, 0.14f}, {0, -0.95f}, {2, 3.2f}};
/// How far a hit squeezes the panel, whatever its size.
constexpr float kBounceAbsoluteAmount = 1;

float BounceShare(float size) {
    // The punch is a share of the scale, so dividing by the size gives the same loss everywhere:
    // 0.25 of a side of 4 and 0.1 of a side of 10 are both 1 unit. A size of 0 skips the division.
    return size > 0 ? -kBounceAbsoluteAmount / size : -kBounceAbsoluteAmount;
}

}  // namespace

LockedZoneView* LockedZoneView::Create(Node& parent) {
    Node& root = *AddPoint(parent, "LockedZone");
    auto* view = root.AddComponent<LockedZoneView>();
    view->_background = AddSprite(root, "Panel", BoardSprite("zone_panel"), sorting::kOverArrows + 1);
    // The extra node carries the fit, because the locker resets and animates its own scale.
    view->_locker = LockedZoneLocker::Create(*AddPoint(root, "Fit"));
    return view;
}

ParticleSystem* LockedZoneView::BuildBreakEffect(Node& root) {
    const EmitterShape panel{.kind = EmitterShape::Kind::Box, .randomDirection = 1};
    ParticleSystem* shards = AddParticles(root, "Shards",
                                          {.duration = 0.1f,
                                           .bursts = {{70}},
                                           .shape = panel,
                                           .lifetime = {0.45f, 0.8f},
                                           .speed = {1, 4},
                                           .size = {0.3f, 0.75f},
                                           .rotation = {0, 90},
                                           .spin = {-220, 220},
                                           .palette = {palette::kDivider, Color::Hex(0xE4E9F8), Color::Hex(0xB4BFDF)},
                                           .velocity = {0, 1},
                                           .acceleration = {0, -9},
                                           .drag = 1.5f,
                                           .sizeOverLife = {{0, 1}, {0.4f, 0.8f}, {1, 0}},
                                           .look = ParticleLook::Square});
    // A child of the shards, so that one pooled instance carries both and Break finds both.
    AddParticles(*shards->GetNode(), "Sparkles",
                 {.duration = 0.25f,
                  .rateOverTime = 60,
                  .shape = panel,
                  .lifetime = {0.4f, 0.6f},
                  .speed = {0.2f, 1},
                  .size = {0.5f, 0.9f},
                  .color = palette::kGold,
                  .sizeOverLife = {{0, 0}, {0.3f, 1}, {1, 0}},
                  .look = ParticleLook::Sparkle});
    return shards;
}

void LockedZoneView::Initialize(const Setup& setup) {
    GetNode()->SetLocalPosition(setup.center);
    _size = setup.size;
    _background->SetSize(_size);

    // A square zone takes the upright layout.
    const LockedZoneLockPositions& positions = _size.x > _size.y ? kHorizontalPositions : kVerticalPositions;
    // The padlock is shrunk but not enlarged. A zone of 1.8 by 1.1 takes the wide layout of 3.6 by
    // 2.2 and gets 0.5; centred on (2, 1), its keyhole then lies at (1.625, 0.865).
    const float fit = std::min({1.0f, _size.x / positions.size.x, _size.y / positions.size.y});
    _locker->GetNode()->Parent()->SetLocalScale(fit);
    _locker->Init(positions, setup.bodySprite, setup.shackleSprite);
    _lockerLocalPos = setup.center + positions.lockerPoint * fit;

    _lockId = setup.lockId;
    _neededKeys = setup.requiredKeys;
    _collectedKeys = setup.collectedKeys;
    UpdateText();
}

void LockedZoneView::OnKeyCollected(int lockId) {
    if (lockId != _lockId) return;
    ++_collectedKeys;
    UpdateText();
    if (_collectedKeys < _neededKeys) return _locker->PlayKeyReceived();
    // Listeners hear of the opening before the animation begins, not after the panel is gone.
    LockOpened.Raise(_lockId);
    _locker->PlayUnlock({this, &LockedZoneView::Hide});
}

void LockedZoneView::PlayBounce(Vec2Int approachDirection) {
    StopBounce();
    // A zero direction squeezes both axes; otherwise only those along the approach give way.
    const bool isUndirected = approachDirection == Vec2Int(0);
    const Vec2 punch(isUndirected || approachDirection.x != 0 ? BounceShare(_size.x) : 0,
                     isUndirected || approachDirection.y != 0 ? BounceShare(_size.y) : 0);
    _bounce = tween::PunchScale(_background->GetNode(), punch, 0.3f, {.vibrato = 3, .elasticity = 0});
}

void LockedZoneView::StopBounce() {
    _bounce.Kill();
    _background->GetNode()->SetLocalScale(1);
}

Routine LockedZoneView::Break() {
    if (ParticleSystem* burst = _break.Take(GetNode())) {
        // The template does not know the zone's size, so shards and sparkles get it here, before
        // the restart.
        for (auto* system : burst->GetNode()->GetComponentsInChildren<ParticleSystem>(true)) {
            system->Settings().shape.scale = _size;
        }
        _break.Restart();
    }
    _background->SetEnabled(false);
    while (_break.Instance() && _break.Instance()->IsPlaying()) co_await NextFrame();
    GetNode()->SetActive(false);
}

void LockedZoneView::RestoreClosedState() {
    // A Break still waiting for its burst would otherwise switch the restored node off again.
    StopAllRoutines();
    _break.Release();
    StopBounce();
    _background->SetEnabled(true);
    _collectedKeys = 0;
    _locker->RestoreClosedState();
    UpdateText();
    GetNode()->SetActive(true);
}

void LockedZoneView::UpdateText() {
    _locker->UpdateText(fmt::format("{}/{}", _collectedKeys, _neededKeys));
}

}  // namespace veltrix::board_view
