#include "core/json/JsonProvider.h"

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

}  // namespace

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
