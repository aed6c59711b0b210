/*
 * Fills settings structs from JSON and writes JSON from them, by way of types registered by name.
 * `Parse` hands a reader for the whole document to the type's `read`, which descends through
 * `Member` and `Element`; each step extends a path that error messages quote. `Check` makes the
 * same run but also gathers members that the struct doesn't know. Readers and writers only point
 * into a document that the calling function owns, so they must not outlive it. A mutex guards the
 * registry.
 */
#include "engine/assets/Settings.h"

#include <mutex>
#include <stdexcept>

#include <nlohmann/json.hpp>

namespace veltrix::engine {
namespace {

struct Registry {
    std::mutex mutex;
    /// Map nodes stay put, so callers may keep references to the types.
    std::map<std::string, SettingsTypes::Type, std::less<>> types;
};

// Made at the first call, so types can be added even while other files' static objects are still
// being set up.
Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

}  // namespace

bool SettingsReader::IsNull() const {
    return _json->is_null();
}

bool SettingsReader::IsBool() const {
    return _json->is_boolean();
}

bool SettingsReader::IsNumber() const {
    return _json->is_number();
}

// True for unsigned whole numbers too, but not for 2.0, which JSON parsing stores as a
// floating-point number.
bool SettingsReader::IsInteger() const {
    return _json->is_number_integer();
}

bool SettingsReader::IsText() const {
    return _json->is_string();
}

bool SettingsReader::IsArray() const {
    return _json->is_array();
}

bool SettingsReader::IsObject() const {
    return _json->is_object();
}

// Ask the matching test before this and the other getters. On the wrong kind of value they throw
// the library's exception, not the `BundleError` that `Check` and the bundle's loader catch.
bool SettingsReader::Bool() const {
    return _json->get<bool>();
}

double SettingsReader::Number() const {
    return _json->get<double>();
}

int64_t SettingsReader::Integer() const {
    // Non-negative whole numbers are parsed as unsigned, so 9223372036854775808 arrives intact,
    // and the conversion below would make it negative.
    if (_json->is_number_unsigned() && _json->get<uint64_t>() > uint64_t(std::numeric_limits<int64_t>::max())) {
        Fail("a whole number in range");
    }
    return _json->get<int64_t>();
}

std::string SettingsReader::Text() const {
    return _json->get<std::string>();
}

size_t SettingsReader::Size() const {
    return _json->size();
}

// The index must be below `Size`, as the access is unchecked. Element 2 of "Game.levels" gets the
// path "Game.levels[2]".
SettingsReader SettingsReader::Element(size_t index) const {
    return {(*_json)[index], _path + "[" + std::to_string(index) + "]", _unknown};
}

// Gives nothing when the key is absent or the value is no object. A member that is present but
// null still gives a reader, so `IsNull` tells the two apart.
std::optional<SettingsReader> SettingsReader::Member(std::string_view key) const {
    const auto found = _json->find(key);
    if (found == _json->end()) return std::nullopt;
    return SettingsReader(*found, _path + "." + std::string(key), _unknown);
}

std::vector<std::string> SettingsReader::Keys() const {
    std::vector<std::string> keys;
    for (const auto& [key, value] : _json->items()) keys.push_back(key);
    return keys;
}

void SettingsReader::NoteUnknown(const std::vector<std::string_view>& known) const {
    // Only `Check` passes a list, so in `Parse` unknown members are skipped without a word.
    if (!_unknown) return;
    for (const auto& [key, value] : _json->items()) {
        // "$type" names the struct for the packer.
        if (key != "$type" && std::ranges::find(known, key) == known.end()) {
            _unknown->push_back(_path + "." + key + " is no member");
        }
    }
}

// Never returns. With the path "Game.speed" and "a number" the message is "Game.speed must be a
// number".
void SettingsReader::Fail(std::string_view expected) const {
    throw BundleError(_path + " must be " + std::string(expected));
}

void SettingsWriter::SetNull() {
    *_json = nullptr;
}

void SettingsWriter::SetBool(bool value) {
    *_json = value;
}

void SettingsWriter::SetNumber(double value) {
    *_json = value;
}

void SettingsWriter::SetInteger(int64_t value) {
    *_json = value;
}

void SettingsWriter::SetText(std::string_view value) {
    *_json = value;
}

void SettingsWriter::MakeArray() {
    *_json = Json::array();
}

void SettingsWriter::MakeObject() {
    *_json = Json::object();
}

// A null value turns into an array at the first append. Finish with the returned writer before
// appending again, since a growing array may move its elements and leave that writer pointing at
// nothing.
SettingsWriter SettingsWriter::Append() {
    return SettingsWriter(_json->emplace_back());
}

// Makes the member, as null, if it isn't there yet, and turns a null value into an object first.
SettingsWriter SettingsWriter::Member(std::string_view key) {
    return SettingsWriter((*_json)[std::string(key)]);
}

const SettingsTypes::Type& SettingsTypes::Add(Type type) {
    Registry& registry = TheRegistry();
    const std::scoped_lock lock(registry.mutex);
    // An existing entry is kept, so adding the same struct twice gives the first one. The
    // comparison is of the type infos themselves, since one type may have several at different
    // addresses.
    const auto [entry, isNew] = registry.types.try_emplace(type.name, type);
    if (!isNew && *entry->second.cppType != *type.cppType) {
        throw std::logic_error("Two settings structs are named " + type.name);
    }
    return entry->second;
}

const SettingsTypes::Type* SettingsTypes::Find(std::string_view name) {
    Registry& registry = TheRegistry();
    const std::scoped_lock lock(registry.mutex);
    const auto found = registry.types.find(name);
    return found == registry.types.end() ? nullptr : &found->second;
}

std::vector<std::string> SettingsTypes::Names() {
    Registry& registry = TheRegistry();
    const std::scoped_lock lock(registry.mutex);
    std::vector<std::string> names;
    for (const auto& [name, type] : registry.types) names.push_back(name);
    return names;
}

// The document ends with this call, so `read` must copy what it keeps.
std::shared_ptr<void> SettingsTypes::Parse(const Type& type, std::string_view json) {
    const Json document = ParseBundleJson(json);
    return type.read(SettingsReader(document, type.name));
}

std::vector<std::string> SettingsTypes::Check(std::string_view typeName, std::string_view json) {
    const Type* const type = Find(typeName);
    if (!type) return {"No settings struct is named " + std::string(typeName)};
    std::vector<std::string> problems;
    try {
        const Json document = ParseBundleJson(json);
        // The struct made is dropped; only the complaints count. The first `Fail` ends the run, so
        // the list holds at most one such error, after the unknown members noted until then. An
        // empty list means that none were found.
        type->read(SettingsReader(document, type->name, &problems));
    } catch (const BundleError& error) {
        problems.emplace_back(error.what());
    }
    return problems;
}

// If `write` sets nothing, the text is "null".
std::string SettingsTypes::Write(const std::function<void(SettingsWriter)>& write) {
    Json json;
    write(SettingsWriter(json));
    return json.dump();
}

}  // namespace veltrix::engine
