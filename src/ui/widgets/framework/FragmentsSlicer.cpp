/*
 * Splits the way from one count up to a higher one into evenly spaced whole values.
 */
#include "ui/widgets/framework/FragmentsSlicer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace veltrix::widgets {

std::vector<int> FragmentsSlicer::GetFragments(int start, int end, int limit) {
    // Two ints can lie further apart than an int can hold, for example -2,000,000,000 and
    // 2,000,000,000.
    const int64_t distance = int64_t{end} - start;
    // From 0 to 10 with a limit of 4, the values are 2, 5, 7 and 10. A distance of zero or less
    // leaves the list empty.
    const int64_t count = std::min<int64_t>(distance, limit);
    std::vector<int> steps;
    for (int64_t step = 1; step < count; ++step) {
        const float share = static_cast<float>(step) / static_cast<float>(count);
        steps.push_back(
            static_cast<int>(start + static_cast<int64_t>(std::floor(static_cast<float>(distance) * share))));
    }
    // Single precision would miss a large end.
    if (count > 0) steps.push_back(end);
    return steps;
}

}  // namespace veltrix::widgets
