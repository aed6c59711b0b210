#pragma once

#include <mutex>
#include <set>

#include "engine/base/Event.h"
#include "storage/local/DataReader.h"
#include "storage/local/DataWriter.h"
#include "storage/local/Disk.h"
#include "storage/local/ProcessingFiles.h"

namespace veltrix::storage {

/// Every file operation of local storage, by logical path. Call it on the main thread.
///
/// Failures are reported and returned. Only a folder that cannot be created or listed makes a synchronous operation
/// throw. Synchronous operations first wait for the background ones queued for their path.
///
/// A record with a copy that the system would not give (a permission, a failing device) is held for the run: its
/// reads stop at that copy rather than take an older one, and its copies are neither written over nor deleted.
class IO : public Object {
public:
    IO(int saveFilesCount, AnalyticEvents& analytic, Disk disk);

    /// The latest copy that can be read; `isDamaged` when it is not what was written.
    ReadResult Read(const std::string& fullPath);

    /// Runs on the worker that read, with the result and a reader for the older copies that waits for no queue.
    using OnWorker = std::function<void(const ReadResult&, const DataReader&)>;

    /// The result is filled in once `done` runs or `WaitQueueSync` returns. `onWorker` runs before either, here when
    /// the path is refused.
    std::shared_ptr<const ReadResult> ReadAsync(const std::string& fullPath, Callback<const ReadResult&> done = {},
                                                std::stop_token token = {}, OnWorker onWorker = {});

    /// After `rejected` was read but was damaged or did not decode: offers the older copies, latest first, until one is
    /// accepted.
    bool TryRestoreFromBackups(const ReadResult& rejected, const DataReader::Accept& accept);

    WriteResult Write(const std::string& fullPath, ByteView bytes);
    void WriteAsync(const std::string& fullPath, Bytes bytes, Callback<const WriteResult&> done = {},
                    std::stop_token token = {});

    /// Whether the file has at least one copy.
    bool IsExists(const std::string& fullPath);
    /// Whether a read met a copy of the file that was refused: see the class.
    bool IsHeld(const std::string& fullPath) const;
    bool IsAnyHeld() const;
    void DeleteFileWithBackups(const std::string& fullPath);
    void WaitQueueSync(const std::string& fullPath);

    /// Deletes every copy of every file under the persistent data folder.
    void DebugDeleteAllFiles();

    Event<> OutOfDiskSpace;
    /// Every write that kept nothing, but one that was cancelled, on the main thread once judged.
    Event<const WriteResult&> WriteFailed;
    /// Every write that kept its data, on the main thread.
    Event<> WriteSucceeded;
    /// Once a record for each that a read holds, with its full path, on the main thread.
    Event<const std::string&> RecordHeld;

private:
    ReadResult FailIncorrectRead(const std::string& fullPath);

    /// From any thread.
    void Hold(const std::string& fullPath);
    /// What a write of a held record gives, with nothing on disk touched.
    static WriteResult HeldWrite(const std::string& fullPath);

    /// Judges a refused write against the free space, and reports any failure.
    WriteResult FinishWrite(WriteResult result, size_t size);

    int _saveFilesCount;
    AnalyticEvents& _analytic;
    Disk _disk;
    mutable std::mutex _heldMutex;
    std::set<std::string> _held;
    DataReader _dataReader;
    DataWriter _dataWriter;
    /// Last, so that queued operations finish while the rest is still there.
    ProcessingFiles _processingFiles;
};

}  // namespace veltrix::storage
