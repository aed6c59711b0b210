#pragma once

#include "engine/base/Callback.h"

namespace veltrix::game_services {

struct SecondChancePopupSettings {
    Callback<int> onLivesAdded;
    Action onRestart;
};

struct OutOfMovesPopupSettings {
    bool isInAppFeaturesActive = true;
    Callback<int> onMovesAdded;
    Action onRestart;
};

/// Opens the popups that follow a lost level, in the current scene's windows manager.
class ISecondChancePopups {
public:
    virtual ~ISecondChancePopups() = default;

    virtual void OpenSecondChance(SecondChancePopupSettings settings) = 0;
    virtual void OpenOutOfMoves(OutOfMovesPopupSettings settings) = 0;
};

}  // namespace veltrix::game_services
