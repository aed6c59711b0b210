#pragma once

#include <string>
#include <vector>

#include "liveops/map/MapRecords.h"

// The balance checks of the Levels package. They stand apart from the validators, so that a tool can hold a balance
// to them without the module's analytics.
namespace veltrix::map {

struct MapSimpleEventRewardExt {
    /// No zero amounts: each one adds "reward-{i}-amount-is-zero", the parts joined by ",".
    static bool IsValid(const std::vector<MapSimpleEventBalanceReward>& rewards, std::string& error);
};

struct MapSimpleEventBalanceDataExt {
    /// Rewards and awards both valid; the error is the rewards' part and the awards' part, joined by ",".
    static bool IsValid(const MapSimpleEventBalanceData* balance, std::string& error);
    /// One award a stage, at the stage's running level total; a one-stage map only needs its last award at its end.
    static bool IsAwardsValid(const MapSimpleEventBalanceData& balance, std::string& error);
};

}  // namespace veltrix::map
