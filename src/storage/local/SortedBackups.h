#pragma once

#include <vector>

namespace veltrix::storage {

/// The numbers of a file's copies, from the earliest to the latest.
///
/// A ring of c copies cycles through c + 1 numbers. The one that is missing marks the spot where it has wrapped.
class SortedBackups {
public:
    SortedBackups() = default;
    explicit SortedBackups(std::vector<int> ids);

    const std::vector<int>& Ids() const { return _ids; }
    int Count() const { return static_cast<int>(_ids.size()); }
    int GetEarliest() const { return _ids.front(); }
    int GetLatest() const { return _ids.back(); }
    bool AreIdsContinuous() const;

    int GetNextWriteIndex(int saveFilesCount) const;

    /// Whether a new copy with this number would be found to be the latest.
    bool WouldBeLatest(int id) const;

    void RemoveEarliest() { _ids.erase(_ids.begin()); }

    /// The order without its `count` earliest copies.
    SortedBackups ExceptEarliestRange(int count) const;

    /// The order of ascending numbers with a gap, a ring that has wrapped: the run from the lowest number up to the
    /// first gap holds the newest copies and goes last, e.g. {0, 2, 5} orders as 2, 5, 0.
    static std::vector<int> SortDiscontinuousBackups(std::vector<int> ascendingIds);

    /// Turns the order round so that it ends with `id`.
    void MakeLatest(int id);

private:
    std::vector<int> _ids;
};

}  // namespace veltrix::storage
