/*
 * Builds postcard-event balances from JSON and adds them to a `Kvr` package's contents.
 * `AddPostcardBalance` gives `AddSegmentBalances` one callback that turns a segment's entry into
 * checked, serialized bytes and another that names its path. `ReadSegment` does the translation:
 * it gives the package's levels to the stages in order, with `PerLevel` filling in the values that
 * vary by level, then copies payments and avatars. The levels must already be packed, since their
 * names become the balance's level ids.
 */
#include "liveops_packer/PostcardBalance.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/assets/BundleManifest.h"
#include "liveops/postcard/PostcardExt.h"
#include "liveops/postcard/PostcardRecords.h"
#include "liveops_packer/BalanceJson.h"
#include "storage/Serializer.h"

namespace veltrix::liveops_packer {

using nlohmann::json;
using postcard::PostcardEventBalanceData;

namespace {

/// A per-level list, or one number for every level of the stage; none gives zeros.
std::vector<uint32_t> PerLevel(const json& stage, const char* key, size_t count, const std::string& where) {
    if (!stage.contains(key)) return std::vector<uint32_t>(count, 0);
    const json& value = stage.at(key);
    // With 3 levels, 5 becomes 5, 5, 5 and a list of three is taken as it stands. A negative
    // number is not unsigned, so it falls through to the list conversion, which throws because it
    // is no array.
    if (value.is_number_unsigned()) return std::vector<uint32_t>(count, value.get<uint32_t>());
    std::vector<uint32_t> values = value.get<std::vector<uint32_t>>();
    // A list of the wrong length is refused instead of being padded or cut, since the caller
    // indexes it by every level of the stage.
    if (values.size() != count) {
        throw BundleError(fmt::format("{}: {} lists {} values for {} levels", where, key, values.size(), count));
    }
    return values;
}

PostcardEventBalanceData ReadSegment(const json& source, const std::vector<PackedLevel>& levels,
                                     const std::string& where) {
    RequireMembers(source,
                   {"segment", "levelsMode", "isUniversal", "isPreview", "keysPerRewarded", "initialKeysValue",
                    "stages", "payments", "avatars"},
                   where);
    PostcardEventBalanceData balance;
    balance.meta.levelsMode = source.value("levelsMode", 0u);
    balance.meta.isUniversal = source.value("isUniversal", false);
    balance.meta.isPreview = source.value("isPreview", false);
    balance.meta.keysPerRewarded = source.value("keysPerRewarded", 0u);
    balance.meta.initialKeysValue = source.value("initialKeysValue", 0u);

    // The position in the package's levels, carried from stage to stage and begun again at 0 for
    // each segment. Stages of 2 and 3 levels take positions 0 to 1 and 2 to 4.
    size_t next = 0;
    for (const json& stageSource : source.at("stages")) {
        // Taken before the stage is added, so the size is the stage's own index, counted from 0.
        // The award below is computed after the addition and subtracts 1 to reach the same number.
        const std::string at = fmt::format("{}: stage {}", where, balance.stages.size());
        RequireMembers(stageSource, {"levels", "unlock", "backgrounds", "rewards"}, at);
        const size_t count = stageSource.at("levels").get<size_t>();
        // Tested before the stage is added or any level is read, which keeps `levels[next]` in
        // range below. Packing more levels than the stages use is allowed.
        if (next + count > levels.size()) {
            throw BundleError(fmt::format("{}: the stages want {} levels, but the package holds {}", where,
                                          next + count, levels.size()));
        }
        const std::vector<uint32_t> unlock = PerLevel(stageSource, "unlock", count, at);
        const std::vector<uint32_t> backgrounds = PerLevel(stageSource, "backgrounds", count, at);
        postcard::PostcardEventBalanceStage& stage = balance.stages.emplace_back();
        // Two indexes move together: `i` counts within the stage, for the per-level lists, and
        // `next` within the whole package.
        for (size_t i = 0; i < count; ++i, ++next) {
            stage.levels.push_back({.levelId = levels[next].id,
                                    .difficulty = levels[next].difficulty,
                                    .backgroundId = backgrounds[i],
                                    .unlock = unlock[i]});
        }
        // The configuration's awards are valued by stage, so a stage's award is its index.
        const auto reached = static_cast<uint32_t>(next);
        balance.awards.push_back({.awardValue = static_cast<uint32_t>(balance.stages.size() - 1), .level = reached});
        for (const json& reward : stageSource.value("rewards", json::array())) {
            RequireMembers(reward, {"type", "amount"}, at);
            balance.rewards.push_back({.rewardType = RewardTypeByName(reward, at),
                                       .level = reached,
                                       .amount = reward.at("amount").get<uint32_t>()});
        }
    }
    // A payment may leave out its mode and difficulty, which then are 0, but a missing value
    // throws.
    for (const json& payment : source.value("payments", json::array())) {
        RequireMembers(payment, {"mode", "difficulty", "value"}, where + ": payment");
        balance.payments.push_back({.mode = payment.value("mode", 0),
                                    .difficulty = payment.value("difficulty", 0),
                                    .value = payment.at("value").get<uint32_t>()});
    }
    // An avatar's level is copied as written, with no stage offset added, so the JSON has to give
    // it as the balance needs it.
    for (const json& avatar : source.value("avatars", json::array())) {
        RequireMembers(avatar, {"value", "level"}, where + ": avatar");
        balance.avatars.push_back(
            {.avatarValue = avatar.at("value").get<uint32_t>(), .level = avatar.at("level").get<uint32_t>()});
    }
    return balance;
}

}  // namespace

void AddPostcardBalance(const std::filesystem::path& file, const std::vector<PackedLevel>& levels,
                        net::KvrContentData& content, std::map<std::string, Bytes>& made) {
    AddSegmentBalances(
        file,
        [&](const json& entry, const std::string& at) {
            const PostcardEventBalanceData balance = ReadSegment(entry, levels, at);
            if (std::string error; !postcard::PostcardEventBalanceDataExt::IsValid(&balance, error)) {
                throw BundleError(fmt::format("{}: {}", at, error));
            }
            return storage::SerializeContainer(balance);
        },
        [](uint8_t segment) {
            // The path function asks for this flag, but only the path it returns is used.
            bool isDefault = false;
            return postcard::BalanceHelper::GetBalancePath(segment, isDefault);
        },
        content, made);
}

}  // namespace veltrix::liveops_packer
