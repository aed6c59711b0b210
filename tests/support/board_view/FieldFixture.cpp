/*
 * Sets up the field with its views and particle pool, then turns corner lists into arrows. Dots
 * are created the first time a cell is asked for and reused afterwards, so arrows through the same
 * cell share them.
 */
#include "support/board_view/FieldFixture.h"

#include "board_view/particles/MechanicParticlesPool.h"
#include "levels/model/Grid.h"

namespace veltrix::test {

using namespace board_view;

FieldFixture::FieldFixture() : _content(Node::Create("Content")) {
    const GameScreenColorsProvider colors{game_data::GameScreenColorsConfig()};
    MechanicParticlesPool::EnsureCreated();
    _field = _content->AddComponent<FieldPointsParameters>();
    _dotsView = &AddView<DotsRenderView>();
    _arrowsView = &AddView<ArrowRendererView>();
}

DotController* FieldFixture::DotAt(Vec2Int cell) {
    // A reference into the map: a new cell starts as null, and the assignment below fills that
    // same slot.
    DotController*& dot = _dots[{cell.x, cell.y}];
    const Color color = GameScreenColorsProvider::Data().dotColor;
    if (!dot) dot = _dotsView->AddDot({cell, _field->GridToLocal(cell, kSide, kSide), 0.08f, color});
    return dot;
}

ArrowControllerPtr FieldFixture::AddArrow(const std::vector<Vec2Int>& corners) {
    Vec2Int cell = corners.front();
    // The starting cell is added here because the loop adds a cell only after stepping to it.
    ArrowPathChunk chunk{.allDots = {DotAt(cell)}};
    for (const Vec2Int& corner : corners) {
        while (cell != corner) chunk.allDots.push_back(DotAt(cell += levels::StepTowards(cell, corner)));
        chunk.cornerDots.push_back(DotAt(corner));
    }
    // The number of arrows so far serves as the index, so the first arrow gets 0.
    const auto arrow = _arrowsView->AddArrow(std::make_shared<ArrowModel>(_arrows.size(), std::vector{chunk}));
    arrow->Initialize();
    return _arrows.emplace_back(arrow);
}

int FieldFixture::LiveEffects(const Node& node) {
    // Counts systems that have particles at this moment; one that has finished or not yet emitted
    // is left out.
    const auto hasParticles = [](const ParticleSystem* system) { return system->ParticleCount() > 0; };
    return std::ranges::count_if(node.GetComponentsInChildren<ParticleSystem>(), hasParticles);
}

}  // namespace veltrix::test
