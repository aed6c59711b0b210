#pragma once

#include <array>

#include "game_data/tutorials/BoostersLockDataProvider.h"

namespace veltrix::game_data {

/// Tells when a booster's tutorial is due: on the first level after it unlocks.
class BoostersTutorialDataProvider final : public core::KInitializeBase {
public:
    static constexpr std::array kBoostersWithTutorial = {BoosterType::Hint, BoosterType::Eraser,
                                                         BoosterType::MagicStick, BoosterType::Grid};

    BoostersTutorialDataProvider(GameProfileManager& gameProfileManager,
                                 BoostersLockDataProvider& boostersLockDataProvider);

    uint32_t CurrentLevelNumber() const;
    bool IsTutorialAvailable(BoosterType booster) const;
    /// `None` when no tutorial is due.
    BoosterType CurrentAvailableTutorial() const;
    /// True for what has no tutorial.
    bool IsTutorialCompleted(BoosterType booster) const;
    void SetTutorialCompleted(BoosterType booster);

private:
    void OnInitialize() override { SetInitialized(); }

    Ref<GameProfileManager> _gameProfileManager;
    Ref<BoostersLockDataProvider> _boostersLockDataProvider;
};

}  // namespace veltrix::game_data
