/*
 * Builds the element tree of each face from named and placed sprites and attaches the animation
 * that plays it. FaceTemplate takes a face number to a row of kDesigns, whose function composes
 * the tree, and hands the timeline of the same number to the animation. Tree and timeline meet
 * through part names, so a part renamed here must be renamed in FaceTimeline.cpp too. Where parts
 * overlap, the order of adding matters, as with the lids that Wink puts beneath its eyes.
 */
#include "ui/kit/emoji/Faces.h"

#include <array>

#include "engine/ui/Ui.h"

namespace veltrix::kit {

namespace {

using ui::Element;

// Places are from the middle of the parent. A part's sprite is stretched, since the timelines resize it.
Element Group(std::string name, Vec2 place = {0, 0}, Vec2 size = Vec2(kFaceSize)) {
    // With the defaults a group lies exactly over a face-sized parent, so places inside it read as
    // if they were in that parent.
    return Element(std::move(name)).Size(size.x, size.y).Offset(place.x, place.y);
}

Element Art(const std::string& sprite) {
    return ui::Picture("emoji/" + sprite).Name(sprite).Set<Image>([](Image& image) { image.SetPreserveAspect(false); });
}

// The name given here replaces the sprite's, which Art sets first, so that two parts can share a
// sprite and still be driven apart.
Element Part(std::string name, const std::string& sprite, Vec2 place, Vec2 size) {
    return Art(sprite).Name(std::move(name)).Size(size.x, size.y).Offset(place.x, place.y);
}

/// "Left…" and "Right…", the right one at `place`.
std::vector<Element> Pair(const std::string& name, const std::string& sprite, Vec2 place, Vec2 size, float angle = 0) {
    // Mirrors both the place and the angle: Blush's brows, given (12, 17) and -8, come out at
    // (-12, 17) turned by 8 and at (12, 17) turned by -8.
    return {Part("Left" + name, sprite, {-place.x, place.y}, size).Rotation(-angle),
            Part("Right" + name, sprite, place, size).Rotation(angle)};
}

/// Turns about its wrist.
Element Hand(std::string name, const std::string& sprite, Vec2 wrist, float angle = 0, float size = 28) {
    return Part(std::move(name), sprite, wrist, Vec2(size)).Pivot({0.5f, 0.15f}).Rotation(angle);
}

// Hides by alpha and leaves the part active, so that a Fade in the timeline is enough to show it.
Element Unseen(Element part) {
    return part.Set<Image>([](Image& image) { image.SetAlpha(0); });
}

// clang-format off
Element Head(std::string name = "HeadImage") { return Part(std::move(name), "head", {0, 0}, Vec2(kFaceSize)); }
std::vector<Element> Eyes(float y = 4) { return Pair("Eye", "eye", {11, y}, {7, 11}); }
std::vector<Element> HappyEyes(float y) { return Pair("Eye", "eye_happy", {12, y}, {14, 8}); }
std::vector<Element> Brows(float y = 15) { return Pair("Brow", "brow", {12, y}, {13, 5}); }
Element Mouth(const std::string& sprite, Vec2 place, Vec2 size) { return Part("Mouth", sprite, place, size); }
Element Face(const ui::Content auto&... parts) { return Group("Emoji").Add(parts...); }
// clang-format on

Element Wink() {
    // The lid shows once the eye has closed over it.
    return Face(Head(), Part("Lid", "mouth_flat", {11, 4}, {7, 2.5f}), Part("Lid", "mouth_flat", {-11, 4}, {7, 2.5f}),
                Brows(), Eyes(), Mouth("grin", {0, -14}, {32, 17}));
}

Element Party() {
    // The features have a group of their own so that the timeline can shrink them while the head
    // keeps its size.
    const Element features = Group("Face").Add(HappyEyes(4), Part("Cheek", "cheek", {-17, -8}, {13, 10}),
                                               Mouth("mouth_open", {3, -13}, {8, 8}));
    return Face(Group("EmojiRoot")
                    .Add(Head(), features, Part("Hat", "party_hat", {-16, 34}, {26, 32}).Rotation(28),
                         Part("Horn", "horn", {3, -13}, {17, 10}).Pivot({0, 0.3f})));
}

Element Cool() {
    // The eyes have different names because only the right one, "Eye", winks.
    return Face(Head(), Part("StillEye", "eye", {-12, 4}, {7, 10}), Part("Eye", "eye", {12, 4}, {7, 10}),
                Mouth("smile", {0, -13}, {24, 9}), Part("Glasses", "sunglasses", {0, 5}, {58, 20}),
                Hand("Hand", "hand_open", {28, -24}));
}

Element Hooray() {
    return Face(Head(), Pair("Eye", "eye_happy", {12, 5}, {14, 8}), Mouth("grin", {0, -10}, {24, 14}),
                Hand("LeftHand", "hand_open_left", {-34, -24}, 45), Hand("RightHand", "hand_open", {32, -24}, -5));
}

Element Cowboy() {
    // The second hand waits hidden until the timeline swaps it for the first at 1.
    return Face(Head(), Brows(10), Eyes(0), Mouth("smile", {0, -15}, {26, 9}),
                Part("Hat", "cowboy_hat", {0, 31}, {78, 34}).Rotation(10), Hand("Hand", "hand_open", {34, -14}, -20),
                Hand("OkHand", "hand_ok", {42, -16}, -20, 32).Hidden());
}

Element Scholar() {
    return Face(Head(), Brows(19),
                Group("Glasses", {0, 3}, {54, 22}).Add(Art("glasses"), Pair("Eye", "eye", {13, 0}, {6, 9})),
                Mouth("grin", {0, -17}, {13, 8}));
}

Element StarStruck() {
    return Face(Head(), Mouth("grin", {0, -15}, {32, 17}), Pair("Star", "star", {14, 8}, {27, 27}));
}

Element Gasp() {
    return Face(Head(), Brows(15), Pair("Eye", "eye", {11, 5}, {7, 8}), Mouth("mouth_open", {0, -12}, {13, 11}),
                Hand("Hand", "hand_open_left", {-34, -30}, -35));
}

Element Thinking() {
    return Face(Head(), Part("LeftBrow", "brow", {-12, 14}, {13, 5}).Rotation(-8),
                Part("RightBrow", "brow", {12, 18}, {13, 5}), Part("Eyes", "eyes", {0, 6}, {29, 10}),
                Mouth("mouth_flat", {0, -9}, {18, 4}).Rotation(-10), Hand("Hand", "hand_point", {-2, -36}, 6, 30));
}

Element Hug() {
    return Face(Head(), Pair("Cheek", "cheek", {20, -3}, {12, 9}), Eyes(8), Mouth("smile", {0, -8}, {24, 9}),
                Hand("LeftHand", "hand_open_left", {-18, -44}), Hand("RightHand", "hand_open", {18, -44}));
}

Element Monocle() {
    // The pivot lies 12 of 32 across and 36 of 48 up, and is placed at (11, 3), the middle of the
    // right eye, so the monocle tilts around that eye.
    return Face(Head(), Part("LeftBrow", "brow", {-13, 13}, {13, 5}), Part("RightBrow", "brow", {11, 19}, {13, 5}),
                Part("Monocle", "monocle", {11, 3}, {32, 48}).Pivot({0.375f, 0.75f}), Eyes(3),
                Mouth("smile", {-3, -16}, {17, 6}));
}

Element Blush() {
    // All parts are children of "Head", so its stretching takes the features along. The eyes start
    // at 0.8 and the first row grows them to full size.
    return Face(Group("Head").Add(
        Head(), Part("HeadTop", "blush", {0, 0}, Vec2(kFaceSize)), Pair("Brow", "brow", {12, 17}, {13, 5}, -8),
        Part("LeftEye", "eye", {-10, 6}, {7, 11}).Scale(0.8f), Part("RightEye", "eye", {12, 5.5f}, {7, 11}).Scale(0.8f),
        Mouth("smile", {0, -14}, {22, 9.33f})));
}

Element RollingEye(const std::string& name, Vec2 place) {
    // The group of the root is raised by 4.5 and the spinner inside it lowered by 4.5, so at rest
    // the pupil is in the middle of the eye. Both groups have no size and serve only as points to
    // move and turn about.
    const Element spinner =
        Group(name + "RootRotation", {0, -4.5f}, {0, 0}).Add(Part(name + "Pupil", "eye", {0, 0}, {6, 6}));
    return Group(name, place, {16, 14})
        .Add(Part(name + "Shadow", "eye_shadow", {0, 2}, {17, 15}), Art("eye_white"),
             Group(name + "Root", {0, 4.5f}, {0, 0}).Add(spinner));
}

Element Dizzy() {
    return Face(Group("Head").Add(Head(), RollingEye("LeftEye", {-12, 1}), RollingEye("RightEye", {10.5f, 1}),
                                  Mouth("grin", {0, -15}, {18, 10})));
}

Element Tears() {
    std::vector<Element> tears = Pair("Tear", "tear", {27, 0}, {15, 21}, 40);
    // They stay unseen until the timeline grows them from 0.15 on.
    for (Element& tear : tears) tear.Scale(0);
    return Face(Head(), HappyEyes(8), Mouth("grin", {-2, -12}, {36, 20}).Scale(0.9f), tears);
}

Element MindBlown() {
    // The timeline places the features from the head's bottom.
    const auto onChin = [](Element part) { return part.Anchor({0.5f, 0}).Pivot({0.5f, 0.5f}); };
    // All pieces start stacked at (0, 18) and unseen. The index in the name is the one the
    // timeline counts with, and both sides run to kFragmentCount.
    const auto fragment = [](int i) {
        return Unseen(Part("Fragment" + std::to_string(i), "fragment", {0, 18}, {11, 10}));
    };
    return Face(Part("ExplTop", "flash", {0, 36}, {70, 70}).Scale(0),
                Part("ExplColumn", "column", {0, 10}, {10, 0}).Pivot({0.5f, 0}),
                Group("Head").Add(Head("HeadTop"), Part("HeadImage", "head_open", {0, 0}, Vec2(kFaceSize)),
                                  onChin(Part("Eyes", "eyes_wide", {0, 33}, {36, 8})),
                                  onChin(Mouth("mouth_open", {0, 18}, {14, 7}))),
                Unseen(Part("ExplRing", "ring", {0, 13}, {38, 9})),
                Part("ExplBottom", "cloud", {0, 14}, {42, 22}).Scale(0), ui::Repeated(kFragmentCount, fragment));
}

Element Applause() {
    // All three get the same name on purpose, so that one change in the timeline drives them
    // together.
    const auto spark = [](Vec2 place, float angle) {
        return Part("Particle", "spark", place, {5, 10}).Rotation(angle);
    };
    return Face(Hand("Hand1", "hand_open", {-6, -22}, 18, 46), Hand("Hand2", "hand_open", {12, -13}, -8, 44),
                spark({-24, 20}, 50), spark({-11, 28}, 20), spark({25, 20}, -45));
}

struct FaceDesign {
    // Must not be null, as FaceTemplate calls it unchecked. An entry left out of the table below
    // would compile and leave it so.
    Element (*compose)();
    /// Those that begin with a pause start with the card.
    AnimationAppendType appendType;
};

using enum AnimationAppendType;
// Row n - 1 belongs to face n. The order must be that of the array in TimelineOfFace, or a face
// would be given the animation of another.
constexpr std::array<FaceDesign, kFaceCount> kDesigns{{
    {Wink, Append},
    {Party, Append},
    {Cool, Append},
    {Hooray, Join},
    {Cowboy, InsertToStart},
    {Scholar, InsertToStart},
    {StarStruck, InsertToStart},
    {Gasp, InsertToStart},
    {Thinking, Append},
    {Hug, Join},
    {Monocle, Append},
    {Blush, Join},
    {Dizzy, Append},
    {Tears, Join},
    {MindBlown, InsertToStart},
    {Applause, Join},
}};

}  // namespace

// Numbers outside 1 to kFaceCount throw from at(). The animation gets the timeline's address,
// which stays valid because the timelines last as long as the program.
ui::Element FaceTemplate(int number) {
    const FaceDesign& design = kDesigns.at(number - 1);
    return design.compose().With<QuilEmojiAnimation>(number, design.appendType, &TimelineOfFace(number));
}

}  // namespace veltrix::kit
