#pragma once

#include <string_view>

namespace veltrix::net {

class HttpTransfer;

struct KNetworkAnalytics {
    static void RequestError(const HttpTransfer& transfer);
    static void InvalidHeader(std::string_view url, std::string_view key, std::string_view value,
                              std::string_view message);
};

}  // namespace veltrix::net
