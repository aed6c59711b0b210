#pragma once

#include "board_view/arrows/ArrowController.h"

namespace veltrix::board {

/// Grows every arrow that shows from its tail, then pops its head. It stops silently when destroyed.
class BoardAppearAnimation final : public Object {
public:
    static constexpr float kSegmentTime = 0.15f;
    static constexpr float kMaxLengthTime = 1;
    static constexpr float kHeadTime = 0.15f;

    struct Options {
        float delay = 0;
        /// Asked when the delay is over; the arrows grow during the tween that it gives, which may be empty.
        std::function<Tween()> playCameraZoom;
        /// Once for each arrow, as it reaches its full length.
        Callback<board_view::ArrowController&> onArrowArrived;
        Action onComplete;
    };

    void Play(std::span<board_view::ArrowController* const> allArrows, Options options);

private:
    struct Growth {
        Ref<board_view::ArrowController> arrow;
        float duration = 0;
        bool hasArrived = false;
    };

    void Begin();
    void Update(float elapsed);
    void Finalize();

    std::vector<Growth> _growths;
    Options _options;
    Tween _tween;
};

}  // namespace veltrix::board
