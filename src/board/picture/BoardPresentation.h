#pragma once

#include "board/setup/BoardAppearAnimation.h"
#include "board/setup/BoardField.h"

namespace veltrix::board {

struct BoardLevel;

/// What frames a level: its appearance, the wave that ends it, and its miniature on the win screen.
class BoardPresentation final : public Object {
public:
    static constexpr float kAppearDelay = 0.3f;

    explicit BoardPresentation(BoardLevel& level) : _level(level) {}

    /// The camera answers to gestures only once this is over.
    void PlayLevelAppear();
    bool HasAppeared() const { return _hasAppeared; }

    Sequence AnimateFinish(float duration);

    void RestoreInitialArrowGeometry(std::span<const levels::ArrowData> records);
    void PrepareMiniature();
    void PlayMiniatureAppear();

private:
    float CalculateAppearOrthoSize() const;
    /// The size a level opens at: the camera's own, or closer for a field that it holds with room to spare.
    float CalculateFittedOrthoSize() const;
    /// The field overflows the view by more than a zoom is worth.
    bool IsCameraAppearAnimationNeeded() const;
    /// Sets the camera to the size the level opens at, as the growth starts, and tells whether the field overflows it.
    bool IsCameraZoomNeeded();
    /// A look at the whole of a field that does not fit the view, and back.
    Tween PlayCameraAppearAnimation();
    void OnLevelAppeared();
    void AnnounceAppeared();

    BoardLevel& _level;
    BoardAppearAnimation _appearAnimation;
    bool _hasAppeared = false;
};

}  // namespace veltrix::board
