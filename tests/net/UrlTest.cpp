/*
 * Runs a table of address strings through Url::Parse and compares the result with the expected
 * parts or an expected refusal. An accepted address is then read again by libcurl's URL parser,
 * because a check made on one host means nothing if the transfer goes to another. Both readings
 * must agree on scheme, host and path with query.
 */
#include <memory>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/base/Strings.h"
#include "net/transport/BackendAddress.h"
#include "net/transport/CurlLibrary.h"
#include "net/transport/Url.h"

namespace veltrix::net {
namespace {

struct Parsed {
    std::string scheme;
    std::string host;
    std::string pathAndQuery;
};

/// How the transport itself reads an address that it is given to contact.
std::optional<Parsed> AsTheTransportReadsIt(const std::string& text) {
    // The deleter frees the curl handle on the early return below as well.
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> url(Curl().url(), Curl().url_cleanup);
    // With flags of 0 curl does not guess a missing scheme. c_str() ends at the first NUL, so text
    // holding one would be read short here.
    if (Curl().url_set(url.get(), CURLUPART_URL, text.c_str(), 0) != CURLUE_OK) return std::nullopt;
    const auto part = [&](CURLUPart which) {
        char* value = nullptr;
        if (Curl().url_get(url.get(), which, &value, 0) != CURLUE_OK) return std::string();
        // curl allocated this string, so it is copied before curl's own free releases it.
        std::string copy = value;
        Curl().free(value);
        return copy;
    };
    Parsed parsed{part(CURLUPART_SCHEME), part(CURLUPART_HOST), part(CURLUPART_PATH)};
    // curl returns the query without its question mark, so it is put back: path "/" and query
    // "q=1" become "/?q=1".
    if (const std::string query = part(CURLUPART_QUERY); !query.empty()) parsed.pathAndQuery += "?" + query;
    return parsed;
}

TEST(UrlTest, ReadsTheGamesAddressesAsTheTransportContactsThemAndRefusesAnyThatCouldBeReadTwoWays) {
    const std::string backend = "https://" + std::string(kBackendHost);
    const std::vector<std::pair<std::string, std::optional<Parsed>>> cases = {
        // The addresses that the game asks for.
        {backend + "/api/events?platform=desktop&v=2",
         Parsed{"https", std::string(kBackendHost), "/api/events?platform=desktop&v=2"}},
        {"http://127.0.0.1:8080/cdn/packages/holiday.kvr", Parsed{"http", "127.0.0.1", "/cdn/packages/holiday.kvr"}},
        {"HTTPS://CDN.Example.com/a%20b/c.png", Parsed{"https", "cdn.example.com", "/a%20b/c.png"}},
        {"https://localhost:4431/checkpoint", Parsed{"https", "localhost", "/checkpoint"}},
        {"http://[::1]:80/x", Parsed{"http", "[::1]", "/x"}},
        {"http://cdn.test", Parsed{"http", "cdn.test", "/"}},
        {"http://cdn.test?q=1#part", Parsed{"http", "cdn.test", "/?q=1"}},
        {"http://cdn.test/a/./b/../c/", Parsed{"http", "cdn.test", "/a/c/"}},
        {"http://cdn.test/a/b/..", Parsed{"http", "cdn.test", "/a/"}},
        {"http://cdn.test/../../etc?x=../y", Parsed{"http", "cdn.test", "/etc?x=../y"}},
        {"http://cdn.test:/x", Parsed{"http", "cdn.test", "/x"}},
        {"http://cdn.test/{\"a\":[1]}|^", Parsed{"http", "cdn.test", "/{\"a\":[1]}|^"}},
        // Another user, escapes or other spellings in the host, where readers differ: refused.
        {"https://localhost@127.0.0.1/checkpoint", std::nullopt},
        {"https://good.example\\@evil.example/", std::nullopt},
        {"https://good.example%2f@evil.example/", std::nullopt},
        {"http://%6c%6fcalhost/", std::nullopt},
        {"http://127.1/", std::nullopt},
        {"http://0x7f.0.0.1/", std::nullopt},
        {"http://127.000.0.1/", std::nullopt},
        {"http://256.0.0.1/", std::nullopt},
        {"http://[::1/", std::nullopt},
        {"http://[fe80::1%25eth0]/", std::nullopt},
        {"http://-1.0.0.1/", std::nullopt},
        // Not an absolute address at all.
        {"", std::nullopt},
        {"cdn.test/a", std::nullopt},
        {"//cdn.test/a", std::nullopt},
        {"1http://cdn.test/", std::nullopt},
        {"http:///a", std::nullopt},
        {"http://cdn.test:99999/", std::nullopt},
        {"http://cdn.test:8o/", std::nullopt},
        {"http://cdn.test:-1/", std::nullopt},
        {"http://cdn test/", std::nullopt},
        {"http://cdn.test/a b", std::nullopt},
        {"http://cdn.test/a\nb", std::nullopt},
        {std::string("http://cdn.test/a\0b", 19), std::nullopt},
    };
    for (const auto& [text, expected] : cases) {
        SCOPED_TRACE(text);
        const std::optional<Url> url = Url::Parse(text);
        // Asserted, because both optionals are dereferenced below.
        ASSERT_EQ(url.has_value(), expected.has_value());
        if (!url) continue;
        EXPECT_EQ(url->scheme, expected->scheme);
        EXPECT_EQ(url->host, expected->host);
        EXPECT_EQ(url->pathAndQuery, expected->pathAndQuery);
        // What is checked is what is contacted.
        const std::optional<Parsed> contacted = AsTheTransportReadsIt(text);
        ASSERT_TRUE(contacted);
        // Case is levelled on curl's side only, so Url::Parse itself must have lowered the scheme
        // and host. The path is compared as it stands.
        EXPECT_EQ(ToLower(contacted->scheme), url->scheme);
        EXPECT_EQ(ToLower(contacted->host), url->host);
        EXPECT_EQ(contacted->pathAndQuery, url->pathAndQuery);
    }
}

}  // namespace
}  // namespace veltrix::net
