/*
 * Keeps downloaded packs on disk beside a record of them, and reads single assets back out. A pack
 * comes in through SaveFile, which checks and writes the bytes before recording them; ApplyUpdates
 * turns the months waiting for its file id into served ones. Reading goes the other way: ReadAsset
 * finds the file for a date, checks record, disk and CRC, then hands the path to the package
 * parser. Both classes work on one data controller, and a pack is usable only when record and disk
 * both have it. Failures reach the caller as false or an empty result.
 */
#include "liveops/daily_challenge/model/DailyChallengeCacheManager.h"

#include <algorithm>

#include "core/files/Directory.h"
#include "core/files/File.h"
#include "core/files/Path.h"
#include "core/hashing/CrcCalculator.h"
#include "engine/base/TypeKey.h"
#include "liveops/daily_challenge/model/DailyChallengeAnalytics.h"
#include "liveops/daily_challenge/model/DailyChallengeDataController.h"
#include "liveops/daily_challenge/model/DailyChallengeSettings.h"
#include "net/kvr/HashValue.h"
#include "net/kvr/KVRPackageParser.h"

namespace veltrix::daily_challenge {

namespace {

/// As the analytics read it: "FileException", not the compiler's mangled form.
std::string TypeName(const std::exception& error) {
    return TypeKey::OfObject(error).Name();
}

}  // namespace

DailyChallengeCacheManager::DailyChallengeCacheManager(DailyChallengeDataController& dataController)
    : _dataController(dataController), _savePath(DailyChallengeDataProvider::CacheResourcesPath()) {}

// One entry per date: a second content for the same date replaces the first. The record is saved
// at once, as in the other two Add methods, so each call costs a save.
void DailyChallengeCacheManager::AddContentToCached(const DailyChallengeBackendContentModel& content) {
    _dataController.CacheManagerDataWrapper().Data().CachedContent[content.Date] = content;
    _dataController.SaveCacheManagerData();
}

// Kept apart from CachedContent, so an entry already there for the date stays as it is until
// ApplyUpdates is called with the pack of the same FileId.
void DailyChallengeCacheManager::AddContentToUpdate(const DailyChallengeBackendContentModel& content) {
    _dataController.CacheManagerDataWrapper().Data().CachedContentToUpdate[content.Date] = content;
    _dataController.SaveCacheManagerData();
}

void DailyChallengeCacheManager::AddFileToCached(const DailyChallengeBackendFileModel& file) {
    _dataController.CacheManagerDataWrapper().Data().CachedFiles[file.FileId] = file;
    _dataController.SaveCacheManagerData();
}

// With months 1 and 2 waiting for file 7 and month 3 for file 8, a call for file 7 moves 1 and 2
// over any served entries they had and leaves 3 waiting.
void DailyChallengeCacheManager::ApplyUpdates(const DailyChallengeBackendFileModel& file) {
    DailyChallengeCacheManagerDataModel& cache = _dataController.CacheManagerDataWrapper().Data();
    if (cache.CachedContentToUpdate.empty()) return;
    // The keys are collected here and erased after the loop, because erasing the current entry
    // would invalidate the iterator the loop steps from.
    std::vector<uint32_t> applied;
    for (const auto& [key, content] : cache.CachedContentToUpdate) {
        if (content.FileId != file.FileId) continue;
        cache.CachedContent[key] = content;
        applied.push_back(key);
    }
    for (const uint32_t key : applied) cache.CachedContentToUpdate.erase(key);
    _dataController.SaveCacheManagerData();
}

bool DailyChallengeCacheManager::IsFileDataExists(const DailyChallengeBackendFileModel* file) const {
    return file && _dataController.CacheManagerDataWrapper().Data().CachedFiles.contains(file->FileId);
}

// Looks at the disk alone, as IsFileDataExists looks at the record alone. A null file counts as
// missing in both.
bool DailyChallengeCacheManager::IsFileExists(const DailyChallengeBackendFileModel* file) const {
    return file && core::File::Exists(GetPath(std::to_string(file->FileId)));
}

// The reasons are tested in the order missing, damaged, outdated, so a damaged pack that is also
// old reports Crc. A null file reports FileNotExist. The argument gives the id and the wanted
// UpdatedAt; the CRC comes from the record, which describes the bytes on disk and not those of a
// newer version.
bool DailyChallengeCacheManager::IsSameOrNewerFileExists(const DailyChallengeBackendFileModel* file,
                                                         FileCheckFailReason& reason) const {
    reason = FileCheckFailReason::None;
    const auto& files = _dataController.CacheManagerDataWrapper().Data().CachedFiles;
    const auto found = file ? files.find(file->FileId) : files.end();
    if (found == files.end() || !IsFileExists(&found->second)) {
        reason = FileCheckFailReason::FileNotExist;
        return false;
    }
    const std::string path = GetPath(std::to_string(file->FileId));
    if (core::CrcCalculator::GetCrc(path) != found->second.Crc) {
        Analytics::SendGameHandledException("CacheManager.IsSameOrNewerFileExists",
                                            GameHandledException::read_exception, path, "crc is invalid");
        reason = FileCheckFailReason::Crc;
        return false;
    }
    // A recorded UpdatedAt of 200 satisfies a request for 150 or 200; a request for 201 fails.
    if (found->second.UpdatedAt >= file->UpdatedAt) return true;
    reason = FileCheckFailReason::UpdatedAt;
    return false;
}

std::string DailyChallengeCacheManager::GetPath(std::string_view name) const {
    return core::Path::Combine(_savePath, name);
}

// The record changes only after the bytes are in place, so a failed save leaves the earlier record
// as it was.
bool DailyChallengeCacheManager::SaveFile(ByteView bytes, const DailyChallengeBackendFileModel& file) {
    const bool saved = TrySaveFile(std::to_string(file.FileId), bytes, file.Crc);
    if (saved) {
        AddFileToCached(file);
        _dataController.SaveModuleData();
    }
    return saved;
}

// Exceptions from the folder or the write end here as false, after two reports: one with the type
// name, one with the message.
bool DailyChallengeCacheManager::TrySaveFile(std::string_view name, ByteView bytes, uint32_t crc) {
    const std::string path = GetPath(name);
    try {
        if (core::CrcCalculator::GetCrc(bytes) != crc) {
            Analytics::SendGameHandledException("CacheManager", GameHandledException::read_exception, path,
                                                "crc is invalid");
            return false;
        }
        // The folder may not exist before the first save, so it is made ahead of the write.
        CreateDirectory(path);
        core::File::WriteAtomically(path, bytes);
        return true;
    } catch (const std::exception& error) {
        DailyChallengeAnalytics::DailyChallengeError(ErrorCode::WriteToFile, TypeName(error), ErrorType::os);
        Analytics::SendGameHandledException("CacheManager", GameHandledException::write_exception,
                                            "CacheManager.TrySaveFile", error.what());
        return false;
    }
}

// Leaves the entry in CachedFiles, which DeleteFileData removes. Once the file is gone
// IsFileAndDataExists is false, so the entry alone does not make the pack usable.
bool DailyChallengeCacheManager::DeleteFile(const DailyChallengeBackendFileModel& file) {
    if (!IsFileDataExists(&file)) return false;
    try {
        core::File::Delete(GetPath(std::to_string(file.FileId)));
        return true;
    } catch (const std::exception& error) {
        Analytics::SendGameHandledException("CacheManager", GameHandledException::write_exception,
                                            "CacheManager.DeleteFile", error.what());
        return false;
    }
}

void DailyChallengeCacheManager::CreateDirectory(const std::string& filePath) {
    core::Directory::CreateParentOf(filePath);
}

bool DailyChallengeCacheManager::DeleteFileData(const DailyChallengeBackendFileModel& file) {
    return _dataController.CacheManagerDataWrapper().Data().CachedFiles.erase(file.FileId) > 0;
}

DailyChallengeResourcesProvider::DailyChallengeResourcesProvider(DailyChallengeDataController& dataController,
                                                                 DailyChallengeCacheManager& cacheManager)
    : _dataController(dataController), _cacheManager(cacheManager) {}

std::optional<std::optional<Bytes>> DailyChallengeResourcesProvider::ReadAsset(DateTime date,
                                                                               std::string_view assetName) {
    const DailyChallengeBackendFileModel* found = _dataController.GetFileByDateWithRepeatableReplacement(date);
    if (!_cacheManager.IsFileAndDataExists(found)) return std::nullopt;
    // A copy, so that the id and the CRC used below do not depend on the record behind the
    // pointer.
    const DailyChallengeBackendFileModel file = *found;
    const std::string path = _cacheManager.GetPath(std::to_string(file.FileId));
    if (!core::File::Exists(path)) return std::nullopt;
    if (core::CrcCalculator::GetCrc(path) != file.Crc) {
        Analytics::SendGameHandledException("ResourceManager", GameHandledException::read_exception, path,
                                            "crc is invalid");
        // Raised only once the delete went through, so a listener that fetches the pack again does
        // not find the damaged one. After a failed delete the next read checks the CRC afresh.
        if (_cacheManager.DeleteFile(file)) FileInvalidated.Raise();
        return std::nullopt;
    }
    // The outer optional is filled even when the inner one is empty, which is how a missing asset
    // differs from a missing pack. A pack that passes its CRC but cannot be parsed also counts as
    // a missing asset.
    return GetResourceBytes(path, net::HashValue::Hash(assetName));
}

std::optional<std::string> DailyChallengeResourcesProvider::GetResourceString(DateTime date,
                                                                              std::string_view assetName) {
    const std::optional<std::optional<Bytes>> asset = ReadAsset(date, assetName);
    if (!asset) return std::nullopt;
    return *asset ? std::string((*asset)->begin(), (*asset)->end()) : std::string();
}

// Flattens the two layers: here a missing pack and a missing asset give the same empty result.
std::optional<Bytes> DailyChallengeResourcesProvider::GetResourceBytes(DateTime date, std::string_view assetName) {
    std::optional<std::optional<Bytes>> asset = ReadAsset(date, assetName);
    return asset ? std::move(*asset) : std::nullopt;
}

// Makes no record or CRC check of its own; ReadAsset does both before calling it.
std::optional<Bytes> DailyChallengeResourcesProvider::GetResourceBytes(const std::string& packPath, uint32_t nameHash) {
    if (!core::File::Exists(packPath)) return std::nullopt;
    net::KVRPackageParser parser;
    if (!parser.Initialize(packPath)) return std::nullopt;
    return parser.ResourceBytes(nameHash);
}

std::optional<std::string> DailyChallengeResourcesProvider::GetShippedResourceString(
    const DailyChallengeSettings& settings, DateTime date, std::string_view assetName) {
    // With a custom KVR the shipped months are passed over entirely, and the result is none.
    const std::shared_ptr<DailyChallengeLocalContentSettings> local =
        settings.UseCustomKvr ? nullptr : settings.LocalContentSettings();
    if (!local) return std::nullopt;
    // The first match wins. With IsRepeatable the year is ignored, so an entry for March 2023 also
    // serves March 2025; without it that date finds nothing.
    const auto month = std::ranges::find_if(local->Months, [&](const DailyChallengeLocalMonth& each) {
        return each.Month == date.Month() && (local->IsRepeatable || each.Year == date.Year());
    });
    if (month == local->Months.end()) return std::nullopt;
    const std::string path =
        core::Path::Combine(DailyChallengeLocalPath::GetStreamingAssetsContentPath(local->Platform, local->Subfolder),
                            std::to_string(month->FileId));
    const std::optional<Bytes> bytes = GetResourceBytes(path, net::HashValue::Hash(assetName));
    if (!bytes) return std::nullopt;
    return std::string(bytes->begin(), bytes->end());
}

}  // namespace veltrix::daily_challenge
