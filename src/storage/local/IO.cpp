#include "storage/local/IO.h"

#include "core/files/Directory.h"
#include "core/files/File.h"
#include "engine/base/Workers.h"
#include "engine/scene/Application.h"
#include "storage/local/AnalyticEvents.h"

namespace veltrix::storage {

IO::IO(int saveFilesCount, AnalyticEvents& analytic, Disk disk)
    : _saveFilesCount(saveFilesCount),
      _analytic(analytic),
      _disk(std::move(disk)),
      _dataReader(saveFilesCount, analytic, [this](const std::string& fullPath) { Hold(fullPath); }),
      _dataWriter(saveFilesCount, analytic) {}

ReadResult IO::Read(const std::string& fullPath) {
    const auto path = PathData::TryCreate(fullPath);
    if (!path) return FailIncorrectRead(fullPath);
    WaitQueueSync(fullPath);
    return _dataReader.Read(*path);
}

std::shared_ptr<const ReadResult> IO::ReadAsync(const std::string& fullPath, Callback<const ReadResult&> done,
                                                std::stop_token token, OnWorker onWorker) {
    const auto result = std::make_shared<ReadResult>();
    const auto path = PathData::TryCreate(fullPath);
    if (!path) {
        *result = FailIncorrectRead(fullPath);
        if (onWorker) onWorker(*result, _dataReader);
        done(*result);
        return result;
    }
    const auto read = [&reader = _dataReader, &analytic = _analytic, path = *path, token, result,
                       onWorker = std::move(onWorker)] {
        try {
            *result = reader.Read(path, token);
        } catch (const std::exception& error) {
            *result = {ReadFailureReason::Undefined, Backups(path.fullPath), error.what()};
            analytic.SendUnexpectedTaskException(error);
        }
        if (onWorker) onWorker(*result, reader);
    };
    _processingFiles.RunInQueueAsync(fullPath, read, {this, [result, done] { done(*result); }});
    return result;
}

ReadResult IO::FailIncorrectRead(const std::string& fullPath) {
    ReadResult result{ReadFailureReason::IncorrectPath, Backups(fullPath)};
    _analytic.SendReadFailure(result);
    return result;
}

void IO::Hold(const std::string& fullPath) {
    {
        const std::scoped_lock lock(_heldMutex);
        if (!_held.insert(fullPath).second) return;
    }
    if (Workers::IsMainThread()) return RecordHeld.Raise(fullPath);
    Workers::Post({this, [this, fullPath] { RecordHeld.Raise(fullPath); }});
}

bool IO::IsHeld(const std::string& fullPath) const {
    const std::scoped_lock lock(_heldMutex);
    return _held.contains(fullPath);
}

bool IO::IsAnyHeld() const {
    const std::scoped_lock lock(_heldMutex);
    return !_held.empty();
}

WriteResult IO::HeldWrite(const std::string& fullPath) {
    // Not judged nor reported as a failed write: the hold was reported with its read, and the disk may well be fine.
    return {WriteFailureReason::Undefined, Backups(fullPath), "Held back: a copy of the record could not be read"};
}

bool IO::TryRestoreFromBackups(const ReadResult& rejected, const DataReader::Accept& accept) {
    WaitQueueSync(rejected.backups.FullPath());
    return _dataReader.Restore(rejected, accept);
}

WriteResult IO::Write(const std::string& fullPath, ByteView bytes) {
    const auto path = PathData::TryCreate(fullPath);
    if (!path) return FinishWrite({WriteFailureReason::IncorrectPath, Backups(fullPath)}, bytes.size());
    WaitQueueSync(fullPath);
    if (IsHeld(fullPath)) return HeldWrite(fullPath);
    return FinishWrite(_dataWriter.Write(*path, bytes), bytes.size());
}

void IO::WriteAsync(const std::string& fullPath, Bytes bytes, Callback<const WriteResult&> done,
                    std::stop_token token) {
    const size_t size = bytes.size();
    const auto path = PathData::TryCreate(fullPath);
    if (!path) {
        done(FinishWrite({WriteFailureReason::IncorrectPath, Backups(fullPath)}, size));
        return;
    }
    struct Outcome {
        WriteResult result;
        bool isHeld = false;
    };
    const auto outcome = std::make_shared<Outcome>();
    // Held is asked in the queue, behind a read queued before that may have found the record refused.
    auto write = [this, path = *path, bytes = std::move(bytes), token, outcome] {
        if ((outcome->isHeld = IsHeld(path.fullPath))) {
            outcome->result = HeldWrite(path.fullPath);
            return;
        }
        try {
            outcome->result = _dataWriter.Write(path, bytes, token);
        } catch (const std::exception& error) {
            outcome->result = {WriteFailureReason::Undefined, Backups(path.fullPath), error.what()};
            _analytic.SendUnexpectedTaskException(error);
        }
    };
    // The free space is asked for back on the main thread, so that no worker ever waits for it.
    _processingFiles.RunInQueueAsync(fullPath, std::move(write),
                                     {this, [this, outcome, size, done] {
                                          done(outcome->isHeld ? outcome->result : FinishWrite(outcome->result, size));
                                      }});
}

WriteResult IO::FinishWrite(WriteResult result, size_t size) {
    if (result.IsSuccess()) {
        WriteSucceeded.Raise();
        return result;
    }
    // The shortage keeps the list from before the write. Listing again here, outside the path's queue, would trim
    // and delete copies while a queued operation of the path may be writing them.
    if (result.failureReason == WriteFailureReason::Undefined && _disk() < static_cast<int64_t>(size)) {
        result.failureReason = WriteFailureReason::OutOfDiskSpace;
        result.exception.reset();
        OutOfDiskSpace.Raise();
    }
    _analytic.SendWriteFailure(result, size);
    if (result.failureReason != WriteFailureReason::OperationCanceled) WriteFailed.Raise(result);
    return result;
}

bool IO::IsExists(const std::string& fullPath) {
    const auto path = PathData::TryCreate(fullPath);
    if (!path) return false;
    // A write still queued may make the first copy; a wrapper asking now must not take the file for missing.
    WaitQueueSync(fullPath);
    return !Backups(*path, _saveFilesCount, _analytic).IsEmpty();
}

void IO::DeleteFileWithBackups(const std::string& fullPath) {
    const auto path = PathData::TryCreate(fullPath);
    if (!path) return;
    WaitQueueSync(fullPath);
    // A held record's refused copy may be newer than any other: deleted, the player's data would be gone with it.
    if (IsHeld(fullPath)) return;
    // Earliest first: if the process dies half way, an outdated copy does not come back as the latest.
    const Backups::Listing found = Backups::FindBackups(*path);
    const DataRemover remover{_analytic};
    for (const int id : found.copies.Ids()) remover.DeleteFile(path->CopyPath(id));
    remover.DeleteFiles(found.wronglyNamed);
    if (core::File::Exists(path->StagingPath())) remover.DeleteFile(path->StagingPath());
}

void IO::WaitQueueSync(const std::string& fullPath) {
    _processingFiles.WaitQueueSync(fullPath);
}

void IO::DebugDeleteAllFiles() {
    const auto files = core::Directory::GetFiles(Application::PersistentDataPath(), core::SearchOption::AllDirectories);
    for (const std::string& file : files) {
        if (Backups::LooksLikeCopy(file)) core::File::Delete(file);
    }
}

}  // namespace veltrix::storage
