#include "desktop/RemoteConfigFile.h"

#include "core/files/File.h"
#include "desktop/JsonText.h"
#include "engine/assets/BuiltInAssets.h"

namespace veltrix::desktop {

Json LoadRemoteConfig(const std::filesystem::path& overrides) {
    // A damaged installation still starts, on the game's defaults.
    Json config = ObjectFromText(BuiltInAssets::ReadText("config/remote_config.json").value_or(""));
    if (overrides.empty()) return config;

    const Json changes = Json::parse(core::File::ReadAllText(overrides), nullptr, false);
    if (!changes.is_object()) throw std::runtime_error(overrides.string() + " does not hold a JSON object");
    config.merge_patch(changes);
    return config;
}

}  // namespace veltrix::desktop
