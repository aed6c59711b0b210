/*
 * Mirrors the two conditions of an event's personal controller as flags to read and events to wait
 * on. Start looks the controller up and copies its present state; from then on the two handlers
 * only turn flags true. Before Start every flag is false, so the gate reads as having no
 * conditions.
 */
#include "liveops/events/states/CommonEventGradualLaunch.h"

namespace veltrix::events {

CommonEventGradualLaunch::~CommonEventGradualLaunch() {
    if (!_personal) return;
    _personal->BannerShowConditionReached.UnsubscribeAll(this);
    _personal->EventUnlockConditionsReached.UnsubscribeAll(this);
}

void CommonEventGradualLaunch::Start() {
    if (_isStarted) return;
    _isStarted = true;
    IGradualPersonalController* personal = nullptr;
    // A failed lookup and a null controller are treated alike. `_personal` stays null, which the
    // destructor and GetCurrentConditions test for.
    if (!_gradualController.TryGetGradualPersonalController(_eventTypeId, _eventId, personal) || !personal) {
        _isConditionsExist = false;
        _isBannerCanShow = true;
        _isReached = true;
        return;
    }
    _personal = personal;
    _isConditionsExist = true;
    _isBannerCanShow = personal->IsBannerShowConditionReached();
    _isReached = personal->IsEventUnlockConditionsReached();
    // A banner condition met already raises no OnBannerCanShow, so callers must read the flag as
    // well as subscribe.
    if (!_isBannerCanShow) {
        personal->BannerShowConditionReached.Subscribe(this, &CommonEventGradualLaunch::BannerShowReached);
    }
    personal->EventUnlockConditionsReached.Subscribe(this, &CommonEventGradualLaunch::UnlockReached);
}

void CommonEventGradualLaunch::BannerShowReached() {
    _personal->BannerShowConditionReached.Unsubscribe(this, &CommonEventGradualLaunch::BannerShowReached);
    _isBannerCanShow = true;
    OnBannerCanShow.Raise();
}

void CommonEventGradualLaunch::UnlockReached() {
    _personal->EventUnlockConditionsReached.Unsubscribe(this, &CommonEventGradualLaunch::UnlockReached);
    // Set before the raise, so listeners that ask IsReached see true.
    _isReached = true;
    OnReached.Raise();
}

std::vector<GradualConditionsProgress> CommonEventGradualLaunch::GetCurrentConditions() const {
    return _personal ? _personal->GetCurrentConditions() : std::vector<GradualConditionsProgress>();
}

std::tuple<uint32_t, uint32_t, uint32_t> CommonEventGradualLaunch::GetConditionCount(uint32_t index) const {
    const std::vector<GradualConditionsProgress> conditions = GetCurrentConditions();
    // With two conditions, index 2 gives zeros.
    if (index >= conditions.size()) return {0, 0, 0};
    const GradualConditionsProgress& condition = conditions[index];
    return {condition.conditionId, condition.targetValue, condition.currentValue};
}

}  // namespace veltrix::events
