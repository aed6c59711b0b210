#pragma once

#include "board_view/arrows/ArrowController.h"

namespace veltrix::board {

/// Grows every arrow that shows from its tail, then pops its head. It stops silently when destroyed, or when the
/// owner node is.
class BoardAppearAnimation final : public Object {
public:
    static constexpr float kSegmentTime = 0.15f;
    static constexpr float kMaxLengthTime = 1;
    static constexpr float kHeadTime = 0.15f;

    struct Options {
        float delay = 0;
        /// The scene object the timers are tied to; it must be given.
        Node* owner = nullptr;
        bool skipCameraZoom = false;
        /// Asked when the delay is over.
        std::function<bool()> isCameraZoomNeeded;
        /// The arrows grow while the tween that it gives plays.
        std::function<Tween()> playCameraZoom;
        Action onComplete;
        /// Once for each arrow, as it reaches its full length.
        Callback<board_view::ArrowController&> onArrowArrived;
    };

    void Play(std::span<board_view::ArrowController* const> allArrows, Options options);

private:
    void Begin();
    void Update(float elapsed);
    void NotifyArrived(size_t index);
    void Finalize();

    std::vector<float> _durations;
    std::vector<bool> _arrived;
    std::vector<Ref<board_view::ArrowController>> _arrows;
    Callback<board_view::ArrowController&> _onArrowArrived;

    Options _options;
    Tween _tween;
};

}  // namespace veltrix::board
