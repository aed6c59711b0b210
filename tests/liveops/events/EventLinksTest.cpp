/*
 * Checks how event deep links and notification intent strings are taken apart, and which malformed
 * inputs come out invalid. The links run through one table, in which an invalid link must also
 * leave scheme, target and parameters empty. Intent strings are written by the static helper and
 * parsed back, which ties the two formats together.
 */
#include <gmock/gmock.h>

#include "liveops/events/EventLinks.h"

namespace veltrix::events {
namespace {

using Parameters = std::map<std::string, std::optional<std::string>>;

TEST(EventLinksTest, DeepLinksNeedACustomSchemeAndSplitIntoTargetAndParameters) {
    struct Case {
        std::optional<std::string_view> link;
        bool valid;
        std::string scheme;
        std::string target;
        std::optional<Parameters> parameters;
    };
    // Schemes, targets and parameter names come out in lower case. A parameter splits at its first
    // `=`, so `a=b=c` gives `a` the value `b=c`, and an empty value counts as none. `=skipped` is
    // dropped for its empty name, yet the empty pieces of a trailing `&&` leave one entry under
    // the empty name.
    const std::vector<Case> cases = {
        {"veltrix://Postcard?EventId=15&x", true, "veltrix", "postcard", Parameters{{"eventid", "15"}, {"x", {}}}},
        {"veltrix://map", true, "veltrix", "map", std::nullopt},
        {"veltrix://map?", true, "veltrix", "map", std::nullopt},
        {"veltrix://map?=skipped&last=&a=b=c&&", true, "veltrix", "map",
         Parameters{{"last", {}}, {"a", "b=c"}, {"", {}}}},
        {"https://example.com/postcard", false, "", "", std::nullopt},
        {"http://example.com", false, "", "", std::nullopt},
        {"veltrix://", false, "", "", std::nullopt},
        {"veltrix://\nmap", false, "", "", std::nullopt},
        {"tphs://map", false, "", "", std::nullopt},
        {"MyApp://MAP", true, "myapp", "map", std::nullopt},
        {"myapp://map?=5", true, "myapp", "map", Parameters{}},
        {"no link at all", false, "", "", std::nullopt},
        {std::nullopt, false, "", "", std::nullopt},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(std::string(each.link.value_or("(none)")));
        const EventDeeplink link(each.link);
        EXPECT_EQ(link.isValid, each.valid);
        EXPECT_EQ(link.urlScheme, each.scheme);
        EXPECT_EQ(link.target, each.target);
        EXPECT_EQ(link.parameters, each.parameters);
    }

    uint32_t eventId = 99;
    EXPECT_TRUE(EventDeeplink("veltrix://postcard?eventid=15").IsEventIdParameter(eventId));
    EXPECT_EQ(eventId, 15u);
    // A value that is not a number resets the output to 0 instead of leaving the 15 of the call
    // above.
    EXPECT_FALSE(EventDeeplink("veltrix://postcard?eventid=abc").IsEventIdParameter(eventId));
    EXPECT_EQ(eventId, 0u);
    EXPECT_FALSE(EventDeeplink("veltrix://postcard").IsEventIdParameter(eventId));
}

TEST(EventLinksTest, NotificationIntentsNameTheTypeAndAnEventOrData) {
    EXPECT_EQ(EventNotificationIntent::GetIntentString(107, 15u), "events_core:107:15");
    const EventNotificationIntent byId(EventNotificationIntent::GetIntentString(107, 15u));
    EXPECT_TRUE(byId.isValid);
    EXPECT_EQ(byId.eventTypeId, 107u);
    EXPECT_TRUE(byId.isValidEventId);
    EXPECT_EQ(byId.eventId, 15u);

    // Only the first two colons split. The rest is kept whole as lower-case data, and since it is
    // no number there is no event id, though the intent stays valid.
    const EventNotificationIntent byData("Events_Core:101:Reminder:Late");
    EXPECT_TRUE(byData.isValid);
    EXPECT_EQ(byData.data, "reminder:late");
    EXPECT_FALSE(byData.isValidEventId);

    // The part after the type may be missing, but the type must be a number.
    EXPECT_TRUE(EventNotificationIntent("events_core:108").isValid);
    for (const char* invalid : {"events_core", "events_core:x:1", "other:101:1", ""}) {
        EXPECT_FALSE(EventNotificationIntent(invalid).isValid) << invalid;
    }
    EXPECT_FALSE(EventNotificationIntent(std::nullopt).isValid);
}

}  // namespace
}  // namespace veltrix::events
