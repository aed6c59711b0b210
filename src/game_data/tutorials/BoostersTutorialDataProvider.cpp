/*
 * Works out which booster tutorial is due from the level count, the booster composition, the locks
 * and the stored flags. CurrentAvailableTutorial tries the boosters in turn through
 * IsTutorialAvailable, and SetTutorialCompleted stores the flag that ends the offer. The flags are
 * read from the profile manager on each query, so nothing here has to be kept in step with it.
 */
#include "game_data/tutorials/BoostersTutorialDataProvider.h"

#include "game_data/inventory/BoostersComposition.h"
#include "game_data/profiles/GameProfileManager.h"

namespace veltrix::game_data {

namespace {

// The result points into the caller's record and is valid as long as that record lives. Null
// stands for a booster without a flag.
bool* FindFlag(BoostersTutorialData& data, BoosterType booster) {
    switch (booster) {
        case BoosterType::Hint: return &data.isHintTutorialCompleted;
        case BoosterType::Eraser: return &data.isEraserTutorialCompleted;
        case BoosterType::MagicStick: return &data.isMagicStickTutorialCompleted;
        case BoosterType::Grid: return &data.isGridTutorialCompleted;
        default: return nullptr;
    }
}

}  // namespace

BoostersTutorialDataProvider::BoostersTutorialDataProvider(GameProfileManager& gameProfileManager,
                                                           BoostersLockDataProvider& boostersLockDataProvider)
    : _gameProfileManager(gameProfileManager), _boostersLockDataProvider(boostersLockDataProvider) {
    DependsOn<GameProfileManager, BoostersLockDataProvider>();
}

uint32_t BoostersTutorialDataProvider::CurrentLevelNumber() const {
    return _gameProfileManager->GetLevelsCompleted(GameMode::Default) + 1;
}

bool BoostersTutorialDataProvider::IsTutorialAvailable(BoosterType booster) const {
    const BoostersLockDataProvider& locks = *_boostersLockDataProvider;
    // The level has to match exactly: with the threshold 6, the grid's tutorial is due on level 7
    // and no longer on level 8. The lock test matters when in-app boosters are off, because the
    // eraser then stays locked even on its matching level.
    return BoostersComposition::IsAllowed(booster, locks.Composition()) &&
           CurrentLevelNumber() == locks.GetUnlockAfterLevel(booster) + 1 && !IsTutorialCompleted(booster) &&
           !locks.IsBoosterLocked(booster);
}

BoosterType BoostersTutorialDataProvider::CurrentAvailableTutorial() const {
    // The thresholds in the lock table all differ, so no two tutorials fall due on the same level
    // and the order of the list decides nothing.
    for (const BoosterType booster : kBoostersWithTutorial) {
        if (IsTutorialAvailable(booster)) return booster;
    }
    return BoosterType::None;
}

bool BoostersTutorialDataProvider::IsTutorialCompleted(BoosterType booster) const {
    BoostersTutorialData data = _gameProfileManager->BoostersTutorialData();
    const bool* flag = FindFlag(data, booster);
    return !flag || *flag;
}

void BoostersTutorialDataProvider::SetTutorialCompleted(BoosterType booster) {
    // The whole record is copied, changed and saved, so the other flags go back as they were.
    BoostersTutorialData data = _gameProfileManager->BoostersTutorialData();
    if (bool* flag = FindFlag(data, booster)) *flag = true;
    _gameProfileManager->SaveBoostersTutorialData(data);
}

}  // namespace veltrix::game_data
