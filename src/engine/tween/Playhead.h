#pragma once

#include <optional>

#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"

namespace veltrix::engine {

/// What a `Tween` handle points to: time, loops and callbacks. Subclasses say what a moment in one loop looks like.
class Playhead {
public:
    /// The length of an endless tween inside a sequence.
    static constexpr double kForever = 1e9;
    /// A position before anything has happened, even what takes no time.
    static constexpr double kBeforeStart = -1;

    struct Callbacks {
        Action start, update, stepComplete, complete, kill;
    };

    Playhead(Owner owner, double duration, Easing easing);
    virtual ~Playhead() = default;

    /// One step of a tween that is in no sequence.
    void Advance(double delta, double realDelta);
    /// Moves to a time after the delay, passing through every loop on the way.
    void Seek(double time, bool withCallbacks);
    void Complete(bool withCallbacks);
    void Rewind();
    void Kill();

    double FullDuration() const { return loops < 0 ? kForever : duration * loops; }
    double Elapsed() const { return std::max(_elapsed, 0.0); }
    bool IsComplete() const { return _complete; }
    bool IsKilled() const { return _killed; }
    bool IsAlive() const { return !_killed && owner.IsAlive(); }
    void SkipDelay() { _waited = delay; }
    /// How long, in its own time, it can go on without showing or calling anything: a delay, or a wait for the end of
    /// a loop. 0 for what moves, so that a still game sleeps only through waits.
    double QuietFor() const;

    Owner owner;
    double duration;
    Easing easing;
    double delay = 0;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    float timeScale = 1;
    bool relative = false;
    bool realTime = false;
    bool fixedStep = false;
    bool autoKill = true;
    bool paused = false;
    bool nested = false;
    Owner target;
    Owner id;
    std::string name;
    std::optional<Ref<Node>> link;
    LinkBehaviour linkBehaviour = LinkBehaviour::KillOnDestroy;
    Callbacks callbacks;

protected:
    /// Shows `time` of the given loop; `time` already runs backwards on a yoyo's way back.
    virtual void Show(double time, int64_t loop, bool withCallbacks) = 0;
    /// Goes back to how things stood before the start, without callbacks.
    virtual void Reset() = 0;
    /// Lets go of whatever is animated. A `Show` may be under way.
    virtual void Release() {}
    /// True when showing any later moment of the loop on show would change nothing and call nothing, up to its end.
    virtual bool QuietToLoopEnd() const { return false; }

    /// The eased share of a loop at that time.
    float Progress(double time) const;
    /// Changes whenever it is moved or killed, which tells an outer seek that a callback has taken over.
    uint64_t Stamp() const { return _stamp; }

private:
    int64_t LoopAt(double time) const;
    void ShowLoop(int64_t loop, double time, bool withCallbacks);

    double _elapsed = kBeforeStart;
    double _waited = 0;
    int64_t _loop = 0;
    uint64_t _stamp = 0;
    bool _complete = false;
    bool _killed = false;
};

}  // namespace veltrix::engine
