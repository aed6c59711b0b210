/*
 * Turns a feature's setup, the game mode and two flags into one widget type, by testing the game
 * mode against the lists and letting the provider mode choose among the results.
 */
#include "ui/widgets/framework/WidgetSelectionHelper.h"

#include <algorithm>

namespace veltrix::widgets {

WidgetSelectionHelper::WidgetType WidgetSelectionHelper::GetWidgetType(const QuilWidgetSetup* setup, int gameMode,
                                                                       bool eventHasProgress, bool isLocked) {
    using enum WidgetType;
    if (!setup) return None;

    const auto isIn = [gameMode](const QuilWidgetSetup::GameModes& modes) {
        return !modes || std::ranges::find(*modes, gameMode) != modes->end();
    };
    const bool showsLocked = isLocked && isIn(setup->gameModeForLockedWidget);
    const bool showsProgress = isIn(setup->gameModeForProgressWidget);
    const WidgetType promo = isIn(setup->gameModeForPromoWidget) ? Promo : None;

    switch (setup->widgetProviderMode) {
        case WidgetProviderMode::ForcePromo: return promo;
        case WidgetProviderMode::ForceProgress: return showsProgress ? Progress : None;
        case WidgetProviderMode::CheckGameMode:
            // A lock outranks progress and promo here, while the forced modes above ignore it.
            if (showsLocked) return Locked;
            return showsProgress ? Progress : promo;
        case WidgetProviderMode::CheckEventProgress:
            if (showsLocked) return Locked;
            if (!showsProgress) return None;
            // The promo list has no say in this mode: with a matching progress list and no
            // progress yet, the answer is `Promo`.
            return eventHasProgress ? Progress : Promo;
    }
    return None;
}

}  // namespace veltrix::widgets
