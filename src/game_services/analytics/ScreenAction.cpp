/*
 * Builds one event from a screen, an action and two optional fields, passing the item name through
 * the same prefix removal as the purchase events so that both report an item alike.
 */
#include "game_services/analytics/ScreenAction.h"

#include "game_services/analytics/PurchasesAnalytics.h"
#include "platform/analytics/TolvaneAnalytics.h"

namespace veltrix::game_services {

void ScreenAction::Send(std::string_view screen, std::string_view action, platform::OptionalText itemName,
                        platform::OptionalText placement) {
    platform::TolvaneAnalytics::Create("g_screen_action")
        .AddParam("screen", screen)
        .AddParam("action", action)
        .AddParamIfNotNull("item_name", ItemNameParam(itemName))
        .AddParamIfNotNull("placement", placement)
        .Send();
}

}  // namespace veltrix::game_services
