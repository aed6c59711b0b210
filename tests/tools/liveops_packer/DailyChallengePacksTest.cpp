#include <map>
#include <set>

#include <fmt/format.h>

#include "level_generator/review/DeadEndProof.h"
#include "level_generator/review/Playthrough.h"
#include "levels/description/JsonToSerializedBinaryConverter.h"
#include "levels/model/LevelDataExtension.h"
#include "liveops_packer/PackModule.h"
#include "net/kvr/OptimizedSingleResourceKvrPackageParser.h"
#include "support/engine/EngineTest.h"

namespace veltrix::test {
namespace {

namespace fs = std::filesystem;

const fs::path kAssets = fs::canonical(TestData("")) / "../../assets";

/// The daily challenge's month packs: the twelve shipped and the twelve served, a level a day named by its number.
TEST(DailyChallengePacksTest, EveryDayHasAProvedLevelThatRisesThroughTheWeekAndVaries) {
    const std::vector<liveops_packer::PackedPackage> packages =
        liveops_packer::PackModule(kAssets / "liveops/daily_challenge", kAssets / "levels");
    ASSERT_EQ(packages.size(), 24u);
    int shippedLevels = 0;
    // A day plays the same level offline as online.
    std::map<std::pair<int, int>, std::string> shippedTexts;
    std::map<std::pair<int, int>, std::string> servedTexts;
    for (const liveops_packer::PackedPackage& package : packages) {
        const bool isShipped = package.file.starts_with("shipped_");
        const int month = std::stoi(package.file.substr(package.file.find('_') + 1, 2));
        // The packs follow 2026's weeks; February also holds a leap year's last day.
        const int days = month == 2 ? 29 : DateTime::DaysInMonth(2026, month);
        std::set<std::pair<int, int>> sizes;
        int withMechanics = 0;
        for (int day = 1; day <= days; ++day) {
            net::KvrFailMessage failure;
            const std::optional<std::string> text =
                net::OptimizedSingleResourceKvrPackageParser::TryGetString(package.bytes, std::to_string(day), failure);
            ASSERT_TRUE(text) << package.file << " " << day << ": " << failure.GetAsStringMessage();
            (isShipped ? shippedTexts : servedTexts)[{month, day}] = *text;
            const levels::LevelData level = levels::JsonToSerializedBinaryConverter::ConvertToLevelData(*text);
            EXPECT_TRUE(level_generator::Playthrough(level).isWon) << package.file << " " << day;
            EXPECT_TRUE(level_generator::ProveNoDeadEnd(level)) << package.file << " " << day;
            if (day <= DateTime::DaysInMonth(2026, month)) {
                const DayOfWeek weekday = DateTime::From(2026, month, day).Weekday();
                if (weekday == DayOfWeek::Saturday) EXPECT_EQ(level.difficulty, levels::LevelDifficulty::Expert);
                if (weekday == DayOfWeek::Sunday || weekday == DayOfWeek::Monday) {
                    EXPECT_EQ(level.difficulty, levels::LevelDifficulty::Easy) << "the breather after the hardest day";
                }
            }
            sizes.insert({level.fieldWidth, level.fieldHeight});
            withMechanics += level.portals.empty() && level.redirectZones.empty() && level.stopPoints.empty() &&
                                     level.lockedZones.empty()
                                 ? 0
                                 : 1;
        }
        if (isShipped) shippedLevels += days;
        EXPECT_GE(sizes.size(), 5u) << package.file;
        EXPECT_GE(withMechanics, 3) << package.file;
    }
    EXPECT_EQ(shippedLevels, 366);
    EXPECT_EQ(shippedTexts, servedTexts);
}

/// A player meets the daily challenge after the first core level, on any day of a month, and may play its past days
/// too; the core teaches its first mechanic at level 15 and its last at 65. So no day asks more than the core's
/// first session does (level 6: 48 arrows on 18 x 24), a day reads at most one mechanic and never on the two hardest
/// labels, the mechanics come round in the order that the core teaches them, and a hard day is followed by an easy one.
TEST(DailyChallengePacksTest, EveryDayIsFairForAPlayerWhoHasJustFoundTheDailyChallenge) {
    using enum levels::ArrowMechanic;
    using levels::LevelDifficulty;
    constexpr size_t kMostArrows = 48;
    constexpr Vec2Int kLargestField{18, 24};
    const std::vector<levels::ArrowMechanic> kCoreOrder = {TwoSidedArrow, RedirectZone, Portal,
                                                           StopPoint,     LockedZone,   BindedArrows};
    std::map<DateTime, LevelDifficulty> difficulties;
    for (const liveops_packer::PackedPackage& package :
         liveops_packer::PackModule(kAssets / "liveops/daily_challenge", kAssets / "levels")) {
        if (!package.file.starts_with("shipped_")) continue;
        const int month = std::stoi(package.file.substr(package.file.find('_') + 1, 2));
        int mechanicDays = 0;
        for (int day = 1; day <= (month == 2 ? 29 : DateTime::DaysInMonth(2026, month)); ++day) {
            SCOPED_TRACE(fmt::format("{} day {}", package.file, day));
            net::KvrFailMessage failure;
            const levels::LevelData level = levels::JsonToSerializedBinaryConverter::ConvertToLevelData(
                net::OptimizedSingleResourceKvrPackageParser::TryGetString(package.bytes, std::to_string(day), failure)
                    .value_or(""));
            EXPECT_LE(level.arrows.size(), kMostArrows);
            EXPECT_LE(level.fieldWidth, kLargestField.x);
            EXPECT_LE(level.fieldHeight, kLargestField.y);
            const std::vector<levels::ArrowMechanic> mechanics = levels::GetMechanics(level);
            EXPECT_LE(mechanics.size(), level.difficulty >= LevelDifficulty::Hard ? 0u : 1u);
            if (mechanics.size() == 1) EXPECT_EQ(mechanics[0], kCoreOrder[mechanicDays++ % kCoreOrder.size()]);
            if (day <= DateTime::DaysInMonth(2026, month))
                difficulties[DateTime::From(2026, month, day)] = level.difficulty;
        }
    }
    ASSERT_EQ(difficulties.size(), 365u);
    for (auto day = difficulties.begin(); std::next(day) != difficulties.end(); ++day) {
        if (day->second >= LevelDifficulty::Hard) {
            EXPECT_EQ(std::next(day)->second, LevelDifficulty::Easy) << std::next(day)->first.ToString();
        }
    }
}

}  // namespace
}  // namespace veltrix::test
