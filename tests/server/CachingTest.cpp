/*
 * Checks the two ways Cached answers a conditional request. One form takes a finished response and
 * tags it by hashing its body; the other takes a version and a callback, and calls back only when
 * the client's tag does not match that version. Holding builds the request for both, and an empty
 * argument leaves If-None-Match out.
 */
#include "server/Caching.h"
#include "support/engine/EngineTest.h"

namespace veltrix::server {
namespace {

Request Holding(std::string tags) {
    Request request{.method = "GET", .path = "/catalog"};
    if (!tags.empty()) request.headers.Set("If-None-Match", std::move(tags));
    return request;
}

TEST(CachingTest, AnswersNotModifiedOnlyWhenTheClientHoldsTheTag) {
    const Response first = Cached(Holding(""), Response::Binary(ToBytes("catalog")));
    const std::string tag = first.headers.Get("ETag");
    ASSERT_EQ(tag, '"' + TagOf(first.body) + '"');

    // The tag is the hash in quotes, so the substr case drops both quotes and must still match,
    // while an x after the closing quote must not.
    const struct {
        std::string held;
        int status;
    } cases[] = {
        {tag, 304},        {tag.substr(1, tag.size() - 2), 304},
        {"W/" + tag, 304}, {"\"other\", " + tag, 304},
        {"*", 304},        {"\"other\"", 200},
        {tag + "x", 200},
    };
    for (const auto& each : cases) {
        const Response answer = Cached(Holding(each.held), Response::Binary(ToBytes("catalog")));
        EXPECT_EQ(answer.status, each.status) << each.held;
        EXPECT_EQ(answer.headers.Get("ETag"), tag) << each.held;
        EXPECT_EQ(answer.body.empty(), each.status == 304) << each.held;
    }
    EXPECT_NE(Cached(Holding(tag), Response::Binary(ToBytes("catalog, changed"))).status, 304);
}

TEST(CachingTest, AVersionConfirmsACopyWithoutMakingTheAnswer) {
    int made = 0;
    const auto make = [&made] {
        ++made;
        return Response::Binary(ToBytes("config"));
    };
    const Response fresh = Cached(Holding(""), "v7", make, "x-quil-etag");
    EXPECT_EQ(fresh.headers.Get("x-quil-etag"), "\"v7\"");
    EXPECT_FALSE(fresh.headers.Contains("ETag"));

    const Response unchanged = Cached(Holding("\"v7\""), "v7", make, "x-quil-etag");
    EXPECT_EQ(unchanged.status, 304);
    EXPECT_EQ(unchanged.headers.Get("x-quil-etag"), "\"v7\"");
    // The one call comes from the first request; the 304 was settled from the version alone.
    EXPECT_EQ(made, 1);
}

TEST(CachingTest, LeavesFailuresUntagged) {
    for (const int status : {201, 404, 500}) {
        // An asterisk matches whatever tag exists, so a status passed through unchanged shows that
        // only the failure itself decides, 201 included.
        const Response failed = Cached(Holding("*"), Response::Status(status));
        EXPECT_EQ(failed.status, status);
        EXPECT_TRUE(failed.headers.empty());
        EXPECT_TRUE(Cached(Holding(""), "v1", [status] { return Response::Status(status); }).headers.empty());
    }
}

}  // namespace
}  // namespace veltrix::server
