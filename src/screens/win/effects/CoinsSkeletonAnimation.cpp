/*
 * Builds four coins around a rectangle and drives them with two clips, an entrance and a looping
 * float. Both the pictures and the clip tracks are made from kBones, and a track finds its coin by
 * the shared name. Play waits for the entrance if asked to, and PlayIn then starts it and arranges
 * the float.
 */
#include "screens/win/effects/CoinsSkeletonAnimation.h"

#include "engine/ui/Ui.h"
#include "ui/kit/builders/Art.h"

namespace veltrix::screens {

namespace {

constexpr const char* kInAnimation = "in";
constexpr const char* kIdleAnimation = "idle";

struct Bone {
    const char* name;
    /// On the miniature's rectangle.
    Vec2 anchor;
    float size;
    float delay;
    // Peak of the float's vertical movement; the rotation peaks at twice this number. The sign
    // sets the direction, so some coins rise while others sink.
    float sway;
};

constexpr Bone kBones[] = {{"LowLeft", {0, 0.08f}, 56, 0.1f, 5},
                           {"LowRight", {1, 0.2f}, 44, 0.2f, -4},
                           {"HighRight", {0.99f, 0.95f}, 34, 0.3f, 4},
                           {"HighLeft", {-0.02f, 0.72f}, 26, 0.4f, -3}};

std::vector<Clip> Clips() {
    Clip in{kInAnimation};
    Clip idle{kIdleAnimation};
    for (const Bone& bone : kBones) {
        // A coin with delay 0.1 starts growing at 0.1 s, overshoots to 1.25 at 0.3 s and settles
        // at 0.45 s. The last coin settles at 0.75 s.
        const Curve pop = Curve::EaseInOut({{bone.delay, 0}, {bone.delay + 0.2f, 1.25f}, {bone.delay + 0.35f, 1}});
        in.tracks.push_back({bone.name, clip::Scale, pop});
        // First and last keys are equal, so the loop restarts without a jump.
        idle.tracks.push_back({bone.name, clip::Y, Curve::EaseInOut({{0, 0}, {1.2f, bone.sway}, {2.4f, 0}})});
        idle.tracks.push_back(
            {bone.name, clip::Rotation, Curve::EaseInOut({{0, 0}, {1.2f, 2 * bone.sway}, {2.4f, 0}})});
    }
    return {in, idle};
}

ui::Element Coin(const Bone& bone) {
    return ui::Picture(kit::art::kCoin)
        .Name(bone.name)
        .Size(bone.size)
        .Anchor(bone.anchor)
        .Pivot({0.5f, 0.5f})
        .Scale(0);
}

}  // namespace

ui::Element CoinsSkeletonAnimation::Template() {
    return ui::View<CoinsSkeletonAnimation>(&CoinsSkeletonAnimation::Compose);
}

ui::Element CoinsSkeletonAnimation::Compose() {
    return ui::Box(ui::Each(kBones, Coin)).With<ClipPlayer>(Clips()).Into(_player);
}

void CoinsSkeletonAnimation::Play(float inDelay, float idleDelay) {
    if (inDelay <= 0) return PlayIn(idleDelay);
    CallAfter(inDelay, {this, [this, idleDelay] { PlayIn(idleDelay); }});
}

void CoinsSkeletonAnimation::PlayIn(float idleDelay) {
    _player->Play(kInAnimation);
    if (idleDelay <= 0) return _player->Queue(kIdleAnimation, true);
    // This delay counts from the start of the entrance, not from its end.
    CallAfter(idleDelay, {this, [this] { _player->Play(kIdleAnimation, true); }});
}

}  // namespace veltrix::screens
