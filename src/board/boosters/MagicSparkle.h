#pragma once

#include "board/boosters/BoosterBaseVfx.h"
#include "board/boosters/MagicWandSettings.h"
#include "board_view/arrows/ArrowController.h"

namespace veltrix::board {

/// One flare of the magic stick: it loops past an arrow, lands on it and paints it gold.
class MagicSparkle : public Component {
public:
    /// Use `Create`.
    explicit MagicSparkle(const MagicWandSettings& settings) : _settings(settings) {}
    static MagicSparkle* Create(Node& parent, const MagicWandSettings& settings);

    /// Where a flare is once it has flown that share of its time.
    static Vec2 FlightPoint(Vec2 nest, Vec2 target, float widthFactor, float t);

    /// The positions are in the world.
    void StartFly(board_view::ArrowController* arrow, Vec2 nestPosition, Vec2 targetPosition, Action onComplete);
    void Reset();
    /// Paints its arrow for the magic release, as its landing does.
    void HighlightArrow();

private:
    void Land();

    MagicWandSettings _settings;
    BoosterBaseVfx* _core = nullptr;
    BoosterBaseVfx* _tail = nullptr;
    BoosterBaseVfx* _cloud = nullptr;
    Ref<board_view::ArrowController> _arrow;
    Tween _flight;
};

}  // namespace veltrix::board
