/*
 * Runs three downloads against a local HTTP server and records their progress, error and
 * completion callbacks in one shared list, so that order can be checked across requests. Frames
 * are run after each request to let the transfer finish.
 */
#include "engine/scene/Node.h"
#include "net/http/Download.h"
#include "server/LocalServer.h"
#include "support/engine/EngineTest.h"

namespace veltrix::net {
namespace {

using DownloadTest = test::EngineTest;

TEST_F(DownloadTest, EndsInOneCallUnlessItsOwnerGoesFirst) {
    server::LocalServer server;
    server.AddRoute("GET", "/echo", [](const server::Request& request) {
        return server::Response::Text(request.headers.Get("keep-alive"));
    });
    server.AddRoute("GET", "/missing", [](const server::Request&) { return server::Response::Status(404); });

    std::vector<std::string> calls;
    const auto download = [&](const char* path) {
        Component* owner = Node::Create("Owner")->AddComponent<Component>();
        Download(owner, server.BaseUrl() + path, 5, {this, [&](float) { calls.push_back("progress"); }},
                 {this, [&](const std::string&) { calls.push_back("error"); }},
                 {this, [&](const HttpTransfer& transfer) { calls.push_back(transfer.Handler()->Text()); }});
        return owner;
    };

    download("/echo");
    RunFrames(3);
    download("/missing");
    RunFrames(3);
    // The owner is destroyed before a frame runs, so this request adds its opening "progress" and
    // nothing more. The two before it add "progress" plus one ending each, which makes five
    // entries.
    DestroyImmediate(download("/echo"));
    RunFrames(3);
    EXPECT_THAT(calls, testing::ElementsAre("progress", "timeout=5, max=1000", "progress", "error", "progress"));
}

}  // namespace
}  // namespace veltrix::net
