/*
 * Declares the awards module's analytics events and the enums that fill their parameters. The
 * methods are static and share no state in this class, so they need no instance and no order among
 * themselves.
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace veltrix::awards {

// The lower-case names are the reported values themselves: retry is sent as "retry", not as 2.
enum class AwardsActions { back = 0, dc_calendar = 1, retry = 2 };
enum class ToastType { offline = 0, error = 1 };
// Numbering starts at 1, so a zero-initialised reason matches no enumerator.
enum class AwardsLoadFailReason { server = 1, disk_space = 2, config_error = 3, content = 4 };
enum class GameHandledException {
    no_data = 0,
    invalid_value = 1,
    parse_error = 2,
    serialize_error = 3,
    no_file = 4,
    read_exception = 5,
    write_exception = 6,
    download_error = 7,
};
enum class MigrationExceptionMessage { no_awards = 0, missing_awards = 1, excess_awards = 2, unknown_award = 3 };

/// The module's analytics events. Each carries "module_ver".
class AwardsAnalytics {
public:
    static void Open();
    static void Action(AwardsActions action);
    static void ToastShow(ToastType type);
    // Takes free space in bytes, while the event carries mebibytes.
    static void DownloadSuccess(int64_t uid, int64_t seconds, int64_t freeBytes);
    // The message is sent even when empty, unlike that of SendGameHandledException.
    static void DownloadError(int64_t uid, AwardsLoadFailReason reason, const std::string& message, int64_t seconds);
    /// "object" and "message" go out only when not empty.
    static void SendGameHandledException(std::string_view source, GameHandledException reason,
                                         const std::string& object = {}, const std::string& message = {});
};

}  // namespace veltrix::awards
