#include "net/transport/Url.h"

#include <cctype>
#include <charconv>
#include <memory>

#include <fmt/format.h>

#include "engine/base/Strings.h"
#include "net/transport/CurlLibrary.h"

namespace veltrix::net {

namespace {

std::string GetPart(CURLU* url, CURLUPart part) {
    char* text = nullptr;
    if (Curl().url_get(url, part, &text, 0) != CURLUE_OK) return {};
    std::string copy = text;
    Curl().free(text);
    return copy;
}

}  // namespace

std::optional<Url> Url::Parse(const std::string& text) {
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(Curl().url(), Curl().url_cleanup);
    if (text.find('\0') != std::string::npos) return std::nullopt;
    if (Curl().url_set(parsed.get(), CURLUPART_URL, text.c_str(), 0) != CURLUE_OK) return std::nullopt;

    Url url{ToLower(GetPart(parsed.get(), CURLUPART_SCHEME)), ToLower(GetPart(parsed.get(), CURLUPART_HOST)),
            GetPart(parsed.get(), CURLUPART_PATH)};
    if (const std::string query = GetPart(parsed.get(), CURLUPART_QUERY); !query.empty()) {
        url.pathAndQuery += "?" + query;
    }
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
