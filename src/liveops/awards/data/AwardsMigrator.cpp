#include "liveops/awards/data/AwardsMigrator.h"

#include <map>

#include <fmt/format.h>

#include "core/app/ApplicationUtils.h"
#include "liveops/awards/AwardsConstants.h"
#include "liveops/awards/AwardsManager.h"
#include "liveops/awards/AwardsManagerSettings.h"
#include "liveops/awards/backend/AwardsBackendController.h"
#include "liveops/awards/data/AwardsDataManager.h"

namespace veltrix::awards {

namespace {

/// Below 0 when the data's version is older than `version`; an empty one counts as 0.0.
int CompareDataVersion(const std::string& data, std::string_view version) {
    return -core::ApplicationUtils::CompareVersions(data.empty() ? "0.0" : data, version);
}

}  // namespace

AwardsMigrator::AwardsMigrator(AwardsDataManager& dataManager, AwardsBackendController& backend, AwardsManager& manager,
                               const core::IJsonProvider& jsonProvider)
    : _dataManager(dataManager), _backend(backend), _manager(manager), _jsonProvider(jsonProvider) {}

bool AwardsMigrator::ActualizeFor160(const AwardsManagerSettings& settings) {
    AwardsDataModel& data = _dataManager.Data();
    bool changed = false;
    AwardsManagerData* legacy = _dataManager.LegacyData();
    if (legacy && CompareDataVersion(data.versionStr, "0.0") > 0 &&
        CompareDataVersion(data.versionStr, constants::kVersion160) < 0) {
        for (AwardChallenge& challenge : legacy->MedalsChallenges) {
            challenge.id = fmt::format("{:02}{:02}", challenge.Month, challenge.Year % 100);
        }
        data.versionStr = std::string(constants::kVersion160);
        changed = true;
    }
    if (data.options == ActiveOptions::None) data.options = settings.GetOptions();
    return changed;
}

void AwardsMigrator::ActualizeFor200() {
    AwardsDataModel& data = _dataManager.Data();
    AwardsManagerData* legacy = _dataManager.LegacyData();
    if (!legacy ||
        (CompareDataVersion(data.versionStr, constants::kVersion200) >= 0 && data.isDataMigratedToAwardsApi)) {
        _migrationCompleted = true;
        return;
    }
    std::vector<std::string> legacyIds;
    const auto collect = [&](const Award& award) {
        if (award.state == AwardState::Accepted && award.award_id == 0 && !award.id.empty()) {
            legacyIds.push_back(award.id);
        }
    };
    for (const AwardChallenge& award : legacy->MedalsChallenges) collect(award);
    for (const AwardEvent& award : legacy->MedalsEvents) collect(award);
    if (legacyIds.empty()) {
        MarkMigrated();
        _dataManager.Save();
        _dataManager.SaveLegacy();
        _migrationCompleted = true;
        return;
    }
    _migrationCompleted = false;
    _backend.Migrate(legacyIds, {this, &AwardsMigrator::OnMigrated}, {this, &AwardsMigrator::OnMigrateFailed});
}

void AwardsMigrator::MarkMigrated() {
    AwardsDataModel& data = _dataManager.Data();
    data.versionStr = std::string(constants::kVersionStr);
    data.isDataMigratedToAwardsApi = true;
    if (AwardsManagerData* legacy = _dataManager.LegacyData()) legacy->VersionStr = data.versionStr;
}

void AwardsMigrator::OnMigrated(const std::vector<AwardsMigrationResponseAwardModel>& awards) {
    AwardsManagerData* legacy = _dataManager.LegacyData();
    if (!legacy) return OnMigrateFailed();
    std::map<std::string, uint32_t> numbers;
    for (const AwardsMigrationResponseAwardModel& award : awards)
        numbers.emplace(award.legacy_award_id, award.award_id);
    const auto assign = [&](Award& award) {
        const auto found = numbers.find(award.id);
        if (award.award_id == 0 && found != numbers.end()) award.award_id = found->second;
    };
    for (AwardChallenge& award : legacy->MedalsChallenges) assign(award);
    for (AwardEvent& award : legacy->MedalsEvents) assign(award);

    const bool added = _dataManager.MigrateAwardsToNewModelsFor200();
    MarkMigrated();
    _dataManager.Save();
    _dataManager.SaveLegacy();
    _migrationCompleted = true;
    OnMigrationCompleted.Raise(added);
}

void AwardsMigrator::OnMigrateFailed() {
    _migrationCompleted = CompareDataVersion(_dataManager.Data().versionStr, constants::kVersion200) >= 0;
}

}  // namespace veltrix::awards
