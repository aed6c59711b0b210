#include "core/json/JsonProvider.h"

#include <mutex>
#include <shared_mutex>
#include <stdexcept>
#include <unordered_map>

#include <nlohmann/json.hpp>

#include "engine/base/JsonParse.h"
#include "engine/base/Strings.h"

namespace veltrix::core {

namespace {

std::string WriteCompact(const Json& document) {
    return document.dump(-1, ' ', false, Json::error_handler_t::replace);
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
    return engine::ParseJson(text);
}

std::string EngineJsonProvider::Write(const Json& document) const {
    return WriteCompact(document);
}

Json EngineJsonProvider::Parse(std::string_view text) const {
    return IsBlank(text) ? Json::object() : engine::ParseJson(text);
}

}  // namespace veltrix::core
