#pragma once

#include "board/setup/LevelViews.h"
#include "board_view/arrows/ArrowSolvedDotsRevealEffect.h"
#include "board_view/field/FieldPointsParameters.h"
#include "levels/rules/BoardState.h"

namespace veltrix::board {

using board_view::ArrowController;
using board_view::DotController;
using levels::ArrowEnd;
using levels::ArrowState;

inline constexpr float kDotRadius = 0.08f;

/// The dots and arrows of a level: the state that the rules read, and the views that are kept in step with it.
/// The state never turns an arrow round for a bounce or a flight, so its ends are always those of the arrow at rest.
class BoardField {
public:
    BoardField(const LevelViews& views, const levels::LevelData& level);

    levels::BoardState& State() { return _state; }
    const levels::BoardState& State() const { return _state; }
    Vec2Int Size() const { return _state.FieldSize(); }
    bool HasColoredArrows() const { return _hasColoredArrows; }
    /// Whether an arrow that is not solved lies on the cell; false outside the field.
    bool IsCellTakenByUnsolvedArrow(Vec2Int cell) const { return _state.ArrowAt(cell).has_value(); }

    /// Null for an index that names no arrow, or one whose record was too broken to place.
    ArrowController* FindArrow(int index) const;
    ArrowController& Arrow(int index) const { return *_arrows.at(index).controller; }
    /// In the level's order, solved ones included.
    std::vector<ArrowController*> Arrows() const;
    std::vector<ArrowController*> Arrows(std::span<const int> indices) const;
    /// Unsolved, and not on its way to a stop point. Only such an arrow is tapped, hinted, chosen or erased: one in
    /// flight still holds the cells that it is leaving, and gets its new ones, and a new controller, as it lands.
    bool IsAtRest(int index) const;
    levels::Ray End(int index, ArrowEnd end = ArrowEnd::Head) const { return _state.Body(index).End(end); }
    /// The end that a tap on this board-local point launches.
    ArrowEnd TappedEnd(int index, Vec2 point) const;
    /// The arrows that move with this one, itself included.
    std::vector<int> WithBundle(int index) const;
    /// The board-local box around these arrows.
    Rect BoundsOf(std::span<const int> indices) const;
    /// Where the camera looks to show them: at the head of a single arrow, or the middle of a group.
    Vec2 FocusOf(std::span<const int> indices) const;

    /// Null where no arrow has lain, and outside the field.
    DotController* DotAt(Vec2Int cell) const;
    const std::vector<DotController*>& Dots() const { return _allDots; }
    const board_view::FieldPointsParameters& Points() const { return _views.dots->FieldPoints(); }
    float CellSize() const { return Points().DensityScale(); }
    Vec2 GridToLocal(Vec2 gridPoint) const { return Points().GridToLocal(gridPoint, Size()); }

    /// Moves the arrow to the end of a flight that left by that end, and replaces its controller.
    void LayAnew(int index, ArrowEnd launchEnd, const levels::FlightPath& path);

private:
    struct PlacedArrow {
        board_view::ArrowControllerPtr controller;
        std::unique_ptr<board_view::ArrowSolvedDotsRevealEffect> revealEffect;
    };

    void PlaceFromRecord(int index, const levels::ArrowData& record);
    ArrowController& PlaceArrow(int index, ArrowState state, uint8_t colorIndex);
    board_view::ArrowPathChunk CreateChunk(const levels::CornerChunk& corners);
    DotController* CreateDot(Vec2Int cell);

    const LevelViews& _views;
    levels::BoardState _state;
    bool _hasColoredArrows;
    std::vector<PlacedArrow> _arrows;
    /// Row by row.
    std::vector<DotController*> _dots;
    std::vector<DotController*> _allDots;
};

}  // namespace veltrix::board
