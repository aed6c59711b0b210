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

/// A status's end and the moment it was set (0 when an older file did not say).
using Status = TimedWait;

struct StatusCache {
    /// The tracker's first use in a run makes its folder; one that cannot be made shows at the first write.
    StatusCache() {
        try {
            core::Directory::Create(TimedStatusTracker::FolderPath());
        } catch (const std::exception&) {
        }
    }

    std::map<std::string, Status> byKey;
    /// Each key's file, named once: a key without a status is looked for on disk at every ask, which the menu makes
    /// every second.
    std::map<std::string, std::string, std::less<>> fileByKey;
};

std::map<std::string, Status>& Cache() {
    return Engine::State<StatusCache>().byKey;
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
std::optional<Status> Parse(std::string_view text) {
    const std::vector<std::string> numbers = Split(text, '|');
    const auto isNumber = [](const std::string& number) { return ParseInt64(number).has_value(); };
    if (numbers.empty() || numbers.size() > 2 || !std::ranges::all_of(numbers, isNumber)) return std::nullopt;
    return Status{DateTime{*ParseInt64(numbers.front())},
                  DateTime{numbers.size() == 2 ? *ParseInt64(numbers.back()) : 0}};
}

void Write(const std::string& key, Status status) {
    core::Directory::Create(TimedStatusTracker::FolderPath());
    core::File::WriteTextAtomically(FilePath(key), fmt::format("{}|{}", status.end.ticks, status.written.ticks));
    Cache()[key] = status;
}

std::optional<Status> Find(const std::string& key) {
    if (const auto found = Cache().find(key); found != Cache().end()) return found->second;
    try {
        const std::string& path = FilePath(key);
        if (!core::File::Exists(path)) return std::nullopt;
        const std::optional<Status> status = Parse(core::File::ReadAllText(path));
        if (status) Cache()[key] = *status;
        return status;
    } catch (const std::exception& error) {
        LogFailure("check status", key, error);
        return std::nullopt;
    }
}

}  // namespace

TimedWait TimedWait::At(DateTime now) const {
    if (now >= end || now >= written) return *this;
    // The clock is before the moment the wait was set, so it went back: counted from the end alone, a 6-hour wait
    // set two days later waited two days and six hours. What is left is at most what was set, and the wait starts
    // again from now with it, so that it counts down from here rather than stand still until the clock is back.
    return {now + (end - written), now};
}

TimeSpan TimedWait::LeftAt(DateTime now) const {
    const TimedWait held = At(now);
    return now >= held.end ? TimeSpan() : held.end - now;
}

std::string TimedStatusTracker::FolderPath() {
    return core::Path::Combine(core::ApplicationUtils::SaveDirectory(), kFolderName);
}

void TimedStatusTracker::SetStatus(const std::string& key, TimeSpan duration) {
    const DateTime now = DateTime::UtcNow();
    try {
        Write(key, {now + duration, now});
    } catch (const std::exception& error) {
        LogFailure("set status", key, error);
    }
}

bool TimedStatusTracker::IsActive(const std::string& key) {
    return GetRemainingTime(key) > TimeSpan();
}

TimeSpan TimedStatusTracker::GetRemainingTime(const std::string& key) {
    const std::optional<Status> status = Find(key);
    if (!status) return TimeSpan();
    const DateTime now = DateTime::UtcNow();
    const Status held = status->At(now);
    if (held != *status) {
        Cache()[key] = held;
        try {
            Write(key, held);
        } catch (const std::exception& error) {
            LogFailure("set status", key, error);
        }
    }
    return held.LeftAt(now);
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
