/*
 * Checks which parameters the liveops analytics reports send, in what order and with what values.
 * A test calls a report and reads the recorded events back through the fixture, clearing the
 * record first where an earlier report in the same test would add to the count. Key order is
 * compared as well as content, so adding or moving a parameter in a report shows up here.
 */
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "liveops/events/EventTypeController.h"
#include "liveops/events/EventsCoreAnalytics.h"
#include "liveops/events/types/EventTypeAnalytics.h"
#include "support/platform/PlatformFixture.h"

namespace veltrix::events {
namespace {

class EventsAnalyticsTest : public test::PlatformFixture {};

// Repeats whole strings, so a character of several bytes stays intact.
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
    // In the fourth row 127 letters, one three-byte character and `z` make 129 characters. The
    // message loses the `z` and the source loses its first `a`. A cut after 128 bytes would fall
    // inside the three-byte character.
    for (const auto& each : cases) {
        SCOPED_TRACE(each.text.size());
        ClearEvents();
        // The same text goes in as source and as message, so mixing up which end is kept would
        // show.
        EventsCoreAnalytics::GameHandledException("events", "1.0.0", each.text, "invalid_value", "", each.text);
        const std::vector<desktop::AnalyticsEvent> sent = Events();
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].Param("message"), each.first);
        EXPECT_EQ(sent[0].Param("source"), each.last);
    }
}

TEST_F(EventsAnalyticsTest, ALinksUrlKeepsItsFirstCharactersHoweverLongTheLink) {
    // These are 14 characters, so 114 more fill the limit of 128. In the last row 113 letters and
    // one two-byte character fill it, and the `z` is cut although the result is 129 bytes long.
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

/// The keys of an event, in the order they were sent.
std::vector<std::string> KeysInOrder(const desktop::AnalyticsEvent& event) {
    // Held in a local because `items()` only refers to the object it is called on, which has to
    // outlive the loop. The order is the sent one only while this JSON type keeps insertion order;
    // plain `nlohmann::json` sorts its keys.
    const auto params = event.Params();
    std::vector<std::string> keys;
    for (const auto& [key, value] : params.items()) keys.push_back(key);
    return keys;
}

TEST_F(EventsAnalyticsTest, ARefusedPackageAndAPlayedLevelSendTheirParametersAsTheEventsOwn) {
    const AnalyticsEventMeta meta("mm_spring", 5, "map", "1.4.0");
    EXPECT_EQ(meta.analyticsId, "mm_spring");
    EventTypeAnalytics::PackageInvalid(meta, {.packageType = EventPackageType::Levels, .packageId = 4}, "bad");
    const auto invalid = Events();
    ASSERT_EQ(invalid.size(), 1u);
    // The analytics id given to the meta is not among the keys sent.
    EXPECT_EQ(KeysInOrder(invalid[0]), (std::vector<std::string>{"uid", "lo_type", "object", "message", "module_ver"}));
    // The object is put together from the package's type and id, here `levels` and 4.
    EXPECT_EQ(invalid[0].Param("object"), "package_levels_4");

    ClearEvents();
    AnalyticsEventMeta downloaded = meta;
    downloaded.url = "https://cdn.test/levels_4.zip";
    // An empty address falls back to the one in the meta, and the next call shows that an address
    // passed in wins over it.
    EventsCoreAnalytics::DownloadError(downloaded, "cdn", "timeout", "", "");
    EventsCoreAnalytics::DownloadError(downloaded, "cdn", "timeout", "", "https://cdn.test/other.zip");
    const auto errors = Events();
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[0].Param("url"), "https://cdn.test/levels_4.zip");
    EXPECT_EQ(errors[1].Param("url"), "https://cdn.test/other.zip");

    // Extras follow the report's own parameters, and one of the same name leaves the report's value.
    ClearEvents();
    EventsCoreAnalytics::DownloadError(downloaded, "cdn", "timeout", "slow", "", {{"attempt", 3}, {"reason", "other"}});
    const auto extra = Events();
    ASSERT_EQ(extra.size(), 1u);
    EXPECT_EQ(KeysInOrder(extra[0]), (std::vector<std::string>{"uid", "lo_type", "object", "reason", "message", "url",
                                                               "module_ver", "attempt"}));
    EXPECT_EQ(extra[0].Param("reason"), "timeout");
    // The extra goes in as the number 3, and `Param` reads it back as text.
    EXPECT_EQ(extra[0].Param("attempt"), "3");

    // The request may be for an event other than the one whose meta reports it.
    ClearEvents();
    // The request names event 9 while the meta belongs to event 5. The uid must come from the
    // request, the type name and module version from the meta.
    const EventPlayRequest request{.eventId = 9, .levelNum = 3};
    for (const std::string_view name : {"lo_level_start", "lo_level_finish", "lo_level_lose"}) {
        EventTypeAnalytics::Level(name, meta, request, 1, 2, nullptr, 30, {});
    }
    const auto levels = Events();
    ASSERT_EQ(levels.size(), 3u);
    for (const auto& level : levels) {
        SCOPED_TRACE(level.name);
        EXPECT_EQ(level.Param("uid"), "9");
        EXPECT_EQ(level.Param("lo_type"), "map");
        EXPECT_EQ(level.Param("module_ver"), "1.4.0");
    }
}

/// A type whose switch and name are all that the availability report reads.
class SwitchedType final : public IEventTypeController {
public:
    explicit SwitchedType(bool enabled) : _enabled(enabled) {}
    std::string EventTypeName() const override { return "map"; }
    uint32_t EventTypeId() const override { return 108; }
    // Comes back as `module_ver` in the availability report.
    std::string Version() const override { return "1.6.0"; }
    bool IsEnabled() const override { return _enabled; }
    IEventTypeProviderBanner* ProviderBanner() override { return nullptr; }
    IEventTypeProviderUi* ProviderUi() override { return nullptr; }
    IEventTypeProviderLevels* ProviderLevels() override { return nullptr; }
    IEventTypeProviderEventsStates* ProviderEventsStates() override { return nullptr; }
    bool Initialize(const EventInitializationData&) override { return false; }
    void SetEvents(const std::vector<MasterConfigEvent>*) override {}
    std::vector<uint32_t> GetCachedEvents() const override { return {}; }

private:
    bool _enabled;
};

TEST_F(EventsAnalyticsTest, TheFrameworksOwnReportsCarryOnlyWhatTheyHave) {
    // A handled failure with no subject and no message leaves both keys out.
    EventsCoreAnalytics::GameHandledExceptionInternal("config", ExceptionReason::no_data);
    // A download of no event names the framework, its version and uid 0.
    EventsCoreAnalytics::DownloadError("cdn", "Backend", "refused", "https://live.test/api/v2/coord");
    const auto sent = Events();
    ASSERT_EQ(sent.size(), 2u);
    // The two missing texts leave no key behind, not even one with an empty value.
    EXPECT_EQ(KeysInOrder(sent[0]), (std::vector<std::string>{"module", "version", "source", "reason"}));
    EXPECT_EQ(sent[0].Param("module"), "events.core");
    // The framework's version is written out here and again for the download error below, so both
    // lines have to follow when it changes.
    EXPECT_EQ(sent[0].Param("version"), "1.22.1");
    EXPECT_EQ(sent[0].Param("reason"), "no_data");
    EXPECT_EQ(sent[1].name, "lo_download_error");
    EXPECT_EQ(sent[1].Param("uid"), "0");
    EXPECT_EQ(sent[1].Param("lo_type"), "events.core");
    EXPECT_EQ(sent[1].Param("module_ver"), "1.22.1");
    EXPECT_EQ(sent[1].Param("url"), "https://live.test/api/v2/coord");
}

TEST_F(EventsAnalyticsTest, AvailabilityIsOffForADisabledTypeWhateverItsTemporaryState) {
    const struct {
        // The type's own switch decides first: when it is off the state is `off`, whatever the
        // temporary flag says. When it is on, the flag chooses between `off_temp` and `on`. The
        // result follows `isEnabled` alone, so the third row reports `off_temp` together with
        // `on`.
        bool enabled;
        bool isEnabled;
        bool temporarily;
        const char* state;
        const char* result;
    } cases[] = {
        {false, false, true, "off", "off"},
        {false, true, false, "off", "on"},
        {true, true, true, "off_temp", "on"},
        {true, false, false, "on", "off"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.state);
        ClearEvents();
        EventsCoreAnalytics::AvailabilityChanged(SwitchedType(each.enabled), each.isEnabled, each.temporarily);
        const auto sent = Events("lo_availability");
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(KeysInOrder(sent[0]), (std::vector<std::string>{"lo_type", "state", "result", "module_ver"}));
        EXPECT_EQ(sent[0].Param("state"), each.state);
        EXPECT_EQ(sent[0].Param("result"), each.result);
        EXPECT_EQ(sent[0].Param("module_ver"), "1.6.0");
    }
}

TEST_F(EventsAnalyticsTest, EnumerationValuesGoByTheirNamesAsWritten) {
    using Core = EventsCoreAnalytics;
    const AnalyticsEventMeta meta(5, "postcard", "1.9.0");
    // `new` is a C++ keyword, so the enumerator is written `new_` and must be sent without the
    // trailing underscore, while the one inside `time_out` stays. The lambdas hold `meta` by
    // reference, so they have to run before this test returns.
    const OneEventCase cases[] = {
        {[&] { EventTypeAnalytics::State(meta, Core::EventState::new_, 1, ""); }, "state", "new"},
        {[&] { EventTypeAnalytics::State(meta, Core::EventState::time_out, 1, ""); }, "state", "time_out"},
        {[&] { EventTypeAnalytics::Finish(meta, Core::EventFinishReason::time, 2, 1, {}); }, "reason", "time"},
        {[&] { EventTypeAnalytics::BannerClick(meta, Core::EventShowState::loading, 1, "", {}); }, "state", "loading"},
        {[&] { EventTypeAnalytics::WidgetAction(meta, Core::WidgetActionType::open, {}); }, "action", "open"},
        {[&] {
             EventsCoreAnalytics::GameHandledException("map", "1.4.0", "src", Core::ExceptionReason::no_file, "", "");
         },
         "reason", "no_file"},
    };
    ExpectEachSendsOneEvent(cases);
}

}  // namespace
}  // namespace veltrix::events
