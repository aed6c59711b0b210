/*
 * Finds awards by value in the configured list, and caches or claims them through _awards, which
 * may be null; lookups work without it.
 */
#include "liveops/events/types/CommonEventAwardsController.h"

#include <algorithm>

#include "liveops/events/SubControllerAwards.h"

namespace veltrix::events {

void CommonEventAwardsController::Cache() {
    if (_awards) _awards->CacheAwards(_list);
}

void CommonEventAwardsController::UseNewAwards(std::vector<MasterConfigEventAward> list) {
    _list = std::move(list);
    Cache();
}

uint32_t CommonEventAwardsController::GetAwardId(uint32_t value) const {
    // The first entry wins when several share a value.
    const auto found = std::ranges::find(_list, value, &MasterConfigEventAward::value);
    return found == _list.end() ? 0 : found->awardId;
}

std::optional<uint32_t> CommonEventAwardsController::SelectValue(std::optional<uint32_t> value) {
    if (!value) return std::nullopt;
    // Kept even when unmatched, so a list set later can still resolve it; an empty argument leaves
    // the earlier selection.
    _currentValue = value;
    return GetAwardId(*value);
}

uint32_t CommonEventAwardsController::TryClaimAward(uint32_t value) {
    const uint32_t id = GetAwardId(value);
    if (id != 0 && _awards) _awards->ClaimAward(id, true);
    return id;
}

}  // namespace veltrix::events
