#pragma once

#include "engine/base/Callback.h"

namespace veltrix::game_services {

struct SecondChancePopupSettings {
    // An int, not a byte: the count comes from the store's and the videos' settings, and a byte would wrap a grant
    // above 255 into a few lives or none.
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
