#include <optional>
#include <thread>

#include <httplib.h>

#include "core/files/Directory.h"
#include "core/files/File.h"
#include "server/LocalServer.h"
#include "server/StoreFaults.h"
#include "support/engine/EngineTest.h"

namespace veltrix::server {
namespace {

class LocalServerTest : public testing::Test {
protected:
    LocalServerTest() {
        core::Directory::Create(content / "levels");
        core::File::WriteAllText(content / "levels/pack", "levels");
        core::File::WriteAllText(folder.Path() / "secret", "secret");
    }

    const test::TemporaryFolder folder;
    const std::filesystem::path content = folder.Path() / "content";
    LocalServer server{{.contentFolder = content}};
    httplib::Client client{server.BaseUrl()};
};

TEST_F(LocalServerTest, ServesFilesByIdWithAnEtagThatFollowsTheirBytes) {
    const httplib::Result first = client.Get("/cdn/a/levels/pack");
    EXPECT_EQ(first->body, "levels");
    const httplib::Headers cached = {{"If-None-Match", first->get_header_value("ETag")}};
    EXPECT_EQ(client.Get("/cdn/b/levels/pack", cached)->status, 304);

    core::File::WriteAllText(content / "levels/pack", "LEVELS");
    EXPECT_EQ(client.Get("/cdn/b/levels/pack", cached)->body, "LEVELS");
}

TEST_F(LocalServerTest, ServesNothingOutsideItsContentFolder) {
    std::filesystem::create_symlink(folder.Path() / "secret", content / "link");
    const std::vector<std::string> ids = {
        "../secret", "%2e%2e%2fsecret", "levels/../../secret", folder.Path() / "secret",
        "link",      "levels",          "levels/pack%00",      ""};
    for (const std::string& id : ids) EXPECT_EQ(client.Get("/cdn/a/" + id)->status, 404) << id;
}

TEST_F(LocalServerTest, RefusesMalformedBodies) {
    EXPECT_EQ(client.Post("/kgas/api/v2/content", "junk", "application/octet-stream")->status, 400);
    const httplib::MultipartFormDataItems wrongCrc = {{"crc", "1", "", ""}, {"file", "zip", "save.zip", "zip"}};
    EXPECT_EQ(client.Post("/checkpoint", wrongCrc)->body, "crc mismatch");
}

TEST_F(LocalServerTest, ARouteAddedLaterMeetsTheFaultsWithoutCodeOfItsOwn) {
    server.AddRoute("GET", "/api/v9/new", [](const Request&) { return Response::Text("fresh"); });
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
        server.Faults().Add("/api/v9/", each.fault.Times(1));
        const httplib::Result result = client.Get("/api/v9/new");
        ASSERT_TRUE(result);
        EXPECT_EQ(result->status, each.status);
        EXPECT_EQ(result->body, each.body);
    }
    EXPECT_EQ(client.Get("/api/v9/new")->body, "fresh");

    server.Faults().Add("/api/", Fault::Cut());
    EXPECT_FALSE(client.Get("/api/v9/new"));
    server.Faults().Clear();
    EXPECT_EQ(client.Get("/api/v9/new")->body, "fresh");
}

TEST_F(LocalServerTest, AFailingDatabaseIsTheServersFaultNotTheClients) {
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
    EXPECT_EQ(core::File::ReadAllText(data / rows[0].Text(1)), "zip");
    EXPECT_EQ(rows[0].Int(2), 3);
    EXPECT_EQ(rows[0].Text(3) + rows[0].Text(4) + rows[0].Text(5), "veltrixk11.4.0");
}

// An upload that the data folder cannot take is refused with a status that the game's network client retries.
TEST_F(LocalServerTest, AnUploadThatCannotBeKeptIsRefusedForTheClientToSendAgain) {
    const std::filesystem::path data = folder.Path() / "data";
    const httplib::MultipartFormDataItems upload = {
        {"appVersion", "1.4.0", "", ""}, {"crc", "1109235014", "", ""}, {"file", "zip", "save.zip", "zip"}};
    LocalServer(ServerOptions{.contentFolder = content, .dataFolder = data}).WaitUntilServing();
    std::optional<test::ReadOnlyFolder> readOnly(std::in_place, data);
    ASSERT_TRUE(readOnly->IsReadOnly()) << "the folder could not be made read-only";

    LocalServer server({.contentFolder = content, .dataFolder = data});
    httplib::Client client(server.BaseUrl());
    EXPECT_EQ(client.Post("/checkpoint", upload)->status, 503);
    EXPECT_FALSE(std::filesystem::exists(data / "checkpoints"));

    readOnly.reset();
    std::this_thread::sleep_for(std::chrono::milliseconds(1100));
    EXPECT_EQ(client.Post("/checkpoint", upload)->status, 200);
    EXPECT_EQ(server.Store().QueryOne("SELECT COUNT(*) FROM checkpoints")->Int(0), 1);
}

TEST_F(LocalServerTest, ATakenPortIsAnError) {
    EXPECT_THROW(LocalServer({.port = server.Port()}), std::runtime_error);
}

TEST_F(LocalServerTest, WithoutItsHttpModuleTheBackEndSaysWhyAndRefusesConnections) {
    const std::filesystem::path broken = folder.Path() / "broken.so";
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
