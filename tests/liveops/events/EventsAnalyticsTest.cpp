#include <string>

#include <gtest/gtest.h>

#include "liveops/events/EventsCoreAnalytics.h"
#include "liveops/events/types/EventTypeAnalytics.h"
#include "support/platform/PlatformFixture.h"

namespace veltrix::events {
namespace {

class EventsAnalyticsTest : public test::PlatformFixture {};

std::string Times(int count, const std::string& text) {
    std::string joined;
    for (int i = 0; i < count; ++i) joined += text;
    return joined;
}

TEST_F(EventsAnalyticsTest, AHandledFailureKeepsTheLastCharactersOfItsSourceAndTheFirstOfItsMessageWhole) {
    // 128 characters each way, however many bytes each takes: a cut never splits one.
    const struct {
        std::string text;
        std::string first;
        std::string last;
    } cases[] = {
        {Times(300, "a"), Times(128, "a"), Times(128, "a")},
        {Times(128, "a"), Times(128, "a"), Times(128, "a")},
        {"b" + Times(200, "\xC3\xA9"), "b" + Times(127, "\xC3\xA9"), Times(128, "\xC3\xA9")},
        {Times(127, "a") + "\xE2\x82\xAC" + "z", Times(127, "a") + "\xE2\x82\xAC",
         Times(126, "a") + "\xE2\x82\xAC" + "z"},
        {"\xF0\x9F\x99\x82" + Times(130, "x"), "\xF0\x9F\x99\x82" + Times(127, "x"), Times(128, "x")},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.text.size());
        ClearEvents();
        EventsCoreAnalytics::GameHandledException("events", "1.0.0", each.text, "invalid_value", "", each.text);
        const std::vector<desktop::AnalyticsEvent> sent = Events();
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].Param("message"), each.first);
        EXPECT_EQ(sent[0].Param("source"), each.last);
    }
}

TEST_F(EventsAnalyticsTest, ALinksUrlKeepsItsFirstCharactersHoweverLongTheLink) {
    const std::string head = "veltrix://map?";
    const struct {
        std::string url;
        std::string sent;
    } cases[] = {
        {head + Times(70'000, "x"), head + Times(114, "x")},
        {head + Times(114, "x"), head + Times(114, "x")},
        {head + Times(113, "x") + "\xC3\xA9" + "z", head + Times(113, "x") + "\xC3\xA9"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.url.size());
        ClearEvents();
        EventTypeAnalytics::Deeplink(nullptr, "map", "1.6.0", each.url, false, {});
        const std::vector<desktop::AnalyticsEvent> sent = Events("lo_deeplink");
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].Param("url"), each.sent);
    }
}

}  // namespace
}  // namespace veltrix::events
