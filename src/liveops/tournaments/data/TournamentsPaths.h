/*
 * Ties stored tournaments records to files in one folder. A wrapper's static `Create` passes its
 * file name to `CreateTournamentsWrapper`, which asks `LocalStorage` for a wrapper over the
 * module's directory; holding and writing the record then come from `LazyDataWrapper`. Records
 * that carry the user id go through `OwnerOnlyDataWrapper`, which tightens the file modes after
 * each write. A wrapper overrides the protected `Create` where a record made from nothing needs
 * its own start.
 */
#pragma once

#include <memory>
#include <string>

#include "liveops/tournaments/data/TournamentsEventProgressData.h"
#include "liveops/tournaments/data/TournamentsRecords.h"
#include "storage/LazyDataWrapper.h"
#include "storage/LocalStorage.h"

namespace veltrix::tournaments {

/// The module's folder under the live-ops save root, and its files.
struct TournamentsPaths {
    static constexpr std::string_view kFolder = "com.tolvane.tournaments";
    /// Two of its files hold the user id: their writes leave it owner-only (`RestrictToOwner`).
    static std::string Directory();

    // The names are the link between a wrapper and its saved data: two wrappers given one name
    // would share a file. `RestrictToOwner` matches by prefix, so a new name that begins with
    // `user_token` or `saved_game_results` would be made owner-only as well.
    struct FileNames {
        static constexpr std::string_view PersistentData = "persistent_data";
        static constexpr std::string_view CachedResources = "cached_resources";
        static constexpr std::string_view LastRequest = "last_request";
        static constexpr std::string_view UserToken = "user_token";
        static constexpr std::string_view EventsProgress = "events_progress";
        static constexpr std::string_view SavedGameResults = "saved_game_results";
        static constexpr std::string_view SavedExtraScores = "saved_extra_scores";
        static constexpr std::string_view TournamentsResponse = "tournaments_response";
        static constexpr std::string_view UiData = "ui_data";
        static constexpr std::string_view TournamentInfo = "tournament_info";
        static constexpr std::string_view MigrationData = "migration_data";
        static constexpr std::string_view KdmData = "kdm_data";
    };

    /// Makes every copy of a file readable by its owner alone.
    static void RestrictToOwner(const storage::DataWrapperRoot& wrapper);
};

// The folder is worked out at each call, not kept, so it follows `OpsSaveDirectory` at the moment
// the wrapper is made.
template <class Wrapper>
std::unique_ptr<Wrapper> CreateTournamentsWrapper(storage::LocalStorage& storage, std::string_view file) {
    return storage.CreateDataWrapper<Wrapper>(TournamentsPaths::Directory(), std::string(file));
}

/// A file holding the user id: every write leaves its copies owner-only.
template <class T>
class OwnerOnlyDataWrapper : public storage::LazyDataWrapper<T> {
public:
    // The modes are set after the base write, as it may have put new files in the folder, and
    // whatever its result says, so that copies left by a failed write are covered too. The caller
    // gets the base result unchanged, so it tells of the write alone and not of the mode change.
    storage::WriteResult Write() {
        storage::WriteResult result = storage::LazyDataWrapper<T>::Write();
        TournamentsPaths::RestrictToOwner(*this);
        return result;
    }
};

class CommonPersistentDataWrapper final : public storage::LazyDataWrapper<CommonPersistentData> {
public:
    static std::unique_ptr<CommonPersistentDataWrapper> Create(storage::LocalStorage& storage) {
        return CreateTournamentsWrapper<CommonPersistentDataWrapper>(storage,
                                                                     TournamentsPaths::FileNames::PersistentData);
    }
};

class LastRequestDataWrapper final : public storage::LazyDataWrapper<LastRequestData> {
public:
    static std::unique_ptr<LastRequestDataWrapper> Create(storage::LocalStorage& storage) {
        return CreateTournamentsWrapper<LastRequestDataWrapper>(storage, TournamentsPaths::FileNames::LastRequest);
    }

protected:
    // An empty record has score group -1, so it can't be taken for a request made with group 0.
    LastRequestData Create() override { return LastRequestData::CreateEmpty(); }
};

class UserTokenDataWrapper final : public OwnerOnlyDataWrapper<UserTokenData> {
public:
    static std::unique_ptr<UserTokenDataWrapper> Create(storage::LocalStorage& storage) {
        return CreateTournamentsWrapper<UserTokenDataWrapper>(storage, TournamentsPaths::FileNames::UserToken);
    }
};

// A list or dictionary stored with no items reads back empty rather than absent, so these wrappers have nothing for
// `ValidateDataAfterRead` to repair. A failed encode writes nothing here, as for every file, not an empty copy that
// would rotate the last good one out.
class CachedResourcesDataWrapper final : public storage::LazyDataWrapper<CachedResourcesData> {
public:
    static std::unique_ptr<CachedResourcesDataWrapper> Create(storage::LocalStorage& storage) {
        return CreateTournamentsWrapper<CachedResourcesDataWrapper>(storage,
                                                                    TournamentsPaths::FileNames::CachedResources);
    }
    // Ids are compared whole and case counts; a new one goes to the end of the list.
    void Add(const std::string& resourceId);
    void Remove(const std::string& resourceId);
};

class TournamentsResponseDataWrapper final : public storage::LazyDataWrapper<TournamentsResponseData> {
public:
    static std::unique_ptr<TournamentsResponseDataWrapper> Create(storage::LocalStorage& storage) {
        return CreateTournamentsWrapper<TournamentsResponseDataWrapper>(
            storage, TournamentsPaths::FileNames::TournamentsResponse);
    }
};

// Each saved result carries a `Token`, so this file is owner-only like the user token.
class TournamentsSavedGameResultsDataWrapper final : public OwnerOnlyDataWrapper<TournamentsSavedGameResultsData> {
public:
    static std::unique_ptr<TournamentsSavedGameResultsDataWrapper> Create(storage::LocalStorage& storage) {
        return CreateTournamentsWrapper<TournamentsSavedGameResultsDataWrapper>(
            storage, TournamentsPaths::FileNames::SavedGameResults);
    }
};

// An extra score holds a time and two scores but no `Token`, so the plain base is enough.
class TournamentsSavedExtraScoresDataWrapper final : public storage::LazyDataWrapper<TournamentsSavedExtraScoresData> {
public:
    static std::unique_ptr<TournamentsSavedExtraScoresDataWrapper> Create(storage::LocalStorage& storage) {
        return CreateTournamentsWrapper<TournamentsSavedExtraScoresDataWrapper>(
            storage, TournamentsPaths::FileNames::SavedExtraScores);
    }
};

using GetEventProgressData = std::function<std::optional<TournamentsEventProgressData>(const std::string&)>;

/// The current tournament's progress; a missing file takes the older code's record for the awaited id.
class TournamentsEventProgressDataWrapper final : public storage::LazyDataWrapper<TournamentsEventProgressData> {
public:
    // A missing id or an empty function is allowed and turns the legacy lookup off.
    static std::unique_ptr<TournamentsEventProgressDataWrapper> Create(storage::LocalStorage& storage,
                                                                       std::optional<std::string> waitedUuid,
                                                                       GetEventProgressData fromLegacy);
    // Changes the held record only; saving it takes a separate write.
    void Set(const TournamentsEventProgressData& data);

protected:
    // Takes no arguments because it overrides the base's hook; the id and the lookup reach it
    // through the shared slot filled by the static `Create`.
    TournamentsEventProgressData Create() override;
};

class TournamentsUiDataWrapper final : public storage::LazyDataWrapper<TournamentsUiData> {
public:
    static std::unique_ptr<TournamentsUiDataWrapper> Create(storage::LocalStorage& storage) {
        return CreateTournamentsWrapper<TournamentsUiDataWrapper>(storage, TournamentsPaths::FileNames::UiData);
    }
};

}  // namespace veltrix::tournaments
