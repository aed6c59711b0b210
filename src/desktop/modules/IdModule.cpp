#include "desktop/DesktopPlatform.h"
#include "desktop/JsonText.h"
#include "desktop/NativeModule.h"
#include "engine/base/Random.h"

namespace veltrix::desktop {
namespace {

// In lower case, because it is compared with a parameter of a lower-cased deep link.
constexpr std::string_view kAppId = "veltrix";

/// Ids that are made at the first run and stay the same afterwards.
class IdModule : public NativeModule {
public:
    explicit IdModule(DesktopPlatform& host) : NativeModule(host, platform::AndroidModule::Id) {
        Method("GetQuilAppId", [] { return std::string(kAppId); });
        Method("GetKuid", [this] { return StableId("kuid"); });
        Method("SetKuid", [this](const std::string& id) { Store("kuid", id); });
        Method("GetInstallationId", [this] { return StableId("installation_id"); });
        Method("GetAdvertisingId", [this] { return StableId("advertising_id"); });
    }

private:
    std::string StableId(const std::string& key) {
        if (!MutableState()[key].is_string()) Store(key, Random::Shared().Uuid());
        return Settings().value(key, State()[key].get<std::string>());
    }

    void Store(const std::string& key, const std::string& id) {
        MutableState()[key] = id;
        SaveState();
    }
};

}  // namespace

std::unique_ptr<NativeModule> CreateIdModule(DesktopPlatform& platform) {
    return std::make_unique<IdModule>(platform);
}

}  // namespace veltrix::desktop
