#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>

#include "engine/base/Bytes.h"
#include "liveops/awards/models/AwardModels.h"
#include "liveops/awards/models/LegacyModels.h"
#include "liveops/awards/models/WireModels.h"
#include "storage/LazyDataWrapper.h"

namespace veltrix::core {
class IDataProvider;
class IJsonProvider;
}  // namespace veltrix::core

namespace veltrix::storage {
class LocalStorage;
}

namespace veltrix::awards {

/// "Catalog": a catalog with no CDNs and no entries by default. Reports a copy that does not decode. A record that
/// does not encode gives no bytes; the storage's own write report stays, as a lost write must not go unseen.
class AwardsBackendDataWrapper final : public storage::LazyDataWrapper<AwardsCatalogResponseModel> {
public:
    static std::unique_ptr<AwardsBackendDataWrapper> Create(storage::LocalStorage& storage,
                                                            const std::string& directory);

    /// No bytes give no record and no report.
    std::optional<AwardsCatalogResponseModel> TryDeserialize(ByteView bytes) override;
};

/// "ModuleData": no awards and nothing pending by default. Reports a copy that does not decode.
class AwardsModuleDataWrapper final : public storage::LazyDataWrapper<AwardsDataModel> {
public:
    static std::unique_ptr<AwardsModuleDataWrapper> Create(storage::LocalStorage& storage,
                                                           const std::string& directory);

    /// No bytes give no record and no report.
    std::optional<AwardsDataModel> TryDeserialize(ByteView bytes) override;
};

/// What the awards keep on the device: the module data and the last catalog in the module's folder, the catalog's
/// tag and the user-awards timestamp in the preferences, and the legacy record. Moves older layouts forward.
class AwardsDataManager final : public Object {
public:
    AwardsDataManager(core::IDataProvider& dataProvider, const core::IJsonProvider& jsonProvider,
                      storage::LocalStorage& localStorage);

    /// Loads, migrates and tidies. Once.
    void Initialize();

    AwardsDataModel& Data() { return _moduleDataWrapper->Data(); }
    const AwardsDataModel& Data() const { return _moduleDataWrapper->Data(); }
    /// Copies everything but the pending awards in, and marks the layout current. Does not write.
    void SetModuleData(const AwardsDataModel& data);
    /// Null when none is stored.
    AwardsManagerData* LegacyData();
    const std::filesystem::path& CachePath() const { return _cachePath; }

    /// Writes the module data now.
    bool Save();
    bool SetModuleSaveFileWithLocalStorage() { return Save(); }
    /// Nothing without a legacy record.
    void SaveLegacy();

    const AwardsCatalogResponseModel& GetSavedCatalogFileWithLocalStorage() const;
    void SetSavedCatalogFileWithLocalStorage(const AwardsCatalogResponseModel& catalog);

    int64_t GetUserAwardsRequestTimestamp() const;
    void SetUserAwardsRequestTimestamp(int64_t timestamp);
    std::string GetCatalogEtag() const;
    void SetCatalogEtag(const std::string& etag);

    /// Cups first, then event awards, which win over a cup of the same id.
    std::map<uint32_t, AwardPtr> GetLocalAwardsAsDictionary() const;
    /// A cup first, else an event award; null for none.
    AbstractAwardModel* GetLocalAwardById(uint32_t id) const;
    AwardChallengeModel* FindChallenge(uint32_t id) const;
    AwardEventModel* FindEvent(uint32_t id) const;

    /// Turns the legacy awards that have numbers into award models; the caller saves.
    bool MigrateAwardsToNewModelsFor200();

    /// Drops the legacy record, both preferences and the plain files; the stored records stay.
    void Clear();
    /// Deletes the module's folder.
    void DeleteAll();

    // The layout before local storage: plain files in the folder.
    std::filesystem::path GetPath(std::string_view fileName) const;
    bool CheckDirectory();
    std::optional<AwardsDataModel> GetModuleSaveFile();
    std::optional<AwardsCatalogResponseModel> GetSavedCatalogFile(
        std::optional<AwardsCatalogResponseModel> fallback = std::nullopt);
    void SetSavedCatalogFile(ByteView bytes);
    /// An operation of the earlier layout that gives nothing any more: always the empty text, whatever the record.
    std::string GetMangerDataJson(const AwardsManagerData& data) const;

private:
    void MigrateDataTo240();
    bool MigrateDataToNewModelsFor200();
    bool CleanupCachedAwards();

    core::IDataProvider& _dataProvider;
    const core::IJsonProvider& _jsonProvider;
    std::unique_ptr<AwardsBackendDataWrapper> _backendDataWrapper;
    std::unique_ptr<AwardsModuleDataWrapper> _moduleDataWrapper;
    std::filesystem::path _cachePath;
    std::optional<AwardsManagerData> _legacyData;
    bool _legacyRead = false;
};

}  // namespace veltrix::awards
