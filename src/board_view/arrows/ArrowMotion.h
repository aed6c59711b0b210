#pragma once

#include "board_view/arrows/Polyline.h"

namespace veltrix::board_view {

/// An arrow's body at rest, of two points or more, and how far it is from that.
struct ArrowMotion {
    const Polyline& rest;
    /// From the resting head on; with fewer than two points the arrow flies straight.
    const Polyline& flight;
    float restLength = 0;
    float distance = 0;
    float length = 0;

    /// The body slid along its way by `distance`.
    void Move(Polyline& moved) const;
    /// The moved body, cut or lengthened at its head to `length`.
    void Trim(const Polyline& moved, Polyline& trimmed) const;

private:
    bool HasFlight() const { return flight.Count() >= 2; }
    void MovePastRestHead(float over, Polyline& moved) const;
    void AdvanceAlongFlight(int next, Vec2 from, float remaining, Polyline& moved) const;
};

}  // namespace veltrix::board_view
