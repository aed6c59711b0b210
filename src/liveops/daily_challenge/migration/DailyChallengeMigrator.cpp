/*
 * Carries progress and downloaded packs from the older generations' records into the current ones.
 * Migrate reads the legacy records from the preferences, runs the two older steps on them, then
 * converts each into a file in the save folder. The order matters: MigrateTo270 moves the pack
 * folder into place, MigrateTo280 takes checksums of the packs under their old names, and
 * MigrateCacheManagerData renames them to numbers. Errors in the steps are reported and the rest
 * goes on; the module record alone decides whether the last flag is set and whether Migrate
 * succeeds.
 */
#include "liveops/daily_challenge/migration/DailyChallengeMigrator.h"

#include <charconv>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "core/app/ApplicationUtils.h"
#include "core/data/IDataProvider.h"
#include "core/files/Directory.h"
#include "core/files/File.h"
#include "core/files/Path.h"
#include "core/files/SafePath.h"
#include "core/hashing/CrcCalculator.h"
#include "liveops/daily_challenge/model/Constants.h"
#include "liveops/daily_challenge/model/DailyChallengeAnalytics.h"
#include "liveops/daily_challenge/model/DailyChallengeDataProvider.h"
#include "liveops/daily_challenge/model/DailyChallengeSerializer.h"
#include "liveops/daily_challenge/model/DailyChallengeSettings.h"
#include "liveops/daily_challenge/model/DateTimeExtensions.h"

namespace veltrix::daily_challenge {

namespace {

using Reason = GameHandledException;

// In a stored date the low 62 bits are the ticks and the two bits above them are the kind.
constexpr int64_t kTicksMask = (int64_t{1} << 62) - 1;
constexpr int kLocalKind = 2;

void Report(std::string_view source, Reason reason, std::string_view object, std::string_view message) {
    Analytics::SendGameHandledException(source, reason, object, message);
}

/// The date key of a local date-time text, in universal time; 0 for a text that is no date.
uint32_t UniversalKey(const std::string& text) {
    const std::optional<DateTime> date = DateTime::Parse(text);
    return date ? DateTimeExtensions::ToUnixTimestamp(date->ToUniversalTime()) : 0;
}

/// 0 for a text that names no month: the key of the year-1 date would wrap into a month decades ahead.
uint32_t MonthKey(std::string_view text) {
    const std::optional<DateTime> month = DailyChallengeMigrator::FromDateStringBackend(text);
    return month ? DateTimeExtensions::ToUnixTimestamp(*month) : 0;
}

// The whole text must be a number that fits: "", "12x" and an overflowing value all give 0.
// FromBinary turns 0 into a year-1 date, which MigrateModuleData then treats as unreadable.
int64_t ParseInt64(const std::string& text) {
    int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? value : 0;
}

/// A record that no longer parses is reported and taken as absent, so that the rest of the migration still runs.
template <class T>
std::optional<T> ReadLegacy(core::IDataProvider& provider, std::string_view key) {
    // A key that was never stored is an ordinary case and is not reported.
    if (!provider.HasKey(std::string(key))) return std::nullopt;
    try {
        return provider.GetValue<T>(std::string(key));
    } catch (const std::exception& error) {
        Report(key, Reason::parse_error, "Migrate", error.what());
        return std::nullopt;
    }
}

}  // namespace

std::string DailyChallengeMigrator::LegacyPackFolder() {
    return core::Path::Combine(core::ApplicationUtils::PersistentDirectory(), "Tolvane/com.tolvane.dailychallenge");
}

std::string DailyChallengeMigrator::SavePath() {
    return DailyChallengeDataProvider::CacheSavesPath();
}

std::string DailyChallengeMigrator::GetSavePath(std::string_view name) {
    return core::Path::Combine(SavePath(), name);
}

std::string DailyChallengeMigrator::ResourcesPath() {
    return DailyChallengeDataProvider::CacheResourcesPath();
}

// None for a name that SafePath refuses. MigrateTo280 skips such an entry, while
// MigrateCacheManagerData throws so that its own catch reports it.
std::optional<std::string> DailyChallengeMigrator::GetResourcesPath(std::string_view name) {
    // The names come from stored data; one that climbs out would move or delete files elsewhere.
    return core::SafePath::TryCombine(ResourcesPath(), name);
}

// Follows the rules of the record keys: "3_2024" gives 1 March 2024, "13_2024" gives none.
std::optional<DateTime> DailyChallengeMigrator::FromDateStringBackend(std::string_view text) {
    return MonthFromKeyText(text);
}

DateTime DailyChallengeMigrator::FromBinary(int64_t binary) {
    // The cast to unsigned comes before the shift because a local date has its top bit set and is
    // negative as int64: the top bits 10 must come out as 2, but a signed shift would give -2.
    const int kind = static_cast<int>(static_cast<uint64_t>(binary) >> 62);
    const DateTime date{binary & kTicksMask};
    // Only the local kind is converted to local time; for other kinds the ticks are used as they
    // stand.
    return kind == kLocalKind ? date.ToLocalTime() : date;
}

// True when there is nothing to migrate or the module record was written. False leaves the last
// flag unset, so the next call converts again.
bool DailyChallengeMigrator::Migrate() {
    std::optional<DailyChallengeCommonData> data =
        ReadLegacy<DailyChallengeCommonData>(_dataProvider, kDailyChallengeDataKey);
    // The common record holds the flags of all the steps, so without it, or with the last flag
    // set, the other two records are not even read.
    if (!data || data->IsCompletedCacheMigrationFor300) return true;
    std::optional<CacheManagerData> cache = ReadLegacy<CacheManagerData>(_dataProvider, kCacheManagerDataKey);
    const std::optional<ResourceManagerData> resources =
        ReadLegacy<ResourceManagerData>(_dataProvider, kResourcesManagerDataKey);

    // This goes first because MigrateTo280 looks for the packs in the folder that this step fills.
    MigrateTo270(*data);
    // Fills the newer tables of `cache` in memory only; MigrateCacheManagerData below takes them
    // from there.
    if (cache) MigrateTo280(*data, &*cache);

    // Stays false when the conversion throws, gives nothing, or the file can't be written.
    bool moduleDone = false;
    try {
        const std::optional<DailyChallengeModuleDataModel> module = MigrateModuleData(&*data, _settings);
        moduleDone = module && WriteRecord(*module, constants::kModuleDataFile);
    } catch (const std::exception& error) {
        Report("ModuleData", Reason::serialize_error, "Migrate",
               fmt::format("{} Error on serialize module data for migration : {}", kLogKey, error.what()));
    }
    // These two go to the save folder as well: the 3.3.0 step of the data provider takes the single files from there
    // into the current records, and the 3.4.1 step moves those beside the packs.
    if (cache) {
        // Each record has its own try, so a failure in one does not stop the next. The outcome
        // here does not touch moduleDone.
        try {
            WriteRecord(MigrateCacheManagerData(*cache, resources ? &*resources : nullptr),
                        constants::kCacheManagerDataFile);
        } catch (const std::exception& error) {
            Report("CacheManagerData", Reason::serialize_error, "Migrate",
                   fmt::format("{} Error on serialize CacheManagerData for migration : {}", kLogKey, error.what()));
        }
    }
    if (resources) {
        try {
            // Legacy resources without a content list give no record, and then no file is written.
            if (const auto backend = MigrateResourceManagerData(_settings, &*resources)) {
                WriteRecord(*backend, constants::kResourcesManagerDataFile);
            }
        } catch (const std::exception& error) {
            Report("ResourcesManagerData", Reason::serialize_error, "Migrate",
                   fmt::format("{} Error on serialize ResourcesManagerData for migration : {}", kLogKey, error.what()));
        }
    }
    if (!moduleDone) return false;
    // Unlike the flags of the two older steps, this one is set after the work, so a run that stops
    // earlier is repeated.
    data->IsCompletedCacheMigrationFor300 = true;
    SaveLegacyData(*data);
    return true;
}

// Fails in two ways. A record that can't be serialized throws, and the catch in Migrate reports it
// under that record's name; a failed write returns false, which SetDataToFile or CheckDirectory
// has already reported.
template <class T>
bool DailyChallengeMigrator::WriteRecord(const T& record, std::string_view file) {
    Bytes bytes;
    std::string error;
    if (!DailyChallengeSerializer::TrySerialize(record, bytes, error)) throw std::runtime_error(error);
    return SetDataToFile(bytes, std::string(file));
}

void DailyChallengeMigrator::MigrateTo270(DailyChallengeCommonData& data) {
    if (data.IsCompletedFileMigrationFor270) return;
    // The flag is saved before any file is touched, so a later run skips this step even when the
    // move below fails.
    data.IsCompletedFileMigrationFor270 = true;
    SaveLegacyData(data);
    const std::string legacy = LegacyPackFolder();
    // Without a legacy folder the step ends before the delete below, so the packs already in the
    // current folder stay.
    if (!core::Directory::Exists(legacy)) return;
    const std::string content = ResourcesPath();
    try {
        try {
            // Clears the destination for the move. The inner catch lets the move be tried even
            // when this fails, and the next block does the same for the root folder.
            if (core::Directory::Exists(content)) core::Directory::Delete(content);
        } catch (const std::exception& error) {
            Report("CacheManagerData", Reason::write_exception, "MigrateTo270.DeleteRes", error.what());
        }
        try {
            const std::string root = core::ApplicationUtils::OpsResources();
            if (!core::Directory::Exists(root)) core::Directory::Create(root);
        } catch (const std::exception& error) {
            Report("CacheManagerData", Reason::write_exception, "MigrateTo270.CreateOps", error.what());
        }
        core::Directory::Move(legacy, content);
    } catch (const std::exception& error) {
        Report("CacheManagerData", Reason::write_exception, "MigrateTo270", error.what());
        try {
            // After a failed move the old packs are given up: with the flag already saved, no
            // later run would come back for them.
            core::Directory::Delete(legacy);
        } catch (const std::exception& deleteError) {
            Report("CacheManagerData", Reason::write_exception, "MigrateTo270.DeleteLegacy", deleteError.what());
        }
    }
}

// Builds the newer cache tables from the older ones, adding the checksum that the older entries
// lack. The flag is saved first, as in MigrateTo270.
void DailyChallengeMigrator::MigrateTo280(DailyChallengeCommonData& data, CacheManagerData* cache) {
    if (data.IsCompletedCacheMigrationFor280) return;
    data.IsCompletedCacheMigrationFor280 = true;
    SaveLegacyData(data);
    if (!cache) return;
    try {
        // Runs only when the old table has entries and the new one is present but empty, so
        // entries already in the new table are never overwritten.
        if (cache->DailyChallengeContents && !cache->DailyChallengeContents->empty() && cache->CacheManagerContents &&
            cache->CacheManagerContents->empty()) {
            for (const auto& [key, entry] : *cache->DailyChallengeContents) {
                // The table's key is also the pack's file name in the resources folder.
                const std::optional<std::string> pack = GetResourcesPath(key);
                // The checksum is taken from the file itself, so an entry without a file is
                // dropped and the loop goes on.
                if (!pack || !core::File::Exists(*pack)) continue;
                (*cache->CacheManagerContents)[key] = {entry.dc_path, entry.updated_at,
                                                       core::CrcCalculator::GetCrc(*pack)};
            }
        }
        if (cache->PacksToUpdates && !cache->PacksToUpdates->empty() && cache->CacheManagerContentsToUpdate &&
            cache->CacheManagerContentsToUpdate->empty()) {
            for (const auto& [key, pack] : *cache->PacksToUpdates) {
                const std::optional<std::string> current = GetResourcesPath(pack.CurrentPackPath);
                const std::optional<std::string> original = GetResourcesPath(pack.OriginalPackPath);
                // Both packs must exist for the entry to be kept, though the checksum is that of
                // the current one.
                if (!current || !original || !core::File::Exists(*current) || !core::File::Exists(*original)) continue;
                (*cache->CacheManagerContentsToUpdate)[key] = {
                    {pack.DcPath, pack.UpdatedAt, core::CrcCalculator::GetCrc(*current)},
                    pack.OriginalPackPath,
                    pack.CurrentPackPath};
            }
        }
    } catch (const std::exception& error) {
        // An error ends both loops; entries added before it stay in the tables.
        Report("CacheManagerData", Reason::read_exception, "MigrateTo280", error.what());
    }
}

// Converts the dates from their raw binary text and the months from text keys to timestamp keys.
// None only for null data.
std::optional<DailyChallengeModuleDataModel> DailyChallengeMigrator::MigrateModuleData(
    const DailyChallengeCommonData* data, const DailyChallengeSettings& settings) {
    if (!data) return std::nullopt;
    DailyChallengeModuleDataModel record;
    // A date before 1970 would wrap into a key decades ahead; such a date is as unreadable as a bad text.
    const auto key = [](const std::string& raw) {
        // A bad text runs through as 0, then a year-1 date, then key 0, so the one check for 0
        // below catches unreadable and too-early dates alike.
        const DateTime date = FromBinary(ParseInt64(raw));
        return date < DateTime::UnixEpoch() ? 0 : DateTimeExtensions::ToUnixTimestamp(date);
    };
    record.InstallDate = key(data->InstallDateRaw);
    record.FirstMonthDate = key(data->FirstMonthRaw);
    record.UpdateFirstMonthDateTime();
    // One bad date replaces both, so that the install date and the first month come from the same
    // source.
    if (record.InstallDate == 0 || record.FirstMonthDate == 0) {
        const DailyChallengeModuleDataModel first = DailyChallengeModuleDataWrapper::MakeFirstRecord(settings);
        record.InstallDate = first.InstallDate;
        record.FirstMonthDate = first.FirstMonthDate;
        // Called again because FirstMonthDate has just changed.
        record.UpdateFirstMonthDateTime();
        Report("MigrateModuleData", Reason::invalid_value,
               "install date is " + data->InstallDateRaw + ", first month is " + data->FirstMonthRaw,
               "some value is invalid, use default date");
    }
    record.IsTutorialShown = data->IsTutorialShown;
    for (const auto& [keyText, month] : data->Months) {
        // "3_2024" becomes the timestamp of 1 March 2024. A month without a day array gets an
        // empty one, so the two cases are no longer told apart after this.
        DailyChallengeMonthDataModel converted{.Key = MonthKey(keyText),
                                               .IsAwardReceived = month.IsAwardReceived,
                                               .IsCompletedMonth = month.IsCompletedMonth,
                                               .Days = month._days.value_or(std::vector<float>())};
        // Months with the same key replace one another and the last stays; that includes keys that
        // name no month, which all become 0.
        record.Months[converted.Key] = std::move(converted);
    }
    return record;
}

// Splits each legacy entry into a file and a month that refers to it. None without a content list.
std::optional<DailyChallengeBackendDataModel> DailyChallengeMigrator::MigrateResourceManagerData(
    const DailyChallengeSettings& settings, const ResourceManagerData* legacy) {
    if (!legacy || !legacy->Content) return std::nullopt;
    DailyChallengeBackendDataModel record{.ServerTime = 0, .ResponseEtag = legacy->ContentHash};
    record.Response.Cdn = legacy->Cdn;
    uint32_t fileId = 0;
    for (const DailyChallengeContent& content : *legacy->Content) {
        // Ids start at 1 and follow the list's order: the second entry gives file 2 and a month
        // with FileId 2. MigrateCacheManagerData numbers its files separately, so the ids of the
        // two records need not agree.
        ++fileId;
        record.Response.Files.push_back({.FileId = fileId,
                                         .Url = content.dc_path,
                                         .Crc = content.crc,
                                         .UpdatedAt = UniversalKey(content.updated_at)});
        // The legacy update time belongs to the file above; the month itself gets 0.
        record.Response.Content.push_back(
            {.Date = MonthKey(content.date), .FileId = fileId, .AwardId = content.award_id, .UpdatedAt = 0});
    }
    const auto local = settings.LocalContentSettings();
    // Without local content settings the content counts as not repeatable.
    record.Response.IsRepeatable = local && local->IsRepeatable;
    // Comes last, when the file and month lists are complete.
    record.Response.PrepareDictionary();
    return record;
}

// The caller chooses the id; an update time that can't be read becomes 0.
DailyChallengeBackendFileModel DailyChallengeMigrator::ConvertCacheManagerLegacyModelToFileModel(
    const CacheManagerContent& entry, uint32_t index) {
    return {.FileId = index, .Url = entry.DcPath, .Crc = entry.Crc, .UpdatedAt = UniversalKey(entry.UpdatedAt)};
}

// Renames the cached packs from their month text to a number and records them under it.
// `resources` may be null; the files are then recorded without months.
DailyChallengeCacheManagerDataModel DailyChallengeMigrator::MigrateCacheManagerData(
    const CacheManagerData& cache, const ResourceManagerData* resources) {
    DailyChallengeCacheManagerDataModel record;
    if (cache.CacheManagerContents) {
        uint32_t index = 1;
        for (const auto& [keyText, entry] : *cache.CacheManagerContents) {
            const DailyChallengeBackendFileModel file = ConvertCacheManagerLegacyModelToFileModel(entry, index);
            try {
                const std::optional<std::string> from = GetResourcesPath(keyText);
                if (!from) throw core::UnsafePathException(keyText);
                // The first pack, say "3_2024", becomes the file "1" in the same folder, matching
                // its key in CachedFiles.
                core::File::Move(*from, core::Path::Combine(ResourcesPath(), std::to_string(index)));
            } catch (const std::exception& error) {
                Report("CacheManagerData", Reason::write_exception, "MigrateCacheManagerData",
                       fmt::format("{} CacheManagerContents error on rename : {}, {}", kLogKey, index, error.what()));
            }
            record.CachedFiles[index] = file;
            if (resources && resources->Content) {
                // The cache key and the content's date must be the same text; the match supplies
                // the award and the update time, which the cache entry does not have for the
                // month.
                const auto found = std::ranges::find(*resources->Content, keyText, &DailyChallengeContent::date);
                if (found != resources->Content->end()) {
                    const uint32_t month = MonthKey(keyText);
                    record.CachedContent[month] = {.Date = month,
                                                   .FileId = index,
                                                   .AwardId = found->award_id,
                                                   .UpdatedAt = UniversalKey(found->updated_at)};
                }
            }
            // Counts every entry, also one whose rename failed, so a number is never used twice.
            ++index;
        }
    }
    // Pending updates are not carried over: the current pack of each is deleted and nothing is
    // recorded. The try is inside the loop, so one failure does not keep the others on disk.
    if (cache.CacheManagerContentsToUpdate) {
        for (const auto& [key, entry] : *cache.CacheManagerContentsToUpdate) {
            try {
                const std::optional<std::string> current = GetResourcesPath(entry.CurrentPackPath);
                if (!current) throw core::UnsafePathException(entry.CurrentPackPath);
                core::File::Delete(*current);
            } catch (const std::exception& error) {
                Report("CacheManagerData", Reason::write_exception, "MigrateCacheData.DeleteUpdate", error.what());
            }
        }
    }
    return record;
}

// Creates the save folder when it is missing; false, after a report, when that fails.
bool DailyChallengeMigrator::CheckDirectory() {
    try {
        if (!core::Directory::Exists(SavePath())) core::Directory::Create(SavePath());
        return true;
    } catch (const std::exception&) {
        Report(constants::kPackageId, Reason::write_exception, {}, "Can't create module directory");
        return false;
    }
}

bool DailyChallengeMigrator::SetDataToFile(ByteView bytes, const std::string& fileName) {
    if (!CheckDirectory()) return false;
    // Nothing to write counts as success and leaves an existing file alone.
    if (bytes.empty()) return true;
    const std::string path = GetSavePath(fileName);
    try {
        core::File::WriteAllBytes(path, bytes);
        return true;
    } catch (const std::exception&) {
        try {
            core::File::Delete(path);
            core::File::WriteAllBytes(path, bytes);
        } catch (const std::exception&) {
        }
        Report(fileName, Reason::write_exception, {}, {});
        return false;
    }
}

// Writes under the same key that Migrate reads, which is how the flags of finished steps reach the
// next run.
void DailyChallengeMigrator::SaveLegacyData(const DailyChallengeCommonData& data) {
    _dataProvider.SetValue(std::string(kDailyChallengeDataKey), data);
}

}  // namespace veltrix::daily_challenge
