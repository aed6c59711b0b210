/*
 * Builds a key that hangs on an arrow, flies it into a padlock and shakes it after a mistake.
 * Initialize must run once the node is in place, because it takes that position as the rest pose
 * and records what RestoreInitialState later puts back. The flight and the shake share one
 * sequence, so starting either ends whatever ran before. Once Collect has set its flag, a shake or
 * a second Collect is ignored until the restore.
 */
#include "board_view/zones/LockedZoneKeyView.h"

#include "board_view/BoardArt.h"
#include "engine/tween/Tweens.h"
#include "themes/Palette.h"

namespace veltrix::board_view {
namespace {

constexpr float kKeyArcHeight = 7;
constexpr float kKeyArcLeft = 3;
constexpr float kFlightDuration = 0.6f;
constexpr float kKeyRotationAngle = 8;
constexpr float kKeyScale = 1.5f;
constexpr int kFinalSortingOrder = 50;

constexpr float kShakeAngle = 50;
constexpr float kShakeStepDuration = 0.15f;

/// The sparkles behind a flying key. They are part of the UI, so their sizes are points.
Node* BuildTrail(Node* parent) {
    Node* node = Node::Create("KeyTrail", parent);
    // In world space the sparkles stay where they were emitted while the node moves on, which
    // draws the trail.
    node->AddComponent<ParticleSystem>(ParticleSettings{.duration = kFlightDuration,
                                                        .space = SimulationSpace::World,
                                                        .rateOverTime = 70,
                                                        .shape = {.kind = EmitterShape::Kind::Circle, .radius = 6},
                                                        .lifetime = {0.3f, 0.5f},
                                                        .speed = {5, 25},
                                                        .size = {8, 16},
                                                        .palette = {palette::kGold, Color::Hex(0xFFDD85)},
                                                        .sizeOverLife = {{0, 1}, {1, 0}},
                                                        .look = ParticleLook::Sparkle});
    return node;
}

}  // namespace

LockedZoneKeyView* LockedZoneKeyView::Create(Node& parent) {
    Node& root = *AddPoint(parent, "Key");
    auto* key = root.AddComponent<LockedZoneKeyView>();
    key->_keyPoint = AddPoint(root, "KeyPoint", {-kKeyLength, 0});
    // One half lies under the arrows and the other over them, so the arrow seems to pass through
    // the ring.
    key->_back = AddSprite(*key->_keyPoint, "Back", BoardSprite("key_back_gold"), sorting::kUnderArrows);
    key->_front = AddSprite(*key->_keyPoint, "Front", BoardSprite("key_front_gold"), sorting::kOverArrows);
    key->_spriteGroup = root.AddComponent<kit::SpriteGroup>();
    key->_transmitter = root.AddComponent<WorldPositionTransmitter>(&BuildTrail, false);
    return key;
}

void LockedZoneKeyView::Initialize(int lockId, Vec2 direction, Vec2 lockPosition, SpritePtr frontSprite,
                                   SpritePtr backSprite) {
    _lockId = lockId;
    _keyLength = std::abs(_keyPoint->LocalPosition().x);
    // The node holds the ring, not the tip. The flight ends at rotation 0 with the x scale at -1,
    // which puts the tip one key length to the right: for a lock at (4, 2) the node stops at (3,
    // 2) and the tip lies on the lock.
    _lockLocalPos = lockPosition - Vec2(_keyLength, 0);
    if (frontSprite) _front->SetSprite(std::move(frontSprite));
    if (backSprite) _back->SetSprite(std::move(backSprite));
    MoveTo(GetNode()->LocalPosition(), direction);
    _initialPose = _restPose;
    _initialKeyPointRotation = _keyPoint->LocalRotation();
    _initialKeyPointScale = _keyPoint->LocalScale();
    _initialFrontSortingOrder = _front->SortingOrder();
    _initialBackSortingOrder = _back->SortingOrder();
}

LockedZoneKeyView::Pose LockedZoneKeyView::PoseAlong(Vec2 position, Vec2 direction, Vec2 scale) {
    // MoveTo passes in the current scale, which may already be mirrored. Without the absolute
    // value, a key that faces left would turn right on a second move to the left.
    const Vec2 facingRight(std::abs(scale.x), scale.y);
    if (direction.x > 0) return {position, 18, facingRight};
    if (direction.x < 0) return {position, -18, {-facingRight.x, facingRight.y}};
    return {position, direction.y < 0 ? 110.0f : -78.0f, facingRight};
}

void LockedZoneKeyView::MoveTo(Vec2 position, Vec2 direction) {
    _restPose = PoseAlong(position, direction, GetNode()->LocalScale());
    Rest();
}

void LockedZoneKeyView::Rest() {
    // A sequence still running would write over the pose.
    _animation.Kill();
    GetNode()->SetLocalPosition(_restPose.position);
    GetNode()->SetLocalRotation(_restPose.rotation);
    GetNode()->SetLocalScale(_restPose.scale);
}

void LockedZoneKeyView::Collect() {
    // A second flight would raise the arrival twice, and the zone would count one key as two.
    if (std::exchange(_isCollected, true)) return;
    Node* node = GetNode();
    _transmitter->StartTransmitting();
    _front->SetSortingOrder(kFinalSortingOrder);
    _back->SetSortingOrder(kFinalSortingOrder);

    _animation.Kill();
    // The flight takes 0.6 seconds and two wiggles of 0.1 follow, so KeyCollected is raised at
    // 0.8. The key then grows and fades for 0.3 and is switched off at 1.1.
    _animation = Sequence::Create(this)
                     .Append(FlyToLock())
                     .Insert(0, tween::Rotate(node, 0, 0.3f))
                     .Insert(0.2f, tween::ScaleX(node, -1, 0.3f))
                     .Insert(0.3f, tween::Rotate(_keyPoint, -kKeyRotationAngle, 0.2f))
                     .Append(tween::Rotate(_keyPoint, kKeyRotationAngle, 0.1f))
                     .Append(tween::Rotate(_keyPoint, -kKeyRotationAngle, 0.1f))
                     .AppendCallback({this, [this] { KeyCollected.Raise(_lockId); }})
                     .Append(tween::Scale(_keyPoint, kKeyScale, 0.3f))
                     .Join(tween::Fade(_spriteGroup, 0, 0.3f))
                     .AppendCallback({node, [node] { node->SetActive(false); }});
}

// The key rises above the padlock and swings in from the left.
Tween LockedZoneKeyView::FlyToLock() {
    Node* node = GetNode();
    const Vec2 start = node->LocalPosition();
    const Vec2 end = _lockLocalPos;
    // A start at (2, -3) and an end at (0, 4) differ by 7 in height, so this control point lies
    // 10.5 above the end, at (2, 14.5). For small differences the minimum of 7 still gives an arc.
    const Vec2 rise(start.x, end.y + std::max(1.5f * std::abs(start.y - end.y), kKeyArcHeight));
    const Vec2 swing(end.x - std::max(std::abs(end.x - start.x), std::abs(end.x - kKeyArcLeft)), end.y);
    const auto place = [=](float t) { node->SetLocalPosition(BezierPoint(start, rise, swing, end, t)); };
    return tween::Float(node, 0, 1, kFlightDuration, place).SetEase(Ease::InOutSine);
}

void LockedZoneKeyView::PlayMistakeAnimation(Vec2 headDirection, float collisionDistance) {
    // A shake kills the running sequence: in flight, the key would stop short of the lock and never arrive.
    if (_isCollected) return;
    // Starting from rest keeps quick repeated hits from carrying the key further away each time.
    Rest();
    Node* node = GetNode();
    const Vec2 impact = _restPose.position + headDirection * collisionDistance;
    float rest = std::fmod(_restPose.rotation, 360.0f);
    if (rest > 180) rest -= 360;
    if (rest <= -180) rest += 360;
    node->SetLocalRotation(rest);
    // The tilt goes away from 0: a rest angle of 18 swings to 68, and -18 to -68.
    const float tilt = rest + (rest < 0 ? -kShakeAngle : kShakeAngle);
    _animation = Sequence::Create(this)
                     .Append(tween::LocalMove(node, impact, kShakeStepDuration).SetEase(Ease::InQuad))
                     .Join(tween::Rotate(node, tilt, kShakeStepDuration).SetEase(Ease::InQuad))
                     .Append(tween::LocalMove(node, _restPose.position, kShakeStepDuration).SetEase(Ease::OutQuad))
                     .Join(tween::Rotate(node, rest, kShakeStepDuration).SetEase(Ease::OutQuad));
}

void LockedZoneKeyView::RestoreInitialState() {
    // This also undoes any later MoveTo, which changes the rest pose but not the initial one.
    _restPose = _initialPose;
    Rest();
    _keyPoint->SetLocalRotation(_initialKeyPointRotation);
    _keyPoint->SetLocalScale(_initialKeyPointScale);
    _spriteGroup->SetAlpha(1);
    _front->SetSortingOrder(_initialFrontSortingOrder);
    _back->SetSortingOrder(_initialBackSortingOrder);
    _isCollected = false;
    GetNode()->SetActive(true);
}

}  // namespace veltrix::board_view
