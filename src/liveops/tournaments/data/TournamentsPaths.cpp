/*
 * Builds the path of the tournaments save folder, makes chosen files owner-only, and fills in the
 * wrapper methods that need more than a schema. Progress takes two steps: the static `Create`
 * parks the awaited id and the legacy lookup in shared engine state, and the parameterless
 * `Create` reads them when a record must be made from nothing. The cached resource list and the
 * progress are edited in place through `Data()`; nothing here writes them to disk.
 */
#include "liveops/tournaments/data/TournamentsPaths.h"

#include <algorithm>
#include <filesystem>

#include <sys/stat.h>

#include "core/app/ApplicationUtils.h"
#include "core/files/Path.h"
#include "engine/base/FileAccess.h"
#include "engine/scene/Engine.h"

namespace veltrix::tournaments {

namespace fs = std::filesystem;

namespace {

// Each wrapper's static `Create` stores these for the next record made from nothing.
struct ProgressWaited {
    std::optional<std::string> uuid;
    GetEventProgressData fromLegacy;
};

ProgressWaited& Waited() {
    return Engine::State<ProgressWaited>();
}

}  // namespace

std::string TournamentsPaths::Directory() {
    return core::Path::Combine(core::ApplicationUtils::OpsSaveDirectory(), kFolder);
}

void TournamentsPaths::RestrictToOwner(const storage::DataWrapperRoot& wrapper) {
    const fs::path path(wrapper.FullPath());
    const std::string name = path.filename().string();
    // Through the data folder's real folders only, and never at a link or a second name: either would carry the
    // change to a file or folder elsewhere.
    FileAccess::SetMode(path.parent_path().string(), S_IRWXU);
    // With an error code, a folder that can't be opened gives an empty loop instead of an
    // exception.
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(path.parent_path(), error)) {
        // A prefix match takes the file's copies too: for `user_token`, any entry whose name is
        // that text plus a suffix.
        if (entry.path().filename().string().starts_with(name)) {
            FileAccess::SetMode(entry.path().string(), S_IRUSR | S_IWUSR);
        }
    }
}

void CachedResourcesDataWrapper::Add(const std::string& resourceId) {
    std::vector<std::string>& resources = Data().CachedResources;
    // The search keeps ids unique, which lets `Remove` stop at the first match.
    if (std::ranges::find(resources, resourceId) == resources.end()) resources.push_back(resourceId);
}

void CachedResourcesDataWrapper::Remove(const std::string& resourceId) {
    if (resourceId.empty()) return;
    std::vector<std::string>& resources = Data().CachedResources;
    if (const auto found = std::ranges::find(resources, resourceId); found != resources.end()) resources.erase(found);
}

std::unique_ptr<TournamentsEventProgressDataWrapper> TournamentsEventProgressDataWrapper::Create(
    storage::LocalStorage& storage, std::optional<std::string> waitedUuid, GetEventProgressData fromLegacy) {
    // Stored before the wrapper is made, so the parameterless `Create` finds them however early it
    // runs. One slot serves all calls: the latest pair wins.
    Waited() = {std::move(waitedUuid), std::move(fromLegacy)};
    return CreateTournamentsWrapper<TournamentsEventProgressDataWrapper>(storage,
                                                                         TournamentsPaths::FileNames::EventsProgress);
}

TournamentsEventProgressData TournamentsEventProgressDataWrapper::Create() {
    const ProgressWaited& waited = Waited();
    // Both are needed: an empty `std::function` throws when called. A lookup that finds nothing
    // falls through to the empty record.
    if (waited.uuid && waited.fromLegacy) {
        if (std::optional<TournamentsEventProgressData> legacy = waited.fromLegacy(*waited.uuid)) return *legacy;
    }
    return TournamentsEventProgressData::Empty();
}

void TournamentsEventProgressDataWrapper::Set(const TournamentsEventProgressData& data) {
    TournamentsEventProgressData& held = Data();
    held.SeenPlayerRanks = data.SeenPlayerRanks;
    held.SeenPlayerScores = data.SeenPlayerScores;
    held.VisitedTournamentScreen = data.VisitedTournamentScreen;
    held.VisitedLeaderboards = data.VisitedLeaderboards;
    held.InitialGamesToCalibrate = data.InitialGamesToCalibrate;
    held.CalibrationEventSend = data.CalibrationEventSend;
    held.NewTournamentEventSend = data.NewTournamentEventSend;
    held.FinishEventSend = data.FinishEventSend;
    held.CustomValues = data.CustomValues;
    held.TournamentId = data.TournamentId;
}

}  // namespace veltrix::tournaments
