#pragma once

#include <optional>
#include <string>

#include "engine/base/Bytes.h"
#include "engine/base/Event.h"
#include "engine/base/Object.h"
#include "liveops/daily_challenge/model/DailyChallengeRecords.h"

namespace veltrix::daily_challenge {

class DailyChallengeDataController;
struct DailyChallengeSettings;

enum class FileCheckFailReason : int32_t { None, FileNotExist, Crc, UpdatedAt };

/// The packs on disk, named by their decimal file id in the module's content folder, and the record of which months
/// they serve. A pack counts only once its bytes match the catalogue's CRC-32.
class DailyChallengeCacheManager {
public:
    explicit DailyChallengeCacheManager(DailyChallengeDataController& dataController);

    void AddContentToCached(const DailyChallengeBackendContentModel& content);
    void AddContentToUpdate(const DailyChallengeBackendContentModel& content);
    void AddFileToCached(const DailyChallengeBackendFileModel& file);
    /// Moves the months waiting for this pack into the served ones, and saves.
    void ApplyUpdates(const DailyChallengeBackendFileModel& file);

    bool IsFileDataExists(const DailyChallengeBackendFileModel* file) const;
    bool IsFileExists(const DailyChallengeBackendFileModel* file) const;
    bool IsFileAndDataExists(const DailyChallengeBackendFileModel* file) const {
        return IsFileDataExists(file) && IsFileExists(file);
    }
    /// True when a sound copy at least as new is on disk.
    bool IsSameOrNewerFileExists(const DailyChallengeBackendFileModel* file, FileCheckFailReason& reason) const;

    std::string GetPath(std::string_view name) const;
    /// Checks, writes and records the pack; the module record is saved too.
    bool SaveFile(ByteView bytes, const DailyChallengeBackendFileModel& file);
    /// The bytes are checked before anything is written, and replace the file in one step, so that a bad answer
    /// never costs a good pack.
    bool TrySaveFile(std::string_view name, ByteView bytes, uint32_t crc);
    /// Only a pack that the record knows.
    bool DeleteFile(const DailyChallengeBackendFileModel& file);
    /// Not saved here.
    bool DeleteFileData(const DailyChallengeBackendFileModel& file);
    /// Creates the folder of the path when it is missing.
    static void CreateDirectory(const std::string& filePath);

private:
    DailyChallengeDataController& _dataController;
    std::string _savePath;
};

/// The reading side: a day's level text out of its month's pack.
class DailyChallengeResourcesProvider final : public Object {
public:
    DailyChallengeResourcesProvider(DailyChallengeDataController& dataController,
                                    DailyChallengeCacheManager& cacheManager);

    /// The asset's text; empty when the pack lacks it; none when there is no sound pack.
    std::optional<std::string> GetResourceString(DateTime date, std::string_view assetName);
    std::optional<Bytes> GetResourceBytes(DateTime date, std::string_view assetName);
    static std::optional<Bytes> GetResourceBytes(const std::string& packPath, uint32_t nameHash);
    /// The asset of the pack shipped for the date's month, whatever was downloaded since: what a served level that
    /// cannot be played gives way to. None without a shipped pack for the month, or when it lacks the asset.
    static std::optional<std::string> GetShippedResourceString(const DailyChallengeSettings& settings, DateTime date,
                                                               std::string_view assetName);

    /// A pack that failed its check was deleted.
    Event<> FileInvalidated;

private:
    /// Null without a sound pack; otherwise the asset, which may itself be missing.
    std::optional<std::optional<Bytes>> ReadAsset(DateTime date, std::string_view assetName);

    DailyChallengeDataController& _dataController;
    DailyChallengeCacheManager& _cacheManager;
};

}  // namespace veltrix::daily_challenge
