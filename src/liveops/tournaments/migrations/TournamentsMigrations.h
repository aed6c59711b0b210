#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>

#include "liveops/tournaments/TournamentsInitializationData.h"
#include "liveops/tournaments/data/TournamentsPaths.h"

namespace veltrix::core {
class IDataProvider;
}

// The module's data from older versions: the preference store of the first ones, and small fixes of older files.
namespace veltrix::tournaments {

class TournamentsMigrationDataWrapper final : public storage::LazyDataWrapper<api_migration::TournamentsMigrationData> {
public:
    static std::unique_ptr<TournamentsMigrationDataWrapper> Create(storage::LocalStorage& storage) {
        return CreateTournamentsWrapper<TournamentsMigrationDataWrapper>(storage,
                                                                         TournamentsPaths::FileNames::MigrationData);
    }
};

class TournamentInfoDataWrapper final : public storage::LazyDataWrapper<api_migration::TournamentInfoData> {
public:
    static std::unique_ptr<TournamentInfoDataWrapper> Create(storage::LocalStorage& storage) {
        return CreateTournamentsWrapper<TournamentInfoDataWrapper>(storage,
                                                                   TournamentsPaths::FileNames::TournamentInfo);
    }
};

/// Moves what the preference store holds into the module's files, once per installation.
class TournamentsMigrateToLocalStorageCommand {
public:
    TournamentsMigrateToLocalStorageCommand(core::IDataProvider& preferences, storage::LocalStorage& storage)
        : _preferences(preferences), _storage(storage) {}

    void Execute();

private:
    void MigrateSavedGames();

    core::IDataProvider& _preferences;
    storage::LocalStorage& _storage;
};

/// A fix of the files that older module versions left; the saved version tells which it mends.
class TournamentsVersionFixCommand {
public:
    TournamentsVersionFixCommand(storage::LocalStorage& storage, CommonPersistentDataWrapper& persistent,
                                 std::string presentVersion)
        : _storage(storage), _persistent(persistent), _presentVersion(std::move(presentVersion)) {}

protected:
    storage::LocalStorage& _storage;
    CommonPersistentDataWrapper& _persistent;
    std::string _presentVersion;
};

/// The fixes of data from before 2.1.8: the last request forgets its server state, and every stored tournament
/// has a total score.
class TournamentsMigrateTo21Command final : public TournamentsVersionFixCommand {
public:
    using TournamentsVersionFixCommand::TournamentsVersionFixCommand;
    void Execute();
};

/// The fix of data from before 2.8.0: a finished calibration counts its popup as shown.
class TournamentsMigrateTo28Command final : public TournamentsVersionFixCommand {
public:
    using TournamentsVersionFixCommand::TournamentsVersionFixCommand;
    void Execute();
};

/// A tournament id of the old data, which the back end's first request carries.
class TournamentsApiMigration {
public:
    explicit TournamentsApiMigration(const TournamentsInitializationData& data) : _storage(data.LocalStorage) {}
    explicit TournamentsApiMigration(storage::LocalStorage& storage) : _storage(storage) {}

    std::optional<std::string> GetTournamentIdToMigrate() const;
    void FinishMigration();

private:
    storage::LocalStorage& _storage;
};

/// (major, minor, patch); none for a text that is no such version.
std::optional<std::array<int, 3>> ParseModuleVersion(const std::string& text);

/// What a game that had tournaments of its own hands the module.
struct TournamentsMigrationData {
    bool IsTutorialPopUpShown = false;
    TournamentsSavedGameResultsData SavedGames;
    std::string SavedUserToken;
    std::string SavedTournament;
    std::optional<TournamentsEventProgressData> SavedTournamentProgress;
};

struct MigrateToTournamentModuleCommand {
    static void Execute(const TournamentsMigrationData* data, storage::LocalStorage& storage);
};

struct TournamentsLegacyProgressDataExtractor {
    static std::optional<TournamentsEventProgressData> Extract(const GetLegacyProgress& getter,
                                                               const std::string& uuid);
};

}  // namespace veltrix::tournaments
