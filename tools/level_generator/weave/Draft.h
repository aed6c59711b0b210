#pragma once

#include "level_generator/recipe/Blueprint.h"
#include "level_generator/weave/Canvas.h"

namespace veltrix::level_generator {

struct DraftArrow {
    /// From the tail to the head.
    Path path;
    /// The step of the solution at which it leaves.
    int step = 0;
    uint8_t linkGroup = 0;
    bool isTwoSided = false;
    bool stopsOnTheWay = false;

    Heading HeadHeading() const { return path.back() - path[path.size() - 2]; }
    bool IsPlain() const { return linkGroup == 0 && !stopsOnTheWay; }
};

/// A level in the making.
struct Draft {
    explicit Draft(const Stencil& stencil) : canvas(stencil) {}

    /// Portals, redirects and stop points are read off the canvas, leaving out those that no way runs over. Arrows
    /// are put in reading order, which gives nothing of the solution away.
    levels::LevelData ToLevel() const;

    /// Calls `visit` with each spot of a way, through redirects and mouths, until it leaves the field or runs into the
    /// back of a mouth.
    template <class Visit>
    void FollowWay(Spot spot, Heading heading, Visit visit) const {
        // A way that is longer than the field is large goes round in a circle.
        for (int left = canvas.SpotCount(); left > 0; --left) {
            spot += heading;
            const Plot& plot = canvas[spot];
            if (plot.ground == Ground::Outside) return;
            visit(spot);
            if (plot.ground == Ground::Mouth) {
                if (heading != -plot.exit) return;
                spot = plot.partner;
                visit(spot);
            }
            if (canvas[spot].exit != 0) heading = canvas[spot].exit;
        }
    }

    Canvas canvas;
    std::vector<DraftArrow> arrows;
    /// Their keys are indices into `arrows`.
    std::vector<levels::LockedZoneData> zones;
};

}  // namespace veltrix::level_generator
