#pragma once

#include <array>
#include <exception>
#include <string>
#include <string_view>

#include "engine/base/Namespace.h"

namespace veltrix::core {

enum class LogType { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };

/// Somewhere to write log lines.
class IQuilLogger {
public:
    virtual ~IQuilLogger() = default;

    virtual void Log(std::string_view message) = 0;
    virtual void LogWarning(std::string_view message) = 0;
    virtual void LogError(std::string_view message) = 0;
    virtual void LogAssert(std::string_view message) = 0;
    virtual void LogException(const std::exception& error) = 0;
};

/// Writes to the engine's log. It drops assertions.
class EngineLog final : public IQuilLogger {
public:
    void Log(std::string_view message) override;
    void LogWarning(std::string_view message) override;
    void LogError(std::string_view message) override;
    void LogAssert(std::string_view /*message*/) override {}
    void LogException(const std::exception& error) override;
};

/// Collects lines in memory, by level.
class StringBuilderLog final : public IQuilLogger {
public:
    void Log(std::string_view message) override { Append(LogType::Log, message); }
    void LogWarning(std::string_view message) override { Append(LogType::Warning, message); }
    void LogError(std::string_view message) override { Append(LogType::Error, message); }
    void LogAssert(std::string_view message) override { Append(LogType::Assert, message); }
    void LogException(const std::exception& error) override;
    /// Keeps only errors and assertions, the latter as plain lines.
    void Log(std::string_view message, LogType logType);

    /// Everything, the gravest level first.
    std::string GetLog() const;
    std::string GetLog(LogType logType) const;

private:
    void Append(LogType logType, std::string_view message);

    std::array<std::string, 5> _buffers;
};

}  // namespace veltrix::core
