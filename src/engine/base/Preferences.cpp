#include "engine/base/Preferences.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/base/Json.h"
#include "engine/base/JsonParse.h"
#include "engine/base/Log.h"

namespace veltrix::engine {

namespace {

std::filesystem::path sFile;
Json sValues = Json::object();
bool sChanged = false;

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
    if (!std::exchange(sChanged, false) || sFile.empty()) return;
    // Written beside the file and renamed, so a kill leaves the old values or the new.
    const std::filesystem::path temporary = sFile.string() + ".tmp";
    std::ofstream stream(temporary, std::ios::binary);
    stream << sValues.dump(1, ' ', false, Json::error_handler_t::replace);
    stream.close();
    std::error_code error;
    if (stream) std::filesystem::rename(temporary, sFile, error);
    if (!stream || error) Log::Error("Could not save the preferences");
}

void Preferences::Open(const std::filesystem::path& file) {
    sFile = file;
    std::ifstream stream(file, std::ios::binary);
    sValues = TryParseJson(std::string(std::istreambuf_iterator<char>(stream), {}));
    if (!sValues.is_object()) sValues = Json::object();
    sChanged = false;
}

}  // namespace veltrix::engine
