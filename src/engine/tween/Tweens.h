#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"

/// Makes and finds tweens. Durations are seconds, angles degrees. A null target gives an empty tween.
namespace veltrix::engine::tween {

// Any value, for as long as `owner` lives.

Tween To(Owner owner, std::function<TweenValue()> get, std::function<void(TweenValue)> set, TweenValue end,
         float duration);
Tween ToFloat(Owner owner, std::function<float()> get, std::function<void(float)> set, float end, float duration);
Tween ToInt(Owner owner, std::function<int()> get, std::function<void(int)> set, int end, float duration);
Tween ToVec2(Owner owner, std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 end, float duration);
Tween ToColor(Owner owner, std::function<Color()> get, std::function<void(Color)> set, Color end, float duration);
Tween Float(Owner owner, float from, float to, float duration, std::function<void(float)> set);

Tween DelayedCall(float delay, Action action);

/// Also dropped if `link` dies first.
template <class Target, class Function>
Tween DelayedCall(Owner link, float delay, const Target& owner, Function function) {
    return Sequence::Create(std::move(link)).AppendInterval(delay).OnComplete({owner, std::move(function)});
}

// A node's transform and rectangle. `Move` is in the world; the others are local.

Tween Move(Node* node, Vec2 end, float duration);
Tween MoveX(Node* node, float end, float duration);
Tween MoveY(Node* node, float end, float duration);
Tween LocalMove(Node* node, Vec2 end, float duration);
Tween LocalMoveX(Node* node, float end, float duration);
Tween LocalMoveY(Node* node, float end, float duration);
Tween AnchorPos(Node* node, Vec2 end, float duration);
Tween AnchorPosX(Node* node, float end, float duration);
Tween AnchorPosY(Node* node, float end, float duration);
Tween SizeDelta(Node* node, Vec2 end, float duration);
Tween Scale(Node* node, Vec2 end, float duration);
Tween Scale(Node* node, float end, float duration);
Tween ScaleX(Node* node, float end, float duration);
Tween ScaleY(Node* node, float end, float duration);
/// To exactly that angle, through as many turns as it takes.
Tween Rotate(Node* node, float end, float duration);

// Components, by pointer or `Ref`.

/// The colour of anything with `GetColor` and `SetColor`.
template <class Pointer>
Tween Tint(const Pointer& pointer, Color end, float duration) {
    if (!pointer) return {};
    auto* target = &*pointer;
    const auto get = [target] { return target->GetColor(); };
    return ToColor(target, get, [target](Color color) { target->SetColor(color); }, end, duration).SetTarget(target);
}

/// The alpha of a canvas group, or of anything with a colour.
template <class Pointer>
Tween Fade(const Pointer& pointer, float end, float duration) {
    if (!pointer) return {};
    auto* target = &*pointer;
    if constexpr (requires { target->GetColor(); }) {
        const auto set = [target](float alpha) { target->SetColor(target->GetColor().WithAlpha(alpha)); };
        return ToFloat(target, [target] { return target->GetColor().a; }, set, end, duration).SetTarget(target);
    } else {
        const auto set = [target](float alpha) { target->SetAlpha(alpha); };
        return ToFloat(target, [target] { return target->Alpha(); }, set, end, duration).SetTarget(target);
    }
}

// Wobbles, which end where they began. `vibrato` is swings per second, at least two in all.

struct PunchOptions {
    int vibrato = 10;
    /// How far it swings back past its rest, as a share of the punch.
    float elasticity = 1;
};

struct ShakeOptions {
    int vibrato = 10;
    /// How far each swing may stray from straight back.
    float randomness = 90;
    bool fadeOut = true;
};

Tween PunchPosition(Node* node, Vec2 punch, float duration, PunchOptions options = {});
Tween PunchScale(Node* node, Vec2 punch, float duration, PunchOptions options = {});
Tween PunchRotation(Node* node, float punch, float duration, PunchOptions options = {});
Tween ShakePosition(Node* node, Vec2 strength, float duration, ShakeOptions options = {});
Tween ShakeScale(Node* node, Vec2 strength, float duration, ShakeOptions options = {});
Tween ShakeRotation(Node* node, float strength, float duration, ShakeOptions options = {});

// Paths, from wherever the node is when they start, at an even speed.

/// `CubicBezier` takes three points for each segment: its end, then its two control points in order.
enum class PathType { Linear, CatmullRom, CubicBezier };

/// `resolution` is how many straight pieces measure each curved segment; the speed is even along them.
Tween Path(Node* node, std::vector<Vec2> points, float duration, PathType type = PathType::Linear, int resolution = 32);
Tween LocalPath(Node* node, std::vector<Vec2> points, float duration, PathType type = PathType::Linear,
                int resolution = 32);

// Tweens that are not inside a sequence, by target or id. These answer how many they found.

int Kill(const Owner& targetOrId, bool complete = false);
int Kill(const std::string& id, bool complete = false);
inline int Kill(const char* id, bool complete = false) {
    return Kill(std::string(id), complete);
}
int Complete(const Owner& targetOrId);
bool IsTweening(const Owner& targetOrId);
int ActiveCount();

}  // namespace veltrix::engine::tween
