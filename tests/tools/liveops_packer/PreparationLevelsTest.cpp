#include <numeric>
#include <set>

#include <nlohmann/json.hpp>

#include "core/files/File.h"
#include "level_generator/review/DeadEndProof.h"
#include "level_generator/review/Playthrough.h"
#include "levels/description/JsonToSerializedBinaryConverter.h"
#include "liveops/preparation/PreparationRecords.h"
#include "liveops_packer/PackModule.h"
#include "net/kvr/OptimizedSingleResourceKvrPackageParser.h"
#include "storage/Serializer.h"
#include "support/engine/EngineTest.h"

namespace veltrix::test {
namespace {

namespace fs = std::filesystem;
using preparation::LevelsMode;

const fs::path kAssets = fs::canonical(TestData("")) / "../../assets";

/// The ids of a scene's items and of its lighting, as its field settings give them.
std::pair<std::vector<uint32_t>, std::vector<uint32_t>> SceneIds(const std::string& scene) {
    const auto field = nlohmann::json::parse(core::File::ReadAllText(
        (kAssets / "liveops/events/holiday" / scene / "EventPreparationFieldSettings.json").string()))["items"];
    std::pair<std::vector<uint32_t>, std::vector<uint32_t>> ids;
    for (const auto& item : field["items"]) ids.first.push_back(item["id"]);
    for (const auto& light : field["lighting"]) ids.second.push_back(light["id"]);
    return ids;
}

std::optional<std::string> Resource(const Bytes& package, const std::string& name) {
    net::KvrFailMessage failure;
    return net::OptimizedSingleResourceKvrPackageParser::TryGetString(package, name, failure);
}

/// The preparation event's three Levels packages: a balance of each mode that the game accepts on the scene that the
/// schedule shows it on, which lasts a daily player its run: at least 24 levels in 6 steps or more, each step showing
/// something new. In the default mode every entry is a proved level of the package, each once, paying for the
/// difficulty that it has.
TEST(PreparationLevelsTest, EachModesBalanceIsSoundLastsItsRunAndItsOwnLevelsAreProved) {
    constexpr size_t kLevels = 24;
    constexpr size_t kSteps = 6;
    const std::vector<liveops_packer::PackedPackage> packages =
        liveops_packer::PackModule(kAssets / "liveops/events", kAssets / "levels");
    const std::map<std::string, std::pair<LevelsMode, std::string>> expected = {
        {"101_levels.kvr", {LevelsMode::Default, "winter"}},
        {"101_levels_any.kvr", {LevelsMode::AnyLevel, "spring"}},
        {"101_levels_currency.kvr", {LevelsMode::Currency, "winter"}}};
    int found = 0;
    for (const liveops_packer::PackedPackage& package : packages) {
        const auto mode = expected.find(package.file);
        if (mode == expected.end()) continue;
        ++found;
        SCOPED_TRACE(package.file);
        const std::optional<std::string> balanceText = Resource(package.bytes, "balance");
        const std::optional<std::string> segmentText = Resource(package.bytes, "segment0");
        ASSERT_TRUE(balanceText && segmentText);
        // Containers of payload types 10 and 11.
        EXPECT_EQ(uint8_t((*balanceText)[1]), 10);
        EXPECT_EQ(uint8_t((*segmentText)[1]), 11);
        const auto balance = storage::DeserializeContainer<preparation::EventBalance>(ToBytes(*balanceText));
        auto segment = storage::DeserializeContainer<preparation::SegmentBalance>(ToBytes(*segmentText));
        EXPECT_EQ(balance.levelsMode, mode->second.first);
        std::string error;
        EXPECT_TRUE(segment.IsDataValid({balance.levelsMode}, error)) << error;
        const auto [items, lighting] = SceneIds(mode->second.second);
        EXPECT_TRUE(segment.IsDataValid(items, lighting, error)) << error;
        if (!segment.levels.empty()) EXPECT_TRUE(segment.levels.back().HasReward()) << "the last level carries items";

        segment.Prepare(balance.levelsMode);
        EXPECT_GE(segment.rewardsInfo.size(), kSteps);
        for (const preparation::RewardInfo& step : segment.rewardsInfo)
            EXPECT_FALSE(step.showItemIds.empty()) << "step " << step.index << " shows nothing";
        if (balance.levelsMode == LevelsMode::Currency) {
            // Won at the mean pay of the game's levels, after the start value.
            const uint32_t points = segment.rewardsInfo.back().eventProgressTo + 1;
            std::vector<uint32_t> pays;
            for (const preparation::BalancePaymentItem& payment : segment.payments) {
                if (payment.mode == 0) pays.push_back(payment.value);
            }
            ASSERT_FALSE(pays.empty());
            const double mean = std::accumulate(pays.begin(), pays.end(), 0.0) / double(pays.size());
            EXPECT_GE((points - segment.meta.currencyStartValue) / mean, double(kLevels));
        } else {
            EXPECT_GE(segment.levels.size(), kLevels);
        }
        if (balance.levelsMode != LevelsMode::Default) continue;
        std::set<std::string> ids;
        for (const preparation::LevelBalance& entry : segment.levels) {
            EXPECT_TRUE(ids.insert(entry.levelId).second) << entry.levelId;
            const std::optional<std::string> text = Resource(package.bytes, entry.levelId);
            ASSERT_TRUE(text) << entry.levelId;
            const levels::LevelData level = levels::JsonToSerializedBinaryConverter::ConvertToLevelData(*text);
            EXPECT_EQ(entry.difficulty, static_cast<uint32_t>(level.difficulty)) << entry.levelId;
            EXPECT_TRUE(level_generator::Playthrough(level).isWon) << entry.levelId;
            EXPECT_TRUE(level_generator::ProveNoDeadEnd(level)) << entry.levelId;
        }
        EXPECT_FALSE(segment.levels.back().showItemIds.empty());
    }
    EXPECT_EQ(found, 3);
}

}  // namespace
}  // namespace veltrix::test
