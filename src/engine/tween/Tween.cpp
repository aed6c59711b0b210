/*
 * Implements the handles with which calling code sets up and steers tweens. A handle shares its
 * playhead; changes go through Edit, which applies them only while the playhead is alive and
 * returns the handle for chaining, so calls on a dead or empty handle do nothing. Getters read the
 * playhead directly and have an answer for an empty handle. A sequence is a handle to a Timeline
 * and places its entries relative to the last append.
 */
#include "engine/tween/Tween.h"

#include "engine/tween/Timeline.h"
#include "engine/tween/TweenRunner.h"
#include "engine/tween/ValuePlayhead.h"

namespace veltrix::engine {

// The copy also keeps the playhead in existence until the change has returned, even if that change
// kills it.
template <class Change>
Tween Tween::Edit(Change change) const {
    // A callback may overwrite the very handle that this was called on.
    const Tween self = *this;
    if (self.IsActive()) change(*self._playhead);
    return self;
}

Tween Tween::SetEase(Easing easing) const {
    return Edit([&](Playhead& playhead) { playhead.easing = std::move(easing); });
}

Tween Tween::SetDelay(float seconds) const {
    return Edit([&](Playhead& playhead) { playhead.delay = std::max(seconds, 0.0f); });
}

Tween Tween::SetLoops(int count, LoopType type) const {
    return Edit([&](Playhead& playhead) {
        // Any negative count means endless, and 0 becomes one loop.
        playhead.loops = count < 0 ? -1 : std::max(count, 1);
        playhead.loopType = type;
    });
}

Tween Tween::SetRelative(bool relative) const {
    return Edit([&](Playhead& playhead) { playhead.relative = relative; });
}

Tween Tween::From(TweenValue value, bool applyNow) const {
    // Only tweens of a value can do this; on a sequence the cast throws std::bad_cast.
    return Edit([&](Playhead& playhead) { dynamic_cast<ValuePlayhead&>(playhead).From(value, applyNow); });
}

Tween Tween::From() const {
    return Edit([](Playhead& playhead) { dynamic_cast<ValuePlayhead&>(playhead).Reverse(); });
}

Tween Tween::SetTimeScale(float scale) const {
    // At 0 the tween stands still. Negative scales are cut off, so time never runs backwards this
    // way.
    return Edit([&](Playhead& playhead) { playhead.timeScale = std::max(scale, 0.0f); });
}

Tween Tween::SetRealTime(bool realTime) const {
    return Edit([&](Playhead& playhead) { playhead.realTime = realTime; });
}

Tween Tween::SetFixedStep(bool fixedStep) const {
    return Edit([&](Playhead& playhead) { playhead.fixedStep = fixedStep; });
}

Tween Tween::SetAutoKill(bool autoKill) const {
    // Without it a finished tween stays alive and can be rewound or restarted.
    return Edit([&](Playhead& playhead) { playhead.autoKill = autoKill; });
}

Tween Tween::SetTarget(Owner target) const {
    return Edit([&](Playhead& playhead) { playhead.target = std::move(target); });
}

Tween Tween::SetId(Owner id) const {
    return Edit([&](Playhead& playhead) { playhead.id = std::move(id); });
}

Tween Tween::SetId(std::string id) const {
    // Kept in a field of its own, so a tween can carry a name and an owner id at once.
    return Edit([&](Playhead& playhead) { playhead.name = std::move(id); });
}

Tween Tween::SetLink(Node* node, LinkBehaviour behaviour) const {
    return Edit([&](Playhead& playhead) {
        // Advance is what looks at the link; the children of a sequence are moved by Seek and
        // don't pass through it.
        playhead.link = node;
        playhead.linkBehaviour = behaviour;
    });
}

Tween Tween::OnStart(Action action) const {
    // Replaces any earlier action, as the other setters here do. It runs once the delay is over,
    // and again after a rewind.
    return Edit([&](Playhead& playhead) { playhead.callbacks.start = std::move(action); });
}

Tween Tween::OnUpdate(Action action) const {
    // With an update action, QuietFor reports 0 as soon as the delay is over.
    return Edit([&](Playhead& playhead) { playhead.callbacks.update = std::move(action); });
}

Tween Tween::OnStepComplete(Action action) const {
    // Runs at the end of each loop, the last one included, where it comes before the complete
    // action.
    return Edit([&](Playhead& playhead) { playhead.callbacks.stepComplete = std::move(action); });
}

Tween Tween::OnComplete(Action action) const {
    return Edit([&](Playhead& playhead) { playhead.callbacks.complete = std::move(action); });
}

Tween Tween::OnKill(Action action) const {
    return Edit([&](Playhead& playhead) { playhead.callbacks.kill = std::move(action); });
}

Tween Tween::Play() const {
    // This only lifts a pause; a complete tween stays at its end until it is moved.
    return Edit([](Playhead& playhead) { playhead.paused = false; });
}

Tween Tween::Pause() const {
    return Edit([](Playhead& playhead) { playhead.paused = true; });
}

void Tween::Kill(bool complete) const {
    Edit([&](Playhead& playhead) {
        if (complete) playhead.Complete(true);
        // Completing may already have killed it, and then this does nothing. An endless tween
        // can't complete and is just killed.
        playhead.Kill();
    });
}

void Tween::Complete(bool withCallbacks) const {
    Edit([&](Playhead& playhead) { playhead.Complete(withCallbacks); });
}

void Tween::Rewind() const {
    // Paused first, or the next step would set it going again.
    Pause().Edit([](Playhead& playhead) { playhead.Rewind(); });
}

void Tween::Restart() const {
    // Rewinding also clears the time waited, so the delay runs once more.
    Play().Edit([](Playhead& playhead) { playhead.Rewind(); });
}

void Tween::Goto(float seconds, bool andPlay) const {
    Edit([&](Playhead& playhead) {
        playhead.paused = !andPlay;
        // Otherwise the tween would still sit out its delay before moving on from here.
        playhead.SkipDelay();
        // Seconds count across loops: with loops of 2 seconds, 5 is the middle of the third.
        playhead.Seek(std::max(seconds, 0.0f), false);
    });
}

bool Tween::IsActive() const {
    return _playhead && _playhead->IsAlive();
}

bool Tween::IsPlaying() const {
    return IsActive() && !_playhead->paused && !_playhead->IsComplete();
}

bool Tween::IsComplete() const {
    // Unlike IsPlaying, this doesn't ask for a living playhead, so it remains true after a
    // finished tween has been killed.
    return _playhead && _playhead->IsComplete();
}

float Tween::Duration(bool includeLoops) const {
    if (!_playhead) return 0;
    // An endless tween reports kForever when loops are included.
    return static_cast<float>(includeLoops ? _playhead->FullDuration() : _playhead->duration);
}

float Tween::Elapsed() const {
    return _playhead ? static_cast<float>(_playhead->Elapsed()) : 0;
}

int Tween::Loops() const {
    return _playhead ? _playhead->loops : 0;
}

Wait Tween::Finished() const {
    // Being killed or losing its owner ends the wait too, so it can't hang on a tween that will
    // never complete.
    return WaitUntil([tween = *this] { return !tween.IsActive() || tween.IsComplete(); });
}

template <class Change>
Sequence Sequence::EditTimeline(Change change) const {
    // The cast is unchecked: a sequence must hold a Timeline, as Create gives it.
    if (IsActive()) change(static_cast<Timeline&>(*_playhead));
    return *this;
}

Sequence Sequence::Create(Owner owner) {
    Sequence sequence;
    sequence._playhead = std::make_shared<Timeline>(std::move(owner));
    TweenRunner::Add(sequence._playhead);
    return sequence;
}

Sequence Sequence::Append(const Tween& tween) const {
    // The empty interval moves the append point to the current end. After a 2 second tween, a 1
    // second one starts at 2, and a later Join starts at 2 as well.
    return AppendInterval(0).Join(tween);
}

Sequence Sequence::Join(const Tween& tween) const {
    return EditTimeline([&](Timeline& timeline) { timeline.Insert(timeline.lastAppendAt, tween._playhead); });
}

Sequence Sequence::Insert(float at, const Tween& tween) const {
    // The append point stays where it was, so a following Join still goes with the last append.
    return EditTimeline([&](Timeline& timeline) { timeline.Insert(std::max(at, 0.0f), tween._playhead); });
}

Sequence Sequence::AppendInterval(float seconds) const {
    return EditTimeline([&](Timeline& timeline) {
        // Taken before the duration grows: with 2 seconds so far and an interval of 1, a Join
        // starts at 2 and an Append at 3.
        timeline.lastAppendAt = timeline.duration;
        timeline.duration += std::max(seconds, 0.0f);
    });
}

Sequence Sequence::PrependInterval(float seconds) const {
    // Entries already placed and the append point all move, so a later Join still lines up.
    return EditTimeline([&](Timeline& timeline) { timeline.Shift(std::max(seconds, 0.0f)); });
}

Sequence Sequence::AppendCallback(Action action) const {
    return AppendInterval(0).JoinCallback(std::move(action));
}

Sequence Sequence::JoinCallback(Action action) const {
    return EditTimeline([&](Timeline& timeline) { timeline.Insert(timeline.lastAppendAt, std::move(action)); });
}

Sequence Sequence::InsertCallback(float at, Action action) const {
    // A time past the end makes the sequence longer, so the callback is still reached.
    return EditTimeline([&](Timeline& timeline) { timeline.Insert(std::max(at, 0.0f), std::move(action)); });
}

}  // namespace veltrix::engine
