#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "liveops/events/EventsRecords.h"

namespace veltrix::events {

class SubControllerAwards;

/// An event's configured awards, each keyed by its `value`: the balance names the value at which one is granted, the
/// configuration the award. A value that the configuration does not map gives award 0, which claims nothing.
class CommonEventAwardsController {
public:
    static constexpr std::string_view kTag = "[awards]";

    CommonEventAwardsController(SubControllerAwards* awards, std::vector<MasterConfigEventAward> list)
        : _awards(awards), _list(std::move(list)) {}

    /// Prepares every configured award.
    void Cache();
    void UseNewAwards(std::vector<MasterConfigEventAward> list);
    /// 0 when none has the value.
    uint32_t GetAwardId(uint32_t value) const;
    /// The last selected value's.
    uint32_t GetAwardId() const { return _currentValue ? GetAwardId(*_currentValue) : 0; }
    /// None stays none; a matched value gives its id even when that is 0.
    std::optional<uint32_t> SelectValue(std::optional<uint32_t> value);
    /// Claims the value's award with server sync; gives the id, 0 when nothing was claimed.
    uint32_t TryClaimAward(uint32_t value);
    /// The last selected value's.
    uint32_t TryClaimAward() { return _currentValue ? TryClaimAward(*_currentValue) : 0; }
    uint32_t GetAnyAwardId() const { return _list.empty() ? 0 : _list.front().awardId; }

private:
    SubControllerAwards* _awards;
    std::vector<MasterConfigEventAward> _list;
    std::optional<uint32_t> _currentValue;
};

}  // namespace veltrix::events
