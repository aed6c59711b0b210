#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace veltrix::net {

/// The cached-content module's analytics, for any thread.
struct KvcsAnalytics {
    /// Sent by name.
    enum class Reason { no_data, invalid_value, parse_error, no_file, read_exception, write_exception };

    static void SendGameHandledException(Reason reason, std::optional<std::string_view> object,
                                         std::optional<std::string_view> message);
    static void SendCrcFailed(std::string_view path, uint32_t expectedCrc, uint32_t computedCrc, std::string_view cdn);
};

}  // namespace veltrix::net
