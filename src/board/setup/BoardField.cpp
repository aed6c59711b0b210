/*
 * Builds the arrows and dots of a level and keeps them in step with the rules' state. The
 * constructor places each record through PlaceFromRecord and PlaceArrow, which take the geometry
 * from the state's body, not from the record, and create dots on demand, one per cell. Slots in
 * `_arrows` follow the level's arrow indices, and a slot may stay without a controller if its
 * placement failed. LayAnew later replaces an arrow in its slot after changing the state.
 * Placement leaves arrows with a clear colour, so whoever shows them must colour them.
 */
#include "board/setup/BoardField.h"

#include <algorithm>

#include "board/setup/LevelAdmission.h"
#include "board_view/arrows/TwoSidedArrowTap.h"
#include "board_view/colors/GameScreenColorsProvider.h"

namespace veltrix::board {
namespace {

using board_view::ArrowModel;
using board_view::ArrowPathChunk;

/// Far enough along its way to be off any screen.
constexpr float kSolvedDistance = 100;

}  // namespace

BoardField::BoardField(const LevelViews& views, const levels::LevelData& level)
    : _views(views),
      _state(level),
      _hasColoredArrows(std::ranges::any_of(level.arrows, [](const auto& arrow) { return arrow.colorIndex != 0; })),
      _arrows(level.arrows.size()),
      _dots(level.fieldWidth * level.fieldHeight) {
    for (int index = 0; index < std::ssize(level.arrows); ++index) {
        try {
            PlaceFromRecord(index, level.arrows[index]);
        } catch (const std::exception& failure) {
            // Skipped on the board, the arrow is solved in the rules too: left there, it would hold its cells and
            // keep the level from ever being won.
            _state.Solve(index);
            ReportBrokenArrow(failure.what());
        }
    }
}

// Gives null both for an index out of range and for a slot without a controller, so callers can
// pass an unchecked index.
ArrowController* BoardField::FindArrow(int index) const {
    return index >= 0 && index < std::ssize(_arrows) ? _arrows[index].controller.get() : nullptr;
}

std::vector<ArrowController*> BoardField::Arrows() const {
    std::vector<ArrowController*> arrows;
    for (const PlacedArrow& arrow : _arrows) {
        if (arrow.controller) arrows.push_back(arrow.controller.get());
    }
    return arrows;
}

std::vector<ArrowController*> BoardField::Arrows(std::span<const int> indices) const {
    std::vector<ArrowController*> arrows;
    for (const int index : indices) arrows.push_back(&Arrow(index));
    return arrows;
}

// FindArrow is tested first, so the calls after it are reached only with the index of a placed
// arrow; -1 simply gives false.
bool BoardField::IsAtRest(int index) const {
    return FindArrow(index) && !_state.IsSolved(index) && !Arrow(index).IsFlyingToStopPoint();
}

ArrowEnd BoardField::TappedEnd(int index, Vec2 point) const {
    const ArrowController& arrow = Arrow(index);
    const bool isDrawnTail = board_view::TwoSidedArrowTap::From(arrow, point).IsTailSide();
    // The tap is judged on the arrow as drawn, and a flipped model swaps the ends: a tap on the
    // drawn tail of a flipped arrow compares true with true and gives Head.
    return isDrawnTail != arrow.Model().IsFlipped() ? ArrowEnd::Tail : ArrowEnd::Head;
}

// The result is never empty: an arrow without a live bundle of at least two comes back alone.
std::vector<int> BoardField::WithBundle(int index) const {
    std::vector<int> bundle = _state.GetLiveBundle(index);
    return bundle.size() > 1 ? bundle : std::vector{index};
}

// `indices` must not be empty, as the union starts from the first arrow's bounds.
Rect BoardField::BoundsOf(std::span<const int> indices) const {
    Rect bounds = Arrow(indices.front()).GetBounds();
    for (const int index : indices) {
        const Rect other = Arrow(index).GetBounds();
        bounds = Rect::FromMinMax(glm::min(bounds.Min(), other.Min()), glm::max(bounds.Max(), other.Max()));
    }
    return bounds;
}

// A group is focused at the centre of its joint bounds, a single arrow at the cell of its end,
// which can lie far from the centre of a long arrow.
Vec2 BoardField::FocusOf(std::span<const int> indices) const {
    return indices.size() > 1 ? BoundsOf(indices).Center() : GridToLocal(End(indices.front()).cell);
}

// Null means either a cell outside the field or one for which no dot has been created, since dots
// exist only where an arrow was laid.
DotController* BoardField::DotAt(Vec2Int cell) const {
    return levels::IsInsideField(cell, Size()) ? _dots[levels::CellIndex(cell, Size())] : nullptr;
}

void BoardField::LayAnew(int index, ArrowEnd launchEnd, const levels::FlightPath& path) {
    // This copy keeps the old controller and its model alive after PlaceArrow overwrites the slot;
    // the model's colours and original geometry are still read afterwards.
    const board_view::ArrowControllerPtr previous = _arrows[index].controller;
    ArrowModel& previousModel = previous->Model();
    for (DotController* dot : previous->GetDots()) {
        // A dot that has since been attached to another arrow is left alone, or that arrow would
        // lose it.
        if (dot->AttachedArrow() != previous.get()) continue;
        dot->SetEnabled(true);
        dot->DetachArrow();
    }
    _views.arrows->RemoveArrow(previousModel);

    if (launchEnd == ArrowEnd::Tail) _state.Flip(index);
    // The state has to be flipped and laid before PlaceArrow, which builds the new arrow from the
    // body it finds there.
    _state.LayAlong(index, path);

    // Only a mistake outlives the move; every other state starts over as Default.
    const ArrowState state = previous->State() == ArrowState::Mistake ? ArrowState::Mistake : ArrowState::Default;
    ArrowController& arrow = PlaceArrow(index, state, previousModel.ColorIndex());
    arrow.Model().SetHalfColorsReversed(previousModel.HalfColorsReversed());
    // The new model is built from the moved body, so the points and breaks from the start of the
    // level have to be handed on from the old one.
    arrow.Model().InheritLevelStartGeometry(previousModel.OriginalPoints(), previousModel.OriginalBreaks());
    arrow.SetColor(state);
}

void BoardField::PlaceFromRecord(int index, const levels::ArrowData& record) {
    // A group's mistake is kept in the save alone, on its first member.
    const bool isGroupMistake = record.state == ArrowState::Mistake && _state.IsLinked(index);
    ArrowController& arrow = PlaceArrow(index, isGroupMistake ? ArrowState::Default : record.state, record.colorIndex);
    if (record.state != ArrowState::Solved) return;
    // A solved arrow still gets a controller, so its index stays usable, but it is set far along
    // its way and hidden, with its dots switched on in its place.
    arrow.SetDistance(kSolvedDistance);
    arrow.SetHidden(true);
    for (DotController* dot : arrow.GetDots()) dot->SetEnabled(true);
}

ArrowController& BoardField::PlaceArrow(int index, ArrowState state, uint8_t colorIndex) {
    std::vector<ArrowPathChunk> chunks;
    for (const levels::CornerChunk& corners : _state.Body(index).Chunks()) chunks.push_back(CreateChunk(corners));
    const auto model = std::make_shared<ArrowModel>(index, std::move(chunks), colorIndex, _state.IsTwoSided(index));

    PlacedArrow& placed = _arrows[index];
    placed.controller = _views.arrows->AddArrow(model);
    ArrowController& arrow = *placed.controller;
    // One coloured arrow in the level is enough to turn dashed mistakes on for all of them, not
    // just for the coloured ones.
    model->SetDashedMistakes(_hasColoredArrows);
    arrow.SetState(state);
    // The arrow stays invisible until LayAnew, the appear animation or the opening of its zone
    // gives it a colour.
    arrow.SetColor(Color::Clear());
    arrow.Initialize();

    // Dots are looked up when the effect asks, so it also finds those created by arrows placed
    // later. The lambda holds `this`, so the field must stay at its address while the effect
    // lives.
    const auto dotAt = [this](Vec2Int cell) { return DotAt(cell); };
    placed.revealEffect = std::make_unique<board_view::ArrowSolvedDotsRevealEffect>(arrow, dotAt);
    placed.revealEffect->Subscribe();
    return arrow;
}

// Corners (0,0), (3,0), (3,2) give three corner dots and 4 + 3 = 7 entries in `allDots`: the
// shared corner (3,0) is listed once for each run it belongs to.
ArrowPathChunk BoardField::CreateChunk(const levels::CornerChunk& corners) {
    ArrowPathChunk chunk;
    const auto isStraight = [&](size_t i) {
        return corners[i - 1].x == corners[i].x || corners[i - 1].y == corners[i].y;
    };
    // Sized up front: a board of thousands of arrows would otherwise regrow every list several times.
    size_t allDots = 0;
    for (size_t i = 1; i < corners.size(); ++i) {
        if (isStraight(i)) allDots += levels::CellDistance(corners[i - 1], corners[i]) + 1;
    }
    chunk.cornerDots.reserve(corners.size());
    chunk.allDots.reserve(allDots);
    for (const Vec2Int& corner : corners) chunk.cornerDots.push_back(CreateDot(corner));
    for (size_t i = 1; i < corners.size(); ++i) {
        // Corners that share neither a row nor a column have no cells between them to fill, so
        // such a pair adds nothing to `allDots`.
        if (!isStraight(i)) continue;
        // Sorting the ends lets both loops count upwards. A run from (3,0) to (1,0) is therefore
        // listed as x = 1, 2, 3, against the arrow's direction.
        const Vec2Int first = glm::min(corners[i - 1], corners[i]);
        const Vec2Int last = glm::max(corners[i - 1], corners[i]);
        for (int y = first.y; y <= last.y; ++y) {
            for (int x = first.x; x <= last.x; ++x) chunk.allDots.push_back(CreateDot({x, y}));
        }
    }
    return chunk;
}

DotController* BoardField::CreateDot(Vec2Int cell) {
    // The reference points into the cell's slot, so the assignment below stores the dot for every
    // later arrow that crosses this cell. Unlike DotAt, nothing here checks the cell, which must
    // lie inside the field.
    DotController*& dot = _dots[levels::CellIndex(cell, Size())];
    if (dot) return dot;
    const Color color = board_view::GameScreenColorsProvider::Data().dotColor;
    dot = _views.dots->AddDot({cell, GridToLocal(cell), kDotRadius, color});
    _allDots.push_back(dot);
    return dot;
}

}  // namespace veltrix::board
