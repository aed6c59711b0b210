/*
 * Converts between JSON values and text, answering unreadable input with an empty object.
 */
#include "desktop/JsonText.h"

#include "engine/base/JsonParse.h"
#include "engine/base/Strings.h"

namespace veltrix::desktop {

std::string ToText(const Json& value) {
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

Json ObjectFromText(std::string_view text) {
    Json value = engine::TryParseJson(text);
    // Only text that failed as sent is altered. Line breaks between tokens become spaces too,
    // which JSON reads the same way.
    if (value.is_discarded()) {
        std::u32string characters = ToUtf32(text);
        std::ranges::replace_if(characters, [](char32_t character) { return character < U' '; }, U' ');
        value = engine::TryParseJson(ToUtf8(characters));
    }
    return value.is_object() ? value : Json::object();
}

}  // namespace veltrix::desktop
