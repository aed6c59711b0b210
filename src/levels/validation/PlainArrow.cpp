/*
 * Turns an arrow's flat list of coordinates into the run of cells it covers and a ray that leaves
 * its last joint.
 */
#include "levels/validation/PlainArrow.h"

#include "levels/validation/LevelDataValidator.h"

namespace veltrix::levels {

PlainArrow::PlainArrow(const ArrowData& data) {
    const auto& positions = data.positions;
    // Fewer than two x, y pairs give no last segment to take a direction from, and joints.size() -
    // 2 below would wrap.
    if (positions.size() < 4 || positions.size() % 2 != 0) return;
    std::vector<Vec2Int> joints;
    for (size_t i = 0; i < positions.size(); i += 2) joints.emplace_back(positions[i], positions[i + 1]);
    cells = LevelDataValidator::ExpandAxisAlignedPath(joints, true);
    head = {joints.back(), StepTowards(joints[joints.size() - 2], joints.back())};
    // A diagonal step keeps only its horizontal part: (1, 1) becomes (1, 0).
    if (head.direction.x != 0) head.direction.y = 0;
}

}  // namespace veltrix::levels
