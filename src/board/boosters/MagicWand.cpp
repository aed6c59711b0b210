/*
 * Runs the wand on two clocks that must agree: clips move and turn it, while a sequence triggers
 * the effects. Both are built from the same settings and meet at the blast, when the tip is on the
 * nest. Shortly after, the sequence hands the targets to the flares, and the last landing, not the
 * sequence's end, finishes the run.
 */
#include "board/boosters/MagicWand.h"

#include "board/boosters/MagicEffects.h"
#include "board_view/BoardArt.h"

namespace veltrix::board {
namespace {

/// The star's centre, from the middle of the wand's sprite.
constexpr Vec2 kTip{0.69f, 0.61f};
// In degrees. MoveClip aims with this angle and RotateClip reaches it at the blast; were they to
// differ, the tip would miss the nest.
constexpr float kStrikeAngle = 30;

// With the default settings 0.05 + 1.05 = 1.1 s, the same two intervals that the sequence in
// StartMagic waits before it shows the blast.
float BlastTime(const MagicWandSettings& settings) {
    return settings.wandPauseBeforeMoveSec + settings.wandMoveToCenterDuration;
}

/// A loop round the view that brings the tip down on the nest at the blast.
Clip MoveClip(const MagicWandSettings& settings) {
    // Where the mover must be for the tip, not the sprite's middle, to touch the nest. With the
    // start at (0, 0) and the nest at (0, 2), the turned tip is about (0.29, 0.87), so the strike
    // is (-0.29, 1.13).
    const Vec2 strike = settings.sparklesNestPosition - settings.wandStartPosWorld - Rotated(kTip, kStrikeAngle);
    const std::pair<float, Vec2> stops[] = {{0, {0, 0}},        {0.2f, {-3, -2.5f}}, {0.4f, {-4.8f, 2}},
                                            {0.6f, {-0.5f, 6}}, {0.82f, {3.8f, 4}},  {1, strike}};
    Curve x;
    Curve y;
    for (const auto& [share, position] : stops) {
        x.AddKey(share * BlastTime(settings), position.x);
        y.AddKey(share * BlastTime(settings), position.y);
    }
    return {.name = std::string(MagicWand::kAnimMove), .tracks = {{"", clip::X, x}, {"", clip::Y, y}}};
}

/// From the pose in which the button's icon arrives, through a wind-up, to the strike; then it shrinks away.
Clip RotateClip(const MagicWandSettings& settings) {
    const float blast = BlastTime(settings);
    const Curve angle = Curve::EaseInOut({{0, settings.wandRotationDeg},
                                          {0.35f * blast, 25},
                                          {0.82f * blast, -50},
                                          {blast, kStrikeAngle},
                                          {blast + 0.3f, 5}});
    // The scale must be back at 1 by the blast, as MoveClip takes the tip's offset unscaled. With
    // a blast at 1.1 s the wand is gone at 1.5 s.
    const Curve scale =
        Curve::EaseInOut({{0, 1}, {0.5f * blast, 1.25f}, {blast, 1}, {blast + 0.15f, 1}, {blast + 0.4f, 0}});
    // The second track finds its node by name, so it must match the sprite that Create adds under
    // the rotor.
    return {.name = std::string(MagicWand::kAnimRotate),
            .tracks = {{"", clip::Rotation, angle}, {"Sprite", clip::Scale, scale}}};
}

}  // namespace

MagicWand* MagicWand::Create(Node& parent, const MagicWandSettings& settings) {
    using board_view::AddPoint;
    Node& root = *Node::Create("MagicWand", &parent, false);
    auto* wand = root.AddComponent<MagicWand>(settings);

    Node& mover = *AddPoint(root, "Mover");
    Node& rotor = *AddPoint(mover, "Rotor");
    wand->_moveAnimation = mover.AddComponent<ClipPlayer>(std::vector{MoveClip(settings)});
    wand->_rotateAnimation = rotor.AddComponent<ClipPlayer>(std::vector{RotateClip(settings)});
    const SpriteRenderer* sprite =
        board_view::AddSprite(rotor, "Sprite", board_view::BoardSprite("wand"), board_view::sorting::kEffects + 1);
    wand->_tip = AddPoint(*sprite->GetNode(), "Tip", kTip);

    wand->_tailFx = BoosterBaseVfx::Create(*wand->_tip, "Tail", magic::Tail(1.1f));
    wand->_starFx = BoosterBaseVfx::Create(*wand->_tip, "Star", magic::Star(2.8f));
    // These two hang from the root, not the tip, so they stay where they were shown while the wand
    // swings on.
    wand->_startFx = BoosterBaseVfx::Create(root, "Start", magic::Burst(3.5f, 10), 1);
    wand->_blastFx = BoosterBaseVfx::Create(root, "Blast", magic::Burst(7.5f, 30));
    wand->_sparklesHolder = MagicSparklesHolder::Create(parent, settings);
    return wand;
}

bool MagicWand::StartMagic(std::vector<MagicTarget> targets, Action onComplete) {
    if (_isInProgress) return false;
    if (targets.empty()) {
        onComplete();
        return true;
    }
    _targets = std::move(targets);
    _onComplete = std::move(onComplete);
    _isInProgress = true;

    // The last run's timeline may outlast its flares.
    _sequence.Kill();
    // The blast is not in this list, because Finish, which must come before another run, has
    // already hidden it.
    for (BoosterBaseVfx* piece : {_tailFx, _starFx, _startFx}) piece->HideImmediate();
    // Done here and not in Finish, so that the last clouds can fade after the callback.
    _sparklesHolder->Reset();
    GetNode()->SetActive(true);
    GetNode()->SetLocalPosition(_settings.wandStartPosWorld);
    GetNode()->SetLocalRotation(0);
    _moveAnimation->Play(kAnimMove);
    _rotateAnimation->Play(kAnimRotate);

    // By default the sparks start at 0.05 s, the blast at 1.1, the flares at 1.15, and the tail
    // burns out from 2.15. A single flare lands at 1.75 s, so Finish can come before the later
    // steps.
    _sequence = Sequence::Create(this)
                    .AppendInterval(_settings.wandPauseBeforeMoveSec)
                    .AppendCallback({this, &MagicWand::OnSwingStarted})
                    .AppendInterval(_settings.wandMoveToCenterDuration)
                    .AppendCallback({this, [this] { ShowAtTip(*_blastFx, _settings.blastFxOffset); }})
                    .AppendInterval(_settings.wandStarDisableDelaySec)
                    .AppendCallback({this, &MagicWand::StartFlares})
                    .AppendInterval(_settings.wandTailDisableDelaySec)
                    .AppendCallback({this, [this] { _tailFx->BurnOut(_settings.wandTailDisableDelaySec); }})
                    .AppendInterval(_settings.wandFadeOutStartDelaySec);
    return true;
}

void MagicWand::ShowAtTip(BoosterBaseVfx& piece, Vec2 offset) {
    // The tip's world position is turned into the root's space, in which these pieces are placed.
    piece.GetNode()->SetLocalPosition(GetNode()->InverseTransformPoint(_tip->Position()) + offset);
    piece.ShowImmediate();
}

void MagicWand::OnSwingStarted() {
    _tailFx->ShowImmediate();
    _starFx->ShowImmediate();
    ShowAtTip(*_startFx, _settings.startFxOffset);
}

void MagicWand::StartFlares() {
    _starFx->HideImmediate();
    _sparklesHolder->StartEmitSparkles(std::exchange(_targets, {}), {this, &MagicWand::Finish});
}

void MagicWand::Finish() {
    _blastFx->HideImmediate();
    _isInProgress = false;
    // Before the call, which may start the wand again.
    GetNode()->SetActive(false);
    // Emptied before the call, so that a run started from the callback keeps the callback it has
    // just stored.
    std::exchange(_onComplete, nullptr)();
}

}  // namespace veltrix::board
