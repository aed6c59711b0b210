#pragma once

#include <string>

#include "engine/base/DateTime.h"

namespace veltrix::game_data {

/// A wait that ends at `end`, set at `written` (zero when that is not known). A clock set back before `written` would
/// make it longer than it was set for; read through `At`, it never is.
struct TimedWait {
    DateTime end;
    DateTime written;

    bool operator==(const TimedWait&) const = default;

    /// The wait as it stands at `now`: itself, or, when the clock went back before the moment it was set, what was set
    /// started again from `now`, to be kept in its place so that it counts down from there.
    TimedWait At(DateTime now) const;
    /// What is left at `now`, read through `At`; zero once it is over.
    TimeSpan LeftAt(DateTime now) const;
};

/// Named statuses that end at a moment of the wall clock, each in a small file of its own.
/// Failures are logged; a status that cannot be read counts as inactive.
class TimedStatusTracker {
public:
    static constexpr const char* kFolderName = "integrity";

    static std::string FolderPath();

    static void SetStatus(const std::string& key, TimeSpan duration);
    static bool IsActive(const std::string& key);
    /// Zero unless the status is active.
    static TimeSpan GetRemainingTime(const std::string& key);
    static void ResetStatus(const std::string& key);
    /// Whether it was ever set, ended or not.
    static bool HasStatus(const std::string& key);
};

}  // namespace veltrix::game_data
