#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace veltrix::net {

/// An absolute address, read strictly and as the transport reads it, so that what is checked is what is contacted:
/// one that two readers might read apart is refused.
struct Url {
    /// Both in lower case.
    std::string scheme;
    std::string host;
    /// Still percent-encoded.
    std::string pathAndQuery;

    static std::optional<Url> Parse(const std::string& text);

    bool IsLoopback() const;

    /// Percent-encodes everything but unreserved characters and "/".
    static std::string EncodePath(std::string_view path);
    /// Leaves malformed escapes, and "+", as they are.
    static std::string Decode(std::string_view text);
};

}  // namespace veltrix::net
