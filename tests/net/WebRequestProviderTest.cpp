/*
 * Sends requests through the web request provider to the fixture's server and checks both the
 * answers and what the server received. A test passes Keep() as the completion, which stores the
 * response, and then calls Await() to run the program until one is there and take it out. The
 * stored list is shared by the whole test, so an answer has to be taken before the next request is
 * awaited. Time limits are tested by moving the clock with FastForward while the server holds back
 * its answer.
 */
#include "engine/scene/Application.h"
#include "net/http/EngineWebRequestProvider.h"
#include "net/http/HeaderValidator.h"
#include "net/http/ServerSettings.h"
#include "support/net/BackendFixture.h"

namespace veltrix::net {
namespace {

using server::Response;
using test::Fault;

class WebRequestProviderTest : public test::BackendFixture {
protected:
    // The echo answers with the method, a space and the body, so "POST score" proves both arrived,
    // and a GET without a body gives "GET " with the trailing space.
    WebRequestProviderTest() {
        for (const char* method : {"GET", "POST", "PUT", "DELETE"}) {
            Server().AddRoute(method, "/echo", [](const server::Request& request) {
                return Response::Text(request.method + " " + std::string(AsText(request.body)));
            });
        }
    }

    IWebRequestProvider::Completion Keep() {
        // The response is copied, so a test can read it after the callback has returned. The
        // lambda writes into the fixture, which must outlive the request.
        return {this, [this](const WebRequestResponse& response) { responses.push_back(response); }};
    }

    // Takes the single stored answer and leaves the list empty for the next request. The size
    // check catches a completion that was called twice. If nothing arrived, at(0) throws instead
    // of reading past the end.
    WebRequestResponse Await() {
        EXPECT_TRUE(RunUntil([this] { return !responses.empty(); }));
        EXPECT_EQ(responses.size(), 1u);
        return std::exchange(responses, {}).at(0);
    }

    const std::string url = BackendUrl("/echo");
    std::vector<WebRequestResponse> responses;
};

TEST_F(WebRequestProviderTest, SendsEachMethodAndCompressesOnlyBodies) {
    // The caller's own "content-encoding" of "none" must not win: the server is expected to see
    // "gzip" below.
    WebRequests().Post(url, 10, {{"content-encoding", "none"}, {"x-empty", ""}}, ToBytes("score"), Keep());
    const WebRequestResponse posted = Await();
    EXPECT_EQ(posted.GetText(), "POST score");
    EXPECT_EQ(posted.GetHeader("content-encoding"), "gzip") << "the answer came compressed and was inflated once";

    WebRequests().Put(url, 10, {}, ToBytes("plain"), Keep(), {.useGzipCompression = false});
    EXPECT_EQ(Await().GetText(), "PUT plain");
    WebRequests().Get(url, 10, {}, Keep());
    EXPECT_EQ(Await().GetText(), "GET ");
    WebRequests().Delete(url, 10, {}, Keep());
    EXPECT_EQ(Await().GetText(), "DELETE ");
    WebRequests().Head(url, 10, {}, Keep());
    const WebRequestResponse head = Await();
    EXPECT_TRUE(head.success && head.bytes.empty());

    // Each request was awaited before the next was sent, so the indexes follow the calls: 0 is the
    // POST, 1 the uncompressed PUT, 2 the GET.
    const auto requests = Server().Requests();
    EXPECT_EQ(requests[0].headers.Get("Content-Encoding"), "gzip");
    EXPECT_EQ(requests[0].headers.Get("Accept-Encoding"), "gzip, deflate");
    EXPECT_FALSE(requests[1].headers.Contains("Content-Encoding"));
    EXPECT_FALSE(requests[2].headers.Contains("Accept-Encoding"));
}

TEST_F(WebRequestProviderTest, AFailureCarriesItsStatusAndBody) {
    Server().AddRoute("GET", "/gone", [](const server::Request&) { return Response::Text("no such thing", 404); });
    WebRequests().Get(BackendUrl("/gone"), 10, {}, Keep());
    const WebRequestResponse refused = Await();
    EXPECT_FALSE(refused.success);
    EXPECT_EQ(refused.code, 404);
    // The status is also offered as a header in text form; "0" below stands for a request that got
    // no status.
    EXPECT_EQ(refused.GetHeader("responseCode"), "404");
    EXPECT_EQ(refused.GetText(), "no such thing");

    Application::SetOnline(false);
    const auto offline = WebRequests().Get(url, 10, {}, Keep());
    EXPECT_EQ(Await().GetHeader("responseCode"), "0");
    // Still the one request for "/gone", so the offline one never reached the server.
    EXPECT_EQ(Server().Requests().size(), 1u);
    RunFrames();
    EXPECT_EQ(offline->Url(), "") << "an ended request is no longer held";
}

TEST_F(WebRequestProviderTest, DerivedProvidersShapeHeadersAndBodies) {
    // Both overrides call the base first: the tag is added to the headers the base has set, and
    // the prefix goes before the body the base returns. HandleRequest runs for failures too, and
    // its result becomes the response's body.
    struct Tagging : EngineWebRequestProvider {
        using EngineWebRequestProvider::EngineWebRequestProvider;
        void SetHeaders(HttpRequest& request, const HttpHeaders& headers) override {
            EngineWebRequestProvider::SetHeaders(request, headers);
            request.headers.Set("x-tag", "1");
        }
        Bytes HandleRequest(bool success, const std::string& url, HttpTransfer& request, int64_t id) override {
            const Bytes body = EngineWebRequestProvider::HandleRequest(success, url, request, id);
            return ToBytes((success ? "ok: " : "failed: ") + std::string(AsText(body)));
        }
    };
    Server().AddRoute("GET", "/gone", [](const server::Request&) { return Response::Text("no such thing", 404); });
    Tagging tagging{this};
    tagging.Get(url, 10, Keep());
    EXPECT_EQ(Await().GetText(), "ok: GET ");
    tagging.Delete(url, 10, Keep());
    EXPECT_EQ(Await().GetText(), "ok: DELETE ");
    tagging.Get(BackendUrl("/gone"), 10, Keep());
    const WebRequestResponse failed = Await();
    EXPECT_EQ(failed.GetText(), "failed: no such thing");
    EXPECT_EQ(failed.GetHeader("responseCode"), "404");
    // Index 1 is the DELETE, the second request sent through the derived provider.
    EXPECT_EQ(Server().Requests().at(1).headers.Get("x-tag"), "1");
}

TEST_F(WebRequestProviderTest, AnIncorrectHeaderEndsTheRequestOrIsDropped) {
    const HttpHeaders headers = {{"x-bad", "say \"hi\""}, {"x-good", "1"}};
    // The quotes in the value make the header incorrect. No handle is returned, and the completion
    // has already run when Get returns, so the answer is counted without running a frame.
    EXPECT_FALSE(WebRequests().Get(url, 10, headers, Keep()));
    ASSERT_EQ(responses.size(), 1u);
    EXPECT_EQ(Await().error, "Incorrect Headers");

    WebRequests().Get(url, 10, headers, Keep(), {.abortOnIncorrectHeader = false});
    EXPECT_TRUE(Await().success);
    // Index 0 is the second call, which also shows that the aborted one was never sent.
    EXPECT_FALSE(Server().Requests().at(0).headers.Contains("x-bad"));
    EXPECT_EQ(Server().Requests().at(0).headers.Get("x-good"), "1");

    EXPECT_EQ(HeaderValidator::ValidateHeaderKeyValue("  ", "v"), HeaderErrorType::EmptyKey);
    EXPECT_EQ(HeaderValidator::ValidateHeaderKeyValue("a:b", "v"), HeaderErrorType::IncorrectSymbolsKey);
    // A line break in a value would start a second header, here "b: 2".
    EXPECT_EQ(HeaderValidator::ValidateHeaderKeyValue("a", "1\r\nb: 2"), HeaderErrorType::IncorrectSymbolsValue);
    EXPECT_EQ(HeadersToString(headers), "|x-bad : say \"hi\"| \n|x-good : 1| \n");

    // A provider built on an empty owner has nothing to run its requests, so it reports an error
    // through the completion and returns no handle.
    EngineWebRequestProvider orphan{Owner()};
    EXPECT_FALSE(orphan.Get(url, 10, {}, Keep()));
    EXPECT_EQ(Await().error, "Null Component Helper");
}

TEST_F(WebRequestProviderTest, ARequestOfNoKnownTypeIsAdmittedAndFailsAtOnce) {
    const auto handle = WebRequests().Request(static_cast<RequestType>(7), url, 10, {}, std::nullopt, Keep(), {});
    // Unlike a request with incorrect headers, this one does yield a handle. After the end it must
    // still take calls, giving an empty address and zero progress, and aborting its id must do no
    // harm.
    ASSERT_TRUE(handle);
    ASSERT_EQ(responses.size(), 1u) << "answered before the call returns";
    const WebRequestResponse response = Await();
    EXPECT_FALSE(response.success);
    EXPECT_EQ(response.error, "Wrong Request Type: 7");
    EXPECT_EQ(handle->Url(), "");
    EXPECT_EQ(handle->DownloadProgress(), 0);
    WebRequests().Abort(handle->Id());
    EXPECT_TRUE(Server().Requests().empty());
}

TEST_F(WebRequestProviderTest, EachTimeOutEndsAStalledRequestOnce) {
    // Every row ends at 20 seconds, by a different limit. In the last two the half body has
    // already arrived, so the first-byte limit of 1 second must not fire. A watchdog gives code
    // -1, the overall time-out gives 0.
    const struct {
        Fault fault;
        WebRequestOptions options;
        int timeOut;
        std::string error;
        bool isServerTimeOut;
        int64_t code;
    } cases[] = {
        {Fault::Stall(), {.firstByteDownloadedTimeOutSeconds = 20}, 0, "Server connection timeout", true, -1},
        {Fault::Stall(), {.downloadedBytesChangedTimeoutSeconds = 20}, 0, "Client connection timeout", false, -1},
        {Fault::StallMidBody(), {1, 20}, 0, "Client connection timeout", false, -1},
        {Fault::StallMidBody(), {.firstByteDownloadedTimeOutSeconds = 1}, 20, "Request timeout", false, 0},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.error);
        Server().Break("/echo", each.fault);
        WebRequests().Get(url, each.timeOut, {}, Keep(), each.options);
        // 19.5 seconds is just short of the limit and one more makes 20.5, so the end must fall
        // between the two checks.
        FastForward(19.5);
        EXPECT_TRUE(responses.empty());
        FastForward(1);
        // The server recovers before the answer is taken, so a late reply that completed the
        // request again would show up as a second response in Await.
        Server().Mend();
        RunFrames(3);

        const WebRequestResponse response = Await();
        EXPECT_EQ(response.error, each.error);
        EXPECT_EQ(response.serverTimedOut, each.isServerTimeOut);
        EXPECT_EQ(response.clientTimedOut, !each.isServerTimeOut);
        EXPECT_EQ(response.code, each.code);
    }
}

TEST_F(WebRequestProviderTest, RequestsThatChangeTheServerHaveNoWatchdogs) {
    Server().Break("/echo", Fault::Stall());
    // The first-byte limit of 1 second is ignored for a POST: nothing has ended at 4.5 seconds,
    // and at 5.5 the overall limit of 5 has.
    WebRequests().Post(url, 5, {}, ToBytes("score"), Keep(), {.firstByteDownloadedTimeOutSeconds = 1});
    FastForward(4.5);
    EXPECT_TRUE(responses.empty());
    FastForward(1);
    Server().Mend();
    RunFrames(3);
    EXPECT_EQ(Await().error, "Request timeout");
}

TEST_F(WebRequestProviderTest, RequestsOfOneFrameAreAbortedApart) {
    Server().Break("/echo", Fault::StallMidBody());
    // Same address, same frame: only the ids tell these two apart.
    const auto aborted = WebRequests().Get(url, 0, {}, Keep());
    const auto kept = WebRequests().Get(url, 0, {}, Keep());
    RunFrames();
    EXPECT_FLOAT_EQ(kept->DownloadProgress(), 0.5f);

    WebRequests().Abort(aborted->Id());
    Server().Mend();
    // An aborted request does not call its completion, so the single answer belongs to the one
    // that was kept.
    EXPECT_EQ(Await().webRequest->Id(), kept->Id());

    WebRequests().Get(url, 0, {}, Keep());
    WebRequests().AbortAll();
    RunFrames(3);
    EXPECT_TRUE(responses.empty());
}

TEST_F(WebRequestProviderTest, ServerSettingsFindLinksByExactModuleName) {
    // The timeout of 7 differs from the -1 that stands for an unknown module.
    struct Link : BaseServerLink {
        std::string ModuleName() const override { return "Tournaments"; }
        std::string GetLink() const override { return "https://t/"; }
        int GetTimeout() const override { return 7; }
        std::vector<int> GetRequestDelays() const override { return {1, 2}; }
    };
    ServerSettings::Init({{std::make_shared<Link>()}});
    EXPECT_EQ(ServerSettings::GetLink("Tournaments"), "https://t/");
    // The lookup is case-sensitive, so the lower-case name counts as unknown.
    EXPECT_EQ(ServerSettings::GetTimeout("tournaments"), -1);
    EXPECT_FALSE(ServerSettings::GetRequestDelays("Other"));
    EXPECT_EQ(ServerSettings::GetLinkObject<Link>("Other"), nullptr);
}

}  // namespace
}  // namespace veltrix::net
