#include "board/input/ParticlesTapMarker.h"

#include "board_view/BoardArt.h"
#include "board_view/colors/GameScreenColorsProvider.h"
#include "ui/kit/visual/ParticlesTapView.h"

namespace veltrix::board {
namespace {

constexpr int kDots = 10;
/// Faint, as the ripple is: the tap colour is the board's ink.
constexpr float kDotAlpha = 0.45f;

ParticleSettings Dots(Color color) {
    return {.duration = 0.05f,
            .bursts = {{kDots}},
            .shape = {.kind = EmitterShape::Kind::Circle, .radius = 4},
            .lifetime = {0.3f, 0.45f},
            .speed = {90, 150},
            .size = {3, 5},
            .color = color.WithAlpha(color.a * kDotAlpha),
            .drag = 5,
            .colorOverLife = FadeOverLife(0, 0.4f),
            .sizeOverLife = {{0, 1}, {1, 0.4f}},
            .look = ParticleLook::Disc};
}

}  // namespace

kit::TapViewBase* CreateParticlesTapView(Node* parent) {
    Node& root = *Node::Create("ParticlesTapView", parent);
    // At order 0 it is drawn in its place among the canvas's graphics.
    board_view::AddParticles(root, "Dots", Dots(board_view::GameScreenColorsProvider::Data().tapViewColor), 0);
    return root.AddComponent<kit::ParticlesTapView>();
}

}  // namespace veltrix::board
