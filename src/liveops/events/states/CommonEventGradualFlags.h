#pragma once

#include <cstdint>
#include <functional>

#include "engine/base/Event.h"
#include "liveops/events/states/CommonEventGradualLaunch.h"

namespace veltrix::events {

/// Where an event type keeps the three marks of an event's gradual launch: its own bits in its own record.
struct GradualFlagBits {
    uint64_t conditionsPassed = 0;
    uint64_t animationShown = 0;
    uint64_t bannerAnimationShown = 0;
};

/// How the marks are read and written; `set` ORs bits in and does not save.
struct GradualMarksAccess {
    std::function<bool(uint64_t)> has;
    std::function<void(uint64_t)> set;
    /// The record holds a count last shown to the player for some condition.
    std::function<bool()> hasShownValues;
    std::function<void()> save;
};

/// An event's marks of its gradual launch over the gate that decides it: whether the unlock conditions passed, and
/// whether the unlock animations of the screen and the banner were shown. Without a gate the event has no
/// conditions.
class CommonEventGradualFlags final : public Object {
public:
    CommonEventGradualFlags(CommonEventGradualLaunch* gate, GradualFlagBits bits, GradualMarksAccess marks)
        : _gate(gate), _bits(bits), _marks(std::move(marks)) {}
    ~CommonEventGradualFlags() override;

    CommonEventGradualLaunch* Gate() const { return _gate; }
    bool IsConditionsExist() const { return _gate && _gate->IsConditionsExist(); }
    bool IsPassed() const { return _marks.has(_bits.conditionsPassed); }
    /// Conditions exist and have not passed: the event is held back.
    bool IsPending() const { return IsConditionsExist() && !IsPassed(); }
    /// Held back and not even its banner may show yet, which one already shown keeps showing.
    bool IsBannerLocked(bool isBannerShown) const {
        return IsConditionsExist() && !_gate->IsBannerCanShow() && !isBannerShown && !IsPassed();
    }
    /// Passed, with the screen's unlock animation still to play.
    bool IsUnlocking() const { return IsPassed() && !_marks.has(_bits.animationShown); }

    /// Settles the marks of an event that has not passed: all three at once when nothing holds it back (`unlockAtOnce`:
    /// no lock to show, or the player is past it) or it has no conditions; else they pass when the gate is reached.
    void Check(bool unlockAtOnce);

    /// After the marks of a reached gate are written.
    Event<> Reached;

private:
    void OnGateReached();

    CommonEventGradualLaunch* _gate;
    GradualFlagBits _bits;
    GradualMarksAccess _marks;
};

}  // namespace veltrix::events
