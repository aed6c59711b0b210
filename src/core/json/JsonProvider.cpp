#include "core/json/JsonProvider.h"

#include <mutex>
#include <shared_mutex>
#include <stdexcept>
#include <unordered_map>

#include <nlohmann/json.hpp>

#include "engine/base/Strings.h"

namespace veltrix::core {

namespace {

// Copying and writing a document recurse, so its depth must not be a server's to choose.
constexpr int kMaxDepth = 128;

std::string WriteCompact(const Json& document) {
    return document.dump(-1, ' ', false, Json::error_handler_t::replace);
}

Json ParseBounded(std::string_view text) {
    return Json::parse(text, [](int depth, Json::parse_event_t, Json&) {
        if (depth > kMaxDepth) throw Json::parse_error::create(101, 0, "the document is nested too deeply", nullptr);
        return true;
    });
}

/// The codecs are stateless and shared by every thread, so the readers are too.
struct JsonReaders {
    std::shared_mutex mutex;
    std::unordered_map<TypeKey, JsonReader> byType;
};

JsonReaders& Readers() {
    static JsonReaders readers;
    return readers;
}

}  // namespace

void RegisterJsonReader(TypeKey type, JsonReader reader) {
    JsonReaders& readers = Readers();
    const std::scoped_lock lock(readers.mutex);
    readers.byType[type] = std::move(reader);
}

std::any IJsonProvider::FromJson(std::string_view text, TypeKey type) const {
    JsonReader reader;
    {
        JsonReaders& readers = Readers();
        const std::shared_lock lock(readers.mutex);
        if (const auto found = readers.byType.find(type); found != readers.byType.end()) reader = found->second;
    }
    if (!reader) throw std::invalid_argument("No JSON reader for type " + type.FullName());
    return reader(Parse(text));
}

std::string DocumentJsonProvider::Write(const Json& document) const {
    return WriteCompact(document);
}

Json DocumentJsonProvider::Parse(std::string_view text) const {
    return ParseBounded(text);
}

std::string EngineJsonProvider::Write(const Json& document) const {
    return WriteCompact(document);
}

Json EngineJsonProvider::Parse(std::string_view text) const {
    return IsBlank(text) ? Json::object() : ParseBounded(text);
}

}  // namespace veltrix::core
