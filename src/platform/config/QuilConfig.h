#pragma once

#include "core/container/KInitializeBase.h"
#include "engine/scene/Routine.h"
#include "platform/bridge/DataUpdater.h"
#include "platform/config/IConfigController.h"

namespace veltrix::platform {

/// The wrapper of the native configuration module. A configuration written for this version of the game is taken at
/// once; any other waits until the start window has closed, in case a current one is on its way.
class QuilConfig : public core::KInitializeBase, public IConfigController {
public:
    static constexpr float kStartWindowSeconds = 3;

    /// The window opens here. With `skipVersionCheck`, every configuration counts as current.
    explicit QuilConfig(bool skipVersionCheck = false);

    bool IsConfigLoaded() const override { return _config && _isWindowClosed; }
    std::string GetParamDictionaryJson() const override { return _configData; }

protected:
    void OnInitialize() override;
    bool ReadValue(std::string_view key, const std::function<bool(const Json&)>& read) const override;

private:
    bool ReadLoadedValue(std::string_view key, const std::function<bool(const Json&)>& read) const;
    void OnConfigUpdated(const std::string& text);
    bool IsNewVersion() const;
    void CloseWindow();
    void InvokeConfigUpdate();

    NativeDataUpdater _updater{AndroidModule::Config, "ConfigInit", "KConfigReceived", "[config]"};
    bool _skipVersionCheck;
    std::string _configData;
    /// Null until one has been parsed.
    std::shared_ptr<const Json> _config;
    RoutineHandle _timeout;
    bool _isWindowClosed = false;
};

}  // namespace veltrix::platform
