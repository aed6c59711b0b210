#include "net/http/HeaderValidator.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/base/Enum.h"
#include "engine/base/Log.h"

namespace veltrix::net {

HeaderErrorType HeaderValidator::ValidateHeaderKey(std::string_view key) {
    if (IsBlank(key)) return HeaderErrorType::EmptyKey;
    return HttpHeaders::IsToken(key) ? HeaderErrorType::None : HeaderErrorType::IncorrectSymbolsKey;
}

HeaderErrorType HeaderValidator::ValidateHeaderValue(std::string_view value) {
    const bool isPrintable = std::ranges::all_of(value, [](char symbol) { return symbol >= ' ' && symbol <= '~'; });
    const bool isValid = isPrintable && value.find_first_of("\"()\\") == std::string_view::npos;
    return isValid ? HeaderErrorType::None : HeaderErrorType::IncorrectSymbolsValue;
}

HeaderErrorType HeaderValidator::ValidateHeaderKeyValue(std::string_view key, std::string_view value) {
    const HeaderErrorType keyError = ValidateHeaderKey(key);
    return keyError != HeaderErrorType::None ? keyError : ValidateHeaderValue(value);
}

std::optional<HttpHeaders> HeaderValidator::ValidateHeadersWithAnalytics(const HttpHeaders& headers,
                                                                         std::string_view url, bool abortOnError) {
    HttpHeaders valid;
    for (const auto& [key, value] : headers) {
        const HeaderErrorType error = ValidateHeaderKeyValue(key, value);
        if (error == HeaderErrorType::None) {
            valid.Set(key, value);
            continue;
        }
        Log::Error(fmt::format("Invalid header. key: '{}', value: '{}', error: {}, url: '{}'", key, value,
                               EnumName(error), url));
        if (abortOnError) return std::nullopt;
    }
    return valid;
}

std::string HeadersToString(const HttpHeaders& headers) {
    std::string text;
    for (const auto& [key, value] : headers) text += fmt::format("|{} : {}| \n", key, value);
    return text;
}

}  // namespace veltrix::net
