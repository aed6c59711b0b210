/*
 * Keeps a list of distinct problem texts behind one mutex and logs a text as it enters the list.
 * Reports pass through Record, which drops repeats, so a fault that recurs costs one log line
 * until Clear.
 */
#include "engine/base/Problems.h"

#include <algorithm>
#include <mutex>

#include <fmt/format.h>

#include "engine/base/Log.h"

namespace veltrix::engine {

namespace {

constexpr size_t kMaxProblems = 1000;

std::mutex sMutex;
std::vector<std::string> sProblems;

void Record(LogLevel level, const std::string& text) {
    {
        const std::lock_guard lock(sMutex);
        // At the cap a new text is neither stored nor logged.
        if (sProblems.size() >= kMaxProblems || std::ranges::find(sProblems, text) != sProblems.end()) return;
        sProblems.push_back(text);
    }
    Log::Write(level, text);
}

}  // namespace

void Problems::Report(std::string text) {
    Record(LogLevel::Error, text);
}

void Problems::ReportMissing(std::string_view kind, std::string_view name) {
    Report(fmt::format("Missing {}: {}", kind, name));
}

void Problems::ReportCurrentException() {
    try {
        // Rethrows the exception being handled; outside a catch block this would end the program.
        throw;
    } catch (const std::exception& exception) {
        Record(LogLevel::Exception, fmt::format("Exception: {}", exception.what()));
    } catch (...) {
        Record(LogLevel::Exception, "Exception of an unknown type");
    }
}

std::vector<std::string> Problems::All() {
    const std::lock_guard lock(sMutex);
    return sProblems;
}

void Problems::Clear() {
    const std::lock_guard lock(sMutex);
    sProblems.clear();
}

}  // namespace veltrix::engine
