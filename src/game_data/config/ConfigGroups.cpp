/*
 * Loads all configuration groups from one JSON text, either at construction or when the controller
 * has its configuration. With a controller, OnInitialize loads at once or waits for the update
 * event; either way OnConfigUpdated fills the groups and then marks the service initialised.
 */
#include "game_data/config/ConfigGroups.h"

#include "engine/base/Log.h"
#include "game_data/config/ConfigGroupReader.h"
#include "platform/analytics/ErrorAnalytics.h"
#include "platform/config/IConfigController.h"

namespace veltrix::game_data {

ConfigGroups::ConfigGroups(platform::IConfigController& configController) : _configController(configController) {}

ConfigGroups::ConfigGroups(std::string_view json) {
    LoadAllGroups(json);
}

void ConfigGroups::OnInitialize() {
    // Without a controller the constructor has already read the groups.
    if (!_configController) {
        SetInitialized();
    } else if (_configController->IsConfigLoaded()) {
        OnConfigUpdated();
    } else {
        _configController->ConfigUpdated.Subscribe(this, &ConfigGroups::OnConfigUpdated);
    }
}

void ConfigGroups::OnConfigUpdated() {
    // Ends the subscription on the first update, so later ones do not change groups already in
    // use.
    _configController->ConfigUpdated.Unsubscribe(this, &ConfigGroups::OnConfigUpdated);
    LoadAllGroups(_configController->GetParamDictionaryJson());
    // Comes after loading, so that whoever waits for initialisation finds the groups filled.
    SetInitialized();
}

void ConfigGroups::LoadAllGroups(std::string_view json) {
    // A group missing from this table is neither read, validated nor logged.
    const KeyedConfigGroup groups[] = {
        {"zoom", _zoom},
        {"resources", _resources},
        {"dc", _dailyChallenge},
        {"inapps", _inApps},
        {"offers", _offers},
        {"emoji2", _emoji},
        {"boosters", _boosters},
        {"gameplay", _gameplay},
        {"events", _events},
        {"booster_buttons", _boosterButtons},
        {"touch_new", _touchNew},
        {"additional_mechanics", _arrowsMechanics},
        {"appearance", _appearance},
        {"moves", _moves},
        {"segmentation", _segmentation},
        {"ui", _ui},
    };
    if (!ReadConfigGroups(json, groups)) {
        platform::ErrorAnalytics::SendHandledException("config", platform::HandledExceptionReason::parse_error,
                                                       "ConfigGroups", "The configuration is not a JSON object");
    }
    // Logs the values after validation, including those kept when the text was unusable.
    for (const KeyedConfigGroup& each : groups) Log::Info("[ConfigGroups] " + each.group.ToString());
}

}  // namespace veltrix::game_data
