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

    /// Given the full path of a record that a refused copy holds: see `Read`. It may run on any thread.
    using Hold = std::function<void(const std::string& fullPath)>;

    DataReader(int saveFilesCount, AnalyticEvents& analytic, Hold hold = {});

    /// The latest copy that can be read, or the last failure. A latest copy that is damaged comes as it is, to be
    /// restored as one that does not decode. A copy that the system refuses ends the walk and is held: the older ones
    /// would pass for the record, and the next writes would rotate out what it holds.
    ReadResult Read(const PathData& path, const std::stop_token& token = {}) const;

    /// After `rejected` was read but was damaged or did not decode: offers the older copies until one is accepted,
    /// and stops at one that is refused as `Read` does. The consumer answers for each copy at once, where a lazy
    /// walk would learn it from being asked for the next: a false here is that request, with the same reports.
    bool Restore(const ReadResult& rejected, const Accept& accept) const;

private:
    /// The first older copy that reads and is accepted; failing that, `last` is the last one tried. Without `accept`
    /// the first that reads is taken, damaged or not: as with bytes that do not decode, refusing it is the decoder's,
    /// which then goes on to the copies before it.
    bool ReadFromBackups(const ReadResult& mainResult, const Accept& accept, ReadResult& last) const;

    int _saveFilesCount;
    AnalyticEvents& _analytic;
    Hold _hold;
};

}  // namespace veltrix::storage
