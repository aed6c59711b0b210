/*
 * Hands out a small pool of flares in turn, one for each target at a fixed interval, from a nest
 * that glows meanwhile. A routine does the pacing, and the flares report the end.
 */
#include "board/boosters/MagicSparklesHolder.h"

#include "board/boosters/MagicEffects.h"

namespace veltrix::board {
namespace {

/// Enough for each to land, and for its cloud to fade, before its next turn.
constexpr int kFlareCount = 8;

}  // namespace

MagicSparklesHolder* MagicSparklesHolder::Create(Node& parent, const MagicWandSettings& settings) {
    Node& root = *Node::Create("Sparkles", &parent, false);
    auto* holder = root.AddComponent<MagicSparklesHolder>(settings);
    holder->_sparklesNest = BoosterBaseVfx::Create(root, "Nest", magic::Nest());
    holder->_sparklesNest->GetNode()->SetLocalPosition(settings.sparklesNestPosition);
    for (int i = 0; i < kFlareCount; ++i) holder->_sparkles.push_back(MagicSparkle::Create(root, settings));
    return holder;
}

void MagicSparklesHolder::StartEmitSparkles(std::vector<MagicTarget> targets, Action onComplete) {
    if (targets.empty()) return onComplete();
    GetNode()->SetActive(true);
    _sparklesNest->ShowImmediate();
    StartRoutine(Emit(std::move(targets), std::move(onComplete)));
}

// The parameters are taken by value because the routine outlives the call that started it.
Routine MagicSparklesHolder::Emit(std::vector<MagicTarget> targets, Action onComplete) {
    for (size_t i = 0; i < targets.size(); ++i) {
        // All flights last equally long, so the flare sent last also lands last and it alone needs
        // the callback.
        const bool isLast = i + 1 == targets.size();
        // The ninth target takes the first flare again, 8 * 0.15 = 1.2 s after its start, when its
        // 0.6 s flight is over.
        _sparkles[i % _sparkles.size()]->StartFly(targets[i].arrow, _sparklesNest->GetNode()->Position(),
                                                  targets[i].center, isLast ? onComplete : Action());
        co_await WaitSeconds(_settings.smallFlareInterval);
    }
    _sparklesNest->HideImmediate();
}

void MagicSparklesHolder::Reset() {
    GetNode()->SetActive(false);
    _sparklesNest->HideImmediate();
    for (MagicSparkle* flare : _sparkles) flare->Reset();
}

}  // namespace veltrix::board
