#include "storage/local/DataWriter.h"

#include "core/files/Directory.h"
#include "core/files/File.h"
#include "core/files/FileException.h"
#include "storage/local/Seal.h"

namespace veltrix::storage {

DataWriter::DataWriter(int saveFilesCount, AnalyticEvents& analytic)
    : _saveFilesCount(saveFilesCount), _analytic(analytic) {}

WriteResult DataWriter::Write(const PathData& path, ByteView bytes, const std::stop_token& token) const {
    const Backups backups(path, _saveFilesCount, _analytic);
    WriteResult result{.backups = backups};
    try {
        // On a full disk even the folder of a first save cannot be made; that fails the write, not the caller.
        // An empty write makes the folder too, as every write does, and only then is refused.
        if (!core::Directory::Exists(path.pathToDirectory)) core::Directory::Create(path.pathToDirectory);
        if (bytes.empty()) return {WriteFailureReason::DataIsEmpty, backups};
        // The seal goes with the bytes in one file, so that no copy is ever without its own.
        core::File::WriteNewFile(path.StagingPath(), Seal(path.RecordName(), bytes));
        if (!token.stop_requested()) {
            Commit(backups);
            return result;
        }
        result.failureReason = WriteFailureReason::OperationCanceled;
    } catch (const core::FileException& error) {
        result.failureReason = WriteFailureReason::Undefined;
        result.exception = error.what();
    }
    DataRemover{_analytic}.DeleteFile(path.StagingPath());
    return result;
}

void DataWriter::Commit(const Backups& backups) const {
    const PathData& path = backups.Path();
    SortedBackups copies = backups.Sorted();
    // The next number's path is where the copy ends up; a full ring's earliest copy is not deleted after the write but
    // renamed over by the staged file: a crash between a write and a delete would leave every number taken, and then no
    // gap would mark the latest copy.
    const int id = copies.GetNextWriteIndex(backups.SaveFilesCount());
    const std::string writePath = backups.GetWritePath();
    // Besides a full ring's earliest copy, any copy that would pass for later than the new one has to go. That
    // happens when the new number closes the gap in a ring that has lost a copy.
    std::optional<int> retired;
    while (copies.Count() >= backups.SaveFilesCount() || !copies.WouldBeLatest(id)) {
        if (retired) core::File::Delete(path.CopyPath(*retired));
        retired = copies.GetEarliest();
        copies.RemoveEarliest();
    }
    const int firstId = retired.value_or(id);
    core::File::Move(path.StagingPath(), firstId == id ? writePath : path.CopyPath(firstId));
    if (firstId != id) core::File::Move(path.CopyPath(firstId), writePath);
}

}  // namespace veltrix::storage
