/*
 * Checks how saved daily challenge records of older generations, with packs named by month, become
 * records and packs keyed by numbers. A test seeds the preferences and the pack folders in an old
 * shape, runs the migrator, and then reads the files and starts the data controller on the same
 * storage, because what counts is what the module finds at its next start. Other tests call the
 * migrator's static steps or the old record types directly. The clock stands still at 14 March
 * 2026, since dates that cannot be read are replaced by ones counted from now. Failures that the
 * code handles itself are collected by the fixture and taken with TakeFailureReasons.
 */
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "core/data/PreferencesDataProvider.h"
#include "core/files/Directory.h"
#include "core/files/File.h"
#include "core/files/Path.h"
#include "core/hashing/CrcCalculator.h"
#include "core/json/JsonProvider.h"
#include "engine/base/Clock.h"
#include "liveops/daily_challenge/migration/DailyChallengeMigrator.h"
#include "liveops/daily_challenge/model/DailyChallengeDataController.h"
#include "liveops/daily_challenge/model/DailyChallengeSettings.h"
#include "liveops/daily_challenge/model/DateTimeExtensions.h"
#include "support/storage/StorageFixture.h"

namespace veltrix::daily_challenge {
namespace {

using testing::ElementsAre;

using Migrator = DailyChallengeMigrator;

/// The binary form of a date of unspecified kind.
std::string Binary(DateTime date) {
    // An unspecified kind sets no kind bits, so the binary form is the bare tick count, stored as
    // decimal text.
    return std::to_string(date.ticks);
}

class DailyChallengeMigratorTest : public test::StorageFixture {
protected:
    DailyChallengeMigratorTest() {
        Clock::SetManual(DateTime::From(2026, 3, 14, 12));
        // The folder has to exist before WritePack puts a file in it.
        core::Directory::Create(Migrator::ResourcesPath());
    }

    void WritePack(const std::string& name, std::string_view text) {
        core::File::WriteAllText(core::Path::Combine(Migrator::ResourcesPath(), name), text);
    }

    /// The records as the module's next start reads them, after its own upgrades have run.
    DailyChallengeDataController& StartModule() {
        // Calling this again destroys the controller made before, so a reference returned earlier
        // must not be used after that.
        _module.emplace(_settings, Storage());
        _module->Initialize();
        return *_module;
    }

    // The order of these fields matters: the preferences are built from the JSON provider, so it
    // has to come first.
    std::shared_ptr<core::EngineJsonProvider> _json = std::make_shared<core::EngineJsonProvider>();
    core::PreferencesDataProvider _prefs{_json};
    DailyChallengeSettings _settings;
    std::optional<DailyChallengeDataController> _module;
};

TEST_F(DailyChallengeMigratorTest, MonthKeyTextsNameTheMonthFirst) {
    EXPECT_EQ(Migrator::FromDateStringBackend("12_2023"), DateTime::From(2023, 12, 1));
    EXPECT_EQ(Migrator::FromDateStringBackend("3_2024"), DateTime::From(2024, 3, 1));
    // The rejected texts cover the year put first, another separator, months 13 and 0, an empty
    // text, a third part and a part that is no number.
    for (const char* text : {"2023_12", "12-2023", "13_2023", "", "1_2_2023", "a_2023", "0_2023"}) {
        EXPECT_FALSE(Migrator::FromDateStringBackend(text)) << text;
    }
}

TEST(DailyChallengeLegacyMonthTest, TheIndexerReadsDaysFromOneAndMinusOneOutsideThem) {
    DailyChallengeMonthData month = DailyChallengeMonthData::WithDays("2_2024", 29);
    EXPECT_EQ(month.Count(), 29);
    // SetDay counts days from 1 and ignores a day outside the month, so days 0 and 30 neither
    // change a value nor lengthen the list of 29.
    month.SetDay(1, 1);
    month.SetDay(29, 0.5f);
    month.SetDay(0, 1);
    month.SetDay(30, 1);
    EXPECT_THAT(*month._days, testing::SizeIs(29));
    const struct {
        int day;
        float progress;
    } cases[] = {{1, 1}, {2, 0}, {29, 0.5f}, {0, -1}, {30, -1}, {-3, -1}};
    for (const auto& each : cases) EXPECT_EQ(month[each.day], each.progress) << each.day;
    // Unlike the indexer, ValidateIndex counts from 0, so 28 is the last valid index of a 29-day
    // month.
    EXPECT_TRUE(month.ValidateIndex(28));
    EXPECT_FALSE(month.ValidateIndex(29));
    EXPECT_EQ(month.GetDateAsArray(), (std::array<int, 2>{2, 2024}));
    EXPECT_EQ(month.GetDateFromKey(), DateTime::From(2024, 2, 1));

    // The days are left unset here, not empty, and that is what the count of -1 says. The key is
    // split into its two numbers without a range check, which gives {13, 2024}, while turning it
    // into a date does check.
    const DailyChallengeMonthData empty{.Key = "13_2024"};
    EXPECT_EQ(empty.Count(), -1);
    EXPECT_EQ(empty[1], -1);
    EXPECT_FALSE(empty.ValidateIndex(0));
    EXPECT_EQ(empty.GetDateAsArray(), (std::array<int, 2>{13, 2024}));
    EXPECT_FALSE(empty.GetDateFromKey()) << "no thirteenth month";
}

TEST_F(DailyChallengeMigratorTest, TheModuleRecordKeepsDatesProgressAndTheTutorial) {
    DailyChallengeCommonData legacy{.InstallDateRaw = Binary(DateTime::From(2024, 2, 10, 9)),
                                    .FirstMonthRaw = Binary(DateTime::From(2023, 11, 1)),
                                    .IsTutorialShown = true};
    // The text key becomes the number of the month's first day, and the award flag and the day
    // shares move over with it. A month without a day list, like March below, arrives with an
    // empty one.
    legacy.Months["2_2024"] = {.Key = "2_2024", .IsAwardReceived = true, ._days = std::vector<float>{1, 0.5f}};
    legacy.Months["3_2024"] = {.Key = "3_2024"};
    const auto record = Migrator::MigrateModuleData(&legacy, _settings);
    ASSERT_TRUE(record);
    EXPECT_EQ(record->InstallDate, DateTimeExtensions::ToUnixTimestamp(DateTime::From(2024, 2, 10, 9)));
    EXPECT_EQ(record->FirstMonthDate, DateTimeExtensions::ToUnixTimestamp(DateTime::From(2023, 11, 1)));
    EXPECT_TRUE(record->IsTutorialShown);
    const uint32_t february = DateTimeExtensions::GetMonthUnixDate(DateTime::From(2024, 2, 1));
    ASSERT_TRUE(record->Months.contains(february));
    EXPECT_TRUE(record->Months.at(february).IsAwardReceived);
    EXPECT_THAT(record->Months.at(february).Days, ElementsAre(1, 0.5f));
    EXPECT_TRUE(record->Months.at(DateTimeExtensions::GetMonthUnixDate(DateTime::From(2024, 3, 1))).Days.empty());

    // Unreadable dates fall back to this install's first month and are reported.
    const DailyChallengeCommonData broken{.InstallDateRaw = "soon"};
    // The first month falls back to the clock's present less the configured number of months, and
    // the whole record gives a single report.
    const auto fallback = Migrator::MigrateModuleData(&broken, _settings);
    ASSERT_TRUE(fallback);
    EXPECT_EQ(fallback->FirstMonthDate,
              DateTimeExtensions::ToUnixTimestamp(
                  DateTime::From(2026, 3, 14, 12).AddMonths(-_settings.MonthBeforeInstallDate)));
    EXPECT_THAT(TakeFailureReasons(), ElementsAre("invalid_value"));
}

TEST_F(DailyChallengeMigratorTest, PacksTakeTheirFileIdsInTableOrderAndTheMigrationRunsOnce) {
    WritePack("2_2024", "february");
    WritePack("3_2024", "march");
    DailyChallengeCommonData legacy{.InstallDateRaw = Binary(DateTime::From(2024, 2, 10)),
                                    .FirstMonthRaw = Binary(DateTime::From(2024, 1, 1)),
                                    .IsCompletedFileMigrationFor270 = true,
                                    .IsCompletedCacheMigrationFor280 = true};
    // March stands before February on purpose: if ids followed the calendar or the file names,
    // February would become 1. In table order March takes 1 and February 2.
    CacheManagerData cache{.CacheManagerContents = OrderedMap<std::string, CacheManagerContent>{
                               {"3_2024", {"m.kvr", "2024-03-02 10:00:00", 7}}, {"2_2024", {"f.kvr", "", 9}}}};
    const ResourceManagerData resources{
        .Content = std::vector<DailyChallengeContent>{{.date = "2_2024", .dc_path = "f.kvr", .award_id = 202402}}};
    _prefs.SetValue(std::string(Migrator::kDailyChallengeDataKey), legacy);
    _prefs.SetValue(std::string(Migrator::kCacheManagerDataKey), cache);
    _prefs.SetValue(std::string(Migrator::kResourcesManagerDataKey), resources);

    Migrator migrator(_prefs, _settings);
    ASSERT_TRUE(migrator.Migrate());
    EXPECT_EQ(core::File::ReadAllText(core::Path::Combine(Migrator::ResourcesPath(), "1")), "march");
    EXPECT_EQ(core::File::ReadAllText(core::Path::Combine(Migrator::ResourcesPath(), "2")), "february");
    const DailyChallengeCacheManagerDataModel& record = StartModule().CacheManagerDataWrapper().Data();
    ASSERT_TRUE(record.CachedFiles.contains(1));
    EXPECT_EQ(record.CachedFiles.at(1).Url, "m.kvr");
    const uint32_t february = DateTimeExtensions::GetMonthUnixDate(DateTime::From(2024, 2, 1));
    ASSERT_TRUE(record.CachedContent.contains(february));
    // The file id comes from the cache table and the award id from the resources record; the two
    // are joined by the month's text key.
    EXPECT_EQ(record.CachedContent.at(february).FileId, 2u);
    EXPECT_EQ(record.CachedContent.at(february).AwardId, 202402u);
    EXPECT_EQ(_module->Data().InstallDate, DateTimeExtensions::ToUnixTimestamp(DateTime::From(2024, 2, 10)));
    EXPECT_TRUE(_prefs.GetValue<DailyChallengeCommonData>(std::string(Migrator::kDailyChallengeDataKey))
                    .IsCompletedCacheMigrationFor300);

    // Done once: a second run leaves the packs alone.
    core::File::Delete(core::Path::Combine(Migrator::ResourcesPath(), "1"));
    EXPECT_TRUE(migrator.Migrate());
    EXPECT_FALSE(core::File::Exists(core::Path::Combine(Migrator::ResourcesPath(), "1")));
}

// The oldest generation: packs named by month in the legacy folder, listed in the pre-2.8.0 table.
TEST_F(DailyChallengeMigratorTest, TheOldestPacksMoveInAreCheckedAndTakeFileIdsWithTheirCatalogue) {
    // This file lies in the destination before the legacy folder is moved there and must not
    // survive the move.
    WritePack("stale", "from before the move");
    const std::string legacyFolder = Migrator::LegacyPackFolder();
    core::Directory::Create(legacyFolder);
    for (const auto& [name, text] : {std::pair{"2_2024", "february"}, {"3_2024", "march"}, {"3_2024_new", "march+"}}) {
        core::File::WriteAllText(core::Path::Combine(legacyFolder, name), text);
    }
    // No completion flag is set, so the run has to pass through each generation's step in turn.
    const DailyChallengeCommonData legacy{.InstallDateRaw = Binary(DateTime::From(2024, 2, 10)),
                                          .FirstMonthRaw = Binary(DateTime::From(2024, 1, 1))};
    const std::string updated = "2024-02-01 10:00:00";
    // The checksums 11 and 12 are not those of the files written above. That lets the checks below
    // tell a checksum computed from the bytes on disk from one copied out of the old catalogue.
    const DailyChallengeContent february{
        .date = "2_2024", .dc_path = "f.kvr", .updated_at = updated, .award_id = 202402, .crc = 11};
    const DailyChallengeContent march{.date = "3_2024", .dc_path = "m.kvr", .award_id = 202403, .crc = 12};
    const CacheManagerData cache{
        .DailyChallengeContents =
            OrderedMap<std::string, DailyChallengeContent>{{"2_2024", february}, {"3_2024", march}},
        .PacksToUpdates = OrderedMap<std::string, PackToUpdate>{
            {"3_2024", {.OriginalPackPath = "3_2024", .CurrentPackPath = "3_2024_new", .DcPath = "m2.kvr"}}}};
    // That generation knew nothing of the 2.8.0 tables, so its record holds neither.
    Json stored = cache;
    // The keys are erased, not set to null, because the two read differently: a missing table
    // comes back empty, a null one comes back absent.
    stored.erase("CacheManagerContents");
    stored.erase("CacheManagerContentsToUpdate");
    const ResourceManagerData resources{.Content = std::vector<DailyChallengeContent>{february, march},
                                        .ContentHash = "etag-1",
                                        .Cdn = {"http://cdn.test/"}};
    _prefs.SetValue(std::string(Migrator::kDailyChallengeDataKey), legacy);
    _prefs.SetValue(std::string(Migrator::kCacheManagerDataKey), stored);
    _prefs.SetValue(std::string(Migrator::kResourcesManagerDataKey), resources);

    ASSERT_TRUE(Migrator(_prefs, _settings).Migrate());
    EXPECT_FALSE(core::Directory::Exists(legacyFolder));
    // The packs take the table's order; the newer copy waiting for its month is dropped, to be fetched again.
    EXPECT_THAT(FileNames(Migrator::ResourcesPath()), testing::IsSupersetOf({"1", "2"}));
    EXPECT_THAT(FileNames(Migrator::ResourcesPath()), testing::Not(testing::Contains("stale")));
    EXPECT_THAT(FileNames(Migrator::ResourcesPath()), testing::Not(testing::Contains("3_2024_new")));
    EXPECT_EQ(core::File::ReadAllText(core::Path::Combine(Migrator::ResourcesPath(), "1")), "february");
    // The next start of the module finds all three records where it reads them.
    DailyChallengeDataController& module = StartModule();
    const DailyChallengeCacheManagerDataModel& record = module.CacheManagerDataWrapper().Data();
    ASSERT_THAT(record.CachedFiles, testing::SizeIs(2));
    // The cached file's checksum belongs to the bytes found on disk, not to the 11 in the old
    // catalogue.
    EXPECT_EQ(record.CachedFiles.at(1).Crc, core::CrcCalculator::GetCrc(AsBytes(std::string_view("february"))));
    EXPECT_EQ(record.CachedFiles.at(2).Url, "m.kvr");
    const uint32_t februaryKey = DateTimeExtensions::GetMonthUnixDate(DateTime::From(2024, 2, 1));
    ASSERT_TRUE(record.CachedContent.contains(februaryKey));
    const DailyChallengeBackendContentModel& served = record.CachedContent.at(februaryKey);
    EXPECT_EQ(served.FileId, 1u);
    EXPECT_EQ(served.AwardId, 202402u);
    // The old text carries no zone. It is taken as local time and converted, so the expected value
    // depends on the machine's zone in the same way as the migrated one.
    EXPECT_EQ(served.UpdatedAt, DateTimeExtensions::ToUnixTimestamp(DateTime::Parse(updated)->ToUniversalTime()));
    EXPECT_TRUE(record.CachedContentToUpdate.empty());
    EXPECT_EQ(module.Data().FirstMonthDate, DateTimeExtensions::ToUnixTimestamp(DateTime::From(2024, 1, 1)));

    const DailyChallengeBackendDataModel& backend = module.BackendDataWrapper().Data();
    EXPECT_EQ(backend.ResponseEtag, "etag-1");
    // The old resources record held no server time, so the new one starts at 0, while the tag and
    // the addresses are carried over.
    EXPECT_EQ(backend.ServerTime, 0u);
    EXPECT_THAT(backend.Response.Cdn, ElementsAre("http://cdn.test/"));
    ASSERT_EQ(backend.Response.Files.size(), 2u);
    EXPECT_EQ(backend.Response.Files[1].FileId, 2u);
    // In the migrated catalogue the old checksum is kept as it was; only the cache record gets a
    // computed one.
    EXPECT_EQ(backend.Response.Files[1].Crc, 12u);
    EXPECT_EQ(backend.Response.Content[1].Date, DateTimeExtensions::GetMonthUnixDate(DateTime::From(2024, 3, 1)));
    EXPECT_EQ(backend.Response.Content[1].AwardId, 202403u);
    const auto flags = _prefs.GetValue<DailyChallengeCommonData>(std::string(Migrator::kDailyChallengeDataKey));
    EXPECT_TRUE(flags.IsCompletedFileMigrationFor270 && flags.IsCompletedCacheMigrationFor280 &&
                flags.IsCompletedCacheMigrationFor300);
}

TEST(DailyChallengeLegacyCacheTest, AMissingTableReadsEmptyAndOnlyNullLeavesItAbsent) {
    // One table is given, one is null and the others are left out, which covers the three ways a
    // stored record can speak of a table.
    const auto record = Json::parse(R"({"DailyChallengeContents": {"2_2024": {"dc_path": "f.kvr"}},
                                          "CacheManagerContentsToUpdate": null})")
                            .get<CacheManagerData>();
    ASSERT_TRUE(record.DailyChallengeContents);
    EXPECT_EQ(record.DailyChallengeContents->at("2_2024").dc_path, "f.kvr");
    ASSERT_TRUE(record.PacksToUpdates && record.CacheManagerContents);
    EXPECT_TRUE(record.PacksToUpdates->empty() && record.CacheManagerContents->empty());
    EXPECT_FALSE(record.CacheManagerContentsToUpdate);
}

TEST_F(DailyChallengeMigratorTest, StoredNamesCannotReachOutsideTheContentFolder) {
    const std::string outside = core::Path::Combine(Migrator::ResourcesPath(), "../keep.txt");
    core::File::WriteAllText(outside, "precious");
    CacheManagerData cache{.CacheManagerContents = OrderedMap<std::string, CacheManagerContent>{{"../keep.txt", {}}},
                           .CacheManagerContentsToUpdate = OrderedMap<std::string, CacheManagerContentToUpdate>{
                               {"3_2024", {.CurrentPackPath = "../keep.txt"}}}};
    // The step is called directly, with no resources record to join, so the reports taken below
    // are its own. Both stored names climb out of the folder with "../", one in each table; each
    // is reported, the file outside keeps its text and no file 1 is made.
    Migrator::MigrateCacheManagerData(cache, nullptr);
    EXPECT_EQ(core::File::ReadAllText(outside), "precious");
    EXPECT_FALSE(core::File::Exists(core::Path::Combine(Migrator::ResourcesPath(), "1")));
    EXPECT_THAT(TakeFailureReasons(), ElementsAre("write_exception", "write_exception"));
}

}  // namespace
}  // namespace veltrix::daily_challenge
