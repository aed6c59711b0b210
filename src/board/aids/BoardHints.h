#pragma once

#include <map>
#include <set>

#include "board/aids/WayLines.h"
#include "board/setup/BoardField.h"

namespace veltrix::board {

/// The hint booster. Among coloured arrows a new colour is not enough, so there a hint also glows and shows its way.
class BoardHints final : public Object {
public:
    explicit BoardHints(BoardLevel& level) : _level(level) {}

    bool HasHintableArrow(const std::set<int>& skipIndices) const;
    /// Answers at once; the arrows are marked when the camera has reached them.
    std::vector<int> ShowHint(const std::set<int>& skipIndices);
    /// Gives the hints of a resumed level their glow and their lines back.
    void RestoreHints();
    /// Shows the lines again after the line view has been cleared.
    void RestoreHintPathLines() const;

private:
    /// It owns the handlers that remove it.
    struct HintPath final : Object {
        explicit HintPath(BoardLevel& level) : lines(level) {}
        WayLines lines;
    };

    bool IsHintable(int index, const std::set<int>& skipIndices) const;
    void Mark(std::span<const Ref<ArrowController>> arrows);
    void Emphasize(ArrowController& arrow);
    void RemoveHintPathLines(int index);

    BoardLevel& _level;
    std::map<int, HintPath> _hintPaths;
};

}  // namespace veltrix::board
