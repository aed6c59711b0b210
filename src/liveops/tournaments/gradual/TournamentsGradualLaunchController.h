#pragma once

#include <cstdint>
#include <memory>
#include <tuple>

#include "engine/base/Event.h"
#include "engine/base/Object.h"

namespace veltrix::events {
class CommonEventGradualLaunch;
class IGradualController;
}  // namespace veltrix::events

namespace veltrix::tournaments {

class TournamentEvent;

/// The value of a gradual-launch condition that the player was last shown, from which the next slider starts; 0
/// before any.
uint32_t GradualShownValue(const TournamentEvent& tournament, uint32_t conditionId);
/// Stores and saves it.
void RememberGradualShownValue(TournamentEvent& tournament, uint32_t conditionId, uint32_t value);

/// The current tournament's two gradual-launch gates, on the events' gate of one event: when its banner may show and
/// when it unlocks. Without a gradual service, or without conditions for the tournament, both are open at once.
class TournamentsGradualLaunchController final : public Object {
public:
    /// The sub-module under which the tournaments ask the service.
    static constexpr uint32_t kSubModuleId = 117;

    explicit TournamentsGradualLaunchController(events::IGradualController* service);
    ~TournamentsGradualLaunchController() override;

    /// A second start for the same event changes nothing; another event replaces the gate.
    void Start(uint32_t eventId);
    /// For a host whose gradual launch comes after the module's start: the next `Start` asks the new service.
    void ReplaceService(events::IGradualController* service);
    /// Opens both gates, for a bundle that has no gradual-launch settings.
    void UnlockWithoutGradualSettings();
    /// A personal controller is held and its current condition list is not empty.
    bool HasActiveConditions() const;
    /// (condition id, target, current) of that condition; zeros for an index outside the list.
    std::tuple<uint32_t, uint32_t, uint32_t> GetConditionCount(int index) const;
    /// Reports are ignored afterwards; the listeners are dropped.
    void Dispose();

    bool IsBannerCanShow() const;
    bool IsReached() const;
    bool IsConditionsExist() const;
    bool IsStarted() const { return _started; }
    uint32_t EventId() const { return _eventId; }

    Event<> OnReached;
    Event<> OnBannerCanShow;

private:
    /// The gate while it is still followed; none once disposed.
    const events::CommonEventGradualLaunch* LiveGate() const;
    void OnBannerShowConditionReached();
    void OnEventUnlockConditionsReached();

    events::IGradualController* _service;
    std::unique_ptr<events::CommonEventGradualLaunch> _gate;
    bool _started = false;
    uint32_t _eventId = 0;
    bool _disposed = false;
    bool _bannerUnlocked = false;
    bool _unlocked = false;
    bool _conditionsExisted = false;
};

}  // namespace veltrix::tournaments
