/*
 * Recovers the age order of numbered copies from the numbers alone and picks the number for the
 * next write. `_ids` holds that order, earliest first.
 */
#include "storage/local/SortedBackups.h"

#include <algorithm>

namespace veltrix::storage {

SortedBackups::SortedBackups(std::vector<int> ids) : _ids(std::move(ids)) {
    std::ranges::sort(_ids);
    if (!_ids.empty() && !AreIdsContinuous()) _ids = SortDiscontinuousBackups(std::move(_ids));
}

std::vector<int> SortedBackups::SortDiscontinuousBackups(std::vector<int> ascendingIds) {
    const auto beforeGap = std::ranges::adjacent_find(ascendingIds, [](int a, int b) { return b != a + 1; });
    if (beforeGap != ascendingIds.end()) std::ranges::rotate(ascendingIds, beforeGap + 1);
    return ascendingIds;
}

SortedBackups SortedBackups::ExceptEarliestRange(int count) const {
    SortedBackups rest;
    rest._ids.assign(_ids.begin() + std::clamp(count, 0, Count()), _ids.end());
    return rest;
}

bool SortedBackups::AreIdsContinuous() const {
    if (_ids.empty()) return false;
    // Works in any order, but relies on the numbers being distinct: 3, 4, 2 passes, as 4 == 2 + 3
    // - 1.
    const auto [lowest, highest] = std::ranges::minmax(_ids);
    return highest == lowest + Count() - 1;
}

int SortedBackups::GetNextWriteIndex(int saveFilesCount) const {
    if (_ids.empty()) return 0;
    const int limit = Count() < saveFilesCount && !AreIdsContinuous() ? Count() : saveFilesCount;
    // With a limit of 3, {0, 1, 2} gives 3, {1, 2, 3} gives 0, and {0, 2, 3}, ordered 2, 3, 0,
    // gives 1.
    return GetLatest() + 1 <= limit ? GetLatest() + 1 : 0;
}

bool SortedBackups::WouldBeLatest(int id) const {
    if (std::ranges::find(_ids, id) != _ids.end()) return false;
    std::vector<int> ids = _ids;
    ids.push_back(id);
    return SortedBackups(std::move(ids)).GetLatest() == id;
}

void SortedBackups::MakeLatest(int id) {
    // `id` must be present. Given 2, 5, 0 and 5, the order becomes 0, 2, 5.
    std::ranges::rotate(_ids, std::ranges::find(_ids, id) + 1);
}

}  // namespace veltrix::storage
