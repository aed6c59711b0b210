/*
 * Listens to the engine's log and passes exceptions, and errors if the settings ask for them, to a
 * replaceable logger. The logger, settings and repeat counts live in the engine's state, not in
 * the component, so the static methods work without one. Log entries and direct calls both go
 * through LogException, where repeats are filtered out.
 */
#include "platform/crash/QuilCrashlytics.h"

#include "engine/base/Log.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Node.h"

namespace veltrix::platform {
namespace {

constexpr size_t kTraceKeyLength = 100;

struct CrashReporting : Object {
    std::unique_ptr<IQuilExceptionLogger> logger;
    CrashReportSettings settings;
    std::unordered_map<uint32_t, int64_t> seenTraces;
    bool isInitialized = false;

    /// Any lines of a log entry after the first are its stack trace.
    void OnLog(LogLevel level, std::string_view text) {
        if (level != LogLevel::Exception && !(level == LogLevel::Error && settings.errorAsNonFatal)) return;
        const size_t lineEnd = text.find('\n');
        // "A: b\nC.D()" gives the message "A: b" and the trace "C.D()". Without a line break,
        // substr takes the whole text as the message.
        QuilCrashlytics::LogException(text.substr(0, lineEnd), lineEnd == text.npos ? "" : text.substr(lineEnd + 1));
    }
};

CrashReporting& Reporting() {
    return Engine::State<CrashReporting>();
}

}  // namespace

void QuilCrashlytics::Awake() {
    // The flag is set and tested in one step, so later components neither replace the settings nor
    // subscribe again, which would count each entry twice.
    if (std::exchange(Reporting().isInitialized, true)) return;
    GetNode()->KeepAcrossScenes();
    Reporting().settings = _settings;
    Log::Received().Subscribe(&Reporting(), &CrashReporting::OnLog);
}

IQuilExceptionLogger& QuilCrashlytics::Implementation() {
    // Created on first use, so a logger set earlier is kept. Replacing the logger destroys the old
    // one and ends the references handed out to it.
    if (!Reporting().logger) SetImplementation(std::make_unique<QuilExceptionLoggerAndroid>());
    return *Reporting().logger;
}

void QuilCrashlytics::SetImplementation(std::unique_ptr<IQuilExceptionLogger> logger) {
    Reporting().logger = std::move(logger);
}

void QuilCrashlytics::LogException(std::string_view message, std::string_view stackTrace) {
    // Exceptions without a trace would otherwise all count as repeats of the first.
    const std::string_view identity = stackTrace.empty() ? message : stackTrace;
    // Only the first 100 characters are compared, so traces that differ further down count as the
    // same one.
    const auto key = static_cast<uint32_t>(std::hash<std::string_view>()(identity.substr(0, kTraceKeyLength)));

    const int64_t count = ++Reporting().seenTraces[key];
    // With a spamCount of 3, the first and third occurrences are reported, and the second, fourth
    // and later ones are dropped. With 1, this branch comes first and nothing is marked as spam.
    if (count == 1) {
        Implementation().LogException(message, stackTrace);
    } else if (count == Reporting().settings.spamCount) {
        Implementation().LogException("[spam] " + std::string(message), stackTrace);
    }
}

}  // namespace veltrix::platform
