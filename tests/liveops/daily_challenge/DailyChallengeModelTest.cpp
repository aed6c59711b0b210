/*
 * Exercises the daily challenge module from the bytes of its records up to a running controller
 * that talks to a test back end. The plain tests call static functions and record types directly;
 * those on DailyChallengeTest start the strings, the preferences, the awards and the controller,
 * in that order. Game plays the host: it keeps what the module tells it, and tests raise its
 * events to send something the other way. Restart builds the module again over the same storage,
 * which is how persistence is checked. Dates come from a manual clock, and downloads move on while
 * a test runs frames, so a test usually starts, settles, then changes data and looks at records,
 * files, requests and analytics events.
 */
#include <cstring>
#include <limits>
#include <optional>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "core/app/ApplicationUtils.h"
#include "core/data/PreferencesDataProvider.h"
#include "core/files/File.h"
#include "core/files/Path.h"
#include "core/hashing/CrcCalculator.h"
#include "core/json/JsonProvider.h"
#include "core/textures/PVRImage.h"
#include "engine/assets/ImageCodec.h"
#include "engine/base/Clock.h"
#include "engine/scene/Application.h"
#include "engine/scene/Screen.h"
#include "liveops/awards/backend/AwardsMetaManager.h"
#include "liveops/awards/data/AwardsDataManager.h"
#include "liveops/daily_challenge/DailyChallengeContext.h"
#include "liveops/daily_challenge/cup/DailyChallengeCupImage.h"
#include "liveops/daily_challenge/entry/DailyChallengeUiController.h"
#include "liveops/daily_challenge/migration/DailyChallengeMigrator.h"
#include "liveops/daily_challenge/model/DailyChallengeAwards.h"
#include "liveops/daily_challenge/model/DailyChallengeController.h"
#include "liveops/daily_challenge/model/DailyChallengeSerializer.h"
#include "liveops/daily_challenge/model/DailyChallengeUtils.h"
#include "liveops/daily_challenge/model/DateTimeExtensions.h"
#include "net/content_cache/KVCSContentProvider.h"
#include "net/kvr/HashValue.h"
#include "platform/ab/IQuilAbController.h"
#include "platform/app/IQuilAppController.h"
#include "sound/SoundEngineSettings.h"
#include "storage/Serializer.h"
#include "support/core/FileFault.h"
#include "support/engine/UiTest.h"
#include "support/localization/BuiltInStrings.h"
#include "support/net/BackendFixture.h"
#include "support/sound/BuiltInSounds.h"
#include "support/storage/StorageFixture.h"

namespace veltrix::daily_challenge {
namespace {

using namespace testing;

// The default hour is noon, so most days handed to the module carry a time of day that it has to
// drop before it compares dates or makes keys. Where midnight itself is meant, the tests call
// DateTime::From.
DateTime Day(int year, int month, int day, int hour = 12) {
    return DateTime::From(year, month, day, hour);
}

// Acts as both the app-state sender and the notification adapter. It decides nothing: it answers
// fixed player values and records calls, so a test can compare what arrived and in which order.
struct Game final : IDailyChallengeAppStateSender, IDailyChallengeNotificationAdapter {
    int SessionNumber() const override { return 1; }
    std::string UserLevel() const override { return "7"; }
    std::string LevelId() const override { return "dc_1"; }
    struct Start {
        DateTime date;
        float progress;
        PlayClickSource source;
        bool useLocal;
    };
    void RequestLevelStart(DateTime date, float progress, PlayClickSource source, bool useLocal) override {
        starts.push_back({date, progress, source, useLocal});
    }
    // Start errors are dropped here; tests that look at errors subscribe to the resource manager's
    // events.
    void RequestLevelStartError(DateTime, const DailyChallengeQuilPopupData&, const FallbackPtr&) override {}
    void OnMonthProgressChanged(DateTime, int count) override { monthCounts.push_back(count); }
    void OnCompletedMonth(DateTime date) override { completedMonths.push_back(date); }
    // The list is replaced, not extended, so a second request can be compared with a saved copy of
    // the first.
    void AddNotifications(const std::vector<NotificationData>& list) override { notifications = list; }

    std::vector<int> monthCounts;
    std::vector<DateTime> completedMonths;
    std::vector<NotificationData> notifications;
    std::vector<Start> starts;
};

/// The module as the game starts it, on the real back end, with the game's storage and awards, across restarts.
class DailyChallengeTest : public test::BackendFixture {
protected:
    // Many expected values below rest on this date: with the default settings the calendar starts
    // three months earlier, in February, and February to May are served by packs 102 to 105.
    DailyChallengeTest() { Clock::SetManual(Day(2026, 5, 10)); }
    ~DailyChallengeTest() override { Stop(); }

    // Builds the module in the order of its dependencies: strings, JSON, preferences, awards, then
    // the controller, which is handed pointers to several of them. A test that needs _settings or
    // _onInitialized to differ has to set them before this call. The controller is stored in
    // _controller before Initialize runs, so callbacks raised during the start can already reach
    // it.
    DailyChallengeController& Start(bool enabledAutorotation = false) {
        if (!_strings) _strings.emplace();
        _json = std::make_shared<core::EngineJsonProvider>();
        _prefs = std::make_unique<core::PreferencesDataProvider>(_json);
        _awards = std::make_unique<awards::AwardsManager>();
        _awards->Init({*_prefs, *_json, Service<platform::IQuilAppController>(), Network(), *_strings->controller,
                       Service<platform::IQuilAbController>(), test::StorageFixture::Storage(), nullptr},
                      {.options = awards::ActiveOptions::Challenges, .showNewAwardsBadges = true});
        _controller = std::make_unique<DailyChallengeController>();
        _controller->Initialize({.Settings = _settings,
                                 .AppStateSender = &_game,
                                 .LocalizationController = _strings->controller.Get(),
                                 .NotificationAdapter = &_game,
                                 .QuilAppController = &Service<platform::IQuilAppController>(),
                                 .QuilAbController = &Service<platform::IQuilAbController>(),
                                 .AwardsManager = _awards.get(),
                                 .Network = &Network(),
                                 .LocalStorage = &test::StorageFixture::Storage(),
                                 .EnabledAutorotation = enabledAutorotation,
                                 .InitializedCallback = _onInitialized});
        return *_controller;
    }

    // The controller goes first because it was given a raw pointer to the awards; the other order
    // would leave it pointing at a destroyed object while it shuts down.
    void Stop() {
        _controller.reset();
        _awards.reset();
    }

    // Drops the objects of the previous run before RestartGame, so what the new module knows was
    // read back from storage. The settings and the Game object stay, with the lists Game has
    // already collected. References taken from the old controller are dead after this call; take
    // them again from the returned one.
    DailyChallengeController& Restart(bool enabledAutorotation = false) {
        Stop();
        _prefs.reset();
        _strings.reset();
        RestartGame();
        return Start(enabledAutorotation);
    }

    /// Runs until the catalogue has been answered and every pack download ended.
    void Settle() {
        // The condition also holds while no request has begun, so the two further seconds have to
        // carry a late start as well as the pack files.
        RunUntil([&] { return !_controller->ResourceManager()->IsDownloadingContent(); });
        RunFor(2);
    }

    std::vector<server::Request> CatalogueRequests() { return Server().Requests("/api/v1/dc-content"); }

    // Packs lie here together with the back-end and cache records. The module's own record stays
    // in the saves folder, so tests that handle old files need both paths.
    static std::string PackFolder() { return DailyChallengeDataProvider::CacheResourcesPath(); }

    std::shared_ptr<DailyChallengeSettings> _settings = std::make_shared<DailyChallengeSettings>();
    std::optional<test::BuiltInStrings> _strings;
    std::shared_ptr<core::EngineJsonProvider> _json;
    std::unique_ptr<core::PreferencesDataProvider> _prefs;
    std::unique_ptr<awards::AwardsManager> _awards;
    std::unique_ptr<DailyChallengeController> _controller;
    Action _onInitialized;
    Game _game;
};

TEST(DailyChallengeRecordsTest, ContainersHaveTheirByteLayout) {
    // The comparison is byte for byte, so a change to the order, the index or the type of a field
    // fails here, even when the code could still read back its own output.
    const Bytes empty = storage::SerializeContainer(DailyChallengeCacheManagerDataModel());
    const Bytes expected = {0x01, 0x06, 0x00, 0x01, 0x00, 0x13, 0x00, 0x00, 0x00, 0x22, 0x00, 0x35, 0x00, 0x00, 0x00,
                            0x06, 0x00, 0x00, 0x00, 0x07, 0x03, 0x01, 0xD3, 0xCD, 0x67, 0x03, 0xD3, 0xCD, 0x66, 0x04,
                            0xD3, 0xCD, 0x66, 0x67, 0x04, 0x01, 0xCD, 0x02, 0xD0, 0x03, 0xCD, 0x04, 0xCD, 0x66, 0x04,
                            0x01, 0xCD, 0x02, 0xCD, 0x03, 0xCD, 0x04, 0xCD, 0x07, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00};
    EXPECT_EQ(empty, expected);

    DailyChallengeModuleDataModel module{.InstallDate = 7, .FirstMonthDate = 9, .IsTutorialShown = true};
    module.Months.emplace(5, {.Key = 5, .IsCompletedMonth = true, .Days = {1, 0.5f}});
    Bytes bytes;
    std::string error;
    ASSERT_TRUE(DailyChallengeSerializer::TrySerialize(module, bytes, error));
    DailyChallengeModuleDataModel read;
    ASSERT_TRUE(DailyChallengeSerializer::TryDeserialize(bytes, read, error));
    EXPECT_EQ(read.Months, module.Months);
    EXPECT_TRUE(read.IsTutorialShown);
    // Ten bytes end inside the 19-byte header, so the reader has to answer false and not go on to
    // the content.
    EXPECT_FALSE(DailyChallengeSerializer::TryDeserialize(ByteView(bytes).first(10), read, error));
}

// Each root's container: its payload type, then the descriptions of its classes in order, and its marker.
TEST(DailyChallengeRecordsTest, EachRootDescribesItsClassesInOrder) {
    const Bytes module = {0x02, 0x07, 0x01, 0xCD, 0x02, 0xCD, 0x03, 0xC8, 0x04, 0xD3, 0xCD, 0x03, 0x05, 0xD0, 0x06,
                          0xC8, 0x07, 0xC8, 0x03, 0x04, 0x01, 0xCD, 0x02, 0xC8, 0x03, 0xC8, 0x04, 0xD1, 0xD5};
    const Bytes content = {0x66, 0x04, 0x01, 0xCD, 0x02, 0xCD, 0x03, 0xCD, 0x04, 0xCD};
    const Bytes file = {0x67, 0x04, 0x01, 0xCD, 0x02, 0xD0, 0x03, 0xCD, 0x04, 0xCD};
    const Bytes response = {0x65, 0x04, 0x01, 0xD1, 0x66, 0x02, 0xD1, 0x67, 0x03, 0xD1, 0xD0, 0x04, 0xC8};
    // Joins the class descriptions in the order in which the container must list them: the root
    // first, then the classes it refers to.
    const auto join = [](std::initializer_list<const Bytes*> parts) {
        Bytes all;
        for (const Bytes* part : parts) all.insert(all.end(), part->begin(), part->end());
        return all;
    };
    const Bytes backendClass = {0x05, 0x03, 0x01, 0x65, 0x02, 0xCD, 0x03, 0xD0};
    const struct {
        Bytes container;
        uint16_t payload;
        Bytes descriptions;
        uint8_t marker;
    } cases[] = {
        {storage::SerializeContainer(DailyChallengeModuleDataModel()), 1, module, 2},
        {storage::SerializeContainer(DailyChallengeBackendDataModel()), 4,
         join({&backendClass, &response, &content, &file}), 5},
        {storage::SerializeContainer(DailyChallengeBackendResponseModel()), 100, join({&response, &content, &file}),
         101},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.payload);
        const Bytes& bytes = each.container;
        // Header 19, then the descriptions, then one marker byte: 20 plus the descriptions'
        // length. Being longer than that keeps the indexing below in range and shows that some
        // content follows.
        ASSERT_GT(bytes.size(), 20 + each.descriptions.size());
        EXPECT_EQ(bytes[0], 1);
        // Numbers are stored low byte first. The payload type sits at bytes 1 and 2, and the
        // descriptions' length at bytes 9 and 10.
        EXPECT_EQ(bytes[1] | bytes[2] << 8, each.payload);
        EXPECT_EQ(bytes[9] | bytes[10] << 8, static_cast<int>(each.descriptions.size()));
        EXPECT_EQ(Bytes(bytes.begin() + 19, bytes.begin() + 19 + static_cast<std::ptrdiff_t>(each.descriptions.size())),
                  each.descriptions);
        EXPECT_EQ(bytes[19 + each.descriptions.size()], each.marker);
    }
}

/// A container as another generation may have written it: the given descriptions, marker and content.
Bytes Container(uint16_t payload, const Bytes& descriptions, uint8_t marker, const Bytes& content) {
    Bytes bytes = {1};
    // Appends the value low byte first: put(19, 4) gives 19, 0, 0, 0.
    const auto put = [&](uint32_t value, int width) {
        for (int i = 0; i < width; ++i) bytes.push_back(static_cast<uint8_t>(value >> (8 * i)));
    };
    const auto size = static_cast<uint32_t>(descriptions.size());
    put(payload, 2);
    put(1, 2);
    put(19, 4);
    put(size, 2);
    put(19 + size, 4);
    put(static_cast<uint32_t>(content.size()), 4);
    bytes.insert(bytes.end(), descriptions.begin(), descriptions.end());
    bytes.push_back(marker);
    bytes.insert(bytes.end(), content.begin(), content.end());
    return bytes;
}

// Reading follows the received descriptions: unknown indices are skipped, missing fields keep their defaults, and
// only the version byte and the marker are checked.
TEST(DailyChallengeRecordsTest, ContainersOfOtherGenerationsReadByTheirOwnDescriptions) {
    const Bytes file = {0x67, 0x04, 0x01, 0xCD, 0x02, 0xD0, 0x03, 0xCD, 0x04, 0xCD};
    const Bytes content = {0x66, 0x04, 0x01, 0xCD, 0x02, 0xCD, 0x03, 0xCD, 0x04, 0xCD};
    // The cache class is described with a field at index 2 that the current record does not have.
    // The reader has to step over its text to find the two tables that follow.
    Bytes cacheDescriptions = {0x07, 0x04, 0x01, 0xD3, 0xCD, 0x67, 0x02, 0xD0,
                               0x03, 0xD3, 0xCD, 0x66, 0x04, 0xD3, 0xCD, 0x66};
    cacheDescriptions.insert(cacheDescriptions.end(), file.begin(), file.end());
    cacheDescriptions.insert(cacheDescriptions.end(), content.begin(), content.end());
    // One file (id 4, "u", crc 9), then the index-2 text "x", then two empty tables.
    const Bytes cacheContent = {0x01, 0x00, 0x04, 0, 0, 0, 0x04, 0,    0, 0,   0x01, 0x00, 'u', 0x09,
                                0,    0,    0,    0, 0, 0, 0,    0x01, 0, 'x', 0,    0,    0,   0};
    std::string error;
    DailyChallengeCacheManagerDataModel cache;
    // The read succeeds only if the unknown text was skipped by its exact length; one byte off,
    // and the counts of the tables after it would be read from the wrong place.
    ASSERT_TRUE(
        DailyChallengeSerializer::TryDeserialize(Container(6, cacheDescriptions, 7, cacheContent), cache, error))
        << error;
    ASSERT_TRUE(cache.CachedFiles.contains(4));
    EXPECT_EQ(cache.CachedFiles.at(4).Url, "u");
    EXPECT_EQ(cache.CachedFiles.at(4).Crc, 9u);
    EXPECT_TRUE(cache.CachedContent.empty() && cache.CachedContentToUpdate.empty());

    // A module record of a generation before the 3.4.1 flag, under a payload type that is not its own.
    const Bytes olderModule = {0x02, 0x06, 0x01, 0xCD, 0x02, 0xCD, 0x03, 0xC8, 0x04, 0xD3, 0xCD, 0x03, 0x05, 0xD0,
                               0x06, 0xC8, 0x03, 0x04, 0x01, 0xCD, 0x02, 0xC8, 0x03, 0xC8, 0x04, 0xD1, 0xD5};
    const Bytes moduleContent = {0x07, 0, 0, 0, 0x09, 0, 0, 0, 0x01, 0x00, 0x00, 0x02, 0x00, 'v', '1', 0x01};
    // The flag starts as true and the container does not mention it. Reading has to reset it to
    // the default, so that a reused object keeps nothing of its earlier contents.
    DailyChallengeModuleDataModel module{.IsMigrateTo341 = true};
    ASSERT_TRUE(DailyChallengeSerializer::TryDeserialize(Container(99, olderModule, 2, moduleContent), module, error))
        << error;
    EXPECT_EQ(module.InstallDate, 7u);
    EXPECT_EQ(module.FirstMonthDate, 9u);
    EXPECT_EQ(module.Version, "v1");
    EXPECT_TRUE(module.IsTutorialShown && module.IsMigrateTo330);
    EXPECT_FALSE(module.IsMigrateTo341);

    Bytes wrongVersion = storage::SerializeContainer(DailyChallengeModuleDataModel());
    // The first byte is the version, and the error names the number found there.
    wrongVersion[0] = 2;
    EXPECT_FALSE(DailyChallengeSerializer::TryDeserialize(wrongVersion, module, error));
    EXPECT_EQ(error, "[Serializer] Required version not equal to supported. required 2");
    // The descriptions fit here and the marker alone differs, 5 where 2 is due, so the error comes
    // from the content step and names both numbers.
    EXPECT_FALSE(DailyChallengeSerializer::TryDeserialize(Container(1, olderModule, 5, moduleContent), module, error));
    EXPECT_EQ(error,
              "DailyChallengeModuleDataModelGeneratedContainer. DeserializeContent. wrong marker. has: 5, wait: 2");

    // The container describes the month class but not the root, so the reader has no field list to
    // start from and names the missing type.
    const Bytes monthOnly = {0x03, 0x04, 0x01, 0xCD, 0x02, 0xC8, 0x03, 0xC8, 0x04, 0xD1, 0xD5};
    EXPECT_FALSE(DailyChallengeSerializer::TryDeserialize(Container(1, monthOnly, 2, moduleContent), module, error));
    EXPECT_EQ(error, "[Serializer] Can't find deserialization description for type 'DailyChallengeModuleDataModel'");

    // A content entry is 16 bytes whatever it holds; empty arrays are counts of 0.
    DailyChallengeBackendDataModel backend;
    const size_t bare = storage::SerializeContainer(backend).size();
    // 20 is the header and the marker; 41 is the descriptions' 8 + 13 + 10 + 10 bytes, as listed
    // in the test above. Then come 4 bytes for the server time, one flag with three 2-byte counts,
    // and the 2-byte length of the empty tag: 74 in all.
    EXPECT_EQ(bare, 20u + 41 + 4 + (1 + 3 * 2) + 2);
    backend.Response.Content.push_back({.Date = 1, .FileId = 2, .AwardId = 3, .UpdatedAt = 4});
    // Four numbers of 4 bytes make the 16. The array's count was already written as 0, so it adds
    // nothing.
    EXPECT_EQ(storage::SerializeContainer(backend).size(), bare + 16);
}

TEST(DailyChallengeRecordsTest, TheFacadeServesItsFourRootsAndNamesAnyOtherRecord) {
    EXPECT_THAT(DailyChallengeSerializer::kSupportedTypes,
                ElementsAre("DailyChallengeModuleDataModel", "DailyChallengeBackendResponseModel",
                            "DailyChallengeBackendDataModel", "DailyChallengeCacheManagerDataModel"));
    EXPECT_TRUE(DailyChallengeSerializer::IsTypeSupported<DailyChallengeBackendDataModel>());
    EXPECT_FALSE(DailyChallengeSerializer::IsTypeSupported<DailyChallengeMonthDataModel>());

    // The buffer starts with three bytes, so the check below shows that a refused call empties it
    // and does not leave old bytes that could pass for output.
    Bytes bytes = {1, 2, 3};
    std::string error;
    EXPECT_FALSE(DailyChallengeSerializer::TrySerializeGeneric(DailyChallengeMonthDataModel{.Key = 5}, bytes, error));
    EXPECT_TRUE(bytes.empty());
    EXPECT_EQ(error, "Type 'DailyChallengeMonthDataModel' is not supported by 'DailyChallengeSerializer' facade");
    DailyChallengeBackendContentModel content;
    // An unsupported type is refused before the data is looked at: the empty view gives the error
    // about the type, not one about the container.
    EXPECT_FALSE(DailyChallengeSerializer::TryDeserializeGeneric(ByteView(), content, error));
    EXPECT_EQ(error, "Type 'DailyChallengeBackendContentModel' is not supported by 'DailyChallengeSerializer' facade");

    const DailyChallengeBackendDataModel backend{.ServerTime = 77, .ResponseEtag = "v1"};
    ASSERT_TRUE(DailyChallengeSerializer::TrySerializeGeneric(backend, bytes, error)) << error;
    EXPECT_TRUE(error.empty());
    DailyChallengeBackendDataModel read;
    ASSERT_TRUE(DailyChallengeSerializer::TryDeserializeGeneric(bytes, read, error)) << error;
    EXPECT_EQ(read.ServerTime, 77u);
    EXPECT_EQ(read.ResponseEtag, "v1");
    // A container of another root is refused by its marker.
    DailyChallengeModuleDataModel module;
    // Here the type is supported but the bytes come from the back-end record. The payload type is
    // not compared, so it is the marker that tells the two roots apart.
    EXPECT_FALSE(DailyChallengeSerializer::TryDeserializeGeneric(bytes, module, error));
    EXPECT_THAT(error, HasSubstr("wrong marker"));
}

TEST(DailyChallengeRecordsTest, DatesKeysAndOrder) {
    EXPECT_EQ(DateTimeExtensions::ToUnixTimestamp(DateTime::From(1970, 1, 2)), 86400u);
    EXPECT_EQ(DateTimeExtensions::FromUnixTimestamp(86400), DateTime::From(1970, 1, 2));
    EXPECT_EQ(DateTimeExtensions::ToUnixTimestamp(DateTime::From(1970, 1, 2) + TimeSpan::FromSeconds(0.9)), 86400u)
        << "the fraction is dropped";
    // A day before 1970 is -86400 s, which as an unsigned 32-bit number is 4294880896. Nothing is
    // clamped, and reading near a date relies on exactly this wrap.
    EXPECT_EQ(DateTimeExtensions::ToUnixTimestamp(DateTime::From(1969, 12, 31)), uint32_t(-86400)) << "wraps";
    // Whole seconds, truncated; a start that the clock has since gone back past counts none.
    EXPECT_EQ(DailyChallengeTimeManager::GetTime1S(DailyChallengeTimeManager::Now() - TimeSpan::FromSeconds(2.7)), 2);
    EXPECT_EQ(DailyChallengeTimeManager::GetTime1S(DailyChallengeTimeManager::Now() + TimeSpan::FromSeconds(10)), 0);
    EXPECT_EQ(DateTimeExtensions::GetMonthDate(DateTime::From(2025, 3, 15, 14, 30, 0)), DateTime::From(2025, 3, 1));
    // Late on the first, the key is still the month's.
    EXPECT_EQ(DateTimeExtensions::GetMonthUnixDate(Day(2025, 3, 1, 23)),
              DateTimeExtensions::ToUnixTimestamp(DateTime::From(2025, 3, 1)));
    // The days within the months do not count: from 30 November to 15 January there are 46 days,
    // yet the answer is 2.
    EXPECT_EQ(DailyChallengeTimeManager::MonthDifference(Day(2025, 1, 15), Day(2024, 11, 30)), 2);
    // A key wraps every 2^32 seconds; read near a date, it is the date of its wrap nearest that one.
    const struct {
        DateTime date, near;
    } keys[] = {
        {DateTime::From(2026, 1, 1), DateTime::From(2090, 6, 15)},
        {DateTime::From(2026, 6, 1), DateTime::From(2026, 3, 15)},
        {DateTime::From(2299, 10, 15), DateTime::From(2300, 1, 15)},
        {DateTime::From(1960, 5, 1), DateTime::From(1961, 1, 1)},
        {DateTime::From(9999, 12, 1), DateTime::MaxValue()},
    };
    // A wrap is about 136 years, so the right one is found for dates up to about 68 years from the
    // reference. From 2026 to 2090 is under that limit. The key for 2299 has wrapped twice, the
    // one for 1960 lies below zero, and the last row checks that the search does not run past the
    // last possible date.
    for (const auto& entry : keys) {
        SCOPED_TRACE(entry.date.ToString("yyyy-MM-dd"));
        EXPECT_EQ(
            DateTimeExtensions::FromUnixTimestampNear(DateTimeExtensions::ToUnixTimestamp(entry.date), entry.near),
            entry.date);
    }

    DailyChallengeBackendResponseModel response;
    for (const DateTime month : {DateTime::From(2025, 2, 1), DateTime::From(2024, 12, 1), DateTime::From(2025, 3, 1)}) {
        response.Content.push_back({.Date = DateTimeExtensions::ToUnixTimestamp(month), .FileId = 1});
    }
    // CompareTo answers a negative number for the later month, so an ordinary ascending sort puts
    // the newest first: March 2025, February 2025, December 2024.
    std::ranges::sort(response.Content, [](const auto& a, const auto& b) { return a.CompareTo(&b) < 0; });
    EXPECT_EQ(DateTimeExtensions::FromUnixTimestamp(response.Content.front().Date).Month(), 3);
    EXPECT_EQ(DateTimeExtensions::FromUnixTimestamp(response.Content.back().Date).Month(), 12);
    response.PrepareDictionary();
    EXPECT_TRUE(response.ContentDictionary.empty()) << "a catalogue without files serves nothing";
    // A repeated month or file keeps its first entry.
    const uint32_t march = DateTimeExtensions::ToUnixTimestamp(DateTime::From(2025, 3, 1));
    // March now stands twice, with files 1 and 2, and file 1 is listed twice. PrepareDictionary
    // runs again after these changes, and the lookups must give the earlier entry in both cases.
    response.Content.push_back({.Date = march, .FileId = 2});
    response.Files = {{.FileId = 1, .Url = "first"}, {.FileId = 1, .Url = "second"}};
    response.PrepareDictionary();
    ASSERT_NE(response.FindContent(march), nullptr);
    EXPECT_EQ(response.FindContent(march)->FileId, 1u);
    ASSERT_NE(response.FindFile(1), nullptr);
    EXPECT_EQ(response.FindFile(1)->Url, "first");
}

TEST(DailyChallengeRecordsTest, OlderContentSortsNewestMonthFirst) {
    // The keys are compared as numbers: October comes before September here, although as text "10"
    // sorts below "9". The year weighs more than the month, so 12_2024 is older than 2_2025.
    const struct {
        std::string_view a, b;
        int expected;
    } cases[] = {
        {"3_2025", "2_2025", -1},  {"2_2025", "3_2025", 1}, {"12_2024", "2_2025", 1},
        {"10_2024", "9_2024", -1}, {"3_2024", "3_2024", 0}, {"x_2024", "y_2024", 1},
    };
    for (const auto& entry : cases) {
        SCOPED_TRACE(std::string(entry.a) + " " + std::string(entry.b));
        const DailyChallengeContent a{.date = std::string(entry.a)};
        const DailyChallengeContent b{.date = std::string(entry.b)};
        EXPECT_EQ(a.CompareTo(&b), entry.expected);
    }
    // Comparing with nothing answers 0, which is the same as for an equal month, not an error.
    EXPECT_EQ(DailyChallengeContent{.date = "3_2025"}.CompareTo(nullptr), 0);
}

// An empty type of the test's own gets its own place in the registry, so binding and unbinding it
// cannot disturb the module's objects.
struct RegistryProbe {};

TEST_F(DailyChallengeTest, TheRegistryHoldsOneObjectATypeSoTheModuleStartsOnce) {
    RegistryProbe probe, other;
    EXPECT_EQ(DailyChallengeContext::GetInstance<RegistryProbe>(), nullptr);
    DailyChallengeContext::Bind<RegistryProbe>(&probe);
    // A second object of a bound type is refused and the first one stays. The check of the second
    // controller further down rests on the same rule.
    EXPECT_THROW(DailyChallengeContext::Bind<RegistryProbe>(&other), std::logic_error);
    EXPECT_EQ(DailyChallengeContext::GetInstance<RegistryProbe>(), &probe);
    // The registry hands back the very pointer it was given, and the probe lives on the stack, so
    // it has to be unbound before the test ends.
    DailyChallengeContext::Unbind<RegistryProbe>();
    EXPECT_EQ(DailyChallengeContext::GetInstance<RegistryProbe>(), nullptr);

    int initializedCalls = 0;
    bool wasInitialized = false;
    // Raised during Start, where _controller is already assigned. It records whether the module
    // calls itself initialised at that moment, not just that the call came.
    _onInitialized = Action(Owner::Forever(), [&] {
        ++initializedCalls;
        wasInitialized = _controller->IsInitialized();
    });
    DailyChallengeController& controller = Start();
    // The callback refers to local variables, so it is dropped once the one start it is meant for
    // is over.
    _onInitialized = {};
    EXPECT_EQ(initializedCalls, 1);
    EXPECT_TRUE(wasInitialized) << "told once it is up";
    int contentUpdates = 0;
    const Object listener;
    controller.OnContentUpdated.Subscribe(&listener, [&] { ++contentUpdates; });
    // The event is raised by hand on the resource manager; the controller has to pass it on to its
    // own subscribers once.
    controller.ResourceManager()->OnContentUpdated.Raise();
    EXPECT_EQ(contentUpdates, 1) << "the downloads' news is the module's";
    EXPECT_EQ(DailyChallengeContext::GetInstance<DailyChallengeController>(), &controller);
    EXPECT_EQ(DailyChallengeContext::GetInstance<DailyChallengeDataController>(), controller.DataController());
    EXPECT_EQ(DailyChallengeContext::GetInstance<DailyChallengeCalendarDataController>(),
              controller.CalendarDataController());
    EXPECT_EQ(DailyChallengeContext::GetInstance<IDailyChallengeLevelPreviewProvider>(), nullptr)
        << "none given, none bound";
    // Given no layout values, the calendar takes the default ones until the game sends others.
    EXPECT_FLOAT_EQ(controller.CalendarUiSettings().TopContentSizeInPercents, 0.34f);
    EXPECT_FLOAT_EQ(controller.CalendarUiSettings().TabBarHeightPhone, 56);
    EXPECT_FLOAT_EQ(controller.CalendarUiSettings().TabBarHeightTablet, 50);
    // The new layout values replace the defaults as a set, and the two fields named here are the
    // ones checked.
    controller.UpdateCalendarUiSettings({.TopContentSizeInPercents = 0.27f, .TabBarHeightPhone = 64});
    EXPECT_FLOAT_EQ(controller.CalendarUiSettings().TopContentSizeInPercents, 0.27f);
    EXPECT_FLOAT_EQ(controller.CalendarUiSettings().TabBarHeightPhone, 64);

    DailyChallengeController second;
    // The second controller fails at its first binding, so it creates no data controller and the
    // running module keeps its place in the registry. The exception leaves Initialize; the caller
    // has to handle it.
    EXPECT_THROW(second.Initialize({.Settings = _settings, .LocalStorage = &test::StorageFixture::Storage()}),
                 std::logic_error);
    EXPECT_FALSE(second.IsInitialized());
    EXPECT_EQ(second.DataController(), nullptr) << "it stopped at its first binding";
    EXPECT_EQ(DailyChallengeContext::GetInstance<DailyChallengeController>(), &controller);
}

TEST_F(DailyChallengeTest, TheModuleLocksTheTurnedScreenAndFreesItOnlyWhereTheGameLetsIt) {
    // The metrics are wider than high, so the screen counts as turned, and locking it means
    // landscape.
    Screen::SetMetrics({.size = {844, 390}});
    {
        DailyChallengeController idle;
        idle.DisableAutorotation();
        EXPECT_EQ(Screen::RequestedOrientation(), ScreenOrientation::AutoRotation) << "not initialised";
    }
    const struct {
        bool enabled;
        ScreenOrientation locked;
    } cases[] = {{true, ScreenOrientation::LandscapeLeft}, {false, ScreenOrientation::AutoRotation}};
    for (const auto& each : cases) {
        DailyChallengeController& controller = _controller ? Restart(each.enabled) : Start(each.enabled);
        controller.DisableAutorotation();
        EXPECT_EQ(Screen::RequestedOrientation(), each.locked) << each.enabled;
        // Portrait is asked for in between, so that the next call's effect can be seen: where the
        // game allows rotation the request becomes automatic again, otherwise Portrait stays
        // because the module does not touch it.
        Screen::RequestOrientation(ScreenOrientation::Portrait);
        controller.EnableAutorotation();
        EXPECT_EQ(Screen::RequestedOrientation(),
                  each.enabled ? ScreenOrientation::AutoRotation : ScreenOrientation::Portrait)
            << each.enabled;
        // The requested orientation is shared by the whole process, so each round has to begin
        // from the automatic one.
        Screen::RequestOrientation(ScreenOrientation::AutoRotation);
    }
}

TEST_F(DailyChallengeTest, AFirstRunStartsItsCalendarMonthsBeforeTheInstallOrAtAFixedMonthNotAfterToday) {
    Clock::SetManual(DateTime::From(2026, 5, 15, 9, 30));
    // Without static data the calendar starts three months back from now, with the time of day
    // kept. A valid fixed month starts on its first day; one later than today gives way to today
    // at midnight. Month 13, month 0 and year 0 name no date and fall back to the three months.
    const struct {
        bool useStaticData;
        int year, month;
        DateTime expected;
    } cases[] = {
        {false, 2021, 1, DateTime::From(2026, 2, 15, 9, 30)},
        {true, 2025, 11, DateTime::From(2025, 11, 1)},
        {true, 2026, 7, DateTime::From(2026, 5, 15)},
        // A settings asset naming no month keeps the months before now, and says so.
        {true, 2025, 13, DateTime::From(2026, 2, 15, 9, 30)},
        {true, 2025, 0, DateTime::From(2026, 2, 15, 9, 30)},
        {true, 0, 5, DateTime::From(2026, 2, 15, 9, 30)},
    };
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.year * 100 + entry.month);
        DailyChallengeSettings settings;
        settings.UseStaticData = entry.useStaticData;
        settings.InstallDateYear = entry.year;
        settings.InstallDateMonth = entry.month;
        DailyChallengeModuleDataModel record = DailyChallengeModuleDataWrapper::MakeFirstRecord(settings);
        EXPECT_EQ(record.FirstMonthDateTime(), entry.expected);
        // The install date is the clock's present in each case; the settings move the first month
        // alone.
        EXPECT_EQ(record.InstallDate, DateTimeExtensions::ToUnixTimestamp(DateTime::From(2026, 5, 15, 9, 30)));
        EXPECT_TRUE(record.Months.empty());
    }
    // The three unusable settings are reported in the order of the table, and the valid ones
    // report nothing.
    EXPECT_THAT(HandledFailures(), testing::ElementsAre(Field(&desktop::AnalyticsEvent::json, HasSubstr("2025-13")),
                                                        Field(&desktop::AnalyticsEvent::json, HasSubstr("2025-0")),
                                                        Field(&desktop::AnalyticsEvent::json, HasSubstr("0-5"))));
}

// The calendar runs between its first month and today's, however far apart; a first month's key made past 2106 has
// wrapped and is read nearest today, so that no clock makes the calendar span more than half a wrap of months (a
// wrap against the last date there is).
TEST_F(DailyChallengeTest, TheCalendarRunsFromItsFirstMonthToTodaysWithinHalfAWrapOfItsKey) {
    // 2^31 s is about 68 years, the furthest that a 32-bit key can lie from the date it is read
    // near.
    constexpr double kHalfWrapSeconds = double(int64_t{1} << 31);
    const struct {
        DateTime now;
        std::optional<DateTime> firstMonth;  // none: a fresh install's own
        size_t months;                       // 0: any within half a wrap
        DateTime front, back;
    } cases[] = {
        {DateTime::From(2300, 1, 15), {}, 4, DateTime::From(2299, 10, 1), DateTime::From(2300, 1, 1)},
        {DateTime::From(2090, 6, 15), DateTime::From(2026, 1, 1), 774, DateTime::From(2026, 1, 1),
         DateTime::From(2090, 6, 1)},
        // The clock moved back before the first month and the install: the calendar is then a fresh install's.
        {DateTime::From(2026, 3, 15), DateTime::From(2026, 6, 1), 4, DateTime::From(2025, 12, 1),
         DateTime::From(2026, 3, 1)},
        {DateTime::From(2300, 1, 1), DateTime::From(2026, 1, 1), 0, {}, {}},
        {DateTime::From(5000, 6, 15), DateTime::From(2026, 1, 1), 0, {}, {}},
        {DateTime::MaxValue(), DateTime::From(2026, 1, 1), 0, {}, {}},
    };
    bool started = false;
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.now.ToString("yyyy-MM-dd"));
        Clock::SetManual(entry.now);
        // The record of the running module is edited and saved, and the restart below reads it.
        // The first case has no first month, so _controller is not touched before there is one.
        // UpdateFirstMonthDateTime is needed because the date is kept beside its key.
        if (entry.firstMonth) {
            DailyChallengeModuleDataModel& record = _controller->DataController()->Data();
            record.FirstMonthDate = DateTimeExtensions::ToUnixTimestamp(*entry.firstMonth);
            record.UpdateFirstMonthDateTime();
            _controller->DataController()->SaveModuleData();
        }
        // exchange gives the old value of the flag, so the first round starts the module and the
        // later ones restart it over the saved record.
        DailyChallengeController& controller = std::exchange(started, true) ? Restart() : Start();
        const std::vector<MonthDataPtr>& months = controller.CalendarDataController()->GetMonthsData();
        ASSERT_FALSE(months.empty());
        const DateTime front = months.front()->MonthDate;
        const DateTime back = months.back()->MonthDate;
        if (entry.months != 0) {
            // The count takes in both ends: January 2026 to June 2090 is 64 x 12 + 6 = 774 months,
            // and October 2299 to January 2300 is 4.
            EXPECT_EQ(months.size(), entry.months);
            EXPECT_EQ(front, entry.front);
            EXPECT_EQ(back, entry.back);
        } else {
            const DateTime today = DateTimeExtensions::GetMonthDate(entry.now);
            // Over such distances the nearest reading of the key can fall before today or after
            // it, so today's month may stand at either end of the calendar.
            EXPECT_TRUE(front == today || back == today);
            // Against the last date there is, the nearer wrap may lie past it.
            const double wraps = entry.now == DateTime::MaxValue() ? 2 : 1;
            // 31 days are added because both ends are rounded to the first of their month.
            EXPECT_LE((back - front).TotalSeconds(), wraps * kHalfWrapSeconds + 31 * 86400.0);
        }
    }
}

// A first run with the clock a year ahead, then the clock put right: the calendar is a fresh install's of today, the
// months that the false present made are gone unless played, and the install date stays today's as days go by.
TEST_F(DailyChallengeTest, ARecordInstalledAheadOfTheClockStartsAgainFromThePresent) {
    Clock::SetManual(Day(2027, 3, 14));
    // 10 March 2027 is already past for the clock that runs ahead, so the progress is accepted and
    // saved.
    Start().DataController()->UpdateProgressForDay(Day(2027, 3, 10), 1);
    Clock::SetManual(Day(2026, 3, 21));
    const auto monthsShown = [&](DailyChallengeController& controller) {
        std::vector<DateTime> months;
        for (const MonthDataPtr& month : controller.CalendarDataController()->GetMonthsData()) {
            months.push_back(month->MonthDate);
        }
        return months;
    };
    DailyChallengeController& controller = Restart();
    EXPECT_THAT(monthsShown(controller), ElementsAre(DateTime::From(2025, 12, 1), DateTime::From(2026, 1, 1),
                                                     DateTime::From(2026, 2, 1), DateTime::From(2026, 3, 1)));
    const DailyChallengeModuleDataModel& record = controller.DataController()->Data();
    EXPECT_EQ(record.InstallDate, DateTimeExtensions::ToUnixTimestamp(Day(2026, 3, 21)));
    // December 2026 was the first month of the false install, three months before March 2027. With
    // no played day in it, it is dropped.
    EXPECT_FALSE(record.Months.contains(DateTimeExtensions::GetMonthUnixDate(Day(2026, 12, 1))));
    EXPECT_FLOAT_EQ(controller.GetProgressForDay(Day(2027, 3, 10)), 1) << "a played day is kept";

    Clock::SetManual(Day(2026, 12, 21));
    const std::vector<DateTime> later = monthsShown(Restart());
    // December 2025 to December 2026 is 13 months: the calendar grew at its end while its start
    // and the install date stayed where the corrected clock had put them.
    ASSERT_EQ(later.size(), 13u);
    EXPECT_EQ(later.front(), DateTime::From(2025, 12, 1));
    EXPECT_EQ(_controller->DataController()->Data().InstallDate, DateTimeExtensions::ToUnixTimestamp(Day(2026, 3, 21)));
}

// What a served day that cannot be played gives way to: the shipped pack of that calendar month, in any year while the
// shipped packs repeat, and none when the game plays from its own local packs.
TEST_F(DailyChallengeTest, TheShippedPackOfTheMonthGivesEachOfItsDays) {
    DailyChallengeSettings settings;
    // Levels within a pack are named by the day of the month, so the day's number serves as the
    // level id.
    const auto shipped = [&settings](DateTime date) {
        return DailyChallengeResourcesProvider::GetShippedResourceString(settings, date, std::to_string(date.Day()));
    };
    // The years differ on purpose and include one far ahead. 29 February checks that the shipped
    // pack has a level for the leap day as well.
    for (const DateTime date :
         {DateTime::From(2026, 3, 9), DateTime::From(2031, 12, 31), DateTime::From(2028, 2, 29)}) {
        const std::optional<std::string> text = shipped(date);
        ASSERT_TRUE(text) << date.Year();
        EXPECT_TRUE(Json::parse(*text).at("arrows").size() > 0) << date.Year();
    }
    EXPECT_NE(shipped(DateTime::From(2026, 3, 9)), shipped(DateTime::From(2026, 3, 10)));
    // A level name that the pack does not hold gives no value at all, while the resources provider
    // answers an empty text for a pack that lacks a level.
    EXPECT_FALSE(DailyChallengeResourcesProvider::GetShippedResourceString(settings, DateTime::From(2026, 3, 9), "40"));

    // The settings object is copied before it is changed, so the one that was read stays as it
    // was.
    auto once = std::make_shared<DailyChallengeLocalContentSettings>(*settings.LocalContentSettings());
    once->IsRepeatable = false;
    settings.SetLocalContentSettings(once);
    EXPECT_FALSE(shipped(DateTime::From(once->Months.at(0).Year + 1, once->Months.at(0).Month, 9)));
    EXPECT_TRUE(shipped(DateTime::From(once->Months.at(0).Year, once->Months.at(0).Month, 9)));
    settings.UseCustomKvr = true;
    // The same month and year were answered a moment ago; what changed is that the game now plays
    // from its own packs.
    EXPECT_FALSE(shipped(DateTime::From(once->Months.at(0).Year, once->Months.at(0).Month, 9)));
}

TEST(DailyChallengeRecordsTest, ValidationDropsWhatCannotServe) {
    // The three entries fail for want of a date, fail for want of a file, and pass without a cup.
    // A missing award costs a month its cup, not its levels.
    DailyChallengeBackendResponseModel response{
        .Content = {{.Date = 0, .FileId = 1}, {.Date = 5, .FileId = 0}, {.Date = 6, .FileId = 2, .AwardId = 0}},
        .Files = {{.FileId = 2}},
        .Cdn = {"file:///etc/", "http://cdn.test/"}};
    ASSERT_TRUE(Validator::ValidateBackendResponse(response, false));
    EXPECT_THAT(response.Content, ElementsAre(Field(&DailyChallengeBackendContentModel::Date, 6u)));
    EXPECT_THAT(response.Cdn, ElementsAre("http://cdn.test/"));
    // The address ends in a slash and the path begins with one; the joined text has one slash
    // between them.
    EXPECT_EQ(JoinAddress("http://cdn.test/", "/a/b.kvr"), "http://cdn.test/a/b.kvr");
    DailyChallengeBackendResponseModel local{.Content = {{.Date = 5}}, .Files = {{.FileId = 1}}, .Cdn = {"file:///x"}};
    // With custom packs an entry without a file id may pass, as the next test shows. Here the one
    // address has an unusable scheme, and a catalogue left without addresses is refused.
    EXPECT_FALSE(Validator::ValidateBackendResponse(local, true));
}

TEST(DailyChallengeRecordsTest, AValidatedCatalogueKeepsWhatCanServe) {
    // The catalogue is changed in place while it is checked, so the verdict and the number of
    // entries left are returned together.
    const auto validate = [](std::vector<DailyChallengeBackendContentModel> content, bool useCustomKvr) {
        DailyChallengeBackendResponseModel response{
            .Content = std::move(content), .Files = {{.FileId = 2}}, .Cdn = {"http://cdn.test/"}};
        const bool valid = Validator::ValidateBackendResponse(response, useCustomKvr);
        return std::pair(valid, response.Content.size());
    };
    // An entry without a file id is kept when the game uses custom packs and dropped when it does
    // not. Once the last entry is dropped, the catalogue as a whole is invalid.
    const struct {
        std::vector<DailyChallengeBackendContentModel> content;
        bool useCustomKvr;
        bool valid;
        size_t kept;
    } cases[] = {
        {{{.Date = 0, .FileId = 2}, {.Date = 0, .FileId = 2}}, false, false, 0},
        {{{.Date = 5, .FileId = 0}}, true, true, 1},
        {{{.Date = 5, .FileId = 0}}, false, false, 0},
        {{{.Date = 5, .FileId = 2, .AwardId = 0}}, false, true, 1},
    };
    for (const auto& each : cases) {
        EXPECT_EQ(validate(each.content, each.useCustomKvr), std::pair(each.valid, each.kept))
            << each.content.size() << " " << each.useCustomKvr;
    }
}

TEST(DailyChallengeCupsTest, AMonthCountsItsCompletedDaysOrAllOfThemOnceItIsCompleted) {
    const uint32_t february = DateTimeExtensions::ToUnixTimestamp(DateTime::From(2024, 2, 1));
    const struct {
        std::vector<float> days;
        bool isCompletedMonth;
        int current;
    } cases[] = {
        {{1, 0.9999995f, 0.999998f, 0.5f}, false, 2},
        {{0.5f, 0}, true, 29},
        {{}, false, 0},
    };
    for (const auto& each : cases) {
        const DailyChallengeMonthDataModel month{
            .Key = february, .IsCompletedMonth = each.isCompletedMonth, .Days = each.days};
        const awards::ChallengeAwardValueModel values = CupValues(202402, month);
        EXPECT_EQ(values.AwardId, 202402u);
        // A month marked as completed counts its 29 days in full, whatever shares are stored, so
        // the second row gives 29 although its list holds no finished day.
        EXPECT_EQ(values.CurrentValue, each.current) << each.days.size();
        EXPECT_EQ(values.RequiredValue, 29) << "a leap February";
        const awards::ClaimAwardModel claim =
            DailyChallengeAwardsManager::GetClaimAwardModel(month, {.Date = february, .AwardId = 202402});
        EXPECT_EQ(claim.AwardType(), awards::AwardType::Challenge);
        // A claim asks to be synchronised exactly when the month is completed; unfinished months
        // are claimed too, to carry their count.
        EXPECT_EQ(claim.IsSyncRequired(), each.isCompletedMonth);
        EXPECT_EQ(claim.AwardId(), 202402u);
    }
}

TEST(DailyChallengeRecordsTest, AFailedPackTellsItsFileAndWhy) {
    PackageFallbackData package;
    package.FileId = 105;
    EXPECT_EQ(package.Code(), 0);
    // The text is compared character by character, spacing included. While no cause is attached,
    // the inner object is written as null.
    EXPECT_EQ(package.ToString(), R"({"Code": 0,"FileId":105,"InternalFallBackData":null})");
    package.InternalFallBackData = std::make_shared<ServerFallbackData>("http://cdn.test/105", 503, "ServerError");
    // The inner failure writes its own code, 10005, and the server's status, while the package's
    // code stays 0. Who reads the report has to look inside for the reason.
    EXPECT_EQ(package.ToString(), R"({"Code": 0,"FileId":105,"InternalFallBackData":{"Code": 10005,"Message":)"
                                  R"("ServerError","ServerCode":503,"Url":"http://cdn.test/105"}})");
}

TEST(DailyChallengePopupsDataTest, EachFailureHasItsPopupWithActionlessButtons) {
    using Provider = DailyChallengeQuilPopupDataProvider;
    // A null button2 in the table stands for a popup with one button, and the check below compares
    // that with whether the optional is filled.
    const struct {
        DailyChallengeQuilPopupData popup;
        const char *title, *text, *screen, *button2;
        PopupReason reason;
    } cases[] = {
        {Provider::GetSmthWrongPopupData(), "dc_smth_wrong_popup_title", "dc_smth_wrong_popup_text",
         "dc_download_error", "um_smth_wrong_popup_button", PopupReason::no_content},
        {Provider::GetNoInternetPopupData(), "dc_no_internet_popup_title", "dc_no_internet_popup_text",
         "dc_no_internet", nullptr, PopupReason::no_internet},
        {Provider::GetTimeErrorPopupData(), "um_date_and_time_popup_title", "um_date_and_time_popup_text",
         "dc_wrong_time", nullptr, PopupReason::incorrect_date},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.screen);
        const kit::QuilPopupData& popup = each.popup;
        EXPECT_EQ(popup.titleKey, each.title);
        EXPECT_EQ(popup.textKey, each.text);
        EXPECT_EQ(popup.screenId, each.screen);
        EXPECT_EQ(popup.button1Data.buttonTextKey, "dc_tutorial_ok");
        // The buttons carry text keys but no click, so the popup data by itself does nothing when
        // a button is pressed.
        EXPECT_FALSE(popup.button1Data.buttonClick);
        EXPECT_EQ(popup.button2Data.has_value(), each.button2 != nullptr);
        if (popup.button2Data) {
            EXPECT_EQ(popup.button2Data->buttonTextKey, each.button2);
            EXPECT_FALSE(popup.button2Data->buttonClick);
        }
        EXPECT_EQ(each.popup.Reason, each.reason);
    }
}

TEST(DailyChallengeNotificationsTest, SevenRemindersOutOfTheNightWithStableIds) {
    // An afternoon time stays as it is. 23:10:05 and 9:59:00 fall in the quiet hours and move to
    // 18:58 of the same day with their seconds kept, giving 18:58:05 and 18:58:00.
    EXPECT_EQ(DailyChallengeNotificationController::GetNotificationTime(DateTime::From(2026, 5, 1, 14, 30, 15)),
              DateTime::From(2026, 5, 1, 14, 30, 15));
    EXPECT_EQ(DailyChallengeNotificationController::GetNotificationTime(DateTime::From(2026, 5, 1, 23, 10, 5)),
              DateTime::From(2026, 5, 1, 18, 58, 5));
    EXPECT_EQ(DailyChallengeNotificationController::GetNotificationTime(DateTime::From(2026, 5, 1, 9, 59, 0)),
              DateTime::From(2026, 5, 1, 18, 58, 0));
}

TEST_F(DailyChallengeTest, AFirstRunAsksForItsMonthsDownloadsTheirPacksAndThenTakes304) {
    Start();
    Settle();
    const std::vector<server::Request> asked = CatalogueRequests();
    // One request covers the whole range, from the calendar's first month to the current one, and
    // a first run has no tag to send.
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].headers.Get("x-quil-from"), "2_2026");
    EXPECT_EQ(asked[0].headers.Get("x-quil-to"), "5_2026");
    EXPECT_FALSE(asked[0].headers.Contains("If-None-Match"));
    // Four downloads began, for 102 to 105, so the files 1 and 12 in the same folder came without
    // one.
    EXPECT_THAT(test::StorageFixture::FileNames(PackFolder()), IsSupersetOf({"102", "103", "104", "105", "1", "12"}));
    // Each catalogue answer's months get their cups in the awards collection.
    EXPECT_EQ(Events("dc_download_pack_start").size(), 4u) << "the second delivery network only when the first fails";
    EXPECT_THAT(Server().Requests("/cdn/b/liveops/daily_challenge/"), IsEmpty());

    const std::optional<std::string> text = _controller->ResourcesProvider()->GetResourceString(Day(2026, 5, 10), "10");
    ASSERT_TRUE(text && text->starts_with("{")) << "a level description";
    // Two kinds of absence are kept apart: an empty text means a pack without that level, no value
    // means that the pack itself cannot be read.
    EXPECT_EQ(_controller->ResourcesProvider()->GetResourceString(Day(2026, 5, 10), "no such level"), "")
        << "the pack is there, the level is not";

    // Requests and events of the first run are dropped, so the counts below belong to the second
    // one.
    Server().ForgetRequests();
    ClearEvents();
    Restart();
    Settle();
    const std::vector<server::Request> again = CatalogueRequests();
    ASSERT_EQ(again.size(), 1u);
    EXPECT_TRUE(again[0].headers.Contains("If-None-Match"));
    EXPECT_TRUE(Events("dc_download_pack_start").empty());

    // The stored tag is answered "not modified": no catalogue, and the tag stays as it was.
    const std::string etag = _controller->DataController()->BackendDataWrapper().Data().ResponseEtag;
    ASSERT_FALSE(etag.empty());
    // A back-end object of the test's own makes the raw answer visible. For the module itself an
    // unchanged catalogue would look the same as one that was never asked for.
    DailyChallengeBackendApi api(*_settings, *_controller, Service<platform::IQuilAppController>(), nullptr, Network());
    // Left unset until the answer arrives, so that "no answer yet" and "not modified" stay apart.
    std::optional<bool> isModified;
    std::string answeredTag;
    const auto [from, to] = _controller->ResourceManager()->GetDatesForContentPacks();
    api.RequestContent(_settings->Url, etag, "1.0", DateTimeExtensions::ToUnixTimestamp(from),
                       DateTimeExtensions::ToUnixTimestamp(to), {}, {},
                       {Owner::Forever(), [&](const std::shared_ptr<DailyChallengeBackendResponseModel>& response,
                                              uint32_t serverTime, const std::string& tag) {
                            isModified = response != nullptr;
                            answeredTag = tag;
                            EXPECT_NE(serverTime, 0u);
                        }});
    RunUntil([&] { return isModified.has_value(); });
    EXPECT_FALSE(*isModified);
    EXPECT_EQ(answeredTag, etag);
}

TEST_F(DailyChallengeTest, TheCatalogueIsTriedFiveTimesOnTheRetryScheduleAndEachTryIsReported) {
    // The break lasts for the whole test, so each try ends with 503.
    Server().Break("/api/v1/dc-content", test::Fault::Status(503));
    DailyChallengeController& controller = Start();
    int attempts = 0;
    int failures = 0;
    controller.ResourceManager()->OnDownloadAttemptError.Subscribe(
        Owner::Forever(), [&](const DailyChallengeQuilPopupData&, const FallbackPtr&) { ++attempts; });
    controller.ResourceManager()->OnDownloadError.Subscribe(
        Owner::Forever(), [&](const DailyChallengeQuilPopupData& popup, const FallbackPtr& fallback) {
            ++failures;
            EXPECT_EQ(popup.screenId, "dc_download_error");
            EXPECT_TRUE(dynamic_cast<const ServerFallbackData*>(fallback.get()));
        });
    RunUntil([&] { return !CatalogueRequests().empty(); });
    RunFrames(10);
    ASSERT_EQ(CatalogueRequests().size(), 1u);
    // Two seconds before each delay is over there must be no new request, and one after it. With
    // the first request, the four delays make five tries.
    for (const int delay : {60, 120, 240, 300}) {
        const size_t before = CatalogueRequests().size();
        FastForward(delay - 2);
        EXPECT_EQ(CatalogueRequests().size(), before) << delay;
        FastForward(2);
        RunFrames(10);
        EXPECT_EQ(CatalogueRequests().size(), before + 1) << delay;
    }
    // 400 s is more than the longest delay, so a sixth try would have shown itself by now.
    FastForward(400);
    EXPECT_EQ(CatalogueRequests().size(), 5u);
    EXPECT_EQ(attempts, 5);
    EXPECT_EQ(failures, 1);
    // One event for each try, and the last one's final failure after it.
    const std::vector<desktop::AnalyticsEvent> finished = Events("dc_download_catalog_finish");
    // Five tries and the closing failure make six events. In them the range is written with the
    // year first, unlike the request headers, which put the month first.
    ASSERT_EQ(finished.size(), 6u);
    for (const desktop::AnalyticsEvent& event : finished) {
        EXPECT_EQ(event.Param("success"), "0");
        EXPECT_EQ(event.Param("from"), "2026_02");
        EXPECT_EQ(event.Param("to"), "2026_05");
    }
}

// A second request while one runs does nothing; a failed try frees the way while the network client still retries.
TEST_F(DailyChallengeTest, OneCatalogueRequestRunsAtATimeAndAFailedTryFreesTheWay) {
    Server().Break("/api/v1/dc-content", test::Fault::Status(503));
    DailyChallengeResourceManager& manager = *Start().ResourceManager();
    // A request does not have to be under way as soon as Start returns, so the test waits for the
    // flag before it tries to ask again.
    RunUntil([&] { return manager.IsDownloadingContent(); });
    // Both calls fall while a request is running and must leave no trace: the server sees one
    // request when it ends.
    manager.DownloadContent();
    manager.DownloadContent();
    RunUntil([&] { return !manager.IsDownloadingContent(); });
    RunFrames(10);
    EXPECT_EQ(CatalogueRequests().size(), 1u);
    // The call goes through at once, without waiting for the 60 s of the retry schedule.
    manager.DownloadContent();
    EXPECT_TRUE(manager.IsDownloadingContent());
    RunUntil([&] { return CatalogueRequests().size() == 2; });
    RunUntil([&] { return !manager.IsDownloadingContent(); });
    RunFrames(10);
    EXPECT_EQ(CatalogueRequests().size(), 2u);
}

// A catalogue answered without its tag is kept with the empty tag, so the next request asks afresh.
TEST_F(DailyChallengeTest, AnUntaggedCatalogueIsKeptWithoutATagAndTheNextRequestAsksAfresh) {
    Server().Break("/api/v1/dc-content", test::Fault::Untagged());
    DailyChallengeController& controller = Start();
    Settle();
    const DailyChallengeBackendDataModel& backend = controller.DataController()->BackendDataWrapper().Data();
    EXPECT_FALSE(backend.Response.Content.empty());
    // The empty tag is stored together with the content. If an older tag stayed beside a newer
    // catalogue, a "not modified" answer would be read against the wrong one.
    EXPECT_EQ(backend.ResponseEtag, "");
    controller.ResourceManager()->DownloadContent();
    Settle();
    const std::vector<server::Request> asked = CatalogueRequests();
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_FALSE(asked[1].headers.Contains("If-None-Match"));
}

// With the network up, the popup blames the clock only when the last known server time lies in another month.
TEST_F(DailyChallengeTest, OnlyAServerTimeOfAnotherMonthGivesTheWrongTimePopup) {
    DailyChallengeController& controller = Start();
    Settle();
    // The stored time is written through this reference, so the cases need no server answers of
    // their own.
    uint32_t& stored = controller.DataController()->BackendDataWrapper().Data().ServerTime;
    // Time 0 stands for unknown and blames nothing. The first and the last day of May pass against
    // 10 May. 30 April is just ten days away but another month, and May 2025 shows that the year
    // counts too.
    const struct {
        DateTime server;
        std::string_view screen;
        PopupReason reason;
    } cases[] = {{DateTime::FromUnixSeconds(0), "dc_download_error", PopupReason::no_content},
                 {Day(2026, 5, 1), "dc_download_error", PopupReason::no_content},
                 {Day(2026, 5, 31), "dc_download_error", PopupReason::no_content},
                 {Day(2026, 4, 30), "dc_wrong_time", PopupReason::incorrect_date},
                 {Day(2025, 5, 10), "dc_wrong_time", PopupReason::incorrect_date}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.server.ToString());
        stored = static_cast<uint32_t>(each.server.ToUnixSeconds());
        const DailyChallengeQuilPopupData popup = controller.ResourceManager()->DefineErrorPopupData();
        EXPECT_EQ(popup.screenId, each.screen);
        EXPECT_EQ(popup.Reason, each.reason);
    }
}

// The server's time reads as 0 when it is missing or not a whole number of seconds that fits, so no month is judged
// by it.
TEST(DailyChallengeBackendApiTest, TheServerTimeIsZeroUnlessTheHeaderIsAWholeNumber) {
    // The whole text has to be digits: a sign, a fraction, a leading space or trailing letters
    // give 0 and no partial number. 4294967295 is the largest value that fits in 32 bits, and one
    // more gives 0.
    const std::pair<std::optional<std::string>, uint32_t> cases[] = {
        {"1773489600", 1773489600u},
        {std::nullopt, 0u},
        {"", 0u},
        {"abc", 0u},
        {"12abc", 0u},
        {"-5", 0u},
        {"1.5", 0u},
        {" 12", 0u},
        {"4294967296", 0u},
        {"4294967295", 4294967295u},
    };
    for (const auto& [text, expected] : cases) {
        net::HttpHeaders headers;
        // Without a text the header is left out altogether, which is a different input from an
        // empty header.
        if (text) headers.Set("X-Quil-Time", *text);
        EXPECT_EQ(DailyChallengeBackendApi::ReadServerTime(headers), expected) << text.value_or("(none)");
    }
}

TEST_F(DailyChallengeTest, TheRequestsCarryTheirHeadersInOrder) {
    const platform::IQuilAppController& app = Service<platform::IQuilAppController>();
    // This controller is never initialised, which shows that building headers does not need a
    // running module.
    DailyChallengeController idle;
    DailyChallengeBackendApi api(*_settings, idle, Service<platform::IQuilAppController>(),
                                 &Service<platform::IQuilAbController>(), Network());
    // Collects the names in the order in which the headers are kept, so the checks below cover the
    // order as well as the content.
    const auto names = [](const net::HttpHeaders& headers) {
        std::vector<std::string> list;
        for (const auto& [name, value] : headers) list.push_back(name);
        return list;
    };
    const net::HttpHeaders plain =
        api.GetContentHeaders("2.1", "", DateTimeExtensions::ToUnixTimestamp(Day(2024, 1, 1)),
                              DateTimeExtensions::ToUnixTimestamp(Day(2024, 3, 31)));
    EXPECT_THAT(names(plain),
                ElementsAre("x-quil-from", "x-quil-to", "x-quil-status", "Content-Type", "x-quil-platform",
                            "x-quil-ram", "x-quil-kaid", "x-quil-kuid", "x-quil-app-version", "x-quil-module-version",
                            "x-quil-screen-resolution", "x-quil-ab", "user-agent"));
    // Months are written without a leading zero and before the year, whichever day the given time
    // falls on.
    EXPECT_EQ(plain.Get("x-quil-from"), "1_2024");
    EXPECT_EQ(plain.Get("x-quil-to"), "3_2024");
    EXPECT_EQ(plain.Get("x-quil-status"), "published");
    EXPECT_EQ(plain.Get("Content-Type"), "application/octet-stream");
    EXPECT_EQ(plain.Get("x-quil-platform"), "android");
    EXPECT_EQ(plain.Get("x-quil-kaid"), std::to_string(_settings->AppId));
    EXPECT_EQ(plain.Get("x-quil-kuid"), app.Kuid());
    EXPECT_EQ(plain.Get("x-quil-module-version"), "3.6.0");
    EXPECT_THAT(plain.Get("x-quil-screen-resolution"), MatchesRegex("[0-9]+x[0-9]+"));
    EXPECT_EQ(plain.Get("user-agent"), app.Kaid() + "/2.1");

    const net::HttpHeaders tagged = api.GetContentHeaders("2.1", "\"v1\"", 0, 0);
    const std::vector<std::string> taggedNames = names(tagged);
    // The tag is not put at the end: it takes place 11, right after the screen resolution, and the
    // headers that held that place and the next move back by one.
    EXPECT_EQ(taggedNames.at(11), "If-None-Match");
    EXPECT_EQ(tagged.Get("If-None-Match"), "\"v1\"");

    const net::HttpHeaders pack = api.GetResourceHeaders("2.1");
    EXPECT_THAT(names(pack), ElementsAre("keep-alive", "user-agent"));
    // The keep-alive time follows the settings' content timeout, so changing the setting changes
    // the header.
    EXPECT_EQ(pack.Get("keep-alive"), fmt::format("timeout={}, max=1000", _settings->RequestTimeoutContent));
}

TEST_F(DailyChallengeTest, FromThe20thTheNextMonthIsAskedForToo) {
    // On the 10th the range ended with the current month, as the first-run test shows; here it
    // reaches one month further.
    Clock::SetManual(Day(2026, 5, 20));
    Start();
    Settle();
    ASSERT_FALSE(CatalogueRequests().empty());
    EXPECT_EQ(CatalogueRequests()[0].headers.Get("x-quil-to"), "6_2026");
}

TEST_F(DailyChallengeTest, WithTheServerDownTheShippedPacksPlay) {
    Server().Break("/api/v1/dc-content", test::Fault::Status(503));
    Start();
    RunFor(3);
    // The days lie in three different months, two of them on the month's last day, so a shipped
    // pack that ends too early would be noticed.
    for (const DateTime day : {Day(2026, 5, 10), Day(2026, 2, 28), Day(2026, 4, 30)}) {
        const std::optional<std::string> text =
            _controller->ResourcesProvider()->GetResourceString(day, std::to_string(day.Day()));
        ASSERT_TRUE(text && !text->empty()) << day.ToString();
    }
    EXPECT_THAT(Events("dc_download_catalog_finish"), Not(IsEmpty()));
}

TEST_F(DailyChallengeTest, ADamagedPackIsRefusedAndNeverCostsTheGoodOne) {
    // The first delivery network's damaged answer hands the pack over to the second.
    Server().Break("/cdn/a/", test::Fault::Corrupt());
    DailyChallengeController& controller = Start();
    Settle();
    // The pack on disk has to match the checksum in the cache record, which shows that the second
    // network's answer was stored and not the damaged one.
    for (const uint32_t id : {102u, 103u, 104u, 105u}) {
        const std::string pack = controller.CacheManager()->GetPath(std::to_string(id));
        ASSERT_TRUE(core::File::Exists(pack)) << id;
        EXPECT_EQ(core::CrcCalculator::GetCrc(core::File::ReadAllBytes(pack)),
                  controller.DataController()->CacheManagerDataWrapper().Data().CachedFiles.at(id).Crc);
    }
    EXPECT_THAT(HandledFailures(), Contains(Field(&desktop::AnalyticsEvent::json, HasSubstr("crc is invalid"))));
    Server().Mend();
    DailyChallengeCacheManager& cache = *controller.CacheManager();
    const DailyChallengeBackendFileModel* file = controller.DataController()->GetFileByDate(Day(2026, 5, 1));
    // The content names a file and the file names the path, so the test finds the pack in the same
    // way as the module does.
    ASSERT_TRUE(file);
    const std::string path = cache.GetPath(std::to_string(file->FileId));
    const Bytes good = core::File::ReadAllBytes(path);
    // The bytes are checked against the file's checksum before anything is replaced, so the pack
    // on disk stays whole after a refused save.
    EXPECT_FALSE(cache.SaveFile(AsBytes(std::string_view("garbage")), *file));
    EXPECT_EQ(core::File::ReadAllBytes(path), good);

    // Damaged on disk: reported, deleted, and fetched again.
    core::File::WriteAllBytes(path, AsBytes(std::string_view("damaged")));
    ClearEvents();
    // Asking for a level is enough to find the damage: the call gives no value, removes the file
    // and starts the new download that Settle waits for.
    EXPECT_FALSE(controller.ResourcesProvider()->GetResourceString(Day(2026, 5, 3), "3").has_value());
    EXPECT_THAT(HandledFailures(), Contains(Field(&desktop::AnalyticsEvent::json, HasSubstr("crc is invalid"))));
    EXPECT_FALSE(core::File::Exists(path));
    Settle();
    EXPECT_EQ(core::File::ReadAllBytes(path), good);
}

TEST_F(DailyChallengeTest, APackThatCannotBeWrittenOrDeletedIsReportedAndAnsweredFalse) {
    DailyChallengeController& controller = Start();
    Settle();
    DailyChallengeCacheManager& cache = *controller.CacheManager();
    const ByteView bytes = AsBytes(std::string_view("pack"));
    // The checksum is the real one of these bytes, so the save can fail only through the injected
    // write error.
    const DailyChallengeBackendFileModel file{.FileId = 77, .Url = "77", .Crc = core::CrcCalculator::GetCrc(bytes)};
    ClearEvents();
    {
        // The fault holds until the end of the block, so the same save can succeed right after it.
        test::FileFault full({.operation = core::FileOperation::Write, .pathContains = "/77", .errorCode = ENOSPC});
        EXPECT_FALSE(cache.SaveFile(bytes, file));
    }
    // The record gains the file only after the bytes are on disk; an entry without its file would
    // claim a pack that cannot be opened.
    EXPECT_FALSE(controller.DataController()->CacheManagerDataWrapper().Data().CachedFiles.contains(77));
    const std::vector<desktop::AnalyticsEvent> errors = Events("dc_error");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].Param("type"), "os");
    EXPECT_EQ(errors[0].Param("message"), "2:FileException") << "the type as it reads, not mangled";
    EXPECT_THAT(HandledFailures(),
                Contains(Field(&desktop::AnalyticsEvent::json, HasSubstr("CacheManager.TrySaveFile"))));

    ASSERT_TRUE(cache.SaveFile(bytes, file));
    ClearEvents();
    {
        test::FileFault locked({.operation = core::FileOperation::Delete, .pathContains = "/77", .errorCode = EACCES});
        EXPECT_FALSE(cache.DeleteFile(file));
    }
    // A failed delete leaves file and record together, which is why the second call, without the
    // fault, still knows the file and can remove it.
    EXPECT_TRUE(core::File::Exists(cache.GetPath("77")));
    EXPECT_THAT(HandledFailures(),
                Contains(Field(&desktop::AnalyticsEvent::json, HasSubstr("CacheManager.DeleteFile"))));
    EXPECT_TRUE(cache.DeleteFile(file));
    EXPECT_FALSE(core::File::Exists(cache.GetPath("77")));

    // A file that the record does not know is left alone.
    core::File::WriteAllBytes(cache.GetPath("78"), bytes);
    // DeleteFile goes by the record, not by the folder, so it answers false for a file that lies
    // on disk but was never recorded.
    EXPECT_FALSE(cache.DeleteFile({.FileId = 78}));
    EXPECT_TRUE(core::File::Exists(cache.GetPath("78")));
}

// One delivery network at a time: a failing first one is asked once for each pack, and the second one gives them.
TEST_F(DailyChallengeTest, AFailingDeliveryNetworkHandsEachPackToTheNext) {
    Server().Break("/cdn/a/", test::Fault::Status(500));
    DailyChallengeController& controller = Start();
    Settle();
    for (const uint32_t id : {102u, 103u, 104u, 105u}) {
        EXPECT_TRUE(core::File::Exists(controller.CacheManager()->GetPath(std::to_string(id)))) << id;
    }
    // Four packs give four requests to each network: the failing one is not asked twice, and the
    // next one is asked once for each pack.
    EXPECT_EQ(Server().Requests("/cdn/a/liveops/daily_challenge/").size(), 4u);
    EXPECT_EQ(Server().Requests("/cdn/b/liveops/daily_challenge/").size(), 4u);
}

TEST_F(DailyChallengeTest, ANewerPackOnDiskKeepsItsMonthWhenTheShippedOneIsGone) {
    DailyChallengeController& controller = Start();
    Settle();
    // A served pack replaced May 2024's shipped one, which was then removed as unused.
    const uint32_t may2024 = DateTimeExtensions::GetMonthUnixDate(Day(2024, 5, 1));
    DailyChallengeCacheManagerDataModel& cache = controller.DataController()->CacheManagerDataWrapper().Data();
    // Copied out, because the entry it comes from is overwritten two lines below and its file id
    // is needed at the end.
    const DailyChallengeBackendContentModel shipped = cache.CachedContent.at(may2024);
    ASSERT_TRUE(cache.CachedFiles.contains(105));
    cache.CachedContent[may2024] = {.Date = may2024, .FileId = 105, .AwardId = shipped.AwardId, .UpdatedAt = 9};
    const DailyChallengeBackendFileModel old = cache.CachedFiles.at(shipped.FileId);
    // The file has to go before its record entry, since DeleteFile refuses a file that the record
    // does not know. The copy in old keeps the model usable after the entry is gone.
    controller.CacheManager()->DeleteFile(old);
    controller.CacheManager()->DeleteFileData(old);
    // The restart reads storage, so the edits have to be saved first.
    controller.DataController()->SaveCacheManagerData();

    // With the catalogue out of reach, the start has to decide from the cache record and the files
    // on disk alone.
    Server().Break("/api/v1/dc-content", test::Fault::Status(503));
    Restart();
    RunFor(3);
    // Goes through _controller each time, because the references taken above belong to a module
    // that Restart has destroyed.
    const auto served = [&] {
        return _controller->DataController()->CacheManagerDataWrapper().Data().CachedContent.at(may2024).FileId;
    };
    EXPECT_EQ(served(), 105u) << "offline, the month keeps its newer levels";
    // Without its pack on disk the month falls back to the shipped one.
    core::File::Delete(_controller->CacheManager()->GetPath("105"));
    Restart();
    RunFor(3);
    EXPECT_EQ(served(), shipped.FileId);
}

TEST_F(DailyChallengeTest, AMonthKeepsItsOlderPackUntilTheNewerOneHasCome) {
    DailyChallengeController& controller = Start();
    Settle();
    DailyChallengeDataController& data = *controller.DataController();
    DailyChallengeCacheManager& cache = *controller.CacheManager();
    DailyChallengeCacheManagerDataModel& record = data.CacheManagerDataWrapper().Data();
    const uint32_t may = DateTimeExtensions::GetMonthUnixDate(Day(2026, 5, 1));
    const DailyChallengeBackendContentModel current = record.CachedContent.at(may);
    ASSERT_EQ(current.FileId, 105u);
    // An older entry that April's pack serves, and May's own pack not on the device.
    record.CachedContent[may] = {.Date = may, .FileId = 104, .AwardId = current.AwardId, .UpdatedAt = 0};
    const DailyChallengeBackendFileModel pack = record.CachedFiles.at(105);
    cache.DeleteFile(pack);
    cache.DeleteFileData(pack);
    data.SaveCacheManagerData();

    const Object owner;
    // Both values are taken inside the content event, which comes when the catalogue is known and
    // May's pack is not there yet; after Settle that moment would be gone. The April pack must
    // still serve May, with the new entry waiting.
    std::optional<uint32_t> servedMeanwhile;
    bool isWaiting = false;
    controller.ResourceManager()->OnContentUpdated.Subscribe(&owner, [&] {
        servedMeanwhile = data.GetFileByDate(Day(2026, 5, 10))->FileId;
        isWaiting = record.CachedContentToUpdate.contains(may);
    });
    controller.ResourceManager()->DownloadContent();
    Settle();
    EXPECT_EQ(servedMeanwhile, 104u);
    EXPECT_TRUE(isWaiting);
    // The swap is complete: the month has the catalogue's entry again, nothing is left waiting,
    // and both the file and its record are back.
    EXPECT_EQ(record.CachedContent.at(may), current) << "the newer pack took the month once it came";
    EXPECT_TRUE(record.CachedContentToUpdate.empty());
    EXPECT_TRUE(cache.IsFileAndDataExists(&pack));
}

TEST_F(DailyChallengeTest, AMonthWithoutACupIsNeverClaimed) {
    DailyChallengeController& controller = Start();
    Settle();
    DailyChallengeDataController& data = *controller.DataController();
    const uint32_t march = DateTimeExtensions::GetMonthUnixDate(Day(2026, 3, 1));
    // An award id of 0 means that the month has no cup.
    data.CacheManagerDataWrapper().Data().CachedContent[march].AwardId = 0;
    data.UpdateProgressForDay(Day(2026, 3, 2), 1);
    // Makes the awards go through the months again. April's cup being there shows that this
    // happened, so the absence of an award with id 0 means something.
    data.OnMigrationCompleted();
    EXPECT_EQ(_awards->DataManager()->FindChallenge(0), nullptr);
    ASSERT_TRUE(_awards->DataManager()->FindChallenge(202604));
}

// A month without a content entry or without a cup fails at once, the first also reported; a month with a cup gets
// its picture from the awards.
TEST_F(DailyChallengeTest, ACupPictureComesForAMonthWithACupAndFailsAtOnceOtherwise) {
    DailyChallengeController& controller = Start();
    Settle();
    DailyChallengeDataController& data = *controller.DataController();
    data.CacheManagerDataWrapper().Data().CachedContent[DateTimeExtensions::GetMonthUnixDate(Day(2026, 3, 1))].AwardId =
        0;
    // The two failing months differ in what is missing: July 2020 has no content entry and reports
    // an error of type "cup", March has an entry without a cup and stays silent. The failure value
    // false says that the awards were not the ones to fail.
    const struct {
        DateTime date;
        std::optional<bool> failure;
        size_t errors;
    } cases[] = {{Day(2020, 7, 1), false, 1}, {Day(2026, 3, 1), false, 0}, {Day(2026, 4, 1), std::nullopt, 0}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.date.ToString());
        ClearEvents();
        std::optional<bool> failure;
        SpritePtr picture;
        controller.CupsProvider()->LoadCupSprite(
            each.date, {Owner::Forever(), [&](const SpritePtr& sprite, DateTime) { picture = sprite; }},
            {Owner::Forever(), [&](bool inAwards) { failure = inAwards; }}, awards::AwardResourceType::Thumbnail);
        // The test waits for the month with a cup alone, so the two failures must have arrived
        // before LoadCupSprite returned.
        if (!each.failure) RunUntil([&] { return picture || failure; });
        EXPECT_EQ(failure, each.failure);
        EXPECT_EQ(picture != nullptr, !each.failure);
        const std::vector<desktop::AnalyticsEvent> errors = Events("dc_error");
        ASSERT_EQ(errors.size(), each.errors);
        if (each.errors) EXPECT_EQ(errors[0].Param("type"), "cup");
    }
}

// The pre-load of this month's cup waits for the awards, then for the catalogue, attached at most once to each source
// and detached once it has what it needs.
TEST_F(DailyChallengeTest, TheCupsPreloadWaitsForTheAwardsThenForTheCatalogueAttachedOnceToEach) {
    DailyChallengeController& controller = Start();
    Settle();
    DailyChallengeDataController& data = *controller.DataController();
    DailyChallengeResourceManager& manager = *controller.ResourceManager();
    // The counts at this point are captured as a base, because the running module has subscribers
    // of its own. Each call then gives what the new provider added.
    const auto waiting = [&, initialized = _awards->OnInitialized.SubscriberCount(),
                          actualized = _awards->OnDataActualized.SubscriberCount(),
                          content = manager.OnContentUpdated.SubscriberCount()] {
        return std::tuple(_awards->OnInitialized.SubscriberCount() - initialized,
                          _awards->OnDataActualized.SubscriberCount() - actualized,
                          manager.OnContentUpdated.SubscriberCount() - content);
    };
    // Has to come before the provider is built, which looks at the awards' state when it starts.
    _awards->SetDataActualized(false);
    DailyChallengeCupsProvider provider(data, manager, *_awards);
    EXPECT_EQ(waiting(), std::tuple(1, 1, 0));
    // The awards are initialised but their data is not up to date, so the provider has to go on
    // waiting without subscribing a second time.
    _awards->OnInitialized.Raise();
    EXPECT_EQ(waiting(), std::tuple(1, 1, 0)) << "still not actualised";

    auto& cached = data.CacheManagerDataWrapper().Data().CachedContent;
    const uint32_t may = DateTimeExtensions::GetMonthUnixDate(Day(2026, 5, 1));
    // Copied before the erase, so that the same month can be put back later as if a catalogue had
    // brought it.
    const DailyChallengeBackendContentModel month = cached.find(may)->second;
    cached.erase(may);
    _awards->SetDataActualized(true);
    _awards->OnDataActualized.Raise();
    // Both subscriptions to the awards are gone and one to the catalogue has taken their place,
    // because this month's entry is missing.
    EXPECT_EQ(waiting(), std::tuple(0, 0, 1));
    manager.OnContentUpdated.Raise();
    EXPECT_EQ(waiting(), std::tuple(0, 0, 1)) << "the month is still missing";
    cached[may] = month;
    manager.OnContentUpdated.Raise();
    // With the entry back, one more content event lets the provider finish and leaves no
    // subscription behind.
    EXPECT_EQ(waiting(), std::tuple(0, 0, 0));
}

// With the awards and the catalogue there, the pre-load puts this month's cup on disk in both sizes; a month's page
// puts its full-screen cup there.
TEST_F(DailyChallengeTest, TheCupsPreloadCachesThisMonthsPicturesAndAPageItsFullScreenCup) {
    DailyChallengeController& controller = Start();
    Settle();
    DailyChallengeDataController& data = *controller.DataController();
    const DailyChallengeBackendContentModel* may = data.GetContentByDate(Day(2026, 5, 1));
    const DailyChallengeBackendContentModel* april = data.GetContentByDate(Day(2026, 4, 1));
    ASSERT_NE(may, nullptr);
    ASSERT_NE(april, nullptr);
    ASSERT_NE(may->AwardId, april->AwardId);
    ASSERT_TRUE(_awards->IsInitialized() && _awards->DataActualized());
    net::KVCSContentProvider& disk = _awards->KvcsContentProvider();
    // Gives an empty text while the award's description is unknown; otherwise the award's path
    // followed by the kind of picture.
    const auto path = [&](uint32_t id, std::string_view kind) {
        const auto* award = _awards->MetaManager()->ProvideResponseAwardModel(id);
        return award ? award->res + std::string(kind) : std::string();
    };
    // Without this wait the paths could still be empty, and the invalidation below would miss the
    // real entries.
    ASSERT_TRUE(RunUntil([&] { return !path(may->AwardId, "").empty() && !path(april->AwardId, "").empty(); }, 20));
    // The module's own provider may have put these pictures on disk already. Removing them makes
    // what appears later the work of the provider created below.
    for (const auto* kind : {"/thumbnail", "/full_screen"}) {
        disk.InvalidateContent(path(may->AwardId, kind));
        disk.InvalidateContent(path(april->AwardId, kind));
    }
    const auto cached = [&](uint32_t id, std::string_view kind) { return disk.ContentCached(path(id, kind)); };

    DailyChallengeCupsProvider provider(data, *controller.ResourceManager(), *_awards);
    EXPECT_TRUE(
        RunUntil([&] { return cached(may->AwardId, "/thumbnail") && cached(may->AwardId, "/full_screen"); }, 20));
    // The pre-load goes for the current month alone, so April's large picture must wait for its
    // page.
    EXPECT_FALSE(cached(april->AwardId, "/full_screen"));

    provider.CacheHResCupForMonth(DateTimeExtensions::GetMonthDate(Day(2026, 4, 1)));
    EXPECT_TRUE(RunUntil([&] { return cached(april->AwardId, "/full_screen"); }, 20));
    EXPECT_FALSE(cached(april->AwardId, "/thumbnail"));
}

TEST_F(DailyChallengeTest, ProgressSurvivesARestartAndACompletedDayNeverChanges) {
    DailyChallengeController& controller = Start();
    DailyChallengeDataController& data = *controller.DataController();
    data.UpdateProgressForDay(Day(2026, 5, 3), 0.4f);
    // An unfinished day may go down again as well as up, so 0.2 replaces 0.4.
    data.UpdateProgressForDay(Day(2026, 5, 3), 0.2f);
    // 1.7 is clamped to 1, which completes the day; the 0.5 that follows is then ignored.
    data.UpdateProgressForDay(Day(2026, 5, 4), 1.7f);
    data.UpdateProgressForDay(Day(2026, 5, 4), 0.5f);
    // 11 May is tomorrow for the clock, so nothing is stored for it.
    data.UpdateProgressForDay(Day(2026, 5, 11), 1);
    data.UpdateProgressForDay(Day(2026, 5, 5), 0.5f);
    data.UpdateProgressForDay(Day(2026, 5, 5), -0.3f);
    EXPECT_FLOAT_EQ(controller.GetProgressForDay(Day(2026, 5, 3)), 0.2f);

    DailyChallengeController& again = Restart();
    EXPECT_FLOAT_EQ(again.GetProgressForDay(Day(2026, 5, 3)), 0.2f);
    EXPECT_FLOAT_EQ(again.GetProgressForDay(Day(2026, 5, 4)), 1);
    EXPECT_FLOAT_EQ(again.GetProgressForDay(Day(2026, 5, 11)), 0) << "a future day";
    EXPECT_FLOAT_EQ(again.GetProgressForDay(Day(2026, 5, 5)), 0) << "clamped to 0";
    // February to April, and May up to today less the completed 4th.
    EXPECT_EQ(again.GetAvailableDays(), 28 + 31 + 30 + 9);
}

// A day open when its level started is kept when that level is won after the clock (or the zone) moved back past
// midnight; a level started on a day not yet open still counts for nothing.
TEST_F(DailyChallengeTest, ALevelsWinKeepsTheDayThatWasOpenAtItsStartWhereverTheClockWent) {
    DailyChallengeController& controller = Start();
    // Progress goes in through the game's events here, as in a real run. The start is what notes
    // that the day was open.
    _game.LevelStarted.Raise(Day(2026, 5, 10), 0, PlayClickSource::calendar);
    // The 10th is now tomorrow, so a check against the clock alone would throw the win away.
    Clock::SetManual(Day(2026, 5, 9, 22));
    _game.LevelProgressChanged.Raise(Day(2026, 5, 10), 0.5f);
    _game.LevelComplete.Raise(Day(2026, 5, 10), 1);
    EXPECT_FLOAT_EQ(controller.GetProgressForDay(Day(2026, 5, 10)), 1);
    EXPECT_EQ(controller.GetCompletedDaysForMonth(Day(2026, 5, 10)), 1);

    _game.LevelStarted.Raise(Day(2026, 5, 11), 0, PlayClickSource::calendar);
    // A start does not open a day by itself: the 11th was closed when its level began, so the win
    // is not kept.
    _game.LevelComplete.Raise(Day(2026, 5, 11), 1);
    EXPECT_FLOAT_EQ(controller.GetProgressForDay(Day(2026, 5, 11)), 0) << "never open";

    // Each start sends the play event, with what the game reports of its player and level.
    const std::vector<desktop::AnalyticsEvent> plays = Events("dc_calendar_play");
    // Both starts are reported, the one on a closed day as well, since the event tells of the play
    // and not of its result.
    ASSERT_EQ(plays.size(), 2u);
    EXPECT_EQ(plays[0].Param("user_level"), "7");
    EXPECT_EQ(plays[0].Param("level_id"), "dc_1");
    EXPECT_EQ(plays[1].Param("source"), "calendar");
}

TEST_F(DailyChallengeTest, TheModuleReportsEachPlayRestartsTheLastAskedDayAndRetriesAnEmptyCatalogue) {
    DailyChallengeController& controller = Start();
    Settle();
    DailyChallengeDataController& data = *controller.DataController();
    data.UpdateProgressForDay(Day(2026, 5, 2), 1);
    data.UpdateProgressForDay(Day(2026, 5, 8), 0.5f);
    ClearEvents();
    // A completed day is played again as a "restart", an unfinished or new one as a "start". The
    // day difference counts from 10 May, so 2 May gives 2 - 10 = -8.
    const struct {
        DateTime day;
        float progress;
        const char *type, *state, *dayDiff;
    } plays[] = {{Day(2026, 5, 2), 1, "restart", "completed", "-8"},
                 {Day(2026, 5, 8), 0.5f, "start", "inprogress", "-2"},
                 {Day(2026, 5, 10), 0, "start", "new", "0"}};
    for (const auto& play : plays) _game.LevelStarted.Raise(play.day, play.progress, PlayClickSource::calendar);
    const std::vector<desktop::AnalyticsEvent> sent = Events("dc_calendar_play");
    ASSERT_EQ(sent.size(), std::size(plays));
    for (size_t i = 0; i < sent.size(); ++i) {
        EXPECT_EQ(sent[i].Param("type"), plays[i].type) << i;
        EXPECT_EQ(sent[i].Param("state"), plays[i].state) << i;
        EXPECT_EQ(sent[i].Param("day_diff"), plays[i].dayDiff) << i;
        // 1 / 31 = 0.032, written with two decimals. The share is that of the month, so the three
        // plays send the same value.
        EXPECT_EQ(sent[i].Param("progress"), "0.03") << "one day of May's 31 done";
        EXPECT_EQ(sent[i].Param("user_level"), "7");
    }

    // The restart has no date of its own; it takes the last requested one and looks up that day's
    // stored progress, which gives the 0.5.
    controller.LastRequestedLevelDate = Day(2026, 5, 8).Date();
    controller.RestartLevelFromLoseScreen();
    ASSERT_EQ(_game.starts.size(), 1u);
    EXPECT_EQ(_game.starts[0].date, Day(2026, 5, 8).Date());
    EXPECT_FLOAT_EQ(_game.starts[0].progress, 0.5f);
    EXPECT_EQ(_game.starts[0].source, PlayClickSource::lose_screen);
    EXPECT_FALSE(_game.starts[0].useLocal);

    EXPECT_TRUE(controller.IsAvailableDaysInCurrentMonth());
    for (int day = 1; day <= 10; ++day) data.UpdateProgressForDay(Day(2026, 5, day), 1);
    EXPECT_FALSE(controller.IsAvailableDaysInCurrentMonth()) << "every day up to today is done";

    // The cups' retry asks for the catalogue again only when the stored one lists no content.
    const size_t asked = CatalogueRequests().size();
    _awards->ShowChallengesAwardsRetry();
    Settle();
    EXPECT_EQ(CatalogueRequests().size(), asked);
    // Emptying the stored content is what makes the second retry ask; with content in place the
    // first one sent no request.
    data.BackendDataWrapper().Data().Response.Content.clear();
    _awards->ShowChallengesAwardsRetry();
    Settle();
    EXPECT_EQ(CatalogueRequests().size(), asked + 1);
}

TEST_F(DailyChallengeTest, AMonthsPackIsItsOwnOnDiskThenAnotherYearsOnDiskThenWhatTheBackEndKnows) {
    DailyChallengeController& controller = Start();
    DailyChallengeDataController& data = *controller.DataController();
    const DateTime march = Day(2025, 3, 10);
    // Gives the March key of a year, so the three packs differ by year alone.
    const auto key = [](int year) { return DateTimeExtensions::GetMonthUnixDate(Day(year, 3, 1)); };
    // The month's own pack is 2025; the table lists 2024 before 2023.
    const std::pair<int, uint32_t> packs[] = {{2024, 902}, {2023, 903}, {2025, 901}};
    // The order of choice: the month's own pack on disk; while packs repeat, the same month of
    // another year on disk, in table order, so 902 before 903; then the own pack known to the back
    // end; then another year's known there. Without repeating, other years are left out, so the
    // seventh case passes over 902 on disk and takes 901.
    const struct {
        bool repeatable;
        std::vector<uint32_t> onDisk, knownToBackEnd;
        bool withOwnEntry;
        std::optional<uint32_t> expected;
    } cases[] = {
        {true, {901, 902}, {}, true, 901}, {true, {902, 903}, {}, true, 902},
        {true, {903}, {901}, true, 903},   {true, {}, {901, 903}, true, 901},
        {true, {}, {903}, true, 903},      {true, {}, {}, true, std::nullopt},
        {false, {902}, {901}, true, 901},  {false, {902}, {902}, false, std::nullopt},
    };
    for (const auto& entry : cases) {
        SCOPED_TRACE(testing::PrintToString(entry.onDisk) + " " + testing::PrintToString(entry.knownToBackEnd));
        DailyChallengeCacheManagerDataModel& cache = data.CacheManagerDataWrapper().Data();
        DailyChallengeBackendResponseModel& response = data.BackendDataWrapper().Data().Response;
        // The rounds share one module, so each begins with empty tables; the loop below also
        // removes the files of the round before.
        cache.CachedContent.clear();
        cache.CachedFiles.clear();
        response = {.IsRepeatable = entry.repeatable};
        for (const auto& [year, fileId] : packs) {
            const std::string path = controller.CacheManager()->GetPath(std::to_string(fileId));
            if (core::File::Exists(path)) core::File::Delete(path);
            // Skips the month's own entry but not the removal of its file, which has been done
            // just above.
            if (year == 2025 && !entry.withOwnEntry) continue;
            cache.CachedContent.emplace(key(year),
                                        DailyChallengeBackendContentModel{.Date = key(year), .FileId = fileId});
            if (std::ranges::find(entry.onDisk, fileId) != entry.onDisk.end()) {
                cache.CachedFiles.emplace(fileId, DailyChallengeBackendFileModel{.FileId = fileId});
                // One byte will do, as the choice looks at whether the file exists and not at what
                // it holds.
                core::File::WriteAllBytes(path, Bytes{1});
            }
            if (std::ranges::find(entry.knownToBackEnd, fileId) != entry.knownToBackEnd.end()) {
                response.Content.push_back({.Date = key(year), .FileId = fileId});
                response.Files.push_back({.FileId = fileId, .Url = "pack"});
            }
        }
        // The lookups are prepared after both lists are filled; a file or a month added later
        // would not be found.
        response.PrepareDictionary();
        const DailyChallengeBackendFileModel* file = data.GetFileByDateWithRepeatableReplacement(march);
        EXPECT_EQ(file ? std::optional(file->FileId) : std::nullopt, entry.expected);
    }
}

// Older versions kept each record as one plain file in the saves folder.
TEST_F(DailyChallengeTest, OldSingleFilesAreTakenInOnceAndTheBackEndAndCacheFilesMoveToTheResourcesFolder) {
    const std::string saves = DailyChallengeDataProvider::CacheSavesPath();
    ASSERT_TRUE(core::ApplicationUtils::CreateDirectory(saves));
    // An ASSERT inside the lambda leaves the lambda, not the test, so a record that fails to
    // serialize marks the test as failed while its remaining lines still run.
    const auto write = [&](std::string_view name, const auto& record) {
        Bytes bytes;
        std::string error;
        ASSERT_TRUE(DailyChallengeSerializer::TrySerialize(record, bytes, error)) << error;
        core::File::WriteAllBytes(core::Path::Combine(saves, name), bytes);
    };
    const uint32_t april = DateTimeExtensions::GetMonthUnixDate(Day(2026, 4, 1));
    DailyChallengeModuleDataModel module{.InstallDate = 1000,
                                         .FirstMonthDate = DateTimeExtensions::ToUnixTimestamp(Day(2025, 11, 1)),
                                         .IsTutorialShown = true,
                                         .Version = "3.2.0"};
    module.Months.emplace(april, {.Key = april, .Days = std::vector<float>(30, 0.5f)});
    write("ModuleData", module);
    write("ResourcesManagerData", DailyChallengeBackendDataModel{.ServerTime = 42, .ResponseEtag = "old"});
    DailyChallengeCacheManagerDataModel cache;
    cache.CachedFiles.emplace(7, DailyChallengeBackendFileModel{.FileId = 7, .Url = "7"});
    write("CacheManagerData", cache);
    // Numbered copies beside the main file have to move along with it, so one is made here.
    write("CacheManagerData.1", cache);

    {
        // This controller lives in a block of its own, so it is gone before the second one opens
        // the same storage.
        DailyChallengeDataController data(*_settings, test::StorageFixture::Storage());
        data.Initialize();
        DailyChallengeModuleDataModel& record = data.Data();
        EXPECT_EQ(record.InstallDate, 1000u);
        EXPECT_EQ(record.FirstMonthDateTime(), Day(2025, 11, 1));
        EXPECT_TRUE(record.IsTutorialShown);
        EXPECT_EQ(record.Version, "3.2.0");
        EXPECT_FLOAT_EQ(data.GetProgressForDay(Day(2026, 4, 30)), 0.5f);
        // The two flags stand for the two steps, taking the old files in and moving them; with
        // both set, later starts skip the work.
        EXPECT_TRUE(record.IsMigrateTo330 && record.IsMigrateTo341);
        EXPECT_EQ(data.BackendDataWrapper().Data().ResponseEtag, "old");
        EXPECT_EQ(data.BackendDataWrapper().Data().ServerTime, 42u);
        EXPECT_TRUE(data.CacheManagerDataWrapper().Data().CachedFiles.contains(7));
        for (const char* name : {"ResourcesManagerData", "CacheManagerData", "CacheManagerData.1"}) {
            // The back-end and cache files must be gone from the saves folder and present in the
            // resources folder, which is a move and not a copy.
            EXPECT_FALSE(core::File::Exists(core::Path::Combine(saves, name))) << name;
            EXPECT_TRUE(core::File::Exists(core::Path::Combine(PackFolder(), name))) << name;
        }
    }

    // Both are done for good: an old file that turns up later is left alone.
    write("ResourcesManagerData", DailyChallengeBackendDataModel{.ResponseEtag = "late"});
    DailyChallengeDataController again(*_settings, test::StorageFixture::Storage());
    again.Initialize();
    EXPECT_EQ(again.BackendDataWrapper().Data().ResponseEtag, "old");
    EXPECT_TRUE(core::File::Exists(core::Path::Combine(saves, "ResourcesManagerData")));
}

TEST_F(DailyChallengeTest, UnreadableRecordsAreReportedInTheirOwnWordsAndGiveWayToOlderOrFreshOnes) {
    const std::string saves = DailyChallengeDataProvider::CacheSavesPath();
    ASSERT_TRUE(core::ApplicationUtils::CreateDirectory(saves));
    // The older layout's single files: one empty, one that is no container.
    core::File::WriteAllBytes(core::Path::Combine(saves, "CacheManagerData"), Bytes());
    core::File::WriteAllText(core::Path::Combine(saves, "ResourcesManagerData"), "no container");
    // Runs two frames so that pending reports get through, then clears them, so each call gives
    // the failures since the last one.
    const auto reports = [&] {
        RunFrames(2);
        std::vector<std::string> found;
        for (const desktop::AnalyticsEvent& failure : HandledFailures()) {
            found.push_back(failure.Param("source") + " " + failure.Param("reason"));
        }
        ClearEvents();
        return found;
    };
    ClearEvents();
    {
        DailyChallengeDataController data(*_settings, test::StorageFixture::Storage());
        data.Initialize();
        EXPECT_TRUE(data.Data().IsMigrateTo330) << "an unreadable old file counts as none";
        EXPECT_TRUE(data.Data().IsMigrateTo341);
        EXPECT_TRUE(data.BackendDataWrapper().Data().Response.Content.empty());
        EXPECT_TRUE(data.CacheManagerDataWrapper().Data().CachedFiles.empty());
        // Gives the module a real record on disk, the older copy that the second half of the test
        // has to fall back to.
        data.UpdateProgressForDay(Day(2026, 5, 3), 0.5f);
    }
    // The two files fail in different ways, and so do the reports: text that is no container
    // cannot be parsed, an empty file cannot be read.
    EXPECT_THAT(reports(), IsSupersetOf({"ResourcesManagerData parse_error", "CacheManagerData read_exception"}));

    // A sound stored copy that holds another record: the decoder's words are reported, and the older copy serves.
    {
        // Writes a cache record under the module record's name. The stored copy itself is intact,
        // so the mismatch shows only when its content is decoded.
        auto foreign = test::StorageFixture::Storage().CreateDataWrapper<DailyChallengeCacheManagerDataWrapper>(
            saves, "ModuleData");
        foreign->Data().CachedFiles.emplace(7, DailyChallengeBackendFileModel{.FileId = 7});
        foreign->Write();
    }
    reports();
    DailyChallengeDataController again(*_settings, test::StorageFixture::Storage());
    // Initialize is not called on this controller, and the record is read all the same. The 0.5
    // comes from the copy written before the foreign one.
    EXPECT_FLOAT_EQ(again.GetProgressForDay(Day(2026, 5, 3)), 0.5f);
    RunFrames(2);
    const std::vector<desktop::AnalyticsEvent> failures = HandledFailures();
    const auto moduleFailure = std::ranges::find_if(failures, [](const desktop::AnalyticsEvent& failure) {
        return failure.Param("source") == "ModuleData" && failure.Param("reason") == "parse_error";
    });
    ASSERT_NE(moduleFailure, failures.end()) << testing::PrintToString(reports());
    EXPECT_FALSE(moduleFailure->Param("message").empty()) << "the decoder's error text";
}

TEST_F(DailyChallengeTest, AMoveOfTheOldFilesThatFailsIsReportedAndTriedAgainAtTheNextStart) {
    const std::string saves = DailyChallengeDataProvider::CacheSavesPath();
    ASSERT_TRUE(core::ApplicationUtils::CreateDirectory(saves));
    const std::string old = core::Path::Combine(saves, "CacheManagerData.2");
    core::File::WriteAllText(old, "copy");
    ClearEvents();
    {
        // The fault hits the delete in the old place, so the file can still be written to the new
        // one. That is the state in which a half-finished move leaves the device.
        test::FileFault locked({.operation = core::FileOperation::Delete, .pathContains = old, .errorCode = EACCES});
        DailyChallengeDataController data(*_settings, test::StorageFixture::Storage());
        data.Initialize();
        ASSERT_TRUE(locked.Fired());
        EXPECT_TRUE(data.Data().IsMigrateTo330);
        // The earlier step counts as done and the move does not. The unset flag is what makes the
        // next start try again.
        EXPECT_FALSE(data.Data().IsMigrateTo341);
    }
    RunFrames(2);
    const std::vector<desktop::AnalyticsEvent> failures = HandledFailures();
    const auto moved = std::ranges::find_if(
        failures, [](const desktop::AnalyticsEvent& failure) { return failure.Param("object") == "MigrateDataTo341"; });
    ASSERT_NE(moved, failures.end());
    EXPECT_EQ(moved->Param("source"), "com.tolvane.dailychallenge");
    EXPECT_EQ(moved->Param("reason"), "write_exception");
    EXPECT_THAT(moved->Param("message"), StartsWith("Error during migration to version 3.4.1: "));
    EXPECT_TRUE(core::File::Exists(core::Path::Combine(PackFolder(), "CacheManagerData.2"))) << "the copy stays";

    DailyChallengeDataController again(*_settings, test::StorageFixture::Storage());
    again.Initialize();
    // The copy from the first try already lies in the new place, and the repeated move has to cope
    // with that before it removes the old file.
    EXPECT_TRUE(again.Data().IsMigrateTo341);
    EXPECT_FALSE(core::File::Exists(old));
}

TEST_F(DailyChallengeTest, AStoredMonthOfTheWrongLengthIsCutOrPaddedAndKeepsItsDays) {
    DailyChallengeController& controller = Start();
    DailyChallengeDataController& data = *controller.DataController();
    // April is stored a day too long and March three days too short. Their first day is set to 1,
    // so a shifted list would be noticed.
    const struct {
        DateTime month;
        size_t stored, expected;
    } cases[] = {{Day(2026, 4, 1), 31, 30}, {Day(2026, 3, 1), 28, 31}};
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.stored);
        const uint32_t key = DateTimeExtensions::GetMonthUnixDate(entry.month);
        std::vector<float> days(entry.stored, 0.5f);
        days[0] = 1;
        data.Data().Months[key] = {.Key = key, .Days = days};
        // The length is put right on reading: the list comes back with the month's real number of
        // days.
        EXPECT_EQ(data.GetProgressForMonth(entry.month).Days.size(), entry.expected);
        EXPECT_FLOAT_EQ(data.GetProgressForDay(entry.month), 1);
        EXPECT_FLOAT_EQ(data.GetProgressForDay(entry.month.AddDays(27)), 0.5f);
        // The last day tells the two cases apart: in the padded March it is a new day with 0, in
        // the shortened April it is a stored day with 0.5.
        EXPECT_FLOAT_EQ(data.GetProgressForDay(entry.month.AddDays(static_cast<double>(entry.expected - 1))),
                        entry.expected > entry.stored ? 0 : 0.5f);
    }
}

TEST_F(DailyChallengeTest, FinishingAMonthGrantsItsCup) {
    DailyChallengeController& controller = Start();
    Settle();
    std::vector<std::string> order;
    DailyChallengeDataController& data = *controller.DataController();
    data.CompletedMonth.Subscribe(Owner::Forever(), [&](DateTime) { order.push_back("month"); });
    data.LevelComplete.Subscribe(Owner::Forever(), [&](DateTime, float) { order.push_back("level"); });
    data.ProgressChanged.Subscribe(Owner::Forever(),
                                   [&](const DailyChallengeMonthDataModel&, DateTime) { order.push_back("progress"); });
    // 29 of April's 30 days must not complete the month. Their events are cleared below, so the
    // recorded order belongs to the last day alone.
    for (int day = 1; day <= 29; ++day) data.UpdateProgressForDay(Day(2026, 4, day), 1);
    EXPECT_THAT(_game.completedMonths, IsEmpty());
    order.clear();
    data.UpdateProgressForDay(Day(2026, 4, 30), 1);
    // Listeners can rely on this order: the month's completion is told first, then the level, then
    // the progress that views redraw from.
    EXPECT_THAT(order, ElementsAre("month", "level", "progress"));
    // The date given is that of the day that completed the month, not the month's first.
    EXPECT_THAT(_game.completedMonths, ElementsAre(Day(2026, 4, 30).Date()));
    EXPECT_EQ(_game.monthCounts.back(), 30);
    const awards::AwardChallengeModel* cup = _awards->DataManager()->FindChallenge(202604);
    ASSERT_TRUE(cup);
    EXPECT_EQ(cup->currentValue, 30);
    EXPECT_EQ(cup->requiredValue, 30);
    EXPECT_EQ(cup->state, awards::AwardState::Accepted);
    const awards::AwardChallengeModel* open = _awards->DataManager()->FindChallenge(202605);
    // May, unfinished, has its cup in the awards as well, needing its 31 days but not accepted.
    ASSERT_TRUE(open);
    EXPECT_EQ(open->requiredValue, 31);
    EXPECT_NE(open->state, awards::AwardState::Accepted);
}

// The cup's picture from the awards takes the placeholder's place; one that comes within 0.3 s of the start of loading
// shows at once, with no cross-fade, and giving it back hides the picture's object.
TEST_F(DailyChallengeTest, AMonthsCupPictureReplacesItsPlaceholder) {
    Start();
    Settle();
    Ref<DailyChallengeCupImage> cup;
    test::Show(*this, DailyChallengeCupImage::Template(awards::AwardResourceType::Thumbnail, 150).Into(cup));
    std::vector<bool> states;
    cup->CupImageStateChanged.Subscribe(this, [&states](bool shown, bool) { states.push_back(shown); });
    cup->LoadCupSprite(Day(2026, 5, 1).Date());
    ASSERT_TRUE(RunUntil([&] { return cup->HasSprite(); }, 10));
    // The first state is the placeholder when loading begins, the second the picture. There is no
    // state between them when the picture comes this early.
    EXPECT_THAT(states, ElementsAre(false, true));
    EXPECT_FALSE(cup->IsPlaceholderShown());
    EXPECT_TRUE(cup->Picture()->IsEnabled());
    EXPECT_FLOAT_EQ(cup->Picture()->GetColor().a, 1);
    EXPECT_EQ(cup->Picture()->GetSprite()->Name(), "dc_sprite_2026_05");

    cup->LoadCupSprite(Day(2026, 5, 1).Date());
    // A repeated request for the month already shown raises no state, so a caller may ask again
    // without making the cup flicker.
    EXPECT_THAT(states, SizeIs(2)) << "the month's picture is shown already";
    cup->ClearCupSprite();
    EXPECT_FALSE(cup->HasSprite());
    EXPECT_FALSE(cup->GetNode()->IsActiveSelf());
    // Before the module that lends it the picture.
    DestroyImmediate(cup->GetNode()->Parent());
}

// A picture that comes after the loader has run a while fades in over the placeholder's fade-out.
TEST_F(DailyChallengeTest, ALatePictureCrossFadesInFromItsPlaceholder) {
    Start();
    Settle();
    Ref<DailyChallengeCupImage> cup;
    test::Show(*this, DailyChallengeCupImage::Template(awards::AwardResourceType::Fullscreen, 150).Into(cup));
    // A stalled answer neither fails nor arrives, which keeps the cup on its loader for as long as
    // the test needs.
    Server().Break("/cdn/a/liveops/awards/", test::Fault::Stall());
    cup->LoadCupSprite(Day(2026, 4, 1).Date());
    // One second is past the 0.3 s within which a picture would show at once, so the cross-fade is
    // due.
    RunFor(1);
    ASSERT_FALSE(cup->HasSprite());
    ASSERT_TRUE(cup->IsPlaceholderShown());
    Server().Mend();
    ASSERT_TRUE(RunUntil([&] { return cup->HasSprite(); }, 10));
    EXPECT_TRUE(cup->IsPlaceholderShown());
    // The picture is set at once but still mostly clear, while the placeholder stays visible
    // beneath it.
    EXPECT_LT(cup->Picture()->GetColor().a, 0.5f);
    // The two fades run one after the other: after 0.35 s the placeholder is nearly gone and the
    // picture still faint, after 0.7 s the picture is opaque and the placeholder is off.
    RunFor(0.35);
    EXPECT_LT(cup->_cupPlaceholder->Alpha(), 0.05f) << "the placeholder fades out first";
    EXPECT_LT(cup->Picture()->GetColor().a, 0.5f);
    RunFor(0.35);
    EXPECT_FLOAT_EQ(cup->Picture()->GetColor().a, 1);
    EXPECT_FALSE(cup->IsPlaceholderShown());
    DestroyImmediate(cup->GetNode()->Parent());
}

TEST_F(DailyChallengeTest, AStillGameWakesAtMidnightForTheNewDay) {
    DailyChallengeController& controller = Start();
    Settle();
    int changes = 0;
    controller.OnDateChanged.Subscribe(Owner::Forever(), [&] { ++changes; });
    // Two seconds before midnight, reached by a jump of the clock and not by time passing, so a
    // wake-up planned earlier would now be too late.
    Clock::SetManual(DateTime::From(2026, 5, 10, 23, 59, 58));
    RunFrames(2);
    // The jump moved midnight nearer, and nothing wants a frame before it.
    const double untilMidnight = 2 - 2 * double{kFrame};
    EXPECT_NEAR(Engine::SecondsUntilNeeded(), untilMidnight, 1e-3);
    // One long frame that ends a millisecond past midnight; the change has to be noticed within
    // that same frame.
    RunFrame(static_cast<float>(untilMidnight + 1e-3));
    EXPECT_EQ(changes, 1);
    RunFrames(3);
    EXPECT_EQ(changes, 1) << "once a new day";
    // The device's date set back is a new date too.
    Clock::SetManual(DateTime::From(2026, 5, 9, 12, 0, 0));
    RunFrames(2);
    EXPECT_EQ(changes, 2);
}

TEST_F(DailyChallengeTest, MidnightUnlocksTheNewDayAndRemindersKeepTheirIds) {
    DailyChallengeController& controller = Start();
    int changes = 0;
    controller.OnDateChanged.Subscribe(Owner::Forever(), [&] { ++changes; });
    // One second before midnight the 11th is still closed, so the progress set below is dropped.
    Clock::SetManual(DateTime::From(2026, 5, 10, 23, 59, 59));
    RunFrames(2);
    controller.DataController()->UpdateProgressForDay(Day(2026, 5, 11), 0.5f);
    EXPECT_FLOAT_EQ(controller.GetProgressForDay(Day(2026, 5, 11)), 0);
    Clock::SetManual(DateTime::From(2026, 5, 11, 0, 0, 1));
    RunFrames(2);
    EXPECT_EQ(changes, 1);
    controller.DataController()->UpdateProgressForDay(Day(2026, 5, 11), 0.5f);
    // The same call that was ignored two seconds earlier is now stored, which shows that the new
    // day is open for playing as well as announced.
    EXPECT_FLOAT_EQ(controller.GetProgressForDay(Day(2026, 5, 11)), 0.5f);

    // The game asks and the module answers through the adapter within the same call, so the list
    // can be read on the next line.
    _game.NotificationsRequest.Raise();
    const std::vector<NotificationData> first = _game.notifications;
    ASSERT_EQ(first.size(), 7u);
    // The clock stands at 00:00:01 on the 11th, so the first reminder belongs to the next day. One
    // second past midnight is in the quiet hours, which moves it to 18:58.
    EXPECT_EQ(first[0].TimeToShow.Date(), DateTime::From(2026, 5, 12));
    EXPECT_EQ(first[0].TimeToShow.Hour(), 18);
    _game.NotificationsRequest.Raise();
    for (size_t i = 0; i < 7; ++i) EXPECT_EQ(_game.notifications[i].Id, first[i].Id);
    // The id is the hash of the title key followed by the reminder's index, so it does not depend
    // on the date, and a later request gives the same ids again.
    EXPECT_EQ(first[0].Id, net::HashValue::Hash("dc_notification_title0"));
    EXPECT_EQ(first[6].Id, net::HashValue::Hash("dc_notification_title6"));
    EXPECT_EQ(first[0].Title, _strings->controller->GetValueByKey("dc_notification_title"));
    EXPECT_EQ(first[0].Body, _strings->controller->GetValueByKey("dc_notification_body"));

    // Each reminder carries the icon of the month it shows in.
    Clock::SetManual(DateTime::From(2026, 5, 28, 12, 0, 0));
    _game.NotificationsRequest.Raise();
    std::vector<std::string> icons;
    for (const NotificationData& reminder : _game.notifications) icons.push_back(reminder.LargeIcon);
    // The seven days run from 29 May to 4 June: three in May with icon 5 and four in June with
    // icon 6.
    EXPECT_THAT(icons, ElementsAre("dcnot5", "dcnot5", "dcnot5", "dcnot6", "dcnot6", "dcnot6", "dcnot6"));
}

// The click plays the settings' sound, and another sound plays by its type's name.
TEST_F(DailyChallengeTest, TheModuleRegistersItsSoundsAndPlaysThemByIdAndTypeName) {
    // Builds a clip under the given name, which is how the played sounds are recognised at the
    // end.
    const auto clip = [](std::string name) {
        return sound::AudioClipModel{
            std::make_shared<engine::AudioClip>(std::move(name), 1000, 1, std::vector<int16_t>(500))};
    };
    // The second id has to be spelled like the enum value, because PlaySound looks a sound up by
    // its type's name.
    const auto sounds = std::make_shared<sound::SoundEngineSettingsDynamic>(std::vector<sound::SoundModel>{
        {"dc_click", 0, {clip("dc_click")}}, {"StarFlyAnimation", 0, {clip("StarFlyAnimation")}}});
    test::BuiltInSounds played;
    DailyChallengeSoundController controller(sounds, "dc_click");
    controller.Initialize();
    controller.PlayClick();
    controller.PlaySound(DailyChallengeSoundType::StarFlyAnimation);
    RunFrames(2);
    EXPECT_THAT(played.TakePlayed(), ElementsAre("dc_click", "StarFlyAnimation"));
}

TEST_F(DailyChallengeTest, BeforeItStartsTheGuardedOperationsAnswerEmpty) {
    DailyChallengeController controller;
    // Nothing has been initialised, so there is no data to read; the calls answer 0 or an empty
    // list.
    EXPECT_EQ(controller.GetProgressForDay(Day(2026, 5, 1)), 0);
    EXPECT_EQ(controller.GetAvailableDays(), 0);
    EXPECT_TRUE(controller.GetAllAvailableMonthsDates().empty());
    EXPECT_TRUE(controller.GetCompletedMonthsDates().empty());
    // These three return nothing, so the test is that they come back without touching data that is
    // not there.
    controller.ForceUpdateContentForMonth(Day(2026, 5, 1));
    controller.RestartLevelFromLoseScreen();
    controller.ResetProgressForAllIncompleteDays();
    EXPECT_FALSE(controller.IsInitialized());
    EXPECT_EQ(controller.Ui(), nullptr);
    // The entry point is built over a controller that has not started; it has to give no calendar
    // and no tab bar and not fail.
    DailyChallengeUiController entry(controller);
    EXPECT_EQ(entry.OpenCalendar(ShowCalendarPlacement::banner, std::nullopt), nullptr);
    EXPECT_FALSE(entry.GetTabBarTemplate());
    EXPECT_TRUE(Events("dc_calendar_show").empty()) << "nothing opened, nothing reported";
}

TEST_F(DailyChallengeTest, ThePacksStateFollowsItsFileAndAForcedDownloadBringsItBack) {
    DailyChallengeController& controller = Start();
    Settle();
    EXPECT_EQ(controller.GetPackLoadingState(), LoadingState::ready);
    const std::string pack = controller.CacheManager()->GetPath("105");
    core::File::Delete(pack);
    // The state follows the file on disk: the cache record still lists pack 105, yet the month
    // counts as loading once the file is gone.
    EXPECT_EQ(controller.GetPackLoadingState(), LoadingState::loading);
    ClearEvents();
    // Any day of the month will do. The flag is up as soon as the call returns, so the Settle that
    // follows cannot pass too early.
    controller.ForceUpdateContentForMonth(Day(2026, 5, 10));
    EXPECT_TRUE(controller.ResourceManager()->IsDownloadingContent());
    Settle();
    EXPECT_EQ(controller.GetPackLoadingState(), LoadingState::ready);
    EXPECT_EQ(Events("dc_download_pack_start").size(), 1u) << "one delivery network while it answers";
    // Index 99 lies outside the calendar's months, which gives an error and not the state of some
    // other month.
    controller.CalendarDataController()->OpeningMonthIndex = 99;
    EXPECT_EQ(controller.GetPackLoadingState(), LoadingState::error);

    // Offline, nothing is asked for.
    core::File::Delete(pack);
    Application::SetOnline(false);
    controller.ForceUpdateContentForMonth(Day(2026, 5, 10));
    EXPECT_FALSE(controller.ResourceManager()->IsDownloadingContent());
    // The online flag belongs to the process, so it is set back for the tests that follow.
    Application::SetOnline(true);
}

TEST_F(DailyChallengeTest, TheMonthsAnswerTheirCompletionTheirCupsAndTheDaysLeftToPlay) {
    DailyChallengeController& controller = Start();
    DailyChallengeDataController& data = *controller.DataController();
    for (int day = 1; day <= 30; ++day) data.UpdateProgressForDay(Day(2026, 4, day), 1);
    for (int day = 1; day <= 3; ++day) data.UpdateProgressForDay(Day(2026, 5, day), 1);
    // Half a day makes March begun but not counted: its completed days stay at 0 and its 31 days
    // stay available.
    data.UpdateProgressForDay(Day(2026, 3, 5), 0.5f);
    EXPECT_THAT(controller.GetCompletedMonthsDates(), ElementsAre(DateTime::From(2026, 4, 1)));
    EXPECT_THAT(controller.GetAllAvailableMonthsDates(),
                ElementsAre(Pair(DateTime::From(2026, 2, 1), 0), Pair(DateTime::From(2026, 3, 1), 0),
                            Pair(DateTime::From(2026, 4, 1), 30), Pair(DateTime::From(2026, 5, 1), 3)));
    // The date names the month, so a day that is still to come gives the same count.
    EXPECT_EQ(controller.GetCompletedDaysForMonth(Day(2026, 5, 20)), 3);
    // May counts its open days up to today, the months before all theirs; a completed month none.
    EXPECT_EQ(controller.GetAvailableDays(), 28 + 31 + 7);

    std::vector<DateTime> awardUpdates;
    data.UpdateAwardState.Subscribe(Owner::Forever(), [&](const DailyChallengeMonthDataModel& month, DateTime date) {
        EXPECT_TRUE(month.IsAwardReceived);
        awardUpdates.push_back(date);
    });
    EXPECT_EQ(data.GetCompletedCupsCount(), 0);
    data.UpdateAwardStateForMonth(Day(2026, 4, 30), true);
    EXPECT_THAT(awardUpdates, ElementsAre(Day(2026, 4, 30)));
    // The count is read after a restart, so the award flag must have been saved when it was set.
    EXPECT_EQ(Restart().DataController()->GetCompletedCupsCount(), 1) << "saved with the cup";
}

TEST_F(DailyChallengeTest, ResettingKeepsCompletedDaysAndClearingTakesEveryPack) {
    DailyChallengeController& controller = Start();
    Settle();
    DailyChallengeDataController& data = *controller.DataController();
    data.UpdateProgressForDay(Day(2026, 5, 3), 0.4f);
    data.UpdateProgressForDay(Day(2026, 5, 4), 1);
    int rebuilds = 0;
    // This event tells listeners to build their views again, so counting it shows whether a reset
    // really changed something.
    data.MigrationCompleted.Subscribe(Owner::Forever(), [&] { ++rebuilds; });
    controller.ResetProgressForAllIncompleteDays();
    controller.ResetProgressForAllIncompleteDays();
    EXPECT_EQ(rebuilds, 1) << "the second reset changes nothing";
    EXPECT_EQ(controller.GetProgressForDay(Day(2026, 5, 3)), 0);
    EXPECT_EQ(controller.GetProgressForDay(Day(2026, 5, 4)), 1);

    // The ids are gathered while the module still runs; afterwards both the record and the files
    // are gone.
    std::vector<uint32_t> ids;
    for (const auto& [id, file] : data.CacheManagerDataWrapper().Data().CachedFiles) ids.push_back(id);
    ASSERT_FALSE(ids.empty());
    // Clearing is a static call that opens the storage by itself, so the module has to be stopped
    // first or it would hold the same records.
    Stop();
    DailyChallengeController::ClearCacheManagerData(test::StorageFixture::Storage(), *_settings);
    const std::vector<std::string> left = test::StorageFixture::FileNames(PackFolder());
    for (const uint32_t id : ids) EXPECT_THAT(left, Not(Contains(std::to_string(id))));
    EXPECT_THAT(left, Not(Contains(HasSubstr("CacheManagerData"))));
    EXPECT_THAT(left, Not(Contains(HasSubstr("ResourcesManagerData"))));
}

TEST_F(DailyChallengeTest, APackThatCannotBeClearedIsReportedAndTheOthersStillGo) {
    DailyChallengeController& controller = Start();
    Settle();
    std::vector<uint32_t> ids;
    for (const auto& [id, file] : controller.DataController()->CacheManagerDataWrapper().Data().CachedFiles) {
        ids.push_back(id);
    }
    ASSERT_GE(ids.size(), 2u);
    // The largest id is no other's prefix, so the fault holds that one file alone.
    std::ranges::sort(ids, std::greater());
    Stop();
    const std::string locked = core::Path::Combine(PackFolder(), std::to_string(ids.front()));
    ClearEvents();
    {
        test::FileFault fault({.operation = core::FileOperation::Delete, .pathContains = locked, .errorCode = EACCES});
        // The failed delete is reported inside and must not reach the caller, or the remaining
        // packs would be left behind.
        EXPECT_NO_THROW(DailyChallengeController::ClearCacheManagerData(test::StorageFixture::Storage(), *_settings));
    }
    const std::vector<desktop::AnalyticsEvent> errors = Events("dc_error");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].Param("type"), "os");
    EXPECT_THAT(errors[0].Param("message"), StartsWith("4:" + locked.substr(0, 8)));
    const std::vector<std::string> left = test::StorageFixture::FileNames(PackFolder());
    EXPECT_THAT(left, Contains(std::to_string(ids.front())));
    for (size_t i = 1; i < ids.size(); ++i) EXPECT_THAT(left, Not(Contains(std::to_string(ids[i])))) << ids[i];
    // The cache record goes even though one pack stayed, so that pack is now a file which no
    // record names.
    EXPECT_THAT(left, Not(Contains(HasSubstr("CacheManagerData"))));
}

TEST(DailyChallengeResourceManagerTest, AWindowsMonthsAreMatchedWhateverTheYear) {
    // A window within one year takes the months between its ends. One that runs over the new year,
    // November to February, takes 12 and 1 but not 3. A window longer than a year takes any month.
    const struct {
        DateTime from;
        DateTime to;
        int month;
        bool isInside;
    } cases[] = {
        {DateTime::From(2025, 2, 1), DateTime::From(2025, 5, 1), 4, true},
        {DateTime::From(2025, 2, 1), DateTime::From(2025, 5, 1), 6, false},
        {DateTime::From(2024, 11, 1), DateTime::From(2025, 2, 1), 12, true},
        {DateTime::From(2024, 11, 1), DateTime::From(2025, 2, 1), 1, true},
        {DateTime::From(2024, 11, 1), DateTime::From(2025, 2, 1), 3, false},
        {DateTime::From(2024, 1, 1), DateTime::From(2025, 12, 1), 7, true},
    };
    for (const auto& each : cases) {
        // The date asked about lies in 2030, outside each of the windows, so its month alone can
        // make it match.
        EXPECT_EQ(DailyChallengeResourceManager::IsBetweenDatesRepeatable(each.from, each.to,
                                                                          DateTime::From(2030, each.month, 1)),
                  each.isInside)
            << each.from.ToString() << " " << each.month;
    }
}

TEST_F(DailyChallengeTest, SyncMergesWithoutLosingEitherSide) {
    DailyChallengeController& controller = Start();
    controller.DataController()->UpdateProgressForDay(Day(2026, 5, 1), 1);
    controller.DataController()->UpdateProgressForDay(Day(2026, 5, 2), 0.5f);
    // The other device began its calendar in January, a month before this one, and the merge has
    // to keep the earlier start.
    DailyChallengeModuleDataModel external{.FirstMonthDate = DateTimeExtensions::ToUnixTimestamp(Day(2026, 1, 1))};
    const uint32_t may = DateTimeExtensions::GetMonthUnixDate(Day(2026, 5, 1));
    std::vector<float> days(31, 0);
    // The list counts from 0, so index 1 is 2 May and index 2 is 3 May.
    days[1] = 1;
    days[2] = 0.25f;
    external.Months.emplace(may, {.Key = may, .Days = days});
    Bytes bytes;
    std::string error;
    ASSERT_TRUE(DailyChallengeSerializer::TrySerialize(external, bytes, error));
    ASSERT_TRUE(controller.Sync()->SetSyncData(bytes));
    // Each day keeps the larger share of the two sides: 1 against 0, then 0.5 against 1, then 0
    // against 0.25.
    EXPECT_FLOAT_EQ(controller.GetProgressForDay(Day(2026, 5, 1)), 1);
    EXPECT_FLOAT_EQ(controller.GetProgressForDay(Day(2026, 5, 2)), 1);
    EXPECT_FLOAT_EQ(controller.GetProgressForDay(Day(2026, 5, 3)), 0.25f);
    EXPECT_EQ(controller.CalendarDataController()->GetMonthsData().front()->MonthDate, DateTime::From(2026, 1, 1));
    ClearEvents();
    // Bytes that cannot be read change nothing, answer false and are reported under the name of
    // the call; the events were cleared just before, so the report is this one.
    EXPECT_FALSE(controller.Sync()->SetSyncData(AsBytes(std::string_view("no container"))));
    EXPECT_THAT(HandledFailures(), ElementsAre(Field(&desktop::AnalyticsEvent::json, HasSubstr("\"SetSyncData\""))));
    EXPECT_FALSE(controller.Sync()->SetSyncData({}));

    // The export is the stored record, which a merge from another device reads back whole.
    const std::optional<Bytes> exported = controller.Sync()->GetSyncData();
    ASSERT_TRUE(exported);
    DailyChallengeModuleDataModel decoded;
    ASSERT_TRUE(DailyChallengeSerializer::TryDeserialize(*exported, decoded, error)) << error;
    EXPECT_EQ(decoded.FirstMonthDate, controller.Data().FirstMonthDate);
    EXPECT_EQ(decoded.Months.at(may).Days, controller.Data().Months.at(may).Days);

    // A month done on one side is done, and its cup stays given.
    const uint32_t april = DateTimeExtensions::GetMonthUnixDate(Day(2026, 4, 1));
    const DailyChallengeMonthDataModel done{.Key = april, .IsCompletedMonth = true, .Days = std::vector<float>(30, 1)};
    const DailyChallengeMonthDataModel half{
        .Key = april, .IsAwardReceived = true, .Days = std::vector<float>(30, 0.5f)};
    // The flags are set if either side has them, and the days are taken one by one at their larger
    // share. Here one flag comes from each side, and the full days win over the halves.
    const DailyChallengeMonthDataModel merged = DailyChallengeSyncController::MergeMonthData(april, half, done);
    EXPECT_TRUE(merged.IsCompletedMonth && merged.IsAwardReceived);
    EXPECT_EQ(merged.Days, std::vector<float>(30, 1));

    // Progress in the oldest form merges the same way.
    DailyChallengeCommonData legacy{.InstallDateRaw = std::to_string(Day(2026, 1, 3).ticks),
                                    .FirstMonthRaw = std::to_string(Day(2025, 12, 1).ticks)};
    legacy.Months["5_2026"] = {.Key = "5_2026", ._days = std::vector<float>{0, 0, 0, 1}};
    controller.Sync()->SetLegacyModuleData(legacy);
    EXPECT_FLOAT_EQ(controller.GetProgressForDay(Day(2026, 5, 1)), 1);
    // Index 3 is 4 May. The days merged before are still in place, and the calendar's start moves
    // back once more, to December 2025.
    EXPECT_FLOAT_EQ(controller.GetProgressForDay(Day(2026, 5, 4)), 1);
    EXPECT_EQ(controller.CalendarDataController()->GetMonthsData().front()->MonthDate, DateTime::From(2025, 12, 1));
}

TEST(DailyChallengeUtilsTest, PicturesDecodeOrGiveNothingAndTimesLoseTheirColons) {
    // The picture is encoded first and then decoded by the code under test, so its size is known
    // without a file. The last argument comes back as the pixels per unit.
    const SpritePtr png = DailyChallengeUtils::ToSprite(EncodePng(Bitmap(6, 4, {255, 0, 0, 255})), false, 50);
    ASSERT_TRUE(png);
    EXPECT_EQ(png->Size(), Vec2(6, 4));
    EXPECT_EQ(png->Pivot(), Vec2(0.5f, 0.5f));
    EXPECT_EQ(png->PixelsPerUnit(), 50);
    // Bytes that are no picture give a texture of one pixel, not null, so callers of ToTexture
    // cannot find the failure by a null check. The PVR functions below do answer null.
    EXPECT_EQ(DailyChallengeUtils::ToTexture(AsBytes(std::string_view("not a picture")))->Size(), Vec2(1, 1));

    // An 8x4 ETC2 picture, then the same with too little data.
    core::PVRHeader header{.version = core::PVRImage::kHeaderVersion,
                           .pixelFormat = core::PixelFormat::ETC2_RGB,
                           .height = 4,
                           .width = 8,
                           .mipMapCount = 1};
    // ETC2 RGB stores each block of 4 x 4 pixels in 8 bytes, so 8 x 4 pixels need two blocks, 16
    // bytes after the header.
    Bytes pvr(core::PVRImage::kHeaderSize + 16);
    std::memcpy(pvr.data(), &header, sizeof header);
    const TexturePtr texture = DailyChallengeUtils::ToTexturePvr(pvr, FilterMode::Point);
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->Filter(), FilterMode::Point);
    EXPECT_EQ(DailyChallengeUtils::ToSprite(pvr, true, 100)->Size(), Vec2(8, 4));
    // One byte short of what the header promises is enough to refuse the picture; the size is
    // checked against the header, and missing data is not filled in.
    pvr.resize(pvr.size() - 1);
    EXPECT_EQ(DailyChallengeUtils::ToTexturePvr(pvr, FilterMode::Bilinear), nullptr);
    EXPECT_EQ(DailyChallengeUtils::ToSprite(pvr, true, 100), nullptr);

    // The colons become underscores and the rest of the text stays as it is, with the dashes and
    // the space.
    EXPECT_EQ(DailyChallengeUtils::ToDateTimeStringNormalized("2026-05-10 12:30:05"), "2026-05-10 12_30_05");
}

TEST(DailyChallengeRecordsTest, TheModuleDataIsSoundOnlyWithMonthsUnderTheirKeysAndDaySharesFrom0To1) {
    // The first of March 2025 at midnight UTC, so the month has 31 days for the length check.
    static constexpr uint32_t kMarch = 1'740'787'200;
    // Starts from one sound month, lets the caller spoil a single thing, and returns the verdict;
    // the first call, which changes nothing, proves that the starting point itself passes.
    const auto with = [](auto change) {
        DailyChallengeModuleDataModel data;
        data.Months.emplace(kMarch, {.Key = kMarch, .Days = std::vector<float>(31, 0.5f)});
        change(data.Months.at(kMarch));
        return data.IsSound();
    };
    EXPECT_TRUE(with([](auto&) {}));
    EXPECT_TRUE(DailyChallengeModuleDataModel{}.IsSound());
    // The month's own key is changed while the key it is filed under stays, so the two no longer
    // agree.
    EXPECT_FALSE(with([](auto& month) { month.Key ^= 0x5A00; })) << "under another key";
    EXPECT_FALSE(with([](auto& month) { month.Days.push_back(0); })) << "32 days";
    EXPECT_FALSE(with([](auto& month) { month.Days[3] = 1.25f; }));
    // An infinite share has to fail the range check just like 1.25 does.
    EXPECT_FALSE(with([](auto& month) { month.Days[3] = -std::numeric_limits<float>::infinity(); }));
}

}  // namespace
}  // namespace veltrix::daily_challenge
