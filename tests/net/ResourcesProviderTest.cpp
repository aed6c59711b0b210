/*
 * Runs the resources provider against a test server and checks what it sends, delivers and keeps
 * on disk. A cold request fetches the CDN list (coord), then asks the content address which files
 * to load, downloads them from a CDN and stores each with a meta file; a cached one is answered
 * first and checked for updates afterwards. The callbacks write to the fixture's `log`, which
 * Settle empties, so the order of entries shows the order of answers. Retries and timeouts are
 * reached by moving the clock forward. The last test checks the request headers alone, without the
 * server.
 */
#include <fstream>

#include "core/files/File.h"
#include "core/json/JsonProvider.h"
#include "core/text/ILocalizationListener.h"
#include "engine/base/Strings.h"
#include "engine/scene/Application.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scenes.h"
#include "net/asset_service/CoordController.h"
#include "net/asset_service/KGASFacade.h"
#include "net/asset_service/RequestHelper.h"
#include "net/asset_service/RequestsHeaders.h"
#include "net/asset_service/cache/CacheController.h"
#include "platform/app/IQuilAppController.h"
#include "platform/config/IConfigController.h"
#include "server/Backend.h"
#include "storage/Serializer.h"
#include "support/core/FileFault.h"
#include "support/net/BackendFixture.h"

namespace veltrix::net {
namespace {

using core::File;
using test::Fault;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

constexpr const char* kCoord = "/kgas/api/v2/coord";
constexpr const char* kContent = "/kgas/api/v2/content";

/// The language the request headers of a provider of a test's own are made in.
struct English final : Object, core::ILocalizationListener {
    Event<const std::string&>& LocalizationChanged() override { return changed; }
    std::string GetLanguageCode() const override { return "en"; }
    std::string GetDefaultLanguageCode() const override { return "en"; }
    bool IsArabic() const override { return false; }
    Event<const std::string&> changed;
};

class ResourcesProviderTest : public test::BackendFixture {
protected:
    ResourcesProviderTest() {
        Server().Publish("a", "A");
        Server().Publish("b", "B");
    }

    /// Both write what they get to `log`, as "a=A b=B", "retry a=A" or "failed b".
    KGASRequestPtr AskForBytes(const ResourceIds& ids, int priority = 0) {
        // The prefix is copied into the callback, which can run long after this helper has
        // returned.
        const auto note = [this](std::string prefix) -> ResourcesProvider::BytesMapCallback {
            return {this, [this, prefix](const ResourceBytesMap& resources) {
                        std::vector<std::string> entries;
                        for (const auto& [id, bytes] : resources)
                            entries.push_back(id + "=" + std::string(AsText(bytes)));
                        log.push_back(prefix + Join(entries, " "));
                    }};
        };
        return Resources().GetResourcesAsBytesArrays(ids, note(""), NoteFailure(), note("retry "), priority);
    }

    KGASRequestPtr AskForPaths(const ResourceIds& ids) {
        const auto note = [this](std::string prefix) -> ResourcesProvider::PathMapCallback {
            return {this, [this, prefix](const ResourcePathMap& paths) {
                        std::vector<std::string> entries;
                        // The file is read inside the callback, so it has to be on disk by the
                        // time its path is handed over.
                        for (const auto& [id, path] : paths) entries.push_back(id + "=" + File::ReadAllText(path));
                        log.push_back(prefix + Join(entries, " "));
                    }};
        };
        return Resources().GetResourcesPathsAsync(ids, note(""), NoteFailure(), note("retry "));
    }

    ResourcesProvider::IdsCallback NoteFailure() {
        return {this, [this](const ResourceIds& ids) { log.push_back("failed " + Join(ids, " ")); }};
    }

    // Half a second is enough for requests and downloads but far short of the first retry, 30
    // seconds on. Emptying the log makes each check see just what came since the last one.
    std::vector<std::string> Settle() {
        RunFor(0.5);
        return std::exchange(log, {});
    }

    /// Leaves the ids, and the CDN list, in the cache.
    void Warm(const ResourceIds& ids) {
        AskForBytes(ids);
        Settle();
        // Forgotten so that later checks of the server's paths see only what the test itself
        // causes.
        Server().ForgetRequests();
    }

    // A resource is stored under its id and its meta under the id with ".kvm" added. The CDN list
    // lies in the same folder as "coord", so an id could name either of these files.
    std::string CacheFile(const std::string& name) const { return DataFolder() / "files/kgas_cache" / name; }

    CachedResourceMetaV2 MetaOf(const std::string& id) const {
        return storage::DeserializeContainer<CachedResourceMetaV2>(File::ReadAllBytes(CacheFile(id + ".kvm")));
    }

    static OrderedMap<std::string, std::string> Wanted(const server::Request& request) {
        return storage::DeserializeContainer<ResourcesRequest>(request.body).resources;
    }

    std::vector<std::string> log;
};

TEST_F(ResourcesProviderTest, AColdRequestGoesCoordContentFileAndFillsTheCache) {
    Server().Publish("fonts/naskh bold", "font");
    // The id is given twice but delivered once, and its slash becomes a subfolder of the cache.
    const KGASRequestPtr request = AskForPaths({"fonts/naskh bold", "fonts/naskh bold"});
    bool isWritten = false;
    // Subscribing after the call is early enough, because a resource that is not cached cannot
    // arrive within it.
    request->CachedStateChanged.Subscribe(this, [&](bool isCached) { isWritten = isCached; });

    EXPECT_THAT(Settle(), ElementsAre("fonts/naskh bold=font"));
    EXPECT_TRUE(request->Id() == 1 && request->IsFinished() && isWritten);
    EXPECT_EQ(File::ReadAllText(CacheFile("fonts/naskh bold")), "font");
    EXPECT_EQ(MetaOf("fonts/naskh bold").lastAccessTimeUtc, "03/14/2026 12:00:00");
    EXPECT_TRUE(File::Exists(CacheFile("coord")));

    const HttpHeaders headers = Server().Requests(kContent).at(0).headers;
    const std::string kaid = Service<platform::IQuilAppController>().Kaid();
    EXPECT_EQ(headers.Get("user-agent"), kaid + "/" + Application::Version());
    EXPECT_EQ(headers.Get("x-quil-kaid"), kaid);
    EXPECT_EQ(headers.Get("x-quil-platform"), "android");
    EXPECT_EQ(headers.Get("x-quil-app-version"), Application::Version());
    EXPECT_EQ(headers.Get("x-quil-locale"), "en");
    EXPECT_EQ(headers.Get("x-quil-status"), "published");
    EXPECT_EQ(headers.Get("content-type"), "application/octet-stream");
    EXPECT_THAT(headers.Get("x-quil-screen-resolution"), testing::MatchesRegex("[0-9]+x[0-9]+"));
    EXPECT_GT(ParseInt(headers.Get("x-quil-ram")), 0);
    EXPECT_FALSE(Server().Requests(kCoord).at(0).headers.Contains("x-quil-locale"));
    EXPECT_THAT(Server().TakePaths(), ElementsAre(kCoord, kContent, "/cdn/a/fonts/naskh bold"));
}

TEST_F(ResourcesProviderTest, AWarmRequestIsServedOfflineAndOnlineOnlySendsItsEtag) {
    Warm({"a", "b"});
    // The restart makes the answers below come from the files on disk and not from what the first
    // provider held in memory.
    RestartGame();
    Application::SetOnline(false);
    AskForPaths({"a"});
    EXPECT_THAT(log, ElementsAre("a=A")) << "a cached path comes within the call";
    AskForBytes({"b"});
    EXPECT_THAT(Settle(), ElementsAre("a=A", "b=B"));
    EXPECT_THAT(Server().Requests(), IsEmpty());

    Application::SetOnline(true);
    AskForPaths({"a"});
    AskForBytes({"b"});
    EXPECT_THAT(Settle(), ElementsAre("a=A", "b=B"));
    // Both asks went out in one content request, which carries the etag of each cached copy. Since
    // the etags still match, no CDN is asked, and since the CDN list is cached as well, neither is
    // coord.
    const auto wanted = Wanted(Server().Requests().at(0));
    EXPECT_EQ(wanted.at("a"), Server().Content().Find("a")->etag);
    EXPECT_EQ(wanted.at("b"), Server().Content().Find("b")->etag);
    EXPECT_THAT(Server().TakePaths(), ElementsAre(kContent));
    EXPECT_EQ(MetaOf("a").expirationSeconds, 0) << "a current copy no longer expires";
}

TEST_F(ResourcesProviderTest, AChangedResourceIsReplacedSilentlyForTheNextUse) {
    SetRemoteConfig(R"({"kgas_dev_analytics_enabled": 1})");
    Warm({"a"});
    Server().Publish("a", "A2");
    // The old copy is delivered at once, and the update check that follows replaces the file, so
    // the new bytes reach the next caller and not this one.
    AskForBytes({"a"});
    EXPECT_THAT(Settle(), ElementsAre("a=A"));
    AskForBytes({"a"});
    EXPECT_THAT(Settle(), ElementsAre("a=A2"));

    Resources().InvalidateResource("a");
    // The lookup finds nothing but starts a download, which is why the path is there after Settle
    // and why the states end with a second "downloaded".
    EXPECT_FALSE(Resources().GetResourcePath("a"));
    Settle();
    EXPECT_EQ(Resources().GetResourcePath("a"), CacheFile("a"));

    std::vector<std::string> states;
    for (const auto& event : Events("kgas_resource_state")) states.push_back(event.Param("state"));
    EXPECT_THAT(states, ElementsAre("downloaded", "updated", "invalidated", "downloaded"));
}

TEST_F(ResourcesProviderTest, ResourceStatesGoOutOnlyWhileSwitchedOnByExactlyOne) {
    for (const char* config : {"{}", R"({"kgas_dev_analytics_enabled": 0})", R"({"kgas_dev_analytics_enabled": 2})",
                               R"({"kgas_dev_analytics_enabled": 1})", R"({"kgas_dev_analytics_enabled": 0})"}) {
        SetRemoteConfig(config);
        ClearEvents();
        Resources().InvalidateResource("a");
        RunFrames();
        // Of the configs above, just the one with the value 1 ends in " 1}"; the empty config, 0
        // and 2 must send nothing.
        EXPECT_EQ(Events("kgas_resource_state").size(), std::string_view(config).ends_with(" 1}") ? 1u : 0u) << config;
    }

    // The switch counts when the state changes, as workers report it, not when the event goes out a frame later.
    SetRemoteConfig(R"({"kgas_dev_analytics_enabled": 1})");
    ClearEvents();
    Resources().InvalidateResource("a");
    SetRemoteConfig(R"({"kgas_dev_analytics_enabled": 0})");
    Resources().InvalidateResource("b");
    // On again before the frame runs: a check made when the event is sent would let b through too.
    SetRemoteConfig(R"({"kgas_dev_analytics_enabled": 1})");
    RunFrames();
    std::vector<std::string> objects;
    for (const auto& event : Events("kgas_resource_state")) objects.push_back(event.Param("object"));
    EXPECT_THAT(objects, ElementsAre("a"));
}

TEST_F(ResourcesProviderTest, BadBytesOnTheFirstCdnFallToTheSecond) {
    Server().Break("/cdn/a/", Fault::Corrupt());
    AskForBytes({"a"});
    EXPECT_THAT(Settle(), ElementsAre("a=A"));
    EXPECT_THAT(Server().TakePaths(), ElementsAre(kCoord, kContent, "/cdn/a/a", "/cdn/b/a"));
    EXPECT_THAT(HandledFailures(), IsEmpty());
}

TEST_F(ResourcesProviderTest, BadBytesOnAllCdnsAreReportedAndRetriedOnSchedule) {
    Server().Break("/cdn/a/a", Fault::Corrupt());
    Server().Break("/cdn/b/a", Fault::Corrupt());
    const KGASRequestPtr request = AskForBytes({"a", "b"});
    EXPECT_THAT(Settle(), ElementsAre("b=B", "failed a"));
    // The good half of the list is delivered without waiting for a, but the request stays
    // unfinished while a retry for a is pending.
    EXPECT_FALSE(request->IsFinished() || Resources().IsResourceCached("a"));
    EXPECT_EQ(HandledFailures().at(0).Param("reason"), "download_error");
    EXPECT_EQ(HandledFailures().at(0).Param("message"),
              "Error on download file. Cdns queue count is 0. Reason: crc mismatch ");

    Server().ForgetRequests();
    // The delay doubles from 30 seconds and is capped at 300, where doubling would give 480. The
    // two seconds held back absorb the time spent in Settle and in the frames of each round.
    for (const int delay : {30, 60, 120, 240, 300}) {
        FastForward(delay - 2);
        EXPECT_THAT(Server().TakePaths(), IsEmpty()) << delay;
        FastForward(2);
        RunFrames(10);
        // Only a is asked for again, since b has already arrived.
        EXPECT_EQ(Wanted(Server().Requests().at(0)).size(), 1u);
        EXPECT_THAT(Server().TakePaths(), ElementsAre(kContent, "/cdn/a/a", "/cdn/b/a")) << delay;
    }
    // After the fifth retry the request gives up: 400 seconds is longer than the longest delay,
    // and nothing is sent. Failed retries are not announced to the caller either, so the log stays
    // empty.
    FastForward(400);
    EXPECT_THAT(Server().TakePaths(), IsEmpty());
    EXPECT_THAT(log, IsEmpty());
}

TEST_F(ResourcesProviderTest, EachFailureOfTheContentRequestHasItsReportAndItsRetry) {
    // A server error and a timeout are retried without a report. A 404 is final and not reported,
    // while an empty or unreadable answer is final and reported.
    const struct {
        Fault fault;
        std::string reported;
        bool isRetried;
    } cases[] = {{Fault::Status(503), "", true},
                 {Fault::Stall(), "", true},
                 {Fault::Status(404), "", false},
                 {Fault::Empty(), "no_data", false},
                 {Fault::Corrupt(), "parse_error", false}};
    for (const auto& each : cases) {
        SCOPED_TRACE(&each - cases);
        Resources().InvalidateResource("a");
        ClearEvents();
        // The fault hits one request only, so a retry, if there is one, succeeds and shows up in
        // the log.
        Server().Break(kContent, each.fault.Times(1));
        AskForPaths({"a"});
        FastForward(200);

        std::vector<std::string> expected = {"failed a"};
        if (each.isRetried) expected.push_back("retry a=A");
        EXPECT_EQ(Settle(), expected);
        EXPECT_EQ(HandledFailures().empty() ? "" : HandledFailures()[0].Param("reason"), each.reported);
    }
}

TEST_F(ResourcesProviderTest, TwoRequestsForOneResourceAreBothAnsweredHoweverTheyOverlap) {
    Warm({"b"});
    // The gap moves the second and third ask to a later stage of the first request: at 0 they join
    // before any frame has run, at 4 they come four frames into it. Each ask must get its own
    // answer in every case.
    for (int gap = 0; gap < 5; ++gap) {
        Resources().InvalidateResource("a");
        AskForBytes({"a"});
        RunFrames(gap);
        AskForBytes({"a"});
        AskForPaths({"a"});
        EXPECT_THAT(Settle(), ElementsAre("a=A", "a=A", "a=A")) << gap;
    }
}

TEST_F(ResourcesProviderTest, APartlyCachedListDeliversEveryId) {
    Warm({"a"});
    AskForBytes({"a", "b"});
    // The success callback can run more than once for one request: first with the cached part,
    // then with the whole list once the rest has been downloaded.
    EXPECT_THAT(Settle(), ElementsAre("a=A", "a=A b=B"));

    Resources().InvalidateResource("b");
    AskForPaths({"a", "b"});
    EXPECT_EQ(Settle().back(), "a=A b=B");

    AskForPaths({"a", "nowhere"});
    EXPECT_THAT(Settle(), UnorderedElementsAre("a=A", "failed nowhere"));
    EXPECT_EQ(HandledFailures().at(0).Param("message"), "missing resource");
}

TEST_F(ResourcesProviderTest, HandlesCountUpAndAreFinishedByEachStepThatCompletesThem) {
    Warm({"a"});
    EXPECT_TRUE(Resources().GetResourcePath("a")) << "a lookup takes no handle";
    const KGASRequestPtr partly = AskForBytes({"a", "b"});
    int finished = 0;
    partly->Finished.Subscribe(this, [&] { ++finished; });
    EXPECT_THAT(Settle(), ElementsAre("a=A", "a=A b=B"));
    EXPECT_EQ(finished, 2) << "once by the answer that leaves a out, once by the download of b";

    // Declared before the call because the callback reads it. This relies on bytes being delivered
    // after the call returns; within it, the handle would still be null.
    KGASRequestPtr cached;
    std::optional<bool> isFinishedFirst;
    cached = Resources().GetResourcesAsBytesArrays(
        {"a", "b"}, {this, [&](const ResourceBytesMap&) { isFinishedFirst = cached->IsFinished(); }}, {});
    Settle();
    EXPECT_EQ(isFinishedFirst, true);
    EXPECT_EQ(partly->Id(), 2u);
    EXPECT_EQ(cached->Id(), 3u);
}

TEST_F(ResourcesProviderTest, AWaitForAFileEndsAtOnceWhenItIsThereAndAfterFiveSecondsWhenNot) {
    Warm({"a"});
    std::vector<std::string> ended;
    for (const char* id : {"a", "nowhere"}) {
        // The callback carries no result: it runs in the same way for a file that is there and for
        // a wait given up, so a caller has to look for the file itself.
        StartRoutine(this, Resources().WaitForResourceExists(id, {this, [&ended, id] { ended.emplace_back(id); }}));
    }
    EXPECT_THAT(ended, ElementsAre("a")) << "within the call";
    RunFor(4.9);
    EXPECT_THAT(ended, ElementsAre("a"));
    RunFor(0.2);
    EXPECT_THAT(ended, ElementsAre("a", "nowhere"));
}

TEST_F(ResourcesProviderTest, ARetryDeliversWhatAnotherRequestHasCachedMeanwhile) {
    Application::SetOnline(false);
    AskForBytes({"a"});
    Application::SetOnline(true);
    AskForBytes({"b", "a"});
    FastForward(35);
    // The second request answers after each download with what it has so far, first b, then both.
    // The first request's retry, due after 30 seconds, then finds a in the cache.
    EXPECT_THAT(log, ElementsAre("failed a", "b=B", "a=A b=B", "retry a=A"));
}

TEST_F(ResourcesProviderTest, ARetryReportsThePathsOfEachDownloadAsItComes) {
    Application::SetOnline(false);
    AskForPaths({"a", "b"});
    // This request has no retry callback, so its failure is the only trace it leaves in the log.
    Resources().GetResourcesPaths({"b"}, {}, NoteFailure());
    Resources().GetResourcePath(
        "a", {this, [this](const std::string& path) { log.push_back("path " + File::ReadAllText(path)); }},
        {this, [this] { log.push_back("no path"); }},
        {this, [this](const std::string&) { log.push_back("retry path"); }});
    Application::SetOnline(true);
    FastForward(35);
    // When a arrives, the list request and the single-path request are both told; when b arrives,
    // the list request is told again with both paths.
    EXPECT_THAT(log, ElementsAre("failed a b", "failed b", "no path", "retry a=A", "retry path", "retry a=A b=B"));
}

// Looks among the root nodes only. The pointers hold just as long as the nodes live, so the tests
// call this afresh after anything that may destroy one.
std::vector<Node*> HelperNodes() {
    std::vector<Node*> found;
    for (Node* root : Scenes::Roots()) {
        if (root->Name() == RequestHelper::kNodeName && root->GetComponent<RequestHelper>()) found.push_back(root);
    }
    return found;
}

TEST_F(ResourcesProviderTest, ItsRoutinesRunOnAHelperObjectThatOutlivesSceneLoadsAndEndsThemWhenDestroyed) {
    Warm({"a"});
    ASSERT_EQ(HelperNodes().size(), 1u);
    Resources().InvalidateResource("a");
    // Being offline makes the request fail at once and leaves a retry pending across the scene
    // load.
    Application::SetOnline(false);
    AskForBytes({"a"});
    Application::SetOnline(true);
    Scenes::Register("Next", [] {});
    Scenes::Load("Next");
    RunFrames(2);
    ASSERT_EQ(HelperNodes().size(), 1u);
    FastForward(35);
    EXPECT_THAT(std::exchange(log, {}), ElementsAre("failed a", "retry a=A")) << "the load left the retry running";

    // A cache hit schedules an update check, and an offline request a retry: both end with the helper.
    Server().ForgetRequests();
    AskForBytes({"a"});
    ASSERT_TRUE(RunUntil([this] { return !log.empty(); })) << "its update check is due a tenth of a second later";
    Application::SetOnline(false);
    AskForBytes({"b"});
    Application::SetOnline(true);
    DestroyImmediate(HelperNodes().at(0));
    // Longer than the five retry delays together, which come to 30 + 60 + 120 + 240 + 300 = 750
    // seconds.
    FastForward(1000);
    EXPECT_THAT(log, ElementsAre("a=A", "failed b"));
    EXPECT_THAT(Server().TakePaths(), IsEmpty());
}

TEST_F(ResourcesProviderTest, EachProviderMakesItsHelperObjectAndTakesItAlong) {
    Resources();
    English language;
    const core::DocumentJsonProvider json;
    auto second = std::make_unique<ResourcesProvider>(
        Service<platform::IConfigController>(), KGASServerLink(), json,
        std::make_shared<DefaultRequestsHeadersProvider>(Service<platform::IQuilAppController>(), language), Network());
    EXPECT_EQ(HelperNodes().size(), 2u);
    second.reset();
    // The helper node is gone only after a frame has run, not as soon as the provider is
    // destroyed.
    RunFrames();
    EXPECT_EQ(HelperNodes().size(), 1u);
}

TEST_F(ResourcesProviderTest, FourRequestsRunAtOnceAndTheRestWaitByPriorityOldestFirst) {
    Warm({"a"});
    // Three stalled requests hold three of the four places, so everything after them passes
    // through the last place one at a time. The cached CDN list keeps coord out of the picture.
    Server().Break(kContent, Fault::Stall().Times(3));
    for (const char* id : {"s1", "s2", "s3"}) AskForBytes({id});
    RunFrames(2);
    Server().ForgetRequests();

    AskForBytes({"fourth"});
    AskForBytes({"low"}, -1);
    AskForBytes({"older"});
    AskForBytes({"newer"});
    AskForBytes({"high"}, 1);
    RunFrames();
    EXPECT_THAT(log, ElementsAre("failed fourth"));
    // None of these ids is published, so the order of the failures is the order in which the
    // requests ran: priority 1, then the two of priority 0 by age, then -1. The check above did
    // not empty the log, so the fourth appears again.
    EXPECT_THAT(Settle(), ElementsAre("failed fourth", "failed high", "failed older", "failed newer", "failed low"));
}

TEST_F(ResourcesProviderTest, WithoutACdnListRequestsTimeOutWhileTheListIsAskedForAgain) {
    Server().Break(kCoord, Fault::Status(500));
    // The bare call creates the provider, which sends for the CDN list without waiting for a
    // resource to be asked for.
    Resources();
    FastForward(215);
    EXPECT_EQ(Server().TakePaths().size(), 4u) << "at 0, 30, 90 and 210 seconds";

    // Asking for a resource sends for the list at once, outside the schedule, and sets the delay
    // back to 30 seconds.
    AskForBytes({"a"});
    FastForward(29);
    EXPECT_THAT(Server().TakePaths(), ElementsAre(kCoord));
    EXPECT_THAT(log, IsEmpty());
    FastForward(3);
    EXPECT_THAT(Server().TakePaths(), ElementsAre(kCoord)) << "the cool-downs have started again";

    Server().Mend();
    FastForward(32);
    EXPECT_THAT(log, ElementsAre("failed a", "retry a=A"));
}

TEST_F(ResourcesProviderTest, AnOfflineStartSendsNothingAndCountsAsAFailedAttempt) {
    Server().Break(kCoord, Fault::Status(500));
    Application::SetOnline(false);
    Resources();
    EXPECT_THAT(Server().TakePaths(), IsEmpty());

    Application::SetOnline(true);
    FastForward(29);
    EXPECT_THAT(Server().TakePaths(), IsEmpty()) << "no attempt before the first cool-down ends";
    FastForward(2);
    EXPECT_THAT(Server().TakePaths(), ElementsAre(kCoord));
    // 31 + 58 = 89 seconds is just short of 30 + 60; the two seconds after it pass that mark. Had
    // the offline attempt not counted, the delay here would be 30 seconds and a request would have
    // come at about 60.
    FastForward(58);
    EXPECT_THAT(Server().TakePaths(), IsEmpty()) << "the offline attempt drew the first delay";
    FastForward(2);
    EXPECT_THAT(Server().TakePaths(), ElementsAre(kCoord));
}

TEST_F(ResourcesProviderTest, AnAnswerWithoutCdnsDropsTheCachedListUntilOneBringsThem) {
    Warm({"a"});
    const Bytes stored = File::ReadAllBytes(CacheFile("coord"));
    EXPECT_EQ(storage::DeserializeContainer<CoordContentResponseModelV2>(stored).cdns, server::Backend::Cdns());
    // The route reads this variable anew on each request, so changing it below changes the
    // server's answer.
    bool hasCdns = false;
    Server().AddRoute("GET", kCoord, [&](const server::Request&) {
        const CoordResponseModelV2 answer{.success = true,
                                          .content = {hasCdns ? server::Backend::Cdns() : std::vector<std::string>()}};
        return server::Response::Binary(storage::SerializeContainer(answer));
    });
    RestartGame();
    Resources();
    Settle();

    AskForBytes({"b"});
    EXPECT_THAT(Settle(), IsEmpty()) << "b waits for a list";
    EXPECT_EQ(File::ReadAllBytes(CacheFile("coord")), stored) << "an empty list is not kept";
    // One request comes from the start and one from asking for b, which finds no list in memory
    // although the old one is still on disk.
    EXPECT_THAT(Server().TakePaths(), ElementsAre(kCoord, kCoord));

    hasCdns = true;
    Resources().InvalidateResource("a");
    AskForBytes({"a"});
    // The ask for a brings in a list at last, and b, which has waited since the earlier ask, is
    // served first.
    EXPECT_THAT(Settle(), ElementsAre("b=B", "a=A"));
}

// A fault while taking in the list, here in a listener of the new list, is reported under the coord address, and the
// list is asked for again after a cool-down rather than never.
TEST_F(ResourcesProviderTest, AFaultWhileTakingTheCdnListIsReportedAndTheListAskedForAgain) {
    English language;
    const AssetServiceLink link{
        Network(), KGASServerLink(),
        std::make_shared<DefaultRequestsHeadersProvider>(Service<platform::IQuilAppController>(), language),
        RequestHelper::Create()};
    const core::DocumentJsonProvider json;
    CacheController cache(json);
    // Constructing the controller is enough to send for the list. The listener below is added
    // before a frame runs, in time for the first answer.
    CoordController coord(link, cache);
    int updates = 0;
    coord.OnCDNsUpdated.Subscribe(this, [&] {
        if (++updates == 1) throw std::runtime_error("listener broke");
    });

    RunFor(1);
    ASSERT_EQ(HandledFailures().size(), 1u);
    EXPECT_EQ(HandledFailures()[0].Param("reason"), "parse_error");
    EXPECT_EQ(HandledFailures()[0].Param("object"), KGASServerLink().link + "coord");
    EXPECT_EQ(HandledFailures()[0].Param("message"), "listener broke");
    FastForward(31);
    EXPECT_EQ(updates, 2);
    EXPECT_EQ(Server().Requests(kCoord).size(), 2u);
}

TEST_F(ResourcesProviderTest, ABrokenCacheIsMendedByDownloadingAgain) {
    Warm({"a", "b"});
    File::WriteAllText(CacheFile("a"), "rotten");
    File::Delete(CacheFile("b.kvm"));
    File::WriteAllText(CacheFile("coord"), "junk");
    RestartGame();

    AskForBytes({"a", "b"});
    EXPECT_EQ(Settle().back(), "a=A b=B");
    // The rotten file and the missing meta are repaired without a report; only the unreadable CDN
    // list is reported.
    ASSERT_EQ(HandledFailures().size(), 1u);
    EXPECT_EQ(HandledFailures()[0].Param("object"), "coord");
}

TEST_F(ResourcesProviderTest, IdsFromTheServerCannotLeaveTheCache) {
    // The first two would land outside the cache folder. The other two stay inside but would
    // overwrite the CDN list and the meta file of a. Each is offered with the body "B", so a coord
    // file reading "B" would give such a write away.
    const ResourceIds hostile = {"../save/profile", (DataFolder() / "absolute").string(), "./coord", "a.kvm"};
    Server().AddRoute("POST", kContent, [&](const server::Request&) {
        ResourcesResponseModelV2 answer;
        for (const std::string& id : hostile) answer.value.push_back({.resourceId = id, .url = "b"});
        answer.value.push_back({.resourceId = "a", .url = "a"});
        return server::Response::Binary(storage::SerializeContainer(answer));
    });
    Resources().GetResourceAsBytesArray("a", {this, [this](const Bytes& bytes) { log.emplace_back(AsText(bytes)); }},
                                        {});
    EXPECT_THAT(Settle(), ElementsAre("A"));
    EXPECT_FALSE(File::Exists(DataFolder() / "files/save/profile") || File::Exists(DataFolder() / "absolute"));
    EXPECT_NE(File::ReadAllText(CacheFile("coord")), "B");
    EXPECT_EQ(HandledFailures().size(), hostile.size());

    // Invalidating deletes files, so it must refuse the same ids: seen from the cache folder,
    // "../keep" is this file.
    File::WriteAllText(DataFolder() / "files/keep", "");
    Resources().InvalidateResource("../keep");
    EXPECT_TRUE(File::Exists(DataFolder() / "files/keep"));
}

TEST_F(ResourcesProviderTest, AnUpdateCutShortAtAnyPointLeavesAWholeFileOrNone) {
    // Each round cuts the next file operation of the update. The first round in which the fault
    // does not fire has gone past the last operation, and the loop ends.
    for (int at = 1;; ++at) {
        Server().Publish("a", "old bytes");
        Resources().InvalidateResource("a");
        Warm({"a"});
        Server().Publish("a", "new bytes");
        // Made after Warm, so that the operations counted are those of the update and not of the
        // first download.
        const test::FileFault fault({.at = at, .kind = test::FileFault::Kind::Cut, .pathContains = "kgas_cache"});
        Resources().GetResourcePath("a");
        Settle();

        std::string text;
        // A missing file leaves the text empty, which matches neither version, so one of the two
        // must be in place after each cut.
        std::getline(std::ifstream(CacheFile("a")), text);
        EXPECT_THAT(text, testing::AnyOf("old bytes", "new bytes")) << at;
        if (!fault.Fired()) break;
    }
}

TEST_F(ResourcesProviderTest, AFullDiskFailsAPathRequestAfterFiveSeconds) {
    SetRemoteConfig(R"({"kgas_dev_analytics_enabled": 1})");
    Warm({"b"});
    const test::FileFault fault({.kind = test::FileFault::Kind::FailAlways,
                                 .operation = core::FileOperation::Write,
                                 .pathContains = "kgas_cache"});
    AskForPaths({"a"});
    // The failed write raises no immediate answer: the request waits five seconds for the file, so
    // the failure falls between 4.5 and 5.5 seconds.
    RunFor(4.5);
    EXPECT_THAT(log, IsEmpty());
    RunFor(1);
    EXPECT_THAT(log, ElementsAre("failed a"));
    EXPECT_EQ(HandledFailures().at(0).Param("reason"), "write_exception");
    std::vector<std::string> states;
    for (const auto& event : Events("kgas_resource_state")) states.push_back(event.Param("state"));
    // The "downloaded" belongs to b from Warm, which ran with the switch already on; a adds only
    // the failed write.
    EXPECT_THAT(states, ElementsAre("downloaded", "deleted_cache_failed")) << "a write that failed is no download";
}

TEST_F(ResourcesProviderTest, BytesThatTheCallerRejectsAtOnceDoNotStayInTheCache) {
    // The id is invalidated while its bytes are being delivered. Storing them must not bring the
    // file back afterwards, and the rejection must not start a second download.
    Resources().GetResourceAsBytesArray("a", {this, [this](const Bytes&) { Resources().InvalidateResource("a"); }}, {});
    Settle();
    EXPECT_EQ(Server().Requests("/cdn").size(), 1u);
    EXPECT_FALSE(Resources().IsResourceCached("a"));
}

/// The device as the headers see it; each case blanks a part of it.
struct HeaderValues final : IRequestsHeadersProvider {
    std::string kaid = "kaid-1", kuid = "kuid-1";
    int ram = 3072;
    std::string KAID() const override { return kaid; }
    std::string KUID() const override { return kuid; }
    int RAM() const override { return ram; }
    std::string Platform() const override { return "android"; }
    std::string AppVersion() const override { return "2.4.0"; }
    std::string ScreenResolution() const override { return "1080x2400"; }
    std::string Locale() const override { return "ar"; }
    std::string Status() const override { return "published"; }
};

// Keeps the order in which the headers are stored, so the comparisons below check order as well as
// content.
std::vector<std::string> Lines(const HttpHeaders& headers) {
    std::vector<std::string> lines;
    for (const auto& [name, value] : headers) lines.push_back(name + ": " + value);
    return lines;
}

TEST(RequestsHeadersTest, ContentHeadersLeaveOutWhatIsUnknownAndCoordHeadersNeverChange) {
    const struct {
        std::function<void(HeaderValues&)> blank;
        std::vector<std::string> absent;
        // The user agent is sent even without a kaid, and then starts with the slash.
        std::string userAgent;
    } cases[] = {{[](HeaderValues&) {}, {}, "kaid-1/2.4.0"},
                 {[](HeaderValues& values) { values.kuid.clear(); }, {"x-quil-kuid: kuid-1"}, "kaid-1/2.4.0"},
                 {[](HeaderValues& values) { values.ram = 0; }, {"x-quil-ram: 3072"}, "kaid-1/2.4.0"},
                 {[](HeaderValues& values) { values.kaid.clear(); }, {"x-quil-kaid: kaid-1"}, "/2.4.0"}};
    for (const auto& each : cases) {
        SCOPED_TRACE(&each - cases);
        HeaderValues values;
        each.blank(values);
        std::vector<std::string> expected = {"keep-alive: timeout=600, max=1000",
                                             "connection: keep-alive",
                                             "x-quil-ram: 3072",
                                             "x-quil-kaid: kaid-1",
                                             "x-quil-kuid: kuid-1",
                                             "x-quil-platform: android",
                                             "x-quil-app-version: 2.4.0",
                                             "x-quil-screen-resolution: 1080x2400",
                                             "x-quil-locale: ar",
                                             "x-quil-status: published",
                                             "user-agent: " + each.userAgent,
                                             "Content-Type: application/octet-stream"};
        // A blanked value drops its whole line rather than sending it empty; a ram of 0 counts as
        // unknown.
        for (const std::string& line : each.absent) std::erase(expected, line);
        EXPECT_EQ(Lines(RequestsHeaders::CreateForResource(values)), expected);
        // The coord request has the same four headers in each case, and only the user agent
        // follows the device's values.
        EXPECT_THAT(Lines(RequestsHeaders::CreateForCoord(values)),
                    ElementsAre("keep-alive: timeout=600, max=1000", "connection: keep-alive",
                                "user-agent: " + each.userAgent, "Content-Type: application/octet-stream"));
    }
}

}  // namespace
}  // namespace veltrix::net
