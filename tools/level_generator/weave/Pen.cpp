/*
 * Draws one trial line and rates it, leaving the canvas as it was. Cells are marked Clear while
 * the line grows, which keeps it from crossing itself. A stroke extends the line through `Run`,
 * then the end is tidied, the result judged and the cells opened again. The start must be an open
 * cell, and the sketch returned is overwritten by the next `Draw`.
 */
#include "level_generator/weave/Pen.h"

namespace veltrix::level_generator {

const Pen::Sketch& Pen::Draw(Spot start, Heading heading, Stroke stroke, int length) {
    _sketch.path.assign(1, start);
    _canvas[start].ground = Ground::Clear;
    _region = _canvas[start].region;
    _length = length;
    Run(heading, 1);
    switch (stroke) {
        // The start and the first step already make two cells, so a length of 6 needs 4 more.
        case Stroke::Dart: Run(heading, length - 2); break;
        case Stroke::Contour: DrawContour(); break;
        case Stroke::Avenue: DrawAvenue(); break;
        case Stroke::Meander: DrawMeander(); break;
        case Stroke::Spiral: DrawSpiral(); break;
    }
    FillDeadEnd();
    // Judging has to come before the cells are reopened, or the line's own cells would count as
    // open neighbours.
    _sketch.merit = Judge();
    for (const Spot spot : _sketch.path) _canvas[spot].ground = Ground::Open;
    return _sketch;
}

int Pen::Room(Heading heading, int limit) const {
    int room = 0;
    while (room < limit && _canvas.IsOpen(_sketch.path.back() + heading * (room + 1), _region)) ++room;
    return room;
}

// Goes up to `steps` cells and returns how many it managed. `_heading` changes only when a step is
// taken, so callers can try one turn after another from the same heading.
int Pen::Run(Heading heading, int steps) {
    int taken = 0;
    for (; taken < steps && CanGo(heading); ++taken) {
        _heading = heading;
        _sketch.path.push_back(_sketch.path.back() + heading);
        _canvas[_sketch.path.back()].ground = Ground::Clear;
    }
    return taken;
}

int Pen::RoomierHand() {
    constexpr int kSight = 3;
    // Sight ends at 3 cells, so sides with 3 and 5 open cells count as equal and a coin decides.
    const int lead = Room(_canvas.Turned(_heading, 1), kSight) - Room(_canvas.Turned(_heading, -1), kSight);
    return lead > 0 || (lead == 0 && _random.Chance(0.5f)) ? 1 : -1;
}

void Pen::DrawContour() {
    // Out in the open, turn to run beside the edge that the line came from.
    const Heading aside = _canvas.Turned(_heading, _random.Chance(0.5f) ? 1 : -1);
    if (CanGo(aside) && CanGo(-aside)) Run(aside, 1);
    // The wall is taken to be on the tighter side.
    const int wall = -RoomierHand();
    while (!IsLongEnough()) {
        // Follows the wall one step per round: towards it if that is open, else straight on, else
        // away from it. The first that succeeds ends the round, and the line ends when none does.
        if (!Run(_canvas.Turned(_heading, wall), 1) && !Run(_heading, 1) && !Run(_canvas.Turned(_heading, -wall), 1)) {
            return;
        }
    }
    // A line that stops just after a corner looks cut off.
    Run(_heading, 1);
}

void Pen::DrawAvenue() {
    Run(_heading, _random.Range(0, 5));
    while (!IsLongEnough()) {
        const Heading heading = _canvas.Turned(_heading, RoomierHand());
        const int wanted = _random.Range(2, 4 + _length / 3);
        // Better to reach the wall than to leave a sliver before it.
        const int room = Room(heading, wanted + 2);
        // With 4 wanted, a room of 5 is used up whole, while 6 or more gets a run of 4 and leaves
        // at least 2 cells.
        if (Run(heading, room <= wanted + 1 ? room : wanted) == 0) return;
    }
}

void Pen::DrawMeander() {
    // The width is counted in steps and includes the one made before the stroke began. A further
    // run of 2 gives a width of 3, which is a row of 4 cells.
    const int width = 1 + Run(_heading, _random.Range(1, 5));
    Heading across = _heading;
    const Heading along = _canvas.Turned(_heading, RoomierHand());
    while (!IsLongEnough() && Run(along, 1) > 0) {
        across = -across;
        // A row cut short ends the stroke, as the next one could no longer lie evenly beside it.
        if (Run(across, width) < width) return;
    }
}

void Pen::DrawSpiral() {
    // The side follows from the square root of the length, kept from 2 to 6: a length of 30 gives
    // 5.
    const int side = std::clamp(static_cast<int>(std::sqrt(_length)), 2, 6);
    int next = 1 + Run(_heading, side - 1 + _random.Range(0, 2));
    const int hand = RoomierHand();
    int last = Run(_canvas.Turned(_heading, hand), side - _random.Range(0, 2));
    // Each side is one shorter than the side before the last.
    while (last > 0 && next > 0) {
        // With enough room, a first side of 4 steps and a second of 3 are followed by sides of 4,
        // 2, 3, 1 and 2, after which `next` is 0 and the spiral is full.
        const int taken = Run(_canvas.Turned(_heading, hand), next);
        next = last - 1;
        last = taken;
    }
}

void Pen::FillDeadEnd() {
    constexpr int kMostCells = 2;
    for (int added = 0; added < kMostCells; ++added) {
        for (const Heading heading : {_heading, _canvas.Turned(_heading, 1), _canvas.Turned(_heading, -1)}) {
            if (!CanGo(heading)) continue;
            const int onward = _canvas.OpenNeighbours(_sketch.path.back() + heading);
            // Takes in a cell that would have no open neighbour left once the line ends beside it.
            // A cell with one way onward is taken only straight ahead, where it adds no corner.
            if (onward == 0 || (onward == 1 && heading == _heading)) {
                Run(heading, 1);
                break;
            }
        }
    }
}

float Pen::Judge() const {
    const Path& path = _sketch.path;
    int exposed = 0;
    int stranded = 0;
    int nooks = 0;
    int corners = 0;
    int outlined = 0;
    for (size_t i = 0; i < path.size(); ++i) {
        // A silhouette shows best when one line traces it, however many steps that takes.
        if (_canvas[path[i]].isOnOutline) {
            ++outlined;
        } else if (i > 0 && i + 1 < path.size()) {
            corners += path[i + 1] - path[i] != path[i] - path[i - 1];
        }
        for (const Heading heading : _canvas.Headings()) {
            if (!_canvas.IsOpen(path[i] + heading, _region)) continue;
            const int onward = _canvas.OpenNeighbours(path[i] + heading);
            // Sides are counted rather than cells, so an open cell that touches the line twice
            // counts twice, as exposed and also as stranded or as a nook.
            ++exposed;
            stranded += onward == 0;
            nooks += onward == 1;
        }
    }
    const float cells = static_cast<float>(path.size());
    const float neatness = (1.5f * outlined - 1.5f * exposed - 3.0f * corners) / cells;
    // Reaching the wanted length earns 4, and going beyond it adds nothing. For 10 cells of 10
    // wanted, with 4 on the outline, 8 open sides and 1 corner, neatness is (6 - 12 - 3) / 10 =
    // -0.9 and the merit 3.1, less 2 for a stranded cell.
    return 4 * std::min(cells / _length, 1.0f) + neatness - 2.0f * stranded - 0.25f * nooks;
}

}  // namespace veltrix::level_generator
