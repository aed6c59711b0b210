#pragma once

#include <vector>

namespace veltrix::widgets {

class FragmentsSlicer {
public:
    /// At most `limit` even steps of a count upwards, without `start` and with `end`. None unless `end` is greater.
    static std::vector<int> GetFragments(int start, int end, int limit);
};

}  // namespace veltrix::widgets
