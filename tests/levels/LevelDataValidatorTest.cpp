/*
 * Feeds faulty levels to the checks that stand before the board and compares the reported faults.
 * LevelDataValidator lists faults of shape and of passability, while FindBoundsError and
 * GetPortalError return a single message about values out of range. One test sends the same JSON
 * along two routes, through JsonLevelsProvider and through a binary container decoded by
 * TryDecodeLevel, and expects the same verdict from both. Problems is shared between its cases and
 * has to be cleared after a refusal.
 */
#include <gmock/gmock.h>

#include "engine/base/Problems.h"
#include "levels/description/JsonLevelsProvider.h"
#include "levels/description/JsonToSerializedBinaryConverter.h"
#include "levels/model/LevelDataDummy.h"
#include "levels/pack/LevelFiles.h"
#include "levels/validation/LevelBounds.h"
#include "levels/validation/LevelDataValidator.h"
#include "support/levels/TestLevels.h"

namespace veltrix::levels {
namespace {

using test::MakeLevel;
using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

TEST(LevelDataValidator, NamesEachKindOfFault) {
    // An empty list of errors means a sound level. The arrow from (1,1) to (1,9) and back to (1,2)
    // covers seven cells twice, (1,2) to (1,8), of which five are named and two counted. In the
    // last level arrows 0 and 2 face each other in row 1 while arrow 1 flies out, so the message
    // names just those two.
    const std::pair<LevelData, LevelDataValidator::Errors> cases[] = {
        {LevelDataDummy(LevelDifficulty::Hard), {}},
        {{.fieldHeight = 3, .difficulty = LevelDifficulty{9}},
         {"FieldWidth must be >= 1, actual: 0", "Difficulty value 9 is not a defined LevelDifficulty",
          "Arrows list is null"}},
        {{.fieldWidth = 1, .fieldHeight = 1, .arrows = {{.state = ArrowState{7}}}},
         {"Arrow[0] has invalid state value 7", "Arrow[0] Positions is null"}},
        {MakeLevel(5, 5, {{0, 1, 6, 1, 2}}),
         {"Arrow[0] Positions has odd length 5; coordinate pairs must be even-length",
          "Arrow[0] pair#0 has non-positive coordinates (0,1); values must be >= 1",
          "Arrow[0] pair#1 out of bounds (6,1); expected within [1..5]x[1..5]",
          "Arrow[0] has less than two valid points (valid pairs: 0); cannot form a path"}},
        {MakeLevel(5, 5, {{1, 1, 3, 1, 3, 1}, {1, 1, 2, 2}}),
         {"Arrow[0] segment#1->2 has zero length at (3,1)", "Arrow[1] segment#0->1 is not axis-aligned: (1,1)->(2,2)"}},
        {MakeLevel(9, 9, {{1, 1, 1, 9, 1, 2}}),
         {"Arrow[0] self-intersects at 7 cell(s): (1,2), (1,3), (1,4), (1,5), (1,6), and 2 more"}},
        {MakeLevel(5, 5, {{3, 5, 3, 1}, {1, 2, 5, 2}}), {"Arrows [0,1] intersect at 1 cell(s): (3,2)"}},
        {MakeLevel(5, 5, {{1, 1, 5, 1, 5, 3, 3, 3, 3, 2}}),
         {"Arrow[0] forms a self-loop: head looks at its own body at (3,1)"}},
        {MakeLevel(6, 2, {{1, 1, 2, 1}, {1, 2, 2, 2}, {6, 1, 5, 1}}),
         {"Level is not passable: no sequence to release all arrows. Remaining arrows: [0,2]. Reasons:\n"
          " - Arrow[0] blocked at (5,1) by Arrow[2]\n - Arrow[2] blocked at (2,1) by Arrow[0]"}},
    };
    // Whole lists are compared, so order, wording and any extra fault matter. The lists for
    // misshapen arrows carry no passability error beside the fault.
    for (const auto& [level, errors] : cases) EXPECT_EQ(LevelDataValidator::Validate(&level), errors);
    EXPECT_THAT(LevelDataValidator::Validate(nullptr), ElementsAre("LevelData is null"));
}

TEST(LevelDataValidator, FollowsALongChainInItsWorstOrder) {
    constexpr int kArrows = 4000;
    // Each arrow takes two cells, so 4000 of them fill the row.
    LevelData level{.fieldWidth = 2 * kArrows, .fieldHeight = 1};
    for (int x = 1; x < level.fieldWidth; x += 2) level.arrows.push_back({.positions = {x, 1, x + 1, 1}});
    // The last arrow is turned round: its head at 7999 faces the head of arrow 3998 at 7998, and
    // the whole row behind is stuck.
    level.arrows.back().positions = {2 * kArrows, 1, 2 * kArrows - 1, 1};
    std::string error;
    EXPECT_FALSE(LevelDataValidator::IsLevelPassable(level, &error));
    EXPECT_THAT(error, HasSubstr("3999] (showing 10 of 4000). Reasons:"));

    // A solved arrow no longer blocks, so arrow 3998 can leave, then 3997 and so on down to 0. A
    // search that went through the arrows by rising index would free just one in a pass.
    level.arrows.back().state = ArrowState::Solved;
    EXPECT_TRUE(LevelDataValidator::IsLevelPassable(level));
}

/// Served levels enter through descriptions (daily challenge, events) and through packs (core levels): either way one
/// that cannot be won never reaches the board, while mechanics that the straight-flight solver cannot follow do.
TEST(LevelDataValidator, ServedLevelsThatCannotBeWonAreRefusedWhereTheyEnter) {
    // The text in more is pasted in after the arrows, so it has to begin with a comma.
    const auto level = [](const std::string& arrows, const std::string& more = "") {
        return R"({"width": 4, "height": 2, "difficulty": "Easy", "arrows": [)" + arrows + "]" + more + "}";
    };
    const std::string right = R"({"nodalPoints": [{"column": 1, "row": 1}, {"column": 2, "row": 1}]})";
    const std::string left = R"({"nodalPoints": [{"column": 4, "row": 1}, {"column": 3, "row": 1}]})";
    const std::string up = R"({"nodalPoints": [{"column": 2, "row": 2}, {"column": 2, "row": 1}]})";
    const std::string away = R"({"nodalPoints": [{"column": 90, "row": 40}, {"column": 99, "row": 40}]})";
    // The arrows right and left face each other in row 1, and neither can leave. The arrow up ends
    // on (2,1), which right already covers. The last case has the same deadlock but makes arrow 1
    // two-sided, so it must be let through; nullptr marks a level that is accepted.
    const std::pair<std::string, const char*> cases[] = {
        {level(""), "Arrows list is null"},
        {level(right + "," + left), "Level is not passable"},
        {level(right + "," + right + "," + up), "intersect at"},
        {level(right + "," + away), "out of bounds"},
        {level(right), nullptr},
        {level(right + "," + left, R"(, "double": [1])"), nullptr},
    };
    for (const auto& [json, fault] : cases) {
        SCOPED_TRACE(json);
        const std::optional<LevelData> served = JsonLevelsProvider::TryGetLevel(json, "dc_01-01-2026");
        std::string error;
        // Conversion to binary has to succeed even for a level that cannot be won, since the
        // refusal is expected from the decoding.
        const std::optional<LevelData> packed =
            TryDecodeLevel(JsonToSerializedBinaryConverter::ConvertToBinary(json), &error);
        EXPECT_EQ(served.has_value(), fault == nullptr);
        EXPECT_EQ(packed.has_value(), fault == nullptr);
        if (!fault) continue;
        EXPECT_THAT(error, HasSubstr(fault));
        EXPECT_THAT(Problems::All(),
                    Contains(AllOf(HasSubstr("Level dc_01-01-2026 cannot be played"), HasSubstr(fault))));
        // Without this, a later case could find the message left by this one.
        Problems::Clear();
    }
}

TEST(LevelBounds, RejectsWhatTheBoardWouldUseUnchecked) {
    // Each function spoils one thing. INT32_MIN is the value whose negation overflows, a topLeftY
    // of 5 lies below the zone's bottom row 3, and the copied zone uses arrow 1 as a key a second
    // time.
    const std::pair<void (*)(LevelData&), const char*> cases[] = {
        {[](LevelData& it) { it.fieldWidth = 0; }, "field size 0x10"},
        {[](LevelData& it) { it.fieldHeight = 1 << 30; }, "field size"},
        {[](LevelData& it) { it.difficulty = LevelDifficulty{5}; }, "difficulty 5"},
        {[](LevelData& it) { it.arrows[1].state = ArrowState{-4}; }, "arrow #1: unknown state"},
        {[](LevelData& it) { it.arrows[1].colorIndex = 20; }, "colour index 20"},
        {[](LevelData& it) { it.redirectZones[0].outDirY = INT32_MIN; }, "redirect zone #0"},
        {[](LevelData& it) { it.lockedZones[0].bottomRightX = 10; }, "not a rectangle"},
        {[](LevelData& it) { it.lockedZones[0].topLeftY = 5; }, "not a rectangle"},
        {[](LevelData& it) { it.lockedZones[0].keyArrowIndices = {8}; }, "key 8"},
        {[](LevelData& it) { it.lockedZones[0].keyArrowIndices = {-1}; }, "key -1"},
        {[](LevelData& it) { it.lockedZones.push_back(it.lockedZones[0]); }, "already a key"},
    };
    for (const auto& [spoil, message] : cases) {
        // A fresh level for each case keeps one fault from hiding another. If no fault is found,
        // the word accepted shows up in the failure text.
        LevelData level = test::LoadTestLevel("combined");
        spoil(level);
        EXPECT_THAT(FindBoundsError(level).value_or("accepted"), HasSubstr(message));
    }
}

TEST(LevelBounds, NamesTheFirstFaultOfAPortalPair) {
    const Vec2Int size(4, 5);
    // On a 4x5 field the last cell is (3,4), so x = 4 is outside. Point B at (9,9) is wrong too,
    // but the first fault found is the one returned.
    EXPECT_EQ(GetPortalError({4, 0, 1, 1, 9, 9, 0, 0}, size), "point A (4,0) is outside the 4x5 field");
    EXPECT_EQ(GetPortalError({1, 2, 1, 0, 1, 2, 1, 0}, size), "both points are in the same cell (1,2)");
    EXPECT_EQ(GetPortalError({0, 0, 1, 0, 3, 4, 1, 1}, size), "point B direction (1,1) is not an axis unit vector");
    EXPECT_EQ(GetPortalError({0, 0, 1, 0, 3, 4, 0, -1}, size), std::nullopt);
}

}  // namespace
}  // namespace veltrix::levels
