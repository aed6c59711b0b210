/*
 * Receives configuration text from the native module, parses it and decides when the game may read
 * it. A timer started in the constructor and the arrival of a configuration both lead to
 * InvokeConfigUpdate, which raises ConfigUpdated only once a configuration is held and the window
 * is closed. If the timer runs out first, the next configuration that parses is announced on
 * arrival, whatever its version.
 */
#include "platform/config/QuilConfig.h"

#include <nlohmann/json.hpp>

#include "core/json/JsonProvider.h"
#include "engine/scene/Application.h"
#include "platform/analytics/TolvaneAnalytics.h"
#include "platform/app/IQuilAppController.h"
#include "platform/bridge/NativeMessage.h"
#include "platform/bridge/QuilInitializationException.h"
#include "platform/bridge/WrapperContext.h"

namespace veltrix::platform {
namespace {

constexpr std::string_view kTag = "[config]";
constexpr std::string_view kVersionKey = "config_app_version";

}  // namespace

QuilConfig::QuilConfig(bool skipVersionCheck) : _skipVersionCheck(skipVersionCheck) {
    DependsOn<IQuilAppController>();
    WrapperContext::Bind<IConfigController>(this);
    _timeout = CallAfterRealSeconds(kStartWindowSeconds, {this, &QuilConfig::CloseWindow});
}

void QuilConfig::OnInitialize() {
    _updater.Initialize(
        {this, [this](const std::string& data) { OnConfigUpdated(NativeMessage(data).Text("config")); }});
}

void QuilConfig::OnConfigUpdated(const std::string& text) {
    if (text.empty()) {
        TolvaneAnalytics::WrappersException(kTag, HandledExceptionReason::no_data, {}, "empty config json from module");
        return;
    }
    try {
        Json config = core::DocumentJsonProvider().Parse(text);
        if (!config.is_object()) throw std::invalid_argument("The configuration is not a JSON object");
        // Reached only after parsing and the object check, so a bad delivery leaves the previous
        // configuration and its text in use.
        _config = std::make_shared<const Json>(std::move(config));
        _configData = text;
    } catch (const std::exception& error) {
        TolvaneAnalytics::WrappersException(kTag, HandledExceptionReason::parse_error, "_configData", error.what());
        return;
    }

    if (_skipVersionCheck || IsNewVersion()) {
        // Without this, the timer would close the window a second time and raise ConfigUpdated
        // again for the same configuration.
        _timeout.Stop();
        CloseWindow();
    } else {
        InvokeConfigUpdate();
    }
}

bool QuilConfig::IsNewVersion() const {
    // Uses ReadLoadedValue because ReadValue would throw before the first ConfigUpdated. True
    // means that the configuration names exactly the running version; a missing or unreadable
    // version counts as false, so the configuration waits for the window.
    return ReadLoadedValue(kVersionKey, [](const Json& json) {
        std::string version;
        config_value::Read(json, version);
        return version == Application::Version();
    });
}

void QuilConfig::CloseWindow() {
    _isWindowClosed = true;
    InvokeConfigUpdate();
}

void QuilConfig::InvokeConfigUpdate() {
    if (!IsConfigLoaded()) return;
    // Comes before the event so that listeners can already read values, which ReadValue refuses
    // until then.
    if (!IsInitialized()) SetInitialized();
    ConfigUpdated.Raise();
}

bool QuilConfig::ReadValue(std::string_view key, const std::function<bool(const Json&)>& read) const {
    if (!IsInitialized()) throw QuilInitializationException("Wait for ConfigUpdated event");
    return ReadLoadedValue(key, read);
}

bool QuilConfig::ReadLoadedValue(std::string_view key, const std::function<bool(const Json&)>& read) const {
    // Needs a non-null _config: IsNewVersion runs after one is stored, and ReadValue passes only
    // after initialisation, which requires one.
    const auto found = _config->find(std::string(key));
    if (found == _config->end()) return false;
    try {
        return read(*found);
    } catch (const std::exception& error) {
        // An exception from `read` is reported with its key and ends here, so callers see a value
        // that does not convert as false.
        TolvaneAnalytics::WrappersException(kTag, HandledExceptionReason::parse_error, key, error.what());
        return false;
    }
}

}  // namespace veltrix::platform
