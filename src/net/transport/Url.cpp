/*
 * Reads addresses strictly, and encodes and decodes their parts. Parse cuts the text into scheme,
 * authority, path and query, and a piece that fails its check makes the whole result empty.
 * ReadHost and RemoveDotSegments bring host and path into one spelling, so that IsLoopback and
 * lookups by host can compare plain strings. The port is checked but not kept as a field.
 */
#include "net/transport/Url.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <ranges>
#include <vector>

#include <arpa/inet.h>
#include <fmt/format.h>

#include "engine/base/Strings.h"

namespace veltrix::net {

namespace {

bool IsAsciiAlpha(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool IsAsciiDigit(char c) {
    return c >= '0' && c <= '9';
}

/// A number in plain digits; `from_chars` alone would take a minus sign too.
std::optional<int> ReadDigits(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be one number: "80a" stops short of the end, and a value too large for
    // int sets the error.
    if (text.empty() || !IsAsciiDigit(text[0]) || error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

/// Printable ASCII but the backslash, which some readers take for a slash.
bool IsPathCharacter(char c) {
    return c > ' ' && c < 0x7f && c != '\\';
}

/// Only a name's own characters: no user, no escapes, nothing that another reader might split elsewhere.
bool IsHostCharacter(char c) {
    return IsAsciiAlpha(c) || IsAsciiDigit(c) || c == '-' || c == '.' || c == '_';
}

/// Dotted decimal, as the transport reads it; other numeric forms ("127.1", "0x7f.0.0.1") name the same machines
/// in other spellings, so they are refused rather than read differently.
bool IsDottedQuad(std::string_view host) {
    int parts = 0;
    for (const std::string_view part : std::views::split(host, '.') | std::views::transform([](auto range) {
                                           return std::string_view(range.begin(), range.end());
                                       })) {
        const std::optional<int> value = ReadDigits(part);
        // An empty part, as in "1..2.3", is no number. A leading zero is refused because some
        // readers take it as octal: "010" is 8 to them and 10 to others.
        if (!value || *value > 255 || (part.size() > 1 && part[0] == '0')) return false;
        ++parts;
    }
    return parts == 4;
}

std::optional<std::string> ReadHost(std::string_view host) {
    if (host.starts_with('[')) {
        // An IPv6 literal, written as the transport writes it back.
        if (!host.ends_with(']')) return std::nullopt;
        const std::string literal(host.substr(1, host.size() - 2));
        in6_addr address{};
        char text[INET6_ADDRSTRLEN];
        if (inet_pton(AF_INET6, literal.c_str(), &address) != 1) return std::nullopt;
        // Writing the parsed address back gives it a single spelling: "[0:0:0:0:0:0:0:1]" becomes
        // "[::1]", the form that IsLoopback compares with.
        if (!inet_ntop(AF_INET6, &address, text, sizeof text)) return std::nullopt;
        return "[" + std::string(text) + "]";
    }
    if (host.empty() || !std::ranges::all_of(host, IsHostCharacter)) return std::nullopt;
    std::string_view last = host.ends_with('.') ? host.substr(0, host.size() - 1) : host;
    last = last.substr(last.rfind('.') == std::string_view::npos ? 0 : last.rfind('.') + 1);
    // A host whose last label starts with a digit must be a dotted quad. The label is found
    // without a final dot but the quad is checked with it, so "127.0.0.1." has five parts and is
    // refused.
    if (!last.empty() && IsAsciiDigit(last[0]) && !IsDottedQuad(host)) return std::nullopt;
    return ToLower(host);
}

/// Drops "." and ".." segments, as the transport does before it sends the path.
std::string RemoveDotSegments(std::string_view path) {
    std::vector<std::string_view> kept;
    // The path is empty or starts with a slash, so the first segment begins at 1. "/a/b/../c"
    // keeps a and b, drops b, adds c and gives "/a/c".
    size_t start = 1;
    while (start <= path.size()) {
        const size_t end = std::min(path.find('/', start), path.size());
        const std::string_view segment = path.substr(start, end - start);
        const bool isLast = end == path.size();
        if (segment == "..") {
            // With nothing kept, ".." is ignored, so a path cannot climb above its root.
            if (!kept.empty()) kept.pop_back();
            // A closing dot segment leaves an empty one, so that the final slash survives:
            // "/a/b/.." gives "/a/".
            if (isLast) kept.emplace_back();
        } else if (segment == ".") {
            if (isLast) kept.emplace_back();
        } else {
            kept.push_back(segment);
        }
        start = end + 1;
    }
    std::string result;
    for (const std::string_view segment : kept) result.append("/").append(segment);
    return result.empty() ? "/" : result;
}

}  // namespace

std::optional<Url> Url::Parse(const std::string& text) {
    // scheme "://" host [":" port] [path] ["?" query] ["#" fragment], strictly: an address that might be read two ways
    // is refused.
    const size_t schemeEnd = text.find("://");
    if (schemeEnd == std::string::npos || schemeEnd == 0 || !IsAsciiAlpha(text[0])) return std::nullopt;
    const std::string_view scheme = std::string_view(text).substr(0, schemeEnd);
    if (!std::ranges::all_of(
            scheme, [](char c) { return IsAsciiAlpha(c) || IsAsciiDigit(c) || c == '+' || c == '-' || c == '.'; })) {
        return std::nullopt;
    }
    std::string_view rest = std::string_view(text).substr(schemeEnd + 3);
    // The fragment is cut off first, so it is neither checked nor kept.
    rest = rest.substr(0, rest.find('#'));
    if (!std::ranges::all_of(rest, IsPathCharacter)) return std::nullopt;

    const size_t authorityEnd = std::min(rest.find_first_of("/?"), rest.size());
    std::string_view authority = rest.substr(0, authorityEnd);
    const size_t portStart = authority.rfind(':');
    // A "]" after the last colon means that the colon belongs to an IPv6 literal: "[::1]" has no
    // port, "[::1]:80" has one.
    if (portStart != std::string_view::npos && authority.find(']', portStart) == std::string_view::npos) {
        const std::string_view port = authority.substr(portStart + 1);
        const std::optional<int> number = ReadDigits(port);
        // An empty port, as in "host:", is let through.
        if (!port.empty() && (!number || *number > 65535)) return std::nullopt;
        authority = authority.substr(0, portStart);
    }
    std::optional<std::string> host = ReadHost(authority);
    if (!host) return std::nullopt;

    const std::string_view pathAndQuery = rest.substr(authorityEnd);
    const size_t queryStart = std::min(pathAndQuery.find('?'), pathAndQuery.size());
    Url url{ToLower(scheme), std::move(*host), RemoveDotSegments(pathAndQuery.substr(0, queryStart))};
    // A lone "?" is dropped. A longer query is appended as written, since dots in it are not path
    // segments.
    if (queryStart + 1 < pathAndQuery.size()) url.pathAndQuery += pathAndQuery.substr(queryStart);
    return url;
}

bool Url::IsLoopback() const {
    return host == "127.0.0.1" || host == "[::1]" || host == "localhost" || host.ends_with(".localhost");
}

std::string Url::EncodePath(std::string_view path) {
    constexpr std::string_view kKeptSymbols = "-._~/";
    std::string encoded;
    for (const char character : path) {
        const auto byte = static_cast<unsigned char>(character);
        // The range check keeps isalnum to ASCII whatever the locale. A "%" becomes "%25", so
        // encoding twice changes the text.
        if ((byte < 0x80 && std::isalnum(byte)) || kKeptSymbols.find(character) != std::string_view::npos) {
            encoded += character;
        } else {
            encoded += fmt::format("%{:02X}", byte);
        }
    }
    return encoded;
}

std::string Url::Decode(std::string_view text) {
    std::string decoded;
    for (size_t i = 0; i < text.size(); ++i) {
        const char* digits = text.data() + i + 1;
        unsigned char byte = 0;
        // Both characters must be hex digits: "%4G" yields only one and "%4" is too short, so both
        // stay as they are. Decoding is a single pass: "%2541" gives "%41".
        if (text[i] == '%' && i + 2 < text.size() && std::from_chars(digits, digits + 2, byte, 16).ptr == digits + 2) {
            decoded += static_cast<char>(byte);
            i += 2;
        } else {
            decoded += text[i];
        }
    }
    return decoded;
}

}  // namespace veltrix::net
