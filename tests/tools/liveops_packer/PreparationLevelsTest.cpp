#include <set>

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

std::optional<std::string> Resource(const Bytes& package, const std::string& name) {
    net::KvrFailMessage failure;
    return net::OptimizedSingleResourceKvrPackageParser::TryGetString(package, name, failure);
}

/// The preparation event's three Levels packages: a balance of each mode that the game accepts, and in the default
/// mode a proved level of the package for every entry, each once.
TEST(PreparationLevelsTest, EachModesBalanceIsSoundAndItsOwnLevelsAreProved) {
    const std::vector<liveops_packer::PackedPackage> packages =
        liveops_packer::PackModule(kAssets / "liveops/events", kAssets / "levels");
    const std::map<std::string, LevelsMode> expected = {{"101_levels.kvr", LevelsMode::Default},
                                                        {"101_levels_any.kvr", LevelsMode::AnyLevel},
                                                        {"101_levels_currency.kvr", LevelsMode::Currency}};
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
        const auto segment = storage::DeserializeContainer<preparation::SegmentBalance>(ToBytes(*segmentText));
        EXPECT_EQ(balance.levelsMode, mode->second);
        std::string error;
        EXPECT_TRUE(segment.IsDataValid({balance.levelsMode}, error)) << error;
        if (!segment.levels.empty()) EXPECT_TRUE(segment.levels.back().HasReward()) << "the last level carries items";
        if (balance.levelsMode != LevelsMode::Default) continue;
        std::set<std::string> ids;
        for (const preparation::LevelBalance& entry : segment.levels) {
            EXPECT_TRUE(ids.insert(entry.levelId).second) << entry.levelId;
            const std::optional<std::string> text = Resource(package.bytes, entry.levelId);
            ASSERT_TRUE(text) << entry.levelId;
            const levels::LevelData level = levels::JsonToSerializedBinaryConverter::ConvertToLevelData(*text);
            EXPECT_TRUE(level_generator::Playthrough(level).isWon) << entry.levelId;
            EXPECT_TRUE(level_generator::ProveNoDeadEnd(level)) << entry.levelId;
        }
        EXPECT_FALSE(segment.levels.back().showItemIds.empty());
    }
    EXPECT_EQ(found, 3);
}

}  // namespace
}  // namespace veltrix::test
