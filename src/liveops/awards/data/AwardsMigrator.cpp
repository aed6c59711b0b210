#include "liveops/awards/data/AwardsMigrator.h"

#include <algorithm>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "core/extensions/DateTimeExt.h"
#include "core/extensions/ListExt.h"
#include "core/json/JsonProvider.h"
#include "core/time/KTime.h"
#include "engine/base/DateTime.h"
#include "engine/base/Strings.h"
#include "liveops/awards/AwardsAnalytics.h"
#include "liveops/awards/AwardsConstants.h"
#include "liveops/awards/AwardsManager.h"
#include "liveops/awards/AwardsManagerSettings.h"
#include "liveops/awards/backend/AwardsBackendController.h"
#include "liveops/awards/data/AwardsDataManager.h"

namespace veltrix::awards {

namespace {

constexpr std::string_view kMigrateSource = "Awards.MigrateTo200";

// A legacy award's received time is stored as yyyyMMddHHmmss digits, which the move to the present models reads:
// Unix seconds here would not read as a date there, and the cup would be moved as received at the move.
int64_t LegacyNow() {
    return core::ToSecondsPrecision(core::KTime::Now());
}

const DataVersion kVersionNone;
const DataVersion kVersion160 = DataVersion::Parse(constants::kVersion160);
const DataVersion kVersion200 = DataVersion::Parse(constants::kVersion200);

}  // namespace

DataVersion DataVersion::Parse(std::string_view text) {
    const std::vector<std::string> texts = Split(text, '.');
    if (texts.size() < 2 || texts.size() > 4) return {};
    DataVersion version;
    for (size_t index = 0; index < texts.size(); ++index) {
        const std::optional<int32_t> part = ParseInt(texts[index]);
        if (!part || *part < 0) return {};
        version.parts[index] = *part;
    }
    return version;
}

AwardsMigrator::AwardsMigrator(AwardsDataManager& dataManager, AwardsBackendController& backend, AwardsManager& manager,
                               const core::IJsonProvider& jsonProvider)
    : _dataManager(dataManager), _backend(backend), _manager(manager), _jsonProvider(jsonProvider) {}

DataVersion AwardsMigrator::GetDataVersion(const AwardsDataModel* moduleData, const AwardsManagerData* legacy) {
    if (moduleData) return DataVersion::Parse(moduleData->versionStr);
    return legacy ? DataVersion::Parse(legacy->VersionStr) : DataVersion();
}

DataVersion AwardsMigrator::GetDataVersion() {
    // The data manager always holds module data, made fresh when none was stored.
    return GetDataVersion(&_dataManager.Data(), _dataManager.LegacyData());
}

std::string AwardsMigrator::GetChallengeId(int32_t month, int32_t year) {
    return fmt::format("{:02}{:02}", month, year % 100);
}

bool AwardsMigrator::ActualizeFor160(const AwardsManagerSettings& settings) {
    AwardsDataModel& data = _dataManager.Data();
    bool changed = false;
    const DataVersion version = GetDataVersion();
    if (version > kVersionNone && version < kVersion160) {
        if (AwardsManagerData* legacy = _dataManager.LegacyData()) {
            for (AwardChallenge& challenge : legacy->MedalsChallenges) {
                challenge.id = GetChallengeId(challenge.Month, challenge.Year);
            }
        }
        data.versionStr = std::string(constants::kVersion160);
        changed = true;
    }
    if (data.options == ActiveOptions::None) data.options = settings.GetOptions();
    return changed;
}

OrderedMap<std::string, AwardsMigrator::LegacyAward> AwardsMigrator::GetLegacyAwardsIdsAsList() {
    OrderedMap<std::string, LegacyAward> awards;
    AwardsManagerData* legacy = _dataManager.LegacyData();
    if (!legacy) return awards;
    const auto collect = [&](auto& award) {
        if (award.state != AwardState::Accepted || award.award_id != 0 || award.id.empty()) return;
        awards.emplace(award.id, &award);
    };
    for (AwardChallenge& award : legacy->MedalsChallenges) collect(award);
    for (AwardEvent& award : legacy->MedalsEvents) collect(award);
    return awards;
}

void AwardsMigrator::ActualizeFor200() {
    AwardsDataModel& data = _dataManager.Data();
    if (!_dataManager.LegacyData() || (GetDataVersion() >= kVersion200 && data.isDataMigratedToAwardsApi)) {
        _migrationCompleted = true;
        return;
    }
    std::vector<std::string> legacyIds;
    for (const auto& [id, award] : GetLegacyAwardsIdsAsList()) legacyIds.push_back(id);
    if (legacyIds.empty()) {
        MarkMigrated();
        data.isDataMigratedToAwardsApi = true;
        _dataManager.SaveLegacy();
        _dataManager.Save();
        _migrationCompleted = true;
        return;
    }
    // Pending: a cloud sync meanwhile waits for this answer rather than sending the same ids again.
    _migrationCompleted = false;
    _sentIds = legacyIds;
    _backend.Migrate(legacyIds, {this, &AwardsMigrator::OnMigrated}, {this, &AwardsMigrator::OnMigrateFailed});
}

void AwardsMigrator::MarkMigrated() {
    AwardsDataModel& data = _dataManager.Data();
    data.versionStr = std::string(constants::kVersionStr);
    if (AwardsManagerData* legacy = _dataManager.LegacyData()) legacy->VersionStr = data.versionStr;
}

void AwardsMigrator::ReportMissing(const OrderedMap<std::string, LegacyAward>& sent,
                                   const std::vector<AwardsMigrationResponseAwardModel>& awards) {
    try {
        std::vector<std::string> missing;
        for (const auto& [id, award] : sent) {
            const bool answered = std::ranges::any_of(
                awards, [&](const AwardsMigrationResponseAwardModel& answer) { return answer.legacy_award_id == id; });
            if (answered) continue;
            missing.push_back(std::visit([&](const auto* legacy) { return _jsonProvider.ToJson(*legacy); }, award));
        }
        AwardsAnalytics::SendGameHandledException(
            kMigrateSource, GameHandledException::invalid_value, {},
            missing.empty() ? "missing_awards" : "missing award: " + core::RandomElement(missing));
    } catch (const std::exception& error) {
        // An error here names no source of its own; the class that caught it stands in.
        AwardsAnalytics::SendGameHandledException(kMigrateSource, GameHandledException::parse_error, "AwardsMigrator",
                                                  std::string("exception on sending game handled: ") + error.what());
    }
}

void AwardsMigrator::OnMigrated(const std::vector<AwardsMigrationResponseAwardModel>& awards) {
    if (!_dataManager.LegacyData()) return OnMigrateFailed();
    // Only what was sent is answered: an award that a cloud sync added meanwhile goes with the next request.
    OrderedMap<std::string, LegacyAward> sent;
    for (const auto& [id, award] : GetLegacyAwardsIdsAsList()) {
        if (std::ranges::find(_sentIds, id) != _sentIds.end()) sent.emplace(id, award);
    }
    if (awards.size() != sent.size()) ReportMissing(sent, awards);
    int matched = 0;
    for (const AwardsMigrationResponseAwardModel& award : awards) {
        if (!sent.contains(award.legacy_award_id)) {
            AwardsAnalytics::SendGameHandledException(kMigrateSource, GameHandledException::invalid_value,
                                                      award.legacy_award_id, "unknown_award");
            continue;
        }
        std::visit([&](Award* legacy) { legacy->award_id = award.award_id; }, sent.at(award.legacy_award_id));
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
    _migrationCompleted = GetDataVersion() >= kVersion200;
}

bool AwardsMigrator::ChallengeAwardProgressChangedForCustomChallengeAwards(int32_t year, int32_t month,
                                                                           int32_t progress) {
    AwardsManagerData* legacy = _dataManager.LegacyData();
    // A month outside 1..12 has no days to count and would throw out of the month's length.
    if (!legacy || month < 1 || month > 12) return false;
    const int32_t days = DateTime::DaysInMonth(year, month);
    progress = std::clamp(progress, 0, days);
    const auto found = std::ranges::find_if(legacy->MedalsChallenges, [&](const AwardChallenge& award) {
        return award.Year == year && award.Month == month;
    });
    if (found == legacy->MedalsChallenges.end()) {
        AwardChallenge award;
        award.id = GetChallengeId(month, year);
        award.Month = month;
        award.Year = year;
        award.award_type = AwardType::Challenge;
        award.RequiredValue = days;
        award.CurrentValue = progress;
        const bool complete = progress == days;
        award.state = complete ? AwardState::Accepted : AwardState::Locked;
        award.received_timestamp = complete ? LegacyNow() : 0;
        legacy->MedalsChallenges.push_back(std::move(award));
    } else {
        if (found->CurrentValue == progress) return false;
        found->CurrentValue = progress;
        // Progress past a cup's own value has reached it too: a stored cup that needs fewer days than the month has
        // would otherwise go back to Locked, unfinished with more days done than it needs.
        if (progress >= found->RequiredValue) {
            found->state = AwardState::Accepted;
            found->received_timestamp = LegacyNow();
        } else {
            found->is_watched = false;
            found->state = AwardState::Locked;
        }
    }
    _manager.CheckUnwatched();
    return true;
}

}  // namespace veltrix::awards
