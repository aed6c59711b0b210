/*
 * Turns progress into a value: the start is read through the getter at the first Show unless From
 * has set it, then Apply mixes it with the end, or asks the route, and calls the setter.
 */
#include "engine/tween/ValuePlayhead.h"

#include "engine/base/Problems.h"

namespace veltrix::engine {

ValuePlayhead::ValuePlayhead(Owner owner, std::function<TweenValue()> get, std::function<void(TweenValue)> set,
                             TweenValue end, float duration, Route route)
    : Playhead(std::move(owner), duration, Ease::OutQuad),
      _get(std::move(get)),
      _set(std::move(set)),
      _route(std::move(route)),
      _end(end) {}

void ValuePlayhead::From(TweenValue start, bool applyNow) {
    _start = start;
    if (applyNow) _set(start);
}

// From 4 with end 10, it now runs 10 to 4. If relative, it runs 14 to 4, and the flag is cleared
// so that the end is not added to the start again.
void ValuePlayhead::Reverse() {
    const TweenValue present = _get();
    const TweenValue start = std::exchange(_end, present);
    From(std::exchange(relative, false) ? TweenValue(present.lanes + start.lanes) : start, true);
}

void ValuePlayhead::Show(double time, int64_t loop, bool) {
    if (!_start) _start = _get();
    // Whole loops add to the progress: 0 to 10, halfway through loop 2, is 2.5 and gives 25.
    Apply(Progress(time) + (loopType == LoopType::Incremental ? loop : 0));
}

void ValuePlayhead::Reset() {
    // Without a start nothing was shown, so there is nothing to put back.
    if (_start) Guarded([this] { Apply(0); });
}

void ValuePlayhead::Apply(float progress) {
    if (!owner.IsAlive()) return;
    if (_route) return _set(_route(*_start, progress, relative));
    const glm::dvec4 end = relative ? _start->lanes + _end.lanes : _end.lanes;
    // At 1 the end is used exactly, since the sum could miss it by rounding.
    _set(TweenValue(progress == 1 ? end : _start->lanes + (end - _start->lanes) * double{progress}));
}

}  // namespace veltrix::engine
