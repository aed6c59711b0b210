#pragma once

#include "engine/tween/Playhead.h"

namespace veltrix::engine {

/// Moves one value from a start to an end.
class ValuePlayhead : public Playhead {
public:
    /// The value at some progress, given the start value; it replaces the straight line to the end value.
    using Route = std::function<TweenValue(TweenValue start, float progress, bool relative)>;

    ValuePlayhead(Owner owner, std::function<TweenValue()> get, std::function<void(TweenValue)> set, TweenValue end,
                  float duration, Route route = {});

    void From(TweenValue start, bool applyNow);
    void Reverse();

private:
    void Show(double time, int64_t loop, bool withCallbacks) override;
    void Reset() override;
    void Apply(float progress);

    std::function<TweenValue()> _get;
    std::function<void(TweenValue)> _set;
    Route _route;
    std::optional<TweenValue> _start;
    TweenValue _end;
};

}  // namespace veltrix::engine
