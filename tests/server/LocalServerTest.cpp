/*
 * Runs the back end inside the test process and talks to it over real HTTP connections. The tests
 * cover file serving, refused requests, connection limits, injected faults, the checkpoint store
 * and start-up failures. Most use the fixture's server and client; those that need other options,
 * a restart or a shutdown build their own server on the same temporary folder. Faults are matched
 * by path prefix and stay in force until they are used up or cleared.
 */
#include <atomic>
#include <chrono>
#include <optional>
#include <thread>
#include <vector>

#include <httplib.h>

#include "core/files/Directory.h"
#include "core/files/File.h"
#include "server/LocalServer.h"
#include "support/engine/EngineTest.h"
#include "support/net/StoreFaults.h"

namespace veltrix::server {
namespace {

class LocalServerTest : public testing::Test {
protected:
    LocalServerTest() {
        core::Directory::Create(content / "levels");
        core::File::WriteAllText(content / "levels/pack", "levels");
        // The secret lies beside the content folder, one level above what the server may serve, so
        // that a path escaping by a single step would find it.
        core::File::WriteAllText(folder.Path() / "secret", "secret");
    }

    // The order of these members matters: each is built from the one before it. They are destroyed
    // in reverse, so the client goes first and the folder last.
    const test::TemporaryFolder folder;
    const std::filesystem::path content = folder.Path() / "content";
    LocalServer server{{.contentFolder = content}};
    httplib::Client client{server.BaseUrl()};
};

TEST_F(LocalServerTest, ServesFilesByIdWithAnEtagThatFollowsTheirBytes) {
    const httplib::Result first = client.Get("/cdn/a/levels/pack");
    EXPECT_EQ(first->body, "levels");
    const httplib::Headers cached = {{"If-None-Match", first->get_header_value("ETag")}};
    // The tag came from base a and is accepted on base b, so it does not depend on the base.
    EXPECT_EQ(client.Get("/cdn/b/levels/pack", cached)->status, 304);

    // The new text has the same length of 6 bytes, so a tag made from the size alone would not
    // change.
    core::File::WriteAllText(content / "levels/pack", "LEVELS");
    EXPECT_EQ(client.Get("/cdn/b/levels/pack", cached)->body, "LEVELS");
}

TEST_F(LocalServerTest, ServesNothingOutsideItsContentFolder) {
    // The link itself is inside the content folder and only its target is outside, so checking the
    // text of the path would not be enough to refuse it.
    std::filesystem::create_symlink(folder.Path() / "secret", content / "link");
    // These are a plain and a percent-encoded step upwards, a step through a real folder, an
    // absolute path, the link, a folder in place of a file, an encoded null byte after a valid
    // name, and no name.
    const std::vector<std::string> ids = {
        "../secret", "%2e%2e%2fsecret", "levels/../../secret", folder.Path() / "secret",
        "link",      "levels",          "levels/pack%00",      ""};
    for (const std::string& id : ids) EXPECT_EQ(client.Get("/cdn/a/" + id)->status, 404) << id;
}

// With a reason of the back end's own, not the text of the library that read the body.
TEST_F(LocalServerTest, RefusesMalformedBodies) {
    const struct {
        std::string path;
        std::string body;
        std::string reason;
    } cases[] = {
        {"/kgas/api/v2/content", "junk", "the body does not decode"},
        {"/store_front/config", R"({"app_version": )", "missing app_version"},
    };
    for (const auto& each : cases) {
        const httplib::Result answer = client.Post(each.path, each.body, "application/octet-stream");
        EXPECT_EQ(answer->status, 400) << each.path;
        EXPECT_EQ(answer->body, each.reason) << each.path;
    }
    // The CRC-32 of these three bytes is 1109235014, as the uploads further down send it, so 1
    // cannot match.
    const httplib::MultipartFormDataItems wrongCrc = {{"crc", "1", "", ""}, {"file", "zip", "save.zip", "zip"}};
    EXPECT_EQ(client.Post("/checkpoint", wrongCrc)->body, "crc mismatch");
}

TEST_F(LocalServerTest, AMethodThatTheRouteDoesNotTakeIs405) {
    for (const httplib::Result& answer : {client.Patch("/checkpoint"), client.Delete("/checkpoint")}) {
        ASSERT_TRUE(answer);
        EXPECT_EQ(answer->status, 405);
        EXPECT_EQ(answer->get_header_value("Allow"), "POST");
    }
    // A route added for GET takes HEAD as well, and Allow has to name both.
    EXPECT_EQ(client.Put("/cdn/a/levels/pack")->get_header_value("Allow"), "GET, HEAD");
}

// A client sends its requests on one connection, and one that it leaves open does not hold up the end of the server.
TEST_F(LocalServerTest, ConnectionsAreKeptAliveAndAnIdleOneEndsWithTheServer) {
    std::optional<LocalServer> alive(std::in_place, ServerOptions{.contentFolder = content});
    // This client outlives the server, so its connection is still open and idle when the server is
    // destroyed below.
    httplib::Client keeping(alive->BaseUrl());
    keeping.set_keep_alive(true);
    for (int request = 0; request < 3; ++request) {
        const httplib::Result answer = keeping.Get("/cdn/a/levels/pack");
        ASSERT_TRUE(answer);
        EXPECT_EQ(answer->body, "levels");
        EXPECT_NE(answer->get_header_value("Connection"), "close") << request;
    }
    const auto stopping = std::chrono::steady_clock::now();
    alive.reset();
    // The connection would otherwise be waited for until its keep-alive time of 5 s ran out.
    EXPECT_LT(std::chrono::steady_clock::now() - stopping, std::chrono::seconds(3));
}

// Each stalled answer holds a thread; past the bound a connection is refused with a status that clients retry, and the
// server goes on.
TEST_F(LocalServerTest, ConnectionsBeyondTheBoundAreRefusedWith503) {
    LocalServer bounded({.contentFolder = content, .recordRequests = true, .maxConnections = 2});
    // The route is under /api/, where the stall applies. The refused request below goes to /cdn/,
    // so its 503 can come only from the bound on connections.
    bounded.AddRoute("GET", "/api/v9/new", [](const Request&) { return Response::Text("fresh"); });
    bounded.Faults().Add("/api/", Fault::Stall());
    std::vector<std::thread> stalled;
    std::atomic<int> answered = 0;
    for (int connection = 0; connection < 2; ++connection) {
        // A client of its own gives each thread its own connection, and two of them fill the bound
        // of 2.
        stalled.emplace_back([&] {
            const httplib::Result answer = httplib::Client(bounded.BaseUrl()).Get("/api/v9/new");
            if (answer && answer->body == "fresh") ++answered;
        });
    }
    while (bounded.Requests("/api/").size() < 2) std::this_thread::sleep_for(std::chrono::milliseconds(5));

    // Both stalled requests have been recorded by now, so this is surely the third connection.
    const httplib::Result refused = httplib::Client(bounded.BaseUrl()).Get("/cdn/a/levels/pack");
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->status, 503);
    EXPECT_EQ(refused->get_header_value("Retry-After"), "1");

    // Clearing the faults lets the stalled requests go on to their normal answer. It has to come
    // before the joins, which would otherwise wait for threads whose answers are still held back.
    bounded.Faults().Clear();
    for (std::thread& thread : stalled) thread.join();
    EXPECT_EQ(answered, 2);
    EXPECT_EQ(httplib::Client(bounded.BaseUrl()).Get("/cdn/a/levels/pack")->body, "levels");
}

TEST_F(LocalServerTest, ARouteAddedLaterMeetsTheFaultsWithoutCodeOfItsOwn) {
    server.AddRoute("GET", "/api/v9/new", [](const Request&) { return Response::Text("fresh"); });
    // An empty answer and a corrupt one both keep status 200; the corrupt body also keeps its
    // length of 5 bytes, so only its content gives it away.
    const struct {
        Fault fault;
        int status;
        std::string body;
    } cases[] = {
        {Fault::Status(503), 503, ""},
        {Fault::Empty(), 200, ""},
        {Fault::Corrupt(), 200, "\x99\x8d\x9a\x8c\x97"},
    };
    for (const auto& each : cases) {
        // The fault is used up by one request, so the next case starts without it and the request
        // after the loop gets the plain answer.
        server.Faults().Add("/api/v9/", each.fault.Times(1));
        const httplib::Result result = client.Get("/api/v9/new");
        ASSERT_TRUE(result);
        EXPECT_EQ(result->status, each.status);
        EXPECT_EQ(result->body, each.body);
    }
    EXPECT_EQ(client.Get("/api/v9/new")->body, "fresh");

    // This fault has no count and lasts until Clear. The connection ends without a response, so
    // the result itself is false and there is no status to read.
    server.Faults().Add("/api/", Fault::Cut());
    EXPECT_FALSE(client.Get("/api/v9/new"));
    server.Faults().Clear();
    EXPECT_EQ(client.Get("/api/v9/new")->body, "fresh");
}

TEST_F(LocalServerTest, AFailingDatabaseIsTheServersFaultNotTheClients) {
    // The statement names a table that does not exist, so it fails before the route can return its
    // 200.
    server.AddRoute("GET", "/broken", [this](const Request&) {
        server.Store().Execute("SELECT * FROM no_such_table");
        return Response::Status(200);
    });
    EXPECT_EQ(client.Get("/broken")->status, 500);
}

TEST_F(LocalServerTest, TheCheckpointIndexOutlivesTheServer) {
    const std::filesystem::path data = folder.Path() / "data";
    const httplib::MultipartFormDataItems upload = {
        {"appVersion", "1.4.0", "", ""}, {"crc", "1109235014", "", ""}, {"file", "zip", "save.zip", "zip"}};
    {
        // The inner scope ends this server before the second one opens the same data folder, so
        // the row can only have come from disk.
        LocalServer first({.contentFolder = content, .dataFolder = data});
        const httplib::Result result =
            httplib::Client(first.BaseUrl())
                .Post("/checkpoint", {{"x-quil-kaid", "veltrix"}, {"x-quil-kuid", "k1"}}, upload);
        ASSERT_EQ(result->status, 200) << result->body;
    }
    LocalServer second({.contentFolder = content, .dataFolder = data});
    const std::vector<SqlRow> rows =
        second.Store().Query("SELECT crc, file, size, kaid, kuid, app_version FROM checkpoints");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].Text(0), "1109235014");
    // The index holds the file's path relative to the data folder.
    EXPECT_EQ(core::File::ReadAllText(data / rows[0].Text(1)), "zip");
    EXPECT_EQ(rows[0].Int(2), 3);
    EXPECT_EQ(rows[0].Text(3) + rows[0].Text(4) + rows[0].Text(5), "veltrixk11.4.0");
}

// An upload that the data folder cannot take is refused with a status that the game's network client retries.
TEST_F(LocalServerTest, AnUploadThatCannotBeKeptIsRefusedForTheClientToSendAgain) {
    const std::filesystem::path data = folder.Path() / "data";
    const httplib::MultipartFormDataItems upload = {
        {"appVersion", "1.4.0", "", ""}, {"crc", "1109235014", "", ""}, {"file", "zip", "save.zip", "zip"}};
    // This temporary server is gone at the end of the statement. It runs only to set up the data
    // folder, which must exist before it can be made read-only.
    LocalServer(ServerOptions{.contentFolder = content, .dataFolder = data}).WaitUntilServing();
    std::optional<test::ReadOnlyFolder> readOnly(std::in_place, data);
    // Permission bits do not stop a process running as root, and the 503 below could not be
    // expected then.
    ASSERT_TRUE(readOnly->IsReadOnly()) << "the folder could not be made read-only";

    // This server and client hide the fixture's, which were given no data folder. The empty retry
    // interval lets the second upload try the store again without a wait.
    LocalServer server({.contentFolder = content, .dataFolder = data, .storeRetryEvery = {}});
    httplib::Client client(server.BaseUrl());
    EXPECT_EQ(client.Post("/checkpoint", upload)->status, 503);
    EXPECT_FALSE(std::filesystem::exists(data / "checkpoints"));

    // The folder becomes writable again while the same server keeps running, so the upload must
    // succeed without a restart.
    readOnly.reset();
    EXPECT_EQ(client.Post("/checkpoint", upload)->status, 200);
    EXPECT_EQ(server.Store().QueryOne("SELECT COUNT(*) FROM checkpoints")->Int(0), 1);
}

TEST_F(LocalServerTest, ATakenPortIsAnError) {
    // The fixture's server holds the port, and the error comes from the constructor, not from a
    // later request.
    EXPECT_THROW(LocalServer({.port = server.Port()}), std::runtime_error);
}

TEST_F(LocalServerTest, WithoutItsHttpModuleTheBackEndSaysWhyAndRefusesConnections) {
    const std::filesystem::path broken = folder.Path() / "broken.so";
    // The file is long enough to hold an ELF header, so the loader complains about the header's
    // content and not about a short file.
    core::File::WriteAllText(broken, std::string(4096, 'x'));
    const struct {
        std::filesystem::path module;
        std::string reason;
    } cases[] = {
        {folder.Path() / "missing.so", "No such file or directory"},
        {broken, "invalid ELF header"},
        // A shared object, but not the module.
        {"libz.so.1", "undefined symbol: veltrix_make_http_listener"},
    };
    for (const auto& each : cases) {
        // Construction succeeds even with a bad module, since the module is not opened until a
        // connection arrives. The reason for the failure is then reported by WaitUntilServing.
        LocalServer without({.contentFolder = content, .httpModule = each.module});
        // The first connection opens the module; it is refused rather than left waiting.
        EXPECT_FALSE(httplib::Client(without.BaseUrl()).Get("/cdn/a/levels/pack")) << each.module;
        try {
            without.WaitUntilServing();
            ADD_FAILURE() << each.module << " served";
        } catch (const std::runtime_error& error) {
            EXPECT_THAT(error.what(), testing::StartsWith("The back end cannot start: cannot load "));
            EXPECT_THAT(error.what(), testing::HasSubstr(each.reason));
        }
    }
}

}  // namespace
}  // namespace veltrix::server
