/*
 * Hands each event to the listeners inside the program, then appends it to a journal if the
 * consent module agrees. Common properties live in the module's state and are copied into each
 * record as it is written.
 */
#include "desktop/DesktopPlatform.h"
#include "desktop/Journal.h"
#include "desktop/JsonText.h"
#include "desktop/NativeModule.h"

namespace veltrix::desktop {
namespace {

/// Writes events, with the common parameters, to a local journal for as long as the player consents.
class AnalyticsModule : public NativeModule {
public:
    explicit AnalyticsModule(DesktopPlatform& host) : NativeModule(host, platform::AndroidModule::Analytics) {
        // Drops properties left from before, and gives AnalyticsRemoveProperty an object to erase
        // from even if none was ever set.
        MutableState()["properties"] = Json::object();
        Method("AnalyticsSendEvent", [this](const std::string& name, const std::string& json) { Record(name, json); });
        Method("AnalyticsSetProperty",
               [this](const std::string& key, const std::string& value) { MutableState()["properties"][key] = value; });
        Method("AnalyticsRemoveProperty", [this](const std::string& key) { MutableState()["properties"].erase(key); });
    }

private:
    void Record(const std::string& name, const std::string& json) {
        _platform.AnalyticsEventSent.Raise(name, json);
        // Asked for each event, so a withdrawn consent counts from the next one. The listeners
        // above have been told either way.
        if (!_platform.Module("Consent").CallStatic<bool>("HasConsent")) return;
        _journal.Append({{"name", name}, {"params", ObjectFromText(json)}, {"common", State()["properties"]}});
    }

    Journal _journal = _platform.OpenJournal("analytics");
};

}  // namespace

std::unique_ptr<NativeModule> CreateAnalyticsModule(DesktopPlatform& platform) {
    return std::make_unique<AnalyticsModule>(platform);
}

}  // namespace veltrix::desktop
