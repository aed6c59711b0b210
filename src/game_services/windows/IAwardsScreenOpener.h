#pragma once

#include "ui/framework/windows/WindowContracts.h"

namespace veltrix::game_services {

/// Opens the trophy room. It is bound while the awards are on.
class IAwardsScreenOpener {
public:
    virtual ~IAwardsScreenOpener() = default;

    virtual void Open(ui::IWindowsManager& windows, ui::TransitionPtr transition, bool isPopup) = 0;
};

}  // namespace veltrix::game_services
