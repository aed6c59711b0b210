/*
 * Decides from the completed core levels and the configuration whether a booster is locked. A
 * fixed table holds the unlock thresholds, and IsBoosterLocked compares them with the level count
 * only when in-app boosters are in use. OnInitialize fetches the ConfigGroups that the
 * configuration queries read, so those queries have to wait until it has run.
 */
#include "game_data/tutorials/BoostersLockDataProvider.h"

#include "core/container/ProjectContext.h"
#include "game_data/config/ConfigGroups.h"
#include "game_data/profiles/GameProfileManager.h"

namespace veltrix::game_data {

namespace {

struct BoosterLockData {
    BoosterType boosterType;
    uint32_t unlockAfterLevel;
};

constexpr BoosterLockData kBoostersLockData[] = {
    {BoosterType::Hint, 4},
    {BoosterType::Grid, 6},
    {BoosterType::Eraser, 7},
    {BoosterType::MagicStick, 11},
};

}  // namespace

BoostersLockDataProvider::BoostersLockDataProvider(GameProfileManager& gameProfileManager)
    : _gameProfileManager(gameProfileManager) {
    DependsOn<GameProfileManager, ConfigGroups>();
}

void BoostersLockDataProvider::OnInitialize() {
    _configGroups = core::ProjectContext::GetInstance<ConfigGroups>();
    SetInitialized();
}

Booster2Type BoostersLockDataProvider::Composition() const {
    return _configGroups->BoosterButtons().Booster2Type();
}

bool BoostersLockDataProvider::UseInAppBoosters() const {
    return _configGroups->InApps().IsInApp() || _configGroups->BoosterButtons().IsCustomComposition();
}

uint32_t BoostersLockDataProvider::GetUnlockAfterLevel(BoosterType booster) const {
    for (const BoosterLockData& lock : kBoostersLockData) {
        if (lock.boosterType == booster) return lock.unlockAfterLevel;
    }
    return 0;
}

bool BoostersLockDataProvider::IsBoosterLocked(BoosterType booster) const {
    if (!UseInAppBoosters()) return booster == BoosterType::Eraser || booster == BoosterType::MagicStick;
    // With its threshold of 7 the eraser is locked at 6 completed levels and open at 7. A booster
    // missing from the table gets the threshold 0 and so counts as open.
    return _gameProfileManager->GetLevelsCompleted(GameMode::Default) < GetUnlockAfterLevel(booster);
}

}  // namespace veltrix::game_data
