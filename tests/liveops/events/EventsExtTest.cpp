/*
 * Pins down the small helpers of the events module with fixed inputs and exact outputs: text
 * shortening, provider names, counter masks, Unix time conversion and the choice of network
 * addresses. The tests share no state and can run in any order. The larger ones walk a local table
 * of cases, and a trace printed for the row tells which one broke.
 */
#include <gmock/gmock.h>

#include "core/extensions/DateTimeExt.h"
#include "liveops/events/EventsSettings.h"
#include "liveops/events/LocalizationUtils.h"
#include "liveops/events/StringExt.h"

namespace veltrix::events {
namespace {

TEST(EventsExtTest, TruncateKeepsTheFirstOrLastCharactersAndReadsNoLimitAs128) {
    const std::string long200(200, 'a');
    struct Case {
        std::string text;
        int maxLength;
        bool trimFromEnd;
        std::string expected;
    };
    // Limits of 0 and below both fall back to 128, so the 200-letter text loses 72 letters. The
    // limit counts letters, not bytes: "aжbж" takes six bytes, and its last two letters take
    // three. A cut by bytes at 2 would leave just "ж".
    const std::vector<Case> cases{
        {"", 3, false, ""},
        {"short", 10, false, "short"},
        {"abcdef", 3, false, "abc"},
        {"abcdef", 3, true, "def"},
        {long200, 0, false, std::string(128, 'a')},
        {long200, -5, true, std::string(128, 'a')},
        // Two-byte letters count once each and are never split.
        {"жжжж", 2, false, "жж"},
        {"aжbж", 2, true, "bж"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.text + " " + std::to_string(each.maxLength));
        EXPECT_EQ(StringExt::Truncate(each.text, each.maxLength, each.trimFromEnd), each.expected);
    }
}

TEST(EventsExtTest, LocalizationUtilsNameTheProvidersAndCountInTheMasksOrder) {
    EXPECT_EQ(LocalizationUtils::GetProviderName(107, 15), "um_events_107_15");
    EXPECT_EQ(LocalizationUtils::GetProviderPart(""), std::pair(std::string("main"), true));
    EXPECT_EQ(LocalizationUtils::GetProviderPart("extra"), std::pair(std::string("extra"), false));
    struct Case {
        int32_t amount;
        bool withPlus;
        std::string expected;
    };
    // The tenth is cut off, not rounded: 1250 gives 1.2 and 1550 gives 1.5. A tenth of 0 vanishes
    // together with its point, so 1050000 shows as 1. Values below 1000, negative ones included,
    // stay whole with an empty suffix, and the plus appears only on request.
    const std::vector<Case> cases{
        {999, false, "[999|]"},      {1000, true, "[+1|K]"},    {1250, false, "[1.2|K]"},  {1550, false, "[1.5|K]"},
        {2500000, false, "[2.5|M]"}, {2000000, false, "[2|M]"}, {1050000, true, "[+1|M]"}, {-1500, false, "[-1500|]"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.amount);
        EXPECT_EQ(LocalizationUtils::GetCounterFormatted(each.amount, "[{0}{1}|{2}]", "K", "M", each.withPlus),
                  each.expected);
    }
    // The parts the mask is filled from: a digit that is 0 is still given, and only the mask leaves it out.
    EXPECT_EQ(LocalizationUtils::GetCounterValuesFormatted(999, "K", "M"), std::make_tuple(999, 0, false, ""));
    // 1550 splits into 1550 / 1000 = 1 and 550 / 100 = 5. The flag is true in both shortened cases
    // and false for 999, which has no suffix.
    EXPECT_EQ(LocalizationUtils::GetCounterValuesFormatted(1550, "K", "M"), std::make_tuple(1, 5, true, "K"));
    EXPECT_EQ(LocalizationUtils::GetCounterValuesFormatted(1050000, "K", "M"), std::make_tuple(1, 0, true, "M"));
    EXPECT_EQ(LocalizationUtils::FormatDecimal(1, 5), "1.5");
}

TEST(EventsExtTest, UnixSecondsReadTheDateTimesFieldsAsTheyAre) {
    // One full day and 30 seconds: 86400 + 30 = 86430.
    EXPECT_EQ(core::ToUnixTimestamp(DateTime::From(1970, 1, 2, 0, 0, 30)), 86430u);
    EXPECT_EQ(core::FromUnixTimestamp(0), DateTime::From(1970, 1, 1));
    EXPECT_EQ(core::FromUnixTimestamp(1700000000), DateTime::From(2023, 11, 14, 22, 13, 20));
}

TEST(EventsExtTest, TheNetworkSettingsUseTheEndpointsOfTheirTargetAndTheTargetIsAlwaysRelease) {
    EventCoreSettingsNetwork settings;
    settings.target = EventsCoreTarget::Stage;
    // The base class answers Release although the field was just set to Stage, so both addresses
    // below are the release ones.
    EXPECT_EQ(settings.Target(), EventsCoreTarget::Release);
    EXPECT_EQ(settings.ConfigUrl(), net::BackendUrl("/api/v2/event_core"));
    EXPECT_EQ(settings.CdnUrl(), net::BackendUrl("/api/v2/coord"));

    // Overriding the getter is how the test reaches the stage and develop addresses, since the
    // base getter ignores the field.
    struct Targeted final : EventCoreSettingsNetwork {
        EventsCoreTarget Target() const override { return chosen; }
        EventsCoreTarget chosen = EventsCoreTarget::Release;
    };
    Targeted targeted;
    struct Case {
        EventsCoreTarget target;
        std::string config;
        std::string cdn;
    };
    const std::vector<Case> cases{
        {EventsCoreTarget::Stage, targeted.configUrlStage, targeted.cdnUrlStage},
        {EventsCoreTarget::Develop, targeted.configUrlDevelop, targeted.cdnUrlDevelop},
        {EventsCoreTarget::Release, targeted.configUrlRelease, targeted.cdnUrlRelease},
        {static_cast<EventsCoreTarget>(3), targeted.configUrlRelease, targeted.cdnUrlRelease},
    };
    // The last row casts 3, which matches none of the rows before it, and shows that such a value
    // falls back to the release pair.
    for (const Case& each : cases) {
        SCOPED_TRACE(static_cast<int>(each.target));
        targeted.chosen = each.target;
        EXPECT_EQ(targeted.ConfigUrl(), each.config);
        EXPECT_EQ(targeted.CdnUrl(), each.cdn);
    }
    // Without these two checks the table would also pass if the targets shared one address.
    EXPECT_NE(targeted.configUrlStage, targeted.configUrlDevelop);
    EXPECT_NE(targeted.configUrlDevelop, targeted.configUrlRelease);
}

}  // namespace
}  // namespace veltrix::events
