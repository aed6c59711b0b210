#include "liveops/awards/data/AwardsDataManager.h"

#include <nlohmann/json.hpp>

#include "core/app/ApplicationUtils.h"
#include "core/data/IDataProvider.h"
#include "core/extensions/DateTimeExt.h"
#include "core/files/Directory.h"
#include "core/files/File.h"
#include "core/time/KTime.h"
#include "engine/base/FileAccess.h"
#include "liveops/awards/AwardsAnalytics.h"
#include "liveops/awards/AwardsConstants.h"
#include "liveops/awards/DateTimeExtensions.h"
#include "liveops/awards/models/AwardsSerializers.h"
#include "storage/LocalStorage.h"
#include "storage/Serializer.h"

namespace veltrix::awards {

namespace {

const std::string kDataKey(constants::kDataKey);
const std::string kEtagKey(constants::kSavedCatalogEtagKey);
const std::string kTimestampKey(constants::kSavedUserAwardsTimestampKey);

template <class Facade, class T>
std::optional<T> DecodeReporting(ByteView bytes, std::string_view source) {
    // An empty copy is no damage worth a report: the storage goes on to the older copies.
    if (bytes.empty()) return std::nullopt;
    std::string error;
    std::optional<T> record = Facade::template TryDeserialize<T>(bytes, &error);
    if (!record) AwardsAnalytics::SendGameHandledException(source, GameHandledException::parse_error, {}, error);
    return record;
}

}  // namespace

std::unique_ptr<AwardsBackendDataWrapper> AwardsBackendDataWrapper::Create(storage::LocalStorage& storage,
                                                                           const std::string& directory) {
    return storage.CreateDataWrapper<AwardsBackendDataWrapper>(directory,
                                                               std::string(constants::kSavedCatalogFileName));
}

std::optional<AwardsCatalogResponseModel> AwardsBackendDataWrapper::TryDeserialize(ByteView bytes) {
    return DecodeReporting<AwardsSystemSerializer, AwardsCatalogResponseModel>(bytes, constants::kSavedCatalogFileName);
}

std::unique_ptr<AwardsModuleDataWrapper> AwardsModuleDataWrapper::Create(storage::LocalStorage& storage,
                                                                         const std::string& directory) {
    return storage.CreateDataWrapper<AwardsModuleDataWrapper>(directory, std::string(constants::kModuleSaveFileName));
}

std::optional<AwardsDataModel> AwardsModuleDataWrapper::TryDeserialize(ByteView bytes) {
    return DecodeReporting<AwardsDataModelsSerializer, AwardsDataModel>(bytes, constants::kModuleSaveFileName);
}

AwardsDataManager::AwardsDataManager(core::IDataProvider& dataProvider, const core::IJsonProvider& jsonProvider,
                                     storage::LocalStorage& localStorage)
    : _dataProvider(dataProvider),
      _jsonProvider(jsonProvider),
      _cachePath(std::filesystem::path(core::ApplicationUtils::OpsResources()) / constants::kPackageId) {
    _backendDataWrapper = AwardsBackendDataWrapper::Create(localStorage, _cachePath.string());
    _moduleDataWrapper = AwardsModuleDataWrapper::Create(localStorage, _cachePath.string());
    CheckDirectory();
}

void AwardsDataManager::Initialize() {
    MigrateDataTo240();
    const bool changed = MigrateDataToNewModelsFor200();
    if (CleanupCachedAwards() || changed) Save();
}

bool AwardsDataManager::CheckDirectory() {
    // The throwing test took the whole module down for a folder that cannot even be looked at (a link to itself, a
    // path past the system's limit): such a folder is one that could not be made, and the module goes on in memory.
    std::error_code unusable;
    std::string error;
    if (std::filesystem::is_directory(_cachePath, unusable) ||
        core::ApplicationUtils::CreateDirectory(_cachePath.string(), &error)) {
        return true;
    }
    if (error.empty()) error = unusable.message();
    AwardsAnalytics::SendGameHandledException(constants::kPackageId, GameHandledException::write_exception, "Directory",
                                              "Can't create module directory : " + error);
    return false;
}

std::filesystem::path AwardsDataManager::GetPath(std::string_view fileName) const {
    return _cachePath / fileName;
}

void AwardsDataManager::MigrateDataTo240() {
    AwardsDataModel& data = Data();
    if (data.isMigrateTo240) return;
    try {
        if (std::optional<AwardsDataModel> old = GetModuleSaveFile()) {
            data.versionStr = old->versionStr;
            data.options = old->options;
            data.isChallengesMigrated = old->isChallengesMigrated;
            data.isEventsMigrated = old->isEventsMigrated;
            data.isDataMigratedFromLegacy = old->isDataMigratedFromLegacy;
            data.isDataMigratedToAwardsApi = old->isDataMigratedToAwardsApi;
            data.totalUnwatched = old->totalUnwatched;
            data.challengeModels = std::move(old->challengeModels);
            data.eventModels = std::move(old->eventModels);
        }
        if (std::optional<AwardsCatalogResponseModel> old = GetSavedCatalogFile()) {
            SetSavedCatalogFileWithLocalStorage(*old);
        }
        data.isMigrateTo240 = true;
        Save();
    } catch (const std::exception&) {
        // Tried again at the next start.
    }
}

std::optional<AwardsDataModel> AwardsDataManager::GetModuleSaveFile() {
    const std::string path = GetPath(constants::kModuleSaveFileName).string();
    const auto forget = [&] { _dataProvider.Delete(kTimestampKey); };
    if (!core::File::Exists(path)) {
        forget();
        return std::nullopt;
    }
    bool decoding = false;
    try {
        const Bytes bytes = core::File::ReadAllBytes(path);
        if (bytes.empty()) {
            AwardsAnalytics::SendGameHandledException(constants::kModuleSaveFileName,
                                                      GameHandledException::read_exception, "path", "file empty");
            forget();
            return std::nullopt;
        }
        decoding = true;
        std::string error;
        std::optional<AwardsDataModel> record =
            AwardsDataModelsSerializer::TryDeserialize<AwardsDataModel>(bytes, &error);
        if (!record) {
            AwardsAnalytics::SendGameHandledException(constants::kModuleSaveFileName, GameHandledException::parse_error,
                                                      "DeserializeContainer", error);
            forget();
        }
        return record;
    } catch (const std::exception& exception) {
        AwardsAnalytics::SendGameHandledException(
            constants::kModuleSaveFileName,
            decoding ? GameHandledException::parse_error : GameHandledException::read_exception, "File",
            exception.what());
        forget();
        return std::nullopt;
    }
}

std::optional<AwardsCatalogResponseModel> AwardsDataManager::GetSavedCatalogFile(
    std::optional<AwardsCatalogResponseModel> fallback) {
    const std::string path = GetPath(constants::kSavedCatalogFileName).string();
    const auto forget = [&] { _dataProvider.Delete(kEtagKey); };
    if (!core::File::Exists(path)) {
        forget();
        return fallback;
    }
    bool decoding = false;
    try {
        const Bytes bytes = core::File::ReadAllBytes(path);
        if (bytes.empty()) {
            AwardsAnalytics::SendGameHandledException(constants::kSavedCatalogFileName,
                                                      GameHandledException::read_exception);
            forget();
            return fallback;
        }
        decoding = true;
        std::optional<AwardsCatalogResponseModel> catalog =
            AwardsSystemSerializer::TryDeserialize<AwardsCatalogResponseModel>(bytes);
        if (!catalog) forget();
        return catalog;
    } catch (const std::exception&) {
        AwardsAnalytics::SendGameHandledException(
            constants::kSavedCatalogFileName,
            decoding ? GameHandledException::parse_error : GameHandledException::read_exception);
        forget();
        return fallback;
    }
}

void AwardsDataManager::SetSavedCatalogFile(ByteView bytes) {
    if (bytes.empty() || !CheckDirectory()) return;
    const std::string path = GetPath(constants::kSavedCatalogFileName).string();
    try {
        core::File::WriteAllBytes(path, bytes);
    } catch (const std::exception& exception) {
        try {
            core::File::Delete(path);
            core::File::WriteAllBytes(path, bytes);
        } catch (const std::exception&) {
        }
        AwardsAnalytics::SendGameHandledException(constants::kSavedCatalogFileName,
                                                  GameHandledException::write_exception, "File", exception.what());
    }
}

bool AwardsDataManager::MigrateDataToNewModelsFor200() {
    if (Data().isDataMigratedFromLegacy) return false;
    AwardsManagerData* legacy = LegacyData();
    if (!legacy || legacy->IsMigratedTo200) return false;
    AwardsDataModel fresh;
    fresh.versionStr = legacy->VersionStr;
    fresh.options = legacy->Options;
    fresh.isChallengesMigrated = legacy->IsChallengesMigrated;
    fresh.isEventsMigrated = legacy->IsEventsMigrated;
    fresh.totalUnwatched = legacy->TotalUnwatched;
    legacy->IsMigratedTo200 = true;
    SetModuleData(fresh);
    Data().isDataMigratedFromLegacy = true;
    return true;
}

void AwardsDataManager::SetModuleData(const AwardsDataModel& record) {
    AwardsDataModel& data = Data();
    data.versionStr = record.versionStr;
    data.options = record.options;
    data.isChallengesMigrated = record.isChallengesMigrated;
    data.isEventsMigrated = record.isEventsMigrated;
    data.isDataMigratedFromLegacy = record.isDataMigratedFromLegacy;
    data.isDataMigratedToAwardsApi = record.isDataMigratedToAwardsApi;
    data.totalUnwatched = record.totalUnwatched;
    data.challengeModels = record.challengeModels;
    data.eventModels = record.eventModels;
    data.isMigrateTo240 = true;
}

bool AwardsDataManager::MigrateAwardsToNewModelsFor200() {
    AwardsManagerData* legacy = LegacyData();
    if (!legacy) return false;
    AwardsDataModel& data = Data();
    bool created = false;
    const auto copyCommon = [](const Award& from, AbstractAwardModel& to) {
        to.awardId = from.award_id;
        to.type = from.award_type;
        to.state = from.state;
        to.receivedTimestamp = ToUnixTime(core::FromSecondsPrecision(from.received_timestamp, core::KTime::Now()));
        to.isWatched = from.is_watched;
    };
    for (AwardChallenge& old : legacy->MedalsChallenges) {
        if (old.award_id == 0 || old.is_migrated || FindChallenge(old.award_id)) continue;
        auto award = std::make_shared<AwardChallengeModel>();
        copyCommon(old, *award);
        award->requiredValue = old.RequiredValue;
        award->currentValue = old.CurrentValue;
        award->isSyncRequired = award->IsComplete();
        data.challengeModels.push_back(std::move(award));
        old.is_migrated = true;
        created = true;
    }
    for (AwardEvent& old : legacy->MedalsEvents) {
        if (old.award_id == 0 || old.is_migrated || FindEvent(old.award_id)) continue;
        auto award = std::make_shared<AwardEventModel>();
        copyCommon(old, *award);
        award->isSyncRequired = true;
        data.eventModels.push_back(std::move(award));
        old.is_migrated = true;
        created = true;
    }
    return created;
}

std::string AwardsDataManager::GetMangerDataJson(const AwardsManagerData&) const {
    return {};
}

bool AwardsDataManager::CleanupCachedAwards() {
    auto& cached = Data().cachedAwards;
    if (cached.empty()) return false;
    const auto now = static_cast<uint32_t>(NowUnixTime());
    std::vector<uint32_t> expired;
    for (const auto& [id, entry] : cached) {
        // A time ahead of now wraps to a large age, and goes too.
        if (static_cast<uint32_t>(now - entry.addToCacheTimestamp) > constants::kCacheEntryExpirationSeconds) {
            expired.push_back(id);
        }
    }
    for (const uint32_t id : expired) cached.erase(id);
    return !expired.empty();
}

bool AwardsDataManager::Save() {
    return _moduleDataWrapper->Write().IsSuccess();
}

AwardsManagerData* AwardsDataManager::LegacyData() {
    if (!_legacyRead) {
        _legacyRead = true;
        if (_dataProvider.HasKey(kDataKey)) {
            try {
                _legacyData = _dataProvider.GetValue<AwardsManagerData>(kDataKey);
            } catch (const std::exception& exception) {
                // A record that does not parse threw through the module's start; it is reported and taken as none.
                AwardsAnalytics::SendGameHandledException(constants::kDataKey, GameHandledException::parse_error,
                                                          "AwardsManagerData", exception.what());
            }
        }
    }
    return _legacyData ? &*_legacyData : nullptr;
}

void AwardsDataManager::SaveLegacy() {
    if (_legacyData) _dataProvider.SetValue(kDataKey, *_legacyData);
}

const AwardsCatalogResponseModel& AwardsDataManager::GetSavedCatalogFileWithLocalStorage() const {
    return _backendDataWrapper->Data();
}

void AwardsDataManager::SetSavedCatalogFileWithLocalStorage(const AwardsCatalogResponseModel& catalog) {
    AwardsCatalogResponseModel& stored = _backendDataWrapper->Data();
    stored.content = catalog.content;
    stored.cdn = catalog.cdn;
    _backendDataWrapper->Write();
}

int64_t AwardsDataManager::GetUserAwardsRequestTimestamp() const {
    return _dataProvider.GetValue<int64_t>(kTimestampKey, 0);
}

void AwardsDataManager::SetUserAwardsRequestTimestamp(int64_t timestamp) {
    _dataProvider.SetValue(kTimestampKey, timestamp);
}

std::string AwardsDataManager::GetCatalogEtag() const {
    return _dataProvider.GetValue<std::string>(kEtagKey, "");
}

void AwardsDataManager::SetCatalogEtag(const std::string& etag) {
    _dataProvider.SetValue(kEtagKey, etag);
}

std::map<uint32_t, AwardPtr> AwardsDataManager::GetLocalAwardsAsDictionary() const {
    std::map<uint32_t, AwardPtr> awards;
    for (const AwardChallengePtr& award : Data().challengeModels) {
        if (award->awardId != 0) awards[award->awardId] = award;
    }
    for (const AwardEventPtr& award : Data().eventModels) {
        if (award->awardId != 0) awards[award->awardId] = award;
    }
    return awards;
}

AwardChallengeModel* AwardsDataManager::FindChallenge(uint32_t id) const {
    for (const AwardChallengePtr& award : Data().challengeModels) {
        if (award->awardId == id) return award.get();
    }
    return nullptr;
}

AwardEventModel* AwardsDataManager::FindEvent(uint32_t id) const {
    for (const AwardEventPtr& award : Data().eventModels) {
        if (award->awardId == id) return award.get();
    }
    return nullptr;
}

AbstractAwardModel* AwardsDataManager::GetLocalAwardById(uint32_t id) const {
    if (AwardChallengeModel* challenge = FindChallenge(id)) return challenge;
    return FindEvent(id);
}

void AwardsDataManager::Clear() {
    _dataProvider.Delete(kDataKey);
    _legacyData = AwardsManagerData();
    _legacyRead = true;
    _dataProvider.Delete(kEtagKey);
    _dataProvider.Delete(kTimestampKey);
    for (const std::string_view name : {constants::kSavedCatalogFileName, constants::kModuleSaveFileName}) {
        FileAccess::Remove(GetPath(name).string());
    }
}

void AwardsDataManager::DeleteAll() {
    // A link put in place of a folder on the way, or inside, would have the removal delete files elsewhere.
    FileAccess::RemoveAll(_cachePath.string());
}

}  // namespace veltrix::awards
