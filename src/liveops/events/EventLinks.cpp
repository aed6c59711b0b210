/*
 * Turns two kinds of text, deep links and notification intents, into plain fields inside their
 * constructors, and writes the intent text. A constructor given text keeps the original, then
 * splits a lower-cased copy and returns at the first part that does not fit, which leaves the
 * later fields at their defaults. Ids in both go through one strict number parser.
 */
#include "liveops/events/EventLinks.h"

#include <charconv>

#include <fmt/format.h>

#include "engine/base/Strings.h"

namespace veltrix::events {

namespace {

bool IsWordCharacter(char c) {
    // Bytes of non-ASCII letters count as letters, as they do in a Unicode word class.
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || static_cast<unsigned char>(c) >= 0x80;
}

/// Whether "(?![https?])\w+://.+" matches anywhere: a word that does not begin with a letter of "https" or a
/// "?", then "://" and at least one more character.
bool HasCustomScheme(std::string_view text) {
    for (size_t start = 0; start < text.size(); ++start) {
        if (std::string_view("htps?").find(text[start]) != std::string_view::npos) continue;
        size_t end = start;
        while (end < text.size() && IsWordCharacter(text[end])) ++end;
        // ".+" takes any character but a line feed.
        if (end > start && text.substr(end).starts_with("://") && end + 3 < text.size() && text[end + 3] != '\n') {
            return true;
        }
    }
    return false;
}

std::string Lower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

// The whole text must be a number that fits: "12a", "-1", "4294967296" and an empty text give
// none, while "0" gives 0.
std::optional<uint32_t> ParseUnsigned(std::string_view text) {
    uint32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

EventDeeplink::EventDeeplink(std::optional<std::string_view> link) {
    if (!link) return;
    originalDeeplink = std::string(*link);
    isValid = HasCustomScheme(*link);
    if (!isValid) return;
    const std::string text = Lower(*link);
    const size_t colon = text.find(':');
    urlScheme = text.substr(0, colon);
    const std::string rest = text.substr(std::min(colon + 3, text.size()));
    const size_t question = rest.find('?');
    target = rest.substr(0, question);
    if (question == std::string::npos || question + 1 == rest.size()) return;
    parameters.emplace();
    for (const std::string& piece : Split(rest.substr(question + 1), '&')) {
        const size_t equals = piece.find('=');
        if (equals == 0) continue;
        // "a" and "a=" both store a key without a value. Only the first "=" splits, so "a=b=c"
        // gives "b=c", and a repeated key keeps its last entry.
        if (equals == std::string::npos || equals + 1 == piece.size()) {
            (*parameters)[piece.substr(0, equals)] = std::nullopt;
        } else {
            (*parameters)[piece.substr(0, equals)] = piece.substr(equals + 1);
        }
    }
}

// True with an empty `value` means that the key is there without one. Stored keys are lower case,
// so `key` must be too.
bool EventDeeplink::IsParameter(const std::string& key, std::optional<std::string>& value) const {
    value.reset();
    if (!parameters) return false;
    const auto found = parameters->find(key);
    if (found == parameters->end()) return false;
    value = found->second;
    return true;
}

bool EventDeeplink::IsEventIdParameter(uint32_t& eventId) const {
    eventId = 0;
    std::optional<std::string> value;
    if (!IsParameter(std::string(kEventIdParameter), value) || !value) return false;
    const std::optional<uint32_t> parsed = ParseUnsigned(*value);
    eventId = parsed.value_or(0);
    return parsed.has_value();
}

EventNotificationIntent::EventNotificationIntent(std::optional<std::string_view> intent) {
    if (!intent) return;
    originalIntent = std::string(*intent);
    const std::string text = Lower(*intent);
    const size_t first = text.find(kSeparator);
    if (first == std::string::npos || text.substr(0, first) != kMarker) return;
    const size_t second = text.find(kSeparator, first + 1);
    // In "events_core:12:34" this takes 14 - 11 - 1 = 2 characters. Without a second separator the
    // count is huge and `substr` stops at the end, so "events_core:12" is still valid.
    const std::optional<uint32_t> type = ParseUnsigned(text.substr(first + 1, second - first - 1));
    if (!type) return;
    isValid = true;
    eventTypeId = *type;
    if (second == std::string::npos) return;
    // Further separators stay in the data: "a:b" is kept whole, and the intent stays valid without
    // an event id.
    data = text.substr(second + 1);
    const std::optional<uint32_t> id = ParseUnsigned(data);
    isValidEventId = id.has_value();
    eventId = id.value_or(0);
}

std::string EventNotificationIntent::GetIntentString(uint32_t eventTypeId, uint32_t eventId) {
    return GetIntentString(eventTypeId, std::to_string(eventId));
}

std::string EventNotificationIntent::GetIntentString(uint32_t eventTypeId, std::string_view data) {
    return fmt::format("{}{}{}{}{}", kMarker, kSeparator, eventTypeId, kSeparator, data);
}

}  // namespace veltrix::events
