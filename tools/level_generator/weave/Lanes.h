#pragma once

#include <optional>

#include "level_generator/weave/Canvas.h"

namespace veltrix::level_generator {

/// A way off the field that is free by now, followed backwards from the edge to the first thing in it.
struct Lane {
    Spot front = 0;
    /// The heading in which an arrow at the front would set off.
    Heading heading = 0;
    /// The step of the solution from which the whole way is free; 0 if it always is.
    int step = 0;
    /// The redirect or mouth nearest to the front that bends the way; 0 if it is straight.
    Spot bend = 0;
    bool crossesZone = false;
};

/// Every lane of a canvas. An arrow whose head is at the front of one can leave after those drawn before it.
class Lanes {
public:
    explicit Lanes(const Canvas& canvas) : _canvas(canvas) { Restart(); }

    const std::vector<Lane>& All() const { return _lanes; }
    std::optional<Lane> Find(Spot front, Heading heading) const;

    /// Follows the lanes over the cells that have come free.
    void Advance();
    /// Follows them anew from the edge, for when a free cell has been taken again.
    void Restart();

    void OpenNextZone(int step) { _zoneSteps.push_back(step); }
    bool IsLocked(Spot spot) const {
        return _canvas[spot].zone != Plot::kNone && _canvas[spot].zone >= std::ssize(_zoneSteps);
    }

private:
    /// False if the lane ends here.
    bool Follow(Lane& lane, std::vector<Lane>& branches) const;

    const Canvas& _canvas;
    std::vector<Lane> _lanes;
    /// When each zone opens. They open in the order of their indices.
    std::vector<int> _zoneSteps;
};

}  // namespace veltrix::level_generator
