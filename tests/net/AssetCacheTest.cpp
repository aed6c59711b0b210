/*
 * Checks the asset service's cache on disk: the layout of its records, the conversion of an older
 * JSON cache, the sweep of expired entries, and reads and writes that meet missing, damaged or
 * slow files. Tests put files straight into the cache folder, a resource under its id and its meta
 * beside it with ".kvm" added. They then build a CacheController and run frames to let its work
 * finish, or use CacheFiles for the file rules alone. Failures come back as analytics events that
 * go out on a later turn, so a frame has to run before they are checked.
 */
#include <future>

#include <nlohmann/json.hpp>

#include "core/files/Directory.h"
#include "core/files/File.h"
#include "core/files/FileSeam.h"
#include "core/hashing/CrcCalculator.h"
#include "core/json/JsonProvider.h"
#include "engine/base/Clock.h"
#include "net/asset_service/KGASFacade.h"
#include "net/asset_service/KgasAnalytics.h"
#include "net/asset_service/cache/CacheController.h"
#include "net/asset_service/cache/CacheFiles.h"
#include "storage/Serializer.h"
#include "support/platform/PlatformFixture.h"

namespace veltrix::net {
namespace {

using core::File;

/// Reads as the game's codec does, and keeps every text it was given.
class RecordingJson final : public core::IJsonProvider {
public:
    std::string Write(const Json& document) const override { return _codec.Write(document); }
    Json Parse(std::string_view text) const override {
        // Recorded before parsing, so a text that makes the codec throw is kept too, such as "{not
        // json".
        parsed.emplace_back(text);
        return _codec.Parse(text);
    }

    // Mutable because Parse is const in the interface and still has to record.
    mutable std::vector<std::string> parsed;

private:
    core::DocumentJsonProvider _codec;
};

class AssetCacheTest : public test::PlatformFixture {
protected:
    RecordingJson _json;

    // An empty name gives the folder itself, which is how a test deletes the whole cache.
    std::string CacheFile(const std::string& name) const { return DataFolder() / "files/kgas_cache" / name; }

    void Put(const std::string& name, std::string_view text) const {
        // Names may hold a subfolder, as "sub/good" does, and the cache folder itself may not
        // exist yet.
        core::Directory::CreateParentOf(CacheFile(name));
        File::WriteAllText(CacheFile(name), text);
    }

    // Writes a resource with its meta in the older JSON form. That form carries no CRC, so after
    // conversion the CRC is 0.
    void PutLegacy(const std::string& id, int expirationSeconds, std::string_view lastAccess) const {
        Put(id, "bytes");
        Put(id + ".kvm", fmt::format(R"({{"ETag": "a1", "ExpirationSeconds": {}, "LastAccessTimeUtc": "{}"}})",
                                     expirationSeconds, lastAccess));
    }
};

TEST_F(AssetCacheTest, RecordsHaveTheirWireLayout) {
    const Bytes request = {1, 5, 0, 1,   0,   19,  0, 0, 0, 6, 0, 25, 0, 0, 0, 7, 0, 0, 0,  // header
                           6, 1, 1, 211, 208, 208,                                          // description
                           6, 1, 0, 1,   0,   'a', 0, 0};
    EXPECT_EQ(storage::SerializeContainer(ResourcesRequest{{{"a", ""}}}), request);
    // For these records just the total length is pinned, which shows a field that is added or
    // dropped but not two that change places.
    EXPECT_EQ(storage::SerializeContainer(ResourcesResponseModelV2()).size(), 20u + 17 + 2);
    EXPECT_EQ(storage::SerializeContainer(CoordResponseModelV2()).size(), 20u + 14 + 5);
    EXPECT_EQ(storage::SerializeContainer(CachedResourceMetaV2()).size(), 20u + 10 + 12);
    EXPECT_FALSE(KGASFacade::IsTypeSupported<ResourceResponseModel>());
    // Another record's container is refused with the decoder's reason, not thrown.
    std::string error;
    EXPECT_FALSE(
        KGASFacade::TryDeserialize<CoordResponseModelV2>(storage::SerializeContainer(CachedResourceMetaV2()), &error));
    EXPECT_FALSE(error.empty());
}

TEST_F(AssetCacheTest, AJsonCacheIsConvertedOnce) {
    PutLegacy("sub/good", 3600, "01/31/2024 17:05:09");
    Put("bad", "bytes");
    Put("bad.kvm", "{not json");
    Put("coord", R"({"cdn": ["https://one"]})");
    // With braces this is a temporary that is gone at the end of the statement; with parentheses
    // it would declare a variable named _json. The second controller below finds what this one
    // left on disk.
    CacheController{_json};
    RunFrames();
    EXPECT_THAT(_json.parsed, testing::UnorderedElementsAre(testing::HasSubstr("\"a1\""), "{not json",
                                                            testing::HasSubstr("https://one")))
        << "the older files are read with the codec given";
    // Emptied so that the next check sees what the second controller reads: nothing, since the
    // cache is already converted.
    _json.parsed.clear();
    CacheController cache(_json);
    RunFrames();
    EXPECT_THAT(_json.parsed, testing::IsEmpty());

    const CachedResourceMetaV2 meta = cache.GetCachedResourceMeta("sub/good").value();
    EXPECT_TRUE(meta.eTag == "a1" && meta.expirationSeconds == 3600 && meta.crc == 0);
    EXPECT_EQ(meta.lastAccessTimeUtc, "01/31/2024 17:05:09");
    EXPECT_EQ(storage::DeserializeContainer<CoordContentResponseModelV2>(*cache.GetCoordsContent()).cdns.at(0),
              "https://one");
    // A meta that can't be read is deleted and reported, while its resource stays until someone
    // asks for it.
    EXPECT_FALSE(File::Exists(CacheFile("bad.kvm")));
    ASSERT_EQ(HandledFailures().size(), 1u);
    EXPECT_EQ(HandledFailures()[0].Param("reason"), "migration_exeption");

    // Without a known CRC the bytes pass unchecked; without a meta they are thrown away.
    ResourceBytesMap read;
    cache.ProvideResourcesAsDictionary({"sub/good", "bad"}, 30, {this, [&](ResourceBytesMap hits) { read = hits; }});
    RunFrames();
    EXPECT_EQ(read, (ResourceBytesMap{{"sub/good", ToBytes("bytes")}}));
    EXPECT_FALSE(cache.IsResourceCached("bad"));
    // Delivering a resource counts as an access, so the converted time of 2024 gives way to the
    // current time of the test clock.
    EXPECT_EQ(cache.GetCachedResourceMeta("sub/good")->lastAccessTimeUtc, "03/14/2026 12:00:00");
}

TEST_F(AssetCacheTest, ALegacyListWithoutCdnsIsReportedAndLeftInPlace) {
    const struct {
        std::string text;
        bool isParsed;
    } cases[] = {{R"({"cdn": []})", true}, {R"({"other": 1})", true}, {"{not json", false}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.text);
        // Also removes the mark that the cache has been converted; with it in place the next case
        // would not be converted at all.
        core::Directory::Delete(CacheFile(""));
        ClearEvents();
        Put("coord", each.text);
        CacheController{_json};
        RunFrames();

        EXPECT_EQ(File::ReadAllText(CacheFile("coord")), each.text);
        // The mark is set although the list failed, so a later start doesn't try the same list
        // again.
        EXPECT_TRUE(File::Exists(CacheFile("migrated_to_binary.kvm")));
        ASSERT_EQ(HandledFailures().size(), 1u);
        EXPECT_EQ(HandledFailures()[0].Param("reason"), "migration_exeption");
        // A list that parses but has no CDNs is reported by its name, one that doesn't parse by
        // its full path.
        EXPECT_EQ(HandledFailures()[0].Param("object"), each.isParsed ? "coord" : CacheFile("coord"));
        if (each.isParsed) EXPECT_EQ(HandledFailures()[0].Param("message"), "incorrect coord");
    }

    // A first run has no folder at all: it is made, and marked as converted.
    core::Directory::Delete(CacheFile(""));
    CacheController{_json};
    RunFrames();
    EXPECT_TRUE(File::Exists(CacheFile("migrated_to_binary.kvm")));
}

TEST_F(AssetCacheTest, TheSweepDeletesOnlyWhatHasExpired) {
    // Noon, with a lifetime of 3600 seconds, puts the limit at 11:00:00. An access at exactly that
    // time has expired; one at 11:00:01 has a second left.
    Clock::SetManual(DateTime::From(2026, 3, 14, 12));
    PutLegacy("expired", 3600, "03/14/2026 11:00:00");
    PutLegacy("fresh", 3600, "03/14/2026 11:00:01");
    // A lifetime of 0 means the resource doesn't expire, however old its last access.
    PutLegacy("forever", 0, "01/01/2020 00:00:00");
    // A time that can't be read keeps the resource. The same rule spares no-month, with its month
    // 13, and no-hour, where 13:00 can't go with PM.
    PutLegacy("undated", 3600, "some day");
    // Long expired and still kept, because the sweep doesn't go into subfolders.
    PutLegacy("sub/expired", 3600, "01/01/2020 00:00:00");
    // The access time is read as the invariant culture reads any date and time, not in the written form alone.
    PutLegacy("short-fields", 3600, "3/14/2026 11:00");
    PutLegacy("morning", 3600, " 3/14/2026 11:00:00 AM ");
    PutLegacy("sortable", 3600, "2026-03-14T11:00:00Z");
    PutLegacy("fresh-morning", 3600, "3/14/2026 11:00:01.5 am");
    PutLegacy("no-month", 3600, "13/14/2026 11:00:00");
    PutLegacy("no-hour", 3600, "3/14/2026 13:00 PM");
    // The metas are in the JSON form, so this one start has to convert them as well as sweep.
    const CacheController cache(_json);
    RunFrames();

    for (const char* id : {"expired", "short-fields", "morning", "sortable"}) {
        EXPECT_FALSE(cache.IsResourceCached(id) || File::Exists(CacheFile(id) + ".kvm")) << id;
    }
    for (const char* id : {"fresh", "forever", "undated", "sub/expired", "fresh-morning", "no-month", "no-hour"}) {
        EXPECT_TRUE(cache.IsResourceCached(id)) << id;
    }
}

TEST_F(AssetCacheTest, AWriteWhoseFolderCannotBeMadeIsRefusedAtOnce) {
    // A file by this name already stands where "taken/a" needs a folder, so the folder can't be
    // made.
    Put("taken", "a file where the folder should be");
    CacheController cache(_json);
    RunFrames();
    // Starts empty to tell a callback that said false from one that never came. It is checked
    // before any frame runs, so the refusal must arrive within the call; the report of it needs
    // the frames below.
    std::optional<bool> written;
    cache.CacheResource("taken/a", ToBytes("bytes"), {}, {this, [&](bool isWritten) { written = isWritten; }});
    EXPECT_EQ(written, false);
    RunFrames();
    ASSERT_EQ(HandledFailures().size(), 1u);
    EXPECT_EQ(HandledFailures()[0].Param("reason"), "write_exception");
    EXPECT_EQ(HandledFailures()[0].Param("object"), "taken/a");
}

TEST_F(AssetCacheTest, AnAccessToAResourceWithoutAMetaGivesItANewOne) {
    Clock::SetManual(DateTime::From(2026, 3, 14, 12));
    Put("lone", "bytes");
    // Used without a controller, so neither conversion nor sweep takes part.
    CacheFiles files;
    files.UpdateLastAccessTime("lone");
    const CachedResourceMetaV2 meta = files.ReadMeta("lone").value();
    // The new meta knows nothing but the time. Its lifetime of 0 keeps the sweep away, and its CRC
    // of 0 lets the bytes pass unchecked.
    EXPECT_TRUE(meta.eTag.empty() && meta.expirationSeconds == 0 && meta.crc == 0);
    EXPECT_EQ(meta.lastAccessTimeUtc, "03/14/2026 12:00:00");
}

// A resource is delivered only with a meta whose CRC is 0 or the bytes' own; else both files go, so that the next
// request downloads it again. An empty meta is no meta, but its read alone leaves it in place.
TEST_F(AssetCacheTest, AByteReadDeliversOnlyWhatItsMetaVouchesForAndDeletesTheRest) {
    const uint32_t crc = core::CrcCalculator::GetCrc(ToBytes("bytes"));
    const struct {
        const char* id;
        std::optional<uint32_t> metaCrc;
        bool isDelivered;
    } cases[] = {{"unchecked", 0, true},
                 {"sound", crc, true},
                 {"garbled", crc + 1, false},
                 {"lone", {}, false},
                 {"empty-meta", {}, false}};
    for (const auto& c : cases) {
        Put(c.id, "bytes");
        if (c.metaCrc) {
            File::WriteAllBytes(CacheFile(std::string(c.id) + ".kvm"),
                                storage::SerializeContainer(CachedResourceMetaV2{.crc = *c.metaCrc}));
        }
    }
    Put("empty-meta.kvm", "");
    CacheFiles files;
    // Has to come before the loop below, where Read deletes this resource together with its empty
    // meta.
    EXPECT_FALSE(files.ReadMeta("empty-meta"));
    EXPECT_TRUE(File::Exists(CacheFile("empty-meta.kvm")));

    for (const auto& c : cases) {
        EXPECT_EQ(files.Read(c.id).has_value(), c.isDelivered) << c.id;
        EXPECT_EQ(File::Exists(CacheFile(c.id)), c.isDelivered) << c.id;
        EXPECT_EQ(File::Exists(CacheFile(std::string(c.id) + ".kvm")), c.isDelivered) << c.id;
    }
}

TEST_F(AssetCacheTest, AReadThatOutlastsItsTimeOutFailsOnceAndItsLateBytesAreDropped) {
    CacheController cache(_json);
    RunFrames();
    Put("slow", "bytes");
    // This meta has a CRC of 0, so the bytes would be delivered if they came in time; nothing but
    // the delay can make the read fail.
    File::WriteAllBytes(CacheFile("slow.kvm"), storage::SerializeContainer(CachedResourceMetaV2{}));
    std::promise<void> release;
    // The read is held until the promise is set. share() turns the move-only future into one that
    // can be copied along with the lambda and waited on more than once. Reads of other paths, the
    // meta's among them, go through.
    core::FileSeam::SetInterceptor([released = release.get_future().share(), slow = CacheFile("slow")](
                                       core::FileOperation operation, const std::string& path) {
        if (operation == core::FileOperation::Read && path == slow) released.wait();
        return core::FileVerdict{};
    });
    std::vector<std::optional<Bytes>> outcomes;
    cache.ProvideResourceAsBytesArray("slow", 1,
                                      {this, [&](std::optional<Bytes> bytes) { outcomes.push_back(bytes); }});
    // The worker stays blocked until the promise is set below, so these frames must go on without
    // waiting for it. They carry the time past the limit of 1 given above.
    for (int frame = 0; frame < 70; ++frame) RunFrameWhileWorkersRun();
    EXPECT_EQ(outcomes, std::vector<std::optional<Bytes>>{std::nullopt});

    release.set_value();
    // Gives the late bytes their chance to arrive; a second outcome would show up in the count
    // below.
    RunFrames(2);
    // Taken out only after the held read has ended. The interceptor is set through a static call
    // and would otherwise still be there for later tests.
    core::FileSeam::SetInterceptor({});
    EXPECT_EQ(outcomes.size(), 1u);
    EXPECT_TRUE(cache.IsResourceCached("slow")) << "a slow read is no broken resource";
}

TEST_F(AssetCacheTest, AReportGoesOutOnTheNextTurnWithOnlyTheDetailsItHas) {
    // Without an object or a message the event leaves those parameters out instead of sending them
    // empty.
    KgasAnalytics::Report(KgasAnalytics::Reason::no_data, std::nullopt, std::nullopt);
    KgasAnalytics::Report(KgasAnalytics::Reason::download_error, "cdn/a", "why");
    EXPECT_TRUE(HandledFailures().empty()) << "not within the call, even on the main thread";
    RunFrames(1);

    const std::vector<desktop::AnalyticsEvent> sent = HandledFailures();
    ASSERT_EQ(sent.size(), 2u);
    // Ordered: the parameters go out in this order.
    EXPECT_EQ(sent[0].Params(), Json::parse(R"({"module": "KGAS", "version": "1.7.2", "source": "KGAS",
                                                "reason": "no_data"})"));
    EXPECT_EQ(sent[1].Params(), Json::parse(R"({"module": "KGAS", "version": "1.7.2", "source": "KGAS",
                                                "reason": "download_error", "object": "cdn/a", "message": "why"})"));
}

}  // namespace
}  // namespace veltrix::net
