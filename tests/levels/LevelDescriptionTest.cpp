/*
 * Turns level descriptions in JSON into LevelData and back, and pins down what the conversion
 * accepts, ignores and refuses. Description and LinkedPairs build small JSON texts whose extra
 * keys override the defaults, so a case states just what it changes. Test levels loaded by name
 * cover the full set of mechanics and the round trip through text and through the binary
 * container. The converter throws on bad input, whereas JsonLevelsProvider turns a failure into an
 * empty result and a report.
 */
#include <tuple>

#include "levels/description/ArrowColorsProvider.h"
#include "levels/description/JsonLevelsProvider.h"
#include "levels/description/JsonToSerializedBinaryConverter.h"
#include "levels/description/LevelDescription.h"
#include "levels/model/LevelDataDummy.h"
#include "levels/model/LevelDataExtension.h"
#include "levels/pack/LevelFiles.h"
#include "support/levels/TestLevels.h"
#include "support/platform/PlatformFixture.h"

namespace veltrix::levels {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;
using Converter = JsonToSerializedBinaryConverter;

/// A description of that many arrows on a 5 x 5 field, with more keys that may override its own.
std::string Description(const std::string& more, int arrows = 3) {
    // The copies all lie on the same two cells, which the conversion lets pass: it does not look
    // for overlaps.
    const std::vector<std::string> list(arrows,
                                        R"({"nodalPoints": [{"column": 1, "row": 1}, {"column": 2, "row": 1}]})");
    // The extra keys come last, and for a key given twice the later value counts. They must not be
    // empty, or the text would end with a stray comma.
    return fmt::format(R"({{"width": 5, "height": 5, "difficulty": "Hard", "arrows": [{}], {}}})", Join(list, ","),
                       more);
}

std::string LinkedPairs(int count) {
    std::vector<std::string> pairs;
    // Pair i takes arrows 2i and 2i + 1, so no arrow is in two pairs and the description needs 2 *
    // count arrows.
    for (int i = 0; i < count; ++i) pairs.push_back(fmt::format("[{}, {}]", 2 * i, 2 * i + 1));
    return Description(R"("linked": [)" + Join(pairs, ",") + "]", 2 * count);
}

TEST(LevelDescription, MechanicsBecomeZeroBasedAndMouthsFaceAgainstTheirNames) {
    const LevelData level = test::LoadTestLevel("combined");
    EXPECT_EQ(level.difficulty, LevelDifficulty::Medium);
    // Arrow cells keep counting from 1, unlike the mechanics below, which count from 0.
    EXPECT_EQ(level.arrows[0], (ArrowData{.positions = {1, 2, 4, 2}, .colorIndex = 1}));
    EXPECT_THAT(level.portals, ElementsAre(PortalData{5, 1, 1, 0, 1, 5, -1, 0}));
    EXPECT_THAT(level.redirectZones, ElementsAre(RedirectZoneData{6, 5, 0, -1}));
    EXPECT_THAT(level.stopPoints, ElementsAre(StopPointData{2, 5}));
    EXPECT_THAT(level.lockedZones, ElementsAre(LockedZoneData{7, 0, 9, 3, {1}}));
    EXPECT_EQ(GetMechanics(level), EnumValues<ArrowMechanic>());
    EXPECT_FALSE(HasAnyMechanic(WithoutMechanics(level)));
    EXPECT_EQ(test::LoadTestLevel("placeholder").arrows, LevelDataDummy(LevelDifficulty::Basic).arrows);
}

TEST(LevelData, ThePlaceholderIsAPlainLevelAndFlagBytesCountAsTheyAre) {
    const LevelData dummy = LevelDataDummy(LevelDifficulty::Expert);
    EXPECT_EQ(std::tie(dummy.id, dummy.name, dummy.fieldWidth, dummy.fieldHeight, dummy.difficulty),
              std::make_tuple(777, "777", 10, 13, LevelDifficulty::Expert));
    ASSERT_EQ(dummy.arrows.size(), 15);
    // Comparing with an arrow made from the positions alone shows that its other fields keep their
    // defaults.
    for (const ArrowData& arrow : dummy.arrows) EXPECT_EQ(arrow, ArrowData{.positions = arrow.positions});
    EXPECT_FALSE(HasAnyMechanic(dummy));

    // Only a 1 makes an arrow two-sided, while any group number binds it.
    const struct {
        uint8_t byte;
        bool isTwoSided;
        bool hasLink;
    } flags[] = {{0, false, false}, {1, true, true}, {2, false, true}, {255, false, true}};
    for (const auto& [byte, isTwoSided, hasLink] : flags) {
        // The same byte goes into both fields: 2 leaves the arrow one-sided but still binds it.
        const ArrowData arrow{.twoSided = byte, .linkGroup = byte};
        EXPECT_EQ(arrow.IsTwoSided(), isTwoSided) << int(byte);
        EXPECT_EQ(arrow.HasLink(), hasLink) << int(byte);
    }
}

TEST(LevelDescription, SurvivesBeingWrittenAsTextAndAsBytes) {
    const LevelData level = test::LoadTestLevel("combined");
    EXPECT_EQ(Converter::ConvertToLevelData(DescribeLevel(level)), level);
    const Bytes container = Converter::ConvertToBinary(DescribeLevel(level));
    EXPECT_EQ(TryDecodeLevel(container), level);

    const Bytes description = {6,   8,   1,   204, 2,   204, 3,   210, 7,   4,   201, 5,   210, 22,  6,   210, 23,
                               7,   210, 24,  8,   210, 25,  7,   5,   1,   204, 2,   209, 204, 3,   201, 4,   201,
                               6,   201, 22,  8,   1,   204, 2,   204, 3,   204, 4,   204, 5,   204, 6,   204, 7,
                               204, 8,   204, 23,  4,   1,   204, 2,   204, 3,   204, 4,   204, 24,  2,   1,   204,
                               2,   204, 25,  5,   1,   204, 2,   204, 3,   204, 4,   204, 5,   209, 204};
    // The round trips above would also pass if reader and writer changed together. Fixed bytes, 83
    // of them from offset 19, catch such a change, which could make levels stored earlier
    // unreadable.
    EXPECT_EQ(Bytes(container.begin() + 19, container.begin() + 19 + 83), description);
}

TEST(LevelDescription, IgnoresEntriesThatNameNothing) {
    // Three arrows exist, so 99, -1, 7 and 5 name nothing. Entries that are not a pair of existing
    // arrows use up no group number, which is why [0, 1], the fifth entry, gets group 1.
    const LevelData level = Converter::ConvertToLevelData(Description(R"(
        "double": [2, 99, -1], "linked": [null, [2], [1, 7], [0, 1, 7], [0, 1]], "portals": [null, [{}]], "extra": 1,
        "colors": [{"color": "red", "arrows": [0, 5]}, {"color": "NAVY", "arrows": [0]}])"));
    EXPECT_EQ(level.arrows[0].colorIndex, 13);
    EXPECT_EQ(level.arrows[1].linkGroup, 1);
    EXPECT_TRUE(level.arrows[2].IsTwoSided());
    EXPECT_THAT(GetMechanics(level), ElementsAre(ArrowMechanic::TwoSidedArrow, ArrowMechanic::BindedArrows));
    // 255 is the largest number that the one-byte linkGroup can hold, and 0 stands for no link, so
    // 255 pairs are the limit.
    EXPECT_EQ(Converter::ConvertToLevelData(LinkedPairs(255)).arrows.back().linkGroup, 255);
    EXPECT_FALSE(ArrowColorsProvider::TryGetByIndex(19));
}

TEST(LevelDescription, FailsWithTheReason) {
    const std::string cell = R"({"column": 2, "row": 2})";
    // 4294967301 is 2^32 + 5 and would pass as a width of 5 if it were cut to 32 bits. In [[0, 1],
    // [1, 2]] arrow 1 goes over to group 2 and leaves arrow 0 alone in group 1. Key 3 is one past
    // the last of three arrows, and the 100000 brackets must end in an error, not in an exhausted
    // stack.
    const std::pair<std::string, const char*> cases[] = {
        {"null", "arrows field is missing or null"},
        {R"({"width": 5})", "arrows field is missing or null"},
        {"{", "parse error"},
        {std::string(100000, '['), "nested too deeply"},
        {LinkedPairs(256), "too many linked pairs: exceeds 255"},
        {Description(R"("linked": [[0, 0]])"), "linkGroup 1 has 1 arrow(s), expected exactly 2"},
        {Description(R"("linked": [[0, 1], [1, 2]])"), "linkGroup 1 has 1 arrow(s), expected exactly 2"},
        {Description(R"("colors": [{"color": "mauve"}])"), "Unknown arrow color name: 'mauve'"},
        {Description(R"("portals": [[], [], [], []])"), "too many portal pairs: 4 (max 3)"},
        {Description(R"("changers": [{"exitDirection": "up"}])"), "Unknown direction: 'up'"},
        {Description(R"("difficulty": "hard")"), "Unknown difficulty: 'hard'"},
        {Description(R"("width": 4294967301)"), "expected a 32-bit integer"},
        {Description(R"("width": 2000000000)"), "field size"},
        {Description(R"("arrows": [null])"), "found null"},
        {Description(R"("arrows": [{}])"), "nodalPoints field is missing"},
        {Description(R"("stopPoints": [null])"), "found null"},
        {Description(R"("zones": [{"topLeft": )" + cell + "}]"), "found null"},
        {Description(fmt::format(R"("zones": [{{"topLeft": {0}, "bottomRight": {0}, "keyArrows": [3]}}])", cell)),
         "key 3"},
    };
    for (const auto& [text, message] : cases) {
        // Any type derived from std::exception will do, as long as its text contains the expected
        // part.
        EXPECT_THAT([&] { Converter::ConvertToLevelData(text); }, ThrowsMessage<std::exception>(HasSubstr(message)));
    }
}

using JsonLevelsProviderTest = test::PlatformFixture;

TEST_F(JsonLevelsProviderTest, ReportsAFailureInsteadOfThrowing) {
    EXPECT_TRUE(JsonLevelsProvider::TryGetLevel(test::ReadTestDescription("bound"), "7"));
    EXPECT_FALSE(JsonLevelsProvider::TryGetLevel("{}", "dc_14-03-2026"));
    // Exactly one report is expected, so the sound level loaded first must not have added one.
    ASSERT_EQ(HandledFailures().size(), 1u);
    EXPECT_THAT(testing::PrintToString(HandledFailures()[0]),
                testing::AllOf(HasSubstr("json_levels_provider"), HasSubstr("invalid_value"),
                               HasSubstr("Failed to convert level dc_14-03-2026, exception: arrows field is")));
}

}  // namespace
}  // namespace veltrix::levels
