/*
 * Reads and writes the flags of taught mechanics in the player's profile. Both the query and the
 * setter copy the stored record and find the flag through FindFlag; the setter then saves the
 * whole record. Completing a tutorial also stores the current level count, from which
 * MechanicProgressDataProvider measures progress.
 */
#include "game_data/tutorials/MechanicTutorialDataProvider.h"

#include "game_data/profiles/GameProfileManager.h"

namespace veltrix::game_data {

using levels::ArrowMechanic;

namespace {

// The switch has no default, so a compiler that checks enum switches can point out a new mechanic
// without a flag. Other values reach the null return.
bool* FindFlag(MechanicTutorialData& data, ArrowMechanic mechanic) {
    switch (mechanic) {
        case ArrowMechanic::Portal: return &data.isPortalTutorialCompleted;
        case ArrowMechanic::StopPoint: return &data.isStopPointTutorialCompleted;
        case ArrowMechanic::RedirectZone: return &data.isRedirectZoneTutorialCompleted;
        case ArrowMechanic::LockedZone: return &data.isLockedZoneTutorialCompleted;
        case ArrowMechanic::TwoSidedArrow: return &data.isTwoSidedArrowTutorialCompleted;
        case ArrowMechanic::BindedArrows: return &data.isBindedArrowsTutorialCompleted;
    }
    return nullptr;
}

}  // namespace

MechanicTutorialDataProvider::MechanicTutorialDataProvider(GameProfileManager& gameProfileManager)
    : _gameProfileManager(gameProfileManager) {
    DependsOn<GameProfileManager>();
}

bool MechanicTutorialDataProvider::IsTutorialCompleted(ArrowMechanic mechanic) const {
    MechanicTutorialData data = _gameProfileManager->MechanicTutorialData();
    const bool* flag = FindFlag(data, mechanic);
    return !flag || *flag;
}

void MechanicTutorialDataProvider::SetCompleted(ArrowMechanic mechanic, bool isCompleted) {
    MechanicTutorialData data = _gameProfileManager->MechanicTutorialData();
    bool* flag = FindFlag(data, mechanic);
    // Without a flag there is nothing to change, so nothing is saved.
    if (!flag) return;
    *flag = isCompleted;
    // Clearing a flag leaves the level count of the latest tutorial in place. Completing one after
    // 12 core levels sets it to 12, even if the flag was already set.
    if (isCompleted) {
        data.lastTutorialShownInLevel =
            static_cast<int32_t>(_gameProfileManager->GetLevelsCompleted(GameMode::Default));
    }
    _gameProfileManager->SaveMechanicTutorialData(data);
}

int32_t MechanicTutorialDataProvider::LastTutorialShownInLevel() const {
    return _gameProfileManager->MechanicTutorialData().lastTutorialShownInLevel;
}

}  // namespace veltrix::game_data
