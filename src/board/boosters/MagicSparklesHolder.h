#pragma once

#include "board/boosters/MagicSparkle.h"

namespace veltrix::board {

/// An arrow that the magic stick releases, and its centre in the world.
struct MagicTarget {
    Ref<board_view::ArrowController> arrow;
    Vec2 center{0, 0};
};

/// The nest that sends one flare to each arrow, one after another.
class MagicSparklesHolder : public Component {
public:
    /// Use `Create`.
    explicit MagicSparklesHolder(const MagicWandSettings& settings) : _settings(settings) {}
    static MagicSparklesHolder* Create(Node& parent, const MagicWandSettings& settings);

    /// Calls back when the last flare lands; at once without targets.
    void StartEmitSparkles(std::vector<MagicTarget> targets, Action onComplete);
    void Reset();

private:
    Routine Emit(std::vector<MagicTarget> targets, Action onComplete);

    MagicWandSettings _settings;
    BoosterBaseVfx* _sparklesNest = nullptr;
    std::vector<MagicSparkle*> _sparkles;
};

}  // namespace veltrix::board
