#include "level_generator/LevelGenerator.h"
#include "level_generator/review/DeadEndProof.h"
#include "level_generator/review/Playthrough.h"
#include "levels/model/LevelDataExtension.h"
#include "levels/rules/BoardState.h"
#include "support/engine/EngineTest.h"

namespace veltrix::level_generator {
namespace {

using namespace levels;

Recipes LoadRecipes() {
    return Recipes::Load(std::filesystem::canonical(test::TestData("")) / "../../assets/levels");
}

LevelData Level(int width, int height, const std::vector<std::vector<int32_t>>& arrows) {
    LevelData level{.fieldWidth = width, .fieldHeight = height};
    for (const auto& positions : arrows) level.arrows.push_back({.positions = positions});
    return level;
}

TEST(DeadEndProof, RefusesALevelThatOnlySomeOrdersWin) {
    // Arrow 0 can come to rest across the way of arrow 1, and wait there for arrow 2, which waits for arrow 1.
    LevelData level = Level(6, 6, {{1, 3, 2, 3}, {3, 1, 3, 2}, {5, 4, 5, 1, 4, 1}});
    level.stopPoints = {{3, 2}};
    EXPECT_FALSE(Playthrough(level).isWon) << "the playthrough moves arrow 0 first";
    EXPECT_FALSE(ProveNoDeadEnd(level));
    std::swap(level.arrows[0], level.arrows[1]);
    EXPECT_TRUE(Playthrough(level).isWon);
    EXPECT_FALSE(ProveNoDeadEnd(level));
}

TEST(DeadEndProof, AcceptsAStopPointThatUntiesAKnot) {
    LevelData level = Level(7, 4, {{1, 2, 3, 2}, {7, 1, 7, 4, 1, 4, 1, 3}});
    EXPECT_FALSE(ProveNoDeadEnd(level));
    level.stopPoints = {{4, 1}};
    EXPECT_TRUE(ProveNoDeadEnd(level));
}

TEST(DeadEndProof, RefusesAKeyBehindItsOwnLockAndABundleFacingAZone) {
    LevelData level = Level(8, 2, {{3, 1, 2, 1}, {4, 1, 5, 1}, {1, 2, 2, 2}});
    level.lockedZones = {{6, 0, 7, 0, {1}}};
    EXPECT_FALSE(ProveNoDeadEnd(level));
    level.lockedZones[0].keyArrowIndices = {2};
    EXPECT_TRUE(ProveNoDeadEnd(level));
    level.arrows[0].linkGroup = level.arrows[1].linkGroup = 1;
    EXPECT_FALSE(ProveNoDeadEnd(level));
}

TEST(LevelGenerator, TheSameRecipesGiveTheSameLevels) {
    Recipes recipes = LoadRecipes();
    recipes.core.count = 70;
    EXPECT_TRUE(GenerateSeries(recipes, recipes.core) == GenerateSeries(recipes, recipes.core));
}

TEST(LevelGenerator, LevelsFillTheirShapesNeedTheirMechanicsAndEarnTheirLabels) {
    struct Sums {
        float levels = 0;
        float arrows = 0;
        float rounds = 0;
    };
    std::map<std::pair<int, LevelDifficulty>, Sums> byHundredAndLabel;
    std::map<bool, int> arrowsByIsLong;

    const Recipes recipes = LoadRecipes();
    for (const Blueprint& blueprint : PlanSeries(recipes, recipes.core)) {
        SCOPED_TRACE(blueprint.number);
        const LevelData level = GenerateLevel(blueprint);
        const Playthrough played(level);
        EXPECT_TRUE(ProveNoDeadEnd(level));
        EXPECT_GE(played.rounds, blueprint.number >= 20 ? 4 : 1);
        for (const ArrowMechanic mechanic : GetMechanics(level)) {
            EXPECT_NE(Playthrough(WithoutMechanic(level, mechanic)).leftInRound, played.leftInRound);
        }

        const BoardState board(level);
        int covered = 0;
        for (int arrow = 0; arrow < board.TotalArrows(); ++arrow) {
            const int length = static_cast<int>(board.Body(arrow).Cells().size());
            covered += length;
            if (length <= 4 || length >= 12) ++arrowsByIsLong[length >= 12];
        }
        EXPECT_GE(covered, 0.9 * (blueprint.drawn ? level.fieldWidth * level.fieldHeight : blueprint.stencil.Area()));

        Sums& sums = byHundredAndLabel[{(blueprint.number - 1) / 100, level.difficulty}];
        sums = {sums.levels + 1, sums.arrows + board.TotalArrows(), sums.rounds + played.rounds};
    }

    EXPECT_NEAR(static_cast<float>(arrowsByIsLong[true]) / arrowsByIsLong[false], 1, 0.6);
    EXPECT_EQ(byHundredAndLabel.size(), 5 + 4 * 4u) << "only the first hundred has Basic levels";
    for (const auto& [key, sums] : byHundredAndLabel) {
        const auto [hundred, label] = key;
        const auto harder = byHundredAndLabel.find({hundred, LevelDifficulty(static_cast<int>(label) + 1)});
        if (harder != byHundredAndLabel.end()) {
            EXPECT_GT(harder->second.rounds / harder->second.levels, sums.rounds / sums.levels) << hundred;
            EXPECT_GT(harder->second.arrows / harder->second.levels, sums.arrows / sums.levels) << hundred;
        }
        if (const auto later = byHundredAndLabel.find({hundred + 1, label}); later != byHundredAndLabel.end()) {
            EXPECT_GT(later->second.arrows / later->second.levels, sums.arrows / sums.levels) << hundred;
        }
    }
}

}  // namespace
}  // namespace veltrix::level_generator
