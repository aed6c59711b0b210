#pragma once

#include "engine/base/Random.h"
#include "level_generator/weave/Canvas.h"

namespace veltrix::level_generator {

/// The kinds of line that a hand draws.
enum class Stroke {
    /// Straight on.
    Dart,
    /// Along the edge of what is drawn already.
    Contour,
    /// Long straight runs with a corner now and then.
    Avenue,
    /// To and fro across a band.
    Meander,
    /// Inwards to the middle of a rectangle.
    Spiral,
};

/// Sketches lines over the open cells of a canvas, and leaves it as it found it.
class Pen {
public:
    struct Sketch {
        Path path;
        /// Higher for a line of the length asked for that lies snugly and strands no cell.
        float merit = 0;
    };

    Pen(Canvas& canvas, Random& random) : _canvas(canvas), _random(random) {}

    /// The line starts with a step in the given heading, which must lead to an open cell. It is valid until the next.
    const Sketch& Draw(Spot start, Heading heading, Stroke stroke, int length);

private:
    bool CanGo(Heading heading) const { return _canvas.IsOpen(_sketch.path.back() + heading, _region); }
    bool IsLongEnough() const { return std::ssize(_sketch.path) >= _length; }
    /// The open cells ahead in a heading, up to a limit.
    int Room(Heading heading, int limit) const;
    /// Gives the number of steps that there was room for.
    int Run(Heading heading, int steps);
    int RoomierHand();

    void DrawContour();
    void DrawAvenue();
    void DrawMeander();
    void DrawSpiral();
    void FillDeadEnd();
    float Judge() const;

    Canvas& _canvas;
    Random& _random;
    Sketch _sketch;
    Heading _heading = 0;
    int _region = 0;
    int _length = 0;
};

}  // namespace veltrix::level_generator
