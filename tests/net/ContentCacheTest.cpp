/*
 * Checks a content provider that downloads bundles from a list of CDNs, verifies them, stores them
 * on disk and shares one download among its callers. The fixture publishes one bundle on a local
 * server and opens a provider; callbacks append short lines to a log, which the tests compare in
 * order. Many tests also damage the server's answers, the stored file or the list of cached paths,
 * and then look at the requests, reports and files that result. Reopening the provider makes it
 * start again from what is on disk.
 */
#include "core/app/ApplicationUtils.h"
#include "core/files/Directory.h"
#include "core/files/File.h"
#include "core/hashing/CrcCalculator.h"
#include "engine/assets/BundleWriter.h"
#include "engine/scene/Application.h"
#include "net/content_cache/KVCSContentProvider.h"
#include "platform/app/IQuilAppController.h"
#include "support/core/FileFault.h"
#include "support/net/BackendFixture.h"

namespace veltrix::net {
namespace {

using core::File;
using test::Fault;
using testing::ElementsAre;
using testing::IsEmpty;

// Two folders deep, so that pruning can be seen to remove "a/b" while "a" stays.
constexpr const char* kPath = "a/b/cup.bundle";

class ContentCacheTest : public test::BackendFixture {
protected:
    ContentCacheTest() {
        Server().Publish(kPath, bundle);
        Open();
    }

    // Replaces the provider: emplace destroys the old one before it builds the next, which then
    // reads the list of cached files from disk.
    void Open() {
        provider.emplace(Service<platform::IQuilAppController>(), Network(), core::FileDataType::OpsContent, "awards");
    }

    /// A request whose callbacks write to `log`.
    KVCSContentRequest Caller(const std::string& name) {
        // The callbacks copy the name, since they run long after this call has returned, but they
        // reach the log through the fixture. The CRC is that of the published bundle, and each CDN
        // ends in a slash because the content path is appended to it: "/cdn/a/" gives
        // "/cdn/a/a/b/cup.bundle".
        return {
            .contentPath = kPath,
            .onSuccess = {this,
                          [=, this](BundlePtr loaded) { log.push_back(name + " got " + *loaded->LoadText("text")); }},
            .onFailed = {this, [=, this] { log.push_back(name + " failed"); }},
            .crc = core::CrcCalculator::GetCrc(bundle),
            .cdns = {BackendUrl("/cdn/a/"), BackendUrl("/cdn/b/")},
            .onCached = {this, [=, this](const std::string& cdn) {
                             log.push_back(name + " cached");
                             cachedFrom = cdn;
                         }}};
    }

    // Runs ten frames, then hands over the log and empties it, so each check sees only what
    // happened since the last one. Ten frames do not wait out a retry delay.
    std::vector<std::string> Settle() {
        RunFrames(10);
        return std::exchange(log, {});
    }

    // Gives the place on disk of a path in the "awards" store. The name is appended as it is, so
    // it may also lead out of the store.
    static std::string StoreFile(const std::string& name) {
        return core::ApplicationUtils::OpsResources() + "/com.tolvane.kvcs/awards/" + name;
    }

    const Bytes bundle = BundleWriter().AddData("text", AsBytes("cup")).Finish();
    std::optional<KVCSContentProvider> provider;
    std::vector<std::string> log;
    /// The CDN that the last verified copy came from.
    std::string cachedFrom;
};

TEST_F(ContentCacheTest, CallersShareOneDownloadAndTheNextRunNeedsNoNetwork) {
    // The first caller only wants the file cached and so hears of nothing else; the second joins
    // the running download and also gets the bundle.
    provider->CacheContent(Caller("first"));
    provider->RequestContent(Caller("second"));
    EXPECT_THAT(Settle(), ElementsAre("first cached", "second cached", "second got cup"));
    EXPECT_EQ(Server().Requests().size(), 1u);
    EXPECT_EQ(cachedFrom, BackendUrl("/cdn/a/"));

    RestartGame();
    Open();
    Application::SetOnline(false);
    provider->RequestContent(Caller("later"));
    // The log is read without running a frame: a cached bundle is delivered within the call
    // itself. There is no "cached" line, because nothing was downloaded.
    EXPECT_THAT(log, ElementsAre("later got cup"));
}

TEST_F(ContentCacheTest, BadBytesMoveOnToTheNextCdnAndNameTheOneAtFault) {
    // Three corrupt answers cover one and a half requests: the first caller spends two, on CDN a
    // and then b, and fails. The second caller meets the third on a and gets good bytes from b.
    Server().Break("/cdn/", Fault::Corrupt().Times(3));
    provider->RequestContent(Caller("unlucky"));
    EXPECT_THAT(Settle(), ElementsAre("unlucky failed"));
    // Bytes that fail their CRC must not stay where a later request would look for them.
    EXPECT_FALSE(File::Exists(StoreFile(kPath)));
    ASSERT_EQ(Events("kvcs_crcfail").size(), 2u);
    EXPECT_EQ(Events("kvcs_crcfail")[1].Param("cdn"), BackendUrl("/cdn/b/"));

    provider->RequestContent(Caller("lucky"));
    EXPECT_THAT(Settle(), ElementsAre("lucky cached", "lucky got cup"));
    EXPECT_TRUE(provider->ContentCached(kPath));
}

TEST_F(ContentCacheTest, AFileOfAnotherSizeThanAskedIsRefusedOnEveryCdn) {
    // The size is checked both for a download into the cache and for one into memory.
    for (const bool toCache : {true, false}) {
        KVCSContentRequest request = Caller("sized");
        request.cacheAvailable = toCache;
        // A CRC of 0 means unchecked, so the size alone has to refuse the file.
        request.crc = 0;
        request.sizeBytes = bundle.size() + 1;
        provider->RequestContent(request);
        EXPECT_THAT(Settle(), ElementsAre("sized failed")) << toCache;
        EXPECT_FALSE(provider->ContentCached(kPath));
    }
    KVCSContentRequest exact = Caller("exact");
    exact.sizeBytes = bundle.size();
    provider->RequestContent(exact);
    EXPECT_THAT(Settle(), ElementsAre("exact cached", "exact got cup"));
}

TEST_F(ContentCacheTest, AnUncheckedDownloadIntoMemoryReachesTheCacheForAJoiner) {
    // With neither cache nor CRC asked for, the bundle goes straight to the caller and leaves
    // nothing on disk.
    KVCSContentRequest uncached = Caller("memory");
    uncached.cacheAvailable = false;
    uncached.crc = 0;
    provider->RequestContent(uncached);
    EXPECT_THAT(Settle(), ElementsAre("memory got cup"));
    EXPECT_FALSE(provider->ContentCached(kPath));

    provider->RequestContent(uncached);
    // Joining changes the running download: it now ends in the cache, and every caller of it hears
    // so, even the one that asked for memory only. The "cached" lines all come before the bundle
    // is handed out.
    provider->CacheContent(Caller("joiner"));
    EXPECT_THAT(Settle(), ElementsAre("memory cached", "joiner cached", "memory got cup"));
    EXPECT_TRUE(provider->ContentCached(kPath));
    EXPECT_EQ(cachedFrom, BackendUrl("/cdn/a/"));
}

TEST_F(ContentCacheTest, ACachedFileThatDoesNotLoadIsFetchedAgain) {
    provider->CacheContent(Caller("warm"));
    Settle();
    // The list still names the file as cached, so the damage only shows when the bundle is loaded.
    File::WriteAllText(StoreFile(kPath), "rotten");
    provider->RequestContent(Caller("reader"));
    EXPECT_THAT(Settle(), ElementsAre("reader cached", "reader got cup"));
    EXPECT_EQ(HandledFailures().at(0).Param("message"), "error on load asset bundle from file");
}

TEST_F(ContentCacheTest, AnErrorOnTheWayToTheBundleIsReportedAndGivesNone) {
    // A list whose second look-up of the file fails, after the file was found.
    struct FailingList final : ICachedContentProvider {
        // The list claims to have everything, so the controller goes on to ask for the path.
        bool HasContent(const std::string&) const override { return true; }
        void AddContent(const std::string&) override {}
        void RemoveContent(const std::string&) override {}
        std::string GetContentPath(const std::string& path) const override {
            if (++lookUps > 1) throw std::runtime_error("list gone");
            return StoreFile(path);
        }
        // Mutable because GetContentPath is const; the first call returns a path and each later
        // one throws.
        mutable int lookUps = 0;
    };
    core::Directory::CreateParentOf(StoreFile(kPath));
    // The bundle on disk is whole, so that a null result can only come from the failing list.
    File::WriteAllBytes(StoreFile(kPath), bundle);
    ClearEvents();
    KVCSCacheController cache(std::make_unique<FailingList>());
    EXPECT_EQ(cache.GetContent(kPath), nullptr);
    const auto failures = HandledFailures();
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0].Param("reason"), "read_exception");
    EXPECT_EQ(failures[0].Param("object"), kPath);
    EXPECT_EQ(failures[0].Param("message"), "list gone");
    EXPECT_TRUE(File::Exists(StoreFile(kPath))) << "a failed look-up is no bad file";
}

TEST_F(ContentCacheTest, AFileTestThatFailsReadsAsAbsentWithItsReport) {
    ClearEvents();
    // 300 characters exceed the 255 bytes that common Linux file systems allow for a name, so the
    // look-up ends in an error and not in a plain "not found".
    const std::string tooLong = StoreFile(std::string(300, 'x'));
    core::Directory::CreateParentOf(tooLong);
    EXPECT_FALSE(provider->CacheController().FileExists(tooLong));
    // A missing folder is ordinary absence and adds no report, which leaves the single one counted
    // below.
    EXPECT_FALSE(provider->CacheController().FileExists(StoreFile("missing/file")));
    const auto failures = HandledFailures();
    ASSERT_EQ(failures.size(), 1u) << "absence alone is no failure";
    EXPECT_EQ(failures[0].Param("reason"), "no_file");
    EXPECT_EQ(failures[0].Param("object"), tooLong);
}

TEST_F(ContentCacheTest, InvalidatingPrunesOnlyTheFoldersThatItEmptied) {
    provider->CacheContent(Caller("warm"));
    Settle();
    // A second file in "a" keeps that folder alive when the bundle and its folder "a/b" are
    // removed.
    File::WriteAllText(StoreFile("a/other"), "");
    provider->InvalidateContent(kPath);
    EXPECT_FALSE(provider->ContentCached(kPath) || core::Directory::Exists(StoreFile("a/b")));

    // This file was written directly and never listed, yet invalidating deletes it too. That
    // empties "a", which goes as well; the store's own folder stays, since it holds the list.
    provider->InvalidateContent("a/other");
    EXPECT_FALSE(core::Directory::Exists(StoreFile("a")));
    EXPECT_TRUE(File::Exists(StoreFile("kvcs_content.data")));
}

TEST_F(ContentCacheTest, APathOutsideTheStoreOrNoCdnFailsWithoutARequest) {
    // The store's folder has to exist for ".." to resolve, so that the neighbour is a real file
    // within reach of a plain path join.
    core::Directory::Create(StoreFile(""));
    File::WriteAllText(StoreFile("../neighbour"), "mine");
    // One path leaves the store, one is the store's own list, and an empty one names no file.
    for (const char* path : {"../neighbour", "kvcs_content.data", ""}) {
        KVCSContentRequest request = Caller("hostile");
        request.contentPath = path;
        provider->RequestContent(request);
        // Invalidating takes the same paths and must not delete the neighbour, which is read back
        // after the loop.
        provider->InvalidateContent(path);
        EXPECT_THAT(Settle(), ElementsAre("hostile failed")) << path;
    }
    EXPECT_EQ(File::ReadAllText(StoreFile("../neighbour")), "mine");

    KVCSContentRequest nowhere = Caller("nowhere");
    nowhere.cdns.clear();
    provider->RequestContent(nowhere);
    // With no CDN to ask, the failure is reported within the call; no frame has run since.
    EXPECT_THAT(log, ElementsAre("nowhere failed"));
    EXPECT_THAT(Server().Requests(), IsEmpty());
}

TEST_F(ContentCacheTest, AListThatCannotBeReadStartsEmptyWithItsReport) {
    // Each case pairs what the list file holds with the reason to be reported. No file at all is a
    // normal first start and reports nothing; an empty file and an unreadable one do.
    const struct {
        std::optional<std::string> list;
        std::optional<std::string> reason;
    } cases[] = {
        {std::nullopt, std::nullopt},
        {"", "no_data"},
        {"\x02garbage", "serialize_error"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.reason.value_or("none"));
        core::Directory::CreateParentOf(StoreFile(kPath));
        // The bundle is present in every case, so the cache's "no" shows that a file counts only
        // when the list names it.
        File::WriteAllBytes(StoreFile(kPath), bundle);
        if (each.list) {
            File::WriteAllText(StoreFile("kvcs_content.data"), *each.list);
        } else if (File::Exists(StoreFile("kvcs_content.data"))) {
            // The file may have been left by the fixture's own provider.
            File::Delete(StoreFile("kvcs_content.data"));
        }
        // Cleared before opening, because the list is read, and its failure reported, while the
        // provider is built.
        ClearEvents();
        Open();
        EXPECT_FALSE(provider->ContentCached(kPath));
        const auto failures = HandledFailures();
        ASSERT_EQ(failures.size(), each.reason ? 1u : 0u);
        if (each.reason) EXPECT_EQ(failures[0].Param("reason"), *each.reason);
    }

    // Listing a path twice leaves the file as it was.
    provider->CacheController().MarkContentCached(kPath);
    EXPECT_TRUE(provider->ContentCached(kPath));
    // A marker in place of the real list: if the second call wrote the list again, this text would
    // be gone.
    File::WriteAllText(StoreFile("kvcs_content.data"), "stale");
    provider->CacheController().MarkContentCached(kPath);
    EXPECT_EQ(File::ReadAllText(StoreFile("kvcs_content.data")), "stale");
}

TEST_F(ContentCacheTest, ForcingGivesUpOnACdnWithoutWaitingOutItsDelays) {
    // CDN a fails for good and b only once. The request leaves a at once, fails on b, and then
    // waits for its retry, so the log is still empty.
    Server().Break("/cdn/a/", Fault::Status(503));
    Server().Break("/cdn/b/", Fault::Status(503).Times(1));
    provider->RequestContent(Caller("hasty"));
    EXPECT_THAT(Settle(), IsEmpty());
    // Runs the waiting attempt on b now; b has recovered, so the bundle arrives without the delay.
    provider->ForceUseLastAttemptRequestContent(kPath);
    EXPECT_THAT(Settle(), ElementsAre("hasty cached", "hasty got cup"));
}

// A CDN with another behind it is left at its first failure; the last one is retried on the schedule, and then the
// download ends.
TEST_F(ContentCacheTest, EachCdnIsTriedInTurnAndOnlyTheLastWaitsOutItsRetries) {
    for (const Fault& fault : {Fault::Status(500), Fault::Status(404), Fault::Cut(), Fault::Empty()}) {
        SCOPED_TRACE(static_cast<int>(fault.kind));
        // Each round starts afresh: no fault, no recorded paths and no cached file, since a file
        // left by the round before would make a download needless.
        Server().Mend();
        Server().TakePaths();
        Server().Break("/cdn/a/", fault);
        provider->InvalidateContent(kPath);
        provider->CacheContent(Caller("cup"));
        EXPECT_THAT(Settle(), ElementsAre("cup cached"));
        EXPECT_THAT(Server().TakePaths(), ElementsAre("/cdn/a/a/b/cup.bundle", "/cdn/b/a/b/cup.bundle"));
        EXPECT_EQ(cachedFrom, BackendUrl("/cdn/b/"));
    }

    provider->InvalidateContent(kPath);
    Server().Break("/cdn/", Fault::Status(500));
    provider->CacheContent(Caller("down"));
    // The retry delays of 60, 120, 240 and 300 seconds put the last attempt at 12 minutes; thirty
    // one-minute steps go well past it and would show a sixth.
    for (int minute = 0; minute < 30; ++minute) FastForward(60);
    EXPECT_THAT(log, ElementsAre("down failed"));
    const std::vector<std::string> paths = Server().TakePaths();
    EXPECT_EQ(std::ranges::count(paths, "/cdn/a/a/b/cup.bundle"), 1);
    EXPECT_EQ(std::ranges::count(paths, "/cdn/b/a/b/cup.bundle"), 5) << "0, 1, 3, 7 and 12 minutes";
}

// A stalled CDN is left at the caller's time-out, even for a download that only fills the cache: without one, it
// would hold the file and a slot of the network client for good.
TEST_F(ContentCacheTest, AStalledCdnIsLeftAtTheTimeOutOfEvenACachingOnly) {
    Server().Break("/cdn/a/", Fault::Stall());
    KVCSContentRequest caller = Caller("cup");
    caller.timeOutSeconds = 30;
    provider->CacheContent(std::move(caller));
    // 25 seconds lie within the time-out of 30, so only CDN a has been asked; ten more make 35,
    // and b has taken over.
    FastForward(25);
    EXPECT_THAT(Server().TakePaths(), ElementsAre("/cdn/a/a/b/cup.bundle"));
    FastForward(10);
    EXPECT_THAT(Settle(), ElementsAre("cup cached"));
    EXPECT_THAT(Server().TakePaths(), ElementsAre("/cdn/b/a/b/cup.bundle"));
    Server().Mend();
}

// A download into the cache needs its folder first: one that cannot be made is reported, and no CDN is asked.
TEST_F(ContentCacheTest, AFolderThatCannotBeMadeFailsEveryCdnWithItsReport) {
    // Only the making of this folder fails; reads, writes and other folders work as usual.
    const test::FileFault fault({.kind = test::FileFault::Kind::FailAlways,
                                 .operation = core::FileOperation::CreateDirectory,
                                 .pathContains = "awards/a/b"});
    provider->CacheContent(Caller("cup"));
    EXPECT_THAT(Settle(), ElementsAre("cup failed"));
    EXPECT_THAT(Server().Requests(), IsEmpty());
    const auto failures = HandledFailures();
    ASSERT_EQ(failures.size(), 2u) << "one for each CDN";
    EXPECT_EQ(failures[0].Param("reason"), "invalid_value");
    EXPECT_EQ(failures[0].Param("object"), kPath);
}

// Nothing loads a file that is only cached, so caching it again checks it, and fetches it again when damaged.
TEST_F(ContentCacheTest, CachingAgainFetchesAFileDamagedOnDisk) {
    provider->CacheContent(Caller("warm"));
    Settle();
    const Bytes whole = File::ReadAllBytes(StoreFile(kPath));
    // Cuts the file to half its length while the list goes on naming it as cached.
    File::WriteAllBytes(StoreFile(kPath), Bytes(whole.begin(), whole.begin() + whole.size() / 2));
    // A restart and a new provider, so that only the disk can tell whether the file is good.
    RestartGame();
    Open();
    Server().TakePaths();
    provider->CacheContent(Caller("again"));
    EXPECT_THAT(Settle(), ElementsAre("again cached"));
    EXPECT_EQ(File::ReadAllBytes(StoreFile(kPath)), whole);
    EXPECT_EQ(Server().TakePaths().size(), 1u);

    // With the file whole, caching again does nothing: no request, and neither the cached nor the
    // failed callback.
    provider->CacheContent(Caller("whole"));
    EXPECT_THAT(Settle(), IsEmpty());
    EXPECT_THAT(Server().TakePaths(), IsEmpty());
}

}  // namespace
}  // namespace veltrix::net
