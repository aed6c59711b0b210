#include "liveops/tournaments/gradual/TournamentsGradualLaunchController.h"

#include "liveops/events/gradual/IGradualController.h"

namespace veltrix::tournaments {

TournamentsGradualLaunchController::~TournamentsGradualLaunchController() {
    Unsubscribe();
}

void TournamentsGradualLaunchController::Start(uint32_t eventId) {
    if (_service) {
        if (_started && _eventId == eventId) return;
        Unsubscribe();
        _eventId = eventId;
        _started = true;
        _disposed = false;
        _personal = nullptr;
        if (_service->TryGetGradualPersonalController(kSubModuleId, eventId, _personal) && _personal) {
            _isConditionsExist = true;
            _isBannerCanShow = _personal->IsBannerShowConditionReached();
            _isReached = _personal->IsEventUnlockConditionsReached();
            if (!_isBannerCanShow) {
                _personal->BannerShowConditionReached.Subscribe(
                    this, &TournamentsGradualLaunchController::OnBannerShowConditionReached);
                _bannerSubscribed = true;
            }
            _personal->EventUnlockConditionsReached.Subscribe(
                this, &TournamentsGradualLaunchController::OnEventUnlockConditionsReached);
            _unlockSubscribed = true;
            return;
        }
        _personal = nullptr;
    }
    _isConditionsExist = false;
    _isBannerCanShow = true;
    _isReached = true;
}

void TournamentsGradualLaunchController::ReplaceService(events::IGradualController* service) {
    Unsubscribe();
    _service = service;
    _personal = nullptr;
    _started = false;
    _disposed = false;
}

void TournamentsGradualLaunchController::OnBannerShowConditionReached() {
    if (_disposed) return;
    if (_personal && _bannerSubscribed) _personal->BannerShowConditionReached.UnsubscribeAll(this);
    _bannerSubscribed = false;
    _isBannerCanShow = true;
    OnBannerCanShow.Raise();
}

void TournamentsGradualLaunchController::OnEventUnlockConditionsReached() {
    if (_disposed) return;
    if (_personal && _unlockSubscribed) _personal->EventUnlockConditionsReached.UnsubscribeAll(this);
    _unlockSubscribed = false;
    _isReached = true;
    OnReached.Raise();
}

void TournamentsGradualLaunchController::UnlockWithoutGradualSettings() {
    OnBannerShowConditionReached();
    OnEventUnlockConditionsReached();
}

bool TournamentsGradualLaunchController::HasActiveConditions() const {
    return _personal && !_personal->GetCurrentConditions().empty();
}

std::tuple<uint32_t, uint32_t, uint32_t> TournamentsGradualLaunchController::GetConditionCount(int index) const {
    if (!_personal || _disposed || index < 0) return {0, 0, 0};
    const std::vector<events::GradualConditionsProgress> conditions = _personal->GetCurrentConditions();
    if (static_cast<size_t>(index) >= conditions.size()) return {0, 0, 0};
    const events::GradualConditionsProgress& condition = conditions[index];
    return {condition.conditionId, condition.targetValue, condition.currentValue};
}

void TournamentsGradualLaunchController::Dispose() {
    _disposed = true;
    Unsubscribe();
    OnReached.Clear();
    OnBannerCanShow.Clear();
}

void TournamentsGradualLaunchController::Unsubscribe() {
    if (_personal && _bannerSubscribed) _personal->BannerShowConditionReached.UnsubscribeAll(this);
    if (_personal && _unlockSubscribed) _personal->EventUnlockConditionsReached.UnsubscribeAll(this);
    _bannerSubscribed = false;
    _unlockSubscribed = false;
}

}  // namespace veltrix::tournaments
