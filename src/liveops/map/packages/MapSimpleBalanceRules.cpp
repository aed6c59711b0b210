#include "liveops/map/packages/MapSimpleBalanceRules.h"

#include <fmt/format.h>

#include "liveops/events/types/ValidationErrors.h"

namespace veltrix::map {

bool MapSimpleEventRewardExt::IsValid(const std::vector<MapSimpleEventBalanceReward>& rewards, std::string& error) {
    return events::CheckRewardAmounts(rewards, error);
}

bool MapSimpleEventBalanceDataExt::IsAwardsValid(const MapSimpleEventBalanceData& balance, std::string& error) {
    // One stage needs an award at its end only; the others may sit anywhere. A stage's absent level list reads as
    // an empty one, so an empty list is refused as absent: a stage without levels has no last level for its medal.
    if (!balance.awards.empty() && balance.stages.size() == 1) {
        error.clear();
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
    return events::CheckAwardsAndStages(
        balance, error, [](size_t index, const MapSimpleEventBalanceStage& stage, std::string& stageError) {
            if (!stage.levels.empty()) return true;
            stageError = fmt::format("stage[{}]-list-is-null", index);
            return false;
        });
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
