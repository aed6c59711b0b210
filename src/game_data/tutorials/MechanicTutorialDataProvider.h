#pragma once

#include "core/container/KInitializeBase.h"
#include "engine/base/Ref.h"
#include "levels/model/ArrowMechanic.h"

namespace veltrix::game_data {

class GameProfileManager;

/// Remembers which board mechanics the player has been taught.
class MechanicTutorialDataProvider final : public core::KInitializeBase {
public:
    explicit MechanicTutorialDataProvider(GameProfileManager& gameProfileManager);

    /// True for what is no mechanic.
    bool IsTutorialCompleted(levels::ArrowMechanic mechanic) const;
    void SetTutorialCompleted(levels::ArrowMechanic mechanic) { SetCompleted(mechanic, true); }
    void SetCompleted(levels::ArrowMechanic mechanic, bool isCompleted);

    /// How many core levels were completed at the latest tutorial; -1 before the first.
    int32_t LastTutorialShownInLevel() const;

private:
    void OnInitialize() override { SetInitialized(); }

    Ref<GameProfileManager> _gameProfileManager;
};

}  // namespace veltrix::game_data
