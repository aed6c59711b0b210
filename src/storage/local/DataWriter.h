#pragma once

#include <stop_token>

#include "storage/local/Results.h"

namespace veltrix::storage {

/// Adds a copy to a file's ring. For any thread.
///
/// Wherever the process dies, the latest copy is the old record or the whole new one. The bytes and their seal are
/// staged in one file beside the ring, then take the place of the earliest copy, which is renumbered in one step: the
/// ring never holds a part of a record or a copy without its seal, and never loses the free number that marks its
/// latest copy.
class DataWriter {
public:
    DataWriter(int saveFilesCount, AnalyticEvents& analytic);

    /// Gives `Undefined` for any refused write; `IO` then judges it against the free space, on the main thread where
    /// the device is asked. Throws when the folder cannot be created or listed.
    WriteResult Write(const PathData& path, ByteView bytes, const std::stop_token& token = {}) const;

private:
    void Commit(const Backups& backups) const;

    int _saveFilesCount;
    AnalyticEvents& _analytic;
};

}  // namespace veltrix::storage
