#pragma once

#include <optional>

#include "net/transport/HttpHeaders.h"

namespace veltrix::net {

/// A key or a value here is always a string, never absent, so the codes 1 and 2 for those cases never arise.
enum class HeaderErrorType { None = 0, EmptyKey = 3, IncorrectSymbolsKey = 4, IncorrectSymbolsValue = 5 };

/// The HTTP provider's rules for headers, which are stricter than the wire's.
struct HeaderValidator {
    static HeaderErrorType ValidateHeaderKey(std::string_view key);
    static HeaderErrorType ValidateHeaderValue(std::string_view value);
    static HeaderErrorType ValidateHeaderKeyValue(std::string_view key, std::string_view value);

    /// The valid headers; each invalid one is logged. With `abortOnError` the first invalid one gives none.
    static std::optional<HttpHeaders> ValidateHeadersWithAnalytics(const HttpHeaders& headers, std::string_view url,
                                                                   bool abortOnError);
};

/// One line for each header, for diagnostics.
std::string HeadersToString(const HttpHeaders& headers);

}  // namespace veltrix::net
