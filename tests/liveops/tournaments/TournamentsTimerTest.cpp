#include <gtest/gtest.h>

#include "core/runtime/RoutineManager.h"
#include "engine/base/Clock.h"
#include "liveops/tournaments/backend/Optimize.h"
#include "liveops/tournaments/banner/TournamentsTimer.h"
#include "liveops/tournaments/resources/TournamentsPresentation.h"
#include "support/engine/EngineTest.h"
#include "support/engine/UiTest.h"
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
        // Each unit is the span's own part, cut where it ends, as the timer's formatter cuts it above a minute.
        {TimeSpan::FromSeconds(5 * 60 + 7.6), "5m 07s"},
        {TimeSpan::FromMinutes(23 * 60 + 59) + TimeSpan::FromSeconds(59.9), "23h 59m"},
        {TimeSpan::FromSeconds(10.5), "0m 10s"},
        {TimeSpan::FromSeconds(59.6), "0m 59s"},
        {TimeSpan::FromSeconds(-1), ""},
    };
    for (const auto& [left, text] : cases) EXPECT_EQ(TournamentsLocalizationController::FormatTime(left), text) << text;
}

// The timer's own formatter cuts each unit where the span's parts end; only under a whole minute are the seconds
// rounded, half away from zero.
TEST_F(TournamentsTimerTest, TheTimersFormatterCutsTheSpanToItsPartsAndRoundsOnlyTheLastMinutesSeconds) {
    const struct {
        TimeSpan left;
        const char* text;
    } cases[] = {
        {TimeSpan::FromMinutes(27 * 60 + 20), "1d 03h"},
        {TimeSpan::FromHours(24), "1d 00h"},
        {TimeSpan::FromMinutes(23 * 60 + 59) + TimeSpan::FromSeconds(59.9), "23h 59m"},
        {TimeSpan::FromMinutes(61), "1h 01m"},
        {TimeSpan::FromMinutes(60), "1h 00m"},
        {TimeSpan::FromSeconds(5 * 60 + 7.6), "5m 07s"},
        {TimeSpan::FromSeconds(59.6), "0m 60s"},
        {TimeSpan::FromSeconds(10.5), "0m 11s"},
        {TimeSpan::FromSeconds(-1), ""},
    };
    for (const auto& [left, text] : cases) {
        TournamentsTimerFormatter formatter;
        formatter.Reset();
        EXPECT_EQ(formatter.Format(left), text) << text;
    }
}

// From a whole minute on, the module's text and the timer's own read alike: both cut the span to its parts.
TEST_F(TournamentsTimerTest, TheModulesTextAndTheTimersAgreeFromAWholeMinuteOn) {
    for (double seconds = 60; seconds < 3 * 86400; seconds += 37.3) {
        const TimeSpan left = TimeSpan::FromSeconds(seconds);
        TournamentsTimerFormatter formatter;
        formatter.Reset();
        ASSERT_EQ(formatter.Format(left), TournamentsLocalizationController::FormatTime(left)) << seconds;
    }
}

TEST_F(TournamentsTimerTest, TheFormatterGivesNothingWhileTheNumbersStayAndTakesItsSuffixesOnlyAtAReset) {
    TournamentsTimerFormatter formatter;
    formatter.Reset();
    EXPECT_EQ(formatter.Format(TimeSpan::FromMinutes(90)), "1h 30m");
    EXPECT_EQ(formatter.Format(TimeSpan::FromMinutes(90) + TimeSpan::FromSeconds(20)), std::nullopt);
    _strings.SetLanguage("de");
    EXPECT_EQ(formatter.Format(TimeSpan::FromMinutes(89)), "1h 29m");
    EXPECT_EQ(formatter.Format(TimeSpan::FromMinutes(89)), std::nullopt);
    formatter.Reset();
    EXPECT_EQ(formatter.Format(TimeSpan::FromMinutes(89)), "1\u00a0Std. 29\u00a0Min.");
}

// The formatter keeps its unit labels: a change of language reloads them for the next text, and so does `Update`;
// without a controller to hear the change, only `Update` does.
TEST_F(TournamentsTimerTest, TheFormattersLabelsFollowAChangeOfLanguageAndUpdate) {
    const TimeSpan left = TimeSpan::FromMinutes(89);
    const FormatterUtils heard(_strings.controller.Get());
    const FormatterUtils deaf(nullptr);
    EXPECT_EQ(heard.FormatTime(left), "1h 29m");
    _strings.SetLanguage("de");
    EXPECT_EQ(heard.FormatTime(left), "1\u00a0Std. 29\u00a0Min.");
    EXPECT_EQ(deaf.FormatTime(left), "1h 29m");
    FormatterUtils updated(nullptr);
    _strings.SetLanguage("en");
    EXPECT_EQ(heard.FormatTime(left), "1h 29m");
    EXPECT_EQ(updated.FormatTime(left), "1\u00a0Std. 29\u00a0Min.");
    updated.Update();
    EXPECT_EQ(updated.FormatTime(left), "1h 29m");
    EXPECT_EQ(heard.FormatTime(TimeSpan::FromSeconds(-1)), "");
}

// The end comes as the server's seconds; moved fourteen hours east, the countdown still counts to that moment.
TEST_F(TournamentsTimerTest, AMovedZoneLeavesTheCountdownToTheSameMoment) {
    Clock::SetManual(DateTime::From(2026, 3, 10, 12));
    Node* root = test::Show(*this, ui::Row({}));
    auto* timer = ui::Build<TournamentsTimer>(root, TournamentsTimer::Template({}));
    const int64_t end = DateTime::From(2026, 3, 10, 14).ToUnixSeconds();
    timer->StartTimer(Optimize::ConvertFromUnixTimestamp(end), true);
    RunFrames(2);
    EXPECT_EQ(timer->Text()->Text(), "2h 00m");

    Clock::SetZone(TimeSpan::FromHours(14));
    RunFor(1.5);
    EXPECT_EQ(timer->Text()->Text(), "1h 59m");
}

// The root grows with its text only while the label is asked to.
TEST_F(TournamentsTimerTest, TheLabelTakesItsTextsWidthOnlyWhileItChangesSize) {
    Clock::SetManual(DateTime::From(2026, 3, 10, 12));
    const int64_t end = DateTime::From(2026, 3, 12, 14).ToUnixSeconds();
    for (const bool changesSize : {true, false}) {
        Node* root = test::Show(*this, ui::Element("Host").Size(400, 100));
        auto* timer = ui::Build<TournamentsTimer>(root, TournamentsTimer::Template({}, 10));
        timer->GetNode()->SetWidth(300);
        timer->isNeedChangeSize = changesSize;
        timer->StartTimer(Optimize::ConvertFromUnixTimestamp(end), true);
        RunFrames(2);
        EXPECT_EQ(timer->Text()->Text(), "2d 02h");
        const float expected = changesSize ? timer->Text()->PreferredWidth() + 10 : 300;
        EXPECT_FLOAT_EQ(timer->GetNode()->Width(), expected) << changesSize;
        timer->StopTimer(true);
    }
}

TEST_F(TournamentsTimerTest, TheTimerRoutineCountsDownOnceASecondAndEndsAfterWritingZero) {
    Clock::SetManual(DateTime::From(2026, 3, 10, 12));
    const int64_t now = DateTime::From(2026, 3, 10, 12).ToUnixSeconds();
    const struct {
        int64_t target;
        std::vector<std::string> texts;
    } cases[] = {
        {now + 2, {"0m 02s", "0m 01s", "0m 00s"}},
        // A target already passed writes the zero once and ends.
        {now - 30, {"0m 00s"}},
    };
    for (const auto& [target, texts] : cases) {
        Ref<Label> label;
        test::Show(*this, ui::Row(ui::Text("").Into(label)));
        label->GetNode()->SetActive(false);
        const RoutineHandle routine = engine::StartRoutine(
            core::RoutineManager::Instance(), TournamentsLocalizationController::TimerRoutine(target, label, nullptr));
        RunFrames(1);
        EXPECT_TRUE(label->GetNode()->IsActiveSelf());
        for (const std::string& text : texts) {
            EXPECT_EQ(label->Text(), text) << target - now;
            RunFor(1.05);
        }
        EXPECT_FALSE(routine.IsRunning()) << target - now;
    }
}

}  // namespace
}  // namespace veltrix::tournaments
