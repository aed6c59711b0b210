/*
 * Checks the event schedule and the CDN list that the back end serves as binary containers. The
 * tests fetch them over HTTP, decode them through the storage serializer and compare the records
 * with the clock or with packages published beforehand. The fixture gives the server an empty
 * temporary content folder, so a package has to be published before the configuration can list it.
 */
#include <gmock/gmock.h>
#include <httplib.h>

#include "core/hashing/Crc32Algorithm.h"
#include "engine/base/Clock.h"
#include "liveops/events/EventsRecords.h"
#include "net/kvr/KvrWriter.h"
#include "server/LocalServer.h"
#include "storage/Serializer.h"
#include "support/engine/EngineTest.h"

namespace veltrix::server {
namespace {

using events::MasterConfig;

class EventsRoutesTest : public testing::Test {
protected:
    MasterConfig Config(const httplib::Result& answer) {
        return storage::DeserializeContainer<MasterConfig>(AsBytes(answer->body));
    }

    const test::TemporaryFolder folder;
    LocalServer server{{.contentFolder = folder.Path()}};
    httplib::Client client{server.BaseUrl()};
};

TEST_F(EventsRoutesTest, OffersTheScheduledEventsOfTheKnownTypesWithATag) {
    // A day of the Winter Festival's default mode with a postcard and a map: the holidays keep to their seasons, so
    // not every day has one.
    engine::Clock::SetManual(DateTime::From(2026, 1, 3, 12));
    const httplib::Result answer = client.Get("/api/v2/event_core");
    ASSERT_EQ(answer->status, 200);
    // Payload type 1 follows the format's version byte.
    ASSERT_GE(answer->body.size(), 3u);
    EXPECT_EQ(answer->body[1], 1);
    const MasterConfig config = Config(answer);
    EXPECT_TRUE(config.success);

    std::map<uint32_t, int> running;
    // The comparison uses the same manual clock that was set before the request, so the running
    // events do not depend on the day the test is run.
    const int64_t now = DateTime::UtcNow().ToUnixSeconds();
    for (const events::MasterConfigEvent& event : config.content) {
        EXPECT_THAT(event.meta.eventType, testing::AnyOf(101u, 107u, 108u));
        EXPECT_NE(event.meta.eventId, 0u);
        // The duration runs from the date condition.
        auto date = event.meta.startConditions.find(2);
        // Condition 2 is preferred as the start, and condition 1 is used only when 2 is absent.
        if (date == event.meta.startConditions.end()) date = event.meta.startConditions.find(1);
        ASSERT_NE(date, event.meta.startConditions.end());
        // The end is exclusive: an event that starts at 1000 and lasts 60 seconds still counts at
        // 1059 but not at 1060. A key is created only for a running event, so a type with none is
        // missing from the map and fails the check below.
        if (date->second <= now && now < date->second + event.meta.durationSec) ++running[event.meta.eventType];
    }
    // ElementsAre compares in order, which holds because std::map iterates by ascending key.
    EXPECT_THAT(running, testing::ElementsAre(testing::Pair(101u, testing::Ge(1)), testing::Pair(107u, testing::Ge(1)),
                                              testing::Pair(108u, testing::Ge(1))));

    const std::string tag = answer->get_header_value("x-quil-etag");
    ASSERT_FALSE(tag.empty());
    EXPECT_EQ(client.Get("/api/v2/event_core", {{"If-None-Match", tag}})->status, 304);
    // The manual clock is shared by the whole process, so it is handed back for the tests that
    // follow.
    engine::Clock::UseSystem();
}

TEST_F(EventsRoutesTest, ListsEachPackageWithItsExactSizeAndCrc) {
    const Bytes levels = net::KvrWriter().AddText("level_1", "levels").Build();
    // Both postcard package sets, since either may be the one on now.
    for (const std::string set : {"", "_alpine"}) {
        server.Content().Publish("liveops/events/107_levels" + set + ".kvr", levels);
        server.Content().Publish("liveops/events/107_banner" + set + ".bundle", ToBytes("banner"));
    }

    const MasterConfig config = Config(client.Get("/api/v2/event_core"));
    // Without this flag the test would pass on a configuration that has no event of type 107 at
    // all.
    bool found = false;
    for (const events::MasterConfigEvent& event : config.content) {
        if (event.meta.eventType != 107) {
            EXPECT_THAT(event.packages, testing::IsEmpty());
            continue;
        }
        found = true;
        ASSERT_EQ(event.packages.size(), 2u);
        EXPECT_EQ(event.packages[0].packageType, events::EventPackageType::Banner);
        // The banner comes first and the levels second, although the levels were published first.
        const events::MasterConfigEventPackage& package = event.packages[1];
        EXPECT_EQ(package.packageType, events::EventPackageType::Levels);
        EXPECT_EQ(package.sizeBytes, levels.size());
        EXPECT_EQ(package.crc, core::Crc32Algorithm::Compute(levels));
        // The listed url is relative to a CDN base, and the download must give back the same bytes
        // that the size and CRC were taken from.
        EXPECT_EQ(client.Get("/cdn/b/" + package.url)->body, std::string(AsText(levels)));
    }
    EXPECT_TRUE(found);
}

TEST_F(EventsRoutesTest, ListsTheCdnBases) {
    const httplib::Result answer = client.Get("/api/v2/coord");
    ASSERT_EQ(answer->status, 200);
    // The payload type here is 2, where the event configuration has 1.
    EXPECT_EQ(answer->body[1], 2);
    const auto cdn = storage::DeserializeContainer<events::CdnResponse>(AsBytes(answer->body));
    EXPECT_TRUE(cdn.success);
    ASSERT_TRUE(cdn.content);
    EXPECT_THAT(cdn.content->api, testing::SizeIs(2));
}

}  // namespace
}  // namespace veltrix::server
