#pragma once

#include "board/setup/BoardField.h"
#include "levels/rules/BoardRules.h"

namespace veltrix::board {

struct BoardLevel;

/// Plays a tap whose way is blocked by another arrow, a locked zone or the back of a portal.
class ArrowMistakes final : public Object {
public:
    explicit ArrowMistakes(BoardLevel& level) : _level(level) {}

    void PlayMistake(int index, ArrowEnd end, const levels::Way& way);
    /// A group bounces by itself; this is all the rest of its mistake.
    void ReportBundleMistake(int reportedIndex, int blockedMember, const levels::Way& way);
    void HighlightBlocker(int blocker);
    /// How far the head can fly before its tip touches the obstacle.
    float MeasureCollisionDistance(const levels::Way& way) const;

private:
    void Bounce(int index, ArrowEnd end, const levels::Way& way);
    /// `blocker` is the arrow that counts as hit.
    void Report(int reportedIndex, int moved, ArrowEnd end, const levels::Way& way, std::optional<int> blocker);

    BoardLevel& _level;
};

}  // namespace veltrix::board
