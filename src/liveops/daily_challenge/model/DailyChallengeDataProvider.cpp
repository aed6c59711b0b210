/*
 * Loads, saves and upgrades three stored records: the player's progress, the back end's response
 * and the download cache. The progress record is kept in a saves folder and the other two in a
 * resources folder, each behind a wrapper that turns it into bytes and back. Decoding, encoding
 * and folder failures are reported to analytics and answered with an empty result or passed over,
 * rather than thrown. Two upgrades bring older layouts over, each marked as done by a flag in the
 * progress record.
 */
#include "liveops/daily_challenge/model/DailyChallengeDataProvider.h"

#include <algorithm>
#include <vector>

#include "core/app/ApplicationUtils.h"
#include "core/files/Directory.h"
#include "core/files/File.h"
#include "core/files/Path.h"
#include "liveops/daily_challenge/model/Constants.h"
#include "liveops/daily_challenge/model/DailyChallengeAnalytics.h"
#include "liveops/daily_challenge/model/DailyChallengeSerializer.h"
#include "liveops/daily_challenge/model/DailyChallengeSettings.h"
#include "liveops/daily_challenge/model/DateTimeExtensions.h"
#include "storage/LocalStorage.h"

namespace veltrix::daily_challenge {

namespace {

// Gives nothing when the bytes cannot be parsed, after reporting it. `withMessage` decides whether
// the parser's error text goes into the report; only the progress record asks for it.
template <class T>
std::optional<T> DecodeRecord(ByteView bytes, std::string_view fileName, bool withMessage) {
    T record;
    std::string error;
    if (DailyChallengeSerializer::TryDeserialize(bytes, record, error)) return record;
    Analytics::SendGameHandledException(fileName, GameHandledException::parse_error, {},
                                        withMessage ? std::string_view(error) : std::string_view());
    return std::nullopt;
}

// A failure is reported and gives empty bytes, so an empty result means that the record was not
// encoded. `what` only names the record in the report's message.
template <class T>
Bytes Encode(const T& record, std::string_view fileName, std::string_view what) {
    Bytes bytes;
    std::string error;
    if (DailyChallengeSerializer::TrySerialize(record, bytes, error)) return bytes;
    Analytics::SendGameHandledException(fileName, GameHandledException::serialize_error, "Serialize",
                                        fmt::format("Error on serialize {}: {}", what, error));
    return {};
}

// A folder that cannot be made is reported but does not stop construction; the wrappers are still
// created on its path.
void CheckFolder(const std::string& path, std::string_view source, std::string_view message) {
    if (!core::ApplicationUtils::CreateDirectory(path)) {
        Analytics::SendGameHandledException(source, GameHandledException::write_exception, path, message);
    }
}

}  // namespace

// Builds the record of a player without one: installed now, with no months yet. Without a fixed
// date, the calendar starts `MonthBeforeInstallDate` months back, so a value of 3 in May gives
// February. With `UseStaticData`, a fixed year and month such as 2024 and 3 give 1 March 2024
// instead.
DailyChallengeModuleDataModel DailyChallengeModuleDataWrapper::MakeFirstRecord(const DailyChallengeSettings& settings) {
    // The settings are the root controller's, handed down at construction rather than looked up in the registry.
    const DateTime now = DailyChallengeTimeManager::Now();
    DateTime firstMonth = now.AddMonths(-settings.MonthBeforeInstallDate);
    const int year = settings.InstallDateYear;
    const int month = settings.InstallDateMonth;
    // A fixed date that names no month keeps the months before now, rather than ending the first run.
    const bool isDate = year >= 1 && year <= 9999 && month >= 1 && month <= 12;
    // The fixed date is judged only when it is in use, so unset values are not reported while
    // `UseStaticData` is off.
    if (settings.UseStaticData && !isDate) {
        Analytics::SendGameHandledException("MakeFirstRecord", GameHandledException::invalid_value, "InstallDate",
                                            fmt::format("no such month: {}-{}", year, month));
    } else if (settings.UseStaticData) {
        firstMonth = DateTime::From(year, month, 1);
        // A fixed month still to come is pulled back to today, so that the first month never lies
        // after the present.
        if (firstMonth > DailyChallengeTimeManager::Today()) firstMonth = DailyChallengeTimeManager::Today();
    }
    DailyChallengeModuleDataModel record{.InstallDate = DateTimeExtensions::ToUnixTimestamp(now),
                                         .FirstMonthDate = DateTimeExtensions::ToUnixTimestamp(firstMonth)};
    record.UpdateFirstMonthDateTime();
    return record;
}

bool DailyChallengeModuleDataWrapper::HoldToThePresent() {
    // A first run with the clock far ahead kept its months from that false present: once the clock was put right, the
    // calendar ran from today to that first month, without the months before today, and offered future days to play.
    DailyChallengeModuleDataModel& record = Data();
    const DateTime now = DailyChallengeTimeManager::Now();
    // An install moment equal to now is in order too; only a later one restarts the dates. The
    // false result tells the caller that there is nothing to save.
    if (DateTimeExtensions::FromUnixTimestampNear(record.InstallDate, now) <= now) return false;
    // The new dates come from the same rules as on a first run. Only the two dates are taken from
    // this record, so played months, the tutorial flag and the upgrade flags stay as they were.
    const DailyChallengeModuleDataModel first = MakeFirstRecord(_settings);
    record.InstallDate = first.InstallDate;
    record.FirstMonthDate = first.FirstMonthDate;
    record.UpdateFirstMonthDateTime();
    const DateTime month = DateTimeExtensions::GetMonthDate(now);
    // Keys are collected first and erased afterwards, because erasing an entry inside the range
    // loop would invalidate the iterator it stands on.
    std::vector<uint32_t> unplayed;
    for (const auto& [key, entry] : record.Months) {
        const bool isEmpty = std::ranges::all_of(entry.Days, [](float day) { return day == 0; });
        // Both conditions are needed. With the clock back in May, an untouched August goes, an
        // August with one day at 0.4 stays so that no progress is lost, and an untouched May stays
        // because it is not later than the present month.
        if (isEmpty && DateTimeExtensions::FromUnixTimestampNear(key, now) > month) unplayed.push_back(key);
    }
    for (const uint32_t key : unplayed) record.Months.erase(key);
    return true;
}

std::optional<DailyChallengeModuleDataModel> DailyChallengeModuleDataWrapper::TryDeserialize(ByteView bytes) {
    return DecodeRecord<DailyChallengeModuleDataModel>(bytes, constants::kModuleDataFile, true);
}

Bytes DailyChallengeModuleDataWrapper::Serialize(const DailyChallengeModuleDataModel& record) {
    return Encode(record, constants::kModuleDataFile, "ModuleData");
}

std::optional<DailyChallengeBackendDataModel> DailyChallengeBackendDataWrapper::TryDeserialize(ByteView bytes) {
    std::optional<DailyChallengeBackendDataModel> record =
        DecodeRecord<DailyChallengeBackendDataModel>(bytes, constants::kResourcesManagerDataFile, false);
    // Done after each load through the wrapper. `ReadLegacy` decodes without this step, so
    // `MigrateDataTo330` makes the same call itself.
    if (record) record->Response.PrepareDictionary();
    return record;
}

Bytes DailyChallengeBackendDataWrapper::Serialize(const DailyChallengeBackendDataModel& record) {
    return Encode(record, constants::kResourcesManagerDataFile, "BackendData");
}

std::optional<DailyChallengeCacheManagerDataModel> DailyChallengeCacheManagerDataWrapper::TryDeserialize(
    ByteView bytes) {
    return DecodeRecord<DailyChallengeCacheManagerDataModel>(bytes, constants::kCacheManagerDataFile, false);
}

Bytes DailyChallengeCacheManagerDataWrapper::Serialize(const DailyChallengeCacheManagerDataModel& record) {
    return Encode(record, constants::kCacheManagerDataFile, "CacheManagerData");
}

// The folders are made first, since the wrappers are created on paths inside them. Only the
// progress wrapper receives the settings, which it needs to make a first record.
DailyChallengeDataProvider::DailyChallengeDataProvider(const DailyChallengeSettings& settings,
                                                       storage::LocalStorage& storage) {
    CheckFolder(CacheSavesPath(), "DailyChallengeDataProvider.CheckCacheCacheModuleDataPathDirectory",
                "Can't create module data directory");
    CheckFolder(CacheResourcesPath(), "DailyChallengeDataProvider.CheckCachePathDirectory",
                "Can't create module directory");
    _module = storage.CreateDataWrapper<DailyChallengeModuleDataWrapper>(
        CacheSavesPath(), std::string(constants::kModuleDataFile), settings);
    _backend = storage.CreateDataWrapper<DailyChallengeBackendDataWrapper>(
        CacheResourcesPath(), std::string(constants::kResourcesManagerDataFile));
    _cache = storage.CreateDataWrapper<DailyChallengeCacheManagerDataWrapper>(
        CacheResourcesPath(), std::string(constants::kCacheManagerDataFile));
}

// Both folders use the package id as their name and differ only in the root above it.
std::string DailyChallengeDataProvider::CacheSavesPath() {
    return core::Path::Combine(core::ApplicationUtils::OpsSaveDirectory(), constants::kPackageId);
}

std::string DailyChallengeDataProvider::CacheResourcesPath() {
    return core::Path::Combine(core::ApplicationUtils::OpsResources(), constants::kPackageId);
}

// Reads a file straight from the saves folder, past the wrappers. A missing file is normal and
// goes unreported, as a player may never have had the old layout.
template <class T>
std::optional<T> DailyChallengeDataProvider::ReadLegacy(std::string_view fileName) {
    const std::string path = core::Path::Combine(CacheSavesPath(), fileName);
    if (!core::File::Exists(path)) return std::nullopt;
    Bytes bytes;
    try {
        bytes = core::File::ReadAllBytes(path);
    } catch (const std::exception&) {
        // A failed read is turned into an empty buffer, so that it and an empty file share the one
        // report below.
        bytes.clear();
    }
    if (bytes.empty()) {
        Analytics::SendGameHandledException(fileName, GameHandledException::read_exception);
        return std::nullopt;
    }
    T record;
    std::string error;
    if (!DailyChallengeSerializer::TryDeserialize(bytes, record, error)) {
        Analytics::SendGameHandledException(fileName, GameHandledException::parse_error);
        return std::nullopt;
    }
    return record;
}

std::optional<DailyChallengeModuleDataModel> DailyChallengeDataProvider::GetModuleData() {
    return ReadLegacy<DailyChallengeModuleDataModel>(constants::kModuleDataFile);
}

// Looks in the saves folder, where older layouts kept this record, although its wrapper works in
// the resources folder. The same holds for the cache record below.
std::optional<DailyChallengeBackendDataModel> DailyChallengeDataProvider::GetBackendData() {
    return ReadLegacy<DailyChallengeBackendDataModel>(constants::kResourcesManagerDataFile);
}

std::optional<DailyChallengeCacheManagerDataModel> DailyChallengeDataProvider::GetCacheManagerData() {
    return ReadLegacy<DailyChallengeCacheManagerDataModel>(constants::kCacheManagerDataFile);
}

// Each old record is taken over on its own, so one that gives nothing leaves the current data
// alone and does not hold back the others. The flag is set last: an exception on the way leaves it
// unset, and the upgrade is tried again at the next `Initialize`.
void DailyChallengeDataProvider::MigrateDataTo330() {
    if (!_module || _module->Data().IsMigrateTo330) return;
    try {
        DailyChallengeModuleDataModel& current = _module->Data();
        if (std::optional<DailyChallengeModuleDataModel> old = GetModuleData()) {
            // Copied field by field to keep the current record's own upgrade flags. The two
            // records below are replaced whole, as their wrappers hold no such flags here.
            current.InstallDate = old->InstallDate;
            current.FirstMonthDate = old->FirstMonthDate;
            current.IsTutorialShown = old->IsTutorialShown;
            current.Months = std::move(old->Months);
            current.Version = std::move(old->Version);
            current.UpdateFirstMonthDateTime();
        }
        if (std::optional<DailyChallengeBackendDataModel> old = GetBackendData()) {
            _backend->Data() = std::move(*old);
            _backend->Data().Response.PrepareDictionary();
            _backend->Write();
        }
        if (std::optional<DailyChallengeCacheManagerDataModel> old = GetCacheManagerData()) {
            _cache->Data() = std::move(*old);
            _cache->Write();
        }
        current.IsMigrateTo330 = true;
        // The months taken over and the flag go out in this one write, after the other two records
        // have been written.
        _module->Write();
    } catch (const std::exception& error) {
        Analytics::SendGameHandledException(constants::kPackageId, GameHandledException::read_exception,
                                            "MigrateDataTo330",
                                            fmt::format("Error migrating to version 3.3.0: {}", error.what()));
    }
}

// Moves the back end and cache files from the saves folder to the resources folder by copying them
// all and only then deleting the old ones. A copy that throws therefore leaves every old file in
// place, and the unset flag lets the next start try again.
void DailyChallengeDataProvider::MigrateDataTo341() {
    if (_module->Data().IsMigrateTo341) return;
    try {
        std::vector<std::string> moved;
        for (const std::string& path : core::Directory::GetFiles(CacheSavesPath())) {
            const std::string name = core::Path::GetFileName(path);
            // Matched by prefix, so files that add an ending to either name move along with it.
            // Files with other names stay in the saves folder.
            if (!name.starts_with(constants::kCacheManagerDataFile) &&
                !name.starts_with(constants::kResourcesManagerDataFile)) {
                continue;
            }
            const std::string target = core::Path::Combine(CacheResourcesPath(), name);
            // A file already at the target is kept, so data written there earlier, for instance by
            // the previous upgrade, is not replaced by the old copy. The old file is still listed
            // for deletion.
            if (!core::File::Exists(target)) core::File::Copy(path, target);
            moved.push_back(path);
        }
        for (const std::string& path : moved) core::File::Delete(path);
        // Set after the deletions, so if one throws, the next run skips the copies already made
        // and deletes what is left.
        _module->Data().IsMigrateTo341 = true;
        _module->Write();
    } catch (const std::exception& error) {
        Analytics::SendGameHandledException(constants::kPackageId, GameHandledException::write_exception,
                                            "MigrateDataTo341",
                                            fmt::format("Error during migration to version 3.4.1: {}", error.what()));
    }
}

}  // namespace veltrix::daily_challenge
