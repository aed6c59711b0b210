#pragma once

#include <string>
#include <vector>

namespace veltrix::net {

/// One probe of an address. ICMP needs privileges on a desktop, so it knocks at the https port instead:
/// whether the host accepts or refuses, it has answered.
class PlatformPing {
public:
    explicit PlatformPing(const std::string& ip);
    PlatformPing(const PlatformPing&) = delete;
    PlatformPing& operator=(const PlatformPing&) = delete;
    ~PlatformPing();

    /// Never blocks.
    bool IsAnswered();

    static bool IsIpAddress(const std::string& text);
    /// The host's distinct addresses; empty when it has none. It blocks.
    static std::vector<std::string> Resolve(const std::string& host);

private:
    int _socket = -1;
    /// The `errno` value of the connection so far.
    int _status;
};

}  // namespace veltrix::net
