/*
 * Collects readable errors about the geometry of a level. Sizes, difficulty and the points of each
 * arrow come first, then cells covered twice, then heads that face their own body. The helpers
 * append to one list, and whether it is still empty decides if the next stage runs, because the
 * later stages build whole bodies from points that the first one has to accept. `Validate` ends
 * with the passability solver, which `ValidatePlayable` leaves out for levels with mechanics.
 */
#include "levels/validation/LevelDataValidator.h"

#include <map>
#include <unordered_map>

#include <fmt/format.h>

#include "engine/base/Enum.h"
#include "levels/model/LevelDataExtension.h"
#include "levels/validation/PlainArrow.h"

namespace veltrix::levels {
namespace {

using Errors = LevelDataValidator::Errors;

// `fmt::format_string` ties the message to the argument types, so in C++20 a mismatch fails to
// compile. `ListCells` uses it as well, its texts being a vector of strings like `Errors`.
template <class... Args>
void Add(Errors& errors, fmt::format_string<Args...> message, Args&&... args) {
    errors.push_back(fmt::format(message, std::forward<Args>(args)...));
}

std::string ListCells(const std::vector<Vec2Int>& cells, size_t most) {
    std::vector<std::string> texts;
    for (size_t i = 0; i < std::min(most, cells.size()); ++i) Add(texts, "({},{})", cells[i].x, cells[i].y);
    // Seven cells with a limit of five read as "7 cell(s): ", five pairs, "and 2 more".
    if (cells.size() > most) Add(texts, "and {} more", cells.size() - most);
    return fmt::format("{} cell(s): {}", cells.size(), fmt::join(texts, ", "));
}

void ValidatePoints(const LevelData& level, size_t index, Errors& errors) {
    const auto& positions = level.arrows[index].positions;
    // With an unusable field size the upper limits are skipped, so one bad size does not bring an
    // error for every point.
    const bool hasField = level.fieldWidth >= 1 && level.fieldHeight >= 1;
    int valid = 0;
    // The division drops an unpaired last number: five numbers make two pairs.
    for (size_t pair = 0; pair < positions.size() / 2; ++pair) {
        const int32_t x = positions[2 * pair];
        const int32_t y = positions[2 * pair + 1];
        if (x < 1 || y < 1) {
            Add(errors, "Arrow[{}] pair#{} has non-positive coordinates ({},{}); values must be >= 1", index, pair, x,
                y);
        } else if (hasField && (x > level.fieldWidth || y > level.fieldHeight)) {
            // Points are 1-based and the limits inclusive: in a field 5 wide, x may be 1 to 5.
            Add(errors, "Arrow[{}] pair#{} out of bounds ({},{}); expected within [1..{}]x[1..{}]", index, pair, x, y,
                level.fieldWidth, level.fieldHeight);
        } else {
            ++valid;
        }
    }
    // Counts points, not different points. Two equal ones reach two here, and `ValidateRuns`
    // reports them as a run of zero length.
    if (valid < 2) {
        Add(errors, "Arrow[{}] has less than two valid points (valid pairs: {}); cannot form a path", index, valid);
    }
}

// The bound is the last number that a run reads: six numbers give runs 0 and 1, and a single point
// gives none.
void ValidateRuns(const std::vector<int32_t>& positions, size_t index, Errors& errors) {
    for (size_t run = 0; 2 * run + 3 < positions.size(); ++run) {
        const Vec2Int a(positions[2 * run], positions[2 * run + 1]);
        const Vec2Int b(positions[2 * run + 2], positions[2 * run + 3]);
        if (a == b) {
            Add(errors, "Arrow[{}] segment#{}->{} has zero length at ({},{})", index, run, run + 1, a.x, a.y);
        } else if (a.x != b.x && a.y != b.y) {
            Add(errors, "Arrow[{}] segment#{}->{} is not axis-aligned: ({},{})->({},{})", index, run, run + 1, a.x, a.y,
                b.x, b.y);
        }
    }
}

void ValidateArrow(const LevelData& level, size_t index, Errors& errors) {
    const ArrowData& arrow = level.arrows[index];
    if (!IsEnumDefined(arrow.state)) Add(errors, "Arrow[{}] has invalid state value {}", index, EnumName(arrow.state));
    if (arrow.positions.empty()) return Add(errors, "Arrow[{}] Positions is null", index);
    const bool isEven = arrow.positions.size() % 2 == 0;
    if (!isEven) {
        Add(errors, "Arrow[{}] Positions has odd length {}; coordinate pairs must be even-length", index,
            arrow.positions.size());
    }
    ValidatePoints(level, index, errors);
    // Runs are read only from whole pairs; a list of odd length has already been reported.
    if (isEven) ValidateRuns(arrow.positions, index, errors);
}

}  // namespace

Errors LevelDataValidator::Validate(const LevelData* level) {
    if (!level) return {"LevelData is null"};
    Errors errors = ValidateGeometry(*level);
    // The solver writes its text into `error` before the result is tested, and it runs only when
    // the geometry gave no errors.
    if (std::string error; errors.empty() && !IsLevelPassable(*level, &error)) errors.push_back(error);
    return errors;
}

Errors LevelDataValidator::ValidatePlayable(const LevelData& level) {
    // Straight flights alone do not decide a level whose portals, turns, stops, zones or bound arrows matter.
    return HasAnyMechanic(level) ? ValidateGeometry(level) : Validate(&level);
}

Errors LevelDataValidator::ValidateGeometry(const LevelData& level) {
    Errors errors;
    if (level.fieldWidth < 1) Add(errors, "FieldWidth must be >= 1, actual: {}", level.fieldWidth);
    if (level.fieldHeight < 1) Add(errors, "FieldHeight must be >= 1, actual: {}", level.fieldHeight);
    if (!IsEnumDefined(level.difficulty)) {
        Add(errors, "Difficulty value {} is not a defined LevelDifficulty", EnumName(level.difficulty));
    }
    if (level.arrows.empty()) Add(errors, "Arrows list is null");
    for (size_t index = 0; index < level.arrows.size(); ++index) ValidateArrow(level, index, errors);

    if (errors.empty()) ValidateNoIntersections(level, errors);
    if (errors.empty()) ValidateNoSelfBlockingHeads(level, errors);
    return errors;
}

// Takes arrows in index order, so the list of a cell rises and its back tells whether the current
// arrow has been there already. The same arrow again is a self-intersection, and different arrows
// on one cell are an intersection of pairs.
void LevelDataValidator::ValidateNoIntersections(const LevelData& level, Errors& errors) {
    struct Cover {
        std::vector<int> arrows;
        // The last arrow noted as covering this cell again; -1 matches no index.
        int lastRepeatedBy = -1;
    };
    std::unordered_map<uint64_t, Cover> covers;
    std::map<std::pair<int, int>, std::vector<Vec2Int>> shared;
    // The hash map has no order to rely on, so this list lets cells be reported in the order they
    // were met.
    std::vector<Vec2Int> inOrderFound;
    for (int index = 0; index < std::ssize(level.arrows); ++index) {
        std::vector<Vec2Int> repeated;
        for (const Vec2Int& cell : PlainArrow(level.arrows[index]).cells) {
            Cover& cover = covers[CellKey(cell)];
            if (cover.arrows.empty()) inOrderFound.push_back(cell);
            if (cover.arrows.empty() || cover.arrows.back() != index) {
                cover.arrows.push_back(index);
            } else if (std::exchange(cover.lastRepeatedBy, index) != index) {
                // Reached only on the first repeat by this arrow: for arrow 4 the exchange gives
                // another value the first time and 4 after that, so a cell covered three times is
                // listed once.
                repeated.push_back(cell);
            }
        }
        if (!repeated.empty()) Add(errors, "Arrow[{}] self-intersects at {}", index, ListCells(repeated, 5));
    }
    for (const Vec2Int& cell : inOrderFound) {
        const std::vector<int>& arrows = covers[CellKey(cell)].arrows;
        for (size_t a = 0; a < arrows.size(); ++a) {
            // A cell under arrows 1, 3 and 4 goes to the pairs (1,3), (1,4) and (3,4). Rising
            // indices keep a pair from appearing the other way round.
            for (size_t b = a + 1; b < arrows.size(); ++b) shared[{arrows[a], arrows[b]}].push_back(cell);
        }
    }
    for (const auto& [pair, cells] : shared) {
        Add(errors, "Arrows [{},{}] intersect at {}", pair.first, pair.second, ListCells(cells, 10));
    }
}

// Looks for the arrow's own cells straight ahead of its head and reports the nearest: a head at
// (3,2) facing (1,0) with body cells at (5,2) and (7,2) names (5,2).
void LevelDataValidator::ValidateNoSelfBlockingHeads(const LevelData& level, Errors& errors) {
    for (size_t index = 0; index < level.arrows.size(); ++index) {
        const PlainArrow arrow(level.arrows[index]);
        if (!arrow.HasDirection()) continue;
        std::optional<Vec2Int> nearest;
        for (const Vec2Int& cell : arrow.cells) {
            if (StepTowards(arrow.head.cell, cell) != arrow.head.direction) continue;
            // Cells here are 1-based and the field test is 0-based, so (1,1) is tested as (0,0).
            if (!IsInsideField(cell - 1, level.FieldSize())) continue;
            if (!nearest || CellDistance(arrow.head.cell, cell) < CellDistance(arrow.head.cell, *nearest))
                nearest = cell;
        }
        if (nearest) {
            Add(errors, "Arrow[{}] forms a self-loop: head looks at its own body at ({},{})", index, nearest->x,
                nearest->y);
        }
    }
}

std::vector<Vec2Int> LevelDataValidator::ExpandAxisAlignedPath(std::span<const Vec2Int> joints,
                                                               bool skipSegmentStartsAfterFirst) {
    std::vector<Vec2Int> cells;
    for (size_t run = 0; run + 1 < joints.size(); ++run) {
        const Vec2Int a = joints[run];
        const Vec2Int b = joints[run + 1];
        if (a.x != b.x && a.y != b.y) continue;
        const Vec2Int last = glm::max(a, b);
        // Walks from the lower end to the higher whatever way the run points, so (4,2) to (2,2)
        // gives (2,2), (3,2), (4,2). The end test sits inside the loop, so the last cell is
        // included and a run of zero length gives one cell.
        for (Vec2Int cell = glm::min(a, b);; cell += StepTowards(cell, last)) {
            // Neighbouring runs share a joint. Joints (1,1), (3,1), (3,2) give (3,1) twice without
            // the flag and once with it, as the second run then leaves out its start.
            if (!(skipSegmentStartsAfterFirst && run > 0 && cell == a)) cells.push_back(cell);
            if (cell == last) break;
        }
    }
    return cells;
}

}  // namespace veltrix::levels
