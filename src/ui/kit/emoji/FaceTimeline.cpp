/*
 * Holds the animations of the sixteen faces as data. The short helpers each build one FaceChange,
 * and a function per face sets them out in rows of start, end, ease and changes, with a count of
 * passes where there is more than one. Nothing here moves a part: the tables name parts, and those
 * names must match the ones that the templates in Faces.cpp give. TimelineOfFace picks a table by
 * its number from an array that is built on first use and shared from then on.
 */
#include "ui/kit/emoji/FaceTimeline.h"

#include <array>

namespace veltrix::kit {

namespace {

using enum FaceEase;
using Kind = FaceChange::Kind;

// clang-format off
FaceChange MoveTo(const FaceParts& parts, float x, float y) { return {parts, Kind::Position, {x, y}}; }
// Counts from the start and not from the present place, so repeated shifts do not add up and a
// later Shift of (0, 0) brings the part home.
FaceChange Shift(const FaceParts& parts, float dx, float dy) { return {parts, Kind::PositionFromStart, {dx, dy}}; }
FaceChange Lift(const FaceParts& parts, float dy) { return {parts, Kind::YFromStart, Vec2(dy)}; }
// Sends each part to the model's start height plus dy, so parts that begin at different heights
// end level. Only the first name of the model is used, and the model must not be empty. Wink uses
// this to put the left brow 1 below where the right one started.
FaceChange LiftAs(const FaceParts& parts, const FaceParts& model, float dy) {
    return {parts, Kind::YFromStart, Vec2(dy), {}, model.front()};
}
// Adds to wherever the part has got to, so the steps of a table build on each other and changing
// one moves all that follow.
FaceChange MoveBy(const FaceParts& parts, float dx, float dy) { return {parts, Kind::MoveBy, {dx, dy}}; }
FaceChange Size(const FaceParts& parts, float width, float height) { return {parts, Kind::Size, {width, height}}; }
FaceChange Scale(const FaceParts& parts, float x, float y) { return {parts, Kind::Scale, {x, y}}; }
FaceChange Scale(const FaceParts& parts, float both) { return Scale(parts, both, both); }
FaceChange ScaleY(const FaceParts& parts, float y) { return {parts, Kind::ScaleY, Vec2(y)}; }
// An absolute angle. For a part that starts at 45, Rotate to 8 ends at 8, Tilt by 8 ends at 53,
// and TurnBy 8 adds to whatever angle the part has by then.
FaceChange Rotate(const FaceParts& parts, float angle) { return {parts, Kind::Rotation, Vec2(angle)}; }
FaceChange Tilt(const FaceParts& parts, float angle) { return {parts, Kind::RotationFromStart, Vec2(angle)}; }
FaceChange TurnBy(const FaceParts& parts, float angle) { return {parts, Kind::TurnBy, Vec2(angle)}; }
FaceChange Fade(const FaceParts& parts, float alpha) { return {parts, Kind::Alpha, Vec2(alpha)}; }
FaceChange Activate(const FaceParts& parts, bool active) { return {parts, Kind::Active, Vec2(active ? 1 : 0)}; }
// The start value takes hold when the play begins, not when the row does. In Gasp the hand is at
// alpha 0 from time 0, although its fade starts at 0.3.
FaceChange From(float start, FaceChange change) {
    change.from = start;
    return change;
}

const FaceParts kHead{"Head"}, kHeadTop{"HeadTop"}, kMouth{"Mouth"}, kHat{"Hat"}, kGlasses{"Glasses"}, kHand{"Hand"};
// kEyes drives the two parts LeftEye and RightEye, while kEyePair is the single part "Eyes" that
// some faces have instead.
const FaceParts kLeftEye{"LeftEye"}, kRightEye{"RightEye"}, kEyes{"LeftEye", "RightEye"}, kEyePair{"Eyes"};
const FaceParts kLeftBrow{"LeftBrow"}, kRightBrow{"RightBrow"}, kBrows{"LeftBrow", "RightBrow"};
const FaceParts kLeftHand{"LeftHand"}, kRightHand{"RightHand"}, kHands{"LeftHand", "RightHand"};

// Blinks with both eyes, raises the brows, then closes the right eye alone with its brow pulled
// down. The last two rows bring every part back to its start.
FaceTimeline Wink() {
    return {1.2f, {
        {0, 0.2f, Both, {ScaleY(kEyes, 0), Lift(kBrows, -2)}},
        {0.2f, 0.4f, Both, {ScaleY(kEyes, 1), Lift(kBrows, 0)}},
        {0.4f, 0.6f, Both, {Lift(kBrows, 3), Rotate(kLeftBrow, -6), Rotate(kRightBrow, 6)}},
        {0.6f, 0.8f, Both, {LiftAs(kLeftBrow, kRightBrow, -1), Lift(kRightBrow, -5), ScaleY(kRightEye, 0),
                            Rotate(kRightBrow, -15)}},
        {0.8f, 1, Both, {Lift(kLeftBrow, 0)}},
        {1, 1.2f, Both, {Lift(kRightBrow, 0), ScaleY(kRightEye, 1), Rotate(kBrows, 0)}},
    }};
}

FaceTimeline Party() {
    const FaceParts root{"EmojiRoot"}, face{"Face"}, horn{"Horn"};
    return {1.05f, {
        {0, 0.25f, Both, {Rotate(root, 15), Shift(kHat, -2, 2), Scale(horn, 2.333f)}},
        {0.25f, 0.5f, Both, {Scale(horn, 1.466f), Scale(face, 0.863f)}},
        {0.3f, 0.5f, Both, {Shift(kHat, 0, 0), Scale(kHat, 0.964f)}},
        {0.5f, 0.75f, Both, {Scale(horn, 2.333f), Scale(face, 1)}},
        {0.55f, 0.75f, Both, {Shift(kHat, -2, 2), Scale(kHat, 1.035f)}},
        {0.75f, 1.05f, Both, {Rotate(root, 0), Shift(kHat, 0, 0), Scale({"Hat", "Face", "Horn"}, 1)}},
    }};
}

// The hand is still swinging up when the glasses begin to lift at 0.35, so that it seems to push
// them. Only the part "Eye" winks; the template calls the other one "StillEye" to keep it out of
// this.
FaceTimeline Cool() {
    const FaceParts eye{"Eye"};
    return {1.3f, {
        {0, 0.2f, In, {Rotate(kHand, 8), Shift(kHand, -5, -0.88f)}},
        {0.2f, 0.5f, Both, {Rotate(kHand, 50), Shift(kHand, 16, 8)}},
        {0.35f, 0.55f, Out, {Lift(kGlasses, 15), Tilt(kGlasses, 15)}},
        {0.5f, 0.7f, Both, {Shift(kMouth, 5, -4), Rotate(kMouth, 20)}},
        {0.7f, 0.9f, Both, {ScaleY(eye, 0.05f)}},
        {0.9f, 1.1f, Both, {ScaleY(eye, 1), Shift(kMouth, 0, 0), Rotate(kMouth, 0)}},
        {1.1f, 1.3f, Both, {Rotate(kHand, 0), Shift(kHand, 0, 0), Lift(kGlasses, 0), Rotate(kGlasses, 0)}},
    }};
}

FaceTimeline Hooray() {
    // Used for both cheers. Its moves count from the start, so the second use reaches the same
    // pose instead of going higher. The hands start at 45 and -5, so a tilt of -40 takes them to 5
    // and -45.
    const std::vector raised{Tilt(kHands, -40), Lift(kLeftHand, 3), Lift(kRightHand, 5), Lift(kEyes, 7),
                             Scale(kMouth, 1.4f)};
    // The eyes turn in rows of their own because they finish sooner than the lifts beside them.
    // The play ends on the raised pose and does not return to the start.
    return {1.4f, {
        {0, 0.3f, Both, raised},
        {0, 0.3f, Both, {Rotate(kEyes, 0)}},
        // The mouth holds its size for the pause.
        {0.3f, 0.4f, Unset, {Scale(kMouth, 1.4f)}},
        {0.4f, 0.9f, Both, {Tilt(kHands, 0), Lift(kHands, 0), Lift(kEyes, 0), Scale(kMouth, 1)}},
        {0.4f, 0.7f, Both, {Rotate(kEyes, 5)}},
        {0.9f, 1.4f, Both, raised},
        {0.9f, 1.2f, Both, {Rotate(kEyes, 0)}},
    }};
}

FaceTimeline Cowboy() {
    const FaceParts okHand{"OkHand"};
    // The row from 1 to 1 has no length, so the open hand is swapped for the other in one step,
    // just after it has come back to its start place. The ease over the whole timeline bends the
    // clock that the rows run on, so their times are not exact seconds on screen. The hat starts
    // at 10 and stays at 10 - 25 = -15.
    return {.length = 1.5f, .rows = {
        {0.2f, 0.4f, Both, {Tilt(kHat, -25)}},
        {0.2f, 0.6f, Both, {LiftAs(kBrows, kLeftBrow, -5), LiftAs(kEyes, kLeftEye, -5)}},
        {0.2f, 0.6f, Unset, {Lift(kMouth, -5)}},
        {0.3f, 0.7f, Both, {Tilt(kHand, 75), Shift(kHand, 12, 12)}},
        {0.7f, 1, Both, {Tilt(kHand, -4), Shift(kHand, 0, 0), LiftAs(kBrows, kLeftBrow, 0), LiftAs(kEyes, kLeftEye, 0),
                         Lift(kMouth, 0)}},
        {1, 1, Linear, {Activate(kHand, false), Activate(okHand, true)}},
        {1, 1.3f, OutBack, {Rotate(okHand, 15), Shift(okHand, -12, -6)}},
    }, .ease = Both};
}

FaceTimeline Scholar() {
    // The pose is held from 0.6 to 0.8, and the face rests for 0.3 seconds at either end. The eyes
    // are children of the glasses, so they rise with them without a change of their own.
    return {1.4f, {
        {0.3f, 0.6f, Both, {Scale(kMouth, 2), Shift(kMouth, 0, 1), Shift(kGlasses, 0, 5),
                            LiftAs(kBrows, kRightBrow, 3)}},
        {0.8f, 1.1f, Both, {Scale(kMouth, 1), Shift(kMouth, 0, 0), Shift(kGlasses, 0, 0),
                            LiftAs(kBrows, kRightBrow, 0)}},
    }};
}

FaceTimeline StarStruck() {
    // Two full turns in opposite directions. As a tween runs through the whole difference, 720
    // spins the star and yet leaves it looking as it began.
    return {1.2f, {{0.3f, 0.9f, Both, {Rotate({"LeftStar"}, 720), Rotate({"RightStar"}, -720)}}}};
}

FaceTimeline Gasp() {
    // The last two rows drive the same properties from 0.3 on, and the longer one decides where
    // they end: eyes at 1.4, mouth 3 below its start. The final pose is then held until 1.5, with
    // the hand turned from -35 to -5.
    return {1.5f, {
        {0.3f, 0.6f, Both, {Shift(kHand, 11, 0), Tilt(kHand, 30)}},
        {0.3f, 0.4f, Both, {From(0, Fade(kHand, 1))}},
        {0.3f, 0.5f, Both, {Shift(kBrows, 0, 7), ScaleY(kEyes, 1.6f), Shift(kMouth, 0, -1.5f), ScaleY(kMouth, 1.6f)}},
        {0.3f, 0.6f, Both, {Shift(kBrows, 0, 4), ScaleY(kEyes, 1.4f), Shift(kMouth, 0, -3), ScaleY(kMouth, 1.4f)}},
    }};
}

FaceTimeline Thinking() {
    const FaceParts features{"Mouth", "Eyes"};
    // All moves count from the start, so the zeros of the second row undo the first exactly. The
    // right brow tilts to -8, the angle at which the template sets the left one.
    return {1.2f, {
        {0, 0.4f, Default, {Shift(kHand, -7, 1), Tilt(kHand, -10), Lift(features, 1), Lift(kBrows, 3),
                            Tilt(kRightBrow, -8)}},
        {0.5f, 0.9f, Default, {Shift(kHand, 0, 0), Tilt(kHand, 0), Lift(features, 0), Lift(kBrows, 0),
                               Tilt(kRightBrow, 0)}},
    }};
}

FaceTimeline Hug() {
    // The hands rise by 14 and then part by 3 to each side, from -18 to -21 and from 18 to 21. The
    // rows between the two uses close them again, which makes two squeezes.
    const std::vector apart{Shift(kLeftHand, -3, 14), Shift(kRightHand, 3, 14)};
    return {1.8f, {
        {0, 0.1f, Both, {From(0, Fade(kHands, 1))}},
        {0, 0.3f, Both, {Shift(kHands, 0, 14), Tilt(kLeftHand, 29), Tilt(kRightHand, -29)}},
        {0.4f, 0.7f, Both, apart},
        {0.7f, 0.9f, Linear, {Shift(kHands, 0, 14)}},
        {1.1f, 1.25f, Both, {ScaleY(kRightEye, 0.125f)}},
        {1.1f, 1.3f, Both, apart},
        {1.3f, 1.5f, Linear, {Shift(kHands, 0, 14)}},
        {1.3f, 1.5f, Both, {ScaleY(kRightEye, 1)}},
    }};
}

FaceTimeline Monocle() {
    const FaceParts monocle{"Monocle"};
    // The two poses are played twice each. Their shifts count from the start and their scales are
    // absolute, so it does not matter which pose came before.
    const std::vector squint{Shift(kRightBrow, 0, 1), Shift(kLeftBrow, 0, -2), ScaleY(kRightEye, 0.222f),
                             ScaleY(kLeftEye, 0.166f)};
    const std::vector look{Shift(kRightBrow, 0, 3), Shift(kLeftBrow, 0, 0), ScaleY(kEyes, 1)};
    // The monocle and the tilt of the right brow are set by the first row alone and stay so to the
    // end.
    return {1.75f, {
        {0, 0.2f, Both, {Shift(kRightBrow, 0, 3), Tilt(kRightBrow, -10), Shift(monocle, 0, 1), Tilt(monocle, 5)}},
        {0.2f, 0.4f, Both, squint},
        {0.4f, 0.6f, Both, look},
        {0.75f, 1.05f, Both, {Shift(kRightBrow, 0, 4), Shift(kLeftBrow, 0, 1), ScaleY(kRightEye, 1.111f),
                              ScaleY(kLeftEye, 1.083f)}},
        {1.05f, 1.25f, Both, squint},
        {1.25f, 1.45f, Both, look},
    }};
}

FaceTimeline Blush() {
    // Built from steps that add up, and the sums do not close: the mouth moves 5.23 - 12.44 + 7.5
    // = 0.29 to the right in all. A replay thus depends on the parts being put back first. The
    // rows must also stay end to end, since each step sets out from where the one before it
    // stopped.
    return {1.5f, {
        {0, 0.5f, Default, {Scale(kHead, 1.011f, 1.06f), From(0, Fade(kHeadTop, 1)), MoveBy(kRightBrow, 2, -1),
                            Rotate(kRightBrow, -11), MoveBy(kLeftBrow, 5, -1), Rotate(kLeftBrow, 0),
                            MoveBy(kLeftEye, 3.15f, 0), MoveBy(kRightEye, 1, 0), Scale(kEyes, 1),
                            Size(kMouth, 18.1f, 9.33f), MoveBy(kMouth, 5.23f, 0)}},
        {0.5f, 1, Default, {MoveBy(kEyes, -9, 0), MoveBy(kRightBrow, -7.74f, 0.8f), MoveBy(kLeftBrow, -7.74f, 0),
                            Size(kMouth, 15.5f, 9.33f), MoveBy(kMouth, -12.44f, 0)}},
        {1, 1.5f, Default, {Scale(kHead, 1), MoveBy(kLeftEye, 5, -1), MoveBy(kRightEye, 6.5f, -0.5f),
                            MoveBy(kRightBrow, 5, -1), Rotate(kRightBrow, 0), MoveBy(kLeftBrow, 4, 0),
                            MoveBy(kMouth, 7.5f, 1), Size(kMouth, 22, 9.33f)}},
    }};
}

FaceTimeline Dizzy() {
    const FaceParts headImage{"HeadImage"}, pupils{"LeftEyePupil", "RightEyePupil"};
    const FaceParts leftShadow{"LeftEyeShadow"}, rightShadow{"RightEyeShadow"};
    const FaceParts shadows{"LeftEyeShadow", "RightEyeShadow"}, roots{"LeftEyeRoot", "RightEyeRoot"};
    const FaceParts spinners{"LeftEyeRootRotation", "RightEyeRootRotation"};
    // When the opening squash ends and the eyes spring open.
    constexpr float kRoll = 0.15f;
    // When the spin ends and the face calms down. The final row takes 0.6 seconds from here, which
    // gives the length of 1.9, so the two must be changed together.
    constexpr float kSettle = 1.3f;
    // Each pupil sits 2.5 above the point that its spinner turns about, so the turn of 395, one
    // full round and 35 more, carries it in a circle. The shadows turn against their eyes by the
    // same 11 degrees because they are children of them and would otherwise lean along.
    return {1.9f, {
        {0, kRoll, Default, {Size(kEyes, 16, 2), Size(pupils, 3, 1.5f), MoveTo(pupils, 0, 0),
                             MoveTo(spinners, 0, -4.5f), MoveBy(shadows, 0, -2), Size(shadows, 17, 4),
                             Scale(kMouth, 0.3f), MoveTo(kMouth, 0.63f, -13)}},

        {kRoll, kRoll + 0.3f, Default, {Size(kEyes, 20, 20), MoveTo(spinners, 0, -6.5f)}},
        {kRoll, kRoll + 0.15f, Default, {MoveTo(pupils, 0, 2.5f)}},
        {kRoll, kRoll + 0.45f, Default, {Size(shadows, 17, 21), MoveTo(shadows, -1, 4)}},
        {kRoll + 0.45f, kRoll + 1.1f, Default, {MoveTo(shadows, -1, 2)}},
        {kRoll + 0.39f, kRoll + 0.89f, Default, {Scale(kMouth, 1), MoveBy(kMouth, 0.87f, 4.73f)}},
        {kRoll + 0.15f, kSettle, Default, {Rotate(headImage, -4), Scale(kHead, 0.97f, 1.08f), TurnBy(kLeftEye, -11),
                                           TurnBy(kRightEye, 11), TurnBy(leftShadow, 11), TurnBy(rightShadow, -11),
                                           MoveBy(kLeftEye, 2, 6.5f), MoveBy(kRightEye, 1.16f, 6.7f),
                                           MoveBy(roots, 0.3f, 4.66f), TurnBy(spinners, 395)}},
        {kRoll + 0.15f, kRoll + 0.3f, Default, {Size(pupils, 7, 7)}},

        {kSettle, kSettle + 0.6f, Default, {Rotate(headImage, -4), Scale(kHead, 1), MoveTo(kMouth, 0, -13.7f),
                                            Size(kMouth, 15.5f, 5.5f), MoveTo(kLeftEye, -10.5f, 4.7f),
                                            Rotate(kLeftEye, -4), MoveTo(kRightEye, 10.5f, 5.3f),
                                            Rotate(kRightEye, 4)}},
    }};
}

FaceTimeline Tears() {
    const FaceParts tears{"LeftTear", "RightTear"};
    // The whole table plays twice, so a pass has to end at the height where it began. The upward
    // steps of mouth and eyes sum to zero: for the mouth, -3.7 + 9.25 - 13.13 + 12.65 - 5.07 = 0.
    // Its scale ends at 0.9, as in the template. Change one step and another must make up for it.
    return {.length = 0.9f, .rows = {
        {0, 0.15f, Default, {TurnBy(kMouth, 16.51f), Scale(kMouth, 0.65f), MoveBy(kLeftEye, -3.1f, -1.6f),
                             TurnBy(kLeftEye, 15.85f), MoveBy(kRightEye, -4.55f, 3.76f), TurnBy(kRightEye, 11)}},
        {0.15f, 0.3f, Default, {Rotate(kMouth, 0), Scale(kMouth, 0.75f), MoveBy(kMouth, 3.5f, -3.7f),
                                MoveBy(kLeftEye, 3.1f, -2.08f), MoveBy(kRightEye, 5.51f, -7.44f), Rotate(kEyes, 0)}},
        {0.3f, 0.45f, Default, {Rotate(kMouth, -13.72f), Scale(kMouth, 0.63f), MoveBy(kMouth, 8, 9.25f),
                                MoveBy(kLeftEye, 6.33f, 8.13f), MoveBy(kRightEye, 5.11f, 7.78f),
                                Rotate(kRightEye, -14.8f)}},
        {0.45f, 0.6f, Default, {Rotate(kMouth, 0), Scale(kMouth, 0.8f), MoveBy(kMouth, -8.57f, -13.13f),
                                MoveBy(kLeftEye, -5.67f, -11.28f), MoveBy(kRightEye, -4.22f, -10.93f),
                                Rotate(kRightEye, 0)}},
        {0.6f, 0.75f, Default, {Scale(kMouth, 0.88f, 0.76f), MoveBy(kMouth, -2.84f, 12.65f),
                                MoveBy(kLeftEye, -1.29f, 11.92f), MoveBy(kRightEye, -1.45f, 11.92f)}},
        {0.75f, 0.9f, Default, {Scale(kMouth, 0.9f), MoveBy(kMouth, -0.09f, -5.07f), MoveBy(kLeftEye, -0.29f, -5.09f),
                                MoveBy(kRightEye, 0.4f, -5.09f)}},
        {0.15f, 0.45f, Linear, {Scale(tears, 1)}},
        {0.45f, 0.75f, Linear, {Scale(tears, 0), MoveBy(tears, 0, -27.6f), Rotate({"LeftTear"}, 46),
                                Rotate({"RightTear"}, -46)}},
    }, .loops = 2};
}

/// One flying piece of face 15's burst, the part "Fragment" and its index.
struct QuilEmojiAnimation15FragmentDescription {
    // Fragments that state no scale of their own grow from 0.4 to 1.
    float startScale = 0.4f;
    float endScale = 1;
    /// Degrees about z.
    float startRotation = 0;
    float endRotation = 0;
    // A place in the parent, not an offset from where the fragment starts.
    Vec2 endPosition{0, 0};
};

FaceTimeline MindBlown() {
    const FaceParts bottom{"ExplBottom"}, top{"ExplTop"}, ring{"ExplRing"};
    // The moment the head bursts, from which all later rows are timed. The length of 2.49 is the
    // end of the last of them, kBurst + 1.19, but is written out, so it has to follow a change
    // here.
    constexpr float kBurst = 1.3f;
    FaceTimeline timeline{.length = 2.49f, .rows = {
        {0, 0.6f, Default, {MoveTo(kEyePair, 0, 28.3f), MoveTo(kMouth, 0, 16.4f), Size(kMouth, 24, 11)}},
        {0.6f, 1.2f, Default, {MoveTo(kMouth, 0, 15.2f), Size(kMouth, 18, 9.3f), Scale(kHead, 1, 0.93f)}},
        {0.6f, 0.9f, Default, {Size(kEyePair, 40, 12)}},
        {1.2f, kBurst, Default, {Scale(kHead, 0.93f, 1.04f), MoveTo(kHead, 0, 5), Size(kEyePair, 40, 13),
                                 Size(kMouth, 25, 9.5f), MoveTo(kMouth, 0, 19)}},

        {kBurst, kBurst + 0.15f, Default, {Fade(kHeadTop, 0), Scale(kHead, 1)}},
        {kBurst, kBurst + 0.1f, Default, {MoveTo(kHead, 0, 0)}},
        {kBurst, kBurst + 0.3f, Default, {MoveTo(kEyePair, 0, 29), MoveTo(kMouth, 0, 16), Size(kMouth, 24, 11)}},
        {kBurst, kBurst + 0.28f, Linear, {Size({"ExplColumn"}, 18, 19)}},
        {kBurst + 0.21f, kBurst + 0.51f, Linear, {Fade(ring, 1), MoveBy(ring, 0, 10)}},
        {kBurst + 0.33f, kBurst + 1.19f, Default, {Scale(top, 1)}},
        {kBurst + 0.59f, kBurst + 1.19f, Linear, {Fade(top, 0)}},
        {kBurst, kBurst + 0.67f, Default, {Fade(bottom, 1)}},
        {kBurst + 0.1f, kBurst + 0.6f, Default, {Scale(bottom, 1.2f), MoveBy(bottom, 0, 23.66f)}},
    }, .resets = {Fade(bottom, 1), Fade(top, 1), Fade(ring, 0), Fade(kHeadTop, 1)}};

    using Fragment = QuilEmojiAnimation15FragmentDescription;
    // They fan out from the left over the top to the right, those on the left with positive angles
    // and those on the right with negative ones. A missing entry would still compile and would fly
    // to (0, 0).
    const std::array<Fragment, kFragmentCount> fragments{{
        {.endRotation = 170, .endPosition = {-44, 24}},
        {.endScale = 0.8f, .endRotation = 120, .endPosition = {-36, 46}},
        {.endRotation = 80, .endPosition = {-15, 58}},
        {.endScale = 0.7f, .endRotation = -90, .endPosition = {18, 57}},
        {.endRotation = -130, .endPosition = {38, 44}},
        {.endScale = 0.8f, .endRotation = -180, .endPosition = {45, 22}},
    }};
    for (int i = 0; i < kFragmentCount; ++i) {
        const FaceParts part{"Fragment" + std::to_string(i)};
        const Fragment& fragment = fragments[i];
        // A burst cut short would leave its pieces half faded over the head until the next one: each play starts
        // them unseen, as the template has them.
        timeline.resets.push_back(Fade(part, 0));
        // Appended after rows that end later, since the rows need no order in time. The piece
        // appears at 1.3 in one step, flies until 1.85 and fades from 1.67 to 2.07, so it is
        // already going while it still moves. Its start angle and scale are set at time 0, while
        // it is unseen.
        timeline.rows.insert(timeline.rows.end(), {
            {kBurst, kBurst, Linear, {Fade(part, 1)}},
            {kBurst, kBurst + 0.55f, Default, {MoveTo(part, fragment.endPosition.x, fragment.endPosition.y),
                                               From(fragment.startRotation, Rotate(part, fragment.endRotation)),
                                               From(fragment.startScale, Scale(part, fragment.endScale))}},
            {kBurst + 0.37f, kBurst + 0.77f, Default, {Fade(part, 0)}},
        });
    }
    return timeline;
}

FaceTimeline Applause() {
    const FaceParts first{"Hand1"}, second{"Hand2"}, particles{"Particle"};
    // Eight passes of 0.2 seconds fill the 1.6, and as their number is even, the hands end where
    // they began. The sparks start one pass later and make seven, an odd number, so they end fully
    // shown. Three parts share the name "Particle" and flash together.
    return {1.6f, {
        {0, 0.2f, Both, {MoveBy(first, 5.85f, 2.25f), Rotate(first, -14.14f), MoveBy(second, -0.63f, -10.92f),
                         Rotate(second, 20.84f), Scale(second, 1.2f)}, 8},
        {0.2f, 0.4f, Both, {From(0, Fade(particles, 1)), From(0.5f, Scale(particles, 1.2f))}, 7},
    }};
}
// clang-format on

}  // namespace

// Built on the first call and kept to the end of the program, so callers may hold on to the
// reference. The first call must come after static initialisation, because the tables copy the
// name constants above.
const FaceTimeline& TimelineOfFace(int number) {
    static const std::array<FaceTimeline, kFaceCount> kTimelines{
        Wink(),     Party(), Cool(),    Hooray(), Cowboy(), Scholar(), StarStruck(), Gasp(),
        Thinking(), Hug(),   Monocle(), Blush(),  Dizzy(),  Tears(),   MindBlown(),  Applause()};
    // The position in the array is the face's number less one. A number of 0 or 17 makes at()
    // throw instead of reading outside the array.
    return kTimelines.at(number - 1);
}

}  // namespace veltrix::kit
