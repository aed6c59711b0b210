/*
 * Relays the reports of one event's gate to the tournaments and answers whether the banner may
 * show and the event is unlocked. Start builds the gate; each answer is yes if there are no
 * conditions, if this class opened the gate itself, or if the live gate says so. Dispose freezes
 * the answers. Two free functions keep the condition values last shown to the player in the
 * tournament's progress data.
 */
#include "liveops/tournaments/gradual/TournamentsGradualLaunchController.h"

#include "liveops/events/states/CommonEventGradualLaunch.h"
#include "liveops/tournaments/event/TournamentEvent.h"

namespace veltrix::tournaments {

// A missing map and a missing id both give 0, so the result cannot tell "never shown" from "shown
// at 0".
uint32_t GradualShownValue(const TournamentEvent& tournament, uint32_t conditionId) {
    const auto& shown = tournament.Data->Progress().GradualLaunchShownValues;
    if (!shown) return 0;
    const auto found = shown->find(conditionId);
    return found != shown->end() ? found->second : 0;
}

void RememberGradualShownValue(TournamentEvent& tournament, uint32_t conditionId, uint32_t value) {
    auto& shown = tournament.Data->Progress().GradualLaunchShownValues;
    // Once the map holds an entry, GradualLaunchConditionsReached no longer marks the launch
    // animations as shown.
    if (!shown) shown.emplace();
    (*shown)[conditionId] = value;
    tournament.Data->OnProgressChanged();
}

TournamentsGradualLaunchController::TournamentsGradualLaunchController(events::IGradualController* service)
    : _service(service) {}

TournamentsGradualLaunchController::~TournamentsGradualLaunchController() = default;

void TournamentsGradualLaunchController::Start(uint32_t eventId) {
    // Without a service the state is reset on each call, and having no gate means no conditions,
    // so both questions are answered yes.
    if (_service && _started && _eventId == eventId) return;
    _eventId = eventId;
    _started = true;
    _disposed = false;
    _bannerUnlocked = false;
    _unlocked = false;
    _conditionsExisted = false;
    _gate.reset();
    if (!_service) return;
    _gate = std::make_unique<events::CommonEventGradualLaunch>(*_service, kSubModuleId, eventId);
    // Subscribed before the gate starts, so a report raised during its start is heard.
    _gate->OnBannerCanShow.Subscribe(this, &TournamentsGradualLaunchController::OnBannerShowConditionReached);
    _gate->OnReached.Subscribe(this, &TournamentsGradualLaunchController::OnEventUnlockConditionsReached);
    _gate->Start();
}

void TournamentsGradualLaunchController::ReplaceService(events::IGradualController* service) {
    _service = service;
    // The gate was built on the old service. Clearing _started makes even the same event id build
    // a new one.
    _gate.reset();
    _started = false;
}

const events::CommonEventGradualLaunch* TournamentsGradualLaunchController::LiveGate() const {
    return _disposed ? nullptr : _gate.get();
}

bool TournamentsGradualLaunchController::IsConditionsExist() const {
    const events::CommonEventGradualLaunch* gate = LiveGate();
    return gate ? gate->IsConditionsExist() : _conditionsExisted;
}

bool TournamentsGradualLaunchController::IsBannerCanShow() const {
    const events::CommonEventGradualLaunch* gate = LiveGate();
    return !IsConditionsExist() || _bannerUnlocked || (gate && gate->IsBannerCanShow());
}

bool TournamentsGradualLaunchController::IsReached() const {
    const events::CommonEventGradualLaunch* gate = LiveGate();
    return !IsConditionsExist() || _unlocked || (gate && gate->IsReached());
}

void TournamentsGradualLaunchController::OnBannerShowConditionReached() {
    if (!_disposed) OnBannerCanShow.Raise();
}

void TournamentsGradualLaunchController::OnEventUnlockConditionsReached() {
    if (!_disposed) OnReached.Raise();
}

void TournamentsGradualLaunchController::UnlockWithoutGradualSettings() {
    if (_disposed) return;
    // As the reports do, each gate stops hearing its report once open. Every answer calls this again: raising again
    // would replay the unlock each time, so a gate already open stays quiet.
    if (_gate) _gate->OnBannerCanShow.UnsubscribeAll(this);
    if (!std::exchange(_bannerUnlocked, true)) OnBannerCanShow.Raise();
    if (_gate) _gate->OnReached.UnsubscribeAll(this);
    if (!std::exchange(_unlocked, true)) OnReached.Raise();
}

bool TournamentsGradualLaunchController::HasActiveConditions() const {
    // Asks the list itself: a first condition with a target of 0 is still a condition, and a disposed
    // controller still holds its personal controller.
    return _gate && !_gate->GetCurrentConditions().empty();
}

std::tuple<uint32_t, uint32_t, uint32_t> TournamentsGradualLaunchController::GetConditionCount(int index) const {
    // The sign is tested before the cast, which would turn -1 into 4294967295.
    if (!_gate || _disposed || index < 0) return {0, 0, 0};
    return _gate->GetConditionCount(static_cast<uint32_t>(index));
}

void TournamentsGradualLaunchController::Dispose() {
    // The flags stay as they were, while the gate stays for its condition list but is no longer heard.
    _conditionsExisted = IsConditionsExist();
    _bannerUnlocked = IsBannerCanShow();
    _unlocked = IsReached();
    _disposed = true;
    if (_gate) {
        _gate->OnBannerCanShow.UnsubscribeAll(this);
        _gate->OnReached.UnsubscribeAll(this);
    }
    OnReached.Clear();
    OnBannerCanShow.Clear();
}

}  // namespace veltrix::tournaments
