#pragma once

#include <memory>
#include <optional>
#include <string>

#include "liveops/daily_challenge/model/DailyChallengeRecords.h"
#include "storage/LazyDataWrapper.h"

namespace veltrix::storage {
class LocalStorage;
}

namespace veltrix::daily_challenge {

struct DailyChallengeSettings;

/// The first-run record starts the calendar some months back, or at the settings' fixed month.
class DailyChallengeModuleDataWrapper final : public storage::LazyDataWrapper<DailyChallengeModuleDataModel> {
public:
    explicit DailyChallengeModuleDataWrapper(const DailyChallengeSettings& settings) : _settings(settings) {}

    /// The module record of a first run, or of a record whose dates are lost.
    static DailyChallengeModuleDataModel MakeFirstRecord(const DailyChallengeSettings& settings);

    /// A record installed later than now starts again from now, as a first run would, less the empty months that
    /// its false present made; true when it changed. Not saved here.
    bool HoldToThePresent();

private:
    DailyChallengeModuleDataModel Create() override { return MakeFirstRecord(_settings); }
    std::optional<DailyChallengeModuleDataModel> TryDeserialize(ByteView bytes) override;
    Bytes Serialize(const DailyChallengeModuleDataModel& record) override;

    const DailyChallengeSettings& _settings;
};

class DailyChallengeBackendDataWrapper final : public storage::LazyDataWrapper<DailyChallengeBackendDataModel> {
private:
    std::optional<DailyChallengeBackendDataModel> TryDeserialize(ByteView bytes) override;
    Bytes Serialize(const DailyChallengeBackendDataModel& record) override;
};

class DailyChallengeCacheManagerDataWrapper final
    : public storage::LazyDataWrapper<DailyChallengeCacheManagerDataModel> {
private:
    std::optional<DailyChallengeCacheManagerDataModel> TryDeserialize(ByteView bytes) override;
    Bytes Serialize(const DailyChallengeCacheManagerDataModel& record) override;
};

/// The module's two folders and three stored records, and the upgrades of older stored layouts.
class DailyChallengeDataProvider {
public:
    DailyChallengeDataProvider(const DailyChallengeSettings& settings, storage::LocalStorage& storage);

    /// Holds the module record.
    static std::string CacheSavesPath();
    /// Holds the back-end and cache records and the packs.
    static std::string CacheResourcesPath();

    DailyChallengeModuleDataWrapper& ModuleDataWrapper() { return *_module; }
    DailyChallengeBackendDataWrapper& BackendDataWrapper() { return *_backend; }
    DailyChallengeCacheManagerDataWrapper& CacheManagerDataWrapper() { return *_cache; }

    /// Reads the single-file layout of older versions, once.
    void MigrateDataTo330();
    /// Moves the back-end and cache files from the saves folder to the resources folder, once.
    void MigrateDataTo341();

    // The single files of the older layout, or none.
    std::optional<DailyChallengeModuleDataModel> GetModuleData();
    std::optional<DailyChallengeBackendDataModel> GetBackendData();
    std::optional<DailyChallengeCacheManagerDataModel> GetCacheManagerData();

private:
    template <class T>
    std::optional<T> ReadLegacy(std::string_view fileName);

    std::unique_ptr<DailyChallengeModuleDataWrapper> _module;
    std::unique_ptr<DailyChallengeBackendDataWrapper> _backend;
    std::unique_ptr<DailyChallengeCacheManagerDataWrapper> _cache;
};

}  // namespace veltrix::daily_challenge
