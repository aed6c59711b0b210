#pragma once

#include <optional>
#include <string>

#include "engine/base/Bytes.h"
#include "engine/base/DateTime.h"
#include "liveops/daily_challenge/migration/DailyChallengeLegacyRecords.h"
#include "liveops/daily_challenge/model/DailyChallengeRecords.h"

namespace veltrix::core {
class IDataProvider;
}

namespace veltrix::daily_challenge {

struct DailyChallengeSettings;

/// Turns the module's older generations, JSON in the preferences and packs named by month, into the current records
/// and packs named by file id. Every name that the stored data give stays inside the module's folders.
class DailyChallengeMigrator {
public:
    static constexpr std::string_view kDailyChallengeDataKey = "DailyChallenge_Data";
    static constexpr std::string_view kCacheManagerDataKey = "DailyChallengeCacheManager.Data";
    static constexpr std::string_view kResourcesManagerDataKey = "DailyChallengeResourceManager.Data";
    static constexpr std::string_view kLogKey = "[Migration]";

    DailyChallengeMigrator(core::IDataProvider& dataProvider, const DailyChallengeSettings& settings)
        : _dataProvider(dataProvider), _settings(settings) {}

    /// Once; true when it is done or there is nothing to do. A failed module record runs it all again next time.
    bool Migrate();

    static std::optional<DailyChallengeModuleDataModel> MigrateModuleData(const DailyChallengeCommonData* data,
                                                                          const DailyChallengeSettings& settings);
    static std::optional<DailyChallengeBackendDataModel> MigrateResourceManagerData(
        const DailyChallengeSettings& settings, const ResourceManagerData* legacy);
    /// Renames the packs to their new file ids as it goes.
    static DailyChallengeCacheManagerDataModel MigrateCacheManagerData(const CacheManagerData& cache,
                                                                       const ResourceManagerData* resources);
    /// The file entry of a 2.8.0 cache entry, under its new file id.
    static DailyChallengeBackendFileModel ConvertCacheManagerLegacyModelToFileModel(const CacheManagerContent& entry,
                                                                                    uint32_t index);
    void MigrateTo270(DailyChallengeCommonData& data);
    void MigrateTo280(DailyChallengeCommonData& data, CacheManagerData* cache);

    /// "12_2023" is December 2023; anything else is none.
    static std::optional<DateTime> FromDateStringBackend(std::string_view text);
    /// The date of a 64-bit binary form: ticks in the low 62 bits, the kind in the top two.
    static DateTime FromBinary(int64_t binary);

    static std::string LegacyPackFolder();
    static std::string SavePath();
    static std::string GetSavePath(std::string_view name);
    static std::string ResourcesPath();
    /// None for a name that would leave the content folder.
    static std::optional<std::string> GetResourcesPath(std::string_view name);

private:
    void SaveLegacyData(const DailyChallengeCommonData& data);
    static bool CheckDirectory();
    /// Into the save folder, as one plain file.
    static bool SetDataToFile(ByteView bytes, const std::string& fileName);
    template <class T>
    static bool WriteRecord(const T& record, std::string_view file);

    core::IDataProvider& _dataProvider;
    const DailyChallengeSettings& _settings;
};

}  // namespace veltrix::daily_challenge
