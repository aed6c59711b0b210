#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/base/Json.h"

namespace veltrix::engine {

/// Writing, copying, comparing and destroying a document recurse, so how deep one nests is never the text's to
/// choose: every text the game parses goes through these, whoever wrote it.
inline constexpr int kMaxJsonDepth = 128;

/// What becomes of a value nested deeper than `kMaxJsonDepth`: the whole text is refused, or that value alone is left
/// out of its object or array.
enum class JsonTooDeep : uint8_t { Refuse, Drop };

/// Sees each member's name as it is read, with the number of objects and arrays around it; it may throw to refuse the
/// text. A document keeps only the last of two equal names, so this is where a repeated one shows.
using JsonKeyWatch = std::function<void(int depth, const std::string& key)>;

/// Throws `Document::parse_error` for malformed text, and for text nested too deeply unless `tooDeep` drops it.
/// The time it takes grows with the text alone, whatever the text holds.
template <class Document = Json>
Document ParseJson(std::string_view text, JsonTooDeep tooDeep = JsonTooDeep::Refuse, const JsonKeyWatch& watch = {});

/// A discarded value (`is_discarded`) where `ParseJson` would throw.
template <class Document = Json>
Document TryParseJson(std::string_view text, JsonTooDeep tooDeep = JsonTooDeep::Refuse);

/// Where each member of one ordered object lies. An ordered document keeps its members in a list and looks a name up
/// by going through it, so an object built name by name through the library takes time in the square of its count;
/// whoever builds one of many names does it through this index.
class JsonMemberIndex {
public:
    /// The member named `name` of `object` (an object), added as null at its end if new. The object is to be changed
    /// through this index alone.
    Json& Member(Json& object, const std::string& name);

private:
    std::unordered_map<std::string, size_t> _at;
};

}  // namespace veltrix::engine
