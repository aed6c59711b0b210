#include "desktop/RemoteConfigFile.h"

#include <fstream>
#include <string_view>
#include <unordered_map>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "desktop/JsonText.h"
#include "engine/assets/BuiltInAssets.h"
#include "engine/base/JsonParse.h"

namespace veltrix::desktop {

namespace {

/// The overrides are a few keys over a shipped file of about a kilobyte; anything near this is no configuration.
constexpr uintmax_t kMaxOverridesSize = 1 << 20;

[[noreturn]] void Refuse(const std::filesystem::path& file, std::string_view why) {
    throw std::runtime_error(fmt::format("{} {}", file.string(), why));
}

/// The file is checked before it is opened: a pipe would block the start, a device would never end.
std::string ReadOverrides(const std::filesystem::path& file) {
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(file, error);
    if (!std::filesystem::exists(status)) Refuse(file, "does not exist");
    if (!std::filesystem::is_regular_file(status)) Refuse(file, "is not a regular file");
    const uintmax_t size = std::filesystem::file_size(file, error);
    if (error) Refuse(file, "cannot be read");
    if (size > kMaxOverridesSize) Refuse(file, fmt::format("is larger than {} bytes", kMaxOverridesSize));
    std::ifstream stream(file, std::ios::binary);
    std::string text(kMaxOverridesSize + 1, '\0');
    stream.read(text.data(), static_cast<std::streamsize>(text.size()));
    if (stream.bad() || (!stream.eof() && !stream)) Refuse(file, "cannot be read");
    // It may have grown since it was measured.
    if (stream.gcount() > static_cast<std::streamsize>(kMaxOverridesSize)) {
        Refuse(file, fmt::format("is larger than {} bytes", kMaxOverridesSize));
    }
    text.resize(stream.gcount());
    return text;
}

/// The changes laid over the configuration as a JSON merge patch does it: an object's members merge by name, a null
/// removes one, anything else replaces. The library's own merge is the ordered object's look-up by name, which
/// `engine::JsonMemberIndex` is there to avoid.
Json Merged(const Json& base, const Json& changes) {
    if (!changes.is_object()) return changes;
    std::unordered_map<std::string_view, const Json*> changed;
    for (const auto& [name, value] : changes.items()) changed[name] = &value;

    Json result = Json::object();
    engine::JsonMemberIndex members;
    const Json empty = Json::object();
    const Json& kept = base.is_object() ? base : empty;
    for (const auto& [name, value] : kept.items()) {
        const auto change = changed.find(name);
        if (change == changed.end()) {
            members.Member(result, name) = value;
        } else {
            if (!change->second->is_null()) members.Member(result, name) = Merged(value, *change->second);
            changed.erase(change);
        }
    }
    for (const auto& [name, value] : changes.items()) {
        if (!value.is_null() && changed.contains(name)) members.Member(result, name) = Merged(nullptr, value);
    }
    return result;
}

}  // namespace

Json LoadRemoteConfig(const std::filesystem::path& overrides) {
    // A damaged installation still starts, on the game's defaults.
    Json config = ObjectFromText(BuiltInAssets::ReadText("config/remote_config.json").value_or(""));
    if (overrides.empty()) return config;

    Json changes;
    try {
        changes = engine::ParseJson(ReadOverrides(overrides));
    } catch (const Json::exception& error) {
        Refuse(overrides, fmt::format("does not hold a JSON object ({})", error.what()));
    }
    if (!changes.is_object()) Refuse(overrides, "does not hold a JSON object");
    return Merged(config, changes);
}

}  // namespace veltrix::desktop
