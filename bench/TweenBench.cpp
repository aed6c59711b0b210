/*
 * Times one engine frame while 2,000 tweens run, odd ones moving a node and even ones scaling it,
 * with three easings dealt out in turn.
 */
#include <benchmark/benchmark.h>

#include "engine/scene/Engine.h"
#include "engine/tween/Tweens.h"

namespace veltrix {
namespace {

/// The aim is 0.5 ms.
void FrameWith2000Tweens(benchmark::State& state) {
    Engine engine;
    const Easing easings[] = {Ease::OutQuad, Ease::InOutSine, Curve::CubicBezier(0.25f, 0.1f, 0.25f, 1)};
    for (int i = 0; i < 2000; ++i) {
        Node* node = Node::Create("moved");
        const Tween tween = i % 2 ? tween::LocalMove(node, {100, i}, 2) : tween::Scale(node, 2, 1.5f);
        // Looping without end keeps every tween running, however many frames the benchmark takes.
        tween.SetEase(easings[i % 3]).SetLoops(-1, LoopType::Yoyo);
    }
    for (auto _ : state) engine.RunFrame(1.0f / 60);
}
BENCHMARK(FrameWith2000Tweens)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace veltrix
