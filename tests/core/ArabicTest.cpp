#include <gtest/gtest.h>

#include "core/text/ArabicFixerTool.h"
#include "core/text/ArabicSupport.h"

namespace veltrix::core {
namespace {

// Escapes keep editors from reordering what the cases show.
const std::string kBayt = "\u0628\u064A\u062A";
const std::string kBaytShaped = "\uFE91\uFEF4\uFE96";
const std::string kBaytVisual = "\uFE96\uFEF4\uFE91";

TEST(ArabicTest, LinesAreShapedAndReversed) {
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},
        {kBayt, kBaytVisual},
        {"\u0644\u0627", "\uFEFB"},                                // Lam and alef make one ligature,
        {"\u0633\u0644\u064E\u0627\u0645", "\uFEE1\uFEFC\uFEB3"},  // also joined, and across a dropped vowel.
        {kBayt + " 2024", "\u0662\u0660\u0662\u0664 " + kBaytVisual},
        {kBayt + " Top Ten!", "!Top Ten " + kBaytVisual},
        {"(" + kBayt + "]", "[" + kBaytVisual + ")"},
        {kBayt + ".\n\nab", "." + kBaytVisual + "\n\nab"},
        {"{0} " + kBayt + " {name}", "{name} " + kBaytVisual + " {0}"},
        {"{0}{1} {2} ~", "~ {2} {1}{0}"},
        {"{a}{b}{c}", "{c}{b}{a}"},            // Side by side, each stays itself.
        {"\u221260%", "\u2212\u0666\u0660%"},  // A sign stays before its number.
        {kBayt + " \u00D73", "\u00D7\u0663 " + kBaytVisual},
        {kBayt + " 10-20", "\u0662\u0660-\u0661\u0660 " + kBaytVisual},  // A range still runs from the right.
    };
    for (const auto& [logical, visual] : cases) EXPECT_EQ(ArabicSupport::Fix(logical), visual) << logical;
}

TEST(ArabicTest, OptionsKeepOrderDigitsAndVowels) {
    EXPECT_EQ(ArabicFixerTool::FixLines("(" + kBayt + " 12", {.useHinduNumbers = false, .needReverse = false}),
              "(" + kBaytShaped + " 12");
    EXPECT_EQ(ArabicSupport::Fix("\u0628\u064E\u062A", true, false), "\uFE96\uFE91\u064E");
    EXPECT_EQ(ArabicFixerTool::FixLine("\u0628\u064E\u062A", {.showTashkeel = true, .combineTashkeel = false}),
              "\uFE96\u064E\uFE91");

    // Combining stays as last set, also for the calls that do not name it.
    EXPECT_EQ(ArabicSupport::Fix("\u0628\u064E\u062A", true, false, false), "\uFE96\u064E\uFE91");
    EXPECT_EQ(ArabicSupport::Fix("\u0628\u064E\u062A", true, false), "\uFE96\u064E\uFE91");
    EXPECT_EQ(ArabicSupport::Fix("\u0628\u064E\u062A", true, true, false), "\uFE96\uFE91\u064E");
    EXPECT_EQ(ArabicSupport::Fix("\u0628\u064E\u062A", true, false), "\uFE96\uFE91\u064E");
}

TEST(ArabicTest, InALeftToRightSentenceOnlyArabicRunsTurn) {
    EXPECT_EQ(ArabicSupport::Fix("one  " + kBayt + " Two", false), "one  " + kBaytVisual + "Two ");
}

}  // namespace
}  // namespace veltrix::core
