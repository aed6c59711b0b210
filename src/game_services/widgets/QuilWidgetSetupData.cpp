/*
 * Translates a feature's widget settings into the setup type of the widget framework, which takes
 * modes as plain integers, and formats widget ids for logs.
 */
#include "game_services/widgets/QuilWidgetSetupData.h"

#include <fmt/format.h>

namespace veltrix::game_services {

namespace {

// Keeps an absent list apart from an empty one: nullopt stays nullopt, and an empty list gives an
// empty list. ToSetup turns absence into an empty list for the locked widget alone.
widgets::QuilWidgetSetup::GameModes Numbers(const QuilWidgetSetupData::GameModes& modes) {
    if (!modes) return std::nullopt;
    std::vector<int> numbers;
    for (const game_data::GameMode mode : *modes) numbers.push_back(static_cast<int>(mode));
    return numbers;
}

}  // namespace

widgets::QuilWidgetSetup QuilWidgetSetupData::ToSetup() const {
    return {.setupMode = static_cast<int>(levelMode),
            .gameModeForProgressWidget = Numbers(gameModeForProgressWidget),
            .gameModeForPromoWidget = Numbers(gameModeForPromoWidget),
            .gameModeForLockedWidget = Numbers(gameModeForLockedWidget).value_or(std::vector<int>()),
            .widgetProviderMode = widgetProviderMode,
            .enableRewardedForWalletWidget = enableRewardedForWalletWidget};
}

std::string StringLogValue(const widgets::QuilWidgetId& id) {
    return fmt::format("[{}.{}.{}]", id.SystemId(), id.SubsystemId(), id.ItemId());
}

}  // namespace veltrix::game_services
