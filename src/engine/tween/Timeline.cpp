/*
 * Plays tweens and callbacks placed along one stretch of time. Show turns the sequence's time into
 * a position and visits the entries in the direction of travel: a child is sent to its own local
 * time, a callback is called once when the position has reached it. Entries stay sorted by start.
 * A handler may kill or change the sequence in the middle of a visit, so the loops check the stamp
 * or the list's size as they go.
 */
#include "engine/tween/Timeline.h"

#include <algorithm>

#include "engine/base/Problems.h"

namespace veltrix::engine {

void Timeline::Insert(double at, std::shared_ptr<Playhead> child) {
    // The nested flag is set last, so a refused child isn't marked, and a child that already has a
    // sequence is turned away.
    if (!child || !child->IsAlive() || child.get() == this || std::exchange(child->nested, true)) return;
    const double start = at + child->delay;
    // At 1, a child with delay 0.5, duration 2 and time scale 2 starts at 1.5 and takes 1 second.
    const double length = child->FullDuration() / child->timeScale;
    Add({start, std::move(child)}, length);
}

void Timeline::Insert(double at, Action action) {
    Add({at, nullptr, std::move(action)}, 0);
}

void Timeline::Shift(double seconds) {
    for (Entry& entry : _entries) entry.start += seconds;
    duration += seconds;
    lastAppendAt += seconds;
}

void Timeline::Add(Entry entry, double length) {
    // Callers give times in single precision; two that are meant to be equal must keep the order they came in.
    constexpr double kSameTime = 1e-6;
    duration = std::max(duration, entry.start + length);
    const auto place = std::ranges::upper_bound(_entries, entry.start + kSameTime, {}, &Entry::start);
    _entries.insert(place, std::move(entry));
}

void Timeline::Show(double time, int64_t loop, bool withCallbacks) {
    // A yoyo's callbacks come again each time it sets out forwards.
    if (std::exchange(_shownLoop, loop) != loop && loop % 2 == 0) Reset();

    // At the end the easing is skipped, so the last entries are reached even by a curve that
    // doesn't end at 1.
    const double position = time >= duration ? duration : Clamp(Progress(time) * duration, 0, duration);
    const bool forwards = position >= std::exchange(_position, position);
    const uint64_t stamp = Stamp();
    for (size_t step = 0; step < _entries.size() && stamp == Stamp(); ++step) {
        // Backwards the order turns round, so of two children that animate the same thing the
        // earlier one has the last word. Callbacks are silent on the way back.
        Visit(forwards ? step : _entries.size() - 1 - step, position, withCallbacks && forwards);
    }
}

void Timeline::Visit(size_t index, double position, bool withCallbacks) {
    constexpr double kTolerance = 1e-5;
    Entry& entry = _entries[index];
    const double local = position - entry.start;
    if (entry.child) {
        // Its callbacks may clear or grow the list.
        const std::shared_ptr<Playhead> child = entry.child;
        child->Seek(local < -kTolerance ? kBeforeStart : std::max(local, 0.0) * child->timeScale, withCallbacks);
    } else if (local >= -kTolerance && !std::exchange(entry.called, true) && withCallbacks) {
        Guarded(entry.action);
    }
}

bool Timeline::QuietToLoopEnd() const {
    return std::ranges::all_of(_entries, [](const Entry& entry) { return !entry.child && entry.called; });
}

void Timeline::Reset() {
    _position = kBeforeStart;
    // Children are undone from last to first. The second condition ends the loop if the list has
    // shrunk meanwhile.
    for (size_t i = _entries.size(); i-- > 0 && i < _entries.size();) {
        _entries[i].called = false;
        if (const auto child = _entries[i].child) child->Seek(kBeforeStart, false);
    }
}

void Timeline::Release() {
    // The list is emptied first, so a child's kill callback finds no entries here.
    for (const Entry& entry : std::exchange(_entries, {})) {
        if (entry.child) entry.child->Kill();
    }
}

}  // namespace veltrix::engine
