/*
 * Animates one arrow: its flights, bounces, tints, erasure and appearance. The animations drive
 * the model by distance along its path, and a tracker fires callbacks as that distance passes
 * their marks. LaunchArrow either flies the arrow away, which solves it at once, or flies it to a
 * stop point, which leaves it unsolved until a later launch. The tweens are created on this
 * object, so AbortCollisionAnimation can kill them together and put the arrow back at rest.
 */
#include "board_view/arrows/ArrowController.h"

#include "board_view/field/DotController.h"
#include "engine/tween/Tweens.h"

namespace veltrix::board_view {

namespace {

// A flight accelerates evenly, then keeps its speed.
constexpr float kTimeToMaxSpeed = 0.5f;
constexpr float kMaxSpeed = 60;
constexpr float kAcceleration = kMaxSpeed / kTimeToMaxSpeed;
// The average speed while accelerating is half the maximum, so this is 60 * 0.5 / 2 = 15.
constexpr float kAccelerationDistance = kMaxSpeed * kTimeToMaxSpeed / 2;
constexpr float kFlyAwayDistance = 100;
constexpr float kBrakingDistance = 1.5f;
constexpr float kBrakingTime = 0.18f;

constexpr float kBounceTime = 0.15f;
constexpr float kFlashTime = 0.15f;
constexpr float kHintTime = 0.3f;
constexpr float kMagicTintTime = 0.3f;
constexpr float kEraseTintTime = 0.15f;
constexpr float kAppearSegmentTime = 0.15f;
constexpr float kMaxAppearTime = 1;
constexpr float kHeadAppearTime = 0.15f;

constexpr Color kMagicColor{1, 0.686f, 0.063f, 1};
constexpr Color kEraseColor = Color::Hex(0xA4AFC8);

// This curve rises above 1 before it settles, so the head briefly grows past its full size.
const Easing kHeadScaleEase = Curve::CubicBezier(0.42f, 1.5f, 0.67f, 1.08f);
const Easing kMistakeEaseIn = Curve::CubicBezier(0.25f, 0.1f, 0.25f, 1);
const Easing kMistakeEaseOut = Curve::CubicBezier(0.01f, 0.01f, 0.58f, 1);
const Easing kMistakeColorEase = Curve::CubicBezier(0.25f, 0.1f, 0.25f, 1);

// Gives 3.75 after 0.25 seconds, 15 after 0.5 and 45 after 1.
float DistanceAfter(float seconds) {
    if (seconds <= kTimeToMaxSpeed) return kAcceleration / 2 * seconds * seconds;
    return kAccelerationDistance + kMaxSpeed * (seconds - kTimeToMaxSpeed);
}

// The inverse of DistanceAfter: 45 gives (45 - 15) / 60 + 0.5 = 1 second. The distance must not be
// negative, as the first branch takes its root.
float TimeToCover(float distance) {
    if (distance <= kAccelerationDistance) return std::sqrt(2 * distance / kAcceleration);
    return (distance - kAccelerationDistance) / kMaxSpeed + kTimeToMaxSpeed;
}

/// The callbacks of one animation, and how far it has come.
class DistanceTracker {
public:
    explicit DistanceTracker(DistanceCallbacks callbacks) : _callbacks(std::move(callbacks)) {}

    // A step covers the distances after the previous one up to and including the new one. Going
    // from 3 to 5 fires a callback at 5 but not one at 3, so none fires twice on the way forward.
    // Callbacks passed in the same step run in list order, not by distance.
    void Reach(float distance) {
        for (const DistanceCallback& callback : _callbacks) {
            if (_previous < callback.distance && callback.distance <= distance) callback.action();
        }
        _previous = distance;
    }

private:
    DistanceCallbacks _callbacks;
    float _previous = 0;
};

/// What a flight does with each new distance.
auto FlightStep(ArrowModelPtr model, DistanceCallbacks callbacks) {
    // The tracker is shared, so copies of this step continue from the same progress.
    // FlyToStopPoint relies on this when it uses the step in two tweens.
    return [model, tracker = std::make_shared<DistanceTracker>(std::move(callbacks))](float distance) {
        tracker->Reach(distance);
        model->SetDistance(distance);
    };
}

}  // namespace

void ArrowController::Initialize() {
    for (DotController* dot : GetDots()) dot->AttachArrow(this);
}

Rect ArrowController::GetBounds() const {
    // The arrow must have at least one corner dot, as the first one seeds the box.
    Vec2 min = GetCornerDots().front()->GetPosition();
    Vec2 max = min;
    for (const DotController* dot : GetCornerDots()) {
        min = glm::min(min, dot->GetPosition());
        max = glm::max(max, dot->GetPosition());
    }
    return Rect::FromMinMax(min, max);
}

// The color index matters only in the default state; the other states have one color for all
// arrows.
Color ArrowController::GetColor(ArrowState state, int colorIndex) {
    const GameScreenColorsData& colors = GameScreenColorsProvider::Data();
    switch (state) {
        case ArrowState::Default: return colors.GetDefaultArrowColor(colorIndex);
        case ArrowState::Mistake: return colors.mistakeArrowColor;
        case ArrowState::Solved: return colors.solvedArrowColor;
        case ArrowState::Hint: return colors.hintArrowColor;
    }
    throw std::out_of_range("state");
}

void ArrowController::LaunchArrowFromSide(Vec2 tapPosition, LaunchOptions options) {
    // The flip comes before the launch, so that the flight leaves by the end that was tapped.
    if (IsTwoSided() && IsPointOnTailSide(tapPosition)) FlipDirection();
    LaunchArrow(true, std::move(options));
}

void ArrowController::LaunchArrow(bool playSolvedEffect, LaunchOptions options) {
    // A listener to the launch may drop the last other owner of this arrow, so it holds itself
    // until the method returns.
    const auto keepAlive = shared_from_this();
    OnLaunched.Raise(playSolvedEffect);
    _model->SetVisualOffset({0, 0});
    DistanceCallbacks& callbacks = options.distanceCallbacks;
    // Without a stop or a given maximum, the arrow flies its own length plus 100: a length of 4
    // gives 104.
    const Sequence flight =
        options.stopDistance
            ? FlyToStopPoint(*options.stopDistance, options.stopCell, std::move(callbacks))
            : FlyAway(options.maxDistance.value_or(GetLength() + kFlyAwayDistance), std::move(callbacks));
    flight.SetTarget(this);
}

Sequence ArrowController::FlyAway(float distance, DistanceCallbacks callbacks) {
    // The exchange clears the flag, so a kept color lasts for one fly-away only.
    if (!std::exchange(_preserveColorOnLaunch, false)) SetColor(ArrowState::Solved);
    // The arrow counts as solved from the start of its flight, not from its end.
    MarkSolved();

    // The flight lasts at least until full speed. A distance of 5 still takes 0.5 seconds and
    // covers 15, while 104 takes about 1.98 seconds.
    const float duration = TimeToCover(std::max(distance, kAccelerationDistance));
    const auto fly = [step = FlightStep(_model, std::move(callbacks))](float time) { step(DistanceAfter(time)); };
    const auto finish = [this] {
        const auto keepAlive = shared_from_this();
        OnLaunchComplete.Raise();
        SetHidden(true);
    };
    const Sequence flight = Sequence::Create(this);
    // The tween runs linearly from 0 to its own duration, so its value is the elapsed time. The
    // acceleration comes from DistanceAfter, and another ease would distort it.
    flight.Append(tween::Float(this, 0, duration, duration, fly).SetEase(Ease::Linear)).OnComplete({this, finish});
    return flight;
}

Sequence ArrowController::FlyToStopPoint(float stopDistance, Vec2Int stopCell, DistanceCallbacks callbacks) {
    _isFlyingToStopPoint = true;
    const auto step = FlightStep(_model, std::move(callbacks));
    const Sequence flight = Sequence::Create(this);

    // The last 1.5 units are for braking. A stop at 4 accelerates over 2.5 and then brakes, while
    // a stop at 1.5 or less is braking all the way.
    const float brakingFrom = std::max(stopDistance - kBrakingDistance, 0.0f);
    if (brakingFrom > 0) {
        const float duration = TimeToCover(brakingFrom);
        // The cap makes the first tween end exactly where the braking one begins.
        const auto fly = [step, brakingFrom](float time) { step(std::min(DistanceAfter(time), brakingFrom)); };
        flight.Append(tween::Float(this, 0, duration, duration, fly).SetEase(Ease::Linear));
    }
    flight.Append(tween::Float(this, brakingFrom, stopDistance, kBrakingTime, step).SetEase(Ease::OutQuad));

    const auto arrive = [this, stopCell] {
        const auto keepAlive = shared_from_this();
        // Cleared before the event, so that listeners find the arrow no longer in flight.
        _isFlyingToStopPoint = false;
        OnStoppedAt.Raise(stopCell);
    };
    flight.OnComplete({this, arrive});
    return flight;
}

void ArrowController::MarkSolved() {
    SetState(ArrowState::Solved);
    // The dots under the arrow are switched on again, since its body will no longer cover them.
    for (DotController* dot : GetDots()) dot->SetEnabled(true);
}

Sequence ArrowController::PlayArrowCollision(float distance, bool tintAsMistake, DistanceCallbacks distanceCallbacks) {
    const auto out = [this, tracker = std::make_shared<DistanceTracker>(std::move(distanceCallbacks))](float value) {
        SetDistance(value);
        // Callbacks fire on the way out only, after the model has moved. The way back has no
        // tracker.
        tracker->Reach(value);
    };
    const auto back = [this](float value) { SetDistance(value); };

    const Sequence bounce = Sequence::Create(this);
    bounce.Append(tween::Float(this, 0, distance, kBounceTime, out).SetEase(kMistakeEaseIn));
    bounce.Append(tween::Float(this, distance, 0, kBounceTime, back).SetEase(kMistakeEaseOut));
    bounce.SetTarget(this);
    if (tintAsMistake) {
        const Color mistake = GameScreenColorsProvider::Data().mistakeArrowColor;
        // Inserted at 0, the tint runs alongside the way out. It changes the color but not the
        // state, and the way back does not undo it.
        bounce.Insert(0,
                      Tint(GetColor(State(), _model->ColorIndex()), mistake, kBounceTime).SetEase(kMistakeColorEase));
    }
    return bounce;
}

void ArrowController::AbortCollisionAnimation() {
    // A killed flight never reaches its arrival callback, which would otherwise clear this flag.
    _isFlyingToStopPoint = false;
    tween::Kill(this);
    // Undoes a flip made for a launch from the tail, so the arrow rests in its original direction.
    if (_model->IsFlipped()) FlipDirection();
    SetDistance(0);
}

// The tween is returned so that callers can give it an ease or loops, or place it in a sequence.
Tween ArrowController::Tint(Color from, Color to, float duration) {
    return tween::Float(this, 0, 1, duration, [this, from, to](float t) { SetColor(Lerp(from, to, t)); });
}

void ArrowController::HighlightAsCollidedArrow() {
    const Color mistake = GameScreenColorsProvider::Data().mistakeArrowColor;
    // Two yoyo loops tint the arrow and bring its color back, taking 0.3 seconds in all.
    Tint(GetColor(State(), _model->ColorIndex()), mistake, kFlashTime).SetLoops(2, LoopType::Yoyo);
}

void ArrowController::Hint() {
    Tint(GetColor(State(), 0), GameScreenColorsProvider::Data().hintArrowColor, kHintTime);
}

void ArrowController::PaintForMagicRelease() {
    // FlyAway reads this flag and then keeps the magic color instead of the solved one. A flight
    // to a stop point leaves it set for a later launch.
    _preserveColorOnLaunch = true;
    _model->SetUseSingleColor(true);
    Tint(GetColor(), kMagicColor, kMagicTintTime);
}

void ArrowController::HighlightForErase() {
    Tint(GetColor(), kEraseColor, kEraseTintTime);
}

void ArrowController::AnimateErasePerDot(float cellMoveDuration, bool fromHead, float startDelay) {
    const DotList dots = _model->GetOrderedDotsFromTail();
    // An arrow with fewer than two dots is left untouched and is not marked solved.
    if (dots.size() < 2) return;
    MarkSolved();

    const float length = GetLength();
    const float distance = _model->Distance();
    const Sequence erase = Sequence::Create(this);
    if (startDelay > 0) erase.AppendInterval(startDelay);
    for (size_t i = 0; i < dots.size(); ++i) {
        // Each step works from the starting length, so rounding does not build up. With four dots,
        // length 3 and distance 0, the first step from the tail leaves length 2.25 at distance
        // 0.75.
        const float erased = static_cast<float>(i + 1) / static_cast<float>(dots.size());
        const auto eraseStep = [=, this, dot = dots[i]] {
            SetLength(length * (1 - erased));
            // The tail advances by what the body loses, so the head stays where it is.
            if (!fromHead) SetDistance(distance + erased * (length - distance));
            dot->SetEnabled(true);
            dot->DetachArrow();
        };
        erase.AppendInterval(cellMoveDuration).AppendCallback({this, eraseStep});
    }
    const auto vanish = [this] {
        SetDistance(0);
        SetLength(0);
        SetPoints({});
        SetHidden(true);
    };
    erase.AppendCallback({this, vanish});
}

Sequence ArrowController::PlayAppearAnimation(Action onComplete) {
    // These take effect at once, so the arrow does not show at full size before the sequence
    // starts.
    SetHeadScale(0);
    SetDistance(0);
    SetLength(0);

    // Four segments take 0.6 seconds; from seven on, the time is capped at 1.
    const float growTime =
        std::min(static_cast<float>(_model->VisualSegmentCount()) * kAppearSegmentTime, kMaxAppearTime);
    const Sequence appear = Sequence::Create(this);
    // The state is read when the sequence runs, so a change made after this call still shows in
    // the color.
    appear.AppendCallback({this, [this] { SetColor(State()); }});
    // The body and head grow without a check for fewer than two corners: the model refuses such an arrow when made.
    appear.Append(tween::Float(this, 0, 1, growTime, [this](float t) { SetLengthLerp(t); }).SetEase(Ease::Linear));
    // Appended rather than inserted, so the head appears only once the body has its full length.
    appear.Append(
        tween::Float(this, 0, 1, kHeadAppearTime, [this](float t) { SetHeadScale(t); }).SetEase(kHeadScaleEase));
    appear.OnComplete(std::move(onComplete));
    return appear;
}

}  // namespace veltrix::board_view
