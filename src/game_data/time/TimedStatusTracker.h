#pragma once

#include <string>

#include "engine/base/DateTime.h"

namespace veltrix::game_data {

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
