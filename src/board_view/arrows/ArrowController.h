#pragma once

#include <optional>

#include "board_view/arrows/ArrowModel.h"
#include "board_view/arrows/DistanceCallback.h"
#include "board_view/arrows/IObstacle.h"
#include "engine/tween/Tween.h"

namespace veltrix::board_view {

/// How far a launched arrow goes, and what happens on its way.
struct LaunchOptions {
    /// Of a free flight; by default 100 units more than the arrow's length.
    std::optional<float> maxDistance;
    DistanceCallbacks distanceCallbacks;
    /// With one, the arrow halts there and is not solved.
    std::optional<float> stopDistance;
    Vec2Int stopCell{0, 0};
};

/// The board's handle on one arrow; it plays all of the arrow's animations, which end with it.
/// It is always shared, and may be dropped from inside its own events.
class ArrowController : public Object, public IObstacle, public std::enable_shared_from_this<ArrowController> {
public:
    explicit ArrowController(ArrowModelPtr model) : _model(std::move(model)) {}

    /// At the start of every launch, with its `playSolvedEffect`.
    Event<bool> OnLaunched;
    /// At the end of a free flight.
    Event<> OnLaunchComplete;
    /// At the end of a flight to a stop point, with its cell.
    Event<Vec2Int> OnStoppedAt;

    ArrowModel& Model() const { return *_model; }
    /// Records this arrow on every dot that it covers.
    void Initialize();

    int Index() const { return _model->Index(); }
    DotController* HeadDot() const { return _model->HeadDot(); }
    bool IsTwoSided() const { return _model->IsTwoSided(); }
    Vec2 HeadPosition() const { return _model->HeadPosition(); }
    Vec2 HeadDirection() const { return _model->HeadDirection(); }
    Vec2 TailPosition() const { return _model->TailPosition(); }
    Vec2 TailDirection() const { return _model->TailDirection(); }
    const DotList& GetDots() const { return _model->AllDots(); }
    const DotList& GetCornerDots() const { return _model->CornerDots(); }
    float GetLength() const { return _model->Length(); }
    /// The board-local box around its corner dots.
    Rect GetBounds() const;
    bool IsPointOnTailSide(Vec2 point) const { return _model->IsPointOnTailSide(point); }
    void FlipDirection() { _model->FlipDirection(); }

    ArrowState State() const { return _model->State(); }
    void SetState(ArrowState state) { _model->ChangeArrowState(state); }
    /// Throws `std::out_of_range` for an unknown state.
    static Color GetColor(ArrowState state, int colorIndex);
    Color GetColor() const { return _model->GetColor(); }
    void SetColor(Color color) { _model->SetColor(color); }
    void SetColor(ArrowState state) { SetColor(GetColor(state, _model->ColorIndex())); }
    void SetHidden(bool hidden) { _model->SetHidden(hidden); }
    void SetLength(float length) { _model->SetLength(length); }
    void SetLengthLerp(float lerp) { SetLength(_model->OriginalLength() * lerp); }
    void SetDistance(float distance) { _model->SetDistance(distance); }
    void SetHeadScale(float scale) { _model->SetHeadScale(scale); }
    void SetPoints(std::span<const Vec2> points) { _model->SetPoints(points); }

    // Flights. They follow the model's launch flight path.

    bool IsFlyingToStopPoint() const { return _isFlyingToStopPoint; }
    void SetFlyingToStopPoint(bool isFlying) { _isFlyingToStopPoint = isFlying; }
    void LaunchArrow(bool playSolvedEffect = true, LaunchOptions options = {});
    /// A two-sided arrow leaves by the end whose half was tapped.
    void LaunchArrowFromSide(Vec2 tapPosition, LaunchOptions options = {});
    /// Out to that distance and back. The sequence's `OnComplete` is the caller's.
    Sequence PlayArrowCollision(float distance, bool tintAsMistake = true, DistanceCallbacks distanceCallbacks = {});
    /// Ends any flight or bounce without its events, and puts the arrow back at rest, unflipped.
    void AbortCollisionAnimation();

    // Tints

    void HighlightAsCollidedArrow();
    void OnHitFromOutside() override { HighlightAsCollidedArrow(); }
    void Hint();
    /// The next free flight keeps this colour.
    void PaintForMagicRelease();
    void HighlightForErase();

    /// Solves the arrow and shortens it step by step, from one end, until it is gone.
    void AnimateErasePerDot(float cellMoveDuration, bool fromHead, float startDelay = 0);
    /// Grows the body from the tail, then pops the head.
    Sequence PlayAppearAnimation(Action onComplete = {});

private:
    Sequence FlyAway(float distance, DistanceCallbacks callbacks);
    Sequence FlyToStopPoint(float stopDistance, Vec2Int stopCell, DistanceCallbacks callbacks);
    void MarkSolved();
    Tween Tint(Color from, Color to, float duration);

    ArrowModelPtr _model;
    bool _isFlyingToStopPoint = false;
    bool _preserveColorOnLaunch = false;
};

using ArrowControllerPtr = std::shared_ptr<ArrowController>;

}  // namespace veltrix::board_view
