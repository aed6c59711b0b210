/*
 * Probes an address with a non-blocking TCP connection, and resolves hosts to numeric addresses.
 * The constructor starts the connection and records its `errno` value; `IsAnswered` updates that
 * value until the connection has settled.
 */
#include "net/client/ping/PlatformPing.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <memory>

#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/base/Strings.h"

namespace veltrix::net {

namespace {

using AddressList = std::unique_ptr<addrinfo, decltype(&freeaddrinfo)>;

AddressList LookUp(const std::string& host, int flags) {
    const addrinfo hints{.ai_flags = flags, .ai_socktype = SOCK_STREAM};
    addrinfo* first = nullptr;
    const bool isFound = getaddrinfo(std::string(Trim(host)).c_str(), "443", &hints, &first) == 0;
    // A `unique_ptr` does not call its deleter on null, so a failed lookup frees nothing.
    return {isFound ? first : nullptr, freeaddrinfo};
}

}  // namespace

// Starting at `EINVAL` makes text that is not a numeric address read as unanswered.
PlatformPing::PlatformPing(const std::string& ip) : _status(EINVAL) {
    // `AI_NUMERICHOST` rules out a name lookup, which could block here.
    const AddressList address = LookUp(ip, AI_NUMERICHOST);
    if (!address) return;
    _socket = socket(address->ai_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    _status = connect(_socket, address->ai_addr, address->ai_addrlen) == 0 ? 0 : errno;
}

PlatformPing::~PlatformPing() {
    if (_socket >= 0) close(_socket);
}

bool PlatformPing::IsAnswered() {
    pollfd watch{.fd = _socket, .events = POLLOUT};
    // A pending connection becomes writable when it succeeds or fails; the timeout of 0 makes
    // `poll` return at once. A settled status is not asked for again.
    if (_status == EINPROGRESS && poll(&watch, 1, 0) > 0) {
        socklen_t size = sizeof(_status);
        getsockopt(_socket, SOL_SOCKET, SO_ERROR, &_status, &size);
    }
    return _status == 0 || _status == ECONNREFUSED;
}

bool PlatformPing::IsIpAddress(const std::string& text) {
    return LookUp(text, AI_NUMERICHOST) != nullptr;
}

std::vector<std::string> PlatformPing::Resolve(const std::string& host) {
    std::vector<std::string> ips;
    const AddressList addresses = LookUp(host, 0);
    for (const addrinfo* address = addresses.get(); address; address = address->ai_next) {
        std::array<char, NI_MAXHOST> text{};
        // Nonzero means failure, and that address is left out.
        if (getnameinfo(address->ai_addr, address->ai_addrlen, text.data(), text.size(), nullptr, 0, NI_NUMERICHOST)) {
            continue;
        }
        if (std::ranges::find(ips, text.data()) == ips.end()) ips.emplace_back(text.data());
    }
    return ips;
}

}  // namespace veltrix::net
