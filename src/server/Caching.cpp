/*
 * Tags answers and replaces them with an empty 304 when the request shows that the client holds
 * the same tag. One form of Cached hashes a finished body; the other compares a given version
 * first and makes the answer only on a miss.
 */
#include "server/Caching.h"

#include <fmt/format.h>

#include "core/hashing/Crc32Algorithm.h"
#include "engine/base/Strings.h"

namespace veltrix::server {

namespace {

std::string_view Unquoted(std::string_view tag) {
    // W/"a1" and "a1" both become a1; a lone quote mark stays as it is.
    if (tag.starts_with("W/")) tag.remove_prefix(2);
    if (tag.size() >= 2 && tag.front() == '"' && tag.back() == '"') tag = tag.substr(1, tag.size() - 2);
    return tag;
}

/// "If-None-Match" may list several tags, or "*" for any; weak tags count as their strong forms.
bool IsHeld(const Request& request, std::string_view tag) {
    const std::string* held = request.headers.Find("If-None-Match");
    if (!held) return false;
    for (const std::string& item : Split(*held, ',')) {
        if (Trim(item) == "*" || Unquoted(Trim(item)) == tag) return true;
    }
    return false;
}

Response Tagged(Response answer, std::string_view tag, std::string_view tagHeader) {
    answer.headers.Set(tagHeader, fmt::format("\"{}\"", tag));
    return answer;
}

}  // namespace

std::string TagOf(ByteView bytes) {
    // The size follows in hex: a body of 255 bytes ends in "-ff".
    return fmt::format("{:08x}-{:x}", core::Crc32Algorithm::Compute(bytes), bytes.size());
}

Response Cached(const Request& request, Response answer, std::string_view tagHeader) {
    if (answer.status != 200) return answer;
    // Taken before the body is moved away below.
    const std::string tag = TagOf(answer.body);
    return Tagged(IsHeld(request, tag) ? Response::Status(304) : std::move(answer), tag, tagHeader);
}

Response Cached(const Request& request, std::string_view version, const std::function<Response()>& answer,
                std::string_view tagHeader) {
    // Stripped so that a version already in quotes is not quoted twice by Tagged.
    const std::string_view tag = Unquoted(version);
    if (IsHeld(request, tag)) return Tagged(Response::Status(304), tag, tagHeader);
    Response made = answer();
    return made.status == 200 ? Tagged(std::move(made), tag, tagHeader) : made;
}

}  // namespace veltrix::server
