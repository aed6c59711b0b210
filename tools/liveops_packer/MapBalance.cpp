/*
 * Builds map-event balances from JSON and adds them to a `Kvr` package's contents. `AddMapBalance`
 * hands `AddSegmentBalances` two callbacks: one reads, checks and serializes a segment's entry,
 * the other gives the path for a segment's number. `ReadSegment` deals the package's levels out to
 * the stages in order, so the levels must have been packed before this runs.
 */
#include "liveops_packer/MapBalance.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/assets/BundleManifest.h"
#include "liveops/map/MapRecords.h"
#include "liveops/map/packages/MapSimpleBalanceRules.h"
#include "liveops/map/packages/MapSimpleEventPackages.h"
#include "liveops_packer/BalanceJson.h"
#include "storage/Serializer.h"

namespace veltrix::liveops_packer {

using map::MapSimpleEventBalanceData;
using nlohmann::json;

namespace {

MapSimpleEventBalanceData ReadSegment(const json& source, const std::vector<PackedLevel>& levels,
                                      const std::string& where) {
    RequireMembers(source, {"segment", "isUniversal", "stages"}, where);
    MapSimpleEventBalanceData balance;
    balance.meta.isUniversal = source.value("isUniversal", false);
    // Counts the levels handed out across the whole segment, not within a stage. It starts from 0
    // for each segment, so segments share the same levels. Levels left over after the last stage
    // are no error.
    size_t next = 0;
    for (const json& stageSource : source.at("stages")) {
        const std::string at = fmt::format("{}: stage {}", where, balance.stages.size());
        RequireMembers(stageSource, {"levels", "rewards"}, at);
        const size_t count = stageSource.at("levels").get<size_t>();
        if (next + count > levels.size()) {
            throw BundleError(fmt::format("{}: the stages want {} levels, but the package holds {}", where,
                                          next + count, levels.size()));
        }
        // Kept because the loop below moves `next` on, while rewards are still placed from the
        // stage's start. With stages of 3 and 2 levels, the second has `first` 3 and ends with
        // `next` 5, so its award stands at level 5.
        const size_t first = next;
        map::MapSimpleEventBalanceStage& stage = balance.stages.emplace_back();
        for (; next < first + count; ++next) {
            stage.levels.push_back({.levelId = levels[next].id, .difficulty = levels[next].difficulty});
        }
        // The configuration's awards are valued by stage, so a stage's medal is its index.
        balance.awards.push_back(
            {.awardValue = static_cast<uint32_t>(balance.stages.size() - 1), .level = static_cast<uint32_t>(next)});
        for (const json& reward : stageSource.value("rewards", json::array())) {
            RequireMembers(reward, {"type", "amount", "level"}, at);
            // The JSON counts a reward's level from 1 within its stage, and the balance counts it
            // across the segment. In a second stage of 2 levels after one of 3, level 1 becomes 3
            // + 1 = 4, and the default becomes 5. A stage of no levels can hold no reward, as its
            // default of 0 is refused.
            const size_t level = reward.value("level", count);
            if (level < 1 || level > count) {
                throw BundleError(fmt::format("{}: a reward at level {} of a stage of {}", at, level, count));
            }
            balance.rewards.push_back({.rewardType = RewardTypeByName(reward, at),
                                       .level = static_cast<uint32_t>(first + level),
                                       .amount = reward.at("amount").get<uint32_t>()});
        }
    }
    return balance;
}

}  // namespace

void AddMapBalance(const std::filesystem::path& file, const std::vector<PackedLevel>& levels,
                   net::KvrContentData& content, std::map<std::string, Bytes>& made) {
    AddSegmentBalances(
        file,
        [&](const json& entry, const std::string& at) {
            const MapSimpleEventBalanceData balance = ReadSegment(entry, levels, at);
            // Checked before it is serialized, so a refused balance stops the packing with the
            // reason that the check wrote into `error`.
            if (std::string error; !map::MapSimpleEventBalanceDataExt::IsValid(&balance, error)) {
                throw BundleError(fmt::format("{}: {}", at, error));
            }
            return storage::SerializeContainer(balance);
        },
        [](uint8_t segment) {
            bool isDefault = false;
            return map::MapSimpleValidatorLevels::GetBalancePath(segment, isDefault);
        },
        content, made);
}

}  // namespace veltrix::liveops_packer
