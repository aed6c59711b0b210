#include "liveops_packer/PostcardBalance.h"

#include <set>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "core/files/File.h"
#include "engine/assets/BundleManifest.h"
#include "liveops/events/EventsAdapters.h"
#include "liveops/postcard/PostcardExt.h"
#include "liveops/postcard/PostcardRecords.h"
#include "storage/Serializer.h"

namespace veltrix::liveops_packer {

using nlohmann::json;
using postcard::PostcardEventBalanceData;

namespace {

/// Strict about members: a misspelt one would silently pack a default.
void RequireMembers(const json& object, std::initializer_list<std::string_view> known, const std::string& where) {
    if (!object.is_object()) throw BundleError(where + " must be an object");
    for (const auto& [key, value] : object.items()) {
        if (std::ranges::find(known, key) == known.end())
            throw BundleError(fmt::format("{}: unknown member \"{}\"", where, key));
    }
}

uint8_t RewardType(const json& reward, const std::string& where) {
    const std::string name = reward.at("type").get<std::string>();
    for (const auto& [known, type] :
         {std::pair{"Hints", events::EventsRewardType::Hints}, std::pair{"Coins", events::EventsRewardType::Coins},
          std::pair{"Custom", events::EventsRewardType::Custom}}) {
        if (name == known) return static_cast<uint8_t>(type);
    }
    throw BundleError(fmt::format("{}: the reward type must be Hints, Coins or Custom, not \"{}\"", where, name));
}

/// A per-level list, or one number for every level of the stage; none gives zeros.
std::vector<uint32_t> PerLevel(const json& stage, const char* key, size_t count, const std::string& where) {
    if (!stage.contains(key)) return std::vector<uint32_t>(count, 0);
    const json& value = stage.at(key);
    if (value.is_number_unsigned()) return std::vector<uint32_t>(count, value.get<uint32_t>());
    std::vector<uint32_t> values = value.get<std::vector<uint32_t>>();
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

    size_t next = 0;
    for (const json& stageSource : source.at("stages")) {
        const std::string at = fmt::format("{}: stage {}", where, balance.stages.size());
        RequireMembers(stageSource, {"levels", "unlock", "backgrounds", "rewards"}, at);
        const size_t count = stageSource.at("levels").get<size_t>();
        if (next + count > levels.size()) {
            throw BundleError(fmt::format("{}: the stages want {} levels, but the package holds {}", where,
                                          next + count, levels.size()));
        }
        const std::vector<uint32_t> unlock = PerLevel(stageSource, "unlock", count, at);
        const std::vector<uint32_t> backgrounds = PerLevel(stageSource, "backgrounds", count, at);
        postcard::PostcardEventBalanceStage& stage = balance.stages.emplace_back();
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
            balance.rewards.push_back({.rewardType = RewardType(reward, at),
                                       .level = reached,
                                       .amount = reward.at("amount").get<uint32_t>()});
        }
    }
    for (const json& payment : source.value("payments", json::array())) {
        RequireMembers(payment, {"mode", "difficulty", "value"}, where + ": payment");
        balance.payments.push_back({.mode = payment.value("mode", 0),
                                    .difficulty = payment.value("difficulty", 0),
                                    .value = payment.at("value").get<uint32_t>()});
    }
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
    const std::string where = file.string();
    try {
        const json source = json::parse(core::File::ReadAllText(where));
        RequireMembers(source, {"segments"}, where);
        std::set<uint32_t> segments;
        for (const json& entry : source.at("segments")) {
            const uint32_t segment = entry.at("segment").get<uint32_t>();
            const std::string at = fmt::format("{}: segment {}", where, segment);
            if (segment > UINT8_MAX) throw BundleError(at + ": a segment is one byte");
            if (!segments.insert(segment).second) throw BundleError(at + " is given twice");
            const PostcardEventBalanceData balance = ReadSegment(entry, levels, at);
            if (std::string error; !postcard::PostcardEventBalanceDataExt::IsValid(&balance, error)) {
                throw BundleError(fmt::format("{}: {}", at, error));
            }
            bool isDefault = false;
            const std::string name = postcard::BalanceHelper::GetBalancePath(static_cast<uint8_t>(segment), isDefault);
            content.resources.push_back({name, "/" + name + ".bin"});
            made[content.resources.back().path] = storage::SerializeContainer(balance);
        }
        // The game falls back to segment 0 for any segment without its own balance.
        if (!segments.contains(0)) throw BundleError(where + ": segment 0, every player's fallback, is missing");
    } catch (const json::exception& error) {
        throw BundleError(fmt::format("{}: {}", where, error.what()));
    }
}

}  // namespace veltrix::liveops_packer
