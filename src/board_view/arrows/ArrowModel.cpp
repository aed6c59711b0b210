/*
 * Holds one arrow's shape and look, and announces changes to whoever draws it. Three body paths
 * work together: `_levelStartPath` is the shape to restore, `_restPath` the body before any
 * movement, and `_path` what is drawn now. Distance and length changes go through
 * `UpdateGeometry`, which derives `_path` afresh from `_restPath` and the launch flight path, so
 * errors do not build up over a flight. Setters that alter the drawing end in `MarkDirty`, and
 * many return early when the value is unchanged.
 */
#include "board_view/arrows/ArrowModel.h"

#include "board_view/arrows/ArrowMotion.h"
#include "board_view/arrows/ArrowPathBuilder.h"
#include "board_view/arrows/ArrowTwoSidedSplit.h"
#include "board_view/field/DotController.h"

namespace veltrix::board_view {

namespace {

// A break index names the point where a jump lands, so the jump runs from `index - 1` to `index`;
// an index without both points is skipped. Ends already in `output` are not added again, even when
// an earlier call put them there.
void CollectJumpEnds(const Polyline& line, std::vector<Vec2>& output) {
    for (const int index : line.breaks) {
        if (index <= 0 || index >= line.Count()) continue;
        for (const Vec2& end : {line.points[index - 1], line.points[index]}) {
            if (std::ranges::none_of(output, [end](Vec2 known) { return Coincide(known, end); })) output.push_back(end);
        }
    }
}

}  // namespace

ArrowModel::ArrowModel(int index, std::vector<ArrowPathChunk> chunks, uint8_t colorIndex, bool isTwoSided)
    : _index(index), _colorIndex(colorIndex), _isTwoSided(isTwoSided), _chunks(std::move(chunks)) {
    if (_chunks.empty()) throw std::out_of_range("An arrow needs a body");
    size_t cornerCount = 0;
    size_t dotCount = 0;
    for (const ArrowPathChunk& chunk : _chunks) {
        cornerCount += chunk.cornerDots.size();
        dotCount += chunk.allDots.size();
    }
    // Sized once: a board sets up thousands of these at a time.
    _restPath.points.reserve(cornerCount);
    _cornerDots.reserve(cornerCount);
    _allDots.reserve(dotCount);
    for (const ArrowPathChunk& chunk : _chunks) {
        if (chunk.cornerDots.size() < 2) throw std::out_of_range("Each run of an arrow needs two corners");
        // Recorded before the run's points are added, so it is the index of the run's first point.
        // Runs of 3 and 2 corners give five points and the break 3.
        if (!_cornerDots.empty()) _restPath.breaks.push_back(_restPath.Count());
        for (const DotController* dot : chunk.cornerDots) _restPath.Append(dot->GetPosition());
        _cornerDots.insert(_cornerDots.end(), chunk.cornerDots.begin(), chunk.cornerDots.end());
        _allDots.insert(_allDots.end(), chunk.allDots.begin(), chunk.allDots.end());
    }
    // Each run has at least two corners, so the neighbour lies in the same run and the direction
    // is never taken across a jump.
    _head = EndAt(*_cornerDots.back(), *_cornerDots[_cornerDots.size() - 2]);
    _tail = EndAt(*_cornerDots[0], *_cornerDots[1]);
    _levelStartPath = _restPath;
    LayAtRest();
    _color = GameScreenColorsProvider::Data().GetDefaultArrowColor(colorIndex);
}

// The direction points out of the body: a head at (3, 1) with its neighbour at (1, 1) gives (1,
// 0).
ArrowModel::End ArrowModel::EndAt(const DotController& dot, const DotController& neighbour) {
    return {Vec2(dot.GetIndex()), Normalized(Vec2(dot.GetIndex() - neighbour.GetIndex()))};
}

// The flag is set before the event, so a handler already sees the model as dirty and may clear it.
void ArrowModel::MarkDirty() {
    _dirty = true;
    OnChanged.Raise(*this);
}

DotList ArrowModel::GetOrderedDotsFromHead() const {
    return ArrowPathBuilder::GetOrderedDotsFromHead(_chunks);
}

DotList ArrowModel::GetOrderedDotsFromTail() const {
    return ArrowPathBuilder::GetOrderedDotsFromTail(_chunks);
}

// Neither the joins between runs nor the last corner starts a piece: five corners with one break
// give 5 - 1 - 1 = 3.
int ArrowModel::VisualSegmentCount() const {
    return static_cast<int>(std::ssize(_cornerDots) - std::ssize(_restPath.breaks) - 1);
}

void ArrowModel::FlipDirection() {
    _restPath.Reverse();
    std::ranges::reverse(_chunks);
    std::swap(_head, _tail);
    _isFlipped = !_isFlipped;
    _halfColorsReversed = !_halfColorsReversed;
    // The drawn breaks are flipped with the points: the old ones would mark the wrong step as the jump until the
    // arrow next moves.
    _path = _restPath;
    MarkDirty();
}

bool ArrowModel::IsPointOnTailSide(Vec2 point) const {
    return ArrowTwoSidedSplit::IsPointOnTailSide(_path, point);
}

// Replaces the drawn path alone, and without breaks. The next `SetDistance` or `SetLength` that
// changes its value derives the path from `_restPath` again and discards these points.
void ArrowModel::SetPoints(std::span<const Vec2> points) {
    _path = {{points.begin(), points.end()}, {}};
    MarkDirty();
}

void ArrowModel::SetDistance(float distance) {
    if (Approximately(distance, _distance)) return;
    _distance = distance;
    UpdateGeometry();
}

void ArrowModel::SetLength(float length) {
    if (Approximately(length, _length)) return;
    _length = length;
    UpdateGeometry();
}

void ArrowModel::UpdateGeometry() {
    if (_restPath.Count() < 2) return;
    // The last three values are all floats, so swapping them would still compile: rest length,
    // distance, length. `Move` must come first, as `Trim` cuts what it has laid out.
    const ArrowMotion motion{_restPath, _launchFlightPath, _originalLength, _distance, _length};
    motion.Move(_movedPath);
    motion.Trim(_movedPath, _path);
    MarkDirty();
}

// Only stores the way; the drawing takes it up at the next change of distance or length.
void ArrowModel::SetLaunchFlightPath(std::vector<Vec2> points, std::vector<int> breaks) {
    _launchFlightPath = {std::move(points), std::move(breaks)};
}

void ArrowModel::CollectPortalJumpEnds(std::vector<Vec2>& output) const {
    CollectJumpEnds(_launchFlightPath, output);
    CollectJumpEnds(_restPath, output);
}

void ArrowModel::InheritLevelStartGeometry(std::vector<Vec2> points, std::vector<int> breaks) {
    if (!points.empty()) _levelStartPath = {std::move(points), std::move(breaks)};
}

// The path is laid before the offset is reset, because `SetVisualOffset` may raise `OnChanged`
// itself. It stays silent when the offset is already zero, hence the `MarkDirty` at the end.
void ArrowModel::RestoreOriginalGeometry() {
    _restPath = _levelStartPath;
    LayAtRest();
    SetVisualOffset({0, 0});
    MarkDirty();
}

// Writes the fields directly rather than through the setters, so nothing is announced; a caller
// that needs a redraw marks the model dirty.
void ArrowModel::LayAtRest() {
    _originalLength = _restPath.Length();
    _length = _originalLength;
    _distance = 0;
    _path = _restPath;
}

// Raises `OnChanged` only when the dashes appear or vanish, so listeners cannot rely on it to
// follow the state.
void ArrowModel::ChangeArrowState(ArrowState newState) {
    _state = newState;
    // Among coloured arrows, red alone would not mark a mistake.
    const bool isDashed = newState == ArrowState::Mistake && (_useDashedMistakes || _colorIndex != 0);
    if (std::exchange(_isDashed, isDashed) != isDashed) MarkDirty();
}

void ArrowModel::SetDashedMistakes(bool isDashed) {
    _useDashedMistakes = isDashed;
    // Applies the new setting to a mistake that is already showing.
    ChangeArrowState(_state);
}

void ArrowModel::SetColor(Color color) {
    _color = color;
    MarkDirty();
}

void ArrowModel::SetHidden(bool hidden) {
    if (std::exchange(_isHidden, hidden) != hidden) MarkDirty();
}

void ArrowModel::SetHeadScale(float headScale) {
    if (Approximately(headScale, _headScale)) return;
    _headScale = headScale;
    MarkDirty();
}

void ArrowModel::SetVisualOffset(Vec2 offset) {
    if (IsSamePosition(offset, _visualOffset)) return;
    _visualOffset = offset;
    MarkDirty();
}

void ArrowModel::SetTailVisualExtension(float extension) {
    if (Approximately(extension, _tailVisualExtension)) return;
    _tailVisualExtension = extension;
    MarkDirty();
}

}  // namespace veltrix::board_view
