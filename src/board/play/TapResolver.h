#pragma once

#include "board/setup/BoardField.h"

namespace veltrix::board {

struct BoardLevel;

/// Finds the arrow under a finger, and decides whether a tap on it is a release, a mistake, or has to wait.
/// The board's rules walk its model by arrow (levels/rules/BoardRules.h), not its dot views: the closest dot answers
/// with its arrow, a deferred tap keeps the tapped arrow and point, and the walk's outcome carries the hit zone and a
/// portal's back, in place of flags on the modifiers; the releasability queries live there too.
class TapResolver {
public:
    /// What a search for the arrow under a finger is for.
    enum class Purpose { Tap, Erase };

    explicit TapResolver(BoardLevel& level) : _level(level) {}

    /// The unsolved arrow that a board-local point picks, by the configured touch type.
    std::optional<int> FindClosestArrow(Vec2 point, Purpose purpose = Purpose::Tap) const;
    void OnClick(Vec2 point);
    /// Plays the tap that waited for an arrow to come to rest, if it still makes sense.
    void ReplayDeferredTap();

private:
    struct Tap {
        int arrow = 0;
        Vec2 point{0, 0};
    };

    float GetDetectionRadius() const;
    void Resolve(Tap tap);

    BoardLevel& _level;
    std::optional<Tap> _deferredTap;
};

}  // namespace veltrix::board
