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
    /// The record's bytes, without the copy's seal.
    Bytes bytes;
    /// The copy was read but is not what was written (its seal fails), so it has no bytes. It counts as read, and is
    /// refused as bytes that do not decode are: the older copies are offered in its place.
    bool isDamaged = false;
    /// The copy is there but the system would not give it (`FileException::IsRefusal`): what it holds is unknown, so
    /// no older copy may stand in for it.
    bool isRefused = false;

    bool IsSuccess() const { return failureReason == ReadFailureReason::None; }
    /// Read and sound: bytes to offer for decoding.
    bool IsIntact() const { return IsSuccess() && !isDamaged; }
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
