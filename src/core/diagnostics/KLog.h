#pragma once

#include <exception>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/OrderedMap.h"

namespace veltrix::core {

/// The modules' debug output. The product writes none of it; what must be seen goes to `Log`.
class KDebug {
public:
    static constexpr std::string_view kDevLog = "DEV_LOG";
    static constexpr std::string_view kErrorLog = "ERROR_LOG";
    static constexpr std::string_view kEditorLog = "EDITOR_LOG";

    static void Log(std::string_view /*message*/) {}
    static void LogWarning(std::string_view /*message*/) {}
    static void LogError(std::string_view /*message*/) {}
    static void LogException(const std::exception& /*error*/) {}
    static void LogD(std::string_view /*tag*/, std::string_view /*message*/) {}
    static void LogW(std::string_view /*tag*/, std::string_view /*message*/) {}
    static void LogE(std::string_view /*tag*/, std::string_view /*message*/) {}
};

struct LogPair {
    std::string key;
    bool value = false;

    bool operator==(const LogPair&) const = default;
};

/// The registry of log tags, for development tools. It lives in memory only.
class KLog {
public:
    static constexpr std::string_view kSaveKey = "LogSettings.json";

    /// False for every tag in the product, whatever the registry holds, so callers never format their messages.
    static constexpr bool IsLog(std::string_view /*tag*/) { return false; }

    static KLog& GetCurrent();
    static void SetLog(const std::string& tag, bool enabled);
    bool IsLogEnabled(const std::string& tag) const;

    /// Rebuilds `Serialized` from the flags.
    static void Save(KLog& registry = GetCurrent());
    const std::vector<LogPair>& Serialized() const { return _serialized; }
    /// No settings file is ever written, so there is none to remove.
    static void RemoveOldFile() {}

    /// Makes a module's tags known to `UpdateLogTags`.
    static void DeclareTags(const std::vector<std::string>& tags);
    /// Replaces the list with every known tag, sorted.
    static void UpdateLogTags(std::vector<std::string>& tags);

private:
    std::vector<LogPair> _serialized;
    OrderedMap<std::string, bool> _logs;
    std::vector<std::string> _declaredTags;
};

}  // namespace veltrix::core
