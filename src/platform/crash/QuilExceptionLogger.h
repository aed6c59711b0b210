#pragma once

#include <utility>

#include "platform/bridge/NativeClass.h"

namespace veltrix::platform {

/// Where crash reports go.
class IQuilExceptionLogger {
public:
    virtual ~IQuilExceptionLogger() = default;

    virtual void LogException(std::string_view message, std::string_view stackTrace) = 0;
};

/// Turns a message and a text stack trace into a native exception and hands it to the crash module.
class QuilExceptionLoggerAndroid : public IQuilExceptionLogger {
public:
    void LogException(std::string_view message, std::string_view stackTrace) override;

    /// The exception's name and reason, split at the first colon.
    static std::pair<std::string, std::string> GetMessageParts(std::string_view message);
    /// The first line decides whether frames are read with or without their file and line.
    static std::vector<StackFrame> ParseStackTraceString(std::string_view stackTrace);
};

}  // namespace veltrix::platform
