#include "liveops/awards/data/AwardsMigrator.h"

#include <map>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "core/app/ApplicationUtils.h"
#include "core/extensions/ListExt.h"
#include "core/json/JsonProvider.h"
#include "liveops/awards/AwardsAnalytics.h"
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

std::vector<AwardsMigrator::LegacyEntry> AwardsMigrator::UnnumberedLegacyAwards() const {
    std::vector<LegacyEntry> entries;
    AwardsManagerData* legacy = _dataManager.LegacyData();
    if (!legacy) return entries;
    const auto collect = [&](Award& award, bool isEvent) {
        if (award.state != AwardState::Accepted || award.award_id != 0 || award.id.empty()) return;
        // One text id is asked for once; its first award takes the answer.
        if (std::ranges::find(entries, award.id, &LegacyEntry::id) != entries.end()) return;
        entries.push_back({award.id, &award, isEvent});
    };
    for (AwardChallenge& award : legacy->MedalsChallenges) collect(award, false);
    for (AwardEvent& award : legacy->MedalsEvents) collect(award, true);
    return entries;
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
    for (const LegacyEntry& entry : UnnumberedLegacyAwards()) legacyIds.push_back(entry.id);
    if (legacyIds.empty()) {
        MarkMigrated();
        _dataManager.Data().isDataMigratedToAwardsApi = true;
        _dataManager.SaveLegacy();
        _dataManager.Save();
        _migrationCompleted = true;
        return;
    }
    _migrationCompleted = false;
    _backend.Migrate(legacyIds, {this, &AwardsMigrator::OnMigrated}, {this, &AwardsMigrator::OnMigrateFailed});
}

void AwardsMigrator::MarkMigrated() {
    AwardsDataModel& data = _dataManager.Data();
    data.versionStr = std::string(constants::kVersionStr);
    if (AwardsManagerData* legacy = _dataManager.LegacyData()) legacy->VersionStr = data.versionStr;
}

void AwardsMigrator::ReportMissing(const std::vector<AwardsMigrationResponseAwardModel>& awards) {
    constexpr std::string_view kSource = "Awards.MigrateTo200";
    try {
        std::vector<std::string> missing;
        for (const LegacyEntry& entry : UnnumberedLegacyAwards()) {
            const bool answered = std::ranges::any_of(awards, [&](const AwardsMigrationResponseAwardModel& award) {
                return award.legacy_award_id == entry.id;
            });
            if (answered) continue;
            missing.push_back(entry.isEvent ? _jsonProvider.ToJson(static_cast<const AwardEvent&>(*entry.award))
                                            : _jsonProvider.ToJson(static_cast<const AwardChallenge&>(*entry.award)));
        }
        AwardsAnalytics::SendGameHandledException(
            kSource, GameHandledException::invalid_value, {},
            missing.empty() ? "missing_awards" : "missing award: " + core::RandomElement(missing));
    } catch (const std::exception& error) {
        AwardsAnalytics::SendGameHandledException(kSource, GameHandledException::parse_error, "AwardsMigrator",
                                                  std::string("exception on sending game handled: ") + error.what());
    }
}

void AwardsMigrator::OnMigrated(const std::vector<AwardsMigrationResponseAwardModel>& awards) {
    if (!_dataManager.LegacyData()) return OnMigrateFailed();
    const std::vector<LegacyEntry> sent = UnnumberedLegacyAwards();
    if (awards.size() != sent.size()) ReportMissing(awards);
    int matched = 0;
    for (const AwardsMigrationResponseAwardModel& award : awards) {
        const auto found = std::ranges::find(sent, award.legacy_award_id, &LegacyEntry::id);
        if (found == sent.end()) {
            AwardsAnalytics::SendGameHandledException("Awards.MigrateTo200", GameHandledException::invalid_value,
                                                      award.legacy_award_id, "unknown_award");
            continue;
        }
        found->award->award_id = award.award_id;
        ++matched;
    }
    if (matched > 0) _dataManager.SaveLegacy();
    // The flag that ends the migration is left to the next start, which sends again what is still unnumbered.
    if (matched > 0 && _dataManager.MigrateAwardsToNewModelsFor200()) {
        _dataManager.Save();
        _migrationCompleted = true;
        MarkMigrated();
        OnMigrationCompleted.Raise(true);
        return;
    }
    _migrationCompleted = true;
    OnMigrationCompleted.Raise(false);
}

void AwardsMigrator::OnMigrateFailed() {
    _migrationCompleted = CompareDataVersion(_dataManager.Data().versionStr, constants::kVersion200) >= 0;
}

}  // namespace veltrix::awards
