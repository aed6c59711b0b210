/*
 * Checks the level generator at three depths: the dead-end proof on tiny hand-made boards, the
 * colours in the recipes, and whole series generated from the recipes in the assets folder. The
 * series test plans blueprints, generates a level from each, plays and proves it, and sums up the
 * results by hundred and difficulty label. Those sums are compared only after the loop, since they
 * describe averages and not single levels.
 */
#include <cmath>

#include "game_data/settings/GameScreenColorsConfig.h"
#include "level_generator/LevelGenerator.h"
#include "level_generator/review/DeadEndProof.h"
#include "level_generator/review/Playthrough.h"
#include "levels/description/ArrowColorsProvider.h"
#include "levels/model/LevelDataExtension.h"
#include "levels/rules/BoardState.h"
#include "support/engine/EngineTest.h"

namespace veltrix::level_generator {
namespace {

using namespace levels;

Recipes LoadRecipes() {
    return Recipes::Load(std::filesystem::canonical(test::TestData("")) / "../../assets/levels");
}

// Each arrow is a flat list of x, y corners from tail to head, counted from 1. Stop points and
// locked zones count their cells from 0, so the stop point {3, 2} lies at the arrow position 4, 3.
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
    // With the swap, the playthrough starts with the arrow that has to go first and wins. The
    // proof must still refuse, because a player may choose the losing order.
    std::swap(level.arrows[0], level.arrows[1]);
    EXPECT_TRUE(Playthrough(level).isWon);
    EXPECT_FALSE(ProveNoDeadEnd(level));
}

TEST(DeadEndProof, AcceptsAStopPointThatUntiesAKnot) {
    LevelData level = Level(7, 4, {{1, 2, 3, 2}, {7, 1, 7, 4, 1, 4, 1, 3}});
    EXPECT_FALSE(ProveNoDeadEnd(level));
    // Arrow 0 points right at arrow 1's side, and arrow 1's head points at arrow 0's tail. Resting
    // with its head at position 5, 2, arrow 0 covers columns 3 to 5 and frees column 1 for arrow
    // 1.
    level.stopPoints = {{4, 1}};
    EXPECT_TRUE(ProveNoDeadEnd(level));
}

TEST(DeadEndProof, RefusesAKeyBehindItsOwnLockAndABundleFacingAZone) {
    LevelData level = Level(8, 2, {{3, 1, 2, 1}, {4, 1, 5, 1}, {1, 2, 2, 2}});
    // The zone covers columns 7 and 8 of the top row, straight ahead of arrow 1, which is also its
    // key. Arrow 2 leaves along the other row, so it can serve as the key instead.
    level.lockedZones = {{6, 0, 7, 0, {1}}};
    EXPECT_FALSE(ProveNoDeadEnd(level));
    level.lockedZones[0].keyArrowIndices = {2};
    EXPECT_TRUE(ProveNoDeadEnd(level));
    level.arrows[0].linkGroup = level.arrows[1].linkGroup = 1;
    EXPECT_FALSE(ProveNoDeadEnd(level));
}

/// CIE L*a*b* of an sRGB colour, for a distance that matches how far apart two colours look.
std::array<double, 3> Lab(Color color) {
    const auto linear = [](double c) { return c > 0.04045 ? std::pow((c + 0.055) / 1.055, 2.4) : c / 12.92; };
    const double r = linear(color.r), g = linear(color.g), b = linear(color.b);
    const auto f = [](double t) { return t > 0.008856 ? std::cbrt(t) : 7.787 * t + 16.0 / 116; };
    // Dividing by the white point brings white to about 1 on each axis, which gives L = 116 - 16 =
    // 100 and a and b near 0.
    const double x = f((0.4124 * r + 0.3576 * g + 0.1805 * b) / 0.95047);
    const double y = f(0.2126 * r + 0.7152 * g + 0.0722 * b);
    const double z = f((0.0193 * r + 0.1192 * g + 0.9505 * b) / 1.08883);
    return {116 * y - 16, 500 * (x - y), 200 * (y - z)};
}

TEST(LevelGenerator, NoArrowColourPassesForTheBlockedTapRed) {
    // A blocked arrow turns this red; an arrow already near it would show no change.
    const auto mistake = Lab(game_data::GameScreenColorsConfig{}.luminousRed);
    const auto expectPlain = [&](const Colors& colors, const std::string& where) {
        for (const uint8_t index : colors) {
            // Recipes count colours from 1 and the provider from 0, so 0 has no colour to look up.
            if (index == 0) continue;
            const auto [name, color] = *ArrowColorsProvider::TryGetByIndex(index - 1);
            const auto lab = Lab(color);
            EXPECT_GE(std::hypot(lab[0] - mistake[0], lab[1] - mistake[1], lab[2] - mistake[2]), 35)
                << where << ": " << name;
        }
    };
    const Recipes recipes = LoadRecipes();
    for (const Shape& shape : recipes.shapes) {
        for (const Shape::Part& part : shape.parts) expectPlain(part.colors, shape.name);
    }
    for (const Colors& scheme : recipes.schemes) expectPlain(scheme, "a scheme");
}

TEST(LevelGenerator, TheSameRecipesGiveTheSameLevels) {
    Recipes recipes = LoadRecipes();
    // A shorter series keeps generating it twice affordable.
    recipes.core.count = 70;
    EXPECT_TRUE(GenerateSeries(recipes, recipes.core) == GenerateSeries(recipes, recipes.core));
}

TEST(LevelGenerator, LevelsFillTheirShapesNeedTheirMechanicsAndEarnTheirLabels) {
    struct Sums {
        // Counts are floats so that the averages below are not cut to whole numbers.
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
            // A mechanic earns its place only if taking it away changes the rounds in which arrows
            // leave.
            EXPECT_NE(Playthrough(WithoutMechanic(level, mechanic)).leftInRound, played.leftInRound);
        }

        const BoardState board(level);
        int covered = 0;
        for (int arrow = 0; arrow < board.TotalArrows(); ++arrow) {
            const int length = static_cast<int>(board.Body(arrow).Cells().size());
            covered += length;
            // Lengths from 5 to 11 count as neither short nor long.
            if (length <= 4 || length >= 12) ++arrowsByIsLong[length >= 12];
        }
        // A drawn level is measured against its whole field, any other against its stencil's area.
        EXPECT_GE(covered, 0.9 * (blueprint.drawn ? level.fieldWidth * level.fieldHeight : blueprint.stencil.Area()));

        // Levels 1 to 100 fall in hundred 0, and level 101 starts hundred 1.
        Sums& sums = byHundredAndLabel[{(blueprint.number - 1) / 100, level.difficulty}];
        sums = {sums.levels + 1, sums.arrows + board.TotalArrows(), sums.rounds + played.rounds};
    }

    // The long arrows may number from 0.4 to 1.6 times the short ones.
    EXPECT_NEAR(static_cast<float>(arrowsByIsLong[true]) / arrowsByIsLong[false], 1, 0.6);
    // Five labels in the first hundred and four in each of the next four make 21 groups.
    EXPECT_EQ(byHundredAndLabel.size(), 5 + 4 * 4u) << "only the first hundred has Basic levels";
    for (const auto& [key, sums] : byHundredAndLabel) {
        const auto [hundred, label] = key;
        // The hardest label finds no group here, so it is skipped.
        const auto harder = byHundredAndLabel.find({hundred, LevelDifficulty(static_cast<int>(label) + 1)});
        if (harder != byHundredAndLabel.end()) {
            EXPECT_GT(harder->second.rounds / harder->second.levels, sums.rounds / sums.levels) << hundred;
            EXPECT_GT(harder->second.arrows / harder->second.levels, sums.arrows / sums.levels) << hundred;
        }
        // Across hundreds only the arrows must grow under the same label; rounds are not compared.
        if (const auto later = byHundredAndLabel.find({hundred + 1, label}); later != byHundredAndLabel.end()) {
            EXPECT_GT(later->second.arrows / later->second.levels, sums.arrows / sums.levels) << hundred;
        }
    }
}

}  // namespace
}  // namespace veltrix::level_generator
