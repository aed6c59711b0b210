#pragma once

#include "board/setup/BoardField.h"

namespace veltrix::board {

struct BoardLevel;

/// The board's side of releasing arrows that nobody tapped. An index that names no arrow answers false.
class AutoRelease {
public:
    explicit AutoRelease(BoardLevel& level) : _level(level) {}

    bool IsMistaken(int index) const;
    /// Free for an automatic release, and not standing on a stop point.
    bool IsReleasable(int index) const;
    /// A tap on an end, or on its group, would be no mistake.
    bool IsArrowAutoReleasable(int index) const;
    /// Releases an arrow that is both.
    bool TryRelease(int index);
    /// The end by which a free arrow leaves. With `mustLeaveField`, a way to a stop point does not count as free.
    ArrowEnd PickAutoReleaseDirection(int index, bool mustLeaveField) const;

    /// Its bounds, grown to hold all of its bound group.
    Rect GetAutoReleaseFocusBounds(int index) const;
    bool IsInView(int index) const;
    void MoveCameraTo(int index, Action onComplete);

private:
    bool IsAutoReleaseDirectionUsable(int index, ArrowEnd end, bool mustLeaveField) const;

    BoardLevel& _level;
};

}  // namespace veltrix::board
