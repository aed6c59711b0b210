/*
 * Settles an event's unlock marks either at once or when its gate reports that it is reached, and
 * saves them on both routes. Marks already passed end Check at its first line.
 */
#include "liveops/events/states/CommonEventGradualFlags.h"

namespace veltrix::events {

CommonEventGradualFlags::~CommonEventGradualFlags() {
    if (_gate) _gate->OnReached.Unsubscribe({this, &CommonEventGradualFlags::OnGateReached});
}

void CommonEventGradualFlags::Check(bool unlockAtOnce) {
    if (IsPassed()) return;
    if (unlockAtOnce || !IsConditionsExist()) {
        _marks.set(_bits.conditionsPassed | _bits.animationShown | _bits.bannerAnimationShown);
        _marks.save();
        return;
    }
    // A null gate counts as having no conditions and has returned above, so the gate can be
    // dereferenced here.
    if (_gate->IsReached()) {
        OnGateReached();
    } else {
        // Once, however often the event checks while it waits.
        _gate->OnReached.Unsubscribe({this, &CommonEventGradualFlags::OnGateReached});
        _gate->OnReached.Subscribe({this, &CommonEventGradualFlags::OnGateReached});
    }
}

void CommonEventGradualFlags::OnGateReached() {
    _gate->OnReached.Unsubscribe({this, &CommonEventGradualFlags::OnGateReached});
    _marks.set(_bits.conditionsPassed);
    // No unlock animation for a lock the player never saw.
    if (!_marks.hasShownValues()) _marks.set(_bits.animationShown | _bits.bannerAnimationShown);
    _marks.save();
    // Raised last, so a listener finds the marks set and saved.
    Reached.Raise();
}

}  // namespace veltrix::events
