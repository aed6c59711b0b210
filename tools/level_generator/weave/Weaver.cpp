/*
 * Builds a level by playing it forwards: an arrow gets its head at the front of a lane that
 * earlier arrows have freed, and a step one above that lane's. The main loop advances the lanes,
 * releases arrows parked at stop points, weighs the lanes, and then draws an arrow, a bound pair
 * or a stopping arrow. The canvas carries the state between these parts: ground tells whether a
 * cell can still be drawn on, isCrossed that a way runs over it. Lane weights go stale once
 * something is drawn, so the loop then starts over.
 */
#include "level_generator/weave/Weaver.h"

namespace veltrix::level_generator {
namespace {

using levels::ArrowMechanic;

constexpr int kSketchesPerArrow = 7;
constexpr int kSketchesPerMechanic = 10;
constexpr float kCellsPerArrow = 8.5f;

Path Reversed(Path path) {
    std::ranges::reverse(path);
    return path;
}

/// Where to cut a line so that the two tails lie back to back in a straight run, as near the middle as can be.
std::optional<int> FindCut(const Path& path) {
    const int size = static_cast<int>(path.size());
    std::optional<int> best;
    // Both halves keep at least three cells, and the two cells on either side of the cut lie in
    // one line. A path of 10 can be cut at 3 to 7. On a tie the earlier cut stays: with 7 cells, 3
    // and 4 both miss the middle by 1, and 3 is kept.
    for (int cut = 3; cut + 3 <= size; ++cut) {
        const Heading heading = path[cut] - path[cut - 1];
        if (path[cut - 1] - path[cut - 2] != heading || path[cut + 1] - path[cut] != heading) continue;
        if (!best || std::abs(2 * cut - size) < std::abs(2 * *best - size)) best = cut;
    }
    return best;
}

}  // namespace

// Members are set in the order of their declaration, so _area must stay declared before _breadth
// and _longest, and _canvas before _pen and _lanes. At 850 cells the root is 1 and _breadth equals
// the tier's choices. From 256 cells on, 3 + 16 reaches the cap of 19, which crowding then
// divides.
Weaver::Weaver(Draft& draft, const Blueprint& blueprint, Random& random)
    : _draft(draft),
      _canvas(draft.canvas),
      _random(random),
      _pen(_canvas, random),
      _lanes(_canvas),
      _area(blueprint.stencil.Area()),
      _breadth(std::max(1.0f, blueprint.tier.choices * std::sqrt(_area / kCellsPerArrow / 100))),
      _longest(static_cast<int>(std::min(3 + std::sqrt(_area), 19.0) / blueprint.crowding)),
      _ornament(std::array{Stroke::Contour, Stroke::Avenue, Stroke::Meander, Stroke::Spiral}[blueprint.seed % 4]) {
    if (blueprint.Uses(ArrowMechanic::BindedArrows)) _pairs.wanted = std::min(2 + _area / 260, 6);
    if (blueprint.Uses(ArrowMechanic::StopPoint)) _stops.wanted = std::min(1 + _area / 200, 5);
}

bool Weaver::Weave() {
    const int zones = static_cast<int>(_draft.zones.size());
    while (true) {
        // A single zone is tried once more than half of the area is filled, two zones at about
        // 0.42 and 0.58. A failed try is repeated in the next round, when new arrows may serve as
        // keys.
        if (_openZones < zones && Progress() > 0.25f + 0.5f * (_openZones + 1) / (zones + 1)) TryOpenZone();
        // The lanes take in what the last arrow freed before parked arrows look for a way out.
        // Both come before the weighing, because PickLane matches weights to lanes by index.
        _lanes.Advance();
        ReleaseWaitingArrows();
        if (!WeighLanes()) {
            // A cell given up may let a lane move on. A zone is opened ahead of its time only when
            // no cell can be given up.
            if (GiveUpOneCell() || (_openZones < zones && TryOpenZone())) continue;
            break;
        }
        if (_stops.IsDue(Progress()) && TryDrawStoppingArrow()) continue;
        if (_pairs.IsDue(Progress()) && TryDrawBoundPair()) continue;
        DrawArrow();
    }
    // No lane reaches what is left.
    for (Spot spot = 0; spot < _canvas.SpotCount(); ++spot) {
        if (_canvas[spot].ground == Ground::Open) GiveUp(spot);
    }
    return _waiting.empty() && _openZones == zones;
}

float Weaver::Progress() const {
    return static_cast<float>(_filled) / _area;
}

// The body runs backwards from the front, so the cell behind must be open in the same region too:
// an arrow needs two cells to have a heading.
bool Weaver::CanStartAt(const Lane& lane) const {
    const Plot& plot = _canvas[lane.front];
    return plot.ground == Ground::Open && _canvas.IsOpen(lane.front - lane.heading, plot.region) &&
           !_lanes.IsLocked(lane.front);
}

float Weaver::Weight(const Lane& lane) const {
    if (!CanStartAt(lane)) return 0;
    // Aim the arrow at the step of the solution that is being filled, so that the chains grow long.
    const int due = static_cast<int>(_draft.arrows.size() / _breadth);
    const float miss = 1.0f + std::abs(lane.step - due);
    float weight = 1 / (miss * miss);
    if (lane.step == 0 && due > 0) weight *= 1e-4f;

    const Vec2Int direction = _canvas.DirectionOf(lane.heading);
    // The parts of a direction run from -1 to 1 and are shifted to fit the table. Three earlier
    // arrows in this direction make alike 4 and divide the weight by 16, which keeps the
    // directions mixed.
    const float alike = 1.0f + _byDirection[direction.x + 1][direction.y + 1];
    weight /= alike * alike;

    if (lane.bend != 0) weight *= _canvas[lane.bend].isCrossed ? 30 : 3000;
    return weight;
}

bool Weaver::WeighLanes() {
    _weightSums.clear();
    float sum = 0;
    // A lane that weighs 0 repeats the sum before it: weights 0, 2, 0, 1 give the sums 0, 2, 2, 3.
    for (const Lane& lane : _lanes.All()) _weightSums.push_back(sum += Weight(lane));
    return sum > 0;
}

// Needs a WeighLanes that returned true, and lanes unchanged since. With sums 0, 2, 2, 3 a mark of
// 1.5 gives the second lane and 2.5 the fourth; the third cannot be hit.
const Lane& Weaver::PickLane() {
    // Above zero, so that it falls on a lane with some weight.
    const float mark = (1 - _random.Value()) * _weightSums.back();
    return _lanes.All()[std::ranges::lower_bound(_weightSums, mark) - _weightSums.begin()];
}

std::pair<Stroke, int> Weaver::PickStroke() {
    const int roll = _random.Range(0, 100);
    if (roll < 16) return {Stroke::Dart, _random.Range(2, 7)};
    if (roll < 32) return {Stroke::Avenue, _random.Range(4, 8)};
    const bool isGiant = _area > 300 && _random.Chance(0.08f);
    // With _longest at 19, the usual length lies between 5 and 19, and that of a giant between 19
    // and 57.
    const int length = isGiant ? _random.Range(_longest, 3 * _longest) : _random.Range(_longest / 4 + 1, _longest);
    if (roll < 52) return {Stroke::Contour, length};
    if (roll < 68) return {Stroke::Avenue, length};
    if (roll < 76) return {Stroke::Meander, length};
    if (roll < 84) return {Stroke::Spiral, length};
    return {_ornament, length};
}

void Weaver::DrawArrow() {
    const auto [stroke, length] = PickStroke();
    Pen::Sketch best{.merit = -INFINITY};
    int step = 0;
    // The sketches share one stroke and length but pick their lanes anew. The best is copied,
    // because the pen's own sketch lasts only until the next Draw.
    for (int tried = 0; tried < kSketchesPerArrow; ++tried) {
        const Lane& lane = PickLane();
        const bool tracesOutline = _canvas[lane.front].isOnOutline || _canvas[lane.front - lane.heading].isOnOutline;
        const Pen::Sketch& sketch = tracesOutline
                                        ? _pen.Draw(lane.front, -lane.heading, Stroke::Contour, std::max(length, 9))
                                        : _pen.Draw(lane.front, -lane.heading, stroke, length);
        if (sketch.merit <= best.merit) continue;
        best = sketch;
        step = lane.step + 1;
        // Beyond a bend the straight line is not free, and a head must not seem to point at its own body.
        while (lane.bend != 0 && _canvas.LooksAt(lane.front, lane.heading, best.path)) best.path.pop_back();
    }
    // The pen draws from the head inwards, while a draft arrow keeps its tail first. best.path
    // itself stays head first, so its first two cells give the heading out.
    Add({Reversed(best.path), step});
    MarkWay(best.path[0], best.path[0] - best.path[1]);
    GiveUpStrandedAround(best.path);
}

bool Weaver::TryDrawBoundPair() {
    // Only arrows hold a bundle back: at a zone it would be released all the same.
    const auto suits = [](const Lane& lane) { return !lane.crossesZone && lane.bend == 0; };
    for (int tried = 0; tried < kSketchesPerMechanic; ++tried) {
        const Lane& first = PickLane();
        if (!suits(first)) continue;
        const Stroke stroke = tried % 2 == 0 ? Stroke::Avenue : Stroke::Contour;
        // One line gets a head at both ends and is then cut in two. Its far end is shortened until
        // it meets a lane in its own heading; below 7 cells the try is over.
        for (Path path = _pen.Draw(first.front, -first.heading, stroke, _longest).path; path.size() > 6;
             path.pop_back()) {
            const Heading heading = path.back() - path[path.size() - 2];
            const auto second = _lanes.Find(path.back(), heading);
            // The link only matters if one arrow comes free before the other.
            if (!second || !suits(*second) || second->step == first.step) continue;
            const auto cut = FindCut(path);
            if (!cut) continue;

            // The later of the two lanes sets the step for both arrows: lanes at 2 and 5 give 6.
            const int step = std::max(first.step, second->step) + 1;
            const auto group = static_cast<uint8_t>(++_pairs.made);
            // Only this half is reversed, since its head is at the start of the path and the
            // other's at the end.
            Add({Reversed({path.begin(), path.begin() + *cut}), step, group});
            Add({{path.begin() + *cut, path.end()}, step, group});
            MarkWay(first.front, first.heading);
            MarkWay(path.back(), heading);
            GiveUpStrandedAround(path);
            return true;
        }
    }
    return false;
}

Path Weaver::FindRunway(const Path& body) const {
    const Heading heading = body.back() - body[body.size() - 2];
    if (_canvas.LooksAt(body.back(), heading, body)) return {};
    // No earlier way may run over it: the arrow can come to rest there whenever the player likes.
    Path runway;
    // The runway stays shorter than the body, so the arrow at rest still covers the cell where its
    // head was. A body of 5 allows a runway of 2 to 4 cells.
    for (Spot spot = body.back() + heading; runway.size() + 1 < body.size(); spot += heading) {
        const Plot& plot = _canvas[spot];
        const bool isOpen = plot.ground == Ground::Open;
        if (plot.isCrossed || plot.zone != Plot::kNone || (!isOpen && plot.ground != Ground::Clear)) break;
        runway.push_back(spot);
        // The stop itself must be an open cell, at least two ahead of the head. Cleared cells can
        // be flown over but not stopped on.
        if (!isOpen || runway.size() == 1) continue;
        // Something must be left for the arrow to wait for, with nothing but arrows beyond it.
        if (_canvas[spot + heading].ground != Ground::Open) break;
        Spot beyond = spot;
        while (_canvas[beyond].ground == Ground::Open || _canvas[beyond].ground == Ground::Clear) beyond += heading;
        if (_canvas[beyond].ground != Ground::Outside || IsNearAStopPoint(spot)) break;
        return runway;
    }
    return {};
}

bool Weaver::IsNearAStopPoint(Spot spot) const {
    constexpr int kMinDistance = 5;
    return std::ranges::any_of(_stopPoints, [&](Spot other) {
        return levels::CellDistance(_canvas.CellOf(spot), _canvas.CellOf(other)) < kMinDistance;
    });
}

bool Weaver::TryDrawStoppingArrow() {
    // The tail lies across a lane, so the first flight frees it for arrows that the second one may have to wait for.
    Path body;
    Path runway;
    // True when an earlier arrow lay right ahead, so that the first flight has to wait for it. The
    // search goes on for such a runway and keeps the latest other one as a fallback.
    const auto isCovered = [&] { return !runway.empty() && _canvas[runway.front()].arrow != Plot::kNone; };
    for (int tried = 0; tried < kSketchesPerMechanic && !isCovered(); ++tried) {
        const Lane& lane = PickLane();
        if (_canvas[lane.front].zone != Plot::kNone) continue;
        const Heading aside = _canvas.Turned(lane.heading, tried % 2 == 0 ? 1 : -1);
        const Heading heading = _canvas.IsOpen(lane.front + aside, _canvas[lane.front].region) ? aside : -lane.heading;
        Path path = _pen.Draw(lane.front, heading, Stroke::Avenue, _random.Range(5, 10)).path;
        for (; path.size() >= 4 && !isCovered(); path.pop_back()) {
            Path found = FindRunway(path);
            if (found.empty()) continue;
            body = path;
            runway = std::move(found);
        }
    }
    if (runway.empty()) return false;

    int step = 1;
    for (const Spot spot : runway) step = std::max(step, _canvas[spot].step + 1);
    // The index is taken before Add puts the arrow there. The arrow moves on by the runway's
    // length: with a body of 5 and a runway of 2, it waits on its last three body cells and both
    // runway cells, tail first, so the stop is the last.
    Waiting waiting{static_cast<int>(_draft.arrows.size()), {body.begin() + runway.size(), body.end()}};
    waiting.cells.insert(waiting.cells.end(), runway.begin(), runway.end());
    Add({.path = body, .step = step, .stopsOnTheWay = true});
    // This must follow Add, which turns the whole body Clear. The cells that the first flight
    // leaves behind stay so.
    for (const Spot spot : waiting.cells) {
        _canvas[spot].ground = Ground::Parked;
        _canvas[spot].isCrossed = true;
    }
    GiveUpStrandedAround(body);
    GiveUpStrandedAround(runway);
    _waiting.push_back(std::move(waiting));
    _stopPoints.push_back(runway.back());
    ++_stops.made;
    _lanes.Restart();
    return true;
}

void Weaver::Add(DraftArrow arrow) {
    const Vec2Int direction = _canvas.DirectionOf(arrow.HeadHeading());
    ++_byDirection[direction.x + 1][direction.y + 1];
    _draft.arrows.push_back(std::move(arrow));
    // The arrow has to be in the draft first, since Take reads its step from there.
    for (const Spot spot : _draft.arrows.back().path) Take(spot, static_cast<int>(_draft.arrows.size()) - 1);
}

void Weaver::Take(Spot spot, int arrow) {
    Plot& plot = _canvas[spot];
    plot.ground = Ground::Clear;
    plot.arrow = arrow;
    plot.step = _draft.arrows[arrow].step;
    ++_filled;
}

void Weaver::MarkWay(Spot from, Heading heading) {
    _draft.FollowWay(from, heading, [this](Spot spot) { _canvas[spot].isCrossed = true; });
}

void Weaver::ReleaseWaitingArrows() {
    for (auto waiting = _waiting.begin(); waiting != _waiting.end();) {
        DraftArrow& arrow = _draft.arrows[waiting->arrow];
        const Spot stop = waiting->cells.back();
        const auto lane = _lanes.Find(stop, arrow.HeadHeading());
        if (!lane) {
            ++waiting;
            continue;
        }
        // The second flight follows both the first one and whatever frees the way: a first step of
        // 3 and a lane at 5 give 6.
        arrow.step = std::max(arrow.step, lane->step) + 1;
        for (const Spot spot : waiting->cells) {
            _canvas[spot].ground = spot == stop ? Ground::StopPoint : Ground::Clear;
            _canvas[spot].step = arrow.step;
        }
        MarkWay(stop, lane->heading);
        _lanes.Advance();
        // Its leaving may free one that was looked at already.
        _waiting.erase(waiting);
        waiting = _waiting.begin();
    }
}

bool Weaver::TryOpenZone() {
    std::vector<int> candidates;
    for (int index = 0; index < std::ssize(_draft.arrows); ++index) {
        const DraftArrow& arrow = _draft.arrows[index];
        const bool isKey = std::ranges::any_of(
            _draft.zones, [&](const auto& zone) { return std::ranges::count(zone.keyArrowIndices, index) > 0; });
        const bool isInSight = _canvas[arrow.path.back()].zone == Plot::kNone;
        if (arrow.IsPlain() && isInSight && !isKey && arrow.path.size() >= 3) candidates.push_back(index);
    }
    if (candidates.empty()) return false;
    // The last key is the hardest arrow to free so far; the others are found on the way.
    _random.Shuffle(candidates);
    // The swap comes before the list is shortened, so the arrow with the highest step is kept, and
    // its step is the one handed to the lanes for the new zone.
    std::iter_swap(candidates.begin(),
                   std::ranges::max_element(candidates, {}, [this](int index) { return _draft.arrows[index].step; }));
    candidates.resize(std::min<size_t>(candidates.size(), _area < 200 ? 1 : _random.Range(1, 4)));
    _draft.zones[_openZones++].keyArrowIndices = candidates;
    _lanes.OpenNextZone(_draft.arrows[candidates.front()].step);
    return true;
}

void Weaver::GiveUp(Spot spot) {
    _canvas[spot].ground = Ground::Clear;
    for (const Heading heading : _canvas.Headings()) {
        const Plot& neighbour = _canvas[spot + heading];
        if (neighbour.arrow == Plot::kNone || neighbour.region != _canvas[spot].region) continue;
        DraftArrow& arrow = _draft.arrows[neighbour.arrow];
        // A cell can lengthen a plain arrow at its tail end only. If no tail can take it, it stays
        // Clear without an arrow.
        if (!arrow.IsPlain() || arrow.path.front() != spot + heading) continue;
        if (_canvas.LooksAt(arrow.path.back(), arrow.HeadHeading(), {spot})) continue;
        // No way runs over an open cell, so the longer tail holds up nobody drawn so far.
        arrow.path.insert(arrow.path.begin(), spot);
        Take(spot, neighbour.arrow);
        return;
    }
}

void Weaver::GiveUpStrandedAround(const Path& path) {
    for (const Spot spot : path) {
        for (const Heading heading : _canvas.Headings()) {
            const Spot beside = spot + heading;
            // A lone cell is too short for an arrow. It has no open neighbour that its loss could
            // strand, so one pass is enough.
            if (_canvas[beside].ground == Ground::Open && _canvas.OpenNeighbours(beside) == 0) GiveUp(beside);
        }
    }
}

bool Weaver::GiveUpOneCell() {
    for (const Lane& lane : _lanes.All()) {
        // WeighLanes has found no start, so an open, unlocked front has no open cell of its region
        // behind it. One is enough, as the next round advances the lanes before it looks again.
        if (_canvas[lane.front].ground != Ground::Open || _lanes.IsLocked(lane.front)) continue;
        GiveUp(lane.front);
        GiveUpStrandedAround({lane.front});
        return true;
    }
    return false;
}

}  // namespace veltrix::level_generator
