#include "liveops/map/packages/MapSimpleBalanceRules.h"

#include <fmt/format.h>

namespace veltrix::map {

bool MapSimpleEventRewardExt::IsValid(const std::vector<MapSimpleEventBalanceReward>& rewards, std::string& error) {
    error.clear();
    for (size_t i = 0; i < rewards.size(); ++i) {
        if (rewards[i].amount != 0) continue;
        if (!error.empty()) error += ",";
        error += fmt::format("reward-{}-amount-is-zero", i);
    }
    return error.empty();
}

bool MapSimpleEventBalanceDataExt::IsAwardsValid(const MapSimpleEventBalanceData& balance, std::string& error) {
    error.clear();
    // An empty list reads back as absent, so the two are one case.
    if (balance.awards.empty()) {
        error = "awards-list-is-null-or-empty";
        return false;
    }
    if (balance.stages.empty()) {
        error = "stages-list-is-null-or-empty";
        return false;
    }
    if (balance.stages.size() == 1) {
        const MapSimpleEventBalanceStage& stage = balance.stages.front();
        if (stage.levels.empty()) {
            error = "stage[0]-list-is-null";
            return false;
        }
        if (balance.awards.back().level != stage.levels.size()) {
            error = "last-level-not-have-award";
            return false;
        }
        return true;
    }
    if (balance.awards.size() != balance.stages.size()) {
        error = "wrong-awards-count";
        return false;
    }
    size_t total = 0;
    for (size_t i = 0; i < balance.stages.size(); ++i) {
        if (balance.stages[i].levels.empty()) {
            error = fmt::format("stage[{}]-list-is-null", i);
            return false;
        }
        total += balance.stages[i].levels.size();
        if (balance.awards[i].level != total) {
            error = fmt::format("award[{}]-wrong-position", i);
            return false;
        }
    }
    return true;
}

bool MapSimpleEventBalanceDataExt::IsValid(const MapSimpleEventBalanceData* balance, std::string& error) {
    error.clear();
    if (!balance) {
        error = "balance-is-null";
        return false;
    }
    std::string rewards;
    std::string awards;
    const bool rewardsValid = MapSimpleEventRewardExt::IsValid(balance->rewards, rewards);
    const bool awardsValid = IsAwardsValid(*balance, awards);
    for (const std::string* part : {&rewards, &awards}) {
        if (part->empty()) continue;
        if (!error.empty()) error += ",";
        error += *part;
    }
    return rewardsValid && awardsValid;
}

}  // namespace veltrix::map
