/*
 * Checks the levels that ship with the game: that their packs are valid, that they can be won and
 * that they follow a planned rise in difficulty. The packs are read as raw bytes and compared with
 * the server's copies, then the decoded levels are put on a BoardState and examined by the game's
 * own rules. The milestones in the first test and the level numbers in the third speak of the same
 * six levels, so moving a teaching level means changing both.
 */
#include <set>

#include <gmock/gmock.h>

#include "engine/assets/BuiltInAssets.h"
#include "engine/base/Random.h"
#include "engine/base/Strings.h"
#include "levels/description/JsonToSerializedBinaryConverter.h"
#include "levels/model/LevelDataExtension.h"
#include "levels/pack/LevelFiles.h"
#include "levels/pack/LevelsMechanicsManifest.h"
#include "levels/pack/LevelsPackValidator.h"
#include "levels/pack/SequencePackValidator.h"
#include "levels/rules/BoardRules.h"
#include "levels/rules/Moves.h"
#include "levels/validation/LevelDataValidator.h"
#include "net/kvr/QuickKvrPackageParser.h"
#include "support/levels/TestLevels.h"

namespace veltrix::levels {
namespace {

using test::LoadBuiltInLevels;
using testing::ElementsAre;
using testing::IsEmpty;

/// Plays correct taps at random, but flights to stop points as soon as it can: only they can put an arrow in the way.
bool WinsCarelessly(const LevelData& level, Random& random) {
    BoardState board(level);
    // The moves are asked for again after each play, as a flight can open or close the way of
    // others. Running out of moves with arrows left means that correct taps led into a dead end,
    // and the result is false.
    for (auto moves = GetCorrectMoves(board); !moves.empty(); moves = GetCorrectMoves(board)) {
        const auto stopping = std::ranges::find_if(
            moves, [&](Move move) { return FindWay(board, move.arrow, move.end).outcome == WayOutcome::Stops; });
        // The index must stay below moves.size(); the loop condition has already ruled out an
        // empty list.
        Play(board, stopping != moves.end() ? *stopping : moves[random.Range(0, static_cast<int>(moves.size()))]);
    }
    return board.RemainingArrows() == 0;
}

TEST(BuiltInLevels, TheFilesAreValidAndTheBackEndServesTheSame) {
    const Bytes pack = BuiltInAssets::ReadBytes("arrowsdata.dat").value();
    const Bytes sequence = BuiltInAssets::ReadBytes("arrowsequence.dat").value();
    EXPECT_TRUE(LevelsPackValidator::Inspect(ChunkedFile::InMemory(pack)).validity.isValid);
    EXPECT_TRUE(SequencePackValidator::Inspect(ChunkedFile::InMemory(sequence)).validity.isValid);
    EXPECT_TRUE(BuiltInAssets::ReadBytes("server/arrowsdata") == pack);
    EXPECT_TRUE(BuiltInAssets::ReadBytes("server/arrowsequence") == sequence);

    net::QuickKvrPackageParser parser;
    ASSERT_TRUE(parser.Initialize(LevelsPackFile::Parse(pack)->package));
    const auto manifest = LevelsMechanicsManifest::TryReadManifest(parser);
    ASSERT_TRUE(manifest);
    using enum ArrowMechanic;
    using Milestone = MechanicMilestone;
    // The first number is the place in the sequence counted from 0 and the second the level id, so
    // {14, 15} says that the fifteenth level played is level 15.
    EXPECT_THAT(manifest->BuildMilestones(SequenceFile::Parse(sequence)->ids),
                ElementsAre(Milestone{14, 15, {TwoSidedArrow}}, Milestone{21, 22, {RedirectZone}},
                            Milestone{29, 30, {Portal}}, Milestone{39, 40, {StopPoint}},
                            Milestone{51, 52, {LockedZone}}, Milestone{64, 65, {BindedArrows}}));
}

TEST(BuiltInLevels, AllAreWellFormedDistinctAndWonByAnyCorrectTaps) {
    std::vector<LevelData> levels = LoadBuiltInLevels();
    ASSERT_EQ(levels.size(), 500u);
    for (int id = 1; id <= 500; ++id) EXPECT_EQ(levels[id - 1].id, id);
    for (const char* file : {"server/levels/daily.jsonl", "server/levels/event.jsonl"}) {
        for (const std::string& line : Split(BuiltInAssets::ReadText(file).value(), '\n', false)) {
            levels.push_back(JsonToSerializedBinaryConverter::ConvertToLevelData(line));
        }
    }

    Random random(1);
    std::set<std::vector<std::vector<int32_t>>> layouts;
    for (const LevelData& level : levels) {
        // The distance from the start of the vector plus one equals the id for the 500 built-in
        // levels; daily and event levels follow from 501.
        SCOPED_TRACE(&level - levels.data() + 1);
        auto errors = LevelDataValidator::Validate(&level);
        // Straight flights alone do not solve a level whose mechanics matter.
        if (HasAnyMechanic(level))
            std::erase_if(errors, [](auto& it) { return it.starts_with("Level is not passable"); });
        EXPECT_THAT(errors, IsEmpty());
        EXPECT_TRUE(WinsCarelessly(level, random));

        // Only positions go into the key, so two levels with the same arrows in the same order
        // count as copies even if their mechanics differ.
        std::vector<std::vector<int32_t>> layout;
        for (const ArrowData& arrow : level.arrows) layout.push_back(arrow.positions);
        EXPECT_TRUE(layouts.insert(layout).second);
    }
}

TEST(BuiltInLevels, TheyTeachFirstAndThenGrow) {
    const std::vector<LevelData> levels = LoadBuiltInLevels();
    const BoardState first(levels[0]);
    EXPECT_LE(first.TotalArrows(), 6);
    // Both sides must be odd for a middle cell to exist: on a side of 5, 5 / 2 gives 2, the centre
    // of 0..4.
    EXPECT_EQ(first.FieldSize() % 2, Vec2Int(1)) << "the finger taps the very middle";
    EXPECT_TRUE(IsArrowReleasable(first, first.ArrowAt(first.FieldSize() / 2).value()));
    EXPECT_GE(levels[5].fieldWidth, 16);
    for (const int id : {15, 22, 30, 40, 52, 65}) {
        EXPECT_LE(levels[id - 1].arrows.size(), 20u) << id;
        EXPECT_EQ(GetMechanics(levels[id - 1]).size(), 1u) << id;
    }

    const auto count = [&](auto holds) { return std::ranges::count_if(levels, holds); };
    EXPECT_GE(count([](auto& it) { return it.FieldSize() == Vec2Int(35, 45) && it.arrows.size() >= 150; }), 3);
    // A colorIndex of 0 counts as no colour here, and the tolerance lets 152 to 182 levels have
    // colours.
    EXPECT_NEAR(count([](auto& it) { return std::ranges::any_of(it.arrows, &ArrowData::colorIndex); }), 167, 15);
    EXPECT_GE(count([](auto& it) { return GetMechanics(it).size() >= 2; }), 75);
    for (int value = 0; value < 6; ++value) {
        EXPECT_GE(count([&](auto& it) { return HasMechanic(it, static_cast<ArrowMechanic>(value)); }), 50) << value;
    }
}

TEST(BuiltInLevels, FewArrowsStartFreeAndNoBundleFacesAMechanic) {
    for (const LevelData& level : LoadBuiltInLevels()) {
        SCOPED_TRACE(level.id);
        const BoardState board(level);
        int free = 0;
        for (int arrow = 0; arrow < board.TotalArrows(); ++arrow) {
            free += IsArrowFreeForPlayer(board, arrow) && !board.IsArrowInActiveZone(arrow);
            // An unlinked arrow passes at once; a linked one must be able to leave the field.
            EXPECT_TRUE(!board.IsLinked(arrow) || WillLeaveField(board, arrow));
        }
        // Multiplying avoids the rounding of a division: with 40 arrows, 4 may start free from
        // Hard upwards and 10 below it. Levels under 20 are exempt.
        if (level.id >= 20) EXPECT_LE(free * (level.difficulty >= LevelDifficulty::Hard ? 10 : 4), board.TotalArrows());
        for (const LockedZoneData& zone : level.lockedZones) EXPECT_FALSE(zone.keyArrowIndices.empty());
    }
}

}  // namespace
}  // namespace veltrix::levels
