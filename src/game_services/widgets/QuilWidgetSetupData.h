#pragma once

#include <string>

#include "game_data/GameMode.h"
#include "liveops/events/EventPlayRequest.h"
#include "ui/widgets/WidgetTypes.h"
#include "ui/widgets/framework/WidgetSelectionHelper.h"

namespace veltrix::game_services {

/// A feature's widget choice as its settings hold it.
struct QuilWidgetSetupData {
    using GameModes = std::optional<std::vector<game_data::GameMode>>;

    events::EventLevelMode levelMode = events::EventLevelMode::Self;
    GameModes gameModeForProgressWidget;
    GameModes gameModeForPromoWidget;
    GameModes gameModeForLockedWidget;
    widgets::WidgetProviderMode widgetProviderMode = widgets::WidgetProviderMode::ForcePromo;
    bool enableRewardedForWalletWidget = false;

    /// Settings without a locked list show no locked widget in any mode.
    widgets::QuilWidgetSetup ToSetup() const;
};

/// "[system.subsystem.item]", for log lines.
std::string StringLogValue(const widgets::QuilWidgetId& id);

}  // namespace veltrix::game_services
