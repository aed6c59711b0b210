#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Event.h"

// What the achievements follow of the live-ops features. Each feature binds its own beside its facade, before the
// achievements start; they do without any that is not bound or whose facade is switched off.
namespace veltrix::game_services {

class IAchievementAwardsSource {
public:
    virtual ~IAchievementAwardsSource() = default;

    /// The accepted awards whose catalogue type passes the test.
    virtual int32_t GetAwardsCountByType(const std::function<bool(const std::string& type)>& test) const = 0;

    Event<> AwardsCountChanged;
};

class IAchievementEventsSource {
public:
    struct PlayInfo {
        uint32_t eventId = 0;
        /// On the device's local clock.
        uint32_t finishDateUnixSec = 0;
    };

    virtual ~IAchievementEventsSource() = default;

    /// Nothing while the framework has no list.
    virtual std::optional<std::vector<PlayInfo>> GetEventPlayInfos() const = 0;

    /// These two carry the event's id.
    Event<uint32_t> EventLaunched;
    Event<uint32_t> EventFinished;
};

class IAchievementTournamentsSource {
public:
    virtual ~IAchievementTournamentsSource() = default;

    /// With the tournament's id.
    Event<const std::string&> OnTournamentFinished;
};

}  // namespace veltrix::game_services
