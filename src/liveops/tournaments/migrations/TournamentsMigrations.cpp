/*
 * Moves the tournaments' old preference values into local storage files and corrects those files
 * for later module versions. The local storage command goes through the old keys one by one, reads
 * each through the legacy models, fills the matching file and deletes the key; flags in the
 * migration record keep it from running again. The two version fixes judge by the saved
 * ModuleVersion, so they have to run before that is replaced by the present one. The last part
 * takes over the game's own tournaments record, and a tournament id stored by either move is what
 * TournamentsApiMigration hands out until it is finished.
 */
#include "liveops/tournaments/migrations/TournamentsMigrations.h"

#include <charconv>

#include <nlohmann/json.hpp>

#include "core/data/IDataProvider.h"
#include "liveops/tournaments/TournamentsAnalytics.h"
#include "liveops/tournaments/migrations/TournamentsLegacyModels.h"

namespace veltrix::tournaments {

namespace {

namespace keys {
// These strings are the names under which the old values lie in the preferences. Changing one
// means that its value is no longer found.
constexpr const char* kUserToken = "TournamentsUserToken";
constexpr const char* kTournament = "TournamentsTournament";
constexpr const char* kTutorialShown = "TournamentsTutorialShown";
constexpr const char* kBannerShown = "TournamentsBannerShown";
constexpr const char* kAppVersion = "TournamentsAppVersion";
constexpr const char* kCachedResources = "TournamentsCachedResources";
constexpr const char* kSingleRequestInfo = "TournamentsSingleRequestInfo";
constexpr const char* kSingleRequest = "TournamentsSingleRequest";
constexpr const char* kSavedGameResults = "TournamentsSavedGameResults";
// Spelled unlike the others, and only ever deleted here: whether the games were moved is decided
// by AreGamesMigrated in the migration record.
constexpr const char* kGamesMigrated = "TournamentGamesMigratedKey";
}  // namespace keys

// Builds a new wrapper at each call and gives it to the caller, who changes Data and then calls
// Write.
template <class Wrapper>
std::unique_ptr<Wrapper> Open(storage::LocalStorage& storage, std::string_view file) {
    return CreateTournamentsWrapper<Wrapper>(storage, file);
}

using UserToken = storage::LazyDataWrapper<UserTokenData>;
using UiData = storage::LazyDataWrapper<TournamentsUiData>;
using Cached = storage::LazyDataWrapper<CachedResourcesData>;
using LastRequest = storage::LazyDataWrapper<LastRequestData>;
using Response = storage::LazyDataWrapper<TournamentsResponseData>;
using SavedResults = storage::LazyDataWrapper<TournamentsSavedGameResultsData>;
using Progress = storage::LazyDataWrapper<TournamentsEventProgressData>;

// Arrays compare part by part as numbers, so 2.1.8 is below 2.1.10, which a comparison of the
// texts would get wrong.
bool IsBelow(const std::array<int, 3>& version, const std::array<int, 3>& than) {
    return version < than;
}

/// A value that does not read is reported and left out: a damaged key costs only itself, and the move still
/// completes, so that it is not tried again at every start.
template <class T>
std::optional<T> ReadLegacy(core::IDataProvider& preferences, const char* key) {
    // Callers test HasKey first, so none means a value that could not be read, not a missing one.
    try {
        return preferences.GetValue<T>(key);
    } catch (const std::exception& error) {
        TournamentsAnalytics::GameHandledException(
            "tournaments_migration", ExceptionReason::invalid_value, key,
            std::string("Could not read a legacy value. Exception ") + error.what());
        return std::nullopt;
    }
}

}  // namespace

std::optional<std::array<int, 3>> ParseModuleVersion(const std::string& text) {
    std::array<int, 3> parts{};
    const char* at = text.data();
    const char* end = text.data() + text.size();
    for (size_t i = 0; i < parts.size(); ++i) {
        const auto [next, error] = std::from_chars(at, end, parts[i]);
        // from_chars accepts a minus sign, so "2.-1.0" would pass without the test for a negative
        // part.
        if (error != std::errc() || parts[i] < 0) return std::nullopt;
        at = next;
        if (i + 1 < parts.size()) {
            // The first two numbers must each be followed by a dot; the third must end the text,
            // which is checked after the loop.
            if (at == end || *at != '.') return std::nullopt;
            ++at;
        }
    }
    if (at != end) return std::nullopt;
    return parts;
}

// ---- TournamentsMigrateToLocalStorageCommand ---------------------------------------------------------------------

void TournamentsMigrateToLocalStorageCommand::Execute() {
    const std::unique_ptr<TournamentsMigrationDataWrapper> migration =
        TournamentsMigrationDataWrapper::Create(_storage);
    // Set only at the very end of this method, so a run that was cut short starts over and takes
    // the keys that are still there.
    if (migration->Data().IsDataMigratedToLocalStorage) return;

    if (_preferences.HasKey(keys::kUserToken)) {
        // An unreadable token is treated like an empty one: no file is written, but the old key is
        // still deleted below.
        const std::string token = ReadLegacy<std::string>(_preferences, keys::kUserToken).value_or("");
        if (!token.empty()) {
            const auto file = Open<UserToken>(_storage, TournamentsPaths::FileNames::UserToken);
            file->Data().Value = token;
            file->Write();
            // In this file the user token and the saved game results, which hold a token for each
            // game, are the ones restricted to the owner.
            TournamentsPaths::RestrictToOwner(*file);
        }
        _preferences.Delete(keys::kUserToken);
    }
    if (_preferences.HasKey(keys::kTournament)) {
        const auto info = ReadLegacy<legacy::TournamentInfo>(_preferences, keys::kTournament);
        if (info && !info->id.empty()) {
            // The id stored here is the one GetTournamentIdToMigrate returns later.
            const auto file = TournamentInfoDataWrapper::Create(_storage);
            file->Data().Id = info->id;
            file->Write();
        }
        _preferences.Delete(keys::kTournament);
    }

    const auto ui = Open<UiData>(_storage, TournamentsPaths::FileNames::UiData);
    // Pairs each key with the member it fills, so one loop body serves both flags. A flag whose
    // key is missing or unreadable keeps the value the file already has.
    for (const auto& [key, flag] : {std::pair{keys::kTutorialShown, &TournamentsUiData::IsTutorialShown},
                                    std::pair{keys::kBannerShown, &TournamentsUiData::IsBannerShown}}) {
        if (!_preferences.HasKey(key)) continue;
        if (const std::optional<bool> value = ReadLegacy<bool>(_preferences, key)) ui->Data().*flag = *value;
        _preferences.Delete(key);
    }
    ui->Write();

    // Two old keys feed this one file, so it is opened once and written after both have been
    // looked at.
    const auto cached = Open<Cached>(_storage, TournamentsPaths::FileNames::CachedResources);
    if (_preferences.HasKey(keys::kAppVersion)) {
        if (std::optional<std::string> version = ReadLegacy<std::string>(_preferences, keys::kAppVersion))
            cached->Data().CachedAppVersion = std::move(*version);
        _preferences.Delete(keys::kAppVersion);
    }
    if (_preferences.HasKey(keys::kCachedResources)) {
        const auto resources = ReadLegacy<legacy::CachedResources>(_preferences, keys::kCachedResources);
        // An unreadable value and one without a list both end as an empty list.
        cached->Data().CachedResources =
            resources ? resources->Resources.value_or(std::vector<std::string>()) : std::vector<std::string>();
        _preferences.Delete(keys::kCachedResources);
    }
    cached->Write();

    if (_preferences.HasKey(keys::kSingleRequestInfo)) {
        if (const auto old = ReadLegacy<legacy::LastRequestDataOld>(_preferences, keys::kSingleRequestInfo)) {
            const auto file = Open<LastRequest>(_storage, TournamentsPaths::FileNames::LastRequest);
            // Replaces the whole record, so a field not named here goes back to its default. An
            // old value without score_group arrives as -1.
            file->Data() = {.TimeZone = old->timezone, .ScoreGroup = old->score_group, .ServerState = old->serverState};
            file->Write();
        }
        _preferences.Delete(keys::kSingleRequestInfo);
    }
    if (_preferences.HasKey(keys::kSingleRequest)) {
        if (const auto old = ReadLegacy<legacy::BackendSingleResponse>(_preferences, keys::kSingleRequest)) {
            // Kept in a local because Tournament and TournamentResult return pointers, which have
            // to stay valid while the file's record is being set.
            const TournamentsResponseData response = old->ToBackendSingleResponseData();
            const auto file = Open<Response>(_storage, TournamentsPaths::FileNames::TournamentsResponse);
            file->Data().SetTournament(response.Tournament());
            file->Data().SetTournamentResult(response.TournamentResult());
            file->Data().IsUpdatedFromServer = response.IsUpdatedFromServer;
            file->Write();
        }
        _preferences.Delete(keys::kSingleRequest);
    }

    // The games have a flag of their own because MigrateToTournamentModuleCommand may have stored
    // them already; moving them again would replace that list with the one from the preferences.
    if (!migration->Data().AreGamesMigrated) {
        MigrateSavedGames();
        migration->Data().AreGamesMigrated = true;
        // Written at once, so that a run cut short after this point does not repeat the move of
        // the games.
        migration->Write();
    }
    _preferences.Delete(keys::kGamesMigrated);
    migration->Data().IsDataMigratedToLocalStorage = true;
    migration->Write();
}

void TournamentsMigrateToLocalStorageCommand::MigrateSavedGames() {
    // Both models were kept under the same key, so the value is tried as each in turn and the
    // valid games are collected in one list.
    std::vector<TournamentsSavedGameResultData> results;
    try {
        // Assigned only when reading and conversion have both succeeded, so a failure leaves the
        // list empty for the second attempt.
        results = legacy::ValidResults(_preferences.GetValue<legacy::SavedGames>(keys::kSavedGameResults));
    } catch (const std::exception&) {
        // Not of the first model: the second may read it.
    }
    try {
        // The second list is complete before the loop begins, so an exception while reading it
        // cannot leave half of its games appended.
        for (TournamentsSavedGameResultData& result : legacy::ValidResults(
                 _preferences.GetValue<std::vector<legacy::TournamentsSavedGameResult>>(keys::kSavedGameResults)))
            results.push_back(std::move(result));
    } catch (const std::exception& error) {
        TournamentsAnalytics::GameHandledException(
            "tournaments_migration", ExceptionReason::invalid_value, "TournamentsSavedGameResult",
            std::string("Could not restore saved games from model v1. Exception ") + error.what());
    }
    // With no valid game the file is not touched; otherwise its list is replaced, not extended.
    if (!results.empty()) {
        const auto file = Open<SavedResults>(_storage, TournamentsPaths::FileNames::SavedGameResults);
        file->Data().GameResults = std::move(results);
        file->Write();
        TournamentsPaths::RestrictToOwner(*file);
    }
    // Deleted even when neither model could read the value, so it is not tried again.
    _preferences.Delete(keys::kSavedGameResults);
}

// ---- Version fixes -----------------------------------------------------------------------------------------------

void TournamentsMigrateTo21Command::Execute() {
    const std::string& saved = _persistent.Data().ModuleVersion;
    const std::optional<std::array<int, 3>> present = ParseModuleVersion(_presentVersion);
    const std::optional<std::array<int, 3>> version = ParseModuleVersion(saved);
    // With no saved version, the fix applies when the present one is 2.1.2 or later. A present
    // version that does not parse rules this case out.
    const bool fromFirst = saved.empty() && present && !IsBelow(*present, {2, 1, 2});
    // Covers 2.1.0 to 2.1.7: 2.1.7 is fixed, while 2.1.8 and 2.0.9 are not. A saved text that does
    // not parse matches neither case, and the command ends.
    const bool from21 = version && (*version)[0] == 2 && (*version)[1] == 1 && IsBelow(*version, {2, 1, 8});
    if (!fromFirst && !from21) return;

    const auto last = Open<LastRequest>(_storage, TournamentsPaths::FileNames::LastRequest);
    // Only an existing file is changed. The time zone and score group stay, the server state is
    // emptied, and the event upgrade is requested only along with that.
    if (last->IsExistsOnDisk()) {
        last->Data().ServerState.clear();
        last->Write();
        _persistent.Data().ShouldUpgradeEvent = true;
        _persistent.Write();
    }
    const auto response = Open<Response>(_storage, TournamentsPaths::FileNames::TournamentsResponse);
    if (response->IsExistsOnDisk()) {
        // The optional tournaments are lists, empty when there is none, so the loops simply pass
        // over what is absent. The pointers make the change land in the file's own data.
        for (auto* list :
             {&response->Data().TournamentOptionalField, &response->Data().TournamentResultOptionalField}) {
            for (TournamentsResponseTournamentData& tournament : *list) {
                for (TournamentsResponseTournamentInfoData& info : tournament.InfoOptionalField)
                    info.HasTotalScore = true;
            }
        }
        response->Write();
    }
}

void TournamentsMigrateTo28Command::Execute() {
    const std::string& saved = _persistent.Data().ModuleVersion;
    // Unlike the fix above, a missing version goes on without a look at the present one. A saved
    // one must parse and lie below 2.8.0: 2.7.9 goes on, 2.8.0 stops.
    if (!saved.empty()) {
        const std::optional<std::array<int, 3>> version = ParseModuleVersion(saved);
        if (!version || !IsBelow(*version, {2, 8, 0})) return;
    }
    const auto response = Open<Response>(_storage, TournamentsPaths::FileNames::TournamentsResponse);
    if (!response->IsExistsOnDisk()) return;
    // Becomes true when either the current tournament or the result has no games left. With
    // nothing stored it stays false, and the progress is not changed.
    bool calibrated = false;
    for (const auto* list :
         {&response->Data().TournamentOptionalField, &response->Data().TournamentResultOptionalField})
        for (const TournamentsResponseTournamentData& tournament : *list) calibrated |= tournament.GamesLeft == 0;
    const auto progress = Open<Progress>(_storage, TournamentsPaths::FileNames::EventsProgress);
    // Without an existing progress file there is nothing to mark, and none is created.
    if (!calibrated || !progress->IsExistsOnDisk()) return;
    progress->Data().WasCalibrationFinishedPopupShown = true;
    progress->Write();
}

// ---- TournamentsApiMigration -------------------------------------------------------------------------------------

std::optional<std::string> TournamentsApiMigration::GetTournamentIdToMigrate() const {
    const auto file = TournamentInfoDataWrapper::Create(_storage);
    const std::string& id = file->Data().Id;
    // id refers into the wrapper, which is gone after the return, so the optional has to carry a
    // copy.
    return id.empty() ? std::nullopt : std::optional(id);
}

// Deletes the file from which GetTournamentIdToMigrate reads, so call it only once that id has
// been dealt with.
void TournamentsApiMigration::FinishMigration() {
    TournamentInfoDataWrapper::Create(_storage)->Delete();
}

// ---- The game's own tournaments ----------------------------------------------------------------------------------

void MigrateToTournamentModuleCommand::Execute(const TournamentsMigrationData* data, storage::LocalStorage& storage) {
    if (!data) return;
    std::vector<TournamentsSavedGameResultData> valid;
    // The data is const, so the valid games are copied out and the caller's record stays as it
    // was.
    for (const TournamentsSavedGameResultData& result : data->SavedGames.GameResults)
        if (result.IsValid()) valid.push_back(result);
    if (!valid.empty()) {
        const auto file = Open<SavedResults>(storage, TournamentsPaths::FileNames::SavedGameResults);
        file->Data().GameResults = std::move(valid);
        file->Write();
        TournamentsPaths::RestrictToOwner(*file);
        const auto migration = TournamentsMigrationDataWrapper::Create(storage);
        // Keeps TournamentsMigrateToLocalStorageCommand from replacing these games with those of
        // the preferences. Without a valid game the flag is not set here, and that move can still
        // take place.
        migration->Data().AreGamesMigrated = true;
        migration->Write();
    }
    // From here each step depends on the one before: without a token no tutorial flag, tournament
    // or progress is stored, and without a tournament no progress. The games above do not depend
    // on the token.
    if (data->SavedUserToken.empty()) return;
    const auto token = Open<UserToken>(storage, TournamentsPaths::FileNames::UserToken);
    token->Data().Value = data->SavedUserToken;
    token->Write();
    TournamentsPaths::RestrictToOwner(*token);
    const auto ui = Open<UiData>(storage, TournamentsPaths::FileNames::UiData);
    ui->Data().IsTutorialShown = data->IsTutorialPopUpShown;
    ui->Write();

    if (data->SavedTournament.empty()) return;
    const auto info = TournamentInfoDataWrapper::Create(storage);
    info->Data().Id = data->SavedTournament;
    info->Write();
    if (!data->SavedTournamentProgress) return;
    // The record's lists and map are values here, so that none is ever missing.
    TournamentsEventProgressData progress = *data->SavedTournamentProgress;
    // The progress is tied to the saved tournament, whatever id its record carried.
    progress.TournamentId = data->SavedTournament;
    const auto file = Open<Progress>(storage, TournamentsPaths::FileNames::EventsProgress);
    file->Data() = std::move(progress);
    file->Write();
}

// Gives none when there is no getter, no uuid or no old progress for that uuid.
std::optional<TournamentsEventProgressData> TournamentsLegacyProgressDataExtractor::Extract(
    const GetLegacyProgress& getter, const std::string& uuid) {
    if (!getter || uuid.empty()) return std::nullopt;
    std::optional<TournamentsEventProgress> legacy = getter(uuid);
    if (!legacy) return std::nullopt;
    TournamentsEventProgressData progress = std::move(*legacy).ToTournamentsEventProgressData();
    // Set from the uuid that was asked for, so the record always matches the caller's tournament.
    progress.TournamentId = uuid;
    return progress;
}

}  // namespace veltrix::tournaments
