/*
 * Asks a running back end for the daily challenge catalogue over HTTP and checks its raw container
 * bytes, its decoded months and the packs it links to. The range of months travels in two request
 * headers, and the manual clock decides where the answer stops. The tag from one answer is sent
 * back to get a 304.
 */
#include <httplib.h>

#include "engine/base/Clock.h"
#include "liveops/daily_challenge/model/DailyChallengeRecords.h"
#include "liveops/daily_challenge/model/DateTimeExtensions.h"
#include "server/LocalServer.h"
#include "storage/Serializer.h"
#include "support/engine/EngineTest.h"

namespace veltrix::server {
namespace {

using namespace daily_challenge;
using namespace testing;

class DailyChallengeRoutesTest : public test::EngineTest {
protected:
    // The members are built before this body runs, so the server already exists when the clock is
    // set. With the date in May 2026, next month is June.
    DailyChallengeRoutesTest() { Clock::SetManual(DateTime::From(2026, 5, 20, 12)); }

    httplib::Result Ask(const std::string& from, const std::string& to, const std::string& etag = {}) {
        httplib::Headers headers = {{"x-quil-from", from}, {"x-quil-to", to}};
        if (!etag.empty()) headers.emplace("If-None-Match", etag);
        return client.Get("/api/v1/dc-content", headers);
    }

    LocalServer server;
    httplib::Client client{server.BaseUrl()};
};

TEST_F(DailyChallengeRoutesTest, TheMonthsAskedForUpToNextMonthEachWithItsPackAndCup) {
    const httplib::Result answer = Ask("2_2026", "9_2026");
    ASSERT_TRUE(answer);
    ASSERT_EQ(answer->status, 200);
    EXPECT_EQ(answer->get_header_value("X-Quil-Time"), std::to_string(DateTime::UtcNow().ToUnixSeconds()));
    // A catalogue container: version 1, payload type 100, and the root marker 101 after its 33 bytes of descriptions.
    const std::string& body = answer->body;
    // The header takes 19 bytes and the descriptions 33, so the root marker is at index 52 and the
    // body must be longer than that.
    ASSERT_GT(body.size(), 19u + 33u);
    EXPECT_EQ(body[0], 1);
    // The two bytes are little-endian. The casts stop a char of 0x80 or more from being
    // sign-extended before the bytes are joined.
    EXPECT_EQ(static_cast<uint8_t>(body[1]) | static_cast<uint8_t>(body[2]) << 8, 100);
    EXPECT_EQ(static_cast<uint8_t>(body[9]) | static_cast<uint8_t>(body[10]) << 8, 33);
    EXPECT_EQ(static_cast<uint8_t>(body[19 + 33]), 101);
    const auto catalogue = storage::DeserializeContainer<DailyChallengeBackendResponseModel>(AsBytes(answer->body));
    std::vector<uint32_t> cups;
    // An award id is the year times 100 plus the month, so February 2026 gives 202602.
    for (const DailyChallengeBackendContentModel& month : catalogue.Content) cups.push_back(month.AwardId);
    EXPECT_THAT(cups, ElementsAre(202602, 202603, 202604, 202605, 202606)) << "nothing past next month";
    EXPECT_EQ(catalogue.Content[0].Date, DateTimeExtensions::ToUnixTimestamp(DateTime::From(2026, 2, 1)));
    EXPECT_EQ(catalogue.Files.size(), 5u);
    EXPECT_THAT(catalogue.Cdn, SizeIs(2));
    EXPECT_TRUE(catalogue.IsRepeatable);
    for (const DailyChallengeBackendFileModel& file : catalogue.Files) {
        const httplib::Result pack = client.Get("/cdn/a/" + file.Url);
        ASSERT_TRUE(pack) << file.Url;
        EXPECT_EQ(pack->status, 200) << file.Url;
    }

    const std::string etag = answer->get_header_value("x-quil-etag");
    ASSERT_FALSE(etag.empty());
    const httplib::Result same = Ask("2_2026", "9_2026", etag);
    ASSERT_TRUE(same);
    EXPECT_EQ(same->status, 304);
    EXPECT_TRUE(same->body.empty());
}

TEST_F(DailyChallengeRoutesTest, AMonthThatIsNoMonthIsRefused) {
    // The end month stays valid, so the 400 comes from the start: year first, month 13, empty, or
    // the wrong separator.
    for (const auto& [from, to] : std::vector<std::pair<std::string, std::string>>{
             {"2026_3", "5_2026"}, {"13_2026", "5_2026"}, {"", "5_2026"}, {"3-2026", "5_2026"}}) {
        const httplib::Result answer = Ask(from, to);
        ASSERT_TRUE(answer);
        EXPECT_EQ(answer->status, 400) << from;
    }
}

}  // namespace
}  // namespace veltrix::server
