/*
 * Pins down the text of the events that the rate-us windows send: name, parameters, order and
 * spelling. Each case pairs a sending call with the event name and the whole JSON expected, and a
 * shared helper runs the table. Besides the calls' own arguments one piece of state matters: the
 * feedback window's display event repeats the reason of an earlier display event, so the second
 * test sends that one first.
 */
#include <functional>

#include <gmock/gmock.h>

#include "screens/win/rate_us/RateUsAnalytics.h"
#include "support/platform/PlatformFixture.h"

namespace veltrix::screens {
namespace {

using Analytics = RateUsAnalytics;
using enum RateUsAnalytics::RateFailedReason;
using enum RateUsAnalytics::PopupAction;

class RateUsAnalyticsTest : public test::PlatformFixture {};

TEST_F(RateUsAnalyticsTest, EachEventSendsItsParametersInOrderAsText) {
    using Type = Analytics::Type;
    using Placement = Analytics::Placement;
    // The expected JSON is written out in full, with numbers in quotes. Spellings such as standart
    // and filtred are part of what goes out. Actions need not match their names: stars1 is sent as
    // "1-4 stars" and stars5 as "5 stars". Without a scenario argument the parameter is still
    // sent, as an empty text.
    const WholeEventCase cases[] = {
        {[] { Analytics::SendDisplayEvent(7, Type::standart, Placement::dc, Analytics::Reason::planned); },
         "rate_us_display",
         R"({"game_number_complete":"7","type":"standart","placement":"dc","module_ver":"1.11.5","reason":"planned"})"},
        // The reasons go out sorted.
        {[] {
             // A named vector, because SendFailedEvent sorts the caller's own list. Here anr comes
             // first and still goes out second.
             std::vector reasons{anr, level_failed};
             Analytics::SendFailedEvent(3, Type::filtred, Placement::liveops, reasons);
         },
         "rate_us_failed",
         R"({"game_number_complete":"3","reason":"[level_failed,anr]","type":"filtred","placement":"liveops",)"
         R"("module_ver":"1.11.5"})"},
        {[] { Analytics::SendActionEvent(2, Type::custom, Placement::core, yes); }, "rate_us_action",
         R"({"game_number_complete":"2","type":"custom","action":"yes","placement":"core","module_ver":"1.11.5",)"
         R"("scenario":""})"},
        {[] { Analytics::SendActionEvent(2, Type::filtred, Placement::todaysgoals, stars1, "feedback"); },
         "rate_us_action",
         R"({"game_number_complete":"2","type":"filtred","action":"1-4 stars","placement":"todaysgoals",)"
         R"("module_ver":"1.11.5","scenario":"feedback"})"},
        {[] { Analytics::SendActionEvent(2, Type::filtred, Placement::core, stars5); }, "rate_us_action",
         R"({"game_number_complete":"2","type":"filtred","action":"5 stars","placement":"core",)"
         R"("module_ver":"1.11.5","scenario":""})"},
        {[] { Analytics::SendFeedbackActionEvent(4, cancel); }, "rate_us_action",
         R"({"game_number_complete":"4","type":"feedback","action":"cancel","placement":"filter",)"
         R"("module_ver":"1.11.5","scenario":"feedback"})"},
        {[] { Analytics::SendLocalizationReadFailedEvent("rate_us_loc"); }, "game_handled_exception",
         R"({"module":"com.tolvane.rateus","version":"1.11.5","source":"rate_us_loc","reason":"read_exception",)"
         R"("message":"Failed to read RateUs localization file rate_us_loc"})"},
        {[] { Analytics::SendLocalizationDownloadFailedEvent("rate_us_loc"); }, "download_error",
         R"({"module":"com.tolvane.rateus","version":"1.11.5","source":"rate_us_loc","reason":"download_error",)"
         R"("message":"Failed to download RateUs localization file"})"},
        {[] { Analytics::SendFontReadFailedEvent("/cache/font"); }, "game_handled_exception",
         R"({"module":"com.tolvane.rateus","version":"1.11.5","source":"/cache/font","reason":"read_exception",)"
         R"("message":"Failed to read RateUs font file from /cache/font"})"},
        {[] { Analytics::SendFontDownloadFailedEvent("u6_font"); }, "download_error",
         R"({"module":"com.tolvane.rateus","version":"1.11.5","source":"u6_font","reason":"download_error",)"
         R"("message":"Failed to download RateUs font file u6_font"})"},
    };
    ExpectEachSendsItsEvent(cases);
}

TEST_F(RateUsAnalyticsTest, TheFeedbackWindowReportsTheReasonOfTheLastPromptAndTheReasonsStaySorted) {
    // The list starts as the exact reverse of the expected order, so a call that sorted only a
    // copy would leave it wrong.
    std::vector reasons{other, anr, crash, level_failed};
    Analytics::SendFailedEvent(1, Analytics::Type::custom, Analytics::Placement::core, reasons);
    EXPECT_THAT(reasons, testing::ElementsAre(level_failed, crash, anr, other)) << "sorted in place";

    // A forced prompt leads to it.
    Analytics::SendDisplayEvent(5, Analytics::Type::filtred, Analytics::Placement::core, Analytics::Reason::extended);
    // This call takes just the game number. Its reason, extended, comes from the display event
    // sent above, so that one must go first. Type and placement are not taken over: filtred and
    // core become feedback and filter.
    const WholeEventCase cases[] = {
        {[] { Analytics::SendFeedbackDisplayEvent(5); }, "rate_us_display",
         R"({"game_number_complete":"5","type":"feedback","placement":"filter","module_ver":"1.11.5",)"
         R"("reason":"extended"})"},
    };
    ExpectEachSendsItsEvent(cases);
}

}  // namespace
}  // namespace veltrix::screens
