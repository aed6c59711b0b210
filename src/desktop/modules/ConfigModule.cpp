/*
 * Keeps one merged configuration document and sends it, along with the time, when the game calls
 * ConfigInit. Later changes arrive through OnConfigured, which sends again only what they touch.
 */
#include "desktop/DesktopPlatform.h"
#include "desktop/JsonText.h"
#include "desktop/NativeModule.h"
#include "desktop/RemoteConfigFile.h"
#include "desktop/UnixTime.h"

namespace veltrix::desktop {
namespace {

/// Serves the shipped remote configuration, and this computer's clock as the server's.
class ConfigModule : public NativeModule {
public:
    // An unreadable override file makes LoadRemoteConfig throw, and then no module is created.
    explicit ConfigModule(DesktopPlatform& host)
        : NativeModule(host, platform::AndroidModule::Config), _config(LoadRemoteConfig(host.Options().configFile)) {
        Method("ConfigInit", [this] {
            _isStarted = true;
            SendConfig();
            SendServerDate();
        });
        Method("GetActualDate", [this] {
            return ToText({{"timestamp", ServerTime()}, {"isReliable", Settings().value("time_reliable", true)}});
        });
    }

private:
    void OnConfigured(const Json& changes) override {
        if (changes.contains("values")) {
            // Merged even before ConfigInit, so that the first send includes it. In a merge patch,
            // null removes a key, objects merge and arrays are replaced whole.
            _config.merge_patch(changes["values"]);
            if (_isStarted) SendConfig();
        }
        if (_isStarted && changes.contains("time_offset")) SendServerDate();
    }

    int64_t ServerTime() const { return UnixNow() + Settings().value<int64_t>("time_offset", 0); }
    // The configuration travels as a string inside the JSON message, so the receiver has to parse
    // twice.
    void SendConfig() const { Send("KConfigReceived", ToText({{"config", ToText(_config)}})); }
    void SendServerDate() const { Send("KDidUpdateServerDate", ToText({{"timestamp", ServerTime()}})); }

    Json _config;
    bool _isStarted = false;
};

}  // namespace

std::unique_ptr<NativeModule> CreateConfigModule(DesktopPlatform& platform) {
    return std::make_unique<ConfigModule>(platform);
}

}  // namespace veltrix::desktop
