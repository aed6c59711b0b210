/*
 * Provides two sinks for log lines: one forwards to the engine's log, the other files text into a
 * buffer per level through `Append`, and both render exceptions with `Describe`.
 */
#include "core/diagnostics/Loggers.h"

#include <stdexcept>

#include "engine/base/Enum.h"
#include "engine/base/Log.h"
#include "engine/base/TypeKey.h"

namespace veltrix::core {

namespace {

std::string Describe(const std::exception& error) {
    return TypeKey::OfObject(error).FullName() + ": " + error.what();
}

// `GetLog` turns the level into an array index, so a value outside the enumeration has to throw
// before it gets that far.
void RequireKnown(LogType logType) {
    if (!IsEnumDefined(logType)) throw std::out_of_range("logType");
}

}  // namespace

void EngineLog::Log(std::string_view message) {
    // Name lookup before `::` ignores functions, so this finds the engine's `Log` and not the
    // method itself.
    Log::Info(message);
}

void EngineLog::LogWarning(std::string_view message) {
    Log::Warning(message);
}

void EngineLog::LogError(std::string_view message) {
    Log::Error(message);
}

void EngineLog::LogException(const std::exception& error) {
    Log::Write(LogLevel::Exception, Describe(error));
}

void StringBuilderLog::LogException(const std::exception& error) {
    Append(LogType::Exception, Describe(error));
}

void StringBuilderLog::Log(std::string_view message, LogType logType) {
    RequireKnown(logType);
    if (logType == LogType::Error) LogError(message);
    if (logType == LogType::Assert) Log(message);
}

std::string StringBuilderLog::GetLog() const {
    // The order is spelled out because the enumeration's numbers do not follow gravity: Exception
    // is 4 yet comes first.
    return GetLog(LogType::Exception) + GetLog(LogType::Error) + GetLog(LogType::Assert) + GetLog(LogType::Warning) +
           GetLog(LogType::Log);
}

std::string StringBuilderLog::GetLog(LogType logType) const {
    RequireKnown(logType);
    return _buffers[static_cast<size_t>(logType)];
}

void StringBuilderLog::Append(LogType logType, std::string_view message) {
    // The closing newline lets `GetLog` join the buffers without separators.
    _buffers[static_cast<size_t>(logType)].append(message).push_back('\n');
}

}  // namespace veltrix::core
