/*
 * Runs a table of values and formats through `FormatValue`, then checks how `Format` fills
 * numbered items and which patterns it refuses.
 */
#include <gtest/gtest.h>

#include "engine/base/Format.h"

namespace veltrix::test {
namespace {

TEST(FormatTest, WritesValuesByTheirFormats) {
    // 2.675 has no exact double and is stored slightly lower, yet must round up as its decimal
    // text does. A negative that rounds to zero loses its sign.
    const std::tuple<FormatArg, const char*, const char*> cases[] = {
        {7, "00", "07"},
        {-7, "D3", "-007"},
        {0.1f, "", "0.1"},
        {2.675, "F2", "2.68"},
        {9.999, "F2", "10.00"},
        {-0.001, "F1", "0.0"},
        {1e21, "F0", "1000000000000000000000"},
        {1.5e-7, "0.########", "0.00000015"},
        {1234567, "N0", "1,234,567"},
        {1234.5, "#,0.##", "1,234.5"},
        {10, "X2", "0A"},
        {-1, "x", "ffffffff"},
        {0.25, "0%", "25%"},
        {5, "+#", "+5"},
        {0, "+#", "+"},
        {-5, "+#;-#;0", "-5"},
        {0, "+#;-#;0", "0"},
        {true, "", "True"},
        {DateTime::From(2026, 3, 4, 0, 5, 6), "ddd d MMMM yy, h:mm tt 'sharp'", "Wed 4 March 26, 12:05 AM sharp"},
    };
    for (const auto& [value, format, expected] : cases) EXPECT_EQ(FormatValue(value, format), expected) << format;
    // The decimal mark comes first, then the group mark.
    EXPECT_EQ(FormatValue(1234.5, "N1", {",", "."}), "1.234,5");
}

TEST(FormatTest, FillsItemsAndRefusesMalformedPatterns) {
    // Doubled braces stand for one, and a negative width pads on the right.
    EXPECT_EQ(Format("{{{1:00}}} {0,3}|{0,-3}|", "a", 5), "{05}   a|a  |");
    for (const char* pattern : {"{", "}", "{1}", "{-1}", "{x}", "{0,99999999}", "{0:Q}"}) {
        EXPECT_THROW(Format(pattern, 1), std::invalid_argument) << pattern;
    }
}

}  // namespace
}  // namespace veltrix::test
