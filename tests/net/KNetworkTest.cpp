/*
 * Exercises the network client against a local server: its retries and delays, its queue, headers,
 * limits on the body, local files and the ping that can hold requests back. Requests come from a
 * helper whose callbacks write each attempt and each outcome to a log, with the times of failed
 * attempts beside it. Tests set faults on the server or go offline, move time forward, and compare
 * the log and the server's recorded paths. Some use the fixture's shared client, and others make
 * their own with a small limit or a ping. One test also sends straight through the transport
 * beneath the client.
 */
#include "core/compression/GZipUtils.h"
#include "core/files/File.h"
#include "engine/base/Enum.h"
#include "engine/base/Problems.h"
#include "engine/scene/Application.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "net/transport/HttpTransport.h"
#include "platform/app/IQuilAppController.h"
#include "platform/config/IConfigController.h"
#include "support/net/BackendFixture.h"

namespace veltrix::net {
namespace {

using server::Response;
using test::Fault;
using testing::ElementsAre;
using testing::IsEmpty;

/// Nothing is sent to this address: connecting to a multicast group fails on the spot.
constexpr const char* kSilentIp = "224.0.0.1";

// The routes end in a wildcard, so "/ok/slow" or "/ok/high" gets the same answer as "/ok" while
// its path stays distinct in the server's record and for its faults.
class KNetworkTest : public test::BackendFixture {
protected:
    KNetworkTest() {
        Server().AddRoute("GET", "/ok*", [](const server::Request&) { return Response::Text("body"); });
        Server().AddRoute("POST", "/ok*", [](const server::Request&) { return Response::Text("posted"); });
    }

    /// A request whose callbacks write to `log`.
    KNetworkRequestModel Model(std::string_view path) {
        // Gives, for example, "ResponseCode 503 #2": the reason, the status and the number of the
        // attempt. A status of -1 means that no answer came.
        const auto describe = [](const KNetworkRequestFailedResult& result) {
            return fmt::format("{} {} #{}", EnumName(result.reason), result.responseCode, result.attempt);
        };
        // A success logs the body. The last failed attempt logs two lines, one as an attempt and
        // one with "failed" in front, since both callbacks run for it.
        return {.url = BackendUrl(path),
                .onSuccess = {this, [this](const auto& result) { log.push_back(result.downloadHandler->Text()); }},
                .onFailed = {this, [=, this](const auto& result) { log.push_back("failed " + describe(result)); }},
                .onFailedAttempt = {this, [=, this](const auto& result) {
                                        log.push_back(describe(result));
                                        attemptTimes.push_back(Time::Now());
                                    }}};
    }

    // The limit is the number of requests that run at once. The ping is switched on exactly when
    // its settings are given.
    std::unique_ptr<KNetwork> MakeNetwork(int limit, std::optional<KNetworkPingSettings> ping = {}) {
        return std::make_unique<KNetwork>(Service<platform::IQuilAppController>(),
                                          Service<platform::IConfigController>(), limit, ping, ping.has_value());
    }

    std::vector<std::string> TakeLog() { return std::exchange(log, {}); }

    std::vector<std::string> log;
    std::vector<double> attemptTimes;
};

TEST_F(KNetworkTest, ItsHelperObjectTicksItAcrossSceneLoadsAndGoesWithIt) {
    // Counts the root nodes with the helper's name. Other clients may have helpers too, so the
    // test compares with the count taken before its own client exists.
    const auto helpers = [] {
        return std::ranges::count(Scenes::Roots(), std::string(KNetworkRequestHelper::kNodeName), &Node::Name);
    };
    const long before = helpers();
    auto network = MakeNetwork(2);
    EXPECT_EQ(helpers(), before + 1);
    Scenes::Register("Next", [] {});
    // Loaded twice, since surviving the first load does not show that the helper survives the
    // next.
    for (int load = 0; load < 2; ++load) {
        Scenes::Load("Next");
        RunFrames(2);
    }
    ASSERT_EQ(helpers(), before + 1);
    network->Get(Model("/ok"));
    FastForward(2);
    EXPECT_THAT(TakeLog(), ElementsAre("body")) << "the loads left its ticks running";

    network.reset();
    // Gives the removal of the helper two frames to take effect before counting.
    RunFrames(2);
    EXPECT_EQ(helpers(), before);
}

TEST_F(KNetworkTest, A503IsTriedFiveTimesAtGrowingDelays) {
    Server().Break("/ok", Fault::Status(503));
    Network().Get(Model("/ok"));
    // The four delays add up to 720 seconds; going on to 1100 would reveal a sixth attempt.
    FastForward(1100);

    EXPECT_EQ(Server().Requests().size(), 5u);
    EXPECT_THAT(log, ElementsAre("ResponseCode 503 #1", "ResponseCode 503 #2", "ResponseCode 503 #3",
                                 "ResponseCode 503 #4", "ResponseCode 503 #5", "failed ResponseCode 503 #5"));
    const double delays[] = {60, 120, 240, 300};
    // Compares the gaps between neighbouring attempts; the tolerance leaves room for frames and
    // the transfer itself.
    for (size_t i = 0; i < 4; ++i) EXPECT_NEAR(attemptTimes.at(i + 1) - attemptTimes.at(i), delays[i], 0.75);
}

TEST_F(KNetworkTest, OnlyPassingFailuresAreRetried) {
    // Each fault strikes once, so a retried request ends with "body" and a final one with
    // "failed". A cut answer shows status 200 because its head had arrived before the break, while
    // a stalled one has no status.
    const struct {
        Fault fault;
        std::vector<std::string> expected;
    } cases[] = {
        {Fault::Status(404), {"ResponseCode 404 #1", "failed ResponseCode 404 #1"}},
        {Fault::Status(408), {"ResponseCode 408 #1", "body"}},
        {Fault::Cut(), {"ConnectionError 200 #1", "body"}},
        {Fault::Stall(), {"TimeOut -1 #1", "body"}},
    };
    for (const auto& each : cases) {
        Server().Break("/ok", each.fault.Times(1));
        KNetworkRequestModel model = Model("/ok");
        model.timeOutSeconds = 20;
        Network().Get(model);
        // The stalled case needs the most time: 20 seconds for its time-out and 60 for the first
        // delay make 80.
        FastForward(90);
        EXPECT_EQ(TakeLog(), each.expected);
    }

    Server().Break("/ok", Fault::Status(500));
    KNetworkRequestModel unchecked = Model("/ok");
    // Without the internet check even a 500, which is otherwise retried, ends the request at its
    // first attempt.
    unchecked.internetCheck = false;
    Network().Get(unchecked);
    RunFrames(2);
    EXPECT_THAT(log, ElementsAre("ResponseCode 500 #1", "failed ResponseCode 500 #1"));
}

TEST_F(KNetworkTest, TheBodyOfAFinalRefusalCanBeKept) {
    Server().AddRoute("GET", "/busy", [](const server::Request&) { return Response::Text("later", 503); });
    const auto noteBody = [this](const KNetworkRequestFailedResult& result) {
        log.push_back(result.downloadHandler ? result.downloadHandler->Text() : "none");
    };
    // One delay means two attempts. The body is dropped after the first failure, which is retried,
    // and kept for the final one because disposal is turned off.
    Network().Get({.url = BackendUrl("/busy"),
                   .retryDelays = {1},
                   .onFailedAttempt = {this, noteBody},
                   .disposeDownloadHandlerAfterFailByProtocol = false});
    RunFor(2);
    EXPECT_THAT(log, ElementsAre("none", "later"));
}

TEST_F(KNetworkTest, SevenRunAtOnceAndTheRestWaitByPriorityNewestFirst) {
    Server().Break("/ok/slow", Fault::Stall());
    std::vector<uint64_t> slow;
    // These stalled requests take all seven places, so whatever follows has to wait.
    for (int i = 0; i < 7; ++i) slow.push_back(Network().Get(Model("/ok/slow")));
    const auto submit = [this](const char* path, int priority) {
        KNetworkRequestModel model = Model(path);
        model.priority = priority;
        return Network().Get(model);
    };
    submit("/ok/low", 0);
    submit("/ok/older", 5);
    submit("/ok/high", 6);
    submit("/ok/newer", 5);
    // Aborted while still waiting. With priority 9 it would have been the first to go, so its
    // absence from the paths below is telling.
    Network().Abort(submit("/ok/aborted", 9));
    RunFrames(3);
    EXPECT_EQ(Server().TakePaths(), std::vector<std::string>(7, "/ok/slow"));

    // Frees a single place, through which the waiting requests pass one by one: priority 6, then
    // the two of priority 5 with the later one first, then 0.
    Network().Abort(slow[0]);
    RunFrames(6);
    EXPECT_THAT(Server().TakePaths(), ElementsAre("/ok/high", "/ok/newer", "/ok/older", "/ok/low"));
    // Lets the six remaining slow requests finish. With the four others that makes ten lines; the
    // two aborted ones write nothing.
    Server().Mend();
    RunFrames();
    EXPECT_EQ(log.size(), 10u);
}

TEST_F(KNetworkTest, OfflineUsesUpAttemptsAndForcingCutsTheDelayShort) {
    Application::SetOnline(false);
    // Offline, an attempt fails within the call without reaching the server, and the request then
    // waits for its retry.
    const uint64_t first = Network().Get(Model("/ok"));
    const uint64_t second = Network().Get(Model("/ok"));
    // The forced attempt is made at once and is the last, so failing it ends the request at #2
    // with the schedule unfinished.
    Network().ForceRunLastAttempt(first);
    EXPECT_THAT(TakeLog(),
                ElementsAre("NoInternet -1 #1", "NoInternet -1 #1", "NoInternet -1 #2", "failed NoInternet -1 #2"));

    Application::SetOnline(true);
    // The second request is still waiting out its delay; forced now that the network is back, it
    // succeeds.
    Network().ForceRunLastAttempt(second);
    RunFrames();
    EXPECT_THAT(log, ElementsAre("body"));
    EXPECT_EQ(Server().Requests().size(), 1u);
}

TEST_F(KNetworkTest, GoingOfflineStrandsNobodyInTheWaitList) {
    const auto network = MakeNetwork(1);
    for (int i = 0; i < 4; ++i) network->Get(Model("/ok"));
    // The first request is already on its way and still gets its answer. The other three must each
    // be given a failed attempt when their turn comes, not stay queued.
    Application::SetOnline(false);
    RunFrames();
    EXPECT_THAT(log, ElementsAre("body", "NoInternet -1 #1", "NoInternet -1 #1", "NoInternet -1 #1"));
}

TEST_F(KNetworkTest, AddsTheCommonHeadersAfterTheCallers) {
    const auto& app = Service<platform::IQuilAppController>();
    // The caller's own User-Agent gives way to the client's, while a header that the client does
    // not set goes through.
    Network().Get({.url = BackendUrl("/ok/a"), .headers = {{"User-Agent", "mine"}, {"x-own", "1"}}});
    Network().Post({.url = BackendUrl("/ok/b"), .headers = {{"Connection", "close"}}});
    RunFrames();

    const HttpHeaders headers = Server().Requests("/ok/a").at(0).headers;
    EXPECT_EQ(headers.Get("user-agent"), app.Kaid() + "/" + Application::Version());
    EXPECT_EQ(headers.Get("x-quil-kaid"), app.Kaid());
    EXPECT_EQ(headers.Get("x-quil-kuid"), app.Kuid());
    EXPECT_EQ(headers.Get("x-own"), "1");
    EXPECT_EQ(headers.Get("connection"), "keep-alive");
    EXPECT_EQ(headers.Get("keep-alive"), "timeout=600, max=1000");
    const server::Request post = Server().Requests("/ok/b").at(0);
    // A caller that sets its own Connection header gets no Keep-Alive header added.
    EXPECT_FALSE(post.headers.Contains("keep-alive"));
    // A post without data still carries a body, the text "POST".
    EXPECT_EQ(AsText(post.body), "POST");
}

TEST_F(KNetworkTest, AHeaderThatWouldSplitTheRequestFailsItAtOnce) {
    KNetworkRequestModel model = Model("/ok");
    // A line break in a value would start a second header on the wire, so the request is refused
    // before sending and is not retried.
    model.headers = {{"x-etag", "1\r\nx-forged: 2"}};
    Network().Get(model);
    EXPECT_THAT(log, ElementsAre("InvalidHeaders -1 #1", "failed InvalidHeaders -1 #1"));
    EXPECT_EQ(HandledFailures().at(0).Param("message"), "invalid header (client)");
    EXPECT_EQ(KNetwork().Get(model), 0u) << "not initialised";
}

TEST_F(KNetworkTest, RemoteSettingsDecideWhatFollowsAnUnusableBody) {
    Server().AddRoute("GET", "/junk", [](const server::Request&) {
        // The header promises gzip but the body is not, so the answer arrives with status 200 and
        // fails only when it is unpacked.
        return Response{.body = ToBytes("this is no gzip"), .headers = {{"Content-Encoding", "gzip"}}};
    });
    Network().Get(Model("/junk"));
    RunFrames();
    // Changed between the two attempts: the first failure was already due for a retry, while the
    // second comes under the new setting, ends the request and sends the one event.
    SetRemoteConfig(R"({"knetwork_settings": 0})");
    FastForward(61);
    EXPECT_THAT(log, ElementsAre("DataProcessingError 200 #1", "DataProcessingError 200 #2",
                                 "failed DataProcessingError 200 #2"));
    ASSERT_EQ(Events("knetwork_request_error").size(), 1u);
    EXPECT_EQ(Events("knetwork_request_error")[0].Param("result"), "DataProcessingError");
}

// An answer that the caller cannot read is asked again after the delays of a 5xx, and the last one is handed over as
// it came, for the caller to judge; a forced attempt is the last, so it is not checked.
TEST_F(KNetworkTest, AnAnswerThatFailsItsCheckIsAskedAgainAsA5xxIs) {
    const std::string file = DataFolder() / "packages/event.kvr";
    // A check returns an empty string to accept the answer, or else the reason for refusing it.
    const auto isBody = [](const KNetworkRequestSucceedResult& result) {
        return result.downloadHandler->Text() == "body" ? std::string() : "not the body";
    };
    KNetworkRequestModel model = Model("/ok");
    model.checkAnswer = isBody;
    model.downloadHandlerProvider = KNetworkDownloadHandlerProviders::BufferHandlerProvider();

    Server().Break("/ok", Fault::Empty());
    Network().Get(model);
    // Four answers are refused and asked again. The fifth is the last attempt, so it goes to
    // onSuccess unchecked, and its empty body makes the last entry in the log.
    FastForward(1100);
    EXPECT_THAT(TakeLog(), ElementsAre("DataProcessingError 200 #1", "DataProcessingError 200 #2",
                                       "DataProcessingError 200 #3", "DataProcessingError 200 #4", ""));
    // Three gaps only: the fifth answer counts as a success, so its time is not recorded.
    const double delays[] = {60, 120, 240};
    for (size_t i = 0; i < 3; ++i) EXPECT_NEAR(attemptTimes.at(i + 1) - attemptTimes.at(i), delays[i], 0.75);

    // Mended between two attempts, the next one brings the answer; a garbled file is not left for a download.
    Server().Mend();
    Server().Break("/ok", Fault::Corrupt().Times(1));
    model.downloadHandlerProvider = KNetworkDownloadHandlerProviders::FileHandlerProvider(file);
    // The check reads the file itself, so the download must be in place before the check runs, and
    // must be removed again when it is refused.
    model.checkAnswer = [file](const KNetworkRequestSucceedResult&) {
        return core::File::ReadAllText(file) == "body" ? std::string() : "not the body";
    };
    Network().Get(model);
    RunFrames();
    EXPECT_FALSE(core::File::Exists(file));
    FastForward(61);
    // The success logs an empty line because a download into a file leaves no text in the handler;
    // the file's contents are checked next.
    EXPECT_THAT(TakeLog(), ElementsAre("DataProcessingError 200 #1", ""));
    EXPECT_EQ(core::File::ReadAllText(file), "body");

    model.downloadHandlerProvider = KNetworkDownloadHandlerProviders::BufferHandlerProvider();
    model.checkAnswer = isBody;
    Server().Break("/ok", Fault::Empty());
    // Forced at once, this request has a single attempt, which is its last, so the empty answer is
    // delivered as a success.
    Network().ForceRunLastAttempt(Network().Get(model));
    RunFrames();
    EXPECT_THAT(TakeLog(), ElementsAre(""));
}

// A server that answers without end, or more than was asked for, is read only as far as the bound: past it the
// transfer stops and fails, and nothing of the body is kept. An answer that gives its length is refused unread.
TEST_F(KNetworkTest, AnAnswerLongerThanItsBoundIsNotReadToItsEnd) {
    // 1 << 20 is 1,048,576 bytes; the longer body is four times that, and the exact one meets the
    // bound to the byte. The routes hold references to both bodies, so they may be called only
    // while this test runs.
    constexpr uint64_t kBound = 1 << 20;
    const Bytes longer(4 * kBound, 'x');
    const Bytes exact(kBound, 'x');
    Server().AddRoute("GET", "/longer", [&](const server::Request&) { return Response::Binary(longer); });
    Server().AddRoute("GET", "/exact", [&](const server::Request&) { return Response::Binary(exact); });
    // Small on the wire, four times the bound once inflated.
    Server().AddRoute("GET", "/inflating", [&](const server::Request&) {
        return Response{.body = core::GZipUtils::Compress(longer), .headers = {{"Content-Encoding", "gzip"}}};
    });
    Server().AddRoute("GET", "/refused", [&](const server::Request&) { return Response::Text("later", 503); });
    Server().AddRoute("GET", "/endless", [](const server::Request&) {
        // One byte beyond the default bound, the smallest body that it has to refuse.
        return Response::Binary(Bytes(HttpRequest::kDefaultMaxBodyBytes + 1, 'x'));
    });
    // A body as long as its bound still succeeds, so the bound is inclusive. The refused answer
    // has five bytes against a bound of 2, yet it is reported by its status and not by its length.
    const struct {
        const char* path;
        uint64_t bound;
        HttpOutcome outcome;
        size_t kept;
    } cases[] = {
        {"/longer", kBound, HttpOutcome::DataProcessingError, 0},
        {"/inflating", kBound, HttpOutcome::DataProcessingError, 0},
        {"/exact", kBound, HttpOutcome::Success, kBound},
        {"/refused", 2, HttpOutcome::ProtocolError, 0},
        {"/endless", HttpRequest::kDefaultMaxBodyBytes, HttpOutcome::DataProcessingError, 0},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.path);
        // Sent directly through the transport, so each outcome is that of one transfer, with no
        // retry in between.
        const auto transfer = HttpTransport::Shared().Send({.url = BackendUrl(each.path), .maxBodyBytes = each.bound});
        ASSERT_TRUE(RunUntil([&] { return transfer->IsDone(); }));
        EXPECT_EQ(transfer->Result().outcome, each.outcome);
        EXPECT_EQ(transfer->Handler()->Data().size(), each.kept);
        // What came over the wire: no more than the bound and one piece of the stream.
        EXPECT_LE(transfer->Download().done, std::max<int64_t>(each.kept, 64 * 1024));
    }

    // Through the client, a cut answer is a failed attempt that is asked again as a 5xx is.
    KNetworkRequestModel model = Model("/longer");
    model.maxBodyBytes = kBound;
    Network().Get(model);
    // Passes the first delay of 60 seconds but not the next of 120, hence two attempts.
    FastForward(61);
    EXPECT_THAT(TakeLog(), ElementsAre("DataProcessingError 200 #1", "DataProcessingError 200 #2"));
}

TEST_F(KNetworkTest, LocalFilesAreReadOnlyWhenTheCallerSaysSo) {
    const std::string file = DataFolder() / "secret.txt";
    core::File::WriteAllText(file, "built in");
    // A server must not be able to turn an ordinary request into the reading of a local file by
    // redirecting it.
    Server().AddRoute("GET", "/redirect", [file](const server::Request&) {
        return Response{.status = 302, .headers = {{"Location", "file://" + file}}};
    });
    const auto fetch = [this](const std::string& url, bool isLocalFile) {
        KNetworkRequestModel model = Model("");
        model.url = url;
        // Ends each request at its first attempt, so the last line of the log is its final
        // outcome, which fetch returns.
        model.internetCheck = false;
        model.isLocalFile = isLocalFile;
        Network().Get(model);
        RunFrames();
        return TakeLog().back();
    };
    // Neither a bare path nor a file address is read unless it is marked as local. The redirect is
    // refused too, and its status of 302 shows that the server had answered.
    EXPECT_EQ(fetch(file, false), "failed ConnectionError 0 #1");
    EXPECT_EQ(fetch("file://" + file, false), "failed ConnectionError 0 #1");
    EXPECT_EQ(fetch(BackendUrl("/redirect"), false), "failed ConnectionError 302 #1");
    // A local file needs no network, so it is read even offline.
    Application::SetOnline(false);
    EXPECT_EQ(fetch(file, true), "built in");
}

TEST_F(KNetworkTest, OnlyAWholeSuccessfulBodyBecomesAFile) {
    const std::string file = DataFolder() / "packages/event.kvr";
    const auto download = [&](std::string_view path) {
        Network().Get({.url = BackendUrl(path),
                       .downloadHandlerProvider = KNetworkDownloadHandlerProviders::FileHandlerProvider(file),
                       .internetCheck = false});
        RunFrames();
    };
    // The first answer breaks off part-way and the second path has no route; neither may leave a
    // file, not even a partial one.
    Server().Break("/ok", Fault::Cut().Times(1));
    download("/ok");
    download("/missing");
    EXPECT_FALSE(core::File::Exists(file));
    download("/ok");
    EXPECT_EQ(core::File::ReadAllText(file), "body");
}

TEST_F(KNetworkTest, ACallbackThatThrowsDoesNotCostASlot) {
    const auto network = MakeNetwork(1);
    // With a single place, the second request can run only if the first gives its place back
    // although its callback throws.
    network->Get(
        {.url = BackendUrl("/ok"), .onSuccess = {this, [](const auto&) { throw std::runtime_error("oops"); }}});
    network->Get(Model("/ok"));
    RunFrames(2);
    EXPECT_THAT(log, ElementsAre("body"));
    // The exception is caught and noted as a problem; the note is expected here, so it is cleared
    // again.
    EXPECT_EQ(Problems::All().size(), 1u);
    Problems::Clear();
}

TEST_F(KNetworkTest, ThePingGateLetsRequestsGoAtTheFirstAnswer) {
    // The first case has an address that never answers beside a good one with spaces around it:
    // one answer is enough, and the spaces are ignored. The second takes the host to ping out of a
    // whole URL.
    for (const KNetworkPingSettings& ping : {KNetworkPingSettings{.ips = {kSilentIp, " 127.0.0.1 "}},
                                             KNetworkPingSettings{.hostOrUrl = "https://127.0.0.1/path"}}) {
        const auto network = MakeNetwork(7, ping);
        RunFrames();
        network->Get(Model("/ok"));
        network->Get(Model("/ok"));
        // Until the ping is answered both requests count as pending and neither is sent.
        EXPECT_EQ(network->RequestsInPendingNow(), 2);
        RunFor(0.5);
        EXPECT_THAT(TakeLog(), ElementsAre("body", "body"));
    }
}

TEST_F(KNetworkTest, ARequestMadeWhileAPingIsAnsweredWaitsForANewPing) {
    const auto network = MakeNetwork(7, KNetworkPingSettings{.ips = {"127.0.0.1"}});
    KNetworkRequestModel refused = Model("/ok");
    refused.headers = {{"x-etag", "1\r\n"}};
    // Makes a new request from within the failure callback, that is, while the client is still
    // letting go the requests that waited for this ping. The new one must get a ping of its own
    // and not be lost. This callback replaces the logging one, so no "failed" line appears.
    refused.onFailed = {this, [&](const KNetworkRequestFailedResult&) { network->Get(Model("/ok")); }};
    network->Get(refused);
    RunFor(0.5);
    EXPECT_THAT(TakeLog(), ElementsAre("InvalidHeaders -1 #1", "body"));
}

TEST_F(KNetworkTest, ASilentPingFailsTheAttemptAndAnInvalidOneIsSkipped) {
    const auto gated = MakeNetwork(7, KNetworkPingSettings{.ips = {kSilentIp}});
    // Starts a ping and then leaves it with no request waiting for it.
    gated->Abort(gated->Get(Model("/ok")));
    RunFor(1);
    gated->Get(Model("/ok"));
    // The ping gives up after about five seconds. Had the aborted request's cycle run on, it would
    // have ended four seconds into this wait and failed the second request too early.
    RunFor(4.9);
    EXPECT_THAT(log, IsEmpty()) << "the aborted request's cycle has ended with it";
    // Brings the wait to 5.1 seconds, just past the ping's limit.
    RunFor(0.2);
    EXPECT_THAT(TakeLog(), ElementsAre("NoInternet -1 #1"));
    EXPECT_THAT(Server().Requests(), IsEmpty());

    // Both requests wait for the same ping, so aborting one must not end it for the other. The
    // request that failed before is waiting for its retry and adds no line.
    const uint64_t dropped = gated->Get(Model("/ok"));
    gated->Get(Model("/ok"));
    gated->Abort(dropped);
    RunFor(5.1);
    EXPECT_THAT(TakeLog(), ElementsAre("NoInternet -1 #1")) << "the other request's cycle ran on";

    // With no usable address there is nothing to wait for, so the request starts within the call.
    const auto skipped = MakeNetwork(7, KNetworkPingSettings{.ips = {"not an address"}});
    skipped->Get(Model("/ok"));
    EXPECT_EQ(skipped->RequestsInProcessNow(), 1);
}

}  // namespace
}  // namespace veltrix::net
