#include <gtest/gtest.h>

#include "liveops/tournaments/banner/TournamentsTimer.h"
#include "support/engine/EngineTest.h"
#include "support/localization/BuiltInStrings.h"

namespace veltrix::tournaments {
namespace {

class TournamentsTimerTest : public test::EngineTest {
protected:
    test::BuiltInStrings _strings;
};

TEST_F(TournamentsTimerTest, WritesTheTwoLargestUnitsWithTheModulesSuffixes) {
    const struct {
        TimeSpan left;
        const char* text;
    } cases[] = {
        {TimeSpan::FromHours(53), "2d 05h"},
        {TimeSpan::FromMinutes(25 * 60 + 3), "1d 01h"},
        {TimeSpan::FromMinutes(27 * 60 + 20), "1d 03h"},
        {TimeSpan::FromHours(24), "1d 00h"},
        {TimeSpan::FromMinutes(23 * 60 + 59), "23h 59m"},
        {TimeSpan::FromMinutes(61), "1h 01m"},
        {TimeSpan::FromMinutes(60), "1h 00m"},
        {TimeSpan::FromSeconds(59 * 60 + 59), "59m 59s"},
        {TimeSpan::FromSeconds(5 * 60 + 7), "5m 07s"},
        {TimeSpan::FromSeconds(10.5), "0m 11s"},
        // A fraction below a whole minute never reads as sixty seconds.
        {TimeSpan::FromSeconds(59.6), "1m 00s"},
        {TimeSpan::FromSeconds(-1), ""},
    };
    for (const auto& [left, text] : cases) EXPECT_EQ(FormatterUtils::FormatTime(left), text) << text;
}

TEST_F(TournamentsTimerTest, TheFormatterGivesNothingWhileTheNumbersStayAndAgainAfterAReset) {
    TournamentsTimerFormatter formatter;
    EXPECT_EQ(formatter.Format(TimeSpan::FromMinutes(90)), "1h 30m");
    EXPECT_EQ(formatter.Format(TimeSpan::FromMinutes(90) + TimeSpan::FromSeconds(20)), std::nullopt);
    EXPECT_EQ(formatter.Format(TimeSpan::FromMinutes(89)), "1h 29m");
    formatter.Reset();
    _strings.SetLanguage("de");
    EXPECT_EQ(formatter.Format(TimeSpan::FromMinutes(89)), "1Std 29Min");
}

}  // namespace
}  // namespace veltrix::tournaments
