/*
 * Builds arrows straight from lists of corner cells, creating the dots they run over on demand.
 * Each run is walked cell by cell into a path chunk, and the chunks make up one arrow model for
 * the renderer. Dots are shared through a map keyed by cell, so arrows that cross the same cell
 * use the same dot. The views hang under one content node, which has to exist before them.
 */
#pragma once

#include <map>

#include "board_view/arrows/ArrowRendererView.h"
#include "board_view/field/DotsRenderView.h"
#include "board_view/field/FieldPointsParameters.h"
#include "engine/scene/Node.h"
#include "levels/model/Grid.h"

namespace veltrix::test {

/// Arrows and their dots without a board, for a running engine. Cell (x, y) lies at (x, -y), which is where the
/// field's own mapping puts it when the field's size is given as 1 by 1.
class ArrowStage {
public:
    using Corners = std::vector<Vec2Int>;

    // Runs after the member initializers, so the content node and the dots' view exist by now.
    ArrowStage() { content->AddComponent<board_view::FieldPointsParameters>(); }

    template <class View>
    View* AddView() {
        return Node::Create("View", content)->AddComponent<View>();
    }

    // Gives null for a cell that no arrow or caller has asked a dot for, and creates none.
    board_view::DotController* FindDot(Vec2Int cell) const {
        const auto found = _dots.find(levels::CellKey(cell));
        return found == _dots.end() ? nullptr : found->second;
    }

    board_view::DotController* Dot(Vec2Int cell) {
        const Color color = board_view::GameScreenColorsProvider::Data().dotColor;
        // The row is negated because grid rows count downwards: cell (2, 3) gets its dot at (2,
        // -3).
        if (!FindDot(cell)) _dots[levels::CellKey(cell)] = _dotsView->AddDot({cell, {cell.x, -cell.y}, 0.08f, color});
        return FindDot(cell);
    }

    /// A portal's jump lies between each two runs.
    board_view::ArrowController& AddRuns(const std::vector<Corners>& runs, uint8_t colorIndex = 0,
                                         bool isTwoSided = false) {
        std::vector<board_view::ArrowPathChunk> chunks;
        for (const Corners& corners : runs) {
            board_view::ArrowPathChunk& chunk = chunks.emplace_back();
            // A run must have at least one corner, since its first one is read unconditionally.
            Vec2Int cell = corners.front();
            chunk.allDots.push_back(Dot(cell));
            // The first corner is the starting cell, so it takes no steps and is only noted as a
            // corner. With single-cell steps, corners (0, 0), (2, 0), (2, 1) give four dots in all
            // and three corner dots.
            for (const Vec2Int& corner : corners) {
                while (cell != corner) chunk.allDots.push_back(Dot(cell += levels::StepTowards(cell, corner)));
                chunk.cornerDots.push_back(Dot(corner));
            }
        }
        // Taken before the arrow is stored, so an arrow's index equals its position in `arrows`.
        const int index = static_cast<int>(arrows.size());
        arrows.push_back(
            View().AddArrow(std::make_shared<board_view::ArrowModel>(index, chunks, colorIndex, isTwoSided)));
        arrows.back()->Initialize();
        return *arrows.back();
    }

    board_view::ArrowController& Add(const Corners& corners, uint8_t colorIndex = 0, bool isTwoSided = false) {
        return AddRuns(std::vector<Corners>(1, corners), colorIndex, isTwoSided);
    }

    // Made on first use, so a stage with dots alone has no arrow renderer.
    board_view::ArrowRendererView& View() {
        if (!_view) _view = AddView<board_view::ArrowRendererView>();
        return *_view;
    }

    // Must stay declared above the dots' view, whose initializer already creates a node under it.
    Node* const content = Node::Create("Content");
    std::vector<board_view::ArrowControllerPtr> arrows;

private:
    board_view::GameScreenColorsProvider _colors{game_data::GameScreenColorsConfig()};
    board_view::DotsRenderView* _dotsView = AddView<board_view::DotsRenderView>();
    board_view::ArrowRendererView* _view = nullptr;
    std::map<uint64_t, board_view::DotController*> _dots;
};

}  // namespace veltrix::test
