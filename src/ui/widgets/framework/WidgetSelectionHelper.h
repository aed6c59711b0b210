#pragma once

#include <optional>
#include <vector>

namespace veltrix::widgets {

enum class WidgetProviderMode { ForcePromo, ForceProgress, CheckGameMode, CheckEventProgress };

/// A feature's choice of widgets, from its configuration.
struct QuilWidgetSetup {
    /// No list stands for every game mode, an empty one for none.
    using GameModes = std::optional<std::vector<int>>;

    /// For the feature to match against its own modes.
    int setupMode = 0;
    GameModes gameModeForProgressWidget;
    GameModes gameModeForPromoWidget;
    GameModes gameModeForLockedWidget;
    WidgetProviderMode widgetProviderMode = WidgetProviderMode::ForcePromo;
    bool enableRewardedForWalletWidget = false;
};

/// Picks the kind of widget that a feature shows for a game mode.
class WidgetSelectionHelper {
public:
    enum class WidgetType { None, Progress, Promo, Locked };

    /// Accepts null.
    static WidgetType GetWidgetType(const QuilWidgetSetup* setup, int gameMode, bool eventHasProgress, bool isLocked);
};

}  // namespace veltrix::widgets
