#pragma once

#include "engine/base/Bytes.h"
#include "storage/local/Backups.h"

namespace veltrix::storage {

/// The names appear in analytics messages.
enum class ReadFailureReason { None, Undefined, FileNotFound, FileIsEmpty, OperationCanceled, IncorrectPath };
enum class WriteFailureReason { None, Undefined, OutOfDiskSpace, DataIsEmpty, OperationCanceled, IncorrectPath };

struct ReadResult {
    ReadFailureReason failureReason = ReadFailureReason::None;
    Backups backups = Backups();
    /// The message of the error behind `Undefined`.
    std::optional<std::string> exception;
    Bytes bytes;

    bool IsSuccess() const { return failureReason == ReadFailureReason::None; }
};

struct WriteResult {
    WriteFailureReason failureReason = WriteFailureReason::None;
    /// The copies as they were before the write.
    Backups backups = Backups();
    /// The message of the error behind `Undefined`.
    std::optional<std::string> exception;

    bool IsSuccess() const { return failureReason == WriteFailureReason::None; }
};

}  // namespace veltrix::storage
