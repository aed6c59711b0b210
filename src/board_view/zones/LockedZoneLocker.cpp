/*
 * Draws a padlock with a counter and plays its two reactions, one for a key that has arrived and
 * one for the opening. Both begin with ResetPose and share one sequence, so a new reaction
 * replaces a running one. The opening leaves the sprites and the counter faded out until
 * RestoreClosedState brings their opacity back.
 */
#include "board_view/zones/LockedZoneLocker.h"

#include "board_view/BoardArt.h"
#include "board_view/effects/BoardPositionReceiver.h"
#include "engine/tween/Tweens.h"
#include "themes/Palette.h"

namespace veltrix::board_view {
namespace {

// Above a zone's panel, which takes kOverArrows + 1, and below the body, so that the shackle's
// legs disappear behind it.
constexpr int kShackleOrder = sorting::kOverArrows + 2;
constexpr int kBodyOrder = sorting::kOverArrows + 3;
/// The foot of the shackle's left leg, about which it swings.
constexpr Vec2 kHinge{-0.3f, 0.36f};

constexpr tween::PunchOptions kPunch{.vibrato = 1, .elasticity = 0.5f};
constexpr float kPunchDuration = 0.25f;
constexpr float kFollowUpDelay = 0.08f;
constexpr float kFadeDuration = 0.3f;

/// -1 where a right-to-left window mirrors the board's picture. Asked of the picture, not of the language: the board
/// takes the window's mirror off its own content, and a counter flipped there for Arabic would read backwards.
float PictureMirror() {
    const BoardPositionReceiver* picture = BoardPositionReceiver::Instance();
    return picture && picture->GetNode()->LossyScale().x < 0 ? -1 : 1;
}

}  // namespace

LockedZoneLocker* LockedZoneLocker::Create(Node& parent) {
    Node& root = *AddPoint(parent, "Locker");
    auto* locker = root.AddComponent<LockedZoneLocker>();
    locker->_shackle = AddSprite(root, "Shackle", BoardSprite("lock_shackle"), kShackleOrder);
    locker->_shackle->GetNode()->SetLocalPosition(kHinge);
    locker->_body = AddSprite(root, "Body", BoardSprite("lock_body_gold"), kBodyOrder);
    locker->_spriteGroup = root.AddComponent<kit::SpriteGroup>();

    const TextStyle style{.font = Font::Default(FontWeight::Bold), .size = 0.72f, .alignment = TextAlignment::Capline};
    locker->_textAttachPoint = AddPoint(root, "TextPoint");
    locker->_text = AddPoint(*locker->_textAttachPoint, "Counter")->AddComponent<TextRenderer>("", style);
    locker->_text->SetColor(palette::kInk);
    locker->_text->SetSortingOrder(kBodyOrder);
    return locker;
}

void LockedZoneLocker::Init(const LockedZoneLockPositions& positions, SpritePtr bodySprite, SpritePtr shackleSprite) {
    GetNode()->SetLocalPosition(positions.lockerPoint);
    // Both points are measured from the common centre, but the counter hangs under the padlock's
    // node. A padlock at (-0.75, -0.27) and a text at (0.72, -0.2) give an offset of (1.47, 0.07).
    _textAttachPoint->SetLocalPosition(positions.textPoint - positions.lockerPoint);
    if (bodySprite) _body->SetSprite(std::move(bodySprite));
    if (shackleSprite) _shackle->SetSprite(std::move(shackleSprite));
    ResetPose();
}

// The counter must read the right way round in a mirrored picture.
void LockedZoneLocker::LateUpdate() {
    // The flip sits on the attach point because the punch and ResetPose write the scale of the
    // text node below it.
    _textAttachPoint->SetLocalScale({PictureMirror(), 1});
}

void LockedZoneLocker::ResetPose() {
    _animation.Kill();
    GetNode()->SetLocalScale(1);
    _shackle->GetNode()->SetLocalRotation(0);
    _text->GetNode()->SetLocalScale(1);
}

void LockedZoneLocker::PlayKeyReceived() {
    ResetPose();
    const Vec2 mirror(PictureMirror(), 1);
    _animation = Sequence::Create(this)
                     .Append(tween::PunchScale(GetNode(), mirror * -0.1f, kPunchDuration, kPunch))
                     .Insert(kFollowUpDelay, tween::PunchScale(_text->GetNode(), Vec2(0.25f), kPunchDuration, kPunch));
}

void LockedZoneLocker::PlayUnlock(Action onComplete) {
    ResetPose();
    // The shackle swings to 35 degrees by 0.163 seconds and falls back to 20 by 0.33. The fade is
    // appended after that, not after the shorter punch, so completion comes at about 0.63.
    _animation = Sequence::Create(this)
                     .Append(tween::PunchScale(GetNode(), Vec2(-0.1f), kPunchDuration, kPunch))
                     .Insert(kFollowUpDelay, tween::Rotate(_shackle->GetNode(), 35, 0.083f))
                     .Insert(0.163f, tween::Rotate(_shackle->GetNode(), 20, 0.167f))
                     .Append(tween::Fade(_spriteGroup, 0, kFadeDuration))
                     .Join(tween::Fade(_text, 0, kFadeDuration));
    _animation.OnComplete(std::move(onComplete));
}

void LockedZoneLocker::RestoreClosedState() {
    ResetPose();
    _spriteGroup->SetAlpha(1);
    // The counter is faded apart from the sprite group, so it needs its own reset.
    _text->SetAlpha(1);
}

}  // namespace veltrix::board_view
