#pragma once

#include <vector>

#include "engine/base/Callback.h"
#include "engine/base/DateTime.h"
#include "engine/base/Event.h"
#include "game_data/tutorials/IMechanicMilestones.h"
#include "game_services/level_supply/LevelsInUse.h"
#include "game_services/level_supply/LevelsResourcesLoader.h"

namespace veltrix::platform {
class IConfigController;
class IQuilAppController;
}  // namespace veltrix::platform

namespace veltrix::game_data {
class ConfigGroups;
}

namespace veltrix::game_services {

class CoreGameGameProgress;

/// Supplies the core levels, and keeps its pack and sequence up to date. Failures are reported, never thrown.
class CoreLevelsWrapper final : public Object, public game_data::IMechanicMilestones {
public:
    CoreLevelsWrapper(LevelDataConfig dataConfig, net::ResourcesProvider* resourcesProvider,
                      game_data::GameProfileManager& profileManager, CoreGameGameProgress& gameProgress,
                      platform::IConfigController& configController, platform::IQuilAppController& appController,
                      game_data::ConfigGroups& configGroups);

    /// A pack and a sequence are in use; once true, it stays so.
    bool IsReady() const { return _levels.IsReady(); }
    bool IsLevelsLoaded() const { return _levels.HasPack(); }
    /// Loading is over for now, so `Ready` is not about to come.
    bool IsIdle() const { return _lastConfigResourcesHash && !_isRequesting; }
    int32_t SequenceLength() const { return _levels.Sequence().SequenceLength(); }
    const std::vector<int32_t>& SequenceIds() const { return _levels.Sequence().Ids(); }

    /// The level to play next, named by its number, or null. It stays the same until the progress changes.
    std::shared_ptr<levels::LevelData> LoadNextLevel();
    /// The same without skipping, naming or reports.
    std::shared_ptr<levels::LevelData> PeekNextLevel();

    /// In sequence order; empty, not null, while no pack is loaded: its readers treat no list and an empty one alike.
    const std::vector<levels::MechanicMilestone>& Milestones() const override { return _levels.Milestones(); }
    std::optional<levels::MechanicMilestone> TryGetNextMilestone(int32_t sequencePosition) const;
    std::optional<int32_t> TryGetNextMechanicLevelId(levels::ArrowMechanic mechanic, int32_t afterLevelId) const;

    /// After every load, whether or not it gave levels: ask `IsReady`.
    Event<> Ready;
    /// Runs `action` at once when a pair is in use, else at the first `Ready` after which one is: a load that gave
    /// nothing usable leaves it waiting for a later one.
    void CallWhenReady(Action action);

private:
    void CheckResourcesState();
    void RunWhenReady();
    void HandleFocusChanged(bool hasFocus);
    void RequestServerAssets();
    Routine RunLoadCycles();
    Routine LoadOnce();
    bool IsResourcesStateRecorded() const;

    void OnLevelsAssetLoaded(bool isUpdated, const std::string& path);
    void OnSequenceAssetLoaded(bool isUpdated, const std::string& path);
    void OnSequenceAssetCopiedFromServer(const std::string& resourceName);
    Routine TakePack(std::string path);
    Routine TryInitializeParser(std::string path, Outcome<bool> succeeded);

    LevelDataConfig _dataConfig;
    Ref<game_data::GameProfileManager> _profileManager;
    Ref<game_data::ConfigGroups> _configGroups;
    LevelsInUse _levels;
    LevelsResourcesLoader _resourcesLoader;
    DateTime _lastFocusLossTime;
    std::optional<int32_t> _lastConfigResourcesHash;
    bool _isRequesting = false;
    bool _needsRequestSync = false;
    int _packsBeingRead = 0;
    std::vector<Action> _whenReady;
};

}  // namespace veltrix::game_services
