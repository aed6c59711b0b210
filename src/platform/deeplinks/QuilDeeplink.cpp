/*
 * Recognises deep links, takes them apart into scheme, target and parameters, and writes them back
 * as text. TryParseDeeplink checks the text with IsValid first, then lower-cases it and cuts it at
 * the first colon and the first question mark. The scans are written by hand and move through the
 * text in loops, so long links need no deep recursion.
 */
#include "platform/deeplinks/QuilDeeplink.h"

#include <algorithm>
#include <cctype>

#include "engine/base/Strings.h"

namespace veltrix::platform {
namespace {

constexpr std::string_view kSchemeSeparator = "://";
constexpr size_t kNone = std::string_view::npos;

// Takes an unsigned char because std::isalnum is undefined for negative values. Bytes from 0x80 up
// count as word characters, so the bytes of a multi-byte UTF-8 letter stay together.
bool IsWordCharacter(unsigned char character) {
    return character >= 0x80 || std::isalnum(character) || character == '_';
}

std::string_view WordBefore(std::string_view text, size_t end) {
    size_t start = end;
    while (start > 0 && IsWordCharacter(text[start - 1])) --start;
    return text.substr(start, end - start);
}

QuilDeeplink::ParameterMap GetDeeplinkParameters(std::string_view query) {
    QuilDeeplink::ParameterMap parameters;
    for (const std::string& piece : Split(query, '&', false)) {
        const size_t equals = piece.find('=');
        // A piece such as "=5" has no name and is skipped. "a=b=c" is cut at its first equals sign
        // and gives a the value "b=c".
        if (equals == 0) continue;
        parameters.emplace(piece.substr(0, equals), equals == kNone ? "" : piece.substr(equals + 1));
    }
    return parameters;
}

}  // namespace

QuilDeeplink::QuilDeeplink(std::string urlScheme, std::string target, ParameterMap parameters)
    : _urlScheme(std::move(urlScheme)), _target(std::move(target)), _parameters(std::move(parameters)) {}

// The patterns are ^\w+://$ and (?![https?])\w+:\/\/.+ ; std::regex would overflow the stack on a long link.
bool QuilDeeplink::IsValid(std::string_view text) {
    // Each separator is tried in turn, since the word before an earlier one may not qualify. An
    // empty word fails both tests.
    for (size_t at = text.find(kSchemeSeparator); at != kNone; at = text.find(kSchemeSeparator, at + 1)) {
        const std::string_view scheme = WordBefore(text, at);
        const std::string_view rest = text.substr(at + kSchemeSeparator.size());
        const bool isOnlyScheme = !scheme.empty() && scheme.size() == at && (rest.empty() || rest == "\n");
        const bool isAppLink = scheme.find_first_not_of("https") != kNone && !rest.empty() && rest[0] != '\n';
        if (isOnlyScheme || isAppLink) return true;
    }
    return false;
}

std::optional<QuilDeeplink> QuilDeeplink::TryParseDeeplink(std::string_view text) {
    if (!IsValid(text)) return std::nullopt;
    const std::string link = ToLower(text);
    const size_t schemeEnd = link.find(':');
    const size_t targetStart = schemeEnd + kSchemeSeparator.size();
    const size_t targetEnd = std::min(link.find('?'), link.size());
    if (targetEnd < targetStart) return std::nullopt;

    return QuilDeeplink(link.substr(0, schemeEnd), link.substr(targetStart, targetEnd - targetStart),
                        GetDeeplinkParameters(link.substr(std::min(targetEnd + 1, link.size()))));
}

bool QuilDeeplink::TryGetParameter(const std::string& name, std::string& value) const {
    const auto found = _parameters.find(name);
    // A missing name and a parameter without a value both give an empty text; only the result
    // tells them apart.
    value = found == _parameters.end() ? "" : found->second;
    return found != _parameters.end();
}

std::string QuilDeeplink::ToString() const {
    std::string text = _urlScheme + std::string(kSchemeSeparator) + _target;
    char separator = '?';
    for (const auto& [name, value] : _parameters) {
        text += separator + name + '=' + value;
        separator = '&';
    }
    return text;
}

}  // namespace veltrix::platform
