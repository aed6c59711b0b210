#pragma once

#include "engine/base/Event.h"
#include "game_data/GameMode.h"
#include "game_services/widgets/WidgetsConfig.h"

namespace veltrix::game_services {

/// One feature's widgets for the win screen.
class IWidgetsProvider {
public:
    virtual ~IWidgetsProvider() = default;

    virtual std::vector<WidgetData> GetWidgetsData(game_data::GameMode mode) = 0;
    virtual void Dispose() = 0;

    /// Asks the screen to remove a widget.
    Event<const widgets::QuilWidgetId&> TerminationRequest;
};

}  // namespace veltrix::game_services
