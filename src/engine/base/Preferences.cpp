#include "engine/base/Preferences.h"

#include <cerrno>
#include <cstring>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/base/FileAccess.h"
#include "engine/base/Json.h"
#include "engine/base/JsonParse.h"
#include "engine/base/Log.h"

namespace veltrix::engine {

namespace {

/// A few dozen settings; a larger file is none of ours.
constexpr size_t kMaxFileSize = 1 << 20;

std::filesystem::path sFile;
Json sValues = Json::object();
bool sChanged = false;
/// The file is there but the system would not give it: the run keeps its values in memory.
bool sHeld = false;

template <class T>
T Get(const std::string& key, const T& fallback, bool (Json::*hasType)() const noexcept) {
    const auto found = sValues.find(key);
    return found != sValues.end() && ((*found).*hasType)() ? found->get<T>() : fallback;
}

void Set(const std::string& key, Json value) {
    Json& slot = sValues[key];
    sChanged |= slot != value || slot.is_number_float() != value.is_number_float();
    slot = std::move(value);
}

}  // namespace

bool Preferences::HasKey(const std::string& key) {
    return sValues.contains(key);
}

int Preferences::GetInt(const std::string& key, int fallback) {
    return Get(key, fallback, &Json::is_number_integer);
}

float Preferences::GetFloat(const std::string& key, float fallback) {
    return Get(key, fallback, &Json::is_number_float);
}

std::string Preferences::GetString(const std::string& key, const std::string& fallback) {
    return Get(key, fallback, &Json::is_string);
}

void Preferences::SetInt(const std::string& key, int value) {
    Set(key, value);
}

void Preferences::SetFloat(const std::string& key, float value) {
    Set(key, value);
}

void Preferences::SetString(const std::string& key, const std::string& value) {
    Set(key, value);
}

void Preferences::DeleteKey(const std::string& key) {
    sChanged |= sValues.erase(key) > 0;
}

void Preferences::DeleteAll() {
    sValues = Json::object();
    sChanged = true;
}

void Preferences::Save() {
    if (!std::exchange(sChanged, false) || sFile.empty() || sHeld) return;
    // Written beside the file and renamed, so a kill leaves the old values or the new.
    if (!FileAccess::ReplaceText(sFile.string(), sValues.dump(1, ' ', false, Json::error_handler_t::replace))) {
        Log::Error("Could not save the preferences");
    }
}

void Preferences::Open(const std::filesystem::path& file) {
    sFile = file;
    // A pipe or a device at the name would hold the start or fill the memory; such a file is read as none.
    const std::optional<std::string> text = FileAccess::ReadText(file.string(), kMaxFileSize);
    const int error = text ? 0 : errno;
    // Mends a loss: a file that the system refused (a permission, a failing disk) was read as none, and the next
    // save replaced the player's settings with the defaults.
    sHeld = error != 0 && FileAccess::IsRefusal(error);
    if (sHeld) {
        Log::Error(
            fmt::format("Could not read the preferences: {}. They are kept as they are, and this run's changes "
                        "are not saved",
                        std::strerror(error)));
    } else if (error != 0 && error != ENOENT) {
        Log::Warning(fmt::format("Could not read the preferences: {}", std::strerror(error)));
    }
    sValues = TryParseJson(text.value_or(""));
    if (!sValues.is_object()) sValues = Json::object();
    sChanged = false;
}

}  // namespace veltrix::engine
