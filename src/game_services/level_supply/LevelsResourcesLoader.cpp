/*
 * Loads the level pack and the sequence through two controllers that share a file naming rule and
 * a resources provider but have a validator each. The pack load runs alongside the first sequence
 * load, and its outcome decides whether the sequence is loaded a second time.
 */
#include "game_services/level_supply/LevelsResourcesLoader.h"

#include "game_services/level_supply/DataPathStorage.h"
#include "levels/pack/LevelsPackValidator.h"
#include "levels/pack/SequencePackValidator.h"

namespace veltrix::game_services {

LevelsResourcesLoader::LevelsResourcesLoader(const LevelDataConfig& defaults, net::ResourcesProvider* resourcesProvider)
    : _defaultLevelsAssetName(defaults.levelsAssetName),
      _levelsController(defaults.levelsAssetName, std::make_unique<levels::LevelsPackValidator>(), GetFileName,
                        resourcesProvider),
      _sequenceController(defaults.sequenceAssetName, std::make_unique<levels::SequencePackValidator>(), GetFileName,
                          resourcesProvider) {}

// The arguments are taken by value because the coroutine still uses them after it has been
// suspended, when the caller's own may be gone.
Routine LevelsResourcesLoader::LoadAll(std::string levelsName, std::string sequenceName, Callbacks levels,
                                       Callbacks sequence) {
    const Outcome<bool> packDelivered;
    // Started without being awaited, so a slow pack does not delay the first sequence load.
    const RoutineHandle levelsLoad =
        StartRoutine(this, _levelsController.LoadAsset(levelsName, levels, true, packDelivered));
    co_await _sequenceController.LoadAsset(sequenceName, sequence, false);
    co_await levelsLoad;
    // The outcome may be read only after `levelsLoad` has finished, since that load fills it in.
    if (*packDelivered) co_await _sequenceController.LoadAsset(sequenceName, sequence, true);
}

std::string LevelsResourcesLoader::DefaultLevelsStreamingPath() const {
    return DataPathStorage::GetStreamingAssetPath(GetFileName(_defaultLevelsAssetName));
}

}  // namespace veltrix::game_services
