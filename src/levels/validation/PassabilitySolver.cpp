/*
 * Decides whether straight flights alone can clear a level and, if not, names the arrows that stay
 * and what blocks them. The constructor notes which arrows cover each cell and stacks those that
 * can fly, `Solve` empties that stack, and `Explain` reads the state that `Solve` leaves behind,
 * so it has to run after it. Arrows solved from the start count as gone and block nothing.
 */
#include <unordered_map>

#include <fmt/format.h>

#include "levels/validation/LevelDataValidator.h"
#include "levels/validation/PlainArrow.h"

namespace veltrix::levels {
namespace {

/// Releases arrows along straight lines. A blocked arrow is looked at again only when its blocker leaves, and goes on
/// from where it stood, so each way is walked once whatever the order of the arrows.
class PassabilitySolver {
public:
    explicit PassabilitySolver(const LevelData& level) : _size(level.FieldSize()) {
        for (const ArrowData& data : level.arrows) {
            const PlainArrow plain(data);
            const int index = static_cast<int>(_arrows.size());
            _arrows.push_back({plain.head, data.state == ArrowState::Solved});
            for (const Vec2Int& cell : plain.cells) _covers[CellKey(cell)].push_back(index);
            // An arrow without a direction is never tried, so it stays in the result and goes on
            // blocking others.
            if (!_arrows.back().isGone && plain.HasDirection()) _toTry.push_back(index);
        }
    }

    /// Gives the arrows that can never leave.
    std::vector<int> Solve() {
        while (!_toTry.empty()) {
            const int index = _toTry.back();
            _toTry.pop_back();
            if (const auto blocker = AdvanceToBlocker(index)) {
                // Waits on the first blocker only; any further one is met when the arrow is tried
                // again.
                _arrows[*blocker].waiting.push_back(index);
            } else {
                // The arrow's cells stay in `_covers`, and this flag alone makes them free. An
                // arrow leaves once, so its waiting list is not used again.
                _arrows[index].isGone = true;
                _toTry.insert(_toTry.end(), _arrows[index].waiting.begin(), _arrows[index].waiting.end());
            }
        }
        // Two arrows that face each other wait on one another, so the stack runs out and both
        // remain.
        std::vector<int> remaining;
        for (int index = 0; index < std::ssize(_arrows); ++index) {
            if (!_arrows[index].isGone) remaining.push_back(index);
        }
        return remaining;
    }

    std::string Explain(const std::vector<int>& remaining) {
        constexpr size_t kMostReasons = 10;
        std::vector<std::string> reasons;
        for (const int index : remaining) {
            // A reference, because `AdvanceToBlocker` may move the probe and the blocked cell is
            // read after that.
            const Ray& probe = _arrows[index].probe;
            if (probe.direction == Vec2Int(0)) {
                reasons.push_back(fmt::format("Arrow[{}] has no head direction (degenerate last segment)", index));
                continue;
            }
            if (const auto blocker = AdvanceToBlocker(index)) {
                const Vec2Int cell = probe.cell + probe.direction;
                reasons.push_back(
                    fmt::format("Arrow[{}] blocked at ({},{}) by Arrow[{}]", index, cell.x, cell.y, *blocker));
            } else {
                // Solve leaves no free arrow behind; should it ever, the report still names it.
                reasons.push_back(fmt::format("Arrow[{}] appears clear but removal deadlocked", index));
            }
            if (reasons.size() >= kMostReasons) break;
        }
        // Ten reasons for 25 remaining arrows add " (showing 10 of 25)".
        const std::string shown = reasons.size() < remaining.size()
                                      ? fmt::format(" (showing {} of {})", reasons.size(), remaining.size())
                                      : "";
        return fmt::format(
            "Level is not passable: no sequence to release all arrows. Remaining arrows: [{}]{}. Reasons:\n - {}",
            fmt::join(remaining, ","), shown, fmt::join(reasons, "\n - "));
    }

private:
    struct Arrow {
        /// The last cell of its way that is known to be free.
        Ray probe;
        bool isGone = false;
        std::vector<int> waiting;
    };

    // Needs a direction other than zero, or the probe would never move on; the constructor and
    // `Explain` both keep such arrows out.
    std::optional<int> AdvanceToBlocker(int index) {
        Ray& probe = _arrows[index].probe;
        // Tests the next cell, made 0-based: in a field 5 wide, a probe at (5,2) facing (1,0) asks
        // for (5,1), which is outside, so the way is free.
        for (; IsInsideField(probe.cell - 1 + probe.direction, _size); probe.cell += probe.direction) {
            const auto cover = _covers.find(CellKey(probe.cell + probe.direction));
            if (cover == _covers.end()) continue;
            for (const int other : cover->second) {
                // The arrow's own body does not block it. Returning here leaves the probe on the
                // cell before the blocker, where the next try resumes.
                if (other != index && !_arrows[other].isGone) return other;
            }
        }
        return std::nullopt;
    }

    Vec2Int _size;
    std::vector<Arrow> _arrows;
    std::unordered_map<uint64_t, std::vector<int>> _covers;
    std::vector<int> _toTry;
};

}  // namespace

bool LevelDataValidator::IsLevelPassable(const LevelData& level, std::string* error) {
    PassabilitySolver solver(level);
    const std::vector<int> remaining = solver.Solve();
    // The text is also cleared on success, so a caller's old message does not survive. The reasons
    // are built only when asked for.
    if (error) *error = remaining.empty() ? "" : solver.Explain(remaining);
    return remaining.empty();
}

}  // namespace veltrix::levels
