#pragma once

#include <string>

#include "screens/game/content/WindowContentController.h"

namespace veltrix::screens {

/// The row above the board.
class IGameStatsBar {
public:
    virtual ~IGameStatsBar() = default;

    /// New ones, initialised.
    virtual ContentControllerList GetContentControllers() = 0;
    virtual void SetDifficultyKey(const std::string& key) = 0;
};

}  // namespace veltrix::screens
