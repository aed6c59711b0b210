#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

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

}  // namespace veltrix::engine
