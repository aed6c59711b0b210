#pragma once

#include <vector>

#include "ui/widgets/WidgetTypes.h"

namespace veltrix::game_services {

/// One card of the win screen.
struct WidgetData {
    /// Smaller comes first.
    int32_t priority = 0;
    std::shared_ptr<widgets::QuilWidgetDataPair> widgetDataPair;
};

/// The widgets that a game mode hands to the win screen.
struct WidgetsConfig {
    widgets::WidgetTerminationRequestAccessor subscribeTerminationListener;
    widgets::WidgetTerminationRequestAccessor unsubscribeTerminationListener;
    /// Sorted.
    std::vector<WidgetData> widgetsData;
    std::vector<std::shared_ptr<widgets::QuilWalletDataPair>> walletsData;
};

}  // namespace veltrix::game_services
