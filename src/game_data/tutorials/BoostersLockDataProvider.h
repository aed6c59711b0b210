#pragma once

#include "core/container/KInitializeBase.h"
#include "engine/base/Ref.h"
#include "game_data/inventory/BoosterType.h"

namespace veltrix::game_data {

class ConfigGroups;
class GameProfileManager;

/// Tells when each booster becomes available.
class BoostersLockDataProvider final : public core::KInitializeBase {
public:
    explicit BoostersLockDataProvider(GameProfileManager& gameProfileManager);

    Booster2Type Composition() const;
    /// Without them there are only hints and the grid, and neither is ever locked.
    bool UseInAppBoosters() const;
    /// The core levels to complete first; 0 for what is no booster.
    uint32_t GetUnlockAfterLevel(BoosterType booster) const;
    bool IsBoosterLocked(BoosterType booster) const;

private:
    void OnInitialize() override;

    Ref<GameProfileManager> _gameProfileManager;
    Ref<ConfigGroups> _configGroups;
};

}  // namespace veltrix::game_data
