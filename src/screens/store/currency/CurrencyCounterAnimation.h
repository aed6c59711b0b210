#pragma once

#include "engine/tween/Tween.h"
#include "screens/store/currency/ICurrencyCounter.h"

namespace veltrix::screens {

/// Counts a counter from one amount to another at an even pace. The count outlives this object.
class CurrencyCounterAnimation {
public:
    /// Accepts null, and then plays nothing.
    explicit CurrencyCounterAnimation(ICurrencyCounter* counter) : _counter(counter) {}

    Sequence Play(int from, int to, float duration) const;

private:
    Ref<ICurrencyCounter> _counter;
};

}  // namespace veltrix::screens
