/*
 * Sends the settings events, filling in a screen or placement that the caller omits from the scene
 * that is current at the time of the call.
 */
#include "game_services/analytics/SettingsAnalytics.h"

#include "game_services/Constants.h"
#include "game_services/scenes/SceneHelper.h"
#include "platform/analytics/TolvaneAnalytics.h"

namespace veltrix::game_services {

using platform::TolvaneAnalytics;

const char* SettingsAnalytics::Placement() {
    if (SceneHelper::CurrentScene() == ProjectScenes::Game) return constants::screen_id::kOptions;
    return constants::screen_id::kMeTab;
}

void SettingsAnalytics::SendSettingsAction(std::string_view action) {
    // Here the caller cannot choose the placement, unlike the screen and placement in the two
    // methods below.
    TolvaneAnalytics::SendEvent("g_settings_action", {{"action", action}, {"placement", Placement()}});
}

void SettingsAnalytics::SendScreenAction(std::string_view action, platform::OptionalText screen) {
    // Shares its event name with ScreenAction::Send, but carries no item name or placement.
    TolvaneAnalytics::SendEvent("g_screen_action", {{"action", action}, {"screen", screen.value_or(Placement())}});
}

void SettingsAnalytics::SendSettingsDisplay(platform::OptionalText placement) {
    TolvaneAnalytics::Create("g_settings_display").AddParam("placement", placement.value_or(Placement())).Send();
}

}  // namespace veltrix::game_services
