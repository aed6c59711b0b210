/*
 * Checks how analytics values and events are turned into JSON and how failures are reported as
 * events of their own. A builder collects parameters and hands the event over on Send; the tests
 * then read the events back in the order they were sent. Refused input does not throw: it produces
 * a failure event that names the caller. Events from a worker thread need a frame before they can
 * be read.
 */
#include "engine/base/Log.h"
#include "engine/base/Workers.h"
#include "platform/analytics/AnalyticsEvents.h"
#include "platform/analytics/ErrorAnalytics.h"
#include "platform/analytics/TolvaneAnalytics.h"
#include "support/platform/PlatformFixture.h"

namespace veltrix::platform {
namespace {

using namespace testing;

using AnalyticsTest = test::PlatformFixture;
using enum HandledExceptionReason;

TEST(AnalyticsValueTest, WritesEachTypeAsJson) {
    // Null and an empty optional both become an empty text. An enumeration is written by name, or
    // by its number in quotes when no name fits, as with 40. The float 0.1f must stay "0.1" and
    // not show the digits it gains as a double.
    const std::pair<AnalyticsValue, std::string> cases[] = {
        {nullptr, R"("")"},
        {std::optional<int>(), R"("")"},
        {true, "true"},
        {uint8_t{200}, "200"},
        {int64_t{-5'000'000'000}, "-5000000000"},
        {0.1f, "0.1"},
        {1234.5, "1234.5"},
        {'c', R"("c")"},
        {no_file, R"("no_file")"},
        {HandledExceptionReason{40}, R"("40")"},
        {DateTime::From(2026, 3, 4, 17, 5, 9), R"("03/04/2026 17:05:09")"},
        {"a\t\n\r\"\\é", R"("a\t\n\r\"\\é")"},
    };
    for (const auto& [value, expected] : cases) EXPECT_EQ(value.JsonText(), expected);
}

TEST_F(AnalyticsTest, BuildsEventsInOrder) {
    TolvaneAnalytics::Create("g_hint_use")
        .AddParamIfNotNull("absent", {})
        .AddParam("type", "hint")
        .AddOptionalParam("skipped", false, 1)
        .AddOptionalParam(
            "positive", [](int value) { return value > 0; }, 2)
        .AddParamWithValidation("clean", "a\b\"b\\\n")
        .AddJson("list", "[1]")
        .AddJson("none", "")
        .Send();
    TolvaneAnalytics::SendEvent("dictionary", {{"b", 1}, {"a", "x"}, {"", nullptr}});
    TolvaneAnalytics::SendEvent("empty", {});
    // With true, the event goes out with the consent mark alone, and the parameters added to it
    // are dropped.
    TolvaneAnalytics::Create("asked").AddParam("dropped", 1).Send(true);
    TolvaneAnalytics::Create(std::optional<int>(7)).Send();

    EXPECT_THAT(Events(), ElementsAre(FieldsAre("g_hint_use",
                                                R"({"type":"hint","positive":2,"clean":"ab","list":[1],"none":{}})"),
                                      FieldsAre("dictionary", R"({"b":1,"a":"x","":""})"), FieldsAre("empty", "{}"),
                                      FieldsAre("asked", R"({"consent":true})"), FieldsAre("7", "{}")));
}

TEST_F(AnalyticsTest, CommonParametersReachTheAnalyticsModule) {
    TolvaneAnalytics::SetCommonParam("ab_group", "b");
    TolvaneAnalytics::RemoveCommonParam("ab_group");

    EXPECT_THAT(TakeNativeCalls("Analytics"),
                ElementsAre("AnalyticsSetProperty(ab_group, b)", "AnalyticsRemoveProperty(ab_group)"));
}

TEST_F(AnalyticsTest, BuildersThatAreOutTogetherDoNotMix) {
    std::vector<TolvaneAnalytics*> builders;
    // All twenty builders are held before the first is sent. If two of them shared storage, a
    // later number would overwrite an earlier one.
    for (int i = 0; i < 20; ++i) builders.push_back(&TolvaneAnalytics::Create("event").AddParam("number", i));
    for (TolvaneAnalytics* builder : builders) builder->Send();

    for (int i = 0; i < 20; ++i) EXPECT_EQ(Events().at(i).Param("number"), std::to_string(i));
}

TEST_F(AnalyticsTest, AnEmptyKeyCostsItsParameterAndAnEmptyNameTheEvent) {
    // The braces make a null key, which is refused; an empty text as key passes in the dictionary
    // test above. The failure is sent while the event is still being built, so it comes first in
    // the list.
    TolvaneAnalytics::Create("event").AddParam({}, 1).AddParam("kept", 2).Send();
    TolvaneAnalytics::Create("").Send();
    TolvaneAnalytics::Create(std::optional<double>()).Send();

    const auto events = Events();
    ASSERT_EQ(events.size(), 4u);
    EXPECT_EQ(events[0].json, R"({"module":"wrapper","source":"analytic","reason":"invalid_value",)"
                              R"("message":"key is null, caller: AddParam","version":"2.20.1"})");
    EXPECT_EQ(events[1].json, R"({"kept":2})");
    // TestBody is the function that GoogleTest generates for the body of a test, so the caller
    // shown here is this test itself.
    EXPECT_EQ(events[2].Param("message"), "event_id is empty, caller: TestBody/SendEvent");
    EXPECT_EQ(events[3].Param("message"), "event_id is null, caller: TestBody/SendEvent");
}

TEST_F(AnalyticsTest, HandledFailuresAreSentFromAnyThread) {
    std::string logged;
    Log::Received().Subscribe(this, [&](LogLevel, std::string_view line) { logged = line; });

    ErrorAnalytics::SendHandledException("config", parse_error, "Zoom", "bad \"value\"");
    AnalyticsEvents::SendModuleHandledException("old", "here", GameHandledReason::no_file, {}, "bad \"value\"", "1.0");
    Workers::Run([] { TolvaneAnalytics::GameHandledException("worker", "custom"); });
    RunFrames();

    // The variable holds the latest line, so this also requires that neither of the later two
    // failures writes to the log.
    EXPECT_EQ(logged, "config, parse_error: bad \"value\"");
    const auto failures = HandledFailures();
    ASSERT_EQ(failures.size(), 3u);
    EXPECT_EQ(failures[0].json,
              "{\"module\":\"game\",\"source\":\"config\",\"reason\":\"parse_error\","
              "\"object\":\"Zoom\",\"message\":\"bad \\\"value\\\"\"}");
    // This older entry point strips the quotes from the message and puts the version ahead of it,
    // while the first one escapes them.
    EXPECT_EQ(failures[1].json,
              R"({"module":"old","source":"here","reason":"no_file","version":"1.0","message":"bad value"})");
    EXPECT_EQ(failures[2].json, R"({"module":"game","source":"worker","reason":"custom"})");
}

}  // namespace
}  // namespace veltrix::platform
