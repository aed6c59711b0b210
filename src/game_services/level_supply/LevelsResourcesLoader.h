#pragma once

#include "game_services/level_supply/DownloadableAssetController.h"

namespace veltrix::game_services {

/// The names of the level pack and the sequence, for when the remote configuration gives none.
struct LevelDataConfig {
    std::string levelsAssetName = "arrowsdata";
    std::string sequenceAssetName = "arrowsequence";
};

/// One load of both level files.
class LevelsResourcesLoader final : public Object {
public:
    using Callbacks = DownloadableAssetController::Callbacks;

    LevelsResourcesLoader(const LevelDataConfig& defaults, net::ResourcesProvider* resourcesProvider);

    /// The server is asked for the sequence only once it has delivered a pack to play it with.
    Routine LoadAll(std::string levelsName, std::string sequenceName, Callbacks levels, Callbacks sequence);

    std::string DefaultLevelsStreamingPath() const;

    /// The local file of an asset.
    static std::string GetFileName(const std::string& assetName) { return assetName + ".dat"; }

private:
    std::string _defaultLevelsAssetName;
    DownloadableAssetController _levelsController;
    DownloadableAssetController _sequenceController;
};

}  // namespace veltrix::game_services
