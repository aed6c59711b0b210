/*
 * Checks the JSON parser's nesting bound and its handling of repeated names. Small builders make
 * texts of a chosen depth or size, which are then parsed in the two ways of meeting too deep a
 * value: discarding the whole document, or dropping that value and keeping the rest.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/base/JsonParse.h"
#include "support/engine/EngineTest.h"

namespace veltrix::test {
namespace {

using engine::JsonTooDeep;
using engine::kMaxJsonDepth;

// `Arrays(2, "7")` gives `[[7]]`.
std::string Arrays(int depth, std::string_view inside = "") {
    return std::string(depth, '[') + std::string(inside) + std::string(depth, ']');
}

std::string Objects(int depth) {
    std::string text;
    for (int i = 0; i < depth; ++i) text += R"({"a":)";
    text += "1";
    return text + std::string(depth, '}');
}

TEST(JsonParseTest, RefusesExactlyWhatNestsDeeperThanTheBound) {
    // Arrays and objects count alike and a number adds no level, so an object around
    // `kMaxJsonDepth` arrays is one level too deep.
    const std::pair<std::string, bool> cases[] = {
        {Arrays(kMaxJsonDepth), true},
        {Arrays(kMaxJsonDepth, "7"), true},
        {Arrays(kMaxJsonDepth + 1), false},
        {Objects(kMaxJsonDepth), true},
        {Objects(kMaxJsonDepth + 1), false},
        {R"({"a": )" + Arrays(kMaxJsonDepth - 1) + "}", true},
        {R"({"a": )" + Arrays(kMaxJsonDepth) + "}", false},
    };
    for (const auto& [text, isTaken] : cases) {
        EXPECT_EQ(!engine::TryParseJson(text).is_discarded(), isTaken) << text.substr(0, 12) << " " << text.size();
    }
}

// A value past the bound goes with its name, and its neighbours stay.
TEST(JsonParseTest, DropsOnlyTheValueThatNestsTooDeeply) {
    std::string around;
    // Starting at 1 opens one object fewer than the bound, so the object with "keep" is the last
    // allowed level and `[1]` is one past it.
    for (int i = 1; i < kMaxJsonDepth; ++i) around += R"({"a":)";
    const Json inObject = engine::ParseJson(
        around + R"({"keep": 1, "deep": [1], "after": 2})" + std::string(kMaxJsonDepth - 1, '}'), JsonTooDeep::Drop);
    const Json* innermost = &inObject;
    while (innermost->contains("a")) innermost = &(*innermost)["a"];
    EXPECT_EQ(*innermost, Json({{"keep", 1}, {"after", 2}}));

    // The innermost array that the bound allows stays, empty of the one that would pass it.
    Json inArray = engine::ParseJson("[1, " + Arrays(kMaxJsonDepth) + ", 2]", JsonTooDeep::Drop);
    ASSERT_EQ(inArray.size(), 3u);
    // The outer array is level one. The check for an empty level must come before the step to
    // element 0, which an empty array does not have.
    int levels = 1;
    for (const Json* level = &inArray[1]; level->is_array(); level = &(*level)[0]) {
        ++levels;
        if (level->empty()) break;
    }
    EXPECT_EQ(levels, kMaxJsonDepth);
    EXPECT_EQ(inArray[2], 2);

    const std::string atBound = Objects(kMaxJsonDepth);
    EXPECT_EQ(engine::ParseJson(atBound, JsonTooDeep::Drop), engine::ParseJson(atBound))
        << "what the bound allows stays";
}

// `ManyNames(2)` gives `{"k0":0,"k1":1,"k0":-1}`.
std::string ManyNames(int count) {
    std::string text = "{";
    for (int i = 0; i < count; ++i) text += fmt::format(R"("k{}":{},)", i, i);
    return text + R"("k0":-1})";
}

// A name given twice keeps its first place and its last value, as the document's own lookup would have it.
TEST(JsonParseTest, ReadsAnObjectOfManyNamesInTimeThatGrowsWithIt) {
    constexpr int kNames = 80'000;
    // Comparing every name with all earlier ones would make four times the names take about
    // sixteen times as long.
    EXPECT_LT(FourfoldTimeRatio(kNames / 4, ManyNames, [](const std::string& text) { engine::ParseJson(text); }),
              kLinearFourfold);

    const Json json = engine::ParseJson(ManyNames(kNames));
    ASSERT_EQ(json.size(), size_t{kNames});
    EXPECT_EQ(json.begin().key(), "k0");
    EXPECT_EQ(json.begin().value(), -1);
    EXPECT_EQ(json.back(), kNames - 1);
    EXPECT_EQ(json["k40000"], 40000);
}

}  // namespace
}  // namespace veltrix::test
