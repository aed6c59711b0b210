/*
 * Turns a message and its text trace into a NativeThrowable and sends it to the crash module. The
 * message is split into name and reason, while the trace is kept whole in the text and also parsed
 * into frames. One regular expression, chosen by the first line, serves the whole trace, and a
 * trace whose first line fits neither form yields no frames.
 */
#include "platform/crash/QuilExceptionLogger.h"

#include <regex>

#include <fmt/format.h>

#include "engine/base/Strings.h"
#include "platform/bridge/AndroidInvoker.h"

namespace veltrix::platform {

/// Where this module's native calls write their arguments when the debug log is on for it.
constexpr LogTag kLogTag("[crash]");

namespace {

// std::regex recurses for every character, so a very long line would overflow the stack.
constexpr size_t kMaxFrameLength = 1000;

// The groups are the class, the method, the file and the line.
const std::regex& FrameRegex(bool withFileInfo) {
    static const std::string kCall = R"(([^\s]+)\.([^\s\.]+)\s?\(.*\))";
    static const std::regex kWithoutFileInfo(kCall);
    static const std::regex kWithFileInfo(kCall + R"( .*[/|\\](.+):(\d+))");
    return withFileInfo ? kWithFileInfo : kWithoutFileInfo;
}

bool MatchesOnce(const std::string& line, const std::regex& pattern) {
    return line.size() <= kMaxFrameLength &&
           std::distance(std::sregex_iterator(line.begin(), line.end(), pattern), std::sregex_iterator()) == 1;
}

std::optional<StackFrame> ParseFrameString(const std::string& line, const std::regex& pattern) {
    std::smatch match;
    // The length is checked again here because only the first line has been through MatchesOnce.
    if (line.size() > kMaxFrameLength || !std::regex_search(line, match, pattern)) return std::nullopt;
    // The pattern without file info has no groups 3 and 4. Indexing them gives an unmatched, empty
    // group, so the class name stands in for the file and the line becomes 0.
    const bool hasFile = match[3].matched && match[3] != "<filename unknown>";
    return StackFrame{match[1], match[2], hasFile ? match[3] : match[1], ParseInt(match[4].str()).value_or(0)};
}

}  // namespace

void QuilExceptionLoggerAndroid::LogException(std::string_view message, std::string_view stackTrace) {
    const auto [name, reason] = GetMessageParts(message);
    const NativeThrowable exception{fmt::format("{} : {}. {}", name, reason, stackTrace),
                                    ParseStackTraceString(stackTrace)};
    AndroidInvoker::CallStatic(AndroidModule::Crashlytics, "LogEngineException", kLogTag, exception);
}

std::pair<std::string, std::string> QuilExceptionLoggerAndroid::GetMessageParts(std::string_view message) {
    // "IOException: disk full: /tmp" gives "IOException" and "disk full: /tmp". A message without
    // a colon gets the name "Exception".
    const size_t colon = message.find(':');
    if (colon == std::string_view::npos) return {"Exception", std::string(message)};
    return {std::string(Trim(message.substr(0, colon))), std::string(Trim(message.substr(colon + 1)))};
}

std::vector<StackFrame> QuilExceptionLoggerAndroid::ParseStackTraceString(std::string_view stackTrace) {
    const std::vector<std::string> lines = Split(stackTrace, '\n');
    if (lines.empty()) return {};
    // If the first line does not fit the pattern with file info, the shorter pattern is taken, and
    // the next check decides whether that one fits.
    const std::regex& pattern = FrameRegex(MatchesOnce(lines.front(), FrameRegex(true)));
    if (!MatchesOnce(lines.front(), pattern)) return {};

    std::vector<StackFrame> frames;
    for (const std::string& line : lines) {
        // Lines that do not fit the chosen pattern are left out, and the other frames keep their
        // order.
        if (auto frame = ParseFrameString(line, pattern)) frames.push_back(std::move(*frame));
    }
    return frames;
}

}  // namespace veltrix::platform
