#include "game_data/time/TimedStatusTracker.h"

#include <algorithm>
#include <map>

#include <fmt/format.h>

#include "core/app/ApplicationUtils.h"
#include "core/files/Directory.h"
#include "core/files/File.h"
#include "core/files/Path.h"
#include "core/files/SafePath.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/scene/Engine.h"

namespace veltrix::game_data {

namespace {

struct StatusCache {
    std::map<std::string, DateTime> endByKey;
    /// Each key's file, named once: a key without a status is looked for on disk at every ask, which the menu makes
    /// every second.
    std::map<std::string, std::string, std::less<>> fileByKey;
};

std::map<std::string, DateTime>& Cache() {
    return Engine::State<StatusCache>().endByKey;
}

const std::string& FilePath(const std::string& key) {
    auto& files = Engine::State<StatusCache>().fileByKey;
    if (const auto found = files.find(key); found != files.end()) return found->second;
    return files.emplace(key, core::SafePath::Combine(TimedStatusTracker::FolderPath(), key + ".dat")).first->second;
}

void LogFailure(std::string_view action, const std::string& key, const std::exception& error) {
    Log::Error(fmt::format("[TimedStatusTracker] Failed to {} for {}: {}", action, key, error.what()));
}

/// The file holds "end|written", both in ticks; older ones only the end.
std::optional<DateTime> ParseEnd(std::string_view text) {
    const std::vector<std::string> numbers = Split(text, '|');
    const auto isNumber = [](const std::string& number) { return ParseInt64(number).has_value(); };
    if (numbers.empty() || numbers.size() > 2 || !std::ranges::all_of(numbers, isNumber)) return std::nullopt;
    return DateTime{*ParseInt64(numbers.front())};
}

std::optional<DateTime> FindEnd(const std::string& key) {
    if (Cache().contains(key)) return Cache().at(key);
    try {
        const std::string& path = FilePath(key);
        if (!core::File::Exists(path)) return std::nullopt;
        const std::optional<DateTime> end = ParseEnd(core::File::ReadAllText(path));
        if (end) Cache()[key] = *end;
        return end;
    } catch (const std::exception& error) {
        LogFailure("check status", key, error);
        return std::nullopt;
    }
}

}  // namespace

std::string TimedStatusTracker::FolderPath() {
    return core::Path::Combine(core::ApplicationUtils::SaveDirectory(), kFolderName);
}

void TimedStatusTracker::SetStatus(const std::string& key, TimeSpan duration) {
    const DateTime now = DateTime::UtcNow();
    const DateTime end = now + duration;
    try {
        core::Directory::Create(FolderPath());
        core::File::WriteTextAtomically(FilePath(key), fmt::format("{}|{}", end.ticks, now.ticks));
        Cache()[key] = end;
    } catch (const std::exception& error) {
        LogFailure("set status", key, error);
    }
}

bool TimedStatusTracker::IsActive(const std::string& key) {
    return GetRemainingTime(key) > TimeSpan();
}

TimeSpan TimedStatusTracker::GetRemainingTime(const std::string& key) {
    const std::optional<DateTime> end = FindEnd(key);
    const DateTime now = DateTime::UtcNow();
    return end && now < *end ? *end - now : TimeSpan();
}

void TimedStatusTracker::ResetStatus(const std::string& key) {
    Cache().erase(key);
    try {
        core::File::Delete(FilePath(key));
    } catch (const std::exception& error) {
        LogFailure("reset status", key, error);
    }
}

bool TimedStatusTracker::HasStatus(const std::string& key) {
    try {
        return Cache().contains(key) || core::File::Exists(FilePath(key));
    } catch (const std::exception& error) {
        LogFailure("check existence", key, error);
        return false;
    }
}

}  // namespace veltrix::game_data
