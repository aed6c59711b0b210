#include "desktop/DesktopPlatform.h"
#include "desktop/JsonText.h"
#include "desktop/NativeModule.h"

namespace veltrix::desktop {
namespace {

/// No test runs on a desktop, unless the "groups" setting puts the player in some.
class AbModule : public NativeModule {
public:
    explicit AbModule(DesktopPlatform& host) : NativeModule(host, platform::AndroidModule::Ab) {
        Method("AbTestInit", [this] {
            _isStarted = true;
            SendGroups();
        });
    }

private:
    void OnConfigured(const Json& changes) override {
        if (_isStarted && changes.contains("groups")) SendGroups();
    }

    void SendGroups() const { Send("KABTestUpdated", ToText(Settings().value("groups", Json::object()))); }

    bool _isStarted = false;
};

}  // namespace

std::unique_ptr<NativeModule> CreateAbModule(DesktopPlatform& platform) {
    return std::make_unique<AbModule>(platform);
}

}  // namespace veltrix::desktop
