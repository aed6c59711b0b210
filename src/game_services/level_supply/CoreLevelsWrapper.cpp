/*
 * Loads the levels pack and the sequence, and serves decoded levels from them. Config, focus and
 * timer triggers all lead to `RequestServerAssets`, which keeps a single load routine running. The
 * loader's callbacks offer each sequence and each readable pack to `_levels`, and once no pack is
 * being read `Ready` is raised and the waiting actions run. Serving a level then takes an id from
 * the sequence and its bytes from the pack.
 */
#include "game_services/level_supply/CoreLevelsWrapper.h"

#include <fmt/format.h>

#include "core/time/KTime.h"
#include "game_data/config/ConfigGroups.h"
#include "game_data/profiles/GameProfileManager.h"
#include "game_services/level_supply/FileUtility.h"
#include "levels/pack/LevelFiles.h"
#include "platform/app/IQuilAppController.h"
#include "platform/config/IConfigController.h"

namespace veltrix::game_services {

namespace {

using enum platform::HandledExceptionReason;

constexpr double kFirstCheckDelay = 0.5;
constexpr double kStayInBackgroundToRequestAgain = 10;

}  // namespace

CoreLevelsWrapper::CoreLevelsWrapper(LevelDataConfig dataConfig, net::ResourcesProvider* resourcesProvider,
                                     game_data::GameProfileManager& profileManager, CoreGameGameProgress& gameProgress,
                                     platform::IConfigController& configController,
                                     platform::IQuilAppController& appController, game_data::ConfigGroups& configGroups)
    : _dataConfig(std::move(dataConfig)),
      _profileManager(profileManager),
      _configGroups(configGroups),
      _levels(profileManager, gameProgress),
      _resourcesLoader(_dataConfig, resourcesProvider) {
    appController.EngineFocusChanged.Subscribe(this, &CoreLevelsWrapper::HandleFocusChanged);
    Ready.Subscribe(this, &CoreLevelsWrapper::RunWhenReady);
    configGroups.Initialized().Subscribe(this, [this](core::IKInitialize& service) {
        if (service.IsInitialized()) CheckResourcesState();
    });
    if (configController.IsConfigLoaded()) CheckResourcesState();
    // Covers the case where neither check above has started a load; it does nothing if the present
    // config's hash is already recorded.
    CallAfterRealSeconds(kFirstCheckDelay, {this, &CoreLevelsWrapper::CheckResourcesState});
}

void CoreLevelsWrapper::CallWhenReady(Action action) {
    if (IsReady()) return action();
    _whenReady.push_back(std::move(action));
}

void CoreLevelsWrapper::RunWhenReady() {
    // `Ready` is raised after a load cycle even if no usable levels came of it; the actions then
    // stay queued for a later one.
    if (!IsReady()) return;
    // The list is emptied before the actions run, so one that calls `CallWhenReady` again cannot
    // change the vector being walked.
    for (Action& action : std::exchange(_whenReady, {})) action();
}

std::shared_ptr<levels::LevelData> CoreLevelsWrapper::LoadNextLevel() {
    constexpr std::string_view kTarget = "LoadNextLevel";
    if (!IsReady()) {
        ReportLevelSupplyFailure(invalid_value, kTarget, "Levels not ready yet");
        return nullptr;
    }

    CoreLevelsSequence::IdSet ignoredIds;
    // Each id that fails joins the ignored ones, so the next attempt gets a different level.
    for (int attempt = 0; attempt < std::max(SequenceLength(), 1); ++attempt) {
        const int32_t id = _levels.Sequence().GetNextLevelId(ignoredIds);
        // The sequence returns an ignored id only when it has no other, so a repeat means that
        // every choice has been tried.
        if (!ignoredIds.insert(id).second) break;

        const std::optional<Bytes> bytes = _levels.LevelBytes(id);
        std::string error;
        if (auto level = bytes ? levels::TryDecodeLevel(*bytes, &error) : std::nullopt) {
            level->id = id;
            // The name is the player's level number, not the id: after 60 wins it is "61",
            // whichever level was picked.
            level->name = std::to_string(_profileManager->GetLevelsCompleted(game_data::GameMode::Default) + 1);
            return std::make_shared<levels::LevelData>(std::move(*level));
        }
        const std::string size = bytes ? fmt::format("{} bytes", bytes->size()) : "no bytes";
        ReportLevelSupplyFailure(parse_error, kTarget,
                                 fmt::format("Level {} failed to deserialize ({}), skipped: {}", id, size, error));
    }
    ReportLevelSupplyFailure(
        parse_error, kTarget,
        fmt::format("All {} attempted levels failed to deserialize. Levels pack may be incompatible with sequence.",
                    ignoredIds.size()));
    return nullptr;
}

// Tries only the first choice, so it gives null for an undecodable level that `LoadNextLevel`
// would skip. The id and name stay as decoded.
std::shared_ptr<levels::LevelData> CoreLevelsWrapper::PeekNextLevel() {
    if (!IsReady()) return nullptr;
    const std::optional<Bytes> bytes = _levels.LevelBytes(_levels.Sequence().GetNextLevelId());
    auto level = bytes ? levels::TryDecodeLevel(*bytes) : std::nullopt;
    return level ? std::make_shared<levels::LevelData>(std::move(*level)) : nullptr;
}

std::optional<levels::MechanicMilestone> CoreLevelsWrapper::TryGetNextMilestone(int32_t sequencePosition) const {
    return levels::TryGetNextMilestone(Milestones(), sequencePosition);
}

std::optional<int32_t> CoreLevelsWrapper::TryGetNextMechanicLevelId(levels::ArrowMechanic mechanic,
                                                                    int32_t afterLevelId) const {
    return _levels.Manifest() ? _levels.Manifest()->TryGetNextLevelId(mechanic, afterLevelId) : std::nullopt;
}

void CoreLevelsWrapper::CheckResourcesState() {
    if (!IsResourcesStateRecorded()) RequestServerAssets();
}

void CoreLevelsWrapper::HandleFocusChanged(bool hasFocus) {
    if (!hasFocus) {
        _lastFocusLossTime = core::KTime::Now();
    } else if ((core::KTime::Now() - _lastFocusLossTime).TotalSeconds() >= kStayInBackgroundToRequestAgain) {
        RequestServerAssets();
    }
}

void CoreLevelsWrapper::RequestServerAssets() {
    // Set before the check, so that a routine already running sees it and makes another cycle.
    _needsRequestSync = true;
    if (!std::exchange(_isRequesting, true)) StartRoutine(this, RunLoadCycles());
}

// However many requests come in during a cycle, one more follows it.
Routine CoreLevelsWrapper::RunLoadCycles() {
    // The flag is cleared before the load, not after, or a request made during the load would be
    // lost.
    while (std::exchange(_needsRequestSync, false)) {
        try {
            co_await LoadOnce();
            // The config changed while its assets were loading, so they may be the wrong ones.
            if (!IsResourcesStateRecorded()) _needsRequestSync = true;
        } catch (const std::exception& failure) {
            ReportLevelSupplyFailure(parse_error, "RequestServerAssets", failure.what());
        }
    }
    // Reached after a failed cycle too, since the exception is caught inside the loop; left set,
    // it would keep later requests from starting a routine.
    _isRequesting = false;
}

Routine CoreLevelsWrapper::LoadOnce() {
    const game_data::ResourcesConfigGroup& resources = _configGroups->Resources();
    // Recorded before the load, so that a config change during it shows up as a mismatch
    // afterwards.
    _lastConfigResourcesHash = resources.GetHashCode();
    co_await _resourcesLoader.LoadAll(resources.LevelsName().value_or(_dataConfig.levelsAssetName),
                                      resources.SequenceName().value_or(_dataConfig.sequenceAssetName),
                                      {{this, &CoreLevelsWrapper::OnLevelsAssetLoaded}},
                                      {{this, &CoreLevelsWrapper::OnSequenceAssetLoaded},
                                       {this, &CoreLevelsWrapper::OnSequenceAssetCopiedFromServer}});
    // A pack is read after the loader hands it over; waiting for that lets `Ready` see the pair that it makes.
    co_await WaitUntil([this] { return _packsBeingRead == 0; });
    Ready.Raise();
}

bool CoreLevelsWrapper::IsResourcesStateRecorded() const {
    return _lastConfigResourcesHash == _configGroups->Resources().GetHashCode();
}

void CoreLevelsWrapper::OnLevelsAssetLoaded(bool, const std::string& path) {
    StartRoutine(this, TakePack(path));
}

void CoreLevelsWrapper::OnSequenceAssetLoaded(bool, const std::string& path) {
    _levels.OfferSequence(path);
}

void CoreLevelsWrapper::OnSequenceAssetCopiedFromServer(const std::string& resourceName) {
    _profileManager->ChangeCurrentSequenceName(resourceName);
}

// The path is taken by value, because the routine can outlive the string that the loader's
// callback refers to.
Routine CoreLevelsWrapper::TakePack(std::string path) {
    // Stays counted through the fallback as well, which holds `Ready` back until the built-in pack
    // has been tried. A count left above 0 would keep `LoadOnce` waiting forever.
    ++_packsBeingRead;
    const Outcome<bool> succeeded;
    co_await TryInitializeParser(path, succeeded);
    const std::string builtInPath = _resourcesLoader.DefaultLevelsStreamingPath();
    // If the built-in pack itself failed, there is nothing further to fall back on.
    if (!*succeeded && path != builtInPath) {
        ReportLevelSupplyFailure(
            parse_error, "OnLevelsAssetLoaded",
            fmt::format("Cannot use levels pack {}, falling back to the build-in one: {}", path, builtInPath));
        co_await TryInitializeParser(builtInPath, {});
    }
    --_packsBeingRead;
}

Routine CoreLevelsWrapper::TryInitializeParser(std::string path, Outcome<bool> succeeded) {
    try {
        // Lives in the routine's frame, so the pointer stays valid while the read is pending.
        Bytes bytes;
        co_await FileUtility::ReadAllBytesAsync(path, &bytes);
        auto file = levels::LevelsPackFile::Parse(bytes);
        const auto pack = std::make_shared<LevelsPackCandidate>();
        if (!file) {
            ReportLevelSupplyFailure(invalid_value, path, "Levels asset too small");
        } else if (!pack->parser.Initialize(std::move(file->package))) {
            ReportLevelSupplyFailure(parse_error, path, "Parser init failed");
        } else {
            // The pack is offered only after its parser is initialized and its path and version
            // are filled in, so `_levels` gets no half-made candidate.
            pack->path = path;
            pack->versionInt = file->versionInt;
            _levels.OfferPack(pack);
            succeeded.Set(true);
        }
    } catch (const std::exception& failure) {
        // Caught here so that a bad file cannot stop `TakePack` before it tries the fallback and
        // lowers its count.
        ReportLevelSupplyFailure(parse_error, path, failure.what());
    }
    succeeded.Set(false);
}

}  // namespace veltrix::game_services
