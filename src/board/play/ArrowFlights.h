#pragma once

#include <map>

#include "board/setup/BoardField.h"

namespace veltrix::board {

struct BoardLevel;

struct ReleaseOptions {
    bool playSolvedEffect = true;
    /// A group sounds like one move, so only its first member counts.
    bool countAsMove = true;
};

/// Launches free arrows and settles their moves: off the board, or to a stop point, where they are laid anew.
class ArrowFlights final : public Object {
public:
    explicit ArrowFlights(BoardLevel& level) : _level(level) {}

    /// The caller has found the way free.
    void Release(int index, ArrowEnd end, ReleaseOptions options = {});
    /// Tells everyone of an arrow that the state already counts as solved.
    void AnnounceSolved(int index);

    bool HasArrowFlyingToStopPoint() const { return !_landings.empty(); }
    /// Whether a release would lay the arrow over cells on which another is about to come to rest.
    bool WouldLandOnFlyingArrow(int index, ArrowEnd end) const;

private:
    levels::ArrowBody BodyAfter(int index, ArrowEnd end, const levels::FlightPath& path) const;
    void OnArrowStoppedAtPoint(int index, ArrowEnd end, const levels::FlightPath& path);
    void StoreInSave(int index);

    BoardLevel& _level;
    /// Where each arrow that flies to a stop point will lie.
    std::map<int, levels::ArrowBody> _landings;
};

}  // namespace veltrix::board
