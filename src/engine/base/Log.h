#pragma once

#include <string_view>

#include "engine/base/Event.h"

namespace veltrix::engine {

enum class LogLevel { Info, Warning, Error, Exception };

/// Lines on standard error, from any thread. Info lines show only when VELTRIX_VERBOSE is set.
class Log {
public:
    static void Info(std::string_view message) { Write(LogLevel::Info, message); }
    static void Warning(std::string_view message) { Write(LogLevel::Warning, message); }
    static void Error(std::string_view message) { Write(LogLevel::Error, message); }
    static void Write(LogLevel level, std::string_view message);

    /// Raised for lines written on the main thread.
    static Event<LogLevel, std::string_view>& Received();
};

}  // namespace veltrix::engine
