#include <httplib.h>

#include "core/files/Directory.h"
#include "core/files/File.h"
#include "server/LocalServer.h"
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

TEST_F(LocalServerTest, ATakenPortIsAnError) {
    EXPECT_THROW(LocalServer({.port = server.Port()}), std::runtime_error);
}

}  // namespace
}  // namespace veltrix::server
