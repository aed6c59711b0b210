#pragma once

#include "level_generator/weave/Draft.h"
#include "level_generator/weave/Lanes.h"
#include "level_generator/weave/Pen.h"

namespace veltrix::level_generator {

/// Fills a draft with arrows in the order in which they can leave. Each gets its head on a way that the earlier ones
/// have freed, and its body over cells that are still open, so the level can be won by construction.
class Weaver {
public:
    Weaver(Draft& draft, const Blueprint& blueprint, Random& random);

    /// False if an arrow was left waiting on a stop point, or a zone without a key.
    bool Weave();

private:
    /// An arrow that has flown to its stop point, and the cells that it waits on.
    struct Waiting {
        int arrow = 0;
        Path cells;
    };

    /// How many of something the level should get, spread over its earlier part.
    struct Quota {
        int wanted = 0;
        int made = 0;

        bool IsDue(float progress) const { return made < wanted && progress > 0.05f + 0.6f * made / wanted; }
    };

    float Progress() const;
    bool CanStartAt(const Lane& lane) const;
    float Weight(const Lane& lane) const;
    /// False if no arrow can start anywhere.
    bool WeighLanes();
    const Lane& PickLane();
    std::pair<Stroke, int> PickStroke();

    void DrawArrow();
    bool TryDrawBoundPair();
    bool TryDrawStoppingArrow();
    /// The cells ahead of an arrow up to a place for its stop point; none if there is no such place.
    Path FindRunway(const Path& body) const;
    bool IsNearAStopPoint(Spot spot) const;

    void Add(DraftArrow arrow);
    void Take(Spot spot, int arrow);
    void MarkWay(Spot from, Heading heading);
    void ReleaseWaitingArrows();
    bool TryOpenZone();
    /// Adds an open cell to a neighbouring tail, or leaves it blank.
    void GiveUp(Spot spot);
    void GiveUpStrandedAround(const Path& path);
    bool GiveUpOneCell();

    Draft& _draft;
    Canvas& _canvas;
    Random& _random;
    Pen _pen;
    Lanes _lanes;
    std::vector<float> _weightSums;
    std::vector<Waiting> _waiting;
    std::vector<Spot> _stopPoints;
    /// Arrows so far by the x and y of their direction.
    int _byDirection[3][3] = {};
    int _area;
    int _filled = 0;
    /// How many arrows should share a step of the solution.
    float _breadth;
    int _longest;
    /// Each level leans to one ornament, which gives it a character.
    Stroke _ornament;
    Quota _pairs;
    Quota _stops;
    int _openZones = 0;
};

}  // namespace veltrix::level_generator
