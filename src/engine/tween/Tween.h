#pragma once

#include <memory>
#include <string>

#include "engine/base/Color.h"
#include "engine/base/Math.h"
#include "engine/scene/Routine.h"
#include "engine/tween/Ease.h"

namespace veltrix::engine {

class Node;
class Playhead;

enum class LoopType { Restart, Yoyo, Incremental };
enum class LinkBehaviour { KillOnDestroy, KillOnDisable, PauseWhileDisabled };

/// Anything that can be tweened, as up to four numbers. One number fills all four, so it also serves as a scale.
struct TweenValue {
    glm::dvec4 lanes;

    TweenValue(double number = 0) : lanes(number) {}
    TweenValue(Vec2 vector) : lanes(vector, 0, 0) {}
    TweenValue(Color color) : lanes(color.r, color.g, color.b, color.a) {}
    explicit TweenValue(glm::dvec4 all) : lanes(all) {}

    float AsFloat() const { return static_cast<float>(lanes.x); }
    Vec2 AsVec2() const { return Vec2(lanes.x, lanes.y); }
    Color AsColor() const { return {float(lanes.x), float(lanes.y), float(lanes.z), float(lanes.w)}; }
};

/// A handle to an animation, made by the functions of Tweens.h. A tween starts by itself at the frame loop's next tween
/// step, reads its start value then, and is killed when it completes or its owner dies. Dropping the handle changes
/// nothing, and everything is safe on an empty or killed one, and from inside any callback.
class Tween {
public:
    Tween() = default;
    Tween(std::nullptr_t) {}
    explicit Tween(std::shared_ptr<Playhead> playhead) : _playhead(std::move(playhead)) {}

    // Settings. Timing must be set before the tween joins a sequence.

    /// `OutQuad` by default; over a whole sequence, `Linear`.
    Tween SetEase(Easing easing) const;
    Tween SetEase(Ease ease, float overshoot) const { return SetEase(Easing(ease, overshoot)); }
    Tween SetDelay(float seconds) const;
    /// -1 is endless.
    Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
    /// The end value is added to the start value.
    Tween SetRelative(bool relative = true) const;
    /// Starts from this value, which is applied at once unless told otherwise.
    Tween From(TweenValue value, bool applyNow = true) const;
    /// Jumps to the end value now and runs back to the present one.
    Tween From() const;
    Tween SetTimeScale(float scale) const;
    /// Follows real time, whatever the game's time scale.
    Tween SetRealTime(bool realTime = true) const;
    /// Moves in the engine's fixed steps rather than once a frame; with `SetRealTime`, in real ones.
    Tween SetFixedStep(bool fixedStep = true) const;
    /// Without it, a completed tween stays active until killed.
    Tween SetAutoKill(bool autoKill) const;
    /// For `tween::Kill`. A tween of a node's or component's property has that as its target already.
    Tween SetTarget(Owner target) const;
    Tween SetId(Owner id) const;
    Tween SetId(const char* id) const { return SetId(std::string(id)); }
    Tween SetId(std::string id) const;
    Tween SetLink(Node* node, LinkBehaviour behaviour = LinkBehaviour::KillOnDestroy) const;

    // Callbacks; each replaces the one set before.

    /// Once the delay is over.
    Tween OnStart(Action action) const;
    Tween OnUpdate(Action action) const;
    /// After each loop.
    Tween OnStepComplete(Action action) const;
    Tween OnComplete(Action action) const;
    /// Once, however it ends.
    Tween OnKill(Action action) const;

    // Control

    Tween Play() const;
    Tween Pause() const;
    /// Completing first runs the remaining callbacks at once, in order.
    void Kill(bool complete = false) const;
    /// An endless tween has no end to go to. Without `withCallbacks`, only its own `OnComplete` and `OnKill` run.
    void Complete(bool withCallbacks = true) const;
    /// Back to the start values, delay included, and paused.
    void Rewind() const;
    void Restart() const;
    /// Jumps to a time after the delay, without a sequence's callbacks, and pauses unless told to play.
    void Goto(float seconds, bool andPlay = false) const;

    /// Not yet killed.
    bool IsActive() const;
    explicit operator bool() const { return IsActive(); }
    bool IsPlaying() const;
    bool IsComplete() const;
    /// Without the delay.
    float Duration(bool includeLoops = true) const;
    float Elapsed() const;
    int Loops() const;
    /// For `co_await`: until it completes or is killed.
    Wait Finished() const;

    bool operator==(const Tween&) const = default;

protected:
    friend class Sequence;

    template <class Change>
    Tween Edit(Change change) const;

    std::shared_ptr<Playhead> _playhead;
};

/// Tweens and callbacks on one timeline. What is added belongs to the sequence from then on; empty tweens are ignored.
/// Where two tweens of one property overlap, the one that starts later wins.
class Sequence : public Tween {
public:
    Sequence() = default;
    Sequence(std::nullptr_t) {}
    /// An empty one that lives at most as long as `owner`.
    static Sequence Create(Owner owner);

    /// At the present end.
    Sequence Append(const Tween& tween) const;
    /// At the start of whatever was appended last.
    Sequence Join(const Tween& tween) const;
    Sequence Insert(float at, const Tween& tween) const;
    Sequence AppendInterval(float seconds) const;
    Sequence PrependInterval(float seconds) const;
    Sequence AppendCallback(Action action) const;
    Sequence JoinCallback(Action action) const;
    Sequence InsertCallback(float at, Action action) const;

private:
    template <class Change>
    Sequence EditTimeline(Change change) const;
};

}  // namespace veltrix::engine
