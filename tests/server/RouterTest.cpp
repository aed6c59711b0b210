/*
 * Builds a Router in memory, registers handlers on it and passes request objects straight to
 * Answer, then checks the response that comes back. One test makes a handler throw and follows the
 * exception to a status, a body and what is written to stderr. The other sends methods that a path
 * does and does not take and checks the status with the Allow header. Both walk a table of cases,
 * so a new rule is mostly a new row.
 */
#include <functional>

#include <nlohmann/json.hpp>
#include <sqlite3.h>

#include "engine/base/Json.h"
#include "engine/base/JsonParse.h"
#include "server/Router.h"
#include "server/Store.h"
#include "support/engine/EngineTest.h"

namespace veltrix::server {
namespace {

Response Ok(const Request&) {
    return Response::Text("ok");
}

// Only request validation is the client's fault. Everything else is the server's: logged with its detail, and
// answered with a reason of the back end's own that names no file.
TEST(RouterTest, AnswersWhatAHandlerThrowsByWhoseFaultItIs) {
    const struct {
        const char* name;
        std::function<void()> fault;
        int status;
        std::string body;
        // Text that stderr must contain. Empty means that no "error:" may appear there, though
        // other output is allowed.
        std::string logged;
    } cases[] = {
        {"a wrong-type column read", [] { static_cast<void>(SqlRow{{std::string("x")}}.Int(0)); }, 500,
         "the back end failed", "error: POST /thrown failed: "},
        {"a failing database", [] { throw StoreError("/srv/data/players.sqlite: disk I/O error", SQLITE_IOERR); }, 500,
         "the records failed", "error: POST /thrown failed: /srv/data/players.sqlite: disk I/O error"},
        {"the server's own data", [] { static_cast<void>(engine::ParseJson(R"({"app_version": )")); }, 500,
         "the back end failed", "error: POST /thrown failed: [json.exception.parse_error.101]"},
        {"no standard exception", [] { throw 7; }, 500, "the back end failed",
         "error: POST /thrown failed: an exception of no known type"},
        {"records that cannot be kept now",
         [] { throw StoreUnavailable("/srv/data/players.sqlite: another process holds it", SQLITE_BUSY); }, 503,
         "the records cannot be used now", ""},
        {"the client's request", [] { throw BadRequest("x-quil-kuid is missing"); }, 400, "x-quil-kuid is missing", ""},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        Router router;
        // The handler holds a reference to the loop's case, which is sound because the router
        // lives no longer than one iteration. Every fault in the table throws, so the 200 would
        // show only if one failed to.
        router.Post("/thrown", [&](const Request&) -> Response {
            each.fault();
            return Response::Status(200);
        });
        // Capture starts after the route is added and ends right after the answer, so the log
        // holds this one request's output.
        testing::internal::CaptureStderr();
        const Response answer = router.Answer({.method = "POST", .path = "/thrown"});
        const std::string log = testing::internal::GetCapturedStderr();
        EXPECT_EQ(answer.status, each.status);
        EXPECT_EQ(AsText(answer.body), each.body);
        if (each.logged.empty()) {
            EXPECT_THAT(log, testing::Not(testing::HasSubstr("error:")));
        } else {
            EXPECT_THAT(log, testing::HasSubstr(each.logged));
        }
        // The 503 row is the one whose fault passes with time, so its answer must also tell the
        // client when to try again.
        if (each.status == 503) EXPECT_EQ(answer.headers.Get("Retry-After"), "60");
    }
}

TEST(RouterTest, AMethodThatNoRouteOfThePathTakesIsRefusedWithTheOnesItTakes) {
    Router router;
    router.Get("/cdn/a/*", Ok);
    router.Post("/checkpoint", Ok);
    router.Add("PUT", "/checkpoint", Ok);
    const struct {
        std::string method;
        std::string path;
        int status;
        std::string allowed;
    } cases[] = {
        {"POST", "/cdn/a/levels/pack", 405, "GET, HEAD"}, {"GET", "/checkpoint", 405, "POST, PUT"},
        {"HEAD", "/checkpoint", 405, "POST, PUT"},        {"DELETE", "/cdn/b/levels/pack", 404, ""},
        {"HEAD", "/cdn/a/levels/pack", 200, ""},          {"PUT", "/checkpoint", 200, ""},
    };
    // Allow lists the methods in the order the routes were added, and HEAD comes along with a GET
    // route: "GET, HEAD" for one Get, "POST, PUT" for Post followed by Add. Rows with 200 or 404
    // expect an empty value, so a path that no route matches must not be answered as a 405.
    for (const auto& each : cases) {
        const Response answer = router.Answer({.method = each.method, .path = each.path});
        EXPECT_EQ(answer.status, each.status) << each.method << " " << each.path;
        EXPECT_EQ(answer.headers.Get("Allow"), each.allowed) << each.method << " " << each.path;
    }
}

}  // namespace
}  // namespace veltrix::server
