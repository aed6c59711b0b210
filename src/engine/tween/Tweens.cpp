/*
 * Builds tweens from a getter, a setter and an end value, hands them to the TweenRunner, and finds
 * running ones again by target, id or name. The node functions choose an accessor pair and go
 * through Animate for a whole vector or AnimateAxis for one axis. Punches, shakes and paths also
 * give Animate a route, which replaces the straight line to the end value. The lookups at the
 * bottom collect handles first and act on them afterwards, so a callback that adds or kills tweens
 * does not disturb the loop.
 */
#include "engine/tween/Tweens.h"

#include "engine/tween/Routes.h"
#include "engine/tween/TweenRunner.h"

namespace veltrix::engine::tween {

namespace {

// Plain function pointers that take the node at each call, so the tables below can be constexpr
// and a closure can copy one cheaply.
struct NodeProperty {
    Vec2 (*get)(const Node&);
    void (*set)(Node&, Vec2);
};

// The lambdas capture nothing, which is what lets them convert to the function pointers. A getter
// must be const and return a Vec2 by value to fit the template.
template <Vec2 (Node::*Get)() const, void (Node::*Set)(Vec2)>
constexpr NodeProperty kProperty{[](const Node& node) { return (node.*Get)(); },
                                 [](Node& node, Vec2 value) { (node.*Set)(value); }};

constexpr NodeProperty kPosition = kProperty<&Node::Position, &Node::SetPosition>;
constexpr NodeProperty kLocalPosition = kProperty<&Node::LocalPosition, &Node::SetLocalPosition>;
constexpr NodeProperty kAnchoredPosition = kProperty<&Node::AnchoredPosition, &Node::SetAnchoredPosition>;
constexpr NodeProperty kSizeDelta = kProperty<&Node::SizeDelta, &Node::SetSizeDelta>;
constexpr NodeProperty kScale = kProperty<&Node::LocalScale, &Node::SetLocalScale>;
// An angle is one number, so it travels in x, with y zero on reading and ignored on writing.
// Rotate therefore animates axis 0, and rotation wobbles pass {amount, 0}.
constexpr NodeProperty kRotation{[](const Node& node) { return Vec2(node.LocalRotation(), 0); },
                                 [](Node& node, Vec2 value) { node.SetLocalRotation(value.x); }};

// The runner holds its own share of the playhead, so the tween runs on when the caller drops the
// handle. Nothing is shown here, which leaves time for the settings chained onto the result.
Tween Launch(std::shared_ptr<Playhead> playhead) {
    TweenRunner::Add(playhead);
    return Tween(std::move(playhead));
}

// The closures hold a bare pointer, so the node is also passed as the owner, which
// ValuePlayhead::Apply checks before it calls the setter. A null node must be caught here, before
// a closure can dereference it.
Tween Animate(Node* node, NodeProperty property, Vec2 end, float duration, ValuePlayhead::Route route = {}) {
    if (!node) return {};
    const auto get = [node, property] { return property.get(*node); };
    const auto set = [node, property](TweenValue value) { property.set(*node, value.AsVec2()); };
    return Launch(std::make_shared<ValuePlayhead>(node, get, set, end, duration, std::move(route))).SetTarget(node);
}

// The setter reads the whole vector afresh and replaces one axis, so an x and a y tween can run on
// the same node together. With the node at (3, 8), moving x to 10 writes (6.5, 8) at progress 0.5,
// and a y changed meanwhile is kept.
Tween AnimateAxis(Node* node, NodeProperty property, int axis, float end, float duration) {
    if (!node) return {};
    const auto set = [=](float value) {
        Vec2 whole = property.get(*node);
        whole[axis] = value;
        property.set(*node, whole);
    };
    return ToFloat(node, [=] { return property.get(*node)[axis]; }, set, end, duration).SetTarget(node);
}

/// The swings are eased one by one, so time runs evenly over them.
Tween Wobble(Node* node, NodeProperty property, float duration, ValuePlayhead::Route route) {
    // With a route set, ValuePlayhead::Apply does not read the end value, so it is left at zero.
    return Animate(node, property, {}, duration, std::move(route)).SetEase(Ease::Linear);
}

// An empty key would otherwise match playheads whose target or id is just as empty. One that
// matches by both target and id is still found once.
std::vector<Tween> FindBy(const Owner& key) {
    if (key == Owner()) return {};
    return TweenRunner::Find([&](const Playhead& playhead) { return playhead.target == key || playhead.id == key; });
}

// Counts what was found, even a tween that an earlier one's callback has already killed by the
// time its turn comes.
int KillEach(const std::vector<Tween>& tweens, bool complete) {
    for (const Tween& tween : tweens) tween.Kill(complete);
    return static_cast<int>(tweens.size());
}

}  // namespace

// Sets no target itself; the node functions add SetTarget to the result so that Kill and
// IsTweening can find them.
Tween To(Owner owner, std::function<TweenValue()> get, std::function<void(TweenValue)> set, TweenValue end,
         float duration) {
    return Launch(std::make_shared<ValuePlayhead>(std::move(owner), std::move(get), std::move(set), end, duration));
}

// The getter's number fills all four lanes of the TweenValue, and the setter takes back only the
// first.
Tween ToFloat(Owner owner, std::function<float()> get, std::function<void(float)> set, float end, float duration) {
    return To(std::move(owner), std::move(get), [set](TweenValue value) { set(value.AsFloat()); }, end, duration);
}

// Only the value handed to the setter is rounded. Progress is mixed from the stored start, so
// rounding never adds up: from 0 to 3, progress 0.4 gives 1.2 and sets 1, and 0.6 gives 1.8 and
// sets 2.
Tween ToInt(Owner owner, std::function<int()> get, std::function<void(int)> set, int end, float duration) {
    return To(
        std::move(owner), std::move(get), [set](TweenValue value) { set(RoundToInt(value.lanes.x)); }, end, duration);
}

Tween ToVec2(Owner owner, std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 end, float duration) {
    return To(std::move(owner), std::move(get), [set](TweenValue value) { set(value.AsVec2()); }, end, duration);
}

Tween ToColor(Owner owner, std::function<Color()> get, std::function<void(Color)> set, Color end, float duration) {
    return To(std::move(owner), std::move(get), [set](TweenValue value) { set(value.AsColor()); }, end, duration);
}

// The getter answers with the constant `from`, so the start does not depend on what the setter
// writes to. `from` itself is not applied at launch.
Tween Float(Owner owner, float from, float to, float duration, std::function<void(float)> set) {
    return ToFloat(std::move(owner), [from] { return from; }, std::move(set), to, duration);
}

// A sequence of nothing but an interval, owned by whatever the action's lifetime is tied to.
// Killing the handle drops the call, while Kill(true) makes it at once.
Tween DelayedCall(float delay, Action action) {
    return Sequence::Create(action.Lifetime()).AppendInterval(delay).OnComplete(action);
}

Tween Move(Node* node, Vec2 end, float duration) {
    return Animate(node, kPosition, end, duration);
}

Tween MoveX(Node* node, float end, float duration) {
    return AnimateAxis(node, kPosition, 0, end, duration);
}

Tween MoveY(Node* node, float end, float duration) {
    return AnimateAxis(node, kPosition, 1, end, duration);
}

Tween LocalMove(Node* node, Vec2 end, float duration) {
    return Animate(node, kLocalPosition, end, duration);
}

Tween LocalMoveX(Node* node, float end, float duration) {
    return AnimateAxis(node, kLocalPosition, 0, end, duration);
}

Tween LocalMoveY(Node* node, float end, float duration) {
    return AnimateAxis(node, kLocalPosition, 1, end, duration);
}

Tween AnchorPos(Node* node, Vec2 end, float duration) {
    return Animate(node, kAnchoredPosition, end, duration);
}

Tween AnchorPosX(Node* node, float end, float duration) {
    return AnimateAxis(node, kAnchoredPosition, 0, end, duration);
}

Tween AnchorPosY(Node* node, float end, float duration) {
    return AnimateAxis(node, kAnchoredPosition, 1, end, duration);
}

Tween SizeDelta(Node* node, Vec2 end, float duration) {
    return Animate(node, kSizeDelta, end, duration);
}

Tween Scale(Node* node, Vec2 end, float duration) {
    return Animate(node, kScale, end, duration);
}

// Both axes go to the same number, so an uneven scale ends even: (1, 2) scaled to 3 ends at (3,
// 3).
Tween Scale(Node* node, float end, float duration) {
    return Scale(node, Vec2(end), duration);
}

Tween ScaleX(Node* node, float end, float duration) {
    return AnimateAxis(node, kScale, 0, end, duration);
}

Tween ScaleY(Node* node, float end, float duration) {
    return AnimateAxis(node, kScale, 1, end, duration);
}

// The angle is mixed as a plain number with no wrap at 360: from 350, an end of 10 turns back
// through 340 degrees, while 370 turns 20 forward.
Tween Rotate(Node* node, float end, float duration) {
    return AnimateAxis(node, kRotation, 0, end, duration);
}

// The route is given the duration as well because vibrato counts swings per second. Position
// wobbles act on the anchored position, not the world position that Move uses.
Tween PunchPosition(Node* node, Vec2 punch, float duration, PunchOptions options) {
    return Wobble(node, kAnchoredPosition, duration, PunchRoute(punch, duration, options));
}

Tween PunchScale(Node* node, Vec2 punch, float duration, PunchOptions options) {
    return Wobble(node, kScale, duration, PunchRoute(punch, duration, options));
}

Tween PunchRotation(Node* node, float punch, float duration, PunchOptions options) {
    return Wobble(node, kRotation, duration, PunchRoute({punch, 0}, duration, options));
}

Tween ShakePosition(Node* node, Vec2 strength, float duration, ShakeOptions options) {
    return Wobble(node, kAnchoredPosition, duration, ShakeRoute(strength, duration, options));
}

Tween ShakeScale(Node* node, Vec2 strength, float duration, ShakeOptions options) {
    return Wobble(node, kScale, duration, ShakeRoute(strength, duration, options));
}

Tween ShakeRotation(Node* node, float strength, float duration, ShakeOptions options) {
    return Wobble(node, kRotation, duration, ShakeRoute({strength, 0}, duration, options));
}

// The points live in the route, so the end value stays empty here too.
Tween Path(Node* node, std::vector<Vec2> points, float duration, PathType type, int resolution) {
    return Animate(node, kPosition, {}, duration, PathRoute(std::move(points), type, resolution));
}

Tween LocalPath(Node* node, std::vector<Vec2> points, float duration, PathType type, int resolution) {
    return Animate(node, kLocalPosition, {}, duration, PathRoute(std::move(points), type, resolution));
}

int Kill(const Owner& targetOrId, bool complete) {
    return KillEach(FindBy(targetOrId), complete);
}

// An empty id would match every playhead whose name is empty, so it finds nothing instead.
int Kill(const std::string& id, bool complete) {
    if (id.empty()) return 0;
    return KillEach(TweenRunner::Find([&](const Playhead& playhead) { return playhead.name == id; }), complete);
}

int Complete(const Owner& targetOrId) {
    const std::vector<Tween> tweens = FindBy(targetOrId);
    for (const Tween& tween : tweens) tween.Complete();
    return static_cast<int>(tweens.size());
}

// A completed tween that is kept by SetAutoKill(false) is still found, but does not count as
// tweening. A paused one that has not completed does.
bool IsTweening(const Owner& targetOrId) {
    return std::ranges::any_of(FindBy(targetOrId), [](const Tween& tween) { return !tween.IsComplete(); });
}

// A sequence counts as one, since Find leaves out the tweens nested in it.
int ActiveCount() {
    return static_cast<int>(TweenRunner::Find([](const Playhead&) { return true; }).size());
}

}  // namespace veltrix::engine::tween
