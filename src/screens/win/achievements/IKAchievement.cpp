/*
 * Changes a kind's value and then tells its listeners; an increment also feeds the run's sum,
 * which setting a value leaves alone.
 */
#include "screens/win/achievements/IKAchievement.h"

namespace veltrix::screens {

void KAchievementBase::IncrementValue(int32_t increment) {
    const double steps = static_cast<double>(increment) / _modifier;
    _currentValue += steps;
    _totalIncrement += steps;
    ValueUpdated.Raise(CurrentValue());
}

void KAchievementBase::SetValue(float newValue) {
    _currentValue = newValue;
    ValueUpdated.Raise(newValue);
}

}  // namespace veltrix::screens
