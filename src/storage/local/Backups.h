#pragma once

#include <span>

#include "storage/local/PathData.h"
#include "storage/local/SortedBackups.h"

namespace veltrix::storage {

class AnalyticEvents;

/// The copies of one file, as one operation found them.
class Backups {
public:
    struct Listing {
        SortedBackups copies;
        /// Files that look like copies but do not end in a number.
        std::vector<std::string> wronglyNamed;
    };

    /// No copies.
    explicit Backups(std::string fullPath = {});

    /// Lists and orders the copies, reports wrongly named ones and deletes those beyond `saveFilesCount`.
    /// Throws when the folder cannot be listed.
    Backups(PathData path, int saveFilesCount, AnalyticEvents& analytic);

    static Listing FindBackups(const PathData& path);

    /// Whether the name ends in "_back" and two more characters.
    static bool LooksLikeCopy(std::string_view file);

    const std::string& FullPath() const { return _path.fullPath; }
    const PathData& Path() const { return _path; }
    const SortedBackups& Sorted() const { return _sorted; }
    bool IsEmpty() const { return Count() == 0; }
    /// The copy count the list was made for; -1 for a list made without a folder.
    int SaveFilesCount() const { return _saveFilesCount; }

    /// The path of the copy the next write creates.
    std::string GetWritePath() const;
    int Count() const { return _sorted.Count(); }

    /// Reads go from the latest copy backwards; this is how many have been tried. Every walk takes the copies in
    /// that one order and each result carries the count it reached, so the count names the copies already read,
    /// as a list of their paths would: a restore after a decode failure starts past them.
    int CheckedCount() const { return _checkedCount; }
    bool HasUnchecked() const { return _checkedCount < Count(); }

    /// The path of the latest copy not yet read, which counts as read from now on.
    std::string TakeUnchecked();

private:
    void OrderFullRingByAge(int saveFilesCount);

    PathData _path;
    SortedBackups _sorted;
    int _saveFilesCount = -1;
    int _checkedCount = 0;
};

/// Deletes files, reporting each failure as "delete_failure".
struct DataRemover {
    AnalyticEvents& analytic;

    /// False when the file is still there. A missing file, or no path at all, is no failure.
    bool DeleteFile(const std::string& path) const;
    void DeleteFiles(std::span<const std::string> paths) const;
};

}  // namespace veltrix::storage
