#pragma once

#include "platform/analytics/AnalyticsValue.h"

namespace veltrix::platform {

/// The older, shorter list of reasons. Its numbers differ from those of `HandledExceptionReason`.
enum class GameHandledReason : int32_t {
    no_data,
    invalid_value,
    parse_error,
    no_file,
    read_exception,
    write_exception,
    download_error,
};

/// The older way to send "game_handled_exception": it cleans its texts, and puts the version before them.
class AnalyticsEvents {
public:
    static void SendCustomHandledException(std::string_view module, std::string_view source, std::string_view reason,
                                           OptionalText object = {}, OptionalText message = {},
                                           OptionalText version = {});
    static void SendGameHandledException(std::string_view source, GameHandledReason reason, OptionalText object = {},
                                         OptionalText message = {});
    static void SendModuleHandledException(std::string_view module, std::string_view source, GameHandledReason reason,
                                           OptionalText object = {}, OptionalText message = {},
                                           OptionalText version = {});
    /// Sends nothing: the wrappers report through `TolvaneAnalytics::WrappersException`.
    static void SendWrapperException(std::string_view, GameHandledReason, OptionalText = {}, OptionalText = {}) {}
};

}  // namespace veltrix::platform
