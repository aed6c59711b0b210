#include "board_view/links/BindedArrowLink.h"

#include "board_view/arrows/ArrowTailTrack.h"
#include "board_view/field/FieldPointsParameters.h"

namespace veltrix::board_view {

namespace {

constexpr float kMaxFollowSeconds = 3;
constexpr float kMistakeFollowSeconds = 1;
/// The travel over which a magnet moves onto its arrow's track.
constexpr float kAcrossFadeCells = 1;

}  // namespace

BindedArrowLink::BindedArrowLink(BindedArrowLinkView& view, ArrowController& first, ArrowController& second)
    : _view(view), _ends{End{.arrow = first, .isFirst = true}, End{.arrow = second}} {}

BindedArrowLink::~BindedArrowLink() {
    if (_view) Destroy(_view->GetNode());
}

void BindedArrowLink::StartFollowing(bool isMistake) {
    if (!_view) return;
    _isMistake = isMistake;
    _view->SetMistakeMode(isMistake);
    _followingSeconds = 0;
    // In the middle of a bounce the magnets are away from their rest: measured again there, the bounced places would
    // be taken for the rest and the arc bent through them. What was measured at the start still holds.
    if (std::exchange(_isFollowing, true)) return;

    for (End& end : _ends) {
        end.shift = GetFollowShift(end);
        end.restMagnet = MagnetPosition(end);
    }
}

BindedArrowLink::FollowShift BindedArrowLink::GetFollowShift(const End& end) const {
    if (!end.arrow || !_view) return {};
    const ArrowModel& model = end.arrow->Model();
    const auto [point, direction] = ArrowTailTrack(model).GetPoint(FollowDistance(end), 0);
    const Vec2 offset = MagnetPosition(end) - (point + model.VisualOffset());
    return {.along = glm::dot(direction, offset), .across = Cross(direction, offset)};
}

void BindedArrowLink::FinishMistakeFollowing() {
    if (!_isFollowing || !_isMistake || !_view) return;
    StopMistakeFollowing();
    _view->PlayMistakeAnimation();
    _isAnimating = _view->IsAnimatingMistake();
    for (End& end : _ends) end.clashMagnet = MagnetPosition(end);
}

void BindedArrowLink::StopMistakeFollowing() {
    _isFollowing = false;
    _isMistake = false;
    _view->SetMistakeMode(false);
    _view->ClearArcPath();
    _view->ResetEndpoints();
}

void BindedArrowLink::Refresh(const FieldPointsParameters& field, Vec2Int fieldSize) {
    if (!IsWhole() || _isErasing) return;
    if (_isAnimating) {
        Wobble();
    } else if (_isFollowing) {
        Follow(field.DensityScale());
    } else {
        Rest(field, fieldSize);
    }
}

void BindedArrowLink::Rest(const FieldPointsParameters& field, Vec2Int fieldSize) {
    const Vec2 first = field.GridToLocal(_ends[0].arrow->TailPosition(), fieldSize);
    const Vec2 second = field.GridToLocal(_ends[1].arrow->TailPosition(), fieldSize);
    _view->ClearArcPath();
    _view->SetGeometry(first, second);
    _tailExtension = std::max(0.0f, (glm::distance(first, second) - _view->MiddleGap()) / 2);
    for (const End& end : _ends) end.arrow->Model().SetTailVisualExtension(_tailExtension);
}

void BindedArrowLink::Wobble() {
    _isAnimating = _view->IsAnimatingMistake();
    if (!_isAnimating) _view->ResetEndpoints();
    for (const End& end : _ends) {
        if (_isAnimating) {
            PullArrowToMagnet(end.arrow, MagnetPosition(end), end.clashMagnet);
        } else {
            end.arrow->Model().SetVisualOffset({0, 0});
        }
    }
}

void BindedArrowLink::PullArrowToMagnet(ArrowController* arrow, Vec2 magnetNow, Vec2 magnetAtStart) {
    if (arrow) arrow->Model().SetVisualOffset(magnetNow - magnetAtStart);
}

void BindedArrowLink::Follow(float cellSize) {
    for (End& end : _ends) TraceTrack(end, cellSize);

    // From the first magnet back to where the link rested, and out to the second.
    _arcPath = _ends[0].track;
    _arcPath.Reverse();
    for (const End& end : _ends) _arcPath.Append(ToLinkLocal(end.restMagnet));
    const Polyline& outwards = _ends[1].track;
    for (int i = 0; i < outwards.Count(); ++i) _arcPath.Append(outwards.points[i], outwards.HasBreakAt(i));

    _view->SetEndpoints(_arcPath.points.front(), _arcPath.points.back());
    _view->SetArcPath(_arcPath);
}

void BindedArrowLink::TraceTrack(End& end, float cellSize) const {
    const ArrowModel& model = end.arrow->Model();
    const ArrowTailTrack track(model);
    const float distance = end.shift.along + FollowDistance(end);
    const float across = end.shift.across * Clamp01(1 - model.Distance() / (cellSize * kAcrossFadeCells));
    track.Collect(distance, across, end.track);
    end.track.Append(track.GetPoint(distance, across).position);
    for (Vec2& point : end.track.points) point = ToLinkLocal(point + model.VisualOffset());
}

float BindedArrowLink::FollowDistance(const End& end) const {
    const ArrowModel& model = end.arrow->Model();
    const float distance = model.Distance() - _tailExtension;
    return distance + _view->GetFollowOffset(ArrowTailTrack(model).GetPoint(distance, 0).direction);
}

// Composed from the link's local place rather than read back from the world, where the parked board's floats are
// coarse.
Vec2 BindedArrowLink::MagnetPosition(const End& end) const {
    if (!_view) return {0, 0};
    const Node& link = *_view->GetNode();
    return link.LocalPosition() + Rotated(_view->GetEndPosition(end.isFirst), link.LocalRotation());
}

Vec2 BindedArrowLink::ToLinkLocal(Vec2 point) const {
    const Node& link = *_view->GetNode();
    return Rotated(point - link.LocalPosition(), -link.LocalRotation());
}

bool BindedArrowLink::Advance(float seconds) {
    if (!_view) return false;
    if (!_isFollowing) {
        const auto isGone = [](const End& end) { return !end.arrow || end.arrow->State() == ArrowState::Solved; };
        // An animating link that has lost an arrow is no longer refreshed: kept, it would leave the other arrow drawn
        // off its place for the rest of the level.
        return (_isAnimating && IsWhole()) || _isErasing || std::ranges::none_of(_ends, isGone);
    }
    _followingSeconds += seconds;
    // An arrow that came to rest on a stop point is a new one, which the magnets cannot follow: the link snaps rather
    // than hang where the arrow was until its time is up.
    if (!IsWhole()) _view->PlayBreak();
    if (!_isMistake) return _followingSeconds <= kMaxFollowSeconds;
    if (_followingSeconds > kMistakeFollowSeconds) StopMistakeFollowing();
    return true;
}

void BindedArrowLink::ReleaseArrows() const {
    for (const End& end : _ends) {
        if (!end.arrow) continue;
        end.arrow->Model().SetTailVisualExtension(0);
        end.arrow->Model().SetVisualOffset({0, 0});
    }
}

}  // namespace veltrix::board_view
