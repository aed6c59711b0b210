/*
 * Turns plain legacy files into the numbered copies of one record. The request is checked first,
 * then the target is searched for copies, and only after that are files moved and the surplus
 * deleted, so either refusal leaves the legacy files untouched. An exception from any of the file
 * steps ends as a reported failure and false.
 */
#include "storage/local/Migration.h"

#include <algorithm>

#include "core/files/Directory.h"
#include "core/files/File.h"
#include "core/files/SafePath.h"
#include "storage/local/AnalyticEvents.h"

namespace veltrix::storage {

bool MigrationInfo::IsValid() const {
    return core::SafePath::IsSafeName(targetFileName) && targetDirectory.starts_with('/') &&
           !fullPathsFromEarlyToLate.empty();
}

Migration::Migration(int saveFilesCount, AnalyticEvents& analytic)
    : _saveFilesCount(saveFilesCount), _analytic(analytic) {}

bool Migration::TryMigrate(const MigrationInfo& info) const {
    if (!info.IsValid()) {
        _analytic.SendMigrationFailure(info, MigrationFailureReason::InvalidMigrationInfo);
        return false;
    }
    try {
        return TryMoveAndDeleteFiles(info);
    } catch (const std::exception& error) {
        _analytic.SendMigrationFailure(info, MigrationFailureReason::Undefined, error.what());
        return false;
    }
}

bool Migration::TryMoveAndDeleteFiles(const MigrationInfo& info) const {
    const PathData target{core::SafePath::Combine(info.targetDirectory, info.targetFileName), info.targetDirectory,
                          info.targetFileName};
    // Any copy counts: a ring that has moved on from 00 would take the legacy file for its latest record.
    if (Backups::FindBackups(target).copies.Count() > 0) {
        _analytic.SendMigrationFailure(info, MigrationFailureReason::DataAlreadyExistsOnDisk);
        return false;
    }
    core::Directory::Create(info.targetDirectory);

    const auto& files = info.fullPathsFromEarlyToLate;
    const int count = static_cast<int>(files.size());
    // With five files and a limit of three this is 2: files 2, 3 and 4 become copies 0, 1 and 2,
    // then files 0 and 1 go. With three or fewer it is 0 and nothing is deleted.
    const int firstKept = std::max(0, count - _saveFilesCount);
    for (int i = firstKept; i < count; ++i) core::File::Move(files[i], target.CopyPath(i - firstKept));
    // Deleting comes last, so a move that throws leaves these files in place.
    for (int i = 0; i < firstKept; ++i) core::File::Delete(files[i]);
    return true;
}

}  // namespace veltrix::storage
