#include <cmath>
#include <cstdlib>

#include "RecordRoundTrip.h"
#include "liveops/map/MapRecords.h"
#include "liveops/map/common/MapDefaultLook.h"
#include "liveops/map/packages/MapSimpleBalanceRules.h"

using namespace veltrix;
using namespace veltrix::map;

namespace {

/// What the progress takes from an accepted balance: stages that hold levels, a medal at the end of the map, one a
/// stage at its running level total when there are several, and no reward of nothing.
uint32_t CheckAcceptedBalance(const MapSimpleEventBalanceData& balance) {
    if (balance.stages.empty() || balance.awards.empty()) std::abort();
    uint32_t total = 0;
    for (size_t i = 0; i < balance.stages.size(); ++i) {
        if (balance.stages[i].levels.empty()) std::abort();
        total += static_cast<uint32_t>(balance.stages[i].levels.size());
        if (balance.stages.size() > 1 && balance.awards[i].level != total) std::abort();
    }
    if (balance.awards.back().level != total) std::abort();
    for (const MapSimpleEventBalanceReward& reward : balance.rewards) {
        if (reward.amount == 0) std::abort();
    }
    return total;
}

/// The map that the screen lays out for an accepted balance, as a player who starts it sees it: a record for every
/// level in order, a bridge between each two stages, and finite places that climb from the bottom.
void CheckLayout(const MapSimpleEventBalanceData& balance, uint32_t total) {
    static const MapBuilderPooledSettings kSettings = MapDefaultLook::Settings();
    MapBuilderPooledDataInput input;
    for (const MapSimpleEventBalanceStage& stage : balance.stages) {
        input.levelsByStage.push_back(static_cast<uint32_t>(stage.levels.size()));
    }
    for (const MapSimpleEventBalanceAward& award : balance.awards) {
        input.medalsByLevels.push_back(award.level > 0 ? award.level - 1 : 0);
    }
    input.currentLevelState = MapLevelStateType::Current;
    input.settings = &kSettings;
    const MapBuilderPooledDataOutput map = MapBuilderPooled::Build(input);
    if (map.levels.size() != total || map.stageBridges.size() + 1 != balance.stages.size()) std::abort();
    if (!std::isfinite(map.totalHeight) || map.totalHeight <= 0) std::abort();
    float below = 0;
    for (size_t i = 0; i < map.levels.size(); ++i) {
        const MapLevelPooledData& level = *map.levels[i];
        if (level.indexGlobal != i || !std::isfinite(level.position.y) || level.position.y < below ||
            level.position.y > map.totalHeight) {
            std::abort();
        }
        if (level.indexStage == 0 && level.indexLocal == 0 && level.state != MapLevelStateType::Current) std::abort();
        below = level.position.y;
    }
    for (const auto& bridge : map.stageBridges) {
        if (bridge->isUnlocked || bridge->position.y + bridge->height > map.totalHeight) std::abort();
    }
}

}  // namespace

/// The Levels package's balance and the module's records read back from disk or a sync: no bytes crash a reader,
/// each check of the balance gives an answer with a reason for a refusal, and what the checks accept lays out as a map.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const ByteView bytes(data, size);
    if (const auto balance = fuzz::CheckRecordRoundTrip<MapSimpleEventBalanceData>(bytes)) {
        std::string error;
        const bool isValid = MapSimpleEventBalanceDataExt::IsValid(&*balance, error);
        if (isValid != error.empty()) std::abort();
        std::string awards;
        const bool isAwardsValid = MapSimpleEventBalanceDataExt::IsAwardsValid(*balance, awards);
        if (isAwardsValid != awards.empty() || (isValid && !isAwardsValid)) std::abort();
        if (isValid) CheckLayout(*balance, CheckAcceptedBalance(*balance));
    }
    fuzz::CheckRecordRoundTrip<MapSimpleCommonData>(bytes);
    fuzz::CheckRecordRoundTrip<MapSimpleFinishData>(bytes);
    fuzz::CheckRecordRoundTrip<MapSimpleEventData>(bytes);
    fuzz::CheckRecordRoundTrip<MapSimpleSyncData>(bytes);
    return 0;
}
