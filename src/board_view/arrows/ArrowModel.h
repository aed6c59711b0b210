#pragma once

#include <memory>
#include <span>

#include "board_view/arrows/ArrowPathChunk.h"
#include "board_view/arrows/Polyline.h"
#include "board_view/colors/GameScreenColorsProvider.h"
#include "engine/base/Event.h"

namespace veltrix::board_view {

/// How one arrow is drawn. `Distance` slides it along its way and `Length` cuts it at the head's end.
/// Points are board-local; the head's and the tail's positions and directions are on the grid, with y down.
class ArrowModel : public Object {
public:
    /// The chunks run from the tail to the head. Throws `std::out_of_range` without any, or for one of under two
    /// corners.
    ArrowModel(int index, std::vector<ArrowPathChunk> chunks, uint8_t colorIndex = 0, bool isTwoSided = false);

    /// After every change that shows.
    Event<ArrowModel&> OnChanged;

    bool IsDirty() const { return _dirty; }
    void MarkDirty();
    void ClearDirtyFlag() { _dirty = false; }
    /// Its place in the renderer's list.
    size_t BatchIndex() const { return _batchIndex; }
    void SetBatchIndex(size_t index) { _batchIndex = index; }

    // Place on the board

    int Index() const { return _index; }
    /// These keep their order when the arrow is flipped.
    const DotList& CornerDots() const { return _cornerDots; }
    const DotList& AllDots() const { return _allDots; }
    DotController* HeadDot() const { return _isFlipped ? _cornerDots.front() : _cornerDots.back(); }
    DotController* GetCenterDot() const { return _allDots.at(_allDots.size() / 2); }
    /// Ends at the head.
    DotList GetOrderedDotsFromHead() const;
    /// Ends at the tail.
    DotList GetOrderedDotsFromTail() const;
    Vec2 HeadPosition() const { return _head.position; }
    Vec2 HeadDirection() const { return _head.direction; }
    Vec2 TailPosition() const { return _tail.position; }
    Vec2 TailDirection() const { return _tail.direction; }
    /// The straight pieces of its body at rest.
    int VisualSegmentCount() const;

    bool IsTwoSided() const { return _isTwoSided; }
    bool IsFlipped() const { return _isFlipped; }
    /// Swaps the head and the tail.
    void FlipDirection();
    bool IsPointOnTailSide(Vec2 point) const;

    // Geometry

    /// What is drawn now, from the tail.
    const Polyline& Path() const { return _path; }
    const std::vector<Vec2>& Points() const { return _path.points; }
    const std::vector<int>& SegmentBreaks() const { return _path.breaks; }
    void SetPoints(std::span<const Vec2> points);

    /// The body at rest, and its length.
    const Polyline& RestPath() const { return _restPath; }
    float OriginalLength() const { return _originalLength; }
    float Distance() const { return _distance; }
    void SetDistance(float distance);
    float Length() const { return _length; }
    void SetLength(float length);

    /// The way ahead, from the head's cell. Without one the arrow flies straight on.
    const Polyline& LaunchFlightPath() const { return _launchFlightPath; }
    void SetLaunchFlightPath(std::vector<Vec2> points = {}, std::vector<int> breaks = {});
    /// Adds the mouths of the jumps in the flight and in the body that `output` lacks.
    void CollectPortalJumpEnds(std::vector<Vec2>& output) const;

    /// The body as it lay when the level started.
    const std::vector<Vec2>& OriginalPoints() const { return _levelStartPath.points; }
    const std::vector<int>& OriginalBreaks() const { return _levelStartPath.breaks; }
    /// Ignored without points.
    void InheritLevelStartGeometry(std::vector<Vec2> points, std::vector<int> breaks = {});
    /// Lays the drawn body as it was when the level started.
    void RestoreOriginalGeometry();

    // Look

    ArrowState State() const { return _state; }
    /// The dash style follows; the colour does not.
    void ChangeArrowState(ArrowState newState);
    bool IsDashed() const { return _isDashed; }
    /// Whether a mistaken arrow is dashed even when it has the plain colour.
    void SetDashedMistakes(bool isDashed);

    uint8_t ColorIndex() const { return _colorIndex; }
    Color GetColor() const { return _color; }
    void SetColor(Color color);
    bool HalfColorsReversed() const { return _halfColorsReversed; }
    void SetHalfColorsReversed(bool reversed) { _halfColorsReversed = reversed; }
    /// Draws a two-sided arrow in `GetColor` rather than in two halves.
    bool UseSingleColor() const { return _useSingleColor; }
    void SetUseSingleColor(bool useSingleColor) { _useSingleColor = useSingleColor; }

    bool IsHidden() const { return _isHidden; }
    void SetHidden(bool hidden);
    float HeadScale() const { return _headScale; }
    void SetHeadScale(float scale);
    /// Moves the drawing alone, as a magnet's pull does.
    Vec2 VisualOffset() const { return _visualOffset; }
    void SetVisualOffset(Vec2 offset);
    /// Lengthens the drawn tail, up to its magnet.
    float TailVisualExtension() const { return _tailVisualExtension; }
    void SetTailVisualExtension(float extension);

    /// Scales the strokes and the head. Call `MarkDirty` after changing this or the next two.
    float scale = 1;
    /// Scales the whole drawing about the centre.
    float geometryScale = 1;
    Vec2 geometryScaleCenter{0, 0};

private:
    struct End {
        Vec2 position{0, 0};
        Vec2 direction{0, 0};
    };

    static End EndAt(const DotController& dot, const DotController& neighbour);
    void LayAtRest();
    void UpdateGeometry();

    int _index;
    uint8_t _colorIndex;
    bool _isTwoSided;
    std::vector<ArrowPathChunk> _chunks;
    DotList _cornerDots;
    DotList _allDots;
    End _head;
    End _tail;
    bool _isFlipped = false;

    Polyline _path;
    Polyline _restPath;
    Polyline _levelStartPath;
    Polyline _launchFlightPath;
    /// Kept between updates, so that a flight allocates nothing.
    Polyline _movedPath;
    float _originalLength = 0;
    float _length = 0;
    float _distance = 0;

    ArrowState _state = ArrowState::Default;
    Color _color;
    bool _dirty = true;
    size_t _batchIndex = 0;
    bool _isDashed = false;
    bool _useDashedMistakes = false;
    bool _halfColorsReversed = false;
    bool _useSingleColor = false;
    bool _isHidden = false;
    float _headScale = 1;
    Vec2 _visualOffset{0, 0};
    float _tailVisualExtension = 0;
};

using ArrowModelPtr = std::shared_ptr<ArrowModel>;

}  // namespace veltrix::board_view
