#pragma once

#include <tuple>
#include <vector>

#include "engine/base/Object.h"
#include "liveops/events/gradual/IGradualController.h"

namespace veltrix::events {

/// An event's gate in the gradual launch: whether its banner may show yet, and whether the event is unlocked.
class CommonEventGradualLaunch final : public Object {
public:
    CommonEventGradualLaunch(IGradualController& gradualController, uint32_t eventTypeId, uint32_t eventId)
        : _gradualController(gradualController), _eventTypeId(eventTypeId), _eventId(eventId) {}
    ~CommonEventGradualLaunch() override;

    /// Once. Without a personal controller the gate is open at once and nothing follows.
    void Start();
    /// (condition id, target, current) of the unlock condition at that place, or zeros.
    std::tuple<uint32_t, uint32_t, uint32_t> GetConditionCount(uint32_t index) const;
    /// The personal controller's current conditions; empty without one.
    std::vector<GradualConditionsProgress> GetCurrentConditions() const;

    bool IsBannerCanShow() const { return _isBannerCanShow; }
    bool IsReached() const { return _isReached; }
    bool IsConditionsExist() const { return _isConditionsExist; }
    Event<> OnReached;
    Event<> OnBannerCanShow;

private:
    void BannerShowReached();
    void UnlockReached();

    IGradualController& _gradualController;
    uint32_t _eventTypeId;
    uint32_t _eventId;
    IGradualPersonalController* _personal = nullptr;
    bool _isStarted = false;
    bool _isBannerCanShow = false;
    bool _isReached = false;
    bool _isConditionsExist = false;
};

}  // namespace veltrix::events
