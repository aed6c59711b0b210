#pragma once

#include <functional>
#include <stop_token>

#include "storage/local/Results.h"

namespace veltrix::storage {

/// Reads a file's copies from the latest backwards, reporting each step. For any thread.
class DataReader {
public:
    /// Tells whether a copy's bytes are usable.
    using Accept = std::function<bool(ByteView)>;

    DataReader(int saveFilesCount, AnalyticEvents& analytic);

    /// The latest copy that can be read, or the last failure. A latest copy that is damaged comes as it is, to be
    /// restored as one that does not decode.
    ReadResult Read(const PathData& path, const std::stop_token& token = {}) const;

    /// After `rejected` was read but was damaged or did not decode: offers the older copies until one is accepted.
    bool Restore(const ReadResult& rejected, const Accept& accept) const;

private:
    /// The first older copy that reads and is accepted; failing that, `last` is the last one tried. Without `accept`
    /// the first that reads is taken, damaged or not: as with bytes that do not decode, refusing it is the decoder's,
    /// which then goes on to the copies before it.
    bool ReadFromBackups(const ReadResult& mainResult, const Accept& accept, ReadResult& last) const;

    int _saveFilesCount;
    AnalyticEvents& _analytic;
};

}  // namespace veltrix::storage
