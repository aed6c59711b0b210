#pragma once

#include <optional>
#include <string>

namespace veltrix::storage {

/// A record's logical path, split. No file of that very name exists: only its numbered copies do.
struct PathData {
    std::string fullPath;
    std::string pathToDirectory;
    std::string fileName;

    /// Nothing for a path without a folder or a file name.
    static std::optional<PathData> TryCreate(const std::string& fullPath);

    /// The copy with this number, such as "Profile_back02".
    std::string CopyPath(int id) const;

    /// Where a write is prepared before it joins the copies.
    std::string StagingPath() const;

    /// What the copies' seals name the record by: its path within the data folder, which stays the same when the
    /// folder moves. A path outside it names itself.
    std::string RecordName() const;

    bool operator==(const PathData&) const = default;
};

inline constexpr std::string_view kBackupPostfix = "_back";

}  // namespace veltrix::storage
